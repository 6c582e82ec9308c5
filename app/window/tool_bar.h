#pragma once

class QAction;
class QFrame;
class QWidget;

namespace sorami {

// The window's commands, one action each, named as the menus use them.
struct TWindowActions
{
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *txAction = nullptr;
    QAction *rpAction = nullptr;
    QAction *sheetAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *helpActiom = nullptr;
    QAction *aboutAction = nullptr;
    // 計算基準: two exclusive checkable items.
    QAction *classicBasisAction = nullptr;
    QAction *lawBasisAction = nullptr;
};

// The top bar Panel5 with ToolBar1: ファイル drops PopupMenu1, ヘルプ drops
// PopupMenu2, 計算基準 drops PopupMenu3. The actions are children of `window`.
struct TTopBar
{
    QFrame *bar = nullptr; // Panel5, as wide as the window
    TWindowActions actions;
};
TTopBar BuildToolBar(QWidget *window);

} // namespace sorami
