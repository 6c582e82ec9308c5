#include "app/control_kit.h"
#include "app/control_names.h"
#include "app/tab_frame.h"
#include "app/tab_pages.h"

#include "checks/check_inputs.h"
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
    for (int k = 0; k < kTabRows; ++k) {
        names.rowLabels.append(QLatin1String(kSmokeRowNames.at(static_cast<size_t>(k)).label));
        names.rowLabelTexts.append(SpacedLine({{0, CircledRowMark(k)}, {135, QStringLiteral("×")}}));
    }
    return names;
}

} // namespace

void BuildSmokeTab(QWidget *page)
{
    page->setObjectName(QStringLiteral("TabSheet3"));
    BuildTabFrame(page, SmokeFrameNames());
    for (size_t k = 0; k < kTabRows; ++k) {
        const TSmokeRowNames &row = kSmokeRowNames.at(k);
        const int top = kRowTops.at(k);
        MakeSymbolBox(page, QLatin1String(row.symbol), 40, top, 55);
        MakeEdit(page, QLatin1String(row.effectiveHeight), 110, top, 40);
        MakeEdit(page, QLatin1String(row.quantity), 167, top, 40);
        // Row ⑩'s panel stands a pixel left on the designed form, and so here.
        MakePanel(page, QLatin1String(row.result), k == 9 ? 429 : 430, top, 50, 20, colours::kWhite, Bevel::None);
    }
}

} // namespace sorami
