#include "checks/law_opening.h"

#include "checks/law_inputs.h"
#include "checks/rule_facts.h"
#include "fittings/fitting_list.h"
#include "platform/sorami_error.h"

namespace sorami {
namespace {

// The picked fitting's タテ, ヨコ and 開口率, and the quantity, in the
// classic reading's order.
template <typename Input>
void ReadFitting(const Input &input, const TFittingList &fittings, int k, TLawOpeningRow &row)
{
    row.counted = true;
    row.symbol = input.symbol;
    const TFittingTexts texts = PickedFittingTexts(fittings, input.fittingIndex);
    row.height = ReadFittingNumber(texts.height, k, QStringLiteral("タテ"));
    row.width = ReadFittingNumber(texts.width, k, QStringLiteral("ヨコ"));
    row.openingRatio = ReadOpeningRatio(texts.openingRatio, k);
}

template <typename Law>
void StopOnError(Law &law, const SoramiError &error)
{
    law = Law();
    law.whyNot = error.message();
}

void ComputeVent(const TRoomProject &doc, TLawVentResult &law, bool texts)
{
    law.floorArea = ReadLawFloorArea(doc.floorAreaText);
    law.fireRoom = doc.fireRoom;
    const facts::TRatio ratio = doc.fireRoom ? facts::kFireRoomRatio : facts::kVentilationRatio;
    law.ratio = ratio.Fact().Exact();
    law.ratioText = ratio.Text();

    for (int k = 0; k < kTabRows; ++k) {
        const TVentInputRow &input = doc.ventRows[k];
        if (input.fittingIndex < 0) {
            CheckNumberText(input.quantityText);
            continue;
        }
        TLawOpeningRow &row = law.rows[k];
        ReadFitting(input, doc.fittings, k, row);
        row.quantity = ReadLawQuantity(input.quantityText, k);
        row.area = LawVentRowArea(row);
        law.total += row.area;
    }

    const TExact product = law.floorArea * law.ratio;
    law.required = Up2(product);
    if (texts)
        law.requirementText = RequirementText(law.floorArea, law.ratioText, product);
    if (law.fireRoom) {
        static const TExact minimum = facts::kFireRoomMinimumArea.Exact();
        if (law.required < minimum) {
            law.fireMinimumApplies = true;
            law.required = minimum;
            if (texts)
                law.requirementText += QStringLiteral(" → ") + minimum.Text() + QStringLiteral("（") + minimum.Text()
                    + QStringLiteral(" ㎡ 以上）");
        }
    }
    law.ng = law.required > law.total;
    law.judged = true;
}

void ComputeSmoke(const TRoomProject &doc, TLawSmokeResult &law, bool texts)
{
    static const TExact nearCeiling = facts::kNearCeiling.Exact(); // m below the ceiling that count
    law.floorArea = ReadLawFloorArea(doc.floorAreaText);
    law.ratio = facts::kSmokeRatio.Fact().Exact();
    law.ratioText = facts::kSmokeRatio.Text();

    for (int k = 0; k < kTabRows; ++k) {
        const TSmokeInputRow &input = doc.smokeRows[k];
        if (input.fittingIndex < 0) {
            CheckNumberText(input.effectiveHeightText);
            CheckNumberText(input.quantityText);
            continue;
        }
        TLawOpeningRow &row = law.rows[k];
        ReadFitting(input, doc.fittings, k, row);
        row.effectiveHeightGiven = !input.effectiveHeightText.isEmpty();
        if (row.effectiveHeightGiven)
            row.effectiveHeight = ReadGivenNonNegative(input.effectiveHeightText, k, QStringLiteral("有効高さ"));
        row.quantity = ReadLawQuantity(input.quantityText, k);
        // Without 有効高さ the whole opening is taken to lie within 80 cm of
        // the ceiling; with it, no more than the opening itself counts.
        row.countedHeight = Min(row.height, nearCeiling);
        if (row.effectiveHeightGiven)
            row.countedHeight = Min(row.effectiveHeight, row.countedHeight);
        row.assumedNearCeiling = !row.effectiveHeightGiven;
        row.area = LawSmokeRowArea(row);
        law.total += row.area;
    }

    CloseLawCheck(law, texts);
}

template <typename Law>
Law Opening(const TRoomProject &doc, void (*compute)(const TRoomProject &, Law &, bool), bool texts)
{
    Law law;
    if (doc.floorAreaText.isEmpty()) {
        law.whyNot = FloorAreaMissing();
        return law;
    }
    try {
        compute(doc, law, texts);
    } catch (const SoramiError &error) {
        StopOnError(law, error);
    }
    return law;
}

} // namespace

TExact LawVentRowArea(const TLawOpeningRow &row)
{
    return Down2(row.height * row.width * row.openingRatio * row.quantity);
}

TExact LawSmokeRowArea(const TLawOpeningRow &row)
{
    return Down2(row.countedHeight * row.width * row.openingRatio * row.quantity);
}

TLawVentResult LawVent(const TRoomProject &doc)
{
    return Opening(doc, &ComputeVent, true);
}

TLawVentResult LawVentFigures(const TRoomProject &doc)
{
    return Opening(doc, &ComputeVent, false);
}

TLawSmokeResult LawSmoke(const TRoomProject &doc)
{
    return Opening(doc, &ComputeSmoke, true);
}

TLawSmokeResult LawSmokeFigures(const TRoomProject &doc)
{
    return Opening(doc, &ComputeSmoke, false);
}

} // namespace sorami
