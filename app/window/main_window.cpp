#include "app/window/main_window.h"

#include "app/system/basis_setting.h"
#include "app/widgets/control_kit.h"
#include "app/widgets/fitting_grid.h"
#include "app/widgets/focus_ring.h"
#include "app/widgets/page_control.h"
#include "app/window/accessible_names.h"
#include "app/window/control_names.h"
#include "app/window/header_area.h"
#include "app/window/result_panels.h"
#include "app/window/side_areas.h"
#include "app/window/status_line.h"
#include "app/window/tab_order.h"
#include "app/window/tab_pages.h"
#include "app/window/tool_bar.h"

#include "fittings/fitting_list.h"
#include "platform/backup_notice.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/window_size_rule.h"
#include "project/project_reset.h"
#include "sorami_version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QWindow>

namespace sorami {
namespace {

// The client area the controls were placed for.
// The designed area and, below it, the status line of the law basis.
constexpr QSize kDesignedClientArea(815, kDesignedClientHeight + kStatusLineHeight);

} // namespace

TForm1::TForm1(std::unique_ptr<Platform> platform, QWidget *parent)
    : QWidget(parent), m_platform(std::move(platform))
{
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Sorami"));
    setFont(WindowFont());
    resize(kDesignedClientArea);
    // The controls stand at fixed places: a smaller window would cut the
    // fitting list and the log off, with nothing to scroll them back.
    setMinimumSize(kDesignedClientArea);
    BuildWindow();
    const TControlIndex controls = IndexControls(*this);
    NameControlsForAssistiveTechnology(controls);
    m_binding = std::make_unique<TDocumentBinding>(controls);
    m_binding->Write(StartupProject());
    m_basisSettings = BasisSettingsPath();
    m_room = TRoomState(LoadBasis(m_basisSettings));
    m_binding->WatchEdits(this, [this] {
        if (!m_writingDocument)
            ShowTitle();
    });
    RunCommand(&TForm1::FormCreate);
    // The room as it starts has nothing to lose.
    MarkRoomSaved();
    // Also when the start-up steps stopped before the title.
    ShowBasis();
}

TForm1::~TForm1() = default;

void TForm1::BuildWindow()
{
    const TTopBar topBar = BuildToolBar(this);
    m_topBar = topBar.bar;
    QPushButton *clearAll = BuildHeaderArea(this);

    m_pages = new TPageControl(this);
    m_pages->setObjectName(names::kPages);
    m_pages->setGeometry(3, 100, 516, 438);
    const auto addPage = [this](const QString &caption) {
        auto *page = new QWidget;
        m_pages->addTab(page, caption);
        return page;
    };
    const TDaylightButtons daylight = BuildDaylightTab(addPage(QStringLiteral("採光算定")));
    const TTabButtons vent = BuildVentTab(addPage(QStringLiteral("換気算定")));
    const TTabButtons smoke = BuildSmokeTab(addPage(QStringLiteral("排煙算定")));

    // The tab keys switch pages wherever the focus is, not only inside them.
    const std::pair<QKeyCombination, int> pageKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto &[key, step] : pageKeys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepPage(step); });
    }

    const TFittingArea fittingArea = BuildFittingArea(this);
    m_grid = fittingArea.grid;
    const TLogArea logArea = BuildLogArea(this);
    m_memo = logArea.log;
    m_statusLine = new TStatusLine(this);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { ShowNotice(); });
    new TFocusRing(this);
    OrderTabStops(this);
    ConnectCommands(topBar.actions);
    const std::pair<QPushButton *, void (TForm1::*)()> buttons[] = {
        {daylight.handOver, &TForm1::Button16Click},
        {fittingArea.undo, &TForm1::Button1Click},
        {fittingArea.insertRow, &TForm1::Button3Click},
        {fittingArea.deleteRow, &TForm1::Button4Click},
        {fittingArea.clear, &TForm1::Button5Click},
        {logArea.clear, &TForm1::Button6Click},
        {clearAll, &TForm1::Button10Click},
        {fittingArea.commit, &TForm1::Button17Click},
    };
    for (const auto &[button, handler] : buttons)
        ConnectButton(button, handler);
    const TTabButtons *tabs[] = {&daylight.tab, &vent, &smoke};
    for (int tab = 0; tab < static_cast<int>(std::size(tabs)); ++tab)
        ConnectTab(*tabs[tab], tab);
}

void TForm1::ConnectCommands(const TWindowActions &actions)
{
    const std::pair<QAction *, void (TForm1::*)()> commands[] = {
        {actions.newAction, &TForm1::NewActionExecute},     {actions.openAction, &TForm1::OpenActionExecute},
        {actions.saveAction, &TForm1::SaveActionExecute},   {actions.saveAsAction, &TForm1::SaveAsActionExecute},
        {actions.txAction, &TForm1::TxActionExecute},       {actions.rpAction, &TForm1::RpActionExecute},
        {actions.exitAction, &TForm1::ExitActionExecute},   {actions.helpActiom, &TForm1::HelpActiomExecute},
        {actions.aboutAction, &TForm1::AboutActionExecute}, {actions.sheetAction, &TForm1::SheetActionExecute},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, [this, handler = handler] { RunCommand(handler); });
    m_classicBasis = actions.classicBasisAction;
    m_lawBasis = actions.lawBasisAction;
    const std::pair<QAction *, TBasis> bases[] = {{m_classicBasis, TBasis::Classic}, {m_lawBasis, TBasis::Law}};
    for (const auto &[action, basis] : bases) {
        connect(action, &QAction::triggered, this, [this, basis = basis] {
            try {
                ChooseBasis(basis);
            } catch (const SoramiError &error) {
                m_platform->ErrorBox(this, ErrorBoxText(error.message()));
            }
        });
    }
}

void TForm1::ConnectButton(QPushButton *button, void (TForm1::*handler)())
{
    Q_ASSERT(button);
    connect(button, &QPushButton::clicked, this, [this, handler] { RunCommand(handler); });
}

void TForm1::ConnectTab(const TTabButtons &buttons, int tab)
{
    for (const TCheckKind kind : CheckKinds()) {
        if (KindRow(kind).tab != tab)
            continue;
        const std::pair<QPushButton *, void (TForm1::*)(TCheckKind)> commands[] = {
            {buttons.calculate, &TForm1::CalculateClick},
            {buttons.commit, &TForm1::CommitClick},
            {buttons.clear, &TForm1::ClearClick},
        };
        for (const auto &[button, handler] : commands) {
            Q_ASSERT(button);
            connect(button, &QPushButton::clicked, this,
                    [this, handler = handler, kind] { RunCommand(handler, kind); });
        }
    }
}

bool TForm1::RunCommand(void (TForm1::*handler)(TCheckKind), TCheckKind kind)
{
    try {
        (this->*handler)(kind);
        return true;
    } catch (const SoramiError &error) {
        m_platform->ErrorBox(this, ErrorBoxText(error.message()));
        return false;
    }
}

bool TForm1::RunCommand(void (TForm1::*handler)())
{
    try {
        (this->*handler)();
        return true;
    } catch (const SoramiError &error) {
        m_platform->ErrorBox(this, ErrorBoxText(error.message()));
        return false;
    }
}

bool TForm1::RunCommand(bool (TForm1::*handler)())
{
    try {
        return (this->*handler)();
    } catch (const SoramiError &error) {
        m_platform->ErrorBox(this, ErrorBoxText(error.message()));
        return false;
    }
}

TRoomProject TForm1::ReadDocument() const
{
    return m_binding->Read();
}

void TForm1::WriteDocument(const TRoomProject &doc)
{
    // One look at the room afterwards, not one per control written.
    m_writingDocument = true;
    m_binding->Write(doc);
    m_writingDocument = false;
    ShowTitle();
}

void TForm1::EditDocument(const std::function<void(TRoomProject &)> &change)
{
    EditDocument(ReadDocument(), change);
}

void TForm1::EditDocument(TRoomProject doc, const std::function<void(TRoomProject &)> &change)
{
    try {
        change(doc);
    } catch (const SoramiError &) {
        WriteDocument(doc);
        throw;
    }
    WriteDocument(doc);
}

TCalcLog TForm1::ReadLog() const
{
    return TCalcLog::FromText(m_memo->toPlainText());
}

void TForm1::WriteLog(const TCalcLog &log)
{
    const QString text = log.ToText();
    if (m_memo->toPlainText() == text)
        return;
    m_memo->setPlainText(text);
    m_memo->moveCursor(QTextCursor::End);
    m_memo->ensureCursorVisible();
}

void TForm1::StepPage(int step)
{
    const int count = m_pages->count();
    const QWidget *page = m_pages->currentWidget();
    const bool focusOnPage = page && page->isAncestorOf(QApplication::focusWidget());
    m_pages->setCurrentIndex((m_pages->currentIndex() + step + count) % count);
    // The control that had the focus is hidden now; the tab row shows
    // where the keyboard is.
    if (focusOnPage)
        m_pages->tabBar()->setFocus(Qt::TabFocusReason);
}

void TForm1::ShowBasis()
{
    ShowTitle();
    (m_room.basis() == TBasis::Law ? m_lawBasis : m_classicBasis)->setChecked(true);
}

void TForm1::ShowTitle()
{
    QString title = m_versionText.isEmpty() ? QStringLiteral("Sorami") : QStringLiteral("Sorami ") + m_versionText;
    if (m_room.basis() == TBasis::Law)
        title += QLatin1Char(' ') + LawBasisMark();
    const bool named = HasProjectFile();
    const bool changed = RoomChanged();
    if (named || changed) {
        const QString name = named ? QFileInfo(m_room.fileName()).fileName() : QStringLiteral("無題");
        title = name + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" — ") + title;
    }
    setWindowTitle(title);
}

void TForm1::ChooseBasis(TBasis basis)
{
    if (basis == m_room.basis()) {
        ShowBasis();
        return;
    }
    // No panel goes on showing the other basis's verdict; the inputs and
    // the log stay, and nothing prompts.
    const TRoomProject shown = ReadDocument();
    TRoomProject doc = shown;
    ClearResultPanels(doc);
    m_room.ChangeBasis(basis, shown, doc);
    ShowBasis();
    WriteDocument(doc);
    ShowNotice();
    SaveBasis(m_basisSettings, basis);
}

void TForm1::ShowNotice()
{
    const int page = m_pages->currentIndex();
    QString notice;
    for (const TCheckKind kind : CheckKinds()) {
        if (KindRow(kind).tab == page)
            notice = m_room.Notice(kind);
    }
    m_statusLine->setNotice(notice);
}

void TForm1::ApplyOuterSize(const QSize &outer)
{
    // The rule's size is that of the designed window; the status line is
    // below it.
    m_pendingOuterSize = outer + QSize(0, kStatusLineHeight);
    resize(*m_pendingOuterSize);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_pendingOuterSize)
        return;
    // The rule gives the size with the frame; the frame is known once shown.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(m_pendingOuterSize->width() - frame.left() - frame.right(),
           m_pendingOuterSize->height() - frame.top() - frame.bottom());
    m_pendingOuterSize.reset();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The top bar is aligned to the top edge.
    if (m_topBar)
        m_topBar->resize(width(), m_topBar->height());
    if (m_statusLine)
        m_statusLine->resize(width(), kStatusLineHeight);
}

void TForm1::FormCreate()
{
    m_startupFolder = QDir::currentPath();
    const TSystemVersion version = m_platform->SystemVersion();
    if (const std::optional<QSize> outer = WindowSizeForVersion(version.major, version.minor))
        ApplyOuterSize(*outer);
    m_tefile = QLatin1String(kCatalogueFileName);

    TRoomProject doc = ReadDocument();
    const bool catalogueExists = QFileInfo::exists(m_tefile);
    try {
        m_catalogue = ReadCatalogueFile(doc.fittings, m_tefile);
    } catch (const SoramiError &) {
        // A file that is there but unreadable must not be replaced by the
        // blank rows the window shows instead.
        m_keepCatalogue = catalogueExists;
        m_catalogue = MissingCatalogue(doc.fittings);
        throw;
    }
    WriteDocument(doc);

    m_versionText = QLatin1String(kVersionText);
    ShowBasis();
    m_pages->setCurrentIndex(0);
    doc = ReadDocument();
    ResetSpecBoxes(doc);
    WriteDocument(doc);
    if (!m_catalogue.clean)
        m_platform->InformationBox(this, m_tefile
                                             + QStringLiteral(" を正しく読み取れませんでした。建具リストを編集しない限り、"
                                                              "閉じるときにこのファイルを上書きしません。"));
}

bool TForm1::FormClose()
{
    if (!KeepWorkBeforeLosing(TWork::RoomAndLog))
        return false;
    m_platform->ClearClipboard();
    try {
        WriteCatalogueAtClose();
    } catch (const SoramiError &error) {
        // A window that closes only once te.txt can be written keeps the
        // user in it for good; the old te.txt stays whole either way.
        return m_platform->AskToClose(this, QStringLiteral("建具リストを ") + m_tefile
                                                + QStringLiteral(" に書き込めませんでした。\n")
                                                + ErrorBoxText(error.message()) + QStringLiteral("\n\n") + m_tefile
                                                + QStringLiteral(" を書き換えずに閉じますか？"));
    }
    return true;
}

void TForm1::WriteCatalogueAtClose()
{
    GoBackToFolder(m_startupFolder);
    if (m_keepCatalogue)
        return;
    const TFittingList list = ReadDocument().fittings;
    if (!RewriteAtClose(m_catalogue, list, StampOfFile(m_tefile)))
        return;
    TKeptWrite backup;
    m_catalogue = WriteCatalogueFile(list, m_tefile, &backup);
    // Said while the window is still there.
    TellCatalogueBackup(backup);
}

void TForm1::TellCatalogueBackup(const TKeptWrite &backup)
{
    // Where the old list is, once a session; a backup removed, every time.
    if (backup.backup.isEmpty() || (m_backupTold && backup.removed.isEmpty()))
        return;
    m_backupTold = true;
    m_platform->InformationBox(this, m_tefile + QStringLiteral(" を書き換えました。前の建具リストは ")
                                         + QDir::toNativeSeparators(backup.backup) + QStringLiteral(" に残してあります。")
                                         + RemovedBackupsText(backup.removed, kCatalogueBackups));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (RunCommand(&TForm1::FormClose))
        event->accept();
    else
        event->ignore();
}

} // namespace sorami
