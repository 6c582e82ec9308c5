#include "app/window/tool_bar.h"

#include "app/widgets/control_kit.h"
#include "app/window/control_names.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QTimer>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace sorami {
namespace {

QAction *MakeAction(QWidget *window, QLatin1String name, const QString &caption)
{
    auto *action = new QAction(caption, window);
    action->setObjectName(name);
    return action;
}

QToolButton *MakeToolButton(QWidget *bar, const QString &name, const QString &caption, int x, QMenu *menu)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(x, 0, 55, 21);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    // The captions are a little wider than the designed button at the
    // window font; the compact size keeps them whole.
    button->setFont(CompactFont());
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; padding: 0px; border: none; }"
                                         "QToolButton:hover, QToolButton:pressed { background: rgb(128, 200, 128); }"
                                         "QToolButton::menu-indicator { image: none; width: 0px; }"));
    return button;
}

// Left and Right in an open menu open the neighbouring one, as in a menu
// bar, with its first command marked for Enter.
class TMenuStepper final : public QObject
{
public:
    TMenuStepper(QList<QToolButton *> buttons, QObject *parent) : QObject(parent), m_buttons(std::move(buttons))
    {
        for (QToolButton *button : m_buttons)
            button->menu()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        const int count = static_cast<int>(m_buttons.size());
        int at = 0;
        while (at < count && m_buttons.at(at)->menu() != watched)
            ++at;
        if (at == count)
            return false;
        QToolButton *next = m_buttons.at((at + (key == Qt::Key_Right ? 1 : count - 1)) % count);
        m_buttons.at(at)->menu()->close();
        // The closed menu's own event loop ends first; the next one opens
        // after it.
        QTimer::singleShot(0, next, [next] {
            QMenu *menu = next->menu();
            QTimer::singleShot(0, menu, [menu] {
                const QList<QAction *> actions = menu->actions();
                const auto first = std::find_if(actions.begin(), actions.end(),
                                                [](const QAction *a) { return !a->isSeparator() && a->isEnabled(); });
                if (menu->isVisible() && first != actions.end())
                    menu->setActiveAction(*first);
            });
            next->setFocus(Qt::TabFocusReason);
            next->showMenu();
        });
        return true;
    }

private:
    QList<QToolButton *> m_buttons;
};

} // namespace

TTopBar BuildToolBar(QWidget *window)
{
    TWindowActions actions;
    actions.newAction = MakeAction(window, names::kNewAction, QStringLiteral("新規作成(&N)"));
    actions.openAction = MakeAction(window, names::kOpenAction, QStringLiteral("開く(&O)"));
    actions.saveAction = MakeAction(window, names::kSaveAction, QStringLiteral("上書き保存(&S)"));
    actions.saveAsAction = MakeAction(window, names::kSaveAsAction, QStringLiteral("名前を付けて保存(&A)"));
    actions.txAction = MakeAction(window, names::kTextSaveAction, QStringLiteral("テキスト保存(&T)"));
    actions.rpAction = MakeAction(window, names::kReportAction, QStringLiteral("レポート(&R)"));
    actions.sheetAction = MakeAction(window, names::kSheetAction, QStringLiteral("計算書PDF(&P)…"));
    actions.exitAction = MakeAction(window, names::kExitAction, QStringLiteral("終了(&X)"));
    actions.helpActiom = MakeAction(window, names::kHelpAction, QStringLiteral("Help(&H)"));
    actions.aboutAction = MakeAction(window, names::kAboutAction, QStringLiteral("バージョン情報(&A)"));
    actions.classicBasisAction = MakeAction(window, names::kClassicBasisAction, QStringLiteral("従来の計算(&C)"));
    actions.lawBasisAction = MakeAction(window, names::kLawBasisAction, QStringLiteral("法令の規定どおり(&L)"));

    auto *fileMenu = new QMenu(window);
    fileMenu->setObjectName(names::kFileMenu);
    fileMenu->addAction(actions.newAction);
    fileMenu->addSeparator();
    fileMenu->addAction(actions.openAction);
    fileMenu->addSeparator();
    fileMenu->addAction(actions.saveAction);
    fileMenu->addAction(actions.saveAsAction);
    fileMenu->addSeparator();
    fileMenu->addAction(actions.txAction);
    fileMenu->addSeparator();
    fileMenu->addAction(actions.rpAction);
    fileMenu->addAction(actions.sheetAction);
    fileMenu->addSeparator();
    fileMenu->addAction(actions.exitAction);

    auto *helpMenu = new QMenu(window);
    helpMenu->setObjectName(names::kHelpMenu);
    helpMenu->addAction(actions.helpActiom);
    helpMenu->addSeparator();
    helpMenu->addAction(actions.aboutAction);

    auto *basisMenu = new QMenu(window);
    basisMenu->setObjectName(names::kBasisMenu);
    auto *basisGroup = new QActionGroup(basisMenu);
    basisGroup->setExclusive(true);
    for (QAction *action : {actions.classicBasisAction, actions.lawBasisAction}) {
        action->setCheckable(true);
        basisGroup->addAction(action);
        basisMenu->addAction(action);
    }
    actions.classicBasisAction->setChecked(true);

    QFrame *topBar = MakeShape(window, names::kTopBar, 0, 0, 815, 29, colours::kTopBar);
    auto *toolBar = new QWidget(topBar);
    toolBar->setObjectName(names::kToolBar);
    toolBar->setGeometry(3, 4, 188, 22);
    QToolButton *fileButton =
        MakeToolButton(toolBar, names::kFileButton, QStringLiteral("ファイル(&F)"), 0, fileMenu);
    QToolButton *helpButton =
        MakeToolButton(toolBar, names::kHelpButton, QStringLiteral("ヘルプ(&H)"), 55, helpMenu);
    QToolButton *basisButton =
        MakeToolButton(toolBar, names::kBasisButton, QStringLiteral("計算基準(&K)"), 110, basisMenu);
    new TMenuStepper({fileButton, helpButton, basisButton}, toolBar);
    return {topBar, actions};
}

} // namespace sorami
