#include "checks/law_daylight.h"

#include "checks/law_inputs.h"
#include "fittings/fitting_list.h"
#include "platform/sorami_error.h"

namespace sorami {
namespace {

struct TLawZoning
{
    long factor;            // a
    long offsetTenths;      // b × 10
    long thresholdMetres;   // the distance from which the value is at least 1
};

constexpr TLawZoning kLawZonings[] = {{6, 14, 7}, {8, 10, 5}, {10, 10, 4}};
constexpr long kRatioDenominators[] = {5, 7, 10, 20};

const TExact &Three()
{
    static const TExact three(3);
    return three;
}

// A spec box without a selection counts by its text; any other text is 一般.
int EffectiveSpec(const TDaylightInputRow &input)
{
    if (input.specIndex >= 0 && input.specIndex < 3)
        return input.specIndex;
    const int byText = static_cast<int>(SpecItems().indexOf(input.specText));
    return byText >= 0 ? byText : 0;
}

void ReadRow(const TDaylightInputRow &input, const TFittingList &fittings, int k, TLawDaylightRow &row)
{
    row.counted = true;
    row.symbol = input.symbol;
    row.horizontalDistance = ReadGivenNonNegative(input.horizontalDistanceText, k, QStringLiteral("水平距離"));
    row.verticalDistance = ReadGivenNonNegative(input.verticalDistanceText, k, QStringLiteral("垂直距離"));
    if (row.horizontalDistance.Sign() == 0 && row.verticalDistance.Sign() == 0)
        StopLawCheck(RowSubject(k, QStringLiteral("水平距離・垂直距離がともに 0")));
    row.quantity = ReadLawQuantity(input.quantityText, k);
    const TFittingTexts texts = PickedFittingTexts(fittings, input.fittingIndex);
    row.height = ReadFittingNumber(texts.height, k, QStringLiteral("タテ"));
    row.width = ReadFittingNumber(texts.width, k, QStringLiteral("ヨコ"));
    row.spec = EffectiveSpec(input);
    row.roadFacing = input.roadFacing;
}

void ComputeRow(TLawDaylightRow &row, const TLawDaylightResult &law, bool texts)
{
    row.openingArea = row.height * row.width;
    if (row.verticalDistance.Sign() == 0) {
        row.nothingAbove = true;
        row.value = row.limited = row.factored = row.coefficient = Three();
        row.coefficientSteps = QStringLiteral("直上に建築物なし=3");
    } else {
        row.dOverH = (row.horizontalDistance / row.verticalDistance).Down(3);
        row.value = LawUnroundedValue(row, law).Down(3);
        row.limited = LawDaylightLimit(row.value, row.horizontalDistance, law.zoningIndex, row.roadFacing);
        row.factored = row.spec == 0 ? row.limited : row.limited * LawSpecFactor(row.spec);
        row.coefficient = Min(row.factored, Three());
        if (!texts) {
            row.area = Down2(row.openingArea * row.coefficient * row.quantity);
            return;
        }

        QString steps = u'(' + row.horizontalDistance.Text() + u'/' + row.verticalDistance.Text() + u'×'
            + law.zoneFactor.Text() + u'-' + law.zoneOffset.Text() + QStringLiteral(")=") + row.value.Text();
        if (row.limited != row.value)
            steps += u'→' + row.limited.Text();
        if (row.spec != 0)
            steps += u'×' + LawSpecFactor(row.spec).Text() + u'=' + row.factored.Text();
        if (row.coefficient != row.factored)
            steps += u'→' + row.coefficient.Text();
        row.coefficientSteps = steps;
    }
    row.area = Down2(row.openingArea * row.coefficient * row.quantity);
}

void Compute(const TRoomProject &doc, TLawDaylightResult &law, bool texts)
{
    law.floorArea = ReadLawFloorArea(doc.floorAreaText);
    if (doc.zoningIndex < 0 || doc.zoningIndex > 2)
        StopLawCheck(QStringLiteral("用途地域が未選択"));
    const TLawZoning &zoning = kLawZonings[doc.zoningIndex];
    law.zoningIndex = doc.zoningIndex;
    law.zoneFactor = TExact(zoning.factor);
    law.zoneOffset = TExact::Fraction(zoning.offsetTenths, 10);
    if (doc.ratioIndex < 0 || doc.ratioIndex > 3)
        StopLawCheck(QStringLiteral("割合が未選択"));
    law.ratioIndex = doc.ratioIndex;
    const long denominator = kRatioDenominators[doc.ratioIndex];
    law.ratio = TExact::Fraction(1, denominator);
    law.ratioText = QStringLiteral("1/") + QString::number(denominator);

    for (int k = 0; k < kTabRows; ++k) {
        const TDaylightInputRow &input = doc.daylightRows[k];
        if (input.fittingIndex < 0) {
            // Takes no part; only what the classic reading refuses stops it.
            CheckNumberText(input.horizontalDistanceText);
            CheckNumberText(input.verticalDistanceText);
            CheckNumberText(input.quantityText);
            continue;
        }
        TLawDaylightRow &row = law.rows[k];
        ReadRow(input, doc.fittings, k, row);
        ComputeRow(row, law, texts);
        law.total += row.area;
    }

    CloseLawCheck(law, texts);
}

} // namespace

TExact LawDaylightLimit(const TExact &value, const TExact &d, int zoningIndex, bool roadFacing)
{
    static const TExact one(1);
    if (value >= one)
        return value;
    if (roadFacing || d >= TExact(kLawZonings[zoningIndex].thresholdMetres))
        return one;
    return value.Sign() < 0 ? TExact() : value;
}

TExact LawSpecFactor(int spec)
{
    static const TExact factors[] = {TExact(1), TExact::Fraction(7, 10), TExact(3)};
    return factors[spec];
}

TExact LawUnroundedValue(const TLawDaylightRow &row, const TLawDaylightResult &law)
{
    return law.zoneFactor * row.horizontalDistance / row.verticalDistance - law.zoneOffset;
}

namespace {

TLawDaylightResult Daylight(const TRoomProject &doc, bool texts)
{
    TLawDaylightResult law;
    // The most common stop, without the cost of an exception.
    if (doc.floorAreaText.isEmpty()) {
        law.whyNot = FloorAreaMissing();
        return law;
    }
    try {
        Compute(doc, law, texts);
    } catch (const SoramiError &error) {
        law = TLawDaylightResult();
        law.whyNot = error.message();
    }
    return law;
}

} // namespace

TLawDaylightResult LawDaylight(const TRoomProject &doc)
{
    return Daylight(doc, true);
}

TLawDaylightResult LawDaylightFigures(const TRoomProject &doc)
{
    return Daylight(doc, false);
}

} // namespace sorami
