/*
 * Writes the last daylighting calculation to the log, clears the tab, and copies its picks to the
 * ventilation and smoke tabs. The record takes its numbers from the stored calculation but its
 * names and verdict text from the document, so it does not compute anything again. Clearing
 * touches just the document, which leaves the stored calculation as it was.
 */
#include "checks/daylight_check.h"

#include "checks/record_text.h"
#include "numeric/number_rules.h"
#include "output/calc_log.h"
#include "project/combo_rules.h"

namespace sorami {
namespace {

// "h×w×c×q=area(㎡)…symbol×q[(d/h×a-b)]" with the spec factor and name when not 一般.
QString DaylightRowLine(const TDaylightRow &row, double a, double b)
{
    // Closes the bracket opened below; a factor of 0.7 goes inside it, after the coefficient
    // formula, and the spec name follows outside.
    const QString tail = row.specFactor == 1 ? QStringLiteral(")]")
                                             : QStringLiteral(")×") + FormatNumber(row.specFactor) + u']';
    return ProductLine({row.height, row.width, row.coefficient, row.quantity}, row.area, row.symbol) + u'×'
        + FormatNumber(row.quantity) + QStringLiteral("[(") + FormatNumber(row.horizontalDistance) + u'/'
        + FormatNumber(row.verticalDistance) + u'×' + FormatNumber(a) + u'-' + FormatNumber(b) + tail
        + row.specName;
}

} // namespace

void CommitDaylight(const TDaylightCalc &calc, const TRoomProject &doc, TCalcLog &log)
{
    AppendRecordHead(log, doc, QStringLiteral("採光算定"));
    // Rows from usedRows on may carry values of an earlier calculation, so they must stay out of
    // the record.
    for (int k = 0; k < calc.usedRows; ++k)
        log.AppendLine(DaylightRowLine(calc.rows[k], calc.zoneFactor, calc.zoneOffset));
    AppendRecordTail(log, QStringLiteral("採光"), calc.totalArea, doc.daylightVerdictText);
}

void ClearDaylight(TRoomProject &doc)
{
    const QStringList specs = SpecItems();
    for (TDaylightInputRow &row : doc.daylightRows) {
        row.horizontalDistanceText.clear();
        row.verticalDistanceText.clear();
        row.quantityText.clear();
        SelectPosition(row.fittingIndex, row.symbol, -1, doc.fittings.pickList);
        SelectPosition(row.specIndex, row.specText, 0, specs);
        // A cleared spec box shows the first item, unlike the empty box that a calculation leaves
        // in an unused row.
        SetBoxText(row.specIndex, row.specText, specs.at(0), specs);
        row.roadFacing = false;
        row.resultText.clear();
    }
    doc.daylightVerdictText = DaylightVerdictCaption();
    doc.daylightSumText.clear();
}

void HandOverToVentSmoke(TRoomProject &doc)
{
    // The three tabs pick from this one list, so a position means the same fitting in each.
    const QStringList &items = doc.fittings.pickList;
    for (int k = 0; k < kTabRows; ++k) {
        const TDaylightInputRow &from = doc.daylightRows[k];
        TVentInputRow &vent = doc.ventRows[k];
        TSmokeInputRow &smoke = doc.smokeRows[k];
        SelectPosition(vent.fittingIndex, vent.symbol, from.fittingIndex, items);
        SelectPosition(smoke.fittingIndex, smoke.symbol, from.fittingIndex, items);
        // Copied as text without parsing, including a "1" filled in by a calculation. An empty
        // quantity overwrites the target too.
        vent.quantityText = from.quantityText;
        smoke.quantityText = from.quantityText;
    }
}

} // namespace sorami
