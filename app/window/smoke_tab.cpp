#include "app/widgets/control_kit.h"
#include "app/window/control_names.h"
#include "app/window/tab_frame.h"
#include "app/window/tab_pages.h"

#include "checks/check_inputs.h"
#include "project/document_fields.h"
#include "project/room_project.h"

#include <QWidget>

namespace sorami {
namespace {

TTabFrameNames SmokeFrameNames()
{
    TTabFrameNames frame;
    frame.verdictPanel = names::kSmokeVerdictPanel;
    frame.verdictCaption = SmokeVerdictStartCaption();
    frame.sumPanel = names::kSmokeSumPanel;
    frame.sumLabel = names::kSmokeSumLabel;
    frame.calculateButton = names::kSmokeCalculateButton;
    frame.commitButton = names::kSmokeCommitButton;
    frame.clearButton = names::kSmokeClearButton;
    frame.headingLabel = names::kSmokeHeading;
    frame.headingText = SpacedLine({{3, QStringLiteral("建具記号")},
                                    {66, QStringLiteral("有効高さ")},
                                    {136, QStringLiteral("数量")}});
    for (int k = 0; k < kTabRows; ++k) {
        frame.rowLabels.append(QLatin1String(kSmokeRowLabels.at(static_cast<size_t>(k))));
        frame.rowLabelTexts.append(SpacedLine({{0, CircledRowMark(k)}, {135, QStringLiteral("×")}}));
    }
    return frame;
}

} // namespace

TTabButtons BuildSmokeTab(QWidget *page)
{
    page->setObjectName(names::kSmokePage);
    const TTabButtons buttons = BuildTabFrame(page, SmokeFrameNames());
    for (size_t k = 0; k < kTabRows; ++k) {
        const int top = kRowTops.at(k);
        MakeSymbolBox(page, names::kSmokeSymbolBoxes[k], 40, top, 55);
        MakeEdit(page, names::kEffectiveHeightEdits[k], 110, top, 40);
        MakeEdit(page, names::kSmokeQuantityEdits[k], 167, top, 40);
        // Row ⑩'s panel stands a pixel left on the designed form, and so here.
        MakePanel(page, names::kSmokeResultPanels[k], k == 9 ? 429 : 430, top, 50, 20, colours::kWhite, Bevel::None);
    }
    return buttons;
}

} // namespace sorami
