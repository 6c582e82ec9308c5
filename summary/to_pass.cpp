#include "summary/to_pass.h"

#include "checks/check_inputs.h"
#include "checks/prompter.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <cmath>
#include <functional>

namespace sorami {
namespace {

class SilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

constexpr double kQuantityLimit = 1e9; // beyond this no quantity is worth naming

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

template <typename Calc>
void RowFacts(const Calc &calc, int k, QString &symbol, double &quantity)
{
    symbol = calc.rows[k].symbol;
    quantity = calc.rows[k].quantity;
}

void QuantitySuggestion(const TRoomProject &doc, const TCheckResult &check, int k, const QString &symbol,
                        double quantity, QVector<TSuggestion> &out)
{
    const auto passes = [&](qint64 n) {
        TRoomProject changed = doc;
        *QuantityText(changed, check.kind, k) = QString::number(n);
        return !FailsAgain(changed, check.kind);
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
        return !FailsAgain(changed, TCheckKind::Daylight);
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
    out.append(suggestion);
}

} // namespace

bool FailsAgain(const TRoomProject &doc, TCheckKind kind)
{
    TRoomProject copy = doc;
    SilentPrompter prompter;
    try {
        switch (kind) {
        case TCheckKind::Daylight: {
            TDaylightCalc calc;
            CalculateDaylight(copy, calc, prompter);
            return IsNg(calc);
        }
        case TCheckKind::Ventilation: {
            TVentCalc calc;
            CalculateVent(copy, calc, prompter);
            return IsNg(calc);
        }
        case TCheckKind::Smoke: {
            TSmokeCalc calc;
            CalculateSmoke(copy, calc, prompter);
            return IsNg(calc);
        }
        }
    } catch (const SoramiError &) {
        return true;
    }
    return true;
}

QString MarginText(double margin)
{
    return margin < 0 ? FormatNumber(margin) : u'+' + FormatNumber(margin);
}

QString SuggestionText(const TSuggestion &suggestion)
{
    const QString row = CircledRowMark(suggestion.row - 1) + suggestion.symbol;
    if (suggestion.change == TSuggestion::Change::HorizontalDistance)
        return row + QStringLiteral(" 水平距離 ") + FormatNumber(suggestion.value) + QStringLiteral(" m");
    if (suggestion.none)
        return row + QStringLiteral(" 数量では不可");
    return row + QStringLiteral(" 数量 ") + FormatNumber(suggestion.value);
}

QVector<TSuggestion> SuggestionsToPass(const TRoomProject &doc, const TCheckResult &check)
{
    QVector<TSuggestion> out;
    if (!check.ng)
        return out;
    const int used = UsedRows(check);
    for (int k = 0; k < used; ++k) {
        QString symbol;
        double quantity = 0;
        if (check.daylight)
            RowFacts(*check.daylight, k, symbol, quantity);
        else if (check.vent)
            RowFacts(*check.vent, k, symbol, quantity);
        else
            RowFacts(*check.smoke, k, symbol, quantity);
        QuantitySuggestion(doc, check, k, symbol, quantity, out);
    }
    if (check.daylight) {
        for (int k = 0; k < used; ++k)
            DistanceSuggestion(doc, *check.daylight, k, out);
    }
    return out;
}

} // namespace sorami
