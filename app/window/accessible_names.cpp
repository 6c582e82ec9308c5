#include "app/window/accessible_names.h"

#include "app/window/control_names.h"
#include "checks/check_inputs.h"
#include "project/document_fields.h"

#include <QLabel>
#include <QWidget>

namespace sorami {
namespace {

void Name(const TControlIndex &controls, QLatin1String objectName, const QString &name, const QString &description = {})
{
    auto *widget = qobject_cast<QWidget *>(controls.value(objectName));
    if (!widget)
        return;
    widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

void Buddy(const TControlIndex &controls, QLatin1String labelName, QLatin1String fieldName)
{
    auto *label = qobject_cast<QLabel *>(controls.value(labelName));
    auto *field = qobject_cast<QWidget *>(controls.value(fieldName));
    if (label && field)
        label->setBuddy(field);
}

} // namespace

void NameControlsForAssistiveTechnology(const TControlIndex &controls)
{

    Name(controls, names::kBuildingNameEdit, QStringLiteral("建物名"));
    Name(controls, names::kRoomNameEdit, QStringLiteral("部屋名"));
    Name(controls, names::kFloorAreaEdit, QStringLiteral("床面積(㎡)"));
    Buddy(controls, names::kNamesLabel, names::kBuildingNameEdit);
    Buddy(controls, names::kFloorAreaLabel, names::kFloorAreaEdit);
    Buddy(controls, names::kFittingLabel, names::kFittingGrid);
    Buddy(controls, names::kLogLabel, names::kLog);
    Name(controls, names::kFittingGrid, QStringLiteral("建具リスト"));
    Name(controls, names::kLog, QStringLiteral("計算確認"));

    for (int k = 0; k < kTabRows; ++k) {
        const QString row = CircledRowMark(k) + u'の';
        const auto r = static_cast<size_t>(k);
        Name(controls, names::kDaylightSymbolBoxes[r], row + QStringLiteral("建具記号（採光）"));
        Name(controls, names::kHorizontalDistanceEdits[r], row + QStringLiteral("水平距離(m)"));
        Name(controls, names::kVerticalDistanceEdits[r], row + QStringLiteral("垂直距離(m)"));
        Name(controls, names::kSpecBoxes[r], row + QStringLiteral("仕様"));
        Name(controls, names::kRoadBoxes[r], row + QStringLiteral("道 他"));
        Name(controls, names::kDaylightQuantityEdits[r], row + QStringLiteral("数量（採光）"));
        Name(controls, names::kDaylightResultPanels[r], QStringLiteral("採光 ") + row + QStringLiteral("採光面積(㎡)"));
        Name(controls, names::kVentSymbolBoxes[r], row + QStringLiteral("建具記号（換気）"));
        Name(controls, names::kVentQuantityEdits[r], row + QStringLiteral("数量（換気）"));
        Name(controls, names::kVentResultPanels[r], QStringLiteral("換気 ") + row + QStringLiteral("換気面積(㎡)"));
        Name(controls, names::kSmokeSymbolBoxes[r], row + QStringLiteral("建具記号（排煙）"));
        Name(controls, names::kEffectiveHeightEdits[r], row + QStringLiteral("有効高さ(m)"));
        Name(controls, names::kSmokeQuantityEdits[r], row + QStringLiteral("数量（排煙）"));
        Name(controls, names::kSmokeResultPanels[r], QStringLiteral("排煙 ") + row + QStringLiteral("排煙面積(㎡)"));
    }
    Name(controls, names::kDaylightSumPanel, QStringLiteral("採光 採光面積∑(㎡)"));
    Name(controls, names::kVentSumPanel, QStringLiteral("換気 換気面積∑(㎡)"));
    Name(controls, names::kSmokeSumPanel, QStringLiteral("排煙 排煙面積∑(㎡)"));
    Name(controls, names::kDaylightVerdictPanel, QStringLiteral("採光の判定"));
    Name(controls, names::kVentVerdictPanel, QStringLiteral("換気の判定"));
    Name(controls, names::kSmokeVerdictPanel, QStringLiteral("排煙の判定"));

    Name(controls, names::kDaylightClearButton, QStringLiteral("クリア"), QStringLiteral("採光算定の入力と結果を消します"));
    Name(controls, names::kVentClearButton, QStringLiteral("クリア"), QStringLiteral("換気算定の入力と結果を消します"));
    Name(controls, names::kSmokeClearButton, QStringLiteral("クリア"), QStringLiteral("排煙算定の入力と結果を消します"));
    Name(controls, names::kFittingClearButton, QStringLiteral("クリア"), QStringLiteral("建具リストのすべての欄を消します"));
    Name(controls, names::kLogClearButton, QStringLiteral("クリア"), QStringLiteral("計算確認の内容を消します"));
}

} // namespace sorami
