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

} // namespace sorami
