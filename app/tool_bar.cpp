#include "app/tool_bar.h"

#include "app/control_kit.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace sorami {
namespace {

QAction *MakeAction(QWidget *window, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, window);
    action->setObjectName(QLatin1String(name));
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

} // namespace

TWindowActions BuildToolBar(QWidget *window)
{
    TWindowActions actions;
    actions.newAction = MakeAction(window, "NewAction", QStringLiteral("新規作成(&N)"));
    actions.openAction = MakeAction(window, "OpenAction", QStringLiteral("開く(&O)"));
    actions.saveAction = MakeAction(window, "SaveAction", QStringLiteral("上書き保存(&S)"));
    actions.saveAsAction = MakeAction(window, "SaveAsAction", QStringLiteral("名前を付けて保存(&A)"));
    actions.txAction = MakeAction(window, "TxAction", QStringLiteral("テキスト保存(&T)"));
    actions.rpAction = MakeAction(window, "RpAction", QStringLiteral("レポート(&R)"));
    actions.sheetAction = MakeAction(window, "SheetAction", QStringLiteral("計算書PDF(&P)…"));
    actions.exitAction = MakeAction(window, "ExitAction", QStringLiteral("終了(&X)"));
    actions.helpActiom = MakeAction(window, "HelpActiom", QStringLiteral("Help(&H)"));
    actions.aboutAction = MakeAction(window, "AboutAction", QStringLiteral("バージョン情報(&A)"));

    auto *fileMenu = new QMenu(window);
    fileMenu->setObjectName(QStringLiteral("PopupMenu1"));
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
    helpMenu->setObjectName(QStringLiteral("PopupMenu2"));
    helpMenu->addAction(actions.helpActiom);
    helpMenu->addSeparator();
    helpMenu->addAction(actions.aboutAction);

    QFrame *topBar = MakeShape(window, QStringLiteral("Panel5"), 0, 0, 815, 29, colours::kTopBar);
    auto *toolBar = new QWidget(topBar);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setGeometry(3, 4, 133, 22);
    MakeToolButton(toolBar, QStringLiteral("ToolButton1"), QStringLiteral("ファイル(&F)"), 0, fileMenu);
    MakeToolButton(toolBar, QStringLiteral("ToolButton2"), QStringLiteral("ヘルプ(&H)"), 55, helpMenu);
    return actions;
}

} // namespace sorami
