#pragma once

// One check that ran, as every caller above the checks reads it: its
// verdict and figures in the basis in force, and its kind's payloads.

#include "checks/check_kind.h"
#include "checks/law_difference.h"
#include "numeric/exact_decimal.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace sorami {

// An input a check cannot go without.
enum class TInput { Fitting, HorizontalDistance, VerticalDistance };

// One change that makes a failing check pass: a row's quantity, or for
// daylighting a row's horizontal distance; or, when no row with a fitting
// takes part, the inputs that are missing.
struct TSuggestion
{
    enum class Change { Quantity, HorizontalDistance, MissingInput };
    Change change = Change::Quantity;
    int row = 0;       // from 1; 0 for missing inputs of no particular row
    QString symbol;
    double value = 0;  // the whole quantity, or the distance in metres
    bool none = false; // no quantity of this row's fitting can make it pass
    bool impractical = false;  // more than one room could hold
    QVector<TInput> missing;   // for MissingInput, in the order of the row

    bool operator==(const TSuggestion &) const = default;
};

// One ticked check that ran in the basis in force: its verdict and figures,
// its records and the log lines its 決　定 appended. In the classic basis
// the law basis's result of the same snapshot stands beside the classic one.
struct TCheckResult
{
    TCheckKind kind = TCheckKind::Daylight;
    bool ng = false;
    bool cannotJudge = false;         // law basis only: the check cannot be judged (ng is false)
    double requiredArea = 0;          // the basis in force's figures (the law's exact ones as doubles)
    double totalArea = 0;
    TExact margin;                    // negative is the shortfall: ShownMargin, or the law's total − required
    QVector<TSuggestion> toPass;      // for a check that gives ＮＧ
    // The kind's classic record (classic basis), read through its row.
    std::shared_ptr<const void> record;
    // The kind's law result (both bases), of the row's own type.
    std::shared_ptr<const TLawCheck> law;
    TLawDifference lawDifference;     // classic basis: how the law result stands against the classic one
    QStringList logLines;
};

// The classic record of a check whose kind's record is a `Record`.
template <typename Record>
const Record &RecordOf(const TCheckResult &check)
{
    return *static_cast<const Record *>(check.record.get());
}

// The law result of a check whose kind's law result is a `Law`.
template <typename Law>
const Law &LawOf(const TCheckResult &check)
{
    return static_cast<const Law &>(*check.law);
}

// The law result of the check; null when it has none.
inline const TLawCheck *LawResultOf(const TCheckResult &check)
{
    return check.law.get();
}

// The law basis's verdict: ＮＧ only when it judged the check and found it short.
inline bool LawNg(const TCheckResult &check)
{
    const TLawCheck *law = LawResultOf(check);
    return law && law->judged && law->ng;
}

// A note on what the check leaves to the designer.
struct TAdvisory
{
    TCheckKind kind = TCheckKind::Daylight;
    QString article; // the provision it refers to
    QString text;    // ends with 確認してください

    bool operator==(const TAdvisory &) const = default;
};

// What the distance search needs of a daylighting row: the zone's a and b,
// the row's h and spec factor.
struct TDistanceFacts
{
    double zoneFactor = 0;
    double zoneOffset = 0;
    double verticalDistance = 0;
    double specFactor = 1;
    // What solving the distance needs beside: the row's area, what its
    // coefficient multiplies (opening area × quantity), whether the row
    // faces a road, and whether the spec factor multiplies after the
    // limits (the law basis's order).
    double rowArea = 0;
    double openingTimesQuantity = 0;
    bool roadFacing = false;
    bool factorAfterLimits = false;
};

} // namespace sorami
