#pragma once

#include "app/system/platform.h"
#include "app/window/document_binding.h"
#include "checks/check_kind.h"
#include "fittings/catalogue_file.h"
#include "output/calc_log.h"
#include "project/project_stamp.h"
#include "project/room_project.h"
#include "room/room_state.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace sorami {

class Prompter;
class TFittingGrid;
class TStatusLine;
struct TTabButtons;
struct TWindowActions;

// The main window Form1: header, the three check tabs, the fitting list,
// the calculation log and the File and Help menus: a view of one room
// state, whose document its controls show; its creation runs the start-up
// steps.
class TForm1 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(std::unique_ptr<Platform> platform, QWidget *parent = nullptr);
    ~TForm1() override;

    const QString &startupFolder() const { return m_startupFolder; }
    const QString &versionText() const { return m_versionText; }
    const QString &projectFileName() const { return m_room.fileName(); }
    TBasis basis() const { return m_room.basis(); }

    // The room document as the controls show it, and back.
    TRoomProject ReadDocument() const;
    void WriteDocument(const TRoomProject &doc);

    // Opens a project file as 開く does once its dialog has answered, errors
    // in the error box: the program started with a file to open.
    void OpenGivenProject(const QString &path);

    // What a command would drop: the room alone, or the log too.
    enum class TWork { Room, RoomAndLog };
    // Before a command drops `work`: asks 保存 / 保存しない / キャンセル about
    // each part that changed since it was last saved, opened or exported,
    // all questions first, then saves what the user chose to keep, the room
    // by 上書き保存 and the log by テキスト保存. False when the command must
    // not go on (キャンセル, or a save dialog cancelled); a failing save
    // throws.
    bool KeepWorkBeforeLosing(TWork work);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildWindow();
    void ConnectCommands(const TWindowActions &actions);
    void ConnectButton(QPushButton *button, void (TForm1::*handler)());
    // A tab's three buttons, to the kind whose row names the tab.
    void ConnectTab(const TTabButtons &buttons, int tab);

    // The one place a command's error is caught and shown; false when the
    // command stopped on an error.
    bool RunCommand(void (TForm1::*handler)());
    // The same for a command that says whether it went through.
    bool RunCommand(bool (TForm1::*handler)());
    // The same for a command of one check kind.
    bool RunCommand(void (TForm1::*handler)(TCheckKind), TCheckKind kind);
    // Reads the document, applies `change` and shows the result, also the
    // part that was changed before an error stopped it.
    void EditDocument(const std::function<void(TRoomProject &)> &change);
    // The same from `doc`, a document just read from the controls.
    void EditDocument(TRoomProject doc, const std::function<void(TRoomProject &)> &change);
    TCalcLog ReadLog() const;
    void WriteLog(const TCalcLog &log);
    void ApplyOuterSize(const QSize &outer);
    // The tab `step` pages on, round the ends.
    void StepPage(int step);
    // The first time in this window that te.txt was replaced, says where
    // the old catalogue is now (nothing when nothing was replaced).
    void TellCatalogueBackup(const TKeptWrite &backup);

    // 計算基準: the title and the checked item show the basis in force.
    void ShowBasis();
    // The title: the file 上書き保存 writes, marked when the room on screen
    // is not what it holds, and the basis.
    void ShowTitle();
    // The basis in force becomes `basis`: the panels show its results of
    // the room on screen, and 決　定 waits for a 計　算 in it.
    void ChooseBasis(TBasis basis);
    // The status line shows the room state's notice of the tab on screen.
    void ShowNotice();

    void FormCreate();
    bool FormClose();
    void WriteCatalogueAtClose();

    bool HasProjectFile() const;
    // te.txt's full path, which no save dialog may choose.
    QString CataloguePath() const;
    // Whether saving now would write another file than the room was last
    // saved as or opened from (or, without a file, than it was reset to).
    bool RoomChanged() const;
    // Whether the log holds lines that were never exported.
    bool LogChanged() const;
    void MarkRoomSaved();
    // 新規作成 and Ａ　Ｃ: the room on screen is no file's any more.
    void ForgetProjectFile();
    QString RoomQuestion() const;
    // 上書き保存, 名前を付けて保存, テキスト保存: false when the dialog was cancelled.
    bool SaveRoom();
    bool SaveRoomAs();
    void WriteRoom(const QString &path);
    bool ExportLogToChosenFile();

    void NewActionExecute();
    void OpenActionExecute();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void TxActionExecute();
    void RpActionExecute();
    void ExitActionExecute();
    void HelpActiomExecute();
    void AboutActionExecute();
    void SheetActionExecute(); // 計算書PDF
    void OpenGivenProjectExecute();
    void OpenProjectPath(const QString &path);

    // A tab's 計　算, 決　定 and クリア, of the kind whose row names the tab.
    void CalculateClick(TCheckKind kind);
    void CommitClick(TCheckKind kind);
    void ClearClick(TCheckKind kind);
    void Button16Click(); // 換気排煙

    void Button1Click();  // 元に戻す
    void Button3Click();  // 行挿入
    void Button4Click();  // 行削除
    void Button5Click();  // 建具リスト クリア
    void Button6Click();  // 計算確認 クリア
    void Button10Click(); // Ａ　Ｃ
    void Button17Click(); // 確　定

    std::unique_ptr<Platform> m_platform;
    QWidget *m_topBar = nullptr;
    QTabWidget *m_pages = nullptr;
    TFittingGrid *m_grid = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    TStatusLine *m_statusLine = nullptr;
    QAction *m_classicBasis = nullptr;
    QAction *m_lawBasis = nullptr;
    std::unique_ptr<TDocumentBinding> m_binding;
    bool m_writingDocument = false; // the edits are the window's own

    QString m_startupFolder;
    QString m_versionText;
    QString m_tefile;
    QString m_givenProject; // the file OpenGivenProject opens
    TFileDialogState m_openDialog;
    TFileDialogState m_saveDialog;
    // The room as last saved, opened or reset, and the log as last
    // exported or emptied.
    TProjectStamp m_savedRoom;
    QString m_savedLog;
    // The room on screen: its basis, file, records and notices.
    TRoomState m_room;
    QString m_basisSettings; // the file that keeps the user's choice
    // te.txt existed but could not be read at start-up: closing keeps it.
    bool m_keepCatalogue = false;
    // te.txt as this window last read or wrote it, so closing never
    // replaces what it could not read or did not see.
    TCatalogueMemory m_catalogue;
    bool m_backupTold = false;
    std::optional<QSize> m_pendingOuterSize;
};

} // namespace sorami
