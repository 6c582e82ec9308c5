#include "app/accessible_names.h"

#include "app/control_names.h"
#include "checks/check_inputs.h"

#include <QLabel>
#include <QWidget>

namespace sorami {
namespace {

void Name(const TControlIndex &controls, const char *objectName, const QString &name, const QString &description = {})
{
    auto *widget = qobject_cast<QWidget *>(controls.value(QLatin1String(objectName)));
    if (!widget)
        return;
    widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

void Buddy(const TControlIndex &controls, const char *labelName, const char *fieldName)
{
    auto *label = qobject_cast<QLabel *>(controls.value(QLatin1String(labelName)));
    auto *field = qobject_cast<QWidget *>(controls.value(QLatin1String(fieldName)));
    if (label && field)
        label->setBuddy(field);
}

} // namespace

void NameControlsForAssistiveTechnology(const TControlIndex &controls)
{

    Name(controls, "Edit1", QStringLiteral("建物名"));
    Name(controls, "Edit63", QStringLiteral("部屋名"));
    Name(controls, "Edit2", QStringLiteral("床面積(㎡)"));
    Buddy(controls, "Label1", "Edit1");
    Buddy(controls, "Label5", "Edit2");
    Buddy(controls, "Label38", "StringGrid1");
    Buddy(controls, "Label12", "Memo1");
    Name(controls, "StringGrid1", QStringLiteral("建具リスト"));
    Name(controls, "Memo1", QStringLiteral("計算確認"));

    for (int k = 0; k < kTabRows; ++k) {
        const QString row = CircledRowMark(k) + u'の';
        const TDaylightRowNames &d = kDaylightRowNames[static_cast<size_t>(k)];
        Name(controls, d.symbol, row + QStringLiteral("建具記号（採光）"));
        Name(controls, d.horizontal, row + QStringLiteral("水平距離(m)"));
        Name(controls, d.vertical, row + QStringLiteral("垂直距離(m)"));
        Name(controls, d.spec, row + QStringLiteral("仕様"));
        Name(controls, d.road, row + QStringLiteral("道 他"));
        Name(controls, d.quantity, row + QStringLiteral("数量（採光）"));
        Name(controls, d.result, QStringLiteral("採光 ") + row + QStringLiteral("採光面積(㎡)"));
        const TVentRowNames &v = kVentRowNames[static_cast<size_t>(k)];
        Name(controls, v.symbol, row + QStringLiteral("建具記号（換気）"));
        Name(controls, v.quantity, row + QStringLiteral("数量（換気）"));
        Name(controls, v.result, QStringLiteral("換気 ") + row + QStringLiteral("換気面積(㎡)"));
        const TSmokeRowNames &s = kSmokeRowNames[static_cast<size_t>(k)];
        Name(controls, s.symbol, row + QStringLiteral("建具記号（排煙）"));
        Name(controls, s.effectiveHeight, row + QStringLiteral("有効高さ(m)"));
        Name(controls, s.quantity, row + QStringLiteral("数量（排煙）"));
        Name(controls, s.result, QStringLiteral("排煙 ") + row + QStringLiteral("排煙面積(㎡)"));
    }
    Name(controls, "Panel15", QStringLiteral("採光 採光面積∑(㎡)"));
    Name(controls, "Panel26", QStringLiteral("換気 換気面積∑(㎡)"));
    Name(controls, "Panel37", QStringLiteral("排煙 排煙面積∑(㎡)"));
    Name(controls, "Panel1", QStringLiteral("採光の判定"));
    Name(controls, "Panel2", QStringLiteral("換気の判定"));
    Name(controls, "Panel3", QStringLiteral("排煙の判定"));

    Name(controls, "Button8", QStringLiteral("クリア"), QStringLiteral("採光算定の入力と結果を消します"));
    Name(controls, "Button12", QStringLiteral("クリア"), QStringLiteral("換気算定の入力と結果を消します"));
    Name(controls, "Button15", QStringLiteral("クリア"), QStringLiteral("排煙算定の入力と結果を消します"));
    Name(controls, "Button5", QStringLiteral("クリア"), QStringLiteral("建具リストのすべての欄を消します"));
    Name(controls, "Button6", QStringLiteral("クリア"), QStringLiteral("計算確認の内容を消します"));
}

} // namespace sorami
