#include "app/widgets/control_kit.h"
#include "app/widgets/pick_box.h"
#include "app/widgets/radio_group.h"
#include "app/window/control_names.h"
#include "app/window/tab_frame.h"
#include "app/window/tab_pages.h"

#include "checks/check_inputs.h"
#include "project/document_fields.h"
#include "project/room_project.h"

#include <QCheckBox>
#include <QLabel>

namespace sorami {
namespace {

TTabFrameNames DaylightFrameNames()
{
    TTabFrameNames frame;
    frame.inputShape = names::kDaylightInputShape;
    frame.resultShape = names::kDaylightResultShape;
    for (const TDaylightRowNames &row : kDaylightRowNames)
        frame.separators.append(QLatin1String(row.separator));
    frame.verdictPanel = names::kDaylightVerdictPanel;
    frame.verdictCaption = DaylightVerdictCaption();
    frame.sumPanel = names::kDaylightSumPanel;
    frame.sumLabel = names::kDaylightSumLabel;
    frame.calculateButton = names::kDaylightCalculateButton;
    frame.commitButton = names::kDaylightCommitButton;
    frame.clearButton = names::kDaylightClearButton;
    frame.headingLabel = names::kDaylightHeading;
    // Each heading over its column (positions relative to the label at 42).
    frame.headingText = SpacedLine({{3, QStringLiteral("建具記号")},
                                    {62, QStringLiteral("水平距離(m)")},
                                    {128, QStringLiteral("垂直距離(m)")},
                                    {219, QStringLiteral("仕様")},
                                    {266, QStringLiteral("道 他")},
                                    {321, QStringLiteral("数量")}});
    for (int k = 0; k < kTabRows; ++k) {
        frame.rowLabels.append(QLatin1String(kDaylightRowNames.at(static_cast<size_t>(k)).label));
        frame.rowLabelTexts.append(
            SpacedLine({{0, CircledRowMark(k)}, {79, QStringLiteral("×")}, {319, QStringLiteral("×")}}));
    }
    return frame;
}

} // namespace

TDaylightButtons BuildDaylightTab(QWidget *page)
{
    page->setObjectName(names::kDaylightPage);
    TDaylightButtons buttons;
    buttons.tab = BuildTabFrame(page, DaylightFrameNames());

    auto *zoning = new TRadioGroup(QStringLiteral("用途地域"), ZoningItems(), page);
    zoning->setObjectName(names::kZoningGroup);
    zoning->setGeometry(12, 8, 140, 80);
    zoning->setItemIndex(0);
    auto *ratio = new TRadioGroup(QStringLiteral("割合"), RatioItems(), page);
    ratio->setObjectName(names::kRatioGroup);
    ratio->setGeometry(165, 8, 140, 80);
    ratio->setItemIndex(1);
    buttons.handOver = MakeButton(page, names::kHandOverButton, QStringLiteral("換気排煙"), 333, 60);

    for (size_t k = 0; k < kTabRows; ++k) {
        const int top = kRowTops.at(k);
        MakeSymbolBox(page, names::kDaylightSymbolBoxes[k], 40, top, 55);
        MakeEdit(page, names::kHorizontalDistanceEdits[k], 110, top, 50);
        MakeEdit(page, names::kVerticalDistanceEdits[k], 176, top, 50);
        TPickBox *spec = MakePickBox(page, names::kSpecBoxes[k], 245, top, 55);
        spec->setEntries(SpecItems());
        spec->setState(0, SpecItems().at(0));
        // Too narrow for a caption, only the tick shows; a pixel down as on the designed form.
        MakeCheckBox(page, names::kRoadBoxes[k], QString(), 312, top + 1, 18, 18);
        MakeEdit(page, names::kDaylightQuantityEdits[k], 354, top, 40);
        // Row ⑦'s panel stands a pixel low on the designed form, and so here.
        MakePanel(page, names::kDaylightResultPanels[k], 430, k == 6 ? 267 : top, 50, 20, colours::kWhite, Bevel::None);
    }
    return buttons;
}

} // namespace sorami
