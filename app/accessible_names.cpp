#include "app/accessible_names.h"

#include "app/control_names.h"
#include "checks/check_inputs.h"

#include <QLabel>
#include <QWidget>

namespace sorami {
namespace {

void Name(QWidget &window, const char *objectName, const QString &name, const QString &description = {})
{
    auto *widget = window.findChild<QWidget *>(QLatin1String(objectName));
    if (!widget)
        return;
    widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

void Buddy(QWidget &window, const char *labelName, const char *fieldName)
{
    auto *label = window.findChild<QLabel *>(QLatin1String(labelName));
    auto *field = window.findChild<QWidget *>(QLatin1String(fieldName));
    if (label && field)
        label->setBuddy(field);
}

} // namespace

void NameControlsForAssistiveTechnology(QWidget &window)
{

    Name(window, "Edit1", QStringLiteral("建物名"));
    Name(window, "Edit63", QStringLiteral("部屋名"));
    Name(window, "Edit2", QStringLiteral("床面積(㎡)"));
    Buddy(window, "Label1", "Edit1");
    Buddy(window, "Label5", "Edit2");
    Buddy(window, "Label38", "StringGrid1");
    Buddy(window, "Label12", "Memo1");
    Name(window, "StringGrid1", QStringLiteral("建具リスト"));
    Name(window, "Memo1", QStringLiteral("計算確認"));

    for (int k = 0; k < kTabRows; ++k) {
        const QString row = CircledRowMark(k) + u'の';
        const TDaylightRowNames &d = kDaylightRowNames[static_cast<size_t>(k)];
        Name(window, d.symbol, row + QStringLiteral("建具記号（採光）"));
        Name(window, d.horizontal, row + QStringLiteral("水平距離(m)"));
        Name(window, d.vertical, row + QStringLiteral("垂直距離(m)"));
        Name(window, d.spec, row + QStringLiteral("仕様"));
        Name(window, d.road, row + QStringLiteral("道 他"));
        Name(window, d.quantity, row + QStringLiteral("数量（採光）"));
        Name(window, d.result, QStringLiteral("採光 ") + row + QStringLiteral("採光面積(㎡)"));
        const TVentRowNames &v = kVentRowNames[static_cast<size_t>(k)];
        Name(window, v.symbol, row + QStringLiteral("建具記号（換気）"));
        Name(window, v.quantity, row + QStringLiteral("数量（換気）"));
        Name(window, v.result, QStringLiteral("換気 ") + row + QStringLiteral("換気面積(㎡)"));
        const TSmokeRowNames &s = kSmokeRowNames[static_cast<size_t>(k)];
        Name(window, s.symbol, row + QStringLiteral("建具記号（排煙）"));
        Name(window, s.effectiveHeight, row + QStringLiteral("有効高さ(m)"));
        Name(window, s.quantity, row + QStringLiteral("数量（排煙）"));
        Name(window, s.result, QStringLiteral("排煙 ") + row + QStringLiteral("排煙面積(㎡)"));
    }
    Name(window, "Panel15", QStringLiteral("採光 採光面積∑(㎡)"));
    Name(window, "Panel26", QStringLiteral("換気 換気面積∑(㎡)"));
    Name(window, "Panel37", QStringLiteral("排煙 排煙面積∑(㎡)"));
    Name(window, "Panel1", QStringLiteral("採光の判定"));
    Name(window, "Panel2", QStringLiteral("換気の判定"));
    Name(window, "Panel3", QStringLiteral("排煙の判定"));

    Name(window, "Button8", QStringLiteral("クリア"), QStringLiteral("採光算定の入力と結果を消します"));
    Name(window, "Button12", QStringLiteral("クリア"), QStringLiteral("換気算定の入力と結果を消します"));
    Name(window, "Button15", QStringLiteral("クリア"), QStringLiteral("排煙算定の入力と結果を消します"));
    Name(window, "Button5", QStringLiteral("クリア"), QStringLiteral("建具リストのすべての欄を消します"));
    Name(window, "Button6", QStringLiteral("クリア"), QStringLiteral("計算確認の内容を消します"));
}

} // namespace sorami
