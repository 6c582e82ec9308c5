#include "checks/check_inputs.h"

#include "checks/rule_facts.h"
#include "numeric/number_rules.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "project/room_project.h"

#include <cmath>

namespace sorami {

double ReadFloorArea(const QString &text, Prompter &prompter)
{
    if (!text.isEmpty())
        return ParseNumber(text);
    prompter.Inform(QStringLiteral("床面積を入力してください"));
    return 0;
}

double ReadNumberOr(const QString &text, double emptyValue)
{
    return text.isEmpty() ? emptyValue : ParseNumber(text);
}

double ReadQuantity(QString &quantityText, const QString &symbolText)
{
    if (!quantityText.isEmpty())
        return ParseNumber(quantityText);
    if (!symbolText.isEmpty())
        quantityText = QStringLiteral("1");
    return 1;
}

int EffectiveSpec(int specIndex, const QString &specText)
{
    if (specIndex >= 0 && specIndex < facts::kSpecCount)
        return specIndex;
    const int byText = static_cast<int>(SpecItems().indexOf(specText));
    return byText >= 0 ? byText : 0;
}

QString CircledRowMark(int k)
{
    return QChar(char16_t(u'①' + k));
}

double RequireFinite(double value, const QString &what)
{
    if (!std::isfinite(value))
        throw SoramiError(what + QStringLiteral("を計算できません（数値が範囲を超えています）"));
    return value;
}

QString RowAreaName(int k)
{
    return CircledRowMark(k) + QStringLiteral("の面積");
}

QString SumUpToRowName(int k)
{
    return CircledRowMark(k) + QStringLiteral("までの面積の合計");
}

QString RequiredAreaName()
{
    return QStringLiteral("必要面積");
}

TFittingNumbers ReadFittingNumbers(const TFittingList &list, int fittingIndex, FittingColumns columns)
{
    TFittingNumbers numbers;
    if (fittingIndex < 0)
        return numbers;
    const TFittingTexts texts = PickedFittingTexts(list, fittingIndex);
    numbers.height = ParseNumber(texts.height);
    numbers.width = ParseNumber(texts.width);
    if (columns == FittingColumns::SizeAndOpeningRatio)
        numbers.openingRatio = ParseNumber(texts.openingRatio);
    return numbers;
}

} // namespace sorami
