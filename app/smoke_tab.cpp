#include "app/control_kit.h"
#include "app/tab_frame.h"
#include "app/tab_pages.h"

#include "project/room_project.h"

#include <QWidget>

namespace sorami {
namespace {

TTabFrameNames SmokeFrameNames()
{
    TTabFrameNames names;
    names.verdictPanel = QStringLiteral("Panel3");
    names.verdictCaption = SmokeVerdictStartCaption();
    names.sumPanel = QStringLiteral("Panel37");
    names.sumLabel = QStringLiteral("Label40");
    names.calculateButton = QStringLiteral("Button13");
    names.commitButton = QStringLiteral("Button14");
    names.clearButton = QStringLiteral("Button15");
    names.headingLabel = QStringLiteral("Label37");
    names.headingText = SpacedLine({{3, QStringLiteral("建具記号")},
                                    {66, QStringLiteral("有効高さ")},
                                    {136, QStringLiteral("数量")}});
    for (int k = 1; k <= 10; ++k) {
        names.rowLabels.append(ControlName("Label", 26 + k));
        names.rowLabelTexts.append(SpacedLine({{0, RowMark(k)}, {135, QStringLiteral("×")}}));
    }
    return names;
}

} // namespace

void BuildSmokeTab(QWidget *page)
{
    page->setObjectName(QStringLiteral("TabSheet3"));
    BuildTabFrame(page, SmokeFrameNames());
    for (int k = 1; k <= 10; ++k) {
        const int top = kRowTops.at(static_cast<size_t>(k - 1));
        MakeSymbolBox(page, ControlName("ComboBox", 30 + k), 40, top, 55);
        MakeEdit(page, ControlName("Edit", 42 + k), 110, top, 40);
        MakeEdit(page, ControlName("Edit", 52 + k), 167, top, 40);
        MakePanel(page, ControlName("Panel", 26 + k), k == 10 ? 429 : 430, top, 50, 20, colours::kWhite, Bevel::None);
    }
}

} // namespace sorami
