// The window's file commands: 新規作成, Ａ　Ｃ, 開く, 上書き保存, 名前を付けて保存,
// テキスト保存 and 終了, and what the title says of the room's file.
#include "app/window/main_window.h"

#include "app/window/save_path.h"

#include "fittings/catalogue_file.h"
#include "output/log_export.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "project/project_reset.h"

#include <QDateTime>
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
    return !m_projectFileName.isEmpty() && m_projectFileName != kProjectPlaceholder;
}

bool TForm1::RoomChanged() const
{
    return !WritesStampedFile(m_savedRoom, ReadDocument());
}

void TForm1::MarkRoomSaved()
{
    m_savedRoom = StampOfProject(ReadDocument());
    ShowTitle();
}

void TForm1::WriteRoom(const QString &path)
{
    const TRoomProject doc = ReadDocument();
    try {
        WriteProjectFile(doc, path);
    } catch (const SoramiError &) {
        ShowTitle();
        throw;
    }
    m_savedRoom = StampOfProject(doc);
    ShowTitle();
}

void TForm1::NewActionExecute()
{
    EditDocument([](TRoomProject &doc) { NewProject(doc); });
    WriteLog(TCalcLog());
    SetNotices({});
}

void TForm1::Button10Click()
{
    EditDocument([](TRoomProject &doc) { ClearAll(doc); });
    SetNotices({});
}

void TForm1::OpenActionExecute()
{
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
    m_projectFileName = path;
    WriteDocument(doc);
    MarkRoomSaved();
    // The panels keep the file's texts; the notices are for its inputs.
    RecomputeNotices();
    GoBackToFolder(m_startupFolder);
    TKeptWrite backup;
    m_catalogue = WriteCatalogueFile(doc.fittings, m_tefile, &backup);
    m_keepCatalogue = false;
    TellCatalogueBackup(backup);
}

void TForm1::OpenGivenProjectExecute()
{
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
    if (!HasProjectFile()) {
        SaveAsActionExecute();
        return;
    }
    WriteRoom(m_projectFileName);
}

void TForm1::SaveAsActionExecute()
{
    m_projectFileName = kProjectPlaceholder;
    m_saveDialog.fileName = kProjectPlaceholder;
    m_saveDialog.filter = kProjectFilter;
    const std::optional<QString> path = ChooseSavePath(*m_platform, this, m_saveDialog);
    if (!path) {
        ShowTitle();
        return;
    }
    m_projectFileName = *path;
    WriteRoom(*path);
}

void TForm1::TxActionExecute()
{
    m_saveDialog.fileName = QStringLiteral("*.txt");
    m_saveDialog.filter = kTextFilter;
    const std::optional<QString> path = ChooseSavePath(*m_platform, this, m_saveDialog);
    if (!path)
        return;
    TCalcLog log = ReadLog();
    try {
        ExportLog(log, *path, m_versionText, QDateTime::currentDateTime());
    } catch (const SoramiError &) {
        WriteLog(log);
        throw;
    }
    WriteLog(log);
}

void TForm1::ExitActionExecute()
{
    m_platform->Quit();
}

} // namespace sorami
