#include "print/report_engine.h"
#include "print/report_ui.h"
#include "report/report_layout.h"
#include "report/report_render.h"
#include "app/report_ui/report_widget_ui.h"
#include "modal_watch.h"
#include "test_files.h"
#include "platform/file_io.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace sorami;
using sorami::test::ReadAll;
using sorami::test::WriteAll;
using namespace Qt::StringLiterals;

namespace {

// Four pages of the stored report; counts the preview's commands.
class CountingHost final : public ReportPreviewHost
{
public:
    int prints = 0;
    int saves = 0;

    int PageCount() const override { return 4; }
    QSizeF PageSizeMm() const override { return StoredReportLayout().pageSizeMm; }
    QImage PageImage(int index, double dotsPerInch) const override
    {
        return ReportPageImage(StoredReportLayout().pages.at(index), PageSizeMm(), dotsPerInch);
    }
    void Print() override { ++prints; }
    void Save() override { ++saves; }
};

template <typename T>
T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

QStringList ComboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The preview's zoom commands; a preview without them is left for the watch
// to close, and the test fails.
bool HasZoomButtons(QWidget *dialog)
{
    bool all = dialog->findChild<QScrollArea *>(u"pageScroll"_s) != nullptr;
    for (const char *name : {"zoomIn", "zoomOut", "fitWidth", "fitPage"})
        all = all && Child<QPushButton>(dialog, name);
    return all;
}

QWidget *StatusWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"ReportStatus"_s)
            return widget;
    }
    return nullptr;
}

} // namespace

class TestReportWidgetUi final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetInstalledPrintersHook(nullptr); }

    void setupDialogToFile()
    {
        WidgetReportUi ui;
        QPrinter printer;
        ReportSetup setup;
        QString title;
        QStringList formats;
        bool fileNameEnabledAtFirst = true;
        ModalWatch watch([&](QWidget *dialog) {
            title = dialog->windowTitle();
            auto *format = Child<QComboBox>(dialog, "fileFormat");
            formats = ComboItems(format);
            fileNameEnabledAtFirst = Child<QLineEdit>(dialog, "fileName")->isEnabled();
            Child<QRadioButton>(dialog, "fileDestination")->click();
            format->setCurrentIndex(1);
            Child<QLineEdit>(dialog, "fileName")->setText(u"/tmp/out.txt"_s);
            Child<QSpinBox>(dialog, "copies")->setValue(3);
            Child<QCheckBox>(dialog, "collate")->setChecked(true);
            Child<QComboBox>(dialog, "duplex")->setCurrentIndex(1);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(ui.RunSetupDialog(setup, printer));
        QVERIFY(watch.handled());
        QVERIFY(!watch.stuck());
        QCOMPARE(title, u"出力オプション"_s);
        QCOMPARE(formats, QStringList({u"PDF"_s, u"Plain Text (TXT)"_s}));
        QVERIFY(!fileNameEnabledAtFirst);
        QCOMPARE(setup.destination, ReportDestination::File);
        QCOMPARE(setup.fileFormat, ReportFileFormat::PlainText);
        QCOMPARE(setup.filePath, u"/tmp/out.txt"_s);
        QCOMPARE(setup.copies, 3);
        QVERIFY(setup.collate);
        QCOMPARE(setup.duplex, QPrinter::DuplexLongSide);
        QCOMPARE(setup.previewZoomPercent, 100);
    }

    void setupDialogCancelled()
    {
        WidgetReportUi ui;
        QPrinter printer;
        ReportSetup setup;
        setup.copies = 2;
        ModalWatch watch([](QWidget *dialog) {
            Child<QRadioButton>(dialog, "printerDestination")->click();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        QVERIFY(!ui.RunSetupDialog(setup, printer));
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(setup.destination, ReportDestination::Preview);
        QCOMPARE(setup.copies, 2);
    }

    // The printer is offered only when there is one to print to; a run set
    // to the printer without one starts at the preview instead.
    void printerChoice_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("toPdfFile");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no printer installed") << QStringList() << false << false;
        QTest::newRow("a printer installed") << QStringList{u"Office"_s} << false << true;
        QTest::newRow("no printer, but printing to a PDF file") << QStringList() << true << true;
    }

    void printerChoice()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, toPdfFile);
        QFETCH(bool, offered);
        SetInstalledPrintersHook([installed] { return installed; });
        QTemporaryDir dir;
        QPrinter printer;
        if (toPdfFile) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(u"printed.pdf"_s));
        }
        WidgetReportUi ui;
        ReportSetup setup;
        setup.destination = ReportDestination::Printer;
        bool enabled = !offered;
        bool noteShown = offered;
        bool printerChecked = !offered;
        ModalWatch watch([&](QWidget *dialog) {
            auto *choice = Child<QRadioButton>(dialog, "printerDestination");
            enabled = choice->isEnabled();
            printerChecked = choice->isChecked();
            auto *note = dialog->findChild<QLabel *>(u"noPrinter"_s);
            noteShown = note && note->isVisibleTo(dialog);
            if (noteShown)
                QCOMPARE(note->text(), u"プリンタがインストールされていません。"_s);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        QVERIFY(!ui.RunSetupDialog(setup, printer));
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(enabled, offered);
        QCOMPARE(noteShown, !offered);
        QCOMPARE(printerChecked, offered);
    }

    // A name typed into the setup dialog is the file the report is written
    // to, with the format's extension added when it has none. A folder is
    // refused; an existing file is replaced only when the user says so.
    void typedFileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("replace"); // the answer when asked
        QTest::addColumn<QString>("message"); // %1: the full path shown
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("accepted");
        const QString folder = u"\"%1\" はフォルダです。ファイル名を指定してください。"_s;
        const QString exists = u"%1 は既に存在します。\n置き換えますか?"_s;
        QTest::newRow("a folder") << u"folder"_s << false << true << folder << u"folder"_s << false;
        QTest::newRow("a folder with a trailing slash")
            << u"folder/"_s << false << true << folder << u"folder"_s << false;
        QTest::newRow("a name whose file would be a folder")
            << u"box"_s << true << true << folder << u"box.pdf"_s << false;
        QTest::newRow("a new file") << u"new.txt"_s << false << true << QString() << QString() << true;
        QTest::newRow("a new file without extension") << u"new"_s << true << true << QString() << QString() << true;
        QTest::newRow("an existing file, replaced") << u"te.txt"_s << false << true << exists << u"te.txt"_s << true;
        QTest::newRow("an existing file, kept") << u"te.txt"_s << false << false << exists << u"te.txt"_s << false;
        QTest::newRow("an existing file named without its extension")
            << u"te"_s << false << false << exists << u"te.txt"_s << false;
    }

    void typedFileName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pdf);
        QFETCH(bool, replace);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
        QVERIFY(QDir(dir.path()).mkdir(u"box.pdf"_s));
        QVERIFY(WriteAll(dir.filePath(u"te.txt"_s), "W1,1.8,1.6,1\r\n"));
        const QString path = dir.path() + u'/' + typed;
        WidgetReportUi ui;
        QPrinter printer;
        ReportSetup setup;
        std::unique_ptr<ModalWatch> question;
        QString asked;
        bool stayedOpen = false;
        ModalWatch watch([&](QWidget *dialog) {
            Child<QRadioButton>(dialog, "fileDestination")->click();
            Child<QComboBox>(dialog, "fileFormat")->setCurrentIndex(pdf ? 0 : 1);
            Child<QLineEdit>(dialog, "fileName")->setText(path);
            question = std::make_unique<ModalWatch>([&](QWidget *widget) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box)
                    return;
                asked = box->text();
                if (box->button(QMessageBox::Yes))
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                else
                    box->accept();
            });
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(ui.RunSetupDialog(setup, printer), accepted);
        QVERIFY(watch.handled() && !watch.stuck());
        QVERIFY(!question->stuck());
        QCOMPARE(stayedOpen, !accepted);
        QCOMPARE(asked, message.isEmpty() ? QString() : message.arg(FullPath(dir.filePath(shown))));
        if (accepted)
            QCOMPARE(setup.filePath, path);
        QCOMPARE(ReadAll(dir.filePath(u"te.txt"_s)), QByteArray("W1,1.8,1.6,1\r\n"));
    }

    // A file picked with the browse button has been asked about in the file
    // dialog already; OK takes it without asking again.
    void browsedFileAskedOnce()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"te.txt"_s);
        QVERIFY(WriteAll(target, QByteArray()));
        WidgetReportUi ui;
        QPrinter printer;
        ReportSetup setup;
        std::unique_ptr<ModalWatch> fileDialog;
        std::unique_ptr<ModalWatch> replaceInFileDialog;
        std::unique_ptr<ModalWatch> askedAgain;
        QStringList questions;
        auto answerYes = [&questions](QWidget *widget) {
            if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                questions << box->text();
                box->button(QMessageBox::Yes)->click();
            }
        };
        ModalWatch watch([&](QWidget *dialog) {
            Child<QRadioButton>(dialog, "fileDestination")->click();
            Child<QComboBox>(dialog, "fileFormat")->setCurrentIndex(1);
            fileDialog = std::make_unique<ModalWatch>([&](QWidget *widget) {
                auto *files = qobject_cast<QFileDialog *>(widget);
                auto *name = files ? files->findChild<QLineEdit *>(u"fileNameEdit"_s) : nullptr;
                if (!name)
                    return;
                replaceInFileDialog = std::make_unique<ModalWatch>(answerYes);
                name->setText(target);
                QTest::keyClick(name, Qt::Key_Return);
            });
            Child<QPushButton>(dialog, "browseFile")->click();
            askedAgain = std::make_unique<ModalWatch>(answerYes);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(ui.RunSetupDialog(setup, printer));
        QVERIFY(watch.handled() && !watch.stuck());
        QVERIFY(fileDialog && fileDialog->handled() && !fileDialog->stuck());
        QVERIFY(replaceInFileDialog && replaceInFileDialog->handled());
        QVERIFY(askedAgain && !askedAgain->handled());
        QCOMPARE(questions.size(), 1);
        QCOMPARE(QFileInfo(setup.filePath).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
    }

    // A name typed into the file dialog without an extension gets the
    // chosen format's one before the dialog looks for a file to replace.
    void fileDialogAddsTheExtension_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replaced") << true;
        QTest::newRow("kept") << false;
    }

    void fileDialogAddsTheExtension()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        QVERIFY(WriteAll(dir.filePath(u"te.txt"_s), QByteArray()));
        WidgetReportUi ui;
        ReportFileFormat format = ReportFileFormat::PlainText;
        QString path;
        std::unique_ptr<ModalWatch> question;
        QString asked;
        ModalWatch watch([&](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            auto *name = dialog ? dialog->findChild<QLineEdit *>(u"fileNameEdit"_s) : nullptr;
            if (!name)
                return;
            dialog->setDirectory(dir.path());
            name->setText(u"te"_s);
            question = std::make_unique<ModalWatch>([&](QWidget *box) {
                if (auto *message = qobject_cast<QMessageBox *>(box)) {
                    asked = message->text();
                    message->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                }
            });
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject();
        });
        QCOMPARE(ui.ChooseOutputFile(format, path), replace);
        QVERIFY(watch.handled() && !watch.stuck());
        QVERIFY(question && !question->stuck());
        QVERIFY2(asked.contains(u"te.txt"_s), qPrintable(asked));
        if (replace)
            QCOMPARE(QFileInfo(path).absoluteFilePath(), QFileInfo(dir.filePath(u"te.txt"_s)).absoluteFilePath());
    }

    void statusWindow()
    {
        WidgetReportUi ui;
        QVERIFY(ui.ShowStatus(u"Generating page 1"_s));
        QWidget *window = StatusWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"レポート"_s);
        QVERIFY(window->isVisible());
        QVERIFY(ui.ShowStatus(u"Generating page 2"_s));
        QCOMPARE(StatusWindow(), window);
        QCOMPARE(Child<QLabel>(window, "statusText")->text(), u"Generating page 2"_s);
        Child<QPushButton>(window, "cancelStatus")->click();
        QVERIFY(!ui.ShowStatus(u"Generating page 3"_s));
        ui.HideStatus();
        QVERIFY(!StatusWindow());
        // A new run starts without the old cancel.
        QVERIFY(ui.ShowStatus(u"Printing page 1"_s));
        ui.HideStatus();
    }

    void preview_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 %") << 100;
        QTest::newRow("50 %") << 50;
    }

    void preview()
    {
        QFETCH(int, zoom);
        WidgetReportUi ui;
        CountingHost host;
        QString title;
        QSize shown;
        QSize expected;
        QStringList pageNumbers;
        ModalWatch watch([&](QWidget *dialog) {
            title = dialog->windowTitle();
            const int dpi = qRound(dialog->logicalDpiX() * zoom / 100.0);
            expected = QSize(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
            shown = Child<QLabel>(dialog, "pageView")->pixmap().size();
            auto *number = Child<QLabel>(dialog, "pageNumber");
            pageNumbers << number->text();
            for (const char *button : {"nextPage", "lastPage", "nextPage", "previousPage", "firstPage"}) {
                Child<QPushButton>(dialog, button)->click();
                pageNumbers << number->text();
            }
            Child<QPushButton>(dialog, "saveReport")->click();
            Child<QPushButton>(dialog, "printReport")->click();
            Child<QPushButton>(dialog, "closePreview")->click();
        });
        ui.RunPreview(host, zoom);
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(title, u"レポートプレビュー"_s);
        QCOMPARE(shown, expected);
        QCOMPARE(pageNumbers, QStringList({u"1 / 4"_s, u"2 / 4"_s, u"4 / 4"_s, u"4 / 4"_s, u"3 / 4"_s, u"1 / 4"_s}));
        QCOMPARE(host.saves, 1);
        QCOMPARE(host.prints, 1);
    }

    // However large the page is drawn, the window opens within the screen's
    // available area with every button in reach.
    void previewFitsTheScreen_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("10 %") << 10;
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
        QTest::newRow("400 %") << 400;
    }

    void previewFitsTheScreen()
    {
        QFETCH(int, zoom);
        WidgetReportUi ui;
        CountingHost host;
        QRect area;
        QRect frame;
        QStringList outOfReach;
        ModalWatch watch([&](QWidget *dialog) {
            area = dialog->screen()->availableGeometry();
            frame = dialog->frameGeometry();
            for (const char *name : {"firstPage", "previousPage", "nextPage", "lastPage", "printReport", "saveReport",
                                     "closePreview", "zoomOut", "zoomIn", "fitWidth", "fitPage"}) {
                auto *button = Child<QPushButton>(dialog, name);
                if (!button) {
                    outOfReach << QLatin1String(name);
                    continue;
                }
                const QRect at(button->mapTo(dialog, QPoint(0, 0)), button->size());
                if (!button->isVisible() || !dialog->rect().contains(at))
                    outOfReach << QLatin1String(name);
            }
            Child<QPushButton>(dialog, "closePreview")->click();
        });
        ui.RunPreview(host, zoom);
        QVERIFY(watch.handled() && !watch.stuck());
        QVERIFY2(area.contains(frame), qPrintable(u"%1,%2 %3x%4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                      .arg(frame.height())));
        QCOMPARE(outOfReach, QStringList());
    }

    // Zooming in and out goes through the zoom steps from wherever the zoom
    // is, on the page being shown, and stops at the smallest and largest.
    void previewZoom_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("percent");
        QTest::newRow("in") << 100 << QStringList{u"zoomIn"_s} << 125;
        QTest::newRow("in twice") << 100 << QStringList{u"zoomIn"_s, u"zoomIn"_s} << 150;
        QTest::newRow("out") << 100 << QStringList{u"zoomOut"_s} << 75;
        QTest::newRow("in and out again") << 100 << QStringList{u"zoomIn"_s, u"zoomOut"_s} << 100;
        QTest::newRow("in from between steps") << 60 << QStringList{u"zoomIn"_s} << 75;
        QTest::newRow("out from between steps") << 60 << QStringList{u"zoomOut"_s} << 50;
        QTest::newRow("no smaller than 10 %") << 25 << QStringList{u"zoomOut"_s, u"zoomOut"_s} << 10;
        QTest::newRow("no larger than 400 %") << 300 << QStringList{u"zoomIn"_s, u"zoomIn"_s} << 400;
    }

    void previewZoom()
    {
        QFETCH(int, start);
        QFETCH(QStringList, clicks);
        QFETCH(int, percent);
        WidgetReportUi ui;
        CountingHost host;
        QSize shown;
        QSize expected;
        QString zoomText;
        QString pageNumber;
        bool canZoomIn = true;
        bool canZoomOut = true;
        ModalWatch watch([&](QWidget *dialog) {
            if (!HasZoomButtons(dialog))
                return;
            Child<QPushButton>(dialog, "nextPage")->click();
            for (const QString &click : clicks)
                Child<QPushButton>(dialog, click.toLatin1().constData())->click();
            const int dpi = qRound(dialog->logicalDpiX() * percent / 100.0);
            expected = QSize(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
            shown = Child<QLabel>(dialog, "pageView")->pixmap().size();
            zoomText = Child<QLabel>(dialog, "zoomPercent")->text();
            pageNumber = Child<QLabel>(dialog, "pageNumber")->text();
            canZoomIn = Child<QPushButton>(dialog, "zoomIn")->isEnabled();
            canZoomOut = Child<QPushButton>(dialog, "zoomOut")->isEnabled();
            Child<QPushButton>(dialog, "closePreview")->click();
        });
        ui.RunPreview(host, start);
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(shown, expected);
        QCOMPARE(zoomText, QString::number(percent) + u'%');
        QCOMPARE(pageNumber, u"2 / 4"_s);
        QCOMPARE(canZoomIn, percent < 400);
        QCOMPARE(canZoomOut, percent > 10);
    }

    // Fitting makes the page as large as the view allows, whole page or full
    // width, and keeps fitting when the window is resized.
    void previewFit_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("fit width") << u"fitWidth"_s;
        QTest::newRow("fit page") << u"fitPage"_s;
    }

    void previewFit()
    {
        QFETCH(QString, button);
        const bool wholePage = button == u"fitPage"_s;
        WidgetReportUi ui;
        CountingHost host;
        QStringList problems;
        problems << u"not fitted"_s;
        ModalWatch watch([&](QWidget *dialog) {
            if (!HasZoomButtons(dialog))
                return;
            problems.clear();
            auto *scroll = Child<QScrollArea>(dialog, "pageScroll");
            auto *page = Child<QLabel>(dialog, "pageView");
            // One dot per inch more would make an A4 page about 8.3 by 11.7
            // pixels larger, give or take a pixel of rounding.
            auto check = [&](const QString &when) {
                const QSize room = scroll->viewport()->size();
                const QSize shown = page->pixmap().size();
                if (scroll->horizontalScrollBar()->isVisible())
                    problems << when + u": horizontal scroll bar"_s;
                if (shown.width() > room.width())
                    problems << when + u": wider than the view"_s;
                if (wholePage && shown.height() > room.height())
                    problems << when + u": higher than the view"_s;
                if (wholePage && scroll->verticalScrollBar()->isVisible())
                    problems << when + u": vertical scroll bar"_s;
                const bool filled =
                    room.width() - shown.width() < 10 || (wholePage && room.height() - shown.height() < 13);
                if (!filled)
                    problems << when + u": "_s + QString::number(shown.width()) + u'x' + QString::number(shown.height()) +
                                    u" in "_s + QString::number(room.width()) + u'x' + QString::number(room.height());
            };
            // Scroll bars come and go once the posted layout requests are done.
            Child<QPushButton>(dialog, button.toLatin1().constData())->click();
            QCoreApplication::processEvents();
            check(u"fitted"_s);
            dialog->resize(dialog->width() - 120, dialog->height() - 150);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            check(u"resized"_s);
            Child<QPushButton>(dialog, "closePreview")->click();
        });
        ui.RunPreview(host, 100);
        QVERIFY(watch.handled() && !watch.stuck());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    }

    void fileDialog()
    {
        QTemporaryDir dir;
        WidgetReportUi ui;
        ReportFileFormat format = ReportFileFormat::PlainText;
        QString path;
        QStringList filters;
        QString selected;
        const QString target = dir.filePath(u"out.txt"_s);
        ModalWatch watch([&](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            selected = dialog->selectedNameFilter();
            // Typed into the name box and confirmed, as a user does.
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            if (!name)
                return;
            name->setText(target);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(ui.ChooseOutputFile(format, path));
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(filters, QStringList({u"PDF (*.pdf)"_s, u"Plain Text (TXT) (*.txt)"_s}));
        QCOMPARE(selected, u"Plain Text (TXT) (*.txt)"_s);
        QCOMPARE(format, ReportFileFormat::PlainText);
        QCOMPARE(path, target);
    }

    void errorBox()
    {
        WidgetReportUi ui;
        QString title;
        QString text;
        ModalWatch watch([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        ui.ShowError(u"プリンタ \"x\" に印刷できません。"_s);
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(title, u"レポート"_s);
        QCOMPARE(text, u"プリンタ \"x\" に印刷できません。"_s);
    }
};

QTEST_MAIN(TestReportWidgetUi)
#include "tst_report_widget_ui.moc"
