#pragma once

#include "app/system/platform.h"
#include "app/window/main_window.h"
#include "modal_watch.h"
#include "test_files.h"
#include "print/report_ui.h"

#include <QDir>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace sorami {
class TPickBox;
}

namespace sorami::test {

// The report engine's dialogs, scripted: the setup dialog answers with
// `setup` or cancels.
class FakeReportUi final : public ReportUi
{
public:
    std::optional<ReportSetup> setup; // nothing: the user cancels
    int setupDialogs = 0;
    QStringList errors;

    bool RunSetupDialog(ReportSetup &requested, QPrinter &printer) override;
    bool ChooseOutputFile(ReportFileFormat &format, QString &path) override;
    bool RunPrintDialog(QPrinter &printer) override;
    bool ShowStatus(const QString &text) override;
    void HideStatus() override;
    void RunPreview(ReportPreviewHost &host, int zoomPercent) override;
    void ShowError(const QString &message) override;
};

// Every dialog and system service of the window, scripted and recorded.
// A dialog shown without a scripted answer is recorded in `unexpected`
// and answered with a cancel.
class FakePlatform final : public Platform
{
public:
    QList<std::optional<QString>> openAnswers;
    QList<std::optional<QString>> saveAnswers;
    QList<TFileDialogState> openRequests;
    QList<TFileDialogState> saveRequests;
    QList<bool> replaceAnswers;
    QStringList replaceQuestions;
    QList<TSaveAnswer> askToSaveAnswers;
    QStringList askToSaveQuestions;
    QList<bool> closeAnswers; // true: 閉じる
    QStringList closeQuestions;
    QStringList informations;
    QList<bool> informationsOverShownParent; // for each: its parent window was on screen
    QStringList errors;
    int aboutBoxes = 0;
    QStringList helpPages;
    bool helpOpens = true; // whether the desktop has a viewer for the page
    THtmlViewer htmlViewer{THtmlViewer::Kind::Browser, QStringLiteral("Firefox ESR")};
    int htmlViewerQueries = 0;
    int clipboardClears = 0;
    int quits = 0;
    TSystemVersion version{10, 0};
    QStringList unexpected;
    FakeReportUi report;

    std::optional<QString> OpenFileDialog(QWidget *parent, const TFileDialogState &state) override;
    std::optional<QString> SaveFileDialog(QWidget *parent, const TFileDialogState &state) override;
    bool ConfirmReplace(QWidget *parent, const QString &path) override;
    TSaveAnswer AskToSave(QWidget *parent, const QString &question) override;
    bool AskToClose(QWidget *parent, const QString &text) override;
    void InformationBox(QWidget *parent, const QString &text) override;
    void ErrorBox(QWidget *parent, const QString &text) override;
    void AboutBox(QWidget *parent) override;
    bool OpenHelpPage(const QString &path) override;
    THtmlViewer HtmlViewer() override;
    void ClearClipboard() override;
    TSystemVersion SystemVersion() override;
    void Quit() override;
    ReportUi &reportUi() override;
};

// One program run: a start-up folder of its own (never the test program's
// folder) and a settings folder of its own (XDG_CONFIG_HOME, never the
// user's), the window created there with a fake platform.
class WindowRun final
{
public:
    // `catalogue` is written to te.txt first unless it is nothing; then
    // `prepare` may add to the folder before the window starts.
    explicit WindowRun(const std::optional<QByteArray> &catalogue, TSystemVersion version = {10, 0},
                       const std::function<void(QDir &)> &prepare = {});
    ~WindowRun();
    WindowRun(const WindowRun &) = delete;
    WindowRun &operator=(const WindowRun &) = delete;

    TForm1 &window() const { return *m_window; }
    FakePlatform &platform() const { return *m_platform; }
    QString folder() const { return m_folder.path(); }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    // The folder XDG_CONFIG_HOME names while the run lasts.
    QString settingsHome() const { return m_settingsHome.path(); }
    // The window gone without the close steps and a new one started in
    // the same folders, with a new fake platform: the next program start.
    void restartWindow();
    // The window gone without the close steps, as after Exit.
    void destroyWindow();
    // Tries to close the window; true when it closed.
    bool closeWindow();
    QString failures() const;

private:
    void startWindow();

    QTemporaryDir m_folder;
    QTemporaryDir m_settingsHome;
    QString m_previousFolder;
    std::optional<QByteArray> m_previousSettingsHome;
    TSystemVersion m_version;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<TForm1> m_window;
    // A real modal dialog or message box fails the test instead of hanging it.
    ModalWatch m_watchdog;
};

// The sample catalogue: W1, W2, W3, D1, T1, AW1.
QByteArray SampleCatalogue();
// The sample's pick positions of W1, W2 and T1.
constexpr int kW1 = 0;
constexpr int kW2 = 1;
constexpr int kT1 = 4;

// A control of the window by its name; aborts the test program when the
// window has none, since every later step would be meaningless.
template <typename T>
T *Control(const QWidget &window, const QString &name)
{
    T *control = window.findChild<T *>(name);
    if (!control)
        qFatal("no control %s of the expected kind", qPrintable(name));
    return control;
}

// The thirty symbol boxes: daylighting, ventilation, smoke-exhaust rows.
QList<TPickBox *> SymbolBoxes(const QWidget &window);

void Click(const QWidget &window, const QString &buttonName);
void Trigger(const QWidget &window, const QString &actionName);
void SetText(const QWidget &window, const QString &editName, const QString &text);
// Picks entry `index` of a drop-down box the way the user does.
void Pick(const QWidget &window, const QString &boxName, int index);
// Types into a drop-down box's edit field at the end of its text.
void TypeInto(const QWidget &window, const QString &boxName, const QString &text);
// Clicks item `index` of a radio group.
void ChooseRadio(const QWidget &window, const QString &groupName, int index);
// The daylighting worked example on the sample catalogue: 洋室1, 住居系, 1/7,
// floor area 12.5, three rows (W1, W2 縁側 facing a road ×2, T1 天窓);
// row 3's quantity is left empty.
void EnterDaylightExample(const QWidget &window);
// Shows tab page `index` (0 daylighting, 1 ventilation, 2 smoke exhaust).
void ShowPage(const QWidget &window, int index);
QStringList MemoLines(const QWidget &window);
QString PanelText(const QWidget &window, const QString &panelName);
// Types `text` into a cell of the fitting grid (list row 1-based) and
// presses Enter unless told not to, as the user edits a cell.
void EditGridCell(const QWidget &window, int row, int column, const QString &text, bool pressEnter = true);
// The list rows as "symbol:number" joined by "|", e.g. "W1:1|:2".
QString GridRows(const QWidget &window);
// Selects list rows top to bottom (1-based) of the fitting grid as a block.
void SelectGridRows(const QWidget &window, int top, int bottom);

} // namespace sorami::test
