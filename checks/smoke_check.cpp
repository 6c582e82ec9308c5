#include "checks/smoke_check.h"

#include "checks/check_inputs.h"
#include "checks/opening_rows.h"
#include "checks/record_text.h"
#include "checks/rule_facts.h"
#include "numeric/number_rules.h"
#include "output/calc_log.h"
#include "platform/prompter.h"
#include "project/combo_rules.h"

namespace sorami {
namespace {

constexpr double kCountedHeight = facts::kNearCeiling.Classic(); // m of an opening's height that counts

// The counted height of a row that takes part: the effective height when
// one is given, else the fitting's; limited in place to 0.8 m.
double &CountedHeight(TSmokeRow &row)
{
    double &h = row.effectiveHeight != 0 ? row.effectiveHeight : row.height;
    if (h > kCountedHeight)
        h = kCountedHeight;
    return h;
}

} // namespace

void SumSmokeRows(TSmokeCalc &calc)
{
    // Limiting a height already limited changes nothing, so a record sums again as read.
    SumListedRows(calc.rows, calc.usedRows, calc.totalArea, [](TSmokeRow &row) {
        return MulStored(CountedHeight(row), row.width, row.openingRatio, row.quantity);
    });
}

bool IsNg(const TSmokeCalc &calc)
{
    return FailsRequirement(calc.requiredArea, calc.totalArea);
}

void CalculateSmoke(TRoomProject &doc, TSmokeCalc &calc, Prompter &prompter)
{
    // Worked on a copy: a calculation that stops part-way leaves the last
    // complete one for 決　定.
    TSmokeCalc next = calc;
    next.floorArea = ReadFloorArea(doc.floorAreaText, prompter);
    next.ratio = facts::kSmokeRatio.Fact().Classic();
    next.requiredArea = RequireFinite(Round2(MulStored(next.floorArea, next.ratio)), RequiredAreaName());

    for (int k = 0; k < kTabRows; ++k) {
        TSmokeInputRow &input = doc.smokeRows[k];
        TSmokeRow &row = next.rows[k];
        ReadOpeningFitting(doc.fittings, input, row);
        row.effectiveHeight = ReadNumberOr(input.effectiveHeightText, 0);
        row.quantity = ReadQuantity(input.quantityText, input.symbol);
        row.symbol = input.symbol;
    }

    SumSmokeRows(next);
    calc = next;

    ShowOpeningAreas(calc, doc.smokeRows, doc.smokeSumText);
    doc.smokeVerdictText = VerdictLine(QStringLiteral("排煙"), FractionRequirement(calc.floorArea, calc.ratio),
                                       calc.requiredArea, calc.totalArea);
}

void CommitSmoke(const TSmokeCalc &calc, const TRoomProject &doc, TCalcLog &log)
{
    AppendRecordHead(log, doc, QStringLiteral("排煙算定"));
    for (int k = 0; k < calc.usedRows; ++k) {
        const TSmokeRow &row = calc.rows[k];
        const double first = row.effectiveHeight != 0 ? row.effectiveHeight : row.height;
        // A quantity of exactly 1 is left out of the product.
        log.AppendLine(row.quantity == 1
                           ? ProductLine({first, row.width, row.openingRatio}, row.area, row.symbol)
                           : ProductLine({first, row.width, row.openingRatio, row.quantity}, row.area, row.symbol));
    }
    AppendRecordTail(log, QStringLiteral("排煙"), calc.totalArea, doc.smokeVerdictText);
}

void ClearSmoke(TRoomProject &doc)
{
    for (TSmokeInputRow &row : doc.smokeRows) {
        ClearOpeningRow(row, doc.fittings.pickList);
        row.effectiveHeightText.clear();
    }
    doc.smokeSumText.clear();
    doc.smokeVerdictText = SmokeVerdictCaption();
}

} // namespace sorami
