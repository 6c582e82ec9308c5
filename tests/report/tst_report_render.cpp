#include "print/report_engine.h"
#include "print/report_ui.h"
#include "report/report_layout.h"
#include "report/report_render.h"
#include "report_fakes.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

const QString kDateLine = u"Soramiplus0.06   2014/10/21 9:05:03"_s;
constexpr double kPointsPerMm = 72 / 25.4;

QList<ReportPage> StoredPages()
{
    return FillParameters(StoredReportLayout(), {{u"cr"_s, kDateLine}});
}

// The non-empty lines of a page's text, blanks trimmed and runs of blanks
// folded; every other character as the PDF gives it.
QStringList PageLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        const QString folded = line.simplified();
        if (!folded.isEmpty())
            lines << folded;
    }
    return lines;
}

// One page holding `text` at the top left, at `points`.
QList<ReportPage> OneTextPage(const QString &text, double points)
{
    ReportItem item;
    item.left = 20;
    item.top = 20;
    item.width = 170;
    item.fontPoints = points;
    item.text = text;
    return {ReportPage{u"Page1"_s, {item}}};
}

bool IsDark(const QImage &image, double xMm, double yMm, double dotsPerMm)
{
    const QPoint at(qRound(xMm * dotsPerMm), qRound(yMm * dotsPerMm));
    return qGray(image.pixel(at)) < 128;
}

} // namespace

class TestReportRender final : public QObject
{
    Q_OBJECT

private slots:
    void pdfHasFourA4Pages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.pdf"_s);
        WriteReportFile(path, ReportFileFormat::Pdf, StoredPages(), StoredReportLayout().pageSizeMm);
        QString pageSize;
        QString title;
        QCOMPARE(PdfPageCount(path, &pageSize, &title), 4);
        QVERIFY2(pageSize.endsWith(u"(A4)"_s), qPrintable(pageSize));
        QCOMPARE(title, kPrintJobTitle.toString());
    }

    void pdfText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("lines");
        const QString dateLine = kDateLine.simplified();
        QTest::newRow("Page1") << 1
                               << QStringList{u"ＳＷＳ試験結果"_s, u"深度(m) Wsw(kN) Nsw 土質 換算Ｎ値"_s, dateLine,
                                              u"1"_s};
        QTest::newRow("Page2") << 2 << QStringList{dateLine, u"2"_s};
        QTest::newRow("Page3") << 3 << QStringList{dateLine, u"3"_s};
        QTest::newRow("Page4") << 4 << QStringList{dateLine, u"4"_s};
    }

    void pdfText()
    {
        QFETCH(int, page);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.pdf"_s);
        WriteReportFile(path, ReportFileFormat::Pdf, StoredPages(), StoredReportLayout().pageSizeMm);
        QCOMPARE(PageLines(PdfPageText(path, page)), lines);
    }

    // Copying or searching the PDF gives the characters that were drawn,
    // also where the Japanese face draws a character with the glyph of a
    // radical or another compatibility form.
    void pdfTextAsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::newRow("soil, the table heading") << u"土質"_s << 10.0;
        QTest::newRow("soil at 12 points") << u"土"_s << 12.0;
        QTest::newRow("characters shared with Kangxi radicals") << u"一人土日月木水火山川"_s << 10.0;
        QTest::newRow("ten in a row, radicals 1 to 10") << u"一丨丶丿乙亅二亠人儿"_s << 10.0;
        QTest::newRow("the radical itself") << u"⼟"_s << 10.0;
        QTest::newRow("full-width letters and digits") << u"ＳＷＳ試験結果 換算Ｎ値 １２３"_s << 10.0;
        QTest::newRow("Latin text and digits") << u"Soramiplus0.06 2014/10/21 9:05:03"_s << 10.0;
        QTest::newRow("Latin and Japanese together") << u"深度(m) Wsw(kN) Nsw 土質"_s << 10.0;
    }

    void pdfTextAsDrawn()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"text.pdf"_s);
        WriteReportFile(path, ReportFileFormat::Pdf, OneTextPage(text, points), StoredReportLayout().pageSizeMm);
        QCOMPARE(PageLines(PdfPageText(path, 1)), QStringList{text});
    }

    // Where the words sit on the paper, in points from the top-left corner:
    // a text starts at its item's left, and its box (the face's ascent above
    // the baseline) at about the item's top; rows are 6 mm, 17 points, apart.
    void pdfPositions_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("leftMm");
        QTest::addColumn<double>("topMm");
        QTest::newRow("title") << 1 << u"ＳＷＳ試験結果"_s << 13.0 << 10.0;
        QTest::newRow("date line page 1") << 1 << u"Soramiplus0.06"_s << 100.0 << 271.0;
        QTest::newRow("date line page 4") << 4 << u"Soramiplus0.06"_s << 100.0 << 271.0;
        QTest::newRow("page number 1") << 1 << u"1"_s << 107.0 << 280.0;
        QTest::newRow("page number 3") << 3 << u"3"_s << 107.0 << 280.0;
    }

    void pdfPositions()
    {
        QFETCH(int, page);
        QFETCH(QString, word);
        QFETCH(double, leftMm);
        QFETCH(double, topMm);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.pdf"_s);
        WriteReportFile(path, ReportFileFormat::Pdf, StoredPages(), StoredReportLayout().pageSizeMm);
        QList<PdfWord> found;
        for (const PdfWord &each : PdfPageWords(path, page)) {
            if (each.text == word)
                found << each;
        }
        QCOMPARE(found.size(), 1);
        const QRectF box = found.first().box;
        QVERIFY2(qAbs(box.left() - leftMm * kPointsPerMm) < 1.5, qPrintable(QString::number(box.left())));
        QVERIFY2(qAbs(box.top() - topMm * kPointsPerMm) < 4, qPrintable(QString::number(box.top())));
    }

    // The table form of page 1 at 10 dots per millimetre: on and off its lines.
    void tableLines_data()
    {
        QTest::addColumn<double>("xMm");
        QTest::addColumn<double>("yMm");
        QTest::addColumn<bool>("dark");
        QTest::newRow("frame left") << 48.0 << 150.0 << true;
        QTest::newRow("frame right") << 168.0 << 150.0 << true;
        QTest::newRow("frame top") << 60.0 << 18.0 << true;
        QTest::newRow("frame bottom") << 60.0 << 264.0 << true;
        for (int x : {72, 96, 120, 144})
            QTest::addRow("column line x=%d", x) << double(x) << 200.0 << true;
        for (int y = 24; y <= 240; y += 24)
            QTest::addRow("row line y=%d", y) << 84.0 << double(y) << true;
        QTest::newRow("inside a cell") << 60.0 << 36.0 << false;
        QTest::newRow("between the last lines") << 60.0 << 252.0 << false;
        QTest::newRow("left of the frame") << 40.0 << 150.0 << false;
        QTest::newRow("right of the frame") << 175.0 << 150.0 << false;
        QTest::newRow("below the frame") << 60.0 << 267.0 << false;
        QTest::newRow("column line stops at the frame") << 72.0 << 266.0 << false;
    }

    void tableLines()
    {
        QFETCH(double, xMm);
        QFETCH(double, yMm);
        QFETCH(bool, dark);
        const QImage image = ReportPageImage(StoredPages().first(), StoredReportLayout().pageSizeMm, 254);
        QCOMPARE(image.size(), QSize(2100, 2970));
        QCOMPARE(IsDark(image, xMm, yMm, 10), dark);
    }

    // Printing goes to a PDF printer here, as many copies as asked for,
    // in the order the collation asks for.
    void printedCopies_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QString>("pageNumbers");
        QTest::newRow("one copy") << 1 << false << u"1234"_s;
        QTest::newRow("two collated") << 2 << true << u"12341234"_s;
        QTest::newRow("two uncollated") << 2 << false << u"11223344"_s;
    }

    void printedCopies()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QString, pageNumbers);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"printed.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        FakeReportUi ui;
        QCOMPARE(PrintPages(ui, printer, StoredPages(), StoredReportLayout().pageSizeMm), ReportRunEnd::Done);
        QCOMPARE(printer.docName(), kPrintJobTitle.toString());
        QCOMPARE(printer.copyCount(), copies);
        const int pages = PdfPageCount(path);
        QCOMPARE(pages, int(pageNumbers.size()));
        QStringList expectedEvents;
        QString printed;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = PageLines(PdfPageText(path, page));
            printed += lines.isEmpty() ? u"?"_s : lines.last();
            expectedEvents << u"status: Printing page "_s + pageNumbers.at(page - 1);
        }
        expectedEvents << u"status closed"_s;
        QCOMPARE(printed, pageNumbers);
        QCOMPARE(ui.events, expectedEvents);
    }

    // A printer sent to a PDF file gives the same text as a saved PDF.
    void printedPdfTextAsDrawn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"printed.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        FakeReportUi ui;
        QList<ReportPage> pages = StoredPages();
        pages << OneTextPage(u"一人土日月木水火山川"_s, 10);
        QCOMPARE(PrintPages(ui, printer, pages, StoredReportLayout().pageSizeMm), ReportRunEnd::Done);
        QCOMPARE(PdfPageCount(path), 5);
        QCOMPARE(PageLines(PdfPageText(path, 1)).at(1), u"深度(m) Wsw(kN) Nsw 土質 換算Ｎ値"_s);
        QCOMPARE(PageLines(PdfPageText(path, 5)), QStringList{u"一人土日月木水火山川"_s});
        QCOMPARE(ui.events.last(), u"status closed"_s);
    }

    void printerThatCannotStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"missing/printed.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        FakeReportUi ui;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QCOMPARE(PrintPages(ui, printer, StoredPages(), StoredReportLayout().pageSizeMm), ReportRunEnd::Failed);
        QCOMPARE(ui.events,
                 QStringList({u"status closed"_s, u"error: プリンタ \""_s + path + u"\" に印刷できません。"_s}));
    }

    // Without a printer to print to, the message says so instead of naming
    // a printer with no name; a printer that fails is named (above).
    void noPrinterToPrintTo_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("message");
        QTest::newRow("none installed") << QStringList() << u"プリンタがインストールされていません。"_s;
        QTest::newRow("installed, none chosen") << QStringList{u"Office"_s} << u"プリンタが選択されていません。"_s;
    }

    void noPrinterToPrintTo()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, message);
        SetInstalledPrintersHook([installed] { return installed; });
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        QVERIFY(printer.printerName().isEmpty());
        FakeReportUi ui;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        const ReportRunEnd end = PrintPages(ui, printer, StoredPages(), StoredReportLayout().pageSizeMm);
        SetInstalledPrintersHook(nullptr);
        QCOMPARE(end, ReportRunEnd::Failed);
        QCOMPARE(ui.events, QStringList({u"status closed"_s, u"error: "_s + message}));
    }

    void cancelWhilePrinting()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(u"printed.pdf"_s));
        FakeReportUi ui;
        ui.cancelAtStatus = 1;
        QCOMPARE(PrintPages(ui, printer, StoredPages(), StoredReportLayout().pageSizeMm), ReportRunEnd::Cancelled);
        QCOMPARE(ui.events, QStringList({u"status: Printing page 1"_s, u"status: Printing page 2"_s,
                                         u"status closed"_s}));
    }
};

QTEST_MAIN(TestReportRender)
#include "tst_report_render.moc"
