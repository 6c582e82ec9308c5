// The window's file commands and what they must never lose: 新規作成, Ａ　Ｃ,
// 開く, 上書き保存, 名前を付けて保存, テキスト保存 and 終了, and the questions
// before a room or a log that was never saved goes.
#include "app/window/main_window.h"

#include "app/window/save_path.h"

#include "fittings/catalogue_file.h"
#include "output/log_export.h"
#include "platform/backup_notice.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "project/project_reset.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace sorami {
namespace {

const QString kProjectFilter = QStringLiteral("Sorami(*.srm)|*.srm");
const QString kProjectPlaceholder = QStringLiteral("*.srm");
const QString kTextFilter = QStringLiteral("テキスト(*.txt)|*.txt");

} // namespace

bool TForm1::HasProjectFile() const
{
    return !m_room.fileName().isEmpty() && m_room.fileName() != kProjectPlaceholder;
}

QString TForm1::CataloguePath() const
{
    return QDir(m_startupFolder).absoluteFilePath(m_tefile);
}

bool TForm1::RoomChanged() const
{
    return !WritesStampedFile(m_savedRoom, ReadDocument());
}

bool TForm1::LogChanged() const
{
    const QString log = m_memo->toPlainText();
    return !log.isEmpty() && log != m_savedLog;
}

void TForm1::MarkRoomSaved()
{
    m_savedRoom = StampOfProject(ReadDocument());
    ShowTitle();
}

void TForm1::ForgetProjectFile()
{
    m_room.SetFileName(QString());
    MarkRoomSaved();
}

QString TForm1::RoomQuestion() const
{
    if (!HasProjectFile())
        return QStringLiteral("部屋の入力はまだファイルに保存されていません（名前がありません）。保存しますか？");
    return QStringLiteral("部屋の変更を ") + QFileInfo(m_room.fileName()).fileName() + QStringLiteral(" に保存しますか？");
}

bool TForm1::KeepWorkBeforeLosing(TWork work)
{
    bool saveRoom = false;
    bool saveLog = false;
    if (RoomChanged()) {
        const TSaveAnswer answer = m_platform->AskToSave(this, RoomQuestion());
        if (answer == TSaveAnswer::Cancel)
            return false;
        saveRoom = answer == TSaveAnswer::Save;
    }
    if (work == TWork::RoomAndLog && LogChanged()) {
        const TSaveAnswer answer =
            m_platform->AskToSave(this, QStringLiteral("計算確認の内容はまだテキスト保存されていません。保存しますか？"));
        if (answer == TSaveAnswer::Cancel)
            return false;
        saveLog = answer == TSaveAnswer::Save;
    }
    // Every question before any file is written: a キャンセル writes nothing.
    if (saveRoom && !SaveRoom())
        return false;
    return !saveLog || ExportLogToChosenFile();
}

bool TForm1::SaveRoom()
{
    if (!HasProjectFile())
        return SaveRoomAs();
    WriteRoom(m_room.fileName());
    return true;
}

bool TForm1::SaveRoomAs()
{
    m_room.SetFileName(kProjectPlaceholder);
    m_saveDialog.fileName = kProjectPlaceholder;
    m_saveDialog.filter = kProjectFilter;
    const std::optional<QString> path = ChooseSavePath(*m_platform, this, m_saveDialog, CataloguePath());
    if (!path) {
        ShowTitle();
        return false;
    }
    m_room.SetFileName(*path);
    WriteRoom(*path);
    return true;
}

void TForm1::WriteRoom(const QString &path)
{
    const TRoomProject doc = ReadDocument();
    try {
        // The file replaced may be another room's, or this one's as the
        // user last wanted it: it stays beside the new one.
        const TKeptWrite kept = WriteProjectFileKeepingBackups(doc, path);
        // A backup the user may count on went: said as te.txt's are.
        if (!kept.removed.isEmpty())
            m_platform->InformationBox(this, QFileInfo(path).fileName() + QStringLiteral(" を上書きしました。前の内容は ")
                                                 + QDir::toNativeSeparators(kept.backup) + QStringLiteral(" に残してあります。")
                                                 + RemovedBackupsText(kept.removed, kNumberedBackups));
    } catch (const SoramiError &) {
        ShowTitle();
        throw;
    }
    m_savedRoom = StampOfProject(doc);
    ShowTitle();
}

bool TForm1::ExportLogToChosenFile()
{
    m_saveDialog.fileName = QStringLiteral("*.txt");
    m_saveDialog.filter = kTextFilter;
    const std::optional<QString> path = ChooseSavePath(*m_platform, this, m_saveDialog, CataloguePath());
    if (!path)
        return false;
    TCalcLog log = ReadLog();
    try {
        ExportLog(log, *path, m_versionText, QDateTime::currentDateTime());
    } catch (const SoramiError &) {
        WriteLog(log);
        throw;
    }
    WriteLog(log);
    m_savedLog = m_memo->toPlainText();
    return true;
}

void TForm1::NewActionExecute()
{
    if (!KeepWorkBeforeLosing(TWork::RoomAndLog))
        return;
    EditDocument([](TRoomProject &doc) { NewProject(doc); });
    WriteLog(TCalcLog());
    m_savedLog.clear();
    m_room.Reset();
    ShowNotice();
    ForgetProjectFile();
}

void TForm1::Button10Click()
{
    if (!KeepWorkBeforeLosing(TWork::Room))
        return;
    EditDocument([](TRoomProject &doc) { ClearAll(doc); });
    m_room.Reset();
    ShowNotice();
    ForgetProjectFile();
}

void TForm1::OpenActionExecute()
{
    // Asked before the dialog, so that キャンセル leaves even the tab.
    if (!KeepWorkBeforeLosing(TWork::Room))
        return;
    m_pages->setCurrentIndex(0);
    m_openDialog.fileName.clear();
    m_openDialog.filter = kProjectFilter;
    const std::optional<QString> path = m_platform->OpenFileDialog(this, m_openDialog);
    if (path)
        OpenProjectPath(*path);
}

void TForm1::OpenProjectPath(const QString &path)
{
    TRoomProject doc = ReadDocument();
    ReadProjectFile(doc, path);
    // te.txt before the window: a list that cannot become the catalogue
    // leaves the room, its file name and te.txt as they were, and nothing
    // after this write can fail.
    GoBackToFolder(m_startupFolder);
    TKeptWrite backup;
    m_catalogue = WriteCatalogueFile(doc.fittings, m_tefile, &backup);
    m_keepCatalogue = false;
    m_room.SetFileName(path);
    WriteDocument(doc);
    MarkRoomSaved();
    // The panels keep the file's texts; the notices are for its inputs.
    m_room.Open(ReadDocument());
    ShowNotice();
    TellCatalogueBackup(backup);
}

void TForm1::OpenGivenProjectExecute()
{
    if (!KeepWorkBeforeLosing(TWork::Room))
        return;
    m_pages->setCurrentIndex(0);
    OpenProjectPath(m_givenProject);
}

void TForm1::OpenGivenProject(const QString &path)
{
    m_givenProject = path;
    RunCommand(&TForm1::OpenGivenProjectExecute);
}

void TForm1::SaveActionExecute()
{
    SaveRoom();
}

void TForm1::SaveAsActionExecute()
{
    SaveRoomAs();
}

void TForm1::TxActionExecute()
{
    ExportLogToChosenFile();
}

void TForm1::ExitActionExecute()
{
    // 終了 leaves te.txt alone, but not the room or the log without asking.
    if (!KeepWorkBeforeLosing(TWork::RoomAndLog))
        return;
    m_platform->Quit();
}

} // namespace sorami
