#include "app/widgets/control_kit.h"
#include "app/window/control_names.h"
#include "app/window/tab_frame.h"
#include "app/window/tab_pages.h"

#include "checks/check_inputs.h"
#include "project/document_fields.h"
#include "project/room_project.h"

#include <QCheckBox>

namespace sorami {
namespace {

TTabFrameNames VentFrameNames()
{
    TTabFrameNames frame;
    frame.verdictPanel = names::kVentVerdictPanel;
    frame.verdictCaption = VentVerdictCaption();
    frame.sumPanel = names::kVentSumPanel;
    frame.sumLabel = names::kVentSumLabel;
    frame.calculateButton = names::kVentCalculateButton;
    frame.commitButton = names::kVentCommitButton;
    frame.clearButton = names::kVentClearButton;
    frame.headingLabel = names::kVentHeading;
    frame.headingText = SpacedLine({{3, QStringLiteral("建具記号")}, {79, QStringLiteral("数量")}});
    for (int k = 0; k < kTabRows; ++k) {
        frame.rowLabels.append(QLatin1String(kVentRowLabels.at(static_cast<size_t>(k))));
        frame.rowLabelTexts.append(SpacedLine({{0, CircledRowMark(k)}, {79, QStringLiteral("×")}}));
    }
    return frame;
}

} // namespace

TTabButtons BuildVentTab(QWidget *page)
{
    page->setObjectName(names::kVentPage);
    const TTabButtons buttons = BuildTabFrame(page, VentFrameNames());
    QCheckBox *fireRoom = MakeCheckBox(page, names::kFireRoomBox,
                                       QStringLiteral("火気使用室（床面積×1/10、かつ、≧0.8㎡）"), 47, 48, 242);
    // The long caption only fits its designed width at the compact size.
    fireRoom->setFont(CompactFont());
    for (size_t k = 0; k < kTabRows; ++k) {
        const int top = kRowTops.at(k);
        MakeSymbolBox(page, names::kVentSymbolBoxes[k], 40, top, 55);
        MakeEdit(page, names::kVentQuantityEdits[k], 110, top, 40);
        MakePanel(page, names::kVentResultPanels[k], 430, top, 50, 20, colours::kWhite, Bevel::None);
    }
    return buttons;
}

} // namespace sorami
