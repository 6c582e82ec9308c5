#pragma once

#include "checks/daylight_check.h"
#include "checks/law_result.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "project/room_project.h"

#include <QString>

#include <array>

namespace sorami {

// The classic 計　算 of a tab run on a copy of `doc`, without prompts:
// `record` (what a missing zoning or ratio keeps) becomes the new record
// when the calculation goes through. False when it stopped on an error.
bool ClassicOnCopy(const TRoomProject &doc, TDaylightCalc &record);
bool ClassicOnCopy(const TRoomProject &doc, TVentCalc &record);
bool ClassicOnCopy(const TRoomProject &doc, TSmokeCalc &record);

// The three tabs' notices for `doc` as it stands, as 開く shows them: both
// bases from the same inputs, nothing written. When the classic calculation
// of a tab stops on an error there is nothing to compare, but a law check
// that cannot be judged still says so. The classic records are the
// window's, which a calculation would start from; they are not changed.
std::array<QString, 3> NoticesOf(const TRoomProject &doc, TDaylightCalc daylight, TVentCalc vent, TSmokeCalc smoke);

} // namespace sorami
