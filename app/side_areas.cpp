#include "app/side_areas.h"

#include "app/control_kit.h"
#include "app/fitting_grid.h"

#include <QPlainTextEdit>

namespace sorami {

TFittingGrid *BuildFittingArea(QWidget *window)
{
    MakeShape(window, QStringLiteral("Shape2"), 523, 34, 286, 237, colours::kSilver);
    MakeLabel(window, QStringLiteral("Label38"), QStringLiteral("建具リスト"), 536, 46);
    auto *grid = new TFittingGrid(window);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setGeometry(535, 74, 257, 154);
    MakeButton(window, QStringLiteral("Button5"), QStringLiteral("クリア"), 743, 41);
    MakeButton(window, QStringLiteral("Button1"), QStringLiteral("元に戻す"), 673, 41);
    MakeButton(window, QStringLiteral("Button3"), QStringLiteral("行挿入"), 535, 235);
    MakeButton(window, QStringLiteral("Button4"), QStringLiteral("行削除"), 605, 235);
    MakeButton(window, QStringLiteral("Button17"), QStringLiteral("確　定"), 743, 235);
    return grid;
}

QPlainTextEdit *BuildLogArea(QWidget *window)
{
    MakeShape(window, QStringLiteral("Shape3"), 523, 275, 286, 262, colours::kGray);
    MakeLabel(window, QStringLiteral("Label12"), QStringLiteral("計算確認"), 536, 287, colours::kWhite);
    auto *memo = new QPlainTextEdit(window);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(529, 315, 272, 214);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on, so the keyboard alone can leave the log.
    memo->setTabChangesFocus(true);
    MakeButton(window, QStringLiteral("Button6"), QStringLiteral("クリア"), 743, 282);
    return memo;
}

} // namespace sorami
