#include "checks/articles.h"
#include "checks/check_result.h"
#include "checks/daylight_check.h"
#include "checks/kind_ops.h"
#include "checks/law_daylight.h"
#include "checks/rule_facts.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

namespace sorami {
namespace {

using Ops = TKindOps<TDaylightCalc, TLawDaylightResult>;

QString *QuantityText(TRoomProject &doc, int k)
{
    return &doc.daylightRows[k].quantityText;
}

QString *ResultText(TRoomProject &doc, int k)
{
    return &doc.daylightRows[k].resultText;
}

QString *DistanceText(TRoomProject &doc, int k)
{
    return &doc.daylightRows[k].horizontalDistanceText;
}

// A list that ends at the first row names what that row lacks.
void ClassicMissing(const void *record, TSuggestion &suggestion)
{
    const TDaylightCalc &calc = Ops::RecordAt(record);
    if (calc.usedRows > 0) {
        suggestion.missing = {TInput::Fitting};
        return;
    }
    const TDaylightRow &first = calc.rows[0];
    if (first.fittingIndex < 0) {
        suggestion.missing.append(TInput::Fitting);
    } else {
        suggestion.row = 1;
        suggestion.symbol = first.symbol;
    }
    if (first.horizontalDistance == 0)
        suggestion.missing.append(TInput::HorizontalDistance);
    if (first.verticalDistance == 0)
        suggestion.missing.append(TInput::VerticalDistance);
}

// False for a row whose coefficient no distance moves.
bool DistanceFacts(const TCheckResult &check, TBasis basis, int k, TDistanceFacts &facts)
{
    if (basis == TBasis::Law) {
        const TLawDaylightResult &law = LawOf<TLawDaylightResult>(check);
        const TLawDaylightRow &row = law.rows[k];
        if (row.nothingAbove || row.quantity.Sign() <= 0)
            return false;
        facts = {law.zoneFactor.ToDouble(), law.zoneOffset.ToDouble(), row.verticalDistance.ToDouble(),
                 LawSpecFactor(row.spec).ToDouble()};
        facts.rowArea = row.area.ToDouble();
        facts.openingTimesQuantity = (row.openingArea * row.quantity).ToDouble();
        facts.roadFacing = row.roadFacing;
        facts.factorAfterLimits = true;
    } else {
        const TDaylightCalc &calc = RecordOf<TDaylightCalc>(check);
        const TDaylightRow &row = calc.rows[k];
        if (row.quantity <= 0)
            return false;
        facts = {calc.zoneFactor, calc.zoneOffset, row.verticalDistance, row.specFactor};
        facts.rowArea = row.area;
        facts.openingTimesQuantity = MulStored(row.openingArea, row.quantity);
        facts.roadFacing = row.roadFacing == 1;
    }
    return facts.zoneFactor > 0 && facts.verticalDistance > 0;
}

std::optional<TChangedRun> ClassicChanged(const void *record, const TRoomProject &doc, const TRowChange &change)
{
    TDaylightCalc calc = Ops::RecordAt(record);
    TDaylightRow &row = calc.rows[change.k];
    (change.box == TRowChange::Box::Quantity ? row.quantity : row.horizontalDistance) = ClassicValue(change);
    try {
        SumDaylightRows(doc, calc);
    } catch (const SoramiError &) {
        return std::nullopt;
    }
    return TChangedRun{IsNg(calc), calc.totalArea};
}

bool LawNgChanged(const TLawCheck &law, const TRowChange &change)
{
    const TLawDaylightResult &result = Ops::LawAt(law);
    TLawDaylightRow row = result.rows[change.k];
    (change.box == TRowChange::Box::Quantity ? row.quantity : row.horizontalDistance) = LawValue(change);
    return Ops::NgWithRowArea(result, change.k, LawDaylightRowArea(row, result));
}

TClassicRowArea ClassicRowArea(const void *record, int k)
{
    const TDaylightRow &row = Ops::RecordAt(record).rows[k];
    return {row.area, MulStored(row.openingArea, row.coefficient)};
}

TLawRowArea LawRowArea(const TLawCheck &law, int k)
{
    const TLawDaylightRow &row = Ops::LawAt(law).rows[k];
    return {row.area, row.openingArea * row.coefficient};
}

void DaylightNotes(const TRoomProject &doc, const TCheckResult &check, const QVector<TCheckResult> &,
                   const TNgOf &ngOf, QVector<TAdvisory> &out)
{
    if (!ngOf(check) || doc.ratioIndex != facts::kDwellingRatioIndex)
        return;
    const facts::TDaylightRatio &litRatio = facts::kDaylightRatios[facts::kLitDwellingRatioIndex];
    const QString lit = litRatio.ratio.Text();
    // The ratio moves only the required area, so the result of the room as
    // it is answers without reading its texts again.
    std::optional<bool> litNg;
    if (const TLawCheck *law = LawResultOf(check)) {
        if (law->judged)
            litNg = Up2(law->floorArea * litRatio.ratio.Fact().Exact()) > law->total;
    } else {
        TRoomProject relaxed = doc;
        relaxed.ratioIndex = facts::kLitDwellingRatioIndex;
        litNg = KindRow(check.kind).lawNg(relaxed);
    }
    if (litNg == std::optional<bool>(false))
        out.append({check.kind,
                    articles::CitedInFull({articles::kDaylightRatio.Part(u"ただし書"), articles::kDwellingLighting}),
                    QStringLiteral("割合 ") + lit + QStringLiteral(" なら ＯＫ です。割合を ") + lit
                        + QStringLiteral(" とできるのは、住宅の居住のための居室で、"
                                         "床面で 50 lx 以上の照明設備を設け、その照明設備を図面に示したときに限ります。"
                                         "確認してください")});
}

QVector<TRowFields> ClassicRowFields(const void *record)
{
    const TDaylightCalc &calc = Ops::RecordAt(record);
    QVector<TRowFields> rows;
    for (int k = 0; k < calc.usedRows; ++k) {
        const TDaylightRow &r = calc.rows[k];
        rows.append({TextField("symbol", r.symbol), NumberField("area", r.area), NumberField("height", r.height),
                     NumberField("width", r.width), NumberField("horizontalDistance", r.horizontalDistance),
                     NumberField("verticalDistance", r.verticalDistance),
                     TextField("spec", r.specName.isEmpty() ? SpecItems().at(0) : r.specName),
                     NumberField("specFactor", r.specFactor), FlagField("roadFacing", r.roadFacing == 1),
                     NumberField("quantity", r.quantity), NumberField("openingArea", r.openingArea),
                     NumberField("coefficient", r.coefficient)});
    }
    return rows;
}

QVector<TRowFields> LawRowFields(const TLawCheck &law)
{
    QVector<TRowFields> rows;
    for (const TLawDaylightRow &r : Ops::LawAt(law).rows) {
        if (!r.counted)
            continue;
        rows.append({TextField("symbol", r.symbol), ExactField("area", r.area), ExactField("height", r.height),
                     ExactField("width", r.width), ExactField("horizontalDistance", r.horizontalDistance),
                     ExactField("verticalDistance", r.verticalDistance), TextField("spec", SpecItems().at(r.spec)),
                     ExactField("specFactor", LawSpecFactor(r.spec)), FlagField("roadFacing", r.roadFacing),
                     ExactField("quantity", r.quantity), ExactField("openingArea", r.openingArea),
                     ExactField("coefficient", r.coefficient)});
    }
    return rows;
}

} // namespace

TCheckKindRow DaylightKindRow()
{
    TCheckKindRow row;
    row.kind = TCheckKind::Daylight;
    row.title = QStringLiteral("採光");
    row.recordTitle = QStringLiteral("採光算定");
    row.jsonKey = "daylight";
    row.tab = 0;
    row.tick = &TRoomProject::selectDaylight;
    row.verdictPanel = &TRoomProject::daylightVerdictText;
    row.sumPanel = &TRoomProject::daylightSumText;
    row.resultText = &ResultText;
    row.clear = &ClearDaylight;
    Ops::Fill<&CalculateDaylight, &CommitDaylight, &LawDaylight, &LawDaylightFigures, &CommitLawDaylight>(row);
    row.quantityText = &QuantityText;
    row.classicMissing = &ClassicMissing;
    row.distanceText = &DistanceText;
    row.distanceFacts = &DistanceFacts;
    row.classicChanged = &ClassicChanged;
    row.lawNgChanged = &LawNgChanged;
    row.classicRowArea = &ClassicRowArea;
    row.lawRowArea = &LawRowArea;
    row.notes = &DaylightNotes;
    row.classicRowFields = &ClassicRowFields;
    row.lawRowFields = &LawRowFields;
    return row;
}

} // namespace sorami
