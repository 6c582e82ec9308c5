#include "app/control_kit.h"
#include "app/control_names.h"
#include "app/pick_box.h"
#include "app/radio_group.h"
#include "app/tab_frame.h"
#include "app/tab_pages.h"

#include "checks/check_inputs.h"
#include "project/room_project.h"

#include <QCheckBox>
#include <QLabel>

namespace sorami {
namespace {

TTabFrameNames DaylightFrameNames()
{
    TTabFrameNames names;
    names.inputShape = QStringLiteral("Shape5");
    names.resultShape = QStringLiteral("Shape6");
    for (const TDaylightRowNames &row : kDaylightRowNames)
        names.separators.append(QLatin1String(row.separator));
    names.verdictPanel = QStringLiteral("Panel1");
    names.verdictCaption = DaylightVerdictCaption();
    names.sumPanel = QStringLiteral("Panel15");
    names.sumLabel = QStringLiteral("Label4");
    names.calculateButton = QStringLiteral("Button7");
    names.commitButton = QStringLiteral("Button9");
    names.clearButton = QStringLiteral("Button8");
    names.headingLabel = QStringLiteral("Label2");
    // Each heading over its column (positions relative to the label at 42).
    names.headingText = SpacedLine({{3, QStringLiteral("建具記号")},
                                    {62, QStringLiteral("水平距離(m)")},
                                    {128, QStringLiteral("垂直距離(m)")},
                                    {219, QStringLiteral("仕様")},
                                    {266, QStringLiteral("道 他")},
                                    {321, QStringLiteral("数量")}});
    for (int k = 0; k < kTabRows; ++k) {
        names.rowLabels.append(QLatin1String(kDaylightRowNames.at(static_cast<size_t>(k)).label));
        names.rowLabelTexts.append(
            SpacedLine({{0, CircledRowMark(k)}, {79, QStringLiteral("×")}, {319, QStringLiteral("×")}}));
    }
    return names;
}

} // namespace

void BuildDaylightTab(QWidget *page)
{
    page->setObjectName(QStringLiteral("TabSheet1"));
    BuildTabFrame(page, DaylightFrameNames());

    auto *zoning = new TRadioGroup(QStringLiteral("用途地域"), ZoningItems(), page);
    zoning->setObjectName(QStringLiteral("RadioGroup1"));
    zoning->setGeometry(12, 8, 140, 80);
    zoning->setItemIndex(0);
    auto *ratio = new TRadioGroup(QStringLiteral("割合"), RatioItems(), page);
    ratio->setObjectName(QStringLiteral("RadioGroup2"));
    ratio->setGeometry(165, 8, 140, 80);
    ratio->setItemIndex(1);
    MakeButton(page, QStringLiteral("Button16"), QStringLiteral("換気排煙"), 333, 60);

    for (size_t k = 0; k < kTabRows; ++k) {
        const TDaylightRowNames &row = kDaylightRowNames.at(k);
        const int top = kRowTops.at(k);
        MakeSymbolBox(page, QLatin1String(row.symbol), 40, top, 55);
        MakeEdit(page, QLatin1String(row.horizontal), 110, top, 50);
        MakeEdit(page, QLatin1String(row.vertical), 176, top, 50);
        TPickBox *spec = MakePickBox(page, QLatin1String(row.spec), 245, top, 55);
        spec->setEntries(SpecItems());
        spec->setState(0, SpecItems().at(0));
        // Too narrow for a caption, only the tick shows; a pixel down as on the designed form.
        MakeCheckBox(page, QLatin1String(row.road), QString(), 312, top + 1, 18, 18);
        MakeEdit(page, QLatin1String(row.quantity), 354, top, 40);
        // Row ⑦'s panel stands a pixel low on the designed form, and so here.
        MakePanel(page, QLatin1String(row.result), 430, k == 6 ? 267 : top, 50, 20, colours::kWhite, Bevel::None);
    }
}

} // namespace sorami
