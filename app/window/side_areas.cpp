#include "app/window/side_areas.h"

#include "app/widgets/control_kit.h"
#include "app/widgets/fitting_grid.h"
#include "app/window/control_names.h"

#include "project/document_fields.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace sorami {

TFittingArea BuildFittingArea(QWidget *window)
{
    MakeShape(window, names::kFittingShape, 523, 34, 286, 237, colours::kSilver);
    MakeLabel(window, names::kFittingLabel, QStringLiteral("建具リスト"), 536, 46);
    TFittingArea area;
    area.grid = new TFittingGrid(window);
    area.grid->setObjectName(names::kFittingGrid);
    area.grid->setGeometry(535, 74, 257, 154);
    area.clear = MakeButton(window, names::kFittingClearButton, QStringLiteral("クリア"), 743, 41);
    area.undo = MakeButton(window, names::kFittingUndoButton, QStringLiteral("元に戻す"), 673, 41);
    area.insertRow = MakeButton(window, names::kInsertRowButton, QStringLiteral("行挿入"), 535, 235);
    area.deleteRow = MakeButton(window, names::kDeleteRowButton, QStringLiteral("行削除"), 605, 235);
    area.commit = MakeButton(window, names::kFittingCommitButton, QStringLiteral("確　定"), 743, 235);
    return area;
}

TLogArea BuildLogArea(QWidget *window)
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
    return {memo, MakeButton(window, names::kLogClearButton, QStringLiteral("クリア"), 743, 282)};
}

} // namespace sorami
