#pragma once

#include "platform/prompter.h"

#include <QString>

#include <optional>

class QWidget;

namespace sorami {

class ReportUi;

// What a file dialog is shown with: the initial file name and the filter
// in the "Display|pattern" form (empty: no filter).
struct TFileDialogState
{
    QString fileName;
    QString filter;
    QString defaultSuffix; // added to a name typed without one
};

// The answer to the question before work that was never saved is lost.
enum class TSaveAnswer { Save, DontSave, Cancel };

struct TSystemVersion
{
    int major = 0;
    int minor = 0;
};

// The desktop's default application for HTML files, as far as it can be
// told: a web browser, something else (a text editor shows the page's
// source), or not known.
struct THtmlViewer
{
    enum class Kind { Browser, NotBrowser, Unknown };
    Kind kind = Kind::Unknown;
    QString name; // the application's name as the desktop shows it
};

// The window's stand-ins for the system: dialogs, message boxes, the help
// viewer, the clipboard, the version query and the report engine's dialogs.
// Tests replace it with a scripted fake so no modal dialog ever blocks.
class Platform
{
public:
    virtual ~Platform() = default;

    // The chosen path, or nothing when the user cancels. The save dialog
    // never asks before replacing a file: the window asks, with
    // ConfirmReplace, also about a name it adds the suffix to.
    virtual std::optional<QString> OpenFileDialog(QWidget *parent, const TFileDialogState &state) = 0;
    virtual std::optional<QString> SaveFileDialog(QWidget *parent, const TFileDialogState &state) = 0;
    // Whether an existing file may be replaced: the question with はい and
    // いいえ, いいえ the default.
    virtual bool ConfirmReplace(QWidget *parent, const QString &path) = 0;
    // Before a command loses what `question` names: 保存, 保存しない and
    // キャンセル; Escape and closing the box are キャンセル.
    virtual TSaveAnswer AskToSave(QWidget *parent, const QString &question) = 0;
    // Whether the window may close although what `text` says could not be
    // done: 閉じる and キャンセル, キャンセル the default and on Escape.
    virtual bool AskToClose(QWidget *parent, const QString &text) = 0;
    // "情報" with one OK button.
    virtual void InformationBox(QWidget *parent, const QString &text) = 0;
    // The error box: titled with the program file's name, error icon.
    virtual void ErrorBox(QWidget *parent, const QString &text) = 0;
    // "バージョン情報": "Sorami　ver" and the version.
    virtual void AboutBox(QWidget *parent) = 0;
    // Opens a local HTML file in the desktop's viewer; does not wait. False
    // when the desktop has no viewer that would open it.
    virtual bool OpenHelpPage(const QString &path) = 0;
    // What OpenHelpPage would open an HTML file with.
    virtual THtmlViewer HtmlViewer() = 0;
    virtual void ClearClipboard() = 0;
    virtual TSystemVersion SystemVersion() = 0;
    // Ends the program at once, without the window-close steps.
    virtual void Quit() = 0;
    virtual ReportUi &reportUi() = 0;
};

// The error box title: the program file's name up to its first period.
QString ErrorBoxTitle(const QString &programPath);

// Information prompts of the checks, shown through the platform.
class TPlatformPrompter final : public Prompter
{
public:
    TPlatformPrompter(Platform &platform, QWidget *parent) : m_platform(platform), m_parent(parent) {}
    void Inform(const QString &text) override { m_platform.InformationBox(m_parent, text); }

private:
    Platform &m_platform;
    QWidget *m_parent;
};

} // namespace sorami
