#pragma once

// Reading the inputs of the law checks: exact numbers, and a stop of the
// check (not of the command) for what it cannot judge.

#include "checks/law_result.h"
#include "numeric/exact_decimal.h"

#include <QString>

namespace sorami {

// Ends the law check being computed; its whyNot is `why`.
[[noreturn]] void StopLawCheck(const QString &why);

// "③ 垂直距離" for row k counted from 0.
QString RowSubject(int k, const QString &what);

// "床面積が未入力".
QString FloorAreaMissing();

// The floor area: given and above 0.
TExact ReadLawFloorArea(const QString &text);

// A number of row k that must be given and not negative.
TExact ReadGivenNonNegative(const QString &text, int k, const QString &what);

// タテ or ヨコ of a picked fitting: a number (an empty cell is malformed,
// as in the classic check), not negative.
TExact ReadFittingNumber(const QString &text, int k, const QString &what);

// 数量: 1 for an empty box, else not negative.
TExact ReadLawQuantity(const QString &text, int k);

// 開口率 of a picked fitting: 0 to 1.
TExact ReadOpeningRatio(const QString &text, int k);

// A box of a row that does not count: only a malformed number stops the
// check, as it stops the classic one.
void CheckNumberText(const QString &text);

// Half up to 0.01, as the classic rounding reads an exact value.
TExact HalfUp2(const TExact &x);

// "床面積 12.5 × 1/7 = 1.79（切り上げ）": the product rounded up, marked so
// where the rounding moved it.
QString RequirementText(const TExact &floorArea, const QString &ratioText, const TExact &product);

// The check's close: required = up(floor area × ratio), its text when asked,
// the verdict; the check is judged.
void CloseLawCheck(TLawCheck &law, bool texts);

} // namespace sorami
