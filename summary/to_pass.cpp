#include "summary/to_pass.h"

#include "checks/check_inputs.h"
#include "checks/prompter.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <QStringList>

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

// A changed room that can be suggested: it passes, and a fire-use room
// also reaches the 0.8 ㎡ it needs.
bool PassesChanged(const TRoomProject &doc, TCheckKind kind)
{
    const std::optional<TRerun> rerun = RunAgain(doc, kind);
    if (!rerun || rerun->ng)
        return false;
    return !(kind == TCheckKind::Ventilation && doc.fireRoom && BelowFireRoomMinimum(rerun->totalArea));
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

int UsedRows(const TCheckResult &check)
{
    return check.daylight ? check.daylight->usedRows : check.vent ? check.vent->usedRows : check.smoke->usedRows;
}

struct TRowFacts
{
    QString symbol;
    double quantity = 0;
    bool fitted = false; // a fitting is picked
};

TRowFacts RowFacts(const TCheckResult &check, int k)
{
    const auto facts = [](const auto &row) { return TRowFacts{row.symbol, row.quantity, row.fittingIndex >= 0}; };
    return check.daylight ? facts(check.daylight->rows[k])
        : check.vent      ? facts(check.vent->rows[k])
                          : facts(check.smoke->rows[k]);
}

// What to enter when no row with a fitting takes part: a fitting, and for
// daylighting the distances that end the list at the first row.
TSuggestion MissingInputs(const TCheckResult &check)
{
    TSuggestion suggestion;
    suggestion.change = TSuggestion::Change::MissingInput;
    if (!check.daylight || check.daylight->usedRows > 0) {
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

void QuantitySuggestion(const TRoomProject &doc, const TCheckResult &check, int k, const QString &symbol,
                        double quantity, QVector<TSuggestion> &out)
{
    const auto passes = [&](qint64 n) {
        TRoomProject changed = doc;
        *QuantityText(changed, check.kind, k) = QString::number(n);
        return PassesChanged(changed, check.kind);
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
    qint64 low = first - 1;
    qint64 high = first;
    while (high <= kQuantityLimit && !passes(high)) {
        low = high;
        high = first + (high - first + 1) * 2;
    }
    if (high > kQuantityLimit)
        suggestion.none = true;
    else
        suggestion.value = static_cast<double>(high == first ? first : SmallestPassing(low, high, passes));
    suggestion.impractical = !suggestion.none && suggestion.value > kPracticalQuantity;
    out.append(suggestion);
}

void DistanceSuggestion(const TRoomProject &doc, const TDaylightCalc &calc, int k, QVector<TSuggestion> &out)
{
    const TDaylightRow &row = calc.rows[k];
    if (calc.zoneFactor <= 0 || row.verticalDistance <= 0 || row.quantity <= 0)
        return;
    const auto passes = [&](qint64 cm) {
        TRoomProject changed = doc;
        changed.daylightRows[k].horizontalDistanceText = ShortestNumberText(cm / 100.0);
        return PassesChanged(changed, TCheckKind::Daylight);
    };
    // Past the distance where the coefficient reaches its cap of 3 (or the
    // zoning's threshold) nothing changes any more.
    const double capped = (3 / row.specFactor + calc.zoneOffset) * row.verticalDistance / calc.zoneFactor;
    const double farthest = std::max(capped, 7.0) + 0.02;
    if (!std::isfinite(farthest) || farthest > kQuantityLimit)
        return;
    const qint64 high = static_cast<qint64>(std::ceil(farthest * 100));
    if (!passes(high))
        return;
    // A distance of 0 ends the list of rows, so the search starts above it.
    const qint64 cm = passes(1) ? 1 : SmallestPassing(1, high, passes);
    TSuggestion suggestion;
    suggestion.change = TSuggestion::Change::HorizontalDistance;
    suggestion.row = k + 1;
    suggestion.symbol = row.symbol;
    suggestion.value = cm / 100.0;
    suggestion.impractical = cm > kPracticalDistance * 100;
    out.append(suggestion);
}

} // namespace

bool FailsAgain(const TRoomProject &doc, TCheckKind kind)
{
    const std::optional<TRerun> rerun = RunAgain(doc, kind);
    return !rerun || rerun->ng;
}

bool BelowFireRoomMinimum(double totalArea)
{
    return AsPrinted(totalArea) < TExact::Fraction(8, 10);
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

QVector<TSuggestion> SuggestionsToPass(const TRoomProject &doc, const TCheckResult &check)
{
    QVector<TSuggestion> out;
    if (!check.ng)
        return out;
    // A row without a fitting has no quantity or distance that could count.
    const int used = UsedRows(check);
    bool fitted = false;
    for (int k = 0; k < used; ++k) {
        const TRowFacts facts = RowFacts(check, k);
        fitted = fitted || facts.fitted;
        if (facts.fitted)
            QuantitySuggestion(doc, check, k, facts.symbol, facts.quantity, out);
    }
    if (check.daylight) {
        for (int k = 0; k < used; ++k) {
            if (RowFacts(check, k).fitted)
                DistanceSuggestion(doc, *check.daylight, k, out);
        }
    }
    if (!fitted)
        out.append(MissingInputs(check));
    return out;
}

} // namespace sorami
