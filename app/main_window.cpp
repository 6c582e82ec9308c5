#include "app/main_window.h"

#include "app/accessible_names.h"
#include "app/control_kit.h"
#include "app/control_names.h"
#include "app/fitting_grid.h"
#include "app/focus_ring.h"
#include "app/header_area.h"
#include "app/side_areas.h"
#include "app/tab_pages.h"
#include "app/tool_bar.h"

#include "fittings/fitting_list.h"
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

TForm1::TForm1(std::unique_ptr<Platform> platform, QWidget *parent)
    : QWidget(parent), m_platform(std::move(platform))
{
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Sorami"));
    setFont(WindowFont());
    resize(815, 540);
    BuildWindow();
    const TControlIndex controls = IndexControls(*this);
    NameControlsForAssistiveTechnology(controls);
    m_binding = std::make_unique<TDocumentBinding>(controls);
    m_binding->Write(StartupProject());
    RunCommand(&TForm1::FormCreate);
}

TForm1::~TForm1() = default;

void TForm1::BuildWindow()
{
    const TWindowActions actions = BuildToolBar(this);
    BuildHeaderArea(this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(names::kPages);
    m_pages->setGeometry(3, 100, 516, 438);
    const std::pair<void (*)(QWidget *), QString> pages[] = {
        {&BuildDaylightTab, QStringLiteral("採光算定")},
        {&BuildVentTab, QStringLiteral("換気算定")},
        {&BuildSmokeTab, QStringLiteral("排煙算定")},
    };
    for (const auto &[build, caption] : pages) {
        auto *page = new QWidget;
        m_pages->addTab(page, caption);
        build(page);
    }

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

    m_grid = BuildFittingArea(this);
    m_memo = BuildLogArea(this);
    new TFocusRing(this);
    ConnectCommands(actions);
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

    ConnectButton(names::kDaylightCalculateButton, &TForm1::Button7Click);
    ConnectButton(names::kDaylightCommitButton, &TForm1::Button9Click);
    ConnectButton(names::kDaylightClearButton, &TForm1::Button8Click);
    ConnectButton(names::kHandOverButton, &TForm1::Button16Click);
    ConnectButton(names::kVentCalculateButton, &TForm1::Button2Click);
    ConnectButton(names::kVentCommitButton, &TForm1::Button11Click);
    ConnectButton(names::kVentClearButton, &TForm1::Button12Click);
    ConnectButton(names::kSmokeCalculateButton, &TForm1::Button13Click);
    ConnectButton(names::kSmokeCommitButton, &TForm1::Button14Click);
    ConnectButton(names::kSmokeClearButton, &TForm1::Button15Click);
    ConnectButton(names::kFittingUndoButton, &TForm1::Button1Click);
    ConnectButton(names::kInsertRowButton, &TForm1::Button3Click);
    ConnectButton(names::kDeleteRowButton, &TForm1::Button4Click);
    ConnectButton(names::kFittingClearButton, &TForm1::Button5Click);
    ConnectButton(names::kLogClearButton, &TForm1::Button6Click);
    ConnectButton(names::kClearAllButton, &TForm1::Button10Click);
    ConnectButton(names::kFittingCommitButton, &TForm1::Button17Click);
}

void TForm1::ConnectButton(QLatin1String name, void (TForm1::*handler)())
{
    auto *button = findChild<QPushButton *>(name);
    Q_ASSERT(button);
    connect(button, &QPushButton::clicked, this, [this, handler] { RunCommand(handler); });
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

TRoomProject TForm1::ReadDocument() const
{
    return m_binding->Read();
}

void TForm1::WriteDocument(const TRoomProject &doc)
{
    m_binding->Write(doc);
}

void TForm1::EditDocument(const std::function<void(TRoomProject &)> &change)
{
    TRoomProject doc = ReadDocument();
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

void TForm1::ApplyOuterSize(const QSize &outer)
{
    m_pendingOuterSize = outer;
    resize(outer);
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
    if (auto *topBar = findChild<QWidget *>(names::kTopBar, Qt::FindDirectChildrenOnly))
        topBar->resize(width(), topBar->height());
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
    setWindowTitle(QStringLiteral("Sorami ") + m_versionText);
    m_pages->setCurrentIndex(0);
    doc = ReadDocument();
    ResetSpecBoxes(doc);
    WriteDocument(doc);
    if (!m_catalogue.clean)
        m_platform->InformationBox(this, m_tefile
                                             + QStringLiteral(" を正しく読み取れませんでした。建具リストを編集しない限り、"
                                                              "閉じるときにこのファイルを上書きしません。"));
}

void TForm1::FormClose()
{
    m_platform->ClearClipboard();
    GoBackToFolder(m_startupFolder);
    if (m_keepCatalogue)
        return;
    const TFittingList list = ReadDocument().fittings;
    if (RewriteAtClose(m_catalogue, list, StampOfFile(m_tefile)))
        m_catalogue = WriteCatalogueFile(list, m_tefile);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (RunCommand(&TForm1::FormClose))
        event->accept();
    else
        event->ignore();
}

} // namespace sorami
