#include "room/to_pass.h"

#include "checks/check_inputs.h"
#include "checks/law_inputs.h"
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

// The trials of one box of one row: the room checked again with the box
// changed, from the numbers the check read (no text is read again) where
// the kind computes so, else on a changed copy of the document.
//
// What a change must pass to be suggested: the basis's own check (in the
// classic basis a fire-use room also reaches the 0.8 ㎡ it needs) and, in
// the classic basis, no ＮＧ of the law basis. Both are monotone in a row's
// quantity and distance, so whether a value passes never changes back above
// a value that passes.
class TRowTrials final
{
public:
    TRowTrials(const TRoomProject &doc, const TCheckResult &check, TBasis basis, int k, TRowChange::Box box)
        : m_doc(doc), m_check(check), m_kind(KindRow(check.kind)), m_basis(basis), m_k(k), m_box(box)
    {
    }

    bool Passes(qint64 value)
    {
        if (m_basis == TBasis::Law)
            return LawNg(value) == std::optional<bool>(false);
        return ClassicPasses(value) && !LawNg(value).value_or(false);
    }

    // The law result the law basis's arithmetic starts from; null when it
    // cannot judge the room whatever the value, or the kind has no such
    // arithmetic. `any` is a value the box may take.
    const TLawCheck *LawBase(qint64 any)
    {
        if (!m_lawResolved) {
            m_lawResolved = true;
            if (m_check.law && m_check.law->judged) {
                m_law = m_check.law;
            } else if (m_kind.lawNgChanged && LawRefusesBox()) {
                // The law basis stops at the first box it cannot read; only
                // a stop at this very box can move with it, and every value
                // tried is one it reads. So the room read once with the box
                // changed tells for every value (a room it cannot judge
                // stays so): the one read of the texts beyond the check's
                // own, and only where the box itself is what it refuses.
                std::shared_ptr<const TLawCheck> changed = m_kind.lawCompute(Changed(any));
                if (changed->judged)
                    m_law = std::move(changed);
            }
        }
        return m_law.get();
    }

    // The same as the check the law basis's figures are read from.
    TCheckResult LawView(qint64 any)
    {
        TCheckResult view;
        view.kind = m_check.kind;
        if (LawBase(any))
            view.law = m_law;
        return view;
    }

    const TCheckResult &Check() const { return m_check; }
    const TCheckKindRow &Kind() const { return m_kind; }
    const TRoomProject &Doc() const { return m_doc; }

private:
    TRowChange Change(qint64 value) const { return TRowChange{m_box, m_k, value}; }

    // Whether the law basis refuses the box as the room has it (a stop
    // elsewhere stays whatever the box holds): a negative or unreadable
    // quantity or distance, or a distance of 0, which stops it beside an h of 0.
    bool LawRefusesBox() const
    {
        TRoomProject room = m_doc;
        try {
            if (m_box == TRowChange::Box::Quantity)
                ReadLawQuantity(*m_kind.quantityText(room, m_k), m_k);
            else
                return ReadGivenNonNegative(*m_kind.distanceText(room, m_k), m_k, QString()).Sign() == 0;
        } catch (const SoramiError &) {
            return true;
        }
        return false;
    }

    TRoomProject Changed(qint64 value) const
    {
        TRoomProject room = m_doc;
        if (m_box == TRowChange::Box::Quantity)
            *m_kind.quantityText(room, m_k) = QString::number(value);
        else
            *m_kind.distanceText(room, m_k) = ShortestNumberText(value / 100.0);
        return room;
    }

    bool ClassicPasses(qint64 value)
    {
        std::optional<double> total;
        if (m_kind.classicChanged) {
            if (const std::optional<TChangedRun> run = m_kind.classicChanged(m_check.record.get(), m_doc, Change(value));
                run && !run->ng)
                total = run->totalArea;
        } else if (const std::optional<TRerun> rerun = RunAgain(Changed(value), m_kind); rerun && !rerun->ng) {
            total = rerun->totalArea;
        }
        return total && !(m_kind.belowMinimum && m_kind.belowMinimum(m_doc, *total));
    }

    // Whether the law basis gives ＮＧ; nothing when it cannot judge.
    std::optional<bool> LawNg(qint64 value)
    {
        if (!m_kind.lawNgChanged)
            return m_kind.lawNg(Changed(value));
        const TLawCheck *law = LawBase(value);
        if (!law)
            return std::nullopt;
        return m_kind.lawNgChanged(*law, Change(value));
    }

    const TRoomProject &m_doc;
    const TCheckResult &m_check;
    const TCheckKindRow &m_kind;
    const TBasis m_basis;
    const int m_k;
    const TRowChange::Box m_box;
    bool m_lawResolved = false;
    std::shared_ptr<const TLawCheck> m_law;
};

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

// The smallest whole n in [first, last] for which `passes` holds, nothing
// when none does; below `first` the room as it is already fails. The
// solved `guess` is checked, and so is the value one below it: rounding
// may put a solved figure one off, and the check itself says which. Only a
// guess further off, or none solved, falls back to a bounded search,
// galloping away from the guess and bisecting.
std::optional<qint64> SmallestNear(qint64 guess, qint64 first, qint64 last, const std::function<bool(qint64)> &passes)
{
    guess = std::clamp(guess, first, last);
    if (passes(guess)) {
        if (guess == first || !passes(guess - 1))
            return guess;
        qint64 high = guess - 1;
        qint64 step = 1;
        qint64 low = high - step;
        while (low >= first && passes(low)) {
            high = low;
            step *= 2;
            low = high - step;
        }
        return SmallestPassing(std::max(low, first - 1), high, passes);
    }
    qint64 low = guess;
    qint64 step = 1;
    while (low < last) {
        const qint64 high = last - low > step ? low + step : last;
        if (passes(high))
            return SmallestPassing(low, high, passes);
        low = high;
        step *= 2;
    }
    return std::nullopt;
}

// Of two guesses the larger, or the one there is.
std::optional<qint64> Larger(std::optional<qint64> a, std::optional<qint64> b)
{
    return a && b ? std::max(*a, *b) : a ? a : b;
}

// The smallest whole n with n × unit ≥ need, as a guess within [first,
// last + 1]; `first` when nothing is needed, nothing when no n can reach it.
std::optional<qint64> SolvedCount(double need, double unit, qint64 first, qint64 last)
{
    if (!(need > 0))
        return first;
    if (!(unit > 0))
        return std::nullopt;
    const double n = std::ceil(need / unit);
    if (!(n <= static_cast<double>(last)))
        return last + 1;
    return std::max(first, static_cast<qint64>(n));
}

// The classic figures: the row's area is Round2 of its unit times the
// quantity (half up, hence the 0.005), and the sum must reach the required
// area and the least sum the kind asks.
std::optional<qint64> ClassicQuantityGuess(TRowTrials &trials, int k, qint64 first, qint64 last)
{
    const TCheckKindRow &kind = trials.Kind();
    if (!kind.classicRowArea)
        return std::nullopt;
    const TCheckResult &check = trials.Check();
    const TClassicRowArea row = kind.classicRowArea(check.record.get(), k);
    double target = check.requiredArea;
    if (const double least = kind.classicLeastSum ? kind.classicLeastSum(trials.Doc()) : 0; least > 0)
        target = std::max(target, least);
    const double need = target - (check.totalArea - row.area);
    return SolvedCount(need - 0.005, row.unit, first, last);
}

// The law figures, exactly: a row's area is its unit times the quantity
// rounded down to 0.01 ㎡, and the required area and the other rows' areas
// are hundredths, so n × unit ≥ required − others is the whole condition.
std::optional<qint64> LawQuantityGuess(TRowTrials &trials, int k, qint64 first, qint64 last)
{
    const TCheckKindRow &kind = trials.Kind();
    const TLawCheck *law = kind.lawRowArea ? trials.LawBase(first) : nullptr;
    if (!law)
        return std::nullopt;
    const TLawRowArea row = kind.lawRowArea(*law, k);
    const TExact need = law->required - (law->total - row.area);
    if (need.Sign() <= 0)
        return first;
    if (row.unit.Sign() <= 0)
        return std::nullopt;
    const TExact n = (need / row.unit).Up(0);
    if (n > TExact(static_cast<long>(last)))
        return last + 1;
    return std::max(first, static_cast<qint64>(n.ToDouble()));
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
    const qint64 last = static_cast<qint64>(kQuantityLimit);
    TRowTrials trials(doc, check, basis, k, TRowChange::Box::Quantity);
    // Each basis the change must pass asks its own least quantity; the
    // larger is the guess.
    std::optional<qint64> guess = LawQuantityGuess(trials, k, first, last);
    if (basis == TBasis::Classic) {
        guess = Larger(guess, ClassicQuantityGuess(trials, k, first, last));
    }
    const std::optional<qint64> n =
        SmallestNear(guess.value_or(first), first, last, [&](qint64 m) { return trials.Passes(m); });
    if (n)
        suggestion.value = static_cast<double>(*n);
    else
        suggestion.none = true;
    suggestion.impractical = !suggestion.none && suggestion.value > kPracticalQuantity;
    out.append(suggestion);
}

// The shortest distance in centimetres at which the row's coefficient
// reaches what the sum needs, from the zoning's formula a × d / h − b, the
// spec factor, the distance and road limits and the cap; nothing where no
// distance can. `need` is the area the row must give.
std::optional<qint64> SolvedDistance(const TDistanceFacts &facts, double need, double coefficientRounding,
                                     double threshold, qint64 high)
{
    if (!(facts.openingTimesQuantity > 0))
        return std::nullopt;
    const double coefficient = need / facts.openingTimesQuantity - coefficientRounding;
    if (!(coefficient > 0))
        return 1;
    if (coefficient > kCoefficientCap)
        return high;
    // What the limits raise a coefficient to, before or after the spec factor.
    const double raised = facts.factorAfterLimits ? std::min(facts.specFactor, kCoefficientCap) : 1;
    if (facts.roadFacing && coefficient <= raised)
        return 1;
    double d = (coefficient / facts.specFactor + facts.zoneOffset) * facts.verticalDistance / facts.zoneFactor;
    if (coefficient <= raised && threshold > 0)
        d = std::min(d, threshold);
    const double cm = std::ceil(d * 100);
    if (!(cm < static_cast<double>(high)))
        return high;
    return std::max<qint64>(1, static_cast<qint64>(cm));
}

void DistanceSuggestion(const TRoomProject &doc, const TCheckResult &check, TBasis basis, const TRowCandidate &row,
                        QVector<TSuggestion> &out)
{
    const TCheckKindRow &kind = KindRow(check.kind);
    TDistanceFacts facts;
    if (!kind.distanceFacts(check, basis, row.k, facts))
        return;
    const int k = row.k;
    // Past the distance where the coefficient reaches its cap of 3 (or the
    // zoning's threshold) nothing changes any more, in either order of the
    // spec factor and the limits.
    const double capped =
        (kCoefficientCap / facts.specFactor + facts.zoneOffset) * facts.verticalDistance / facts.zoneFactor;
    const double farthest = std::max(capped, kFarthestThreshold) + 0.02;
    if (!std::isfinite(farthest) || farthest > kQuantityLimit)
        return;
    const qint64 high = static_cast<qint64>(std::ceil(farthest * 100));
    const facts::TZoning *zoning = facts::ZoningAt(doc.zoningIndex);
    const double threshold = zoning ? zoning->threshold.Classic() : 0;

    TRowTrials trials(doc, check, basis, k, TRowChange::Box::HorizontalDistance);
    // Each basis the change must pass asks its own shortest distance; the
    // longer is the guess. The classic coefficient is rounded half up to
    // 0.01 and its area too; the law's value is cut to 0.001 and its area to 0.01.
    std::optional<qint64> guess;
    if (basis == TBasis::Classic) {
        guess = SolvedDistance(facts, check.requiredArea - (check.totalArea - facts.rowArea) - 0.005, 0.005,
                               threshold, high);
    }
    const TCheckResult lawView = trials.LawView(1);
    TDistanceFacts law;
    if (lawView.law && kind.distanceFacts(lawView, TBasis::Law, k, law)) {
        const double need = lawView.law->required.ToDouble() - (lawView.law->total.ToDouble() - law.rowArea);
        guess = Larger(guess, SolvedDistance(law, need, 0, threshold, high));
    }
    // A distance of 0 ends the classic list of rows, so the search starts
    // above it (in the law basis 0 gives the row no more than 0.01 m does).
    const std::optional<qint64> cm =
        SmallestNear(guess.value_or(1), 1, high, [&](qint64 d) { return trials.Passes(d); });
    if (!cm)
        return;
    TSuggestion suggestion;
    suggestion.change = TSuggestion::Change::HorizontalDistance;
    suggestion.row = k + 1;
    suggestion.symbol = row.symbol;
    suggestion.value = *cm / 100.0;
    suggestion.impractical = *cm > kPracticalDistance * 100;
    out.append(suggestion);
}

} // namespace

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
