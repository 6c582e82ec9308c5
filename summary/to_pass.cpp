#include "summary/to_pass.h"

#include "checks/check_inputs.h"
#include "checks/law_daylight.h"
#include "checks/law_opening.h"
#include "checks/rule_facts.h"
#include "numeric/number_rules.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace sorami {
namespace {

class SilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

constexpr double kQuantityLimit = 1e9; // beyond this no quantity is worth naming
constexpr double kCoefficientCap = facts::kCoefficientCap.Classic();
// From the farthest zoning threshold on, the distance limit raises every coefficient.
constexpr double kFarthestThreshold = [] {
    double farthest = 0;
    for (const facts::TZoning &zoning : facts::kZonings)
        farthest = std::max(farthest, zoning.threshold.Classic());
    return farthest;
}();
// Beyond these a change is more than one room could hold.
constexpr double kPracticalQuantity = 10;
constexpr double kPracticalDistance = 20; // m

struct TRerun
{
    bool ng = true;
    double totalArea = 0;
};

// The check run again on `doc`; nothing when the calculation stops.
std::optional<TRerun> RunAgain(const TRoomProject &doc, TCheckKind kind)
{
    TRoomProject copy = doc;
    SilentPrompter prompter;
    try {
        switch (kind) {
        case TCheckKind::Daylight: {
            TDaylightCalc calc;
            CalculateDaylight(copy, calc, prompter);
            return TRerun{IsNg(calc), calc.totalArea};
        }
        case TCheckKind::Ventilation: {
            TVentCalc calc;
            CalculateVent(copy, calc, prompter);
            return TRerun{IsNg(calc), calc.totalArea};
        }
        case TCheckKind::Smoke: {
            TSmokeCalc calc;
            CalculateSmoke(copy, calc, prompter);
            return TRerun{IsNg(calc), calc.totalArea};
        }
        }
    } catch (const SoramiError &) {
    }
    return std::nullopt;
}

// What a changed room must pass to be suggested: the basis's own check (in
// the classic basis a fire-use room also reaches the 0.8 ㎡ it needs) and,
// in the classic basis, no ＮＧ of the law basis (a room it cannot judge
// stays so whatever quantity or distance changes). Both are monotone in a
// row's quantity and distance, so the smallest value that passes both is
// the basis's own smallest when the law basis gives no ＮＧ there, else the
// law basis's smallest above it: the law basis runs once where it agrees.
bool PassesOwn(const TRoomProject &doc, TCheckKind kind, TBasis basis)
{
    if (basis == TBasis::Law) {
        const std::optional<bool> lawNg = LawNgAgain(doc, kind);
        return lawNg && !*lawNg;
    }
    const std::optional<TRerun> rerun = RunAgain(doc, kind);
    if (!rerun || rerun->ng)
        return false;
    return !(kind == TCheckKind::Ventilation && doc.fireRoom && BelowFireRoomMinimum(rerun->totalArea));
}

bool NoLawNg(const TRoomProject &doc, TCheckKind kind, TBasis basis)
{
    return basis == TBasis::Law || !LawNgAgain(doc, kind).value_or(false);
}

// The smallest whole n in (low, high] for which `passes` holds, given that
// it holds at high and not at low, and never again fails above a pass.
qint64 SmallestPassing(qint64 low, qint64 high, const std::function<bool(qint64)> &passes)
{
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        if (passes(middle))
            high = middle;
        else
            low = middle;
    }
    return high;
}

// The smallest whole n ≥ first up to kQuantityLimit for which `passes`
// holds, given that it never again fails above a pass; nothing when none.
std::optional<qint64> SmallestFrom(qint64 first, const std::function<bool(qint64)> &passes)
{
    qint64 low = first - 1;
    qint64 high = first;
    while (high <= kQuantityLimit && !passes(high)) {
        low = high;
        high = first + (high - first + 1) * 2;
    }
    if (high > kQuantityLimit)
        return std::nullopt;
    return high == first ? first : SmallestPassing(low, high, passes);
}

QString *QuantityText(TRoomProject &doc, TCheckKind kind, int k)
{
    switch (kind) {
    case TCheckKind::Daylight:
        return &doc.daylightRows[k].quantityText;
    case TCheckKind::Ventilation:
        return &doc.ventRows[k].quantityText;
    case TCheckKind::Smoke:
        return &doc.smokeRows[k].quantityText;
    }
    return nullptr;
}

// A row a change may be offered for: one with a fitting that takes part.
struct TCandidate
{
    int k = 0;
    QString symbol;
    double quantity = 0;
};

QVector<TCandidate> Candidates(const TCheckResult &check, TBasis basis)
{
    QVector<TCandidate> out;
    const auto classic = [&](const auto &calc) {
        for (int k = 0; k < calc.usedRows; ++k) {
            if (calc.rows[k].fittingIndex >= 0)
                out.append({k, calc.rows[k].symbol, calc.rows[k].quantity});
        }
    };
    const auto law = [&](const auto &result) {
        for (int k = 0; k < kTabRows; ++k) {
            if (result.rows[k].counted)
                out.append({k, result.rows[k].symbol, result.rows[k].quantity.ToDouble()});
        }
    };
    if (basis == TBasis::Law) {
        if (check.lawDaylight)
            law(*check.lawDaylight);
        else if (check.lawVent)
            law(*check.lawVent);
        else if (check.lawSmoke)
            law(*check.lawSmoke);
    } else if (check.daylight) {
        classic(*check.daylight);
    } else if (check.vent) {
        classic(*check.vent);
    } else if (check.smoke) {
        classic(*check.smoke);
    }
    return out;
}

// What to enter when no row with a fitting takes part: a fitting, and for
// classic daylighting the distances that end the list at the first row.
TSuggestion MissingInputs(const TCheckResult &check, TBasis basis)
{
    TSuggestion suggestion;
    suggestion.change = TSuggestion::Change::MissingInput;
    if (basis == TBasis::Law || !check.daylight || check.daylight->usedRows > 0) {
        suggestion.missing = {TInput::Fitting};
        return suggestion;
    }
    const TDaylightRow &first = check.daylight->rows[0];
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
    return suggestion;
}

void QuantitySuggestion(const TRoomProject &doc, const TCheckResult &check, TBasis basis, int k,
                        const QString &symbol, double quantity, QVector<TSuggestion> &out)
{
    const auto changed = [&](qint64 n) {
        TRoomProject room = doc;
        *QuantityText(room, check.kind, k) = QString::number(n);
        return room;
    };
    TSuggestion suggestion;
    suggestion.change = TSuggestion::Change::Quantity;
    suggestion.row = k + 1;
    suggestion.symbol = symbol;
    // The check fails at the row's quantity, so at every quantity below it;
    // the first candidate is the next whole number above it, at least 1.
    if (!(quantity < kQuantityLimit)) {
        suggestion.none = true;
        out.append(suggestion);
        return;
    }
    const qint64 first = static_cast<qint64>(std::max(std::floor(quantity), 0.0)) + 1;
    std::optional<qint64> n =
        SmallestFrom(first, [&](qint64 m) { return PassesOwn(changed(m), check.kind, basis); });
    if (n && !NoLawNg(changed(*n), check.kind, basis))
        n = SmallestFrom(*n + 1, [&](qint64 m) { return NoLawNg(changed(m), check.kind, basis); });
    if (n)
        suggestion.value = static_cast<double>(*n);
    else
        suggestion.none = true;
    suggestion.impractical = !suggestion.none && suggestion.value > kPracticalQuantity;
    out.append(suggestion);
}

// What the distance search needs of a daylighting row: the zone's a and b,
// the row's h, quantity and spec factor. False for a row whose coefficient
// no distance moves.
struct TDistanceFacts
{
    double zoneFactor = 0;
    double zoneOffset = 0;
    double verticalDistance = 0;
    double specFactor = 1;
};

bool DistanceFacts(const TCheckResult &check, TBasis basis, int k, TDistanceFacts &facts)
{
    if (basis == TBasis::Law) {
        const TLawDaylightResult &law = *check.lawDaylight;
        const TLawDaylightRow &row = law.rows[k];
        if (row.nothingAbove || row.quantity.Sign() <= 0)
            return false;
        facts = {law.zoneFactor.ToDouble(), law.zoneOffset.ToDouble(), row.verticalDistance.ToDouble(),
                 LawSpecFactor(row.spec).ToDouble()};
    } else {
        const TDaylightCalc &calc = *check.daylight;
        const TDaylightRow &row = calc.rows[k];
        if (row.quantity <= 0)
            return false;
        facts = {calc.zoneFactor, calc.zoneOffset, row.verticalDistance, row.specFactor};
    }
    return facts.zoneFactor > 0 && facts.verticalDistance > 0;
}

void DistanceSuggestion(const TRoomProject &doc, const TCheckResult &check, TBasis basis, const TCandidate &row,
                        QVector<TSuggestion> &out)
{
    TDistanceFacts facts;
    if (!DistanceFacts(check, basis, row.k, facts))
        return;
    const int k = row.k;
    const auto changed = [&](qint64 cm) {
        TRoomProject room = doc;
        room.daylightRows[k].horizontalDistanceText = ShortestNumberText(cm / 100.0);
        return room;
    };
    const auto own = [&](qint64 cm) { return PassesOwn(changed(cm), TCheckKind::Daylight, basis); };
    const auto noLawNg = [&](qint64 cm) { return NoLawNg(changed(cm), TCheckKind::Daylight, basis); };
    // Past the distance where the coefficient reaches its cap of 3 (or the
    // zoning's threshold) nothing changes any more, in either order of the
    // spec factor and the limits.
    const double capped =
        (kCoefficientCap / facts.specFactor + facts.zoneOffset) * facts.verticalDistance / facts.zoneFactor;
    const double farthest = std::max(capped, kFarthestThreshold) + 0.02;
    if (!std::isfinite(farthest) || farthest > kQuantityLimit)
        return;
    const qint64 high = static_cast<qint64>(std::ceil(farthest * 100));
    if (!own(high))
        return;
    // A distance of 0 ends the classic list of rows, so the search starts
    // above it (in the law basis 0 gives the row no more than 0.01 m does).
    qint64 cm = own(1) ? 1 : SmallestPassing(1, high, own);
    if (!noLawNg(cm)) {
        if (!noLawNg(high))
            return;
        cm = SmallestPassing(cm, high, noLawNg);
    }
    TSuggestion suggestion;
    suggestion.change = TSuggestion::Change::HorizontalDistance;
    suggestion.row = k + 1;
    suggestion.symbol = row.symbol;
    suggestion.value = cm / 100.0;
    suggestion.impractical = cm > kPracticalDistance * 100;
    out.append(suggestion);
}

} // namespace

std::optional<bool> LawNgAgain(const TRoomProject &doc, TCheckKind kind)
{
    const auto verdict = [](const TLawCheck &law) { return law.judged ? std::optional<bool>(law.ng) : std::nullopt; };
    switch (kind) {
    case TCheckKind::Daylight:
        return verdict(LawDaylightFigures(doc));
    case TCheckKind::Ventilation:
        return verdict(LawVentFigures(doc));
    case TCheckKind::Smoke:
        return verdict(LawSmokeFigures(doc));
    }
    return std::nullopt;
}

bool BelowFireRoomMinimum(double totalArea)
{
    return AsPrinted(totalArea) < facts::kFireRoomMinimumArea.Exact();
}

QString SuggestionText(const TSuggestion &suggestion)
{
    const QString row = suggestion.row > 0 ? CircledRowMark(suggestion.row - 1) + suggestion.symbol : QString();
    const QString impractical = suggestion.impractical ? QStringLiteral("（現実的ではありません）") : QString();
    switch (suggestion.change) {
    case TSuggestion::Change::HorizontalDistance:
        return row + QStringLiteral(" 水平距離 ") + FormatNumber(suggestion.value) + QStringLiteral(" m") + impractical;
    case TSuggestion::Change::MissingInput: {
        QStringList names;
        for (const TInput input : suggestion.missing)
            names.append(input == TInput::Fitting                ? QStringLiteral("建具")
                             : input == TInput::HorizontalDistance ? QStringLiteral("水平距離")
                                                                   : QStringLiteral("垂直距離"));
        return (row.isEmpty() ? QString() : row + QStringLiteral(" の")) + names.join(u'・')
            + QStringLiteral("を入力してください");
    }
    case TSuggestion::Change::Quantity:
        break;
    }
    if (suggestion.none)
        return row + QStringLiteral(" 数量では不可");
    return row + QStringLiteral(" 数量 ") + FormatNumber(suggestion.value) + impractical;
}

QVector<TSuggestion> SuggestionsToPass(const TRoomProject &doc, const TCheckResult &check, TBasis basis)
{
    QVector<TSuggestion> out;
    if (!check.ng)
        return out;
    // A row without a fitting has no quantity or distance that could count.
    const QVector<TCandidate> rows = Candidates(check, basis);
    for (const TCandidate &row : rows)
        QuantitySuggestion(doc, check, basis, row.k, row.symbol, row.quantity, out);
    if (check.kind == TCheckKind::Daylight) {
        for (const TCandidate &row : rows)
            DistanceSuggestion(doc, check, basis, row, out);
    }
    if (rows.isEmpty())
        out.append(MissingInputs(check, basis));
    return out;
}

} // namespace sorami
