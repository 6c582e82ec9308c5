#include "app/control_kit.h"
#include "app/control_names.h"
#include "app/tab_frame.h"
#include "app/tab_pages.h"

#include "checks/check_inputs.h"
#include "project/room_project.h"

#include <QCheckBox>

namespace sorami {
namespace {

TTabFrameNames VentFrameNames()
{
    TTabFrameNames names;
    names.verdictPanel = QStringLiteral("Panel2");
    names.verdictCaption = VentVerdictCaption();
    names.sumPanel = QStringLiteral("Panel26");
    names.sumLabel = QStringLiteral("Label39");
    names.calculateButton = QStringLiteral("Button2");
    names.commitButton = QStringLiteral("Button11");
    names.clearButton = QStringLiteral("Button12");
    names.headingLabel = QStringLiteral("Label26");
    names.headingText = SpacedLine({{3, QStringLiteral("建具記号")}, {79, QStringLiteral("数量")}});
    for (int k = 0; k < kTabRows; ++k) {
        names.rowLabels.append(QLatin1String(kVentRowNames.at(static_cast<size_t>(k)).label));
        names.rowLabelTexts.append(SpacedLine({{0, CircledRowMark(k)}, {79, QStringLiteral("×")}}));
    }
    return names;
}

} // namespace

void BuildVentTab(QWidget *page)
{
    page->setObjectName(QStringLiteral("TabSheet2"));
    BuildTabFrame(page, VentFrameNames());
    QCheckBox *fireRoom = MakeCheckBox(page, QStringLiteral("CheckBox14"),
                                       QStringLiteral("火気使用室（床面積×1/10、かつ、≧0.8㎡）"), 47, 48, 242);
    // The long caption only fits its designed width at the compact size.
    fireRoom->setFont(CompactFont());
    for (size_t k = 0; k < kTabRows; ++k) {
        const TVentRowNames &row = kVentRowNames.at(k);
        const int top = kRowTops.at(k);
        MakeSymbolBox(page, QLatin1String(row.symbol), 40, top, 55);
        MakeEdit(page, QLatin1String(row.quantity), 110, top, 40);
        MakePanel(page, QLatin1String(row.result), 430, top, 50, 20, colours::kWhite, Bevel::None);
    }
}

} // namespace sorami
