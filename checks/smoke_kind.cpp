/*
 * Describes the smoke-exhaust check to the code that handles all kinds alike, as a row of function
 * and member pointers filled by SmokeKindRow. Classic records arrive as untyped pointers and law
 * results as TLawCheck; Ops turns them back into the smoke types, so these functions must only be
 * given smoke results. SmokeNote also draws on the room's ventilation check, because the exemption
 * it words depends on that check's openings.
 */
#include "checks/articles.h"
#include "checks/check_result.h"
#include "checks/kind_ops.h"
#include "checks/law_opening.h"
#include "checks/rule_facts.h"
#include "checks/smoke_check.h"
#include "numeric/exact_decimal.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

namespace sorami {
namespace {

using Ops = TKindOps<TSmokeCalc, TLawSmokeResult>;

// Points into the project itself, so writing through it changes the row. `k` is not checked here
// and must be a valid tab row.
QString *QuantityText(TRoomProject &doc, int k)
{
    return &doc.smokeRows[k].quantityText;
}

QString *ResultText(TRoomProject &doc, int k)
{
    return &doc.smokeRows[k].resultText;
}

// Whether the room's ventilation openings fall below 1/20 of its floor
// area, as its ventilation check found; nothing when that did not run.
std::optional<bool> VentBelowOneTwentieth(const TRoomProject &doc, const QVector<TCheckResult> &checks,
                                          const TNgOf &ngOf)
{
    // The first ventilation check found settles the answer; later ones are not looked at.
    for (const TCheckResult &check : checks) {
        if (check.kind != TCheckKind::Ventilation)
            continue;
        const TLawCheck *law = LawResultOf(check);
        // A law result that could not be judged gives no answer, rather than a guess from its
        // figures.
        if (law && !law->judged)
            return std::nullopt;
        // An ordinary room was already checked at 1/20, so its own verdict is the answer. A
        // fire-use room's is not: with a floor area of 20 ㎡ and openings of 1.5 ㎡ it fails 1/10,
        // which needs 2 ㎡, yet meets 1/20, which needs 1 ㎡.
        if (!doc.fireRoom)
            return ngOf(check);
        // A fire-use room was checked at 1/10; the ratio and the 0.8 ㎡ move
        // only the required area, so its result answers without a new read.
        if (law)
            return Up2(law->floorArea * facts::kVentilationRatio.Fact().Exact()) > law->total;
        // With no law result to take the figures from, the ventilation check is judged again on a
        // copy with the fire-use tick off; the caller's project stays as it is.
        TRoomProject atOneTwentieth = doc;
        atOneTwentieth.fireRoom = false;
        return KindRow(TCheckKind::Ventilation).lawNg(atOneTwentieth);
    }
    return std::nullopt;
}

bool FloorAreaAbove(const TRoomProject &doc, const TCheckResult &check, const TExact &limit)
{
    // A judged law result already holds the exact floor area; otherwise the typed text is parsed.
    // Both comparisons are strict, so a floor area of exactly 50 is not above a limit of 50.
    if (const TLawCheck *law = LawResultOf(check); law && law->judged)
        return law->floorArea > limit;
    try {
        return TExact::Parse(doc.floorAreaText) > limit;
    } catch (const SoramiError &) {
        return false; // an empty floor area counts as 0
    }
}

void SmokeNote(const TRoomProject &doc, const TCheckResult &check, const QVector<TCheckResult> &checks,
               const TNgOf &ngOf, QVector<TAdvisory> &out)
{
    // The caller's `ngOf` decides what counts as failing, so the note follows that verdict and not
    // one worked out here.
    if (!ngOf(check))
        return;
    // Whether the openings lie within 80 cm of the ceiling is for the
    // designer to say, so the room only may be one without windows.
    QList<articles::TArticle> cited = {articles::kWindowlessSmoke, articles::kSmokeExhaustSystem,
                                       articles::kSmokeExhaustWayOut};
    const QString vent = facts::kVentilationRatio.Text();
    QString text = QStringLiteral("排煙上有効な開口部が床面積の ") + facts::kSmokeRatio.Text()
        + QStringLiteral(" 未満のため、排煙上の無窓居室にあたる可能性があります（開口部が") + facts::NearCeilingText()
        + QStringLiteral("にあるかはこの計算では分かりません）。"
                         "あたる場合は排煙設備が要りますが、階数が 2 以下で延べ面積が 200 ㎡ 以下の住宅の居室で、"
                         "換気上有効な開口部が床面積の ")
        + vent + QStringLiteral(" 以上のものは除かれます。");
    // The condition asks only whether there is an answer; `*below` then picks the wording. Without
    // an answer the sentence is left out.
    if (const std::optional<bool> below = VentBelowOneTwentieth(doc, checks, ngOf))
        text += QStringLiteral("この部屋の換気上有効な開口部は、換気の計算で ") + vent
            + (*below ? QStringLiteral(" 未満です。") : QStringLiteral(" 以上です。"));
    if (FloorAreaAbove(doc, check, facts::kWindowlessInteriorFloorArea.Exact())) {
        text += QStringLiteral("床面積が ") + facts::kWindowlessInteriorFloorArea.Text()
            + QStringLiteral(" ㎡ を超えるため、内装制限を受ける無窓居室にもあたる可能性があります。");
        // Cited only together with its sentence, so the articles listed match what the text says.
        cited.append(articles::kWindowlessInterior);
    }
    out.append({check.kind, articles::CitedInFull(cited), text + QStringLiteral("確認してください")});
}

// Gives the row's area and the same product without the quantity: 0.8 × 1.2 × 0.5 is 0.48, and a
// quantity of 2 makes the area 0.96. The height is chosen as CountedHeight chooses it; for a row
// that takes part, the calculation has already limited it to 0.8.
TClassicRowArea ClassicRowArea(const void *record, int k)
{
    const TSmokeRow &row = Ops::RecordAt(record).rows[k];
    return {row.area, MulStored(row.effectiveHeight != 0 ? row.effectiveHeight : row.height, row.width, row.openingRatio)};
}

TLawRowArea LawRowArea(const TLawCheck &law, int k)
{
    const TLawOpeningRow &row = Ops::LawAt(law).rows[k];
    // The product for a quantity of one, from the height the law basis counted and not the
    // fitting's own.
    return {row.area, row.countedHeight * row.width * row.openingRatio};
}

QVector<TRowFields> ClassicRowFields(const void *record)
{
    const TSmokeCalc &calc = Ops::RecordAt(record);
    QVector<TRowFields> rows;
    // Stops at `usedRows`, as CommitSmoke does, so the fields cover the same rows as the record.
    for (int k = 0; k < calc.usedRows; ++k) {
        const TSmokeRow &r = calc.rows[k];
        rows.append({TextField("symbol", r.symbol), NumberField("area", r.area), NumberField("height", r.height),
                     NumberField("width", r.width), NumberField("openingRatio", r.openingRatio),
                     NumberField("effectiveHeight", r.effectiveHeight), NumberField("quantity", r.quantity)});
    }
    return rows;
}

// Heights as the law basis counts them, as the classic rows give them: the
// counted height in effectiveHeight, or 0 when none is typed and then
// height at most 0.8.
QVector<TRowFields> LawRowFields(const TLawCheck &law)
{
    static const TExact nearCeiling = facts::kNearCeiling.Exact();
    QVector<TRowFields> rows;
    for (const TLawOpeningRow &r : Ops::LawAt(law).rows) {
        // Rows that do not count are skipped, so a position in the result need not be the row's
        // position on the tab.
        if (!r.counted)
            continue;
        // With no effective height typed, a fitting 1.1 high gives height 0.8 and effectiveHeight
        // 0. With one typed, height stays 1.1 and effectiveHeight carries the counted value.
        rows.append({TextField("symbol", r.symbol), ExactField("area", r.area),
                     ExactField("height", !r.effectiveHeightGiven ? Min(r.height, nearCeiling) : r.height),
                     ExactField("width", r.width), ExactField("openingRatio", r.openingRatio),
                     ExactField("effectiveHeight", r.effectiveHeightGiven ? r.countedHeight : TExact()),
                     ExactField("quantity", r.quantity)});
    }
    return rows;
}

} // namespace

// Unlike the ventilation row, this one sets neither `classicLeastSum` nor `belowMinimum`: the
// smoke requirement is a ratio of the floor area with no fixed least area.
TCheckKindRow SmokeKindRow()
{
    TCheckKindRow row;
    row.kind = TCheckKind::Smoke;
    row.title = QStringLiteral("排煙");
    row.recordTitle = QStringLiteral("排煙算定");
    row.jsonKey = "smoke";
    row.tab = 2;
    row.tick = &TRoomProject::selectSmoke;
    row.verdictPanel = &TRoomProject::smokeVerdictText;
    row.sumPanel = &TRoomProject::smokeSumText;
    row.resultText = &ResultText;
    row.clear = &ClearSmoke;
    Ops::Fill<&CalculateSmoke, &CommitSmoke, &LawSmoke, &LawSmokeFigures, &CommitLawSmoke>(row);
    row.quantityText = &QuantityText;
    // Uses the same summing function as CalculateSmoke, so a tried quantity is computed just as a
    // real calculation would compute it.
    row.classicChanged = &Ops::QuantityChanged<&SumSmokeRows>;
    row.lawNgChanged = &Ops::LawQuantityChanged<&LawSmokeRowArea>;
    row.classicRowArea = &ClassicRowArea;
    row.lawRowArea = &LawRowArea;
    row.notes = &SmokeNote;
    row.classicRowFields = &ClassicRowFields;
    row.lawRowFields = &LawRowFields;
    return row;
}

} // namespace sorami
