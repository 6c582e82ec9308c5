#include "gui_fixture.h"

#include "app/widgets/fitting_grid.h"
#include "app/widgets/fitting_grid_model.h"
#include "app/widgets/pick_box.h"
#include "project/document_fields.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace sorami::test {

bool FakeReportUi::RunSetupDialog(ReportSetup &requested, QPrinter &)
{
    ++setupDialogs;
    if (!setup)
        return false;
    requested = *setup;
    return true;
}

bool FakeReportUi::ChooseOutputFile(ReportFileFormat &, QString &)
{
    return false;
}

bool FakeReportUi::RunPrintDialog(QPrinter &)
{
    return false;
}

bool FakeReportUi::ShowStatus(const QString &)
{
    return true;
}

void FakeReportUi::HideStatus() {}

void FakeReportUi::RunPreview(ReportPreviewHost &, int) {}

void FakeReportUi::ShowError(const QString &message)
{
    errors.append(message);
}

std::optional<QString> FakePlatform::OpenFileDialog(QWidget *, const TFileDialogState &state)
{
    openRequests.append(state);
    if (openAnswers.isEmpty()) {
        unexpected.append(QStringLiteral("open dialog"));
        return std::nullopt;
    }
    return openAnswers.takeFirst();
}

std::optional<QString> FakePlatform::SaveFileDialog(QWidget *, const TFileDialogState &state)
{
    saveRequests.append(state);
    if (saveAnswers.isEmpty()) {
        unexpected.append(QStringLiteral("save dialog"));
        return std::nullopt;
    }
    return saveAnswers.takeFirst();
}

bool FakePlatform::ConfirmReplace(QWidget *, const QString &path)
{
    replaceQuestions.append(path);
    if (replaceAnswers.isEmpty()) {
        unexpected.append(QStringLiteral("replace question"));
        return false;
    }
    return replaceAnswers.takeFirst();
}

TSaveAnswer FakePlatform::AskToSave(QWidget *, const QString &question)
{
    askToSaveQuestions.append(question);
    if (askToSaveAnswers.isEmpty()) {
        unexpected.append(QStringLiteral("save question: ") + question);
        return TSaveAnswer::Cancel;
    }
    return askToSaveAnswers.takeFirst();
}

bool FakePlatform::AskToClose(QWidget *, const QString &text)
{
    closeQuestions.append(text);
    if (closeAnswers.isEmpty()) {
        unexpected.append(QStringLiteral("close question: ") + text);
        return false;
    }
    return closeAnswers.takeFirst();
}

void FakePlatform::InformationBox(QWidget *parent, const QString &text)
{
    informations.append(text);
    informationsOverShownParent.append(parent && parent->isVisible());
}

void FakePlatform::ErrorBox(QWidget *, const QString &text)
{
    errors.append(text);
}

void FakePlatform::AboutBox(QWidget *)
{
    ++aboutBoxes;
}

bool FakePlatform::OpenHelpPage(const QString &path)
{
    helpPages.append(path);
    return helpOpens;
}

THtmlViewer FakePlatform::HtmlViewer()
{
    ++htmlViewerQueries;
    return htmlViewer;
}

void FakePlatform::ClearClipboard()
{
    ++clipboardClears;
}

TSystemVersion FakePlatform::SystemVersion()
{
    return version;
}

void FakePlatform::Quit()
{
    ++quits;
}

ReportUi &FakePlatform::reportUi()
{
    return report;
}

WindowRun::WindowRun(const std::optional<QByteArray> &catalogue, TSystemVersion version,
                     const std::function<void(QDir &)> &prepare)
    : m_previousFolder(QDir::currentPath()), m_version(version)
{
    if (!m_folder.isValid() || !m_settingsHome.isValid())
        qFatal("no temporary folder");
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        m_previousSettingsHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settingsHome.path()));
    if (catalogue)
        WriteBytes(m_folder.filePath(QStringLiteral("te.txt")), *catalogue);
    if (prepare) {
        QDir folder(m_folder.path());
        prepare(folder);
    }
    startWindow();
}

void WindowRun::startWindow()
{
    QDir::setCurrent(m_folder.path());
    auto platform = std::make_unique<FakePlatform>();
    platform->version = m_version;
    m_platform = platform.get();
    m_window = std::make_unique<TForm1>(std::move(platform));
}

void WindowRun::restartWindow()
{
    const QString problems = failures();
    if (!problems.isEmpty())
        QTest::qFail(qPrintable(problems), __FILE__, __LINE__);
    m_window.reset();
    startWindow();
}

WindowRun::~WindowRun()
{
    const QString problems = failures();
    m_window.reset();
    QDir::setCurrent(m_previousFolder);
    if (m_previousSettingsHome)
        qputenv("XDG_CONFIG_HOME", *m_previousSettingsHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (!problems.isEmpty())
        QTest::qFail(qPrintable(problems), __FILE__, __LINE__);
}

void WindowRun::destroyWindow()
{
    m_window.reset();
}

bool WindowRun::closeWindow()
{
    return m_window->close();
}

QString WindowRun::failures() const
{
    QStringList problems;
    if (m_platform && m_window) {
        for (const QString &call : m_platform->unexpected)
            problems.append(QStringLiteral("unscripted ") + call);
    }
    for (const QString &dialog : m_watchdog.blocked())
        problems.append(QStringLiteral("a modal dialog opened: ") + dialog);
    return problems.join(QStringLiteral("; "));
}

QByteArray SampleCatalogue()
{
    return QByteArrayLiteral("W1,1.8,1.69,1\r\nW2,0.9,1.2,1\r\nW3,1.1,1.69,0.5\r\n"
                             "D1,2,0.8,0.5\r\nT1,0.6,0.6,1\r\nAW1,2,2.6,0.5\r\n");
}

namespace {

// Types like the user: ASCII by keys, other characters as an input
// method's committed text, as Japanese arrives.
void TypeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(target, &commit);
        }
    }
}

} // namespace

QList<TPickBox *> SymbolBoxes(const QWidget &window)
{
    QList<TPickBox *> boxes;
    for (const TRowControlNames *tab : {&names::kDaylightSymbolBoxes, &names::kVentSymbolBoxes, &names::kSmokeSymbolBoxes}) {
        for (size_t k = 0; k < kTabRows; ++k)
            boxes.append(Control<TPickBox>(window, (*tab)[k]));
    }
    return boxes;
}

void Click(const QWidget &window, const QString &buttonName)
{
    QTest::mouseClick(Control<QAbstractButton>(window, buttonName), Qt::LeftButton);
}

void Trigger(const QWidget &window, const QString &actionName)
{
    Control<QAction>(window, actionName)->trigger();
}

void SetText(const QWidget &window, const QString &editName, const QString &text)
{
    auto *edit = Control<QLineEdit>(window, editName);
    edit->selectAll();
    edit->del();
    TypeText(edit, text);
}

void Pick(const QWidget &window, const QString &boxName, int index)
{
    auto *box = Control<TPickBox>(window, boxName);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void TypeInto(const QWidget &window, const QString &boxName, const QString &text)
{
    auto *box = Control<TPickBox>(window, boxName);
    box->lineEdit()->end(false);
    TypeText(box->lineEdit(), text);
}

void ChooseRadio(const QWidget &window, const QString &groupName, int index)
{
    const QList<QRadioButton *> items = Control<QWidget>(window, groupName)->findChildren<QRadioButton *>();
    if (index < 0 || index >= items.size())
        qFatal("no radio item %d in %s", index, qPrintable(groupName));
    QTest::mouseClick(items.at(index), Qt::LeftButton);
}

void EnterDaylightExample(const QWidget &w)
{
    SetText(w, QStringLiteral("Edit1"), QStringLiteral("Bldg"));
    SetText(w, QStringLiteral("Edit63"), QStringLiteral("洋室1"));
    SetText(w, QStringLiteral("Edit2"), QStringLiteral("12.5"));
    ChooseRadio(w, QStringLiteral("RadioGroup1"), 0);
    ChooseRadio(w, QStringLiteral("RadioGroup2"), 1);
    Pick(w, QStringLiteral("ComboBox1"), kW1);
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("2.5"));
    SetText(w, QStringLiteral("Edit4"), QStringLiteral("3.2"));
    SetText(w, QStringLiteral("Edit5"), QStringLiteral("1"));
    Pick(w, QStringLiteral("ComboBox3"), kW2);
    SetText(w, QStringLiteral("Edit6"), QStringLiteral("1"));
    SetText(w, QStringLiteral("Edit7"), QStringLiteral("4"));
    Pick(w, QStringLiteral("ComboBox4"), 1);
    QTest::mouseClick(Control<QCheckBox>(w, QStringLiteral("CheckBox5")), Qt::LeftButton);
    SetText(w, QStringLiteral("Edit8"), QStringLiteral("2"));
    Pick(w, QStringLiteral("ComboBox5"), kT1);
    SetText(w, QStringLiteral("Edit9"), QStringLiteral("0.5"));
    SetText(w, QStringLiteral("Edit10"), QStringLiteral("1"));
    Pick(w, QStringLiteral("ComboBox6"), 2);
}

void ShowPage(const QWidget &window, int index)
{
    auto *pages = Control<QTabWidget>(window, QStringLiteral("PageControl1"));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, Qt::NoModifier, pages->tabBar()->tabRect(index).center());
    if (pages->currentIndex() != index)
        qFatal("tab page %d did not open", index);
}

QStringList MemoLines(const QWidget &window)
{
    return Control<QPlainTextEdit>(window, QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n'));
}

QString PanelText(const QWidget &window, const QString &panelName)
{
    return Control<QLabel>(window, panelName)->text();
}

void EditGridCell(const QWidget &window, int row, int column, const QString &text, bool pressEnter)
{
    auto *grid = Control<TFittingGrid>(window, QStringLiteral("StringGrid1"));
    const QModelIndex cell = grid->model()->index(row - 1, column);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // The editor just opened is the newest; a closed one may linger until
    // its deferred deletion.
    const QList<QLineEdit *> editors = grid->viewport()->findChildren<QLineEdit *>();
    QLineEdit *editor = editors.isEmpty() ? nullptr : editors.last();
    if (!editor)
        qFatal("the grid opened no editor for row %d column %d", row, column);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    TypeText(editor, text);
    if (!pressEnter)
        return;
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate closes the editor on the next turn of the event loop.
    QCoreApplication::processEvents();
    if (grid->model()->data(cell).toString() != text)
        qFatal("the grid did not take the edit of row %d column %d", row, column);
}

QString GridRows(const QWidget &window)
{
    const auto *grid = Control<TFittingGrid>(window, QStringLiteral("StringGrid1"));
    QStringList rows;
    for (const TFittingRow &row : grid->gridModel()->list().rows)
        rows.append(row.symbol + QLatin1Char(':') + row.number);
    return rows.join(QLatin1Char('|'));
}

void SelectGridRows(const QWidget &window, int top, int bottom)
{
    auto *grid = Control<TFittingGrid>(window, QStringLiteral("StringGrid1"));
    const QModelIndex first = grid->model()->index(top - 1, 1);
    const QModelIndex last = grid->model()->index(bottom - 1, 4);
    grid->scrollTo(first);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(first).center());
    grid->scrollTo(last);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, grid->visualRect(last).center());
}

} // namespace sorami::test
