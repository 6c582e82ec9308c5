#include "print/report_print.h"
#include "print/report_text.h"
#include "print/report_ui.h"
#include "report/report_layout.h"
#include "report/report_render.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "report_fakes.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace sorami;
using sorami::test::ReadAll;
using sorami::test::WriteAll;
using namespace Qt::StringLiterals;

namespace {

const QDateTime kMoment(QDate(2014, 10, 21), QTime(9, 5, 3));
const QString kDateLine = u"Soramiplus0.06   2014/10/21 9:05:03"_s;

QStringList Generating()
{
    return StatusEvents(kGeneratingStatus.toString(), 4);
}

ReportSetup ToFile(ReportFileFormat format, const QString &path = QString())
{
    ReportSetup setup;
    setup.destination = ReportDestination::File;
    setup.fileFormat = format;
    setup.filePath = path;
    return setup;
}

// The text file the stored report makes with `dateLine` in it.
QByteArray ExpectedText(const QString &dateLine)
{
    return ReportTextFile(FillParameters(StoredReportLayout(), {{u"cr"_s, dateLine}}), StoredReportLayout().pageSizeMm);
}

} // namespace

class TestReportPrint final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString Path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    // A fresh folder for every run.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void dateLine_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("line");
        QTest::newRow("worked example") << u"0.06"_s << kMoment << kDateLine;
        QTest::newRow("midnight shows the date only")
            << u"0.06"_s << QDateTime(QDate(2014, 10, 21), QTime(0, 0, 0)) << u"Soramiplus0.06   2014/10/21"_s;
        QTest::newRow("one second after midnight")
            << u"0.06"_s << QDateTime(QDate(2015, 1, 2), QTime(0, 0, 1)) << u"Soramiplus0.06   2015/01/02 0:00:01"_s;
        QTest::newRow("no version text") << QString() << kMoment << u"Soramiplus   2014/10/21 9:05:03"_s;
    }

    void dateLine()
    {
        QFETCH(QString, version);
        QFETCH(QDateTime, now);
        QFETCH(QString, line);
        QCOMPARE(ReportDateLine(version, now), line);
    }

    // Everything the run asks of the user and shows, in order.
    void runs_data()
    {
        QTest::addColumn<bool>("acceptSetup");
        QTest::addColumn<ReportSetup>("setup");
        QTest::addColumn<bool>("acceptFile");
        QTest::addColumn<int>("cancelAtStatus");
        QTest::addColumn<QStringList>("events");

        const QStringList previewEnd{u"status closed"_s, u"preview at 100 %"_s, u"preview closed"_s};
        QTest::newRow("cancel at setup") << false << ReportSetup() << true << -1 << QStringList{u"setup"_s};
        QTest::newRow("preview") << true << ReportSetup() << true << -1
                                 << QStringList{u"setup"_s} + Generating() + previewEnd;
        ReportSetup zoomed;
        zoomed.previewZoomPercent = 75;
        QTest::newRow("preview at another zoom")
            << true << zoomed << true << -1
            << QStringList{u"setup"_s} + Generating() +
                   QStringList{u"status closed"_s, u"preview at 75 %"_s, u"preview closed"_s};
        QTest::newRow("file asked for after setup")
            << true << ToFile(ReportFileFormat::Pdf) << true << -1
            << QStringList{u"setup"_s, u"file dialog: PDF"_s} + Generating() + QStringList{u"status closed"_s};
        QTest::newRow("file named in setup")
            << true << ToFile(ReportFileFormat::PlainText, u"named.txt"_s) << true << -1
            << QStringList{u"setup"_s} + Generating() + QStringList{u"status closed"_s};
        QTest::newRow("cancel at the file dialog")
            << true << ToFile(ReportFileFormat::PlainText) << false << -1
            << QStringList{u"setup"_s, u"file dialog: Plain Text (TXT)"_s};
        QTest::newRow("cancel while generating")
            << true << ReportSetup() << true << 2
            << QStringList{u"setup"_s} + Generating().mid(0, 3) + QStringList{u"status closed"_s};
    }

    void runs()
    {
        QFETCH(bool, acceptSetup);
        QFETCH(ReportSetup, setup);
        QFETCH(bool, acceptFile);
        QFETCH(int, cancelAtStatus);
        QFETCH(QStringList, events);
        if (!setup.filePath.isEmpty())
            setup.filePath = Path(setup.filePath);
        FakeReportUi ui;
        ui.acceptSetup = acceptSetup;
        ui.chosenSetup = setup;
        ui.acceptFile = acceptFile;
        ui.chosenFormat = setup.fileFormat;
        ui.chosenPath = Path(u"chosen"_s);
        ui.cancelAtStatus = cancelAtStatus;
        PrintReport(ui, u"0.06"_s, kMoment);
        QCOMPARE(ui.events, events);
        // The dialog opens on its defaults, with the job named.
        QCOMPARE(ui.offeredSetup.destination, ReportDestination::Preview);
        QCOMPARE(ui.offeredSetup.previewZoomPercent, 100);
        QCOMPARE(ui.offeredSetup.copies, 1);
        QCOMPARE(ui.printerDocName, kPrintJobTitle.toString());
        const bool wrote = events.last() == u"status closed"_s && setup.destination == ReportDestination::File;
        QCOMPARE(!QDir(m_dir->path()).entryList(QDir::Files).isEmpty(), wrote);
    }

    void plainTextFile()
    {
        FakeReportUi ui;
        ui.chosenSetup = ToFile(ReportFileFormat::Pdf);
        ui.chosenFormat = ReportFileFormat::PlainText; // changed in the file dialog
        ui.chosenPath = Path(u"report"_s);
        PrintReport(ui, u"0.06"_s, kMoment);
        QVERIFY(!QFile::exists(Path(u"report"_s)));
        const QByteArray bytes = ReadAll(Path(u"report.txt"_s));
        QCOMPARE(bytes, ExpectedText(kDateLine));
        const QList<QByteArray> lines = bytes.split('\n');
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(lines.at(page * 70 + 64), QByteArray(39, ' ') + kDateLine.toLatin1() + '\r');
            QCOMPARE(lines.at(page * 70 + 66), QByteArray(42, ' ') + QByteArray::number(page + 1) + '\r');
        }
    }

    void pdfFile()
    {
        FakeReportUi ui;
        ui.chosenSetup = ToFile(ReportFileFormat::Pdf);
        ui.chosenPath = Path(u"report"_s);
        PrintReport(ui, u"0.06"_s, kMoment);
        const QString path = Path(u"report.pdf"_s);
        QCOMPARE(PdfPageCount(path), 4);
        for (int page = 1; page <= 4; ++page) {
            const QString text = PdfPageText(path, page).simplified();
            QVERIFY2(text.endsWith(kDateLine.simplified() + u' ' + QString::number(page)), qPrintable(text));
        }
    }

    // Whatever the moment, the same pages; only the date lines differ.
    void onlyTheDateLineChanges()
    {
        FakeReportUi first;
        first.chosenSetup = ToFile(ReportFileFormat::PlainText, Path(u"first.txt"_s));
        PrintReport(first, u"0.06"_s, kMoment);
        FakeReportUi second;
        second.chosenSetup = ToFile(ReportFileFormat::PlainText, Path(u"second.txt"_s));
        PrintReport(second, u"0.06"_s, QDateTime(QDate(2020, 2, 29), QTime(23, 59, 59)));
        const QStringList a = SplitLines(DecodeAnsi(ReadAll(Path(u"first.txt"_s))));
        const QStringList b = SplitLines(DecodeAnsi(ReadAll(Path(u"second.txt"_s))));
        QCOMPARE(a.size(), 280);
        QCOMPARE(b.size(), 280);
        for (int i = 0; i < a.size(); ++i) {
            if (i % 70 == 64)
                QCOMPARE(b.at(i), QString(39, u' ') + u"Soramiplus0.06   2020/02/29 23:59:59"_s);
            else
                QCOMPARE(b.at(i), a.at(i));
        }
    }

    void fileThatCannotBeMade()
    {
        FakeReportUi ui;
        const QString path = Path(u"missing/report.txt"_s);
        ui.chosenSetup = ToFile(ReportFileFormat::PlainText, path);
        PrintReport(ui, u"0.06"_s, kMoment);
        QCOMPARE(ui.events.mid(0, 6), QStringList{u"setup"_s} + Generating() + QStringList{u"status closed"_s});
        QCOMPARE(ui.events.size(), 7);
        const QString prefix = u"error: ファイル \""_s + QDir::cleanPath(path) + u"\" を作成できません。"_s;
        QVERIFY2(ui.events.last().startsWith(prefix), qPrintable(ui.events.last()));
    }

    // An existing file stays whole when the new one cannot be written in
    // its place.
    void failedWriteKeepsTheOldFile()
    {
        const QString path = Path(u"kept.txt"_s);
        QVERIFY(WriteAll(path, "old report\r\n"));
        SetBeforeRenameHook([](const QString &) { return false; });
        FakeReportUi ui;
        ui.chosenSetup = ToFile(ReportFileFormat::PlainText, path);
        PrintReport(ui, u"0.06"_s, kMoment);
        SetBeforeRenameHook(nullptr);
        QVERIFY(ui.events.last().startsWith(u"error: "_s));
        QCOMPARE(ReadAll(path), QByteArray("old report\r\n"));
    }

    void printer()
    {
        FakeReportUi ui;
        ui.chosenSetup.destination = ReportDestination::Printer;
        ui.chosenSetup.copies = 2;
        ui.chosenSetup.collate = true;
        const QString path = Path(u"printed.pdf"_s);
        ui.onPrinterSetup = [path](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
        };
        PrintReport(ui, u"0.06"_s, kMoment);
        const QStringList events = QStringList{u"setup"_s} + Generating() + StatusEvents(kPrintingStatus.toString(), 4) +
                                   StatusEvents(kPrintingStatus.toString(), 4) + QStringList{u"status closed"_s};
        QCOMPARE(ui.events, events);
        QCOMPARE(PdfPageCount(path), 8);
    }

    // The preview shows the four pages and can print and save them.
    void preview()
    {
        FakeReportUi ui;
        const QString printed = Path(u"printed.pdf"_s);
        ui.onPrinterSetup = [printed](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
        };
        ui.chosenFormat = ReportFileFormat::PlainText;
        ui.chosenPath = Path(u"saved"_s);
        QSizeF pageSize;
        QSize imageSize;
        ui.inPreview = [&](ReportPreviewHost &host) {
            pageSize = host.PageSizeMm();
            imageSize = host.PageImage(3, 96).size();
            host.Save();
            host.Print();
        };
        PrintReport(ui, u"0.06"_s, kMoment);
        QCOMPARE(ui.previewPages, 4);
        QCOMPARE(pageSize, QSizeF(210, 297));
        QCOMPARE(imageSize, QSize(794, 1123));
        const QStringList events = QStringList{u"setup"_s} + Generating() +
                                   QStringList{u"status closed"_s, u"preview at 100 %"_s, u"file dialog: PDF"_s,
                                               u"status closed"_s, u"print dialog"_s} +
                                   StatusEvents(kPrintingStatus.toString(), 4) +
                                   QStringList{u"status closed"_s, u"preview closed"_s};
        QCOMPARE(ui.events, events);
        QCOMPARE(ReadAll(Path(u"saved.txt"_s)), ExpectedText(kDateLine));
        QCOMPARE(PdfPageCount(printed), 4);
    }

    // A failure inside the preview is shown and the preview stays open.
    void previewSaveFails()
    {
        FakeReportUi ui;
        ui.chosenPath = Path(u"missing/saved.pdf"_s);
        ui.inPreview = [](ReportPreviewHost &host) { host.Save(); };
        PrintReport(ui, u"0.06"_s, kMoment);
        QCOMPARE(ui.events.size(), 11);
        QVERIFY(ui.events.at(9).startsWith(u"error: ファイル"_s));
        QCOMPARE(ui.events.last(), u"preview closed"_s);
    }

    void fileFormatsOffered()
    {
        QStringList filters;
        for (ReportFileFormat format : kReportFileFormats)
            filters << FileFormatFilter(format);
        QCOMPARE(filters, QStringList({u"PDF (*.pdf)"_s, u"Plain Text (TXT) (*.txt)"_s}));
        QCOMPARE(FileFormatExtension(ReportFileFormat::PlainText), u"*.txt"_s);
    }
};

QTEST_MAIN(TestReportPrint)
#include "tst_report_print.moc"
