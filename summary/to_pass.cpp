#include "summary/to_pass.h"

#include "checks/check_inputs.h"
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
std::optional<TRerun> RunAgain(const TRoomProject &doc, const TCheckKindRow &row)
{
    TRoomProject copy = doc;
    SilentPrompter prompter;
    try {
        const TClassicRun run = row.calculate(copy, prompter);
        return TRerun{run.ng, run.totalArea};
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
    const TCheckKindRow &row = KindRow(kind);
    const std::optional<TRerun> rerun = RunAgain(doc, row);
    if (!rerun || rerun->ng)
        return false;
    return !(row.belowMinimum && row.belowMinimum(doc, rerun->totalArea));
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

QVector<TRowCandidate> Candidates(const TCheckResult &check, TBasis basis)
{
    const TCheckKindRow &row = KindRow(check.kind);
    return basis == TBasis::Law ? row.lawCandidates(*check.law) : row.classicCandidates(check.record.get());
}

// What to enter when no row with a fitting takes part: a fitting, and for
// classic daylighting the distances that end the list at the first row.
TSuggestion MissingInputs(const TCheckResult &check, TBasis basis)
{
    TSuggestion suggestion;
    suggestion.change = TSuggestion::Change::MissingInput;
    const TCheckKindRow &row = KindRow(check.kind);
    if (basis == TBasis::Law || !row.classicMissing)
        suggestion.missing = {TInput::Fitting};
    else
        row.classicMissing(check.record.get(), suggestion);
    return suggestion;
}

void QuantitySuggestion(const TRoomProject &doc, const TCheckResult &check, TBasis basis, int k,
                        const QString &symbol, double quantity, QVector<TSuggestion> &out)
{
    const auto changed = [&](qint64 n) {
        TRoomProject room = doc;
        *KindRow(check.kind).quantityText(room, k) = QString::number(n);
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

void DistanceSuggestion(const TRoomProject &doc, const TCheckResult &check, TBasis basis, const TRowCandidate &row,
                        QVector<TSuggestion> &out)
{
    const TCheckKindRow &kind = KindRow(check.kind);
    TDistanceFacts facts;
    if (!kind.distanceFacts(check, basis, row.k, facts))
        return;
    const int k = row.k;
    const auto changed = [&](qint64 cm) {
        TRoomProject room = doc;
        *kind.distanceText(room, k) = ShortestNumberText(cm / 100.0);
        return room;
    };
    const auto own = [&](qint64 cm) { return PassesOwn(changed(cm), check.kind, basis); };
    const auto noLawNg = [&](qint64 cm) { return NoLawNg(changed(cm), check.kind, basis); };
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
    return KindRow(kind).lawNg(doc);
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
    const QVector<TRowCandidate> rows = Candidates(check, basis);
    for (const TRowCandidate &row : rows)
        QuantitySuggestion(doc, check, basis, row.k, row.symbol, row.quantity, out);
    if (KindRow(check.kind).distanceFacts) {
        for (const TRowCandidate &row : rows)
            DistanceSuggestion(doc, check, basis, row, out);
    }
    if (rows.isEmpty())
        out.append(MissingInputs(check, basis));
    return out;
}

} // namespace sorami
