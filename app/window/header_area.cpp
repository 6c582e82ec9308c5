#include "app/window/header_area.h"

#include "app/widgets/control_kit.h"
#include "app/window/control_names.h"

#include "project/document_fields.h"

#include <QCheckBox>
#include <QPushButton>

namespace sorami {

QPushButton *BuildHeaderArea(QWidget *window)
{
    MakeShape(window, names::kHeaderShape, 7, 34, 510, 65, colours::kSilver);
    MakeSpacedLabel(window, names::kNamesLabel,
                    QStringLiteral("建物名") + QString(68, QLatin1Char(' ')) + QStringLiteral("部屋名"), 16, 46);
    MakeEdit(window, names::kBuildingNameEdit, 55, 42, 170);
    MakeEdit(window, names::kRoomNameEdit, 295, 42, 148);
    MakeSpacedLabel(window, names::kFloorAreaLabel,
                    QStringLiteral("床面積") + QString(20, QLatin1Char(' ')) + QStringLiteral("㎡")
                        + QString(5, QLatin1Char(' ')) + QStringLiteral("計算選択"),
                    132, 74);
    MakeEdit(window, names::kFloorAreaEdit, 170, 70, 55);
    MakeCheckBox(window, names::kSelectDaylightBox, QStringLiteral("採光"), 310, 72, 60)->setChecked(true);
    MakeCheckBox(window, names::kSelectVentilationBox, QStringLiteral("換気"), 360, 72, 54)->setChecked(true);
    MakeCheckBox(window, names::kSelectSmokeBox, QStringLiteral("排煙"), 410, 72, 55)->setChecked(true);
    return MakeButton(window, names::kClearAllButton, QStringLiteral("Ａ　Ｃ"), 450, 41);
}

} // namespace sorami
