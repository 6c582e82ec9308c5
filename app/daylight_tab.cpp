#include "app/control_kit.h"
#include "app/pick_box.h"
#include "app/radio_group.h"
#include "app/tab_frame.h"
#include "app/tab_pages.h"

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
    for (int k = 11; k <= 20; ++k)
        names.separators.append(ControlName("Shape", k));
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
    for (int number : {3, 6, 7, 8, 9, 10, 11, 13, 14, 15})
        names.rowLabels.append(ControlName("Label", number));
    for (int k = 1; k <= 10; ++k)
        names.rowLabelTexts.append(
            SpacedLine({{0, RowMark(k)}, {79, QStringLiteral("×")}, {319, QStringLiteral("×")}}));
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

    for (int k = 1; k <= 10; ++k) {
        const int top = kRowTops.at(static_cast<size_t>(k - 1));
        MakeSymbolBox(page, ControlName("ComboBox", 2 * k - 1), 40, top, 55);
        MakeEdit(page, ControlName("Edit", 3 * k), 110, top, 50);
        MakeEdit(page, ControlName("Edit", 3 * k + 1), 176, top, 50);
        TPickBox *spec = MakePickBox(page, ControlName("ComboBox", 2 * k), 245, top, 55);
        spec->setEntries(SpecItems());
        spec->setState(0, SpecItems().at(0));
        // The box is too narrow for a caption; only the tick shows.
        MakeCheckBox(page, ControlName("CheckBox", k + 3), QString(), 312, top + 1, 18, 18);
        MakeEdit(page, ControlName("Edit", 3 * k + 2), 354, top, 40);
        const QString result = k == 1 ? QStringLiteral("Panel4") : ControlName("Panel", k + 4);
        MakePanel(page, result, 430, k == 7 ? 267 : top, 50, 20, colours::kWhite, Bevel::None);
    }
}

} // namespace sorami
