// The window's commands: each reads what it needs from the controls, runs
// the core operation and shows the result.
#include "app/window/main_window.h"

#include "app/widgets/fitting_grid.h"
#include "app/window/save_path.h"

#include "checks/daylight_check.h"

#include "fittings/catalogue_file.h"
#include "fittings/fitting_list.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "project/project_reset.h"
#include "print/report_print.h"
#include "room/room_check.h"
#include "sheet/calc_sheet.h"
#include "sheet/screen_room.h"
#include "summary/room_totals.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace sorami {

void TForm1::CalculateClick(TCheckKind kind)
{
    TPlatformPrompter prompter(*m_platform, this);
    // A calculation that stops on an error shows what it wrote.
    EditDocument([this, kind, &prompter](TRoomProject &doc) { m_room.Calculate(kind, doc, prompter); });
    ShowNotice();
}

void TForm1::CommitClick(TCheckKind kind)
{
    TCalcLog log = ReadLog();
    // The records may still be those of a room no longer on screen.
    if (!m_room.Commit(kind, ReadDocument(), log)) {
        m_platform->InformationBox(this, QStringLiteral("計　算 を先に押してください"));
        return;
    }
    WriteLog(log);
}

void TForm1::ClearClick(TCheckKind kind)
{
    EditDocument([this, kind](TRoomProject &doc) { m_room.Clear(kind, doc); });
    ShowNotice();
}

void TForm1::Button16Click()
{
    EditDocument([](TRoomProject &doc) { HandOverToVentSmoke(doc); });
}

void TForm1::RpActionExecute()
{
    PrintReport(m_platform->reportUi(), m_versionText, QDateTime::currentDateTime());
}

void TForm1::HelpActiomExecute()
{
    GoBackToFolder(m_startupFolder);
    const QString page = QStringLiteral("help") + QDir::separator() + QStringLiteral("help.htm");
    if (!QFileInfo::exists(page))
        return;
    // A text editor as the default for HTML shows the page's source; the
    // user learns why, and how to mend it, before it opens.
    const THtmlViewer viewer = m_platform->HtmlViewer();
    if (viewer.kind == THtmlViewer::Kind::NotBrowser)
        m_platform->InformationBox(this, QStringLiteral("HTML ファイルを開く既定のアプリケーション（") + viewer.name
                                             + QStringLiteral("）はウェブブラウザではないため、ヘルプ（") + page
                                             + QStringLiteral("）は HTML のまま表示されます。ウェブブラウザをインストールし、"
                                                              "HTML ファイルを開く既定のアプリケーションにしてください。"));
    // A page that is there but that nothing opens must not look like a
    // command that did nothing.
    if (!m_platform->OpenHelpPage(QDir::current().absoluteFilePath(page)))
        throw SoramiError(QStringLiteral("ヘルプ（") + page
                          + QStringLiteral("）を開けませんでした。HTML ファイルを表示するアプリケーションが見つかりません"));
}

void TForm1::AboutActionExecute()
{
    m_platform->AboutBox(this);
}

void TForm1::Button5Click()
{
    const int row = m_grid->currentRow();
    EditDocument([](TRoomProject &doc) { ClearList(doc.fittings); });
    m_grid->selectOnlyRow(row);
}

void TForm1::Button1Click()
{
    const int row = m_grid->currentRow();
    EditDocument([](TRoomProject &doc) {
        RestoreList(doc.fittings);
        DropPicks(doc, true);
    });
    m_grid->selectOnlyRow(row);
}

void TForm1::Button3Click()
{
    const auto [top, bottom] = m_grid->selectedRows();
    EditDocument([top = top, bottom = bottom](TRoomProject &doc) { InsertRows(doc.fittings, top, bottom); });
    m_grid->selectOnlyRow(top);
}

void TForm1::Button4Click()
{
    const auto [top, bottom] = m_grid->selectedRows();
    EditDocument([top = top, bottom = bottom](TRoomProject &doc) { DeleteRows(doc.fittings, top, bottom); });
    m_grid->selectOnlyRow(top);
}

void TForm1::Button17Click()
{
    // The rows stay as they are, so the block can go before anything fails.
    m_grid->selectOnlyRow(m_grid->currentRow());
    GoBackToFolder(m_startupFolder);
    TKeptWrite backup;
    EditDocument([this, &backup](TRoomProject &doc) {
        DropPicks(doc, true);
        RebuildPickList(doc.fittings);
        m_catalogue = WriteCatalogueFile(doc.fittings, m_tefile, &backup);
    });
    m_keepCatalogue = false;
    TellCatalogueBackup(backup);
}

void TForm1::Button6Click()
{
    TCalcLog log = ReadLog();
    log.ClearLog();
    WriteLog(log);
}

void TForm1::SheetActionExecute()
{
    TFileDialogState state;
    state.filter = QStringLiteral("PDF(*.pdf)|*.pdf");
    const std::optional<QString> path = ChooseSavePath(*m_platform, this, state, CataloguePath());
    if (!path)
        return;
    // The room as sorami-check sees it in the file 名前を付けて保存 would write,
    // in the window's basis; the window itself, its records and the log stay
    // as they are. The sheet says where that differs from the file and from
    // the panels.
    const QString file = HasProjectFile() ? m_room.fileName() : QString();
    const TRoomProject onScreen = ReadDocument();
    const QByteArray asSaved = ProjectFileBytes(onScreen);
    std::optional<QByteArray> saved;
    if (!file.isEmpty()) {
        try {
            saved = ReadFileBytes(file);
        } catch (const SoramiError &) {
            // A file that is gone or unreadable is not what the sheet shows.
        }
    }
    const TRoomResult room = CheckRoomBytes(asSaved, file, m_room.basis());
    TSheetOptions options;
    options.moment = QDateTime::currentDateTime();
    options.advise = true;
    options.basis = SheetBasisKindOf(m_room.basis());
    options.screen = CompareWithScreen(onScreen, asSaved, saved, room);
    WriteFileAtomically(*path, CalculationSheetPdf({room}, options));
}

} // namespace sorami
