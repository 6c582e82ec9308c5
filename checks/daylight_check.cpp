#include "checks/daylight_check.h"

#include "checks/check_inputs.h"
#include "checks/record_text.h"
#include "checks/rule_facts.h"
#include "numeric/number_rules.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "project/combo_rules.h"

#include <iterator>

namespace sorami {
namespace {

constexpr TZoning ClassicZoning(const facts::TZoning &zoning)
{
    return {zoning.factor.Classic(), zoning.offset.Classic(), zoning.threshold.Classic()};
}

constexpr TZoning kZonings[] = {ClassicZoning(facts::kZonings[0]), ClassicZoning(facts::kZonings[1]),
                                ClassicZoning(facts::kZonings[2])};
static_assert(std::size(kZonings) == facts::kZoningCount);
constexpr double kRaisedCoefficient = facts::kRaisedCoefficient.Classic();
constexpr double kCoefficientCap = facts::kCoefficientCap.Classic();

void ReadRow(TDaylightInputRow &input, const TFittingList &fittings, TDaylightRow &row)
{
    row.horizontalDistance = ReadNumberOr(input.horizontalDistanceText, 0);
    row.verticalDistance = ReadNumberOr(input.verticalDistanceText, 0);
    row.fittingIndex = input.fittingIndex;
    row.specIndex = input.specIndex;
    row.roadFacing = input.roadFacing ? 1 : 0;
    row.quantity = ReadQuantity(input.quantityText, input.symbol);
    const TFittingNumbers size = ReadFittingNumbers(fittings, row.fittingIndex, FittingColumns::Size);
    row.height = size.height;
    row.width = size.width;
    row.symbol = input.symbol;
}

// The distance and road limits of a coefficient.
double LowerLimits(double c, double d, const TZoning *zoning, bool roadFacing)
{
    if (zoning) {
        if (d >= zoning->distanceThreshold && c < kRaisedCoefficient)
            c = kRaisedCoefficient;
        else if (d < zoning->distanceThreshold && c < 0)
            c = 0;
    }
    if (roadFacing && c < kRaisedCoefficient)
        c = kRaisedCoefficient;
    return c;
}

double UpperLimit(double c)
{
    return c > kCoefficientCap ? kCoefficientCap : c;
}

// The distance, road and upper limits of a coefficient.
double LimitCoefficient(double c, double d, const TZoning *zoning, bool roadFacing)
{
    return UpperLimit(LowerLimits(c, d, zoning, roadFacing));
}

// The coefficient and area of a row that takes part.
void ComputeRow(TDaylightRow &row, const QString &specText, const TZoning *zoning, double a, double b, int k)
{
    const double d = row.horizontalDistance;
    const double h = row.verticalDistance;
    // A negative distance has no meaning in the formula: refuse it rather
    // than compute with a made-up coefficient.
    if (d < 0)
        throw SoramiError(CircledRowMark(k) + QStringLiteral("の水平距離に負の値は入力できません"));
    if (h < 0)
        throw SoramiError(CircledRowMark(k) + QStringLiteral("の垂直距離に負の値は入力できません"));

    row.openingArea = Round2(MulStored(row.height, row.width));
    row.rawCoefficient = MulDivSubStored(a, d, h, b);
    const int spec = EffectiveSpec(row.specIndex, specText);
    row.specFactor = facts::kSpecFactors[spec].Classic();
    row.specName = spec == 0 ? QString() : SpecItems().at(spec);

    const double c = LimitCoefficient(MulStored(row.rawCoefficient, row.specFactor), d, zoning, row.roadFacing == 1);
    row.coefficient = RequireFinite(Round2(c), CircledRowMark(k) + QStringLiteral("の採光補正係数"));
    row.area = RequireFinite(Round2(MulStored(row.openingArea, row.coefficient, row.quantity)), RowAreaName(k));
}

} // namespace

const TZoning *ZoningAt(int index)
{
    return facts::ZoningAt(index) ? &kZonings[index] : nullptr;
}

TCoefficientSteps CoefficientSteps(const TDaylightRow &row, int zoningIndex)
{
    TCoefficientSteps steps;
    steps.value = row.rawCoefficient;
    steps.factored = MulStored(row.rawCoefficient, row.specFactor);
    steps.limited = LowerLimits(steps.factored, row.horizontalDistance, ZoningAt(zoningIndex), row.roadFacing == 1);
    steps.capped = UpperLimit(steps.limited);
    return steps;
}

void SumDaylightRows(const TRoomProject &doc, TDaylightCalc &calc)
{
    const TZoning *zoning = ZoningAt(doc.zoningIndex);
    calc.totalArea = 0;
    calc.usedRows = 0;
    for (int k = 0; k < kTabRows; ++k) {
        TDaylightRow &row = calc.rows[k];
        if (row.horizontalDistance == 0 || row.verticalDistance == 0)
            break;
        ComputeRow(row, doc.daylightRows[k].specText, zoning, calc.zoneFactor, calc.zoneOffset, k);
        calc.usedRows = k + 1;
        calc.totalArea = RequireFinite(AddStored(calc.totalArea, row.area), SumUpToRowName(k));
    }
}

bool IsNg(const TDaylightCalc &calc)
{
    return FailsRequirement(calc.requiredArea, calc.totalArea);
}

void CalculateDaylight(TRoomProject &doc, TDaylightCalc &calc, Prompter &prompter)
{
    // Worked on a copy: a calculation that stops part-way leaves the last
    // complete one for 決　定.
    TDaylightCalc next = calc;

    next.floorArea = ReadFloorArea(doc.floorAreaText, prompter);
    const TZoning *zoning = ZoningAt(doc.zoningIndex);
    if (zoning) {
        next.zoneFactor = zoning->factor;
        next.zoneOffset = zoning->offset;
    } else {
        prompter.Inform(QStringLiteral("用途地域を選んでください"));
    }
    if (const facts::TDaylightRatio *ratio = facts::DaylightRatioAt(doc.ratioIndex))
        next.ratio = ratio->ratio.Fact().Classic();
    else
        prompter.Inform(QStringLiteral("割合を選んでください"));
    next.ratio = Round2(next.ratio);
    next.requiredArea = RequireFinite(Round2(MulStored(next.floorArea, next.ratio)), RequiredAreaName());

    for (int k = 0; k < kTabRows; ++k)
        ReadRow(doc.daylightRows[k], doc.fittings, next.rows[k]);

    SumDaylightRows(doc, next);
    calc = next;

    for (int k = calc.usedRows; k < kTabRows; ++k) {
        TDaylightInputRow &input = doc.daylightRows[k];
        SetBoxText(input.specIndex, input.specText, QString(), SpecItems());
    }
    doc.daylightVerdictText = VerdictLine(QStringLiteral("採光"),
                                          FormatNumber(calc.floorArea) + u'×' + FormatNumber(calc.ratio),
                                          calc.requiredArea, calc.totalArea);
    for (int k = 0; k < kTabRows; ++k)
        doc.daylightRows[k].resultText = k < calc.usedRows ? PanelText(calc.rows[k].area) : QString();
    doc.daylightSumText = PanelText(calc.totalArea);
}

} // namespace sorami
