/*
 * Describes the ventilation check to the code that handles all kinds alike, as a row of function
 * and member pointers filled by VentKindRow. Ops turns the untyped classic record and the general
 * law result back into the ventilation types, so these functions must only be given ventilation
 * results. What sets this kind apart is the fire-use room's fixed least area, which is kept out of
 * the verdict and reached through `classicLeastSum`, `belowMinimum` and the note.
 */
#include "checks/articles.h"
#include "checks/check_result.h"
#include "checks/kind_ops.h"
#include "checks/law_opening.h"
#include "checks/rule_facts.h"
#include "checks/vent_check.h"
#include "numeric/number_rules.h"
#include "numeric/printed_value.h"

namespace sorami {
namespace {

using Ops = TKindOps<TVentCalc, TLawVentResult>;

// Points into the project itself, so writing through it changes the row. `k` is not checked here
// and must be a valid tab row.
QString *QuantityText(TRoomProject &doc, int k)
{
    return &doc.ventRows[k].quantityText;
}

QString *ResultText(TRoomProject &doc, int k)
{
    return &doc.ventRows[k].resultText;
}

// A fire-use room's sum below 0.8 ㎡ as printed: it needs that to do
// without a ventilation system.
bool BelowFireRoomMinimum(const TRoomProject &doc, double totalArea)
{
    // The printed value is compared with exactly 8/10, which keeps the decision in line with the
    // figure the note shows. A sum of exactly 0.8 is not below the minimum.
    return doc.fireRoom && AsPrinted(totalArea) < facts::kFireRoomMinimumArea.Exact();
}

// The least area matters in small rooms: a fire-use room of 7 ㎡ needs only 0.7 ㎡ at 1/10, so
// openings of 0.75 ㎡ pass the verdict and still get this note. The other checks and the verdict
// function go unused and unnamed; the parameters are there to match the signature SmokeNote also
// has.
void FireRoomNote(const TRoomProject &doc, const TCheckResult &check, const QVector<TCheckResult> &, const TNgOf &,
                  QVector<TAdvisory> &out)
{
    // Whatever the verdict: a sum below 0.8 ㎡ needs a ventilation system.
    if (check.cannotJudge || !BelowFireRoomMinimum(doc, check.totalArea))
        return;
    const QString minimum = facts::kFireRoomMinimumArea.Text() + u'㎡';
    out.append({check.kind, articles::CitedInFull({articles::kFireRoom, articles::kFireRoomExemption}),
                QStringLiteral("火気使用室の換気面積∑ ") + FormatNumber(check.totalArea) + QStringLiteral("㎡ は ")
                    + minimum + QStringLiteral(" 未満です。換気設備を設けない調理室は床面積の ")
                    + facts::kFireRoomRatio.Text() + QStringLiteral(" 以上、かつ、") + minimum
                    + QStringLiteral(" 以上の開口部が要ります。確認してください")});
}

// Gives the row's area and the same product without the quantity, so the effect of one more
// opening can be told from the row's present area.
TClassicRowArea ClassicRowArea(const void *record, int k)
{
    const TVentRow &row = Ops::RecordAt(record).rows[k];
    return {row.area, MulStored(row.height, row.width, row.openingRatio)};
}

TLawRowArea LawRowArea(const TLawCheck &law, int k)
{
    const TLawOpeningRow &row = Ops::LawAt(law).rows[k];
    // Multiplied in exact values, where the classic row goes through MulStored.
    return {row.area, row.height * row.width * row.openingRatio};
}

// Outside a fire-use room there is no fixed minimum, hence 0. This is the double of the fraction
// BelowFireRoomMinimum compares with exactly.
double LeastSum(const TRoomProject &doc)
{
    return doc.fireRoom ? facts::kFireRoomMinimumArea.Classic() : 0;
}

QVector<TRowFields> ClassicRowFields(const void *record)
{
    const TVentCalc &calc = Ops::RecordAt(record);
    QVector<TRowFields> rows;
    // Stops at `usedRows`, as CommitVent does, so the fields cover the same rows as the record.
    for (int k = 0; k < calc.usedRows; ++k) {
        const TVentRow &r = calc.rows[k];
        rows.append({TextField("symbol", r.symbol), NumberField("area", r.area), NumberField("height", r.height),
                     NumberField("width", r.width), NumberField("openingRatio", r.openingRatio),
                     NumberField("quantity", r.quantity)});
    }
    return rows;
}

QVector<TRowFields> LawRowFields(const TLawCheck &law)
{
    QVector<TRowFields> rows;
    for (const TLawOpeningRow &r : Ops::LawAt(law).rows) {
        // Rows that do not count are skipped, so a position in the result need not be the row's
        // position on the tab.
        if (!r.counted)
            continue;
        rows.append({TextField("symbol", r.symbol), ExactField("area", r.area), ExactField("height", r.height),
                     ExactField("width", r.width), ExactField("openingRatio", r.openingRatio),
                     ExactField("quantity", r.quantity)});
    }
    return rows;
}

} // namespace

TCheckKindRow VentKindRow()
{
    TCheckKindRow row;
    row.kind = TCheckKind::Ventilation;
    row.title = QStringLiteral("換気");
    row.recordTitle = QStringLiteral("換気算定");
    row.jsonKey = "ventilation";
    row.tab = 1;
    row.tick = &TRoomProject::selectVentilation;
    row.verdictPanel = &TRoomProject::ventVerdictText;
    row.sumPanel = &TRoomProject::ventSumText;
    row.resultText = &ResultText;
    row.clear = &ClearVent;
    // The functions are template arguments, classic calculation and commit first and the law
    // basis's after them; keep that order.
    Ops::Fill<&CalculateVent, &CommitVent, &LawVent, &LawVentFigures, &CommitLawVent>(row);
    row.quantityText = &QuantityText;
    // Uses the same summing function as CalculateVent, so a tried quantity is computed just as a
    // real calculation would compute it.
    row.classicChanged = &Ops::QuantityChanged<&SumVentRows>;
    row.lawNgChanged = &Ops::LawQuantityChanged<&LawVentRowArea>;
    row.classicRowArea = &ClassicRowArea;
    row.lawRowArea = &LawRowArea;
    row.classicLeastSum = &LeastSum;
    row.belowMinimum = &BelowFireRoomMinimum;
    row.notes = &FireRoomNote;
    row.classicRowFields = &ClassicRowFields;
    row.lawRowFields = &LawRowFields;
    return row;
}

} // namespace sorami
