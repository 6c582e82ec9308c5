#pragma once

#include "checks/law_result.h"

namespace sorami {

// The daylighting check in the law basis, from the document as it is before
// the classic 計　算 writes anything (its "1" fills and emptied spec boxes
// would otherwise change what the law basis reads). Never throws: what
// stops the check (empty or non-positive floor area, no zoning or ratio, a
// row with d or h missing or both 0, a negative number, a malformed number)
// leaves it not judged, with the reason.
TLawDaylightResult LawDaylight(const TRoomProject &doc);
// The same without the texts a record or a sheet shows (coefficientSteps
// and requirementText stay empty), for checking changed rooms many times.
TLawDaylightResult LawDaylightFigures(const TRoomProject &doc);

// The area of a counted row of a judged result computed again from the
// numbers it holds, as the check computes it: what would pass changes the
// row's quantity or distance and computes again without reading a text.
TExact LawDaylightRowArea(TLawDaylightRow row, const TLawDaylightResult &law);

// The steps' rules, for reading a row another way (the comparison with the
// classic basis does):
// the road and distance limits of step 4 for zoning 0 to 2;
TExact LawDaylightLimit(const TExact &value, const TExact &d, int zoningIndex, bool roadFacing);
// 1 一般, 0.7 縁側, 3 天窓;
TExact LawSpecFactor(int spec);
// a × d / h − b of a counted row with h > 0, not rounded.
TExact LawUnroundedValue(const TLawDaylightRow &row, const TLawDaylightResult &law);

} // namespace sorami
