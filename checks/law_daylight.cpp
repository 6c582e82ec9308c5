#include "checks/law_daylight.h"

#include "checks/check_inputs.h"
#include "checks/law_inputs.h"
#include "checks/rule_facts.h"
#include "fittings/fitting_list.h"
#include "platform/sorami_error.h"

#include <array>

namespace sorami {
namespace {

// The coefficient's cap, and what the limits raise a value below 1 to.
const TExact &Cap()
{
    static const TExact cap = facts::kCoefficientCap.Exact();
    return cap;
}

const TExact &Raised()
{
    static const TExact raised = facts::kRaisedCoefficient.Exact();
    return raised;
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
    row.spec = EffectiveSpec(input.specIndex, input.specText);
    row.roadFacing = input.roadFacing;
}

void ComputeRow(TLawDaylightRow &row, const TLawDaylightResult &law, bool texts)
{
    row.openingArea = row.height * row.width;
    if (row.verticalDistance.Sign() == 0) {
        // Nothing above the opening: the coefficient is at its cap.
        row.nothingAbove = true;
        row.value = row.limited = row.factored = row.coefficient = Cap();
        row.coefficientSteps = QStringLiteral("直上に建築物なし=") + Cap().Text();
    } else {
        row.dOverH = (row.horizontalDistance / row.verticalDistance).Down(3);
        row.value = LawUnroundedValue(row, law).Down(3);
        row.limited = LawDaylightLimit(row.value, row.horizontalDistance, law.zoningIndex, row.roadFacing);
        row.factored = row.spec == 0 ? row.limited : row.limited * LawSpecFactor(row.spec);
        row.coefficient = Min(row.factored, Cap());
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
    const facts::TZoning *zoning = facts::ZoningAt(doc.zoningIndex);
    if (!zoning)
        StopLawCheck(QStringLiteral("用途地域が未選択"));
    law.zoningIndex = doc.zoningIndex;
    law.zoneFactor = zoning->factor.Exact();
    law.zoneOffset = zoning->offset.Exact();
    const facts::TDaylightRatio *ratio = facts::DaylightRatioAt(doc.ratioIndex);
    if (!ratio)
        StopLawCheck(QStringLiteral("割合が未選択"));
    law.ratioIndex = doc.ratioIndex;
    law.ratio = ratio->ratio.Fact().Exact();
    law.ratioText = ratio->ratio.Text();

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
    static const std::array<TExact, facts::kZoningCount> thresholds = [] {
        std::array<TExact, facts::kZoningCount> exact;
        for (int i = 0; i < facts::kZoningCount; ++i)
            exact[i] = facts::kZonings[i].threshold.Exact();
        return exact;
    }();
    if (value >= Raised())
        return value;
    if (roadFacing || d >= thresholds[zoningIndex])
        return Raised();
    return value.Sign() < 0 ? TExact() : value;
}

TExact LawSpecFactor(int spec)
{
    static const std::array<TExact, facts::kSpecCount> factors = [] {
        std::array<TExact, facts::kSpecCount> exact;
        for (int i = 0; i < facts::kSpecCount; ++i)
            exact[i] = facts::kSpecFactors[i].Exact();
        return exact;
    }();
    return factors[spec];
}

TExact LawDaylightRowArea(TLawDaylightRow row, const TLawDaylightResult &law)
{
    ComputeRow(row, law, false);
    return row.area;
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
