#include "checks/check_inputs.h"

#include "checks/prompter.h"
#include "numeric/number_rules.h"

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
