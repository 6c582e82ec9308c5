#pragma once

#include "checks/law_result.h"

namespace sorami {

// The ventilation check in the law basis: every row with a fitting counts;
// required up(floor / 20), for 火気使用室 max(up(floor / 10), 0.8). From the
// document before the classic 計　算 writes it; never throws (see LawDaylight).
TLawVentResult LawVent(const TRoomProject &doc);

// The smoke-exhaust check in the law basis: every row with a fitting counts
// with at most min(有効高さ, タテ, 0.8) of its height; required up(floor / 50).
TLawSmokeResult LawSmoke(const TRoomProject &doc);

// The same without requirementText, for checking changed rooms many times.
TLawVentResult LawVentFigures(const TRoomProject &doc);
TLawSmokeResult LawSmokeFigures(const TRoomProject &doc);

// A counted row's area from the numbers it holds, as the check computes it
// (what would pass changes the quantity and computes again).
TExact LawVentRowArea(const TLawOpeningRow &row);
TExact LawSmokeRowArea(const TLawOpeningRow &row);

} // namespace sorami
