#include "app/header_area.h"

#include "app/control_kit.h"

#include <QCheckBox>

namespace sorami {

void BuildHeaderArea(QWidget *window)
{
    MakeShape(window, QStringLiteral("Shape1"), 7, 34, 510, 65, colours::kSilver);
    MakeSpacedLabel(window, QStringLiteral("Label1"),
                    QStringLiteral("建物名") + QString(68, QLatin1Char(' ')) + QStringLiteral("部屋名"), 16, 46);
    MakeEdit(window, QStringLiteral("Edit1"), 55, 42, 170);
    MakeEdit(window, QStringLiteral("Edit63"), 295, 42, 148);
    MakeSpacedLabel(window, QStringLiteral("Label5"),
                    QStringLiteral("床面積") + QString(20, QLatin1Char(' ')) + QStringLiteral("㎡")
                        + QString(5, QLatin1Char(' ')) + QStringLiteral("計算選択"),
                    132, 74);
    MakeEdit(window, QStringLiteral("Edit2"), 170, 70, 55);
    MakeCheckBox(window, QStringLiteral("CheckBox1"), QStringLiteral("採光"), 310, 72, 60)->setChecked(true);
    MakeCheckBox(window, QStringLiteral("CheckBox2"), QStringLiteral("換気"), 360, 72, 54)->setChecked(true);
    MakeCheckBox(window, QStringLiteral("CheckBox3"), QStringLiteral("排煙"), 410, 72, 55)->setChecked(true);
    MakeButton(window, QStringLiteral("Button10"), QStringLiteral("Ａ　Ｃ"), 450, 41);
}

} // namespace sorami
