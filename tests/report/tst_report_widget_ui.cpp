/*
 * Drives the report dialogs of WidgetReportUi through real widgets and checks what each call hands
 * back. The dialog calls return only once their dialog has closed, so each of those tests first
 * sets up a ModalWatch whose callback finds child widgets by object name, operates them and closes
 * the dialog. The callback copies titles, texts and sizes into locals, because the checks run
 * after the dialog has ended. The status window is not modal and is tested by direct calls in
 * sequence.
 */
#include "output/report_layout.h"
#include "output/report_render.h"
#include "output/report_ui.h"
#include "output/report_widget_ui.h"
#include "modal_watch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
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
    // Valid indexes run from 0 to 3, in step with PageCount(), so the stored layout must keep at
    // least four pages.
    QImage PageImage(int index, double dotsPerInch) const override
    {
        return ReportPageImage(StoredReportLayout().pages.at(index), PageSizeMm(), dotsPerInch);
    }
    void Print() override { ++prints; }
    void Save() override { ++saves; }
};

// Callers use the result at once, so the warning is what tells which object name was absent when
// the lookup gives null.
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

// Hidden windows are searched too, since topLevelWidgets() lists them. A null result therefore
// means that no such window exists, not merely that it is out of sight.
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
            // Must be read before the click on fileDestination below, because the check is that
            // the name box starts disabled while another destination is selected.
            fileNameEnabledAtFirst = Child<QLineEdit>(dialog, "fileName")->isEnabled();
            Child<QRadioButton>(dialog, "fileDestination")->click();
            // Index 1 is the second entry of the format list compared below, Plain Text.
            format->setCurrentIndex(1);
            Child<QLineEdit>(dialog, "fileName")->setText(u"/tmp/out.txt"_s);
            Child<QSpinBox>(dialog, "copies")->setValue(3);
            Child<QCheckBox>(dialog, "collate")->setChecked(true);
            Child<QComboBox>(dialog, "duplex")->setCurrentIndex(1);
            // Has to come last: accepting ends the dialog, and the edits above are what it then
            // writes into setup.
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
        // No step in the callback touches the zoom, so it has to come out as 100.
        QCOMPARE(setup.previewZoomPercent, 100);
    }

    void setupDialogCancelled()
    {
        WidgetReportUi ui;
        QPrinter printer;
        ReportSetup setup;
        setup.copies = 2;
        ModalWatch watch([](QWidget *dialog) {
            // Changes the destination before cancelling, so that the checks can tell a discarded
            // edit from a dialog that was never touched.
            Child<QRadioButton>(dialog, "printerDestination")->click();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        QVERIFY(!ui.RunSetupDialog(setup, printer));
        QVERIFY(watch.handled() && !watch.stuck());
        // setup was given no destination here, so Preview is the value it starts with and must
        // keep, like the 2 copies set beforehand.
        QCOMPARE(setup.destination, ReportDestination::Preview);
        QCOMPARE(setup.copies, 2);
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
        // The same pointer shows that a second message updates the existing window instead of
        // opening another.
        QCOMPARE(StatusWindow(), window);
        QCOMPARE(Child<QLabel>(window, "statusText")->text(), u"Generating page 2"_s);
        // The click by itself returns nothing to the caller; the cancel is reported by the next
        // ShowStatus(), which then gives false.
        Child<QPushButton>(window, "cancelStatus")->click();
        QVERIFY(!ui.ShowStatus(u"Generating page 3"_s));
        ui.HideStatus();
        QVERIFY(!StatusWindow());
        // A new run starts without the old cancel.
        QVERIFY(ui.ShowStatus(u"Printing page 1"_s));
        ui.HideStatus();
    }

    // Qt Test pairs this with preview() by the _data suffix and runs that test once per row.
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
            // The resolution is rounded to a whole number before the page size is worked out from
            // it. At 96 dpi and 50 % zoom that gives 48 dpi, so 210 mm by 297 mm becomes 397 by
            // 561 pixels.
            const int dpi = qRound(dialog->logicalDpiX() * zoom / 100.0);
            expected = QSize(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
            shown = Child<QLabel>(dialog, "pageView")->pixmap().size();
            auto *number = Child<QLabel>(dialog, "pageNumber");
            pageNumbers << number->text();
            // The second nextPage is clicked on the last page and must leave the number at 4. With
            // the number read before the first click, the five clicks give 1, 2, 4, 4, 3, 1.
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

    void fileDialog()
    {
        QTemporaryDir dir;
        WidgetReportUi ui;
        ReportFileFormat format = ReportFileFormat::PlainText;
        QString path;
        QStringList filters;
        QString selected;
        // The fresh temporary directory holds no out.txt, so no question about overwriting can
        // interrupt the dialog.
        const QString target = dir.filePath(u"out.txt"_s);
        ModalWatch watch([&](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            selected = dialog->selectedNameFilter();
            // Typed into the name box and confirmed, as a user does.
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            // The name box is a child of Qt's own file dialog; a native platform dialog would
            // offer no such widget to type into.
            if (!name)
                return;
            name->setText(target);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(ui.ChooseOutputFile(format, path));
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(filters, QStringList({u"PDF (*.pdf)"_s, u"Plain Text (TXT) (*.txt)"_s}));
        // The format passed in picks the preselected filter: PlainText selects the second entry,
        // not the first.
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
            // Closes the box without looking for a particular button, after the title and text
            // have been read.
            box->accept();
        });
        ui.ShowError(u"プリンタ \"x\" に印刷できません。"_s);
        QVERIFY(watch.handled() && !watch.stuck());
        QCOMPARE(title, u"レポート"_s);
        // The quotation marks and Japanese text must arrive unchanged.
        QCOMPARE(text, u"プリンタ \"x\" に印刷できません。"_s);
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestReportWidgetUi)
#include "tst_report_widget_ui.moc"
