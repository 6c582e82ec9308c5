#pragma once

#include "checks/law_daylight.h"
#include "checks/law_opening.h"

#include <optional>

namespace sorami {

// The three law checks of one snapshot, in one call. With onlyTicked the
// checks whose 採光/換気/排煙 box is not ticked are left out, as the summary
// runs them.
struct TLawChecks
{
    std::optional<TLawDaylightResult> daylight;
    std::optional<TLawVentResult> vent;
    std::optional<TLawSmokeResult> smoke;
};
TLawChecks ComputeLawChecks(const TRoomProject &doc, bool onlyTicked = false);

} // namespace sorami
