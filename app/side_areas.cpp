#include "app/side_areas.h"

#include "app/control_kit.h"
#include "app/control_names.h"
#include "app/fitting_grid.h"

#include "project/document_fields.h"

#include <QPlainTextEdit>

namespace sorami {

TFittingGrid *BuildFittingArea(QWidget *window)
{
    MakeShape(window, names::kFittingShape, 523, 34, 286, 237, colours::kSilver);
    MakeLabel(window, names::kFittingLabel, QStringLiteral("建具リスト"), 536, 46);
    auto *grid = new TFittingGrid(window);
    grid->setObjectName(names::kFittingGrid);
    grid->setGeometry(535, 74, 257, 154);
    MakeButton(window, names::kFittingClearButton, QStringLiteral("クリア"), 743, 41);
    MakeButton(window, names::kFittingUndoButton, QStringLiteral("元に戻す"), 673, 41);
    MakeButton(window, names::kInsertRowButton, QStringLiteral("行挿入"), 535, 235);
    MakeButton(window, names::kDeleteRowButton, QStringLiteral("行削除"), 605, 235);
    MakeButton(window, names::kFittingCommitButton, QStringLiteral("確　定"), 743, 235);
    return grid;
}

QPlainTextEdit *BuildLogArea(QWidget *window)
{
    MakeShape(window, names::kLogShape, 523, 275, 286, 262, colours::kGray);
    MakeLabel(window, names::kLogLabel, QStringLiteral("計算確認"), 536, 287, colours::kWhite);
    auto *memo = new QPlainTextEdit(window);
    memo->setObjectName(names::kLog);
    memo->setGeometry(529, 315, 272, 214);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on, so the keyboard alone can leave the log.
    memo->setTabChangesFocus(true);
    MakeButton(window, names::kLogClearButton, QStringLiteral("クリア"), 743, 282);
    return memo;
}

} // namespace sorami
