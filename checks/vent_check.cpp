/*
 * Runs the classic ventilation check from the typed rows to the log. CalculateVent reads the
 * inputs into a TVentCalc, has SumVentRows work out the areas, and writes the panels. CommitVent
 * takes its figures from that calculation but its verdict from the panel in the project, so the
 * two must still belong together when it is called.
 */
#include "checks/vent_check.h"

#include "checks/check_inputs.h"
#include "checks/opening_rows.h"
#include "checks/record_text.h"
#include "checks/rule_facts.h"
#include "numeric/number_rules.h"
#include "output/calc_log.h"
#include "platform/prompter.h"
#include "project/combo_rules.h"

namespace sorami {

void SumVentRows(TVentCalc &calc)
{
    // The lambda gives only one row's product; SumListedRows is handed the row count and the total
    // to fill in.
    SumListedRows(calc.rows, calc.usedRows, calc.totalArea, [](TVentRow &row) {
        return MulStored(row.height, row.width, row.openingRatio, row.quantity);
    });
}

bool IsNg(const TVentCalc &calc)
{
    return FailsRequirement(calc.requiredArea, calc.totalArea);
}

void CalculateVent(TRoomProject &doc, TVentCalc &calc, Prompter &prompter)
{
    // Worked on a copy: a calculation that stops part-way leaves the last
    // complete one for 決　定.
    TVentCalc next = calc;
    next.floorArea = ReadFloorArea(doc.floorAreaText, prompter);
    // A floor area of 30 ㎡ needs 3 ㎡ in a fire-use room and 1.5 ㎡ otherwise. The fixed 0.8 ㎡ does
    // not enter here; FireRoomNote reports it apart from the verdict.
    next.ratio = (doc.fireRoom ? facts::kFireRoomRatio : facts::kVentilationRatio).Fact().Classic();
    next.requiredArea = RequireFinite(Round2(MulStored(next.floorArea, next.ratio)), RequiredAreaName());

    for (int k = 0; k < kTabRows; ++k) {
        TVentInputRow &input = doc.ventRows[k];
        TVentRow &row = next.rows[k];
        ReadOpeningFitting(doc.fittings, input, row);
        row.quantity = ReadQuantity(input.quantityText, input.symbol);
        row.symbol = input.symbol;
    }

    SumVentRows(next);
    calc = next;

    ShowOpeningAreas(calc, doc.ventRows, doc.ventSumText);
    doc.ventVerdictText = VerdictLine(QStringLiteral("換気"), FractionRequirement(calc.floorArea, calc.ratio),
                                      calc.requiredArea, calc.totalArea);
}

void CommitVent(const TVentCalc &calc, const TRoomProject &doc, TCalcLog &log)
{
    AppendRecordHead(log, doc, QStringLiteral("換気算定"));
    for (int k = 0; k < calc.usedRows; ++k) {
        const TVentRow &row = calc.rows[k];
        // The quantity is written even when it is 1, whereas the smoke record leaves it out.
        log.AppendLine(ProductLine({row.height, row.width, row.openingRatio, row.quantity}, row.area, row.symbol));
    }
    AppendRecordTail(log, QStringLiteral("換気"), calc.totalArea, doc.ventVerdictText);
}

void ClearVent(TRoomProject &doc)
{
    for (TVentInputRow &row : doc.ventRows)
        ClearOpeningRow(row, doc.fittings.pickList);
    doc.ventSumText.clear();
    // The verdict panel returns to its caption, while the sum panel is emptied.
    doc.ventVerdictText = VentVerdictCaption();
}

} // namespace sorami
