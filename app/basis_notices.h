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

// The status line's notice for one tab: the difference of the law result
// from the classic one of the same snapshot. When the classic calculation
// stopped on an error there is nothing to compare; a law check that cannot
// be judged still says so.
QString NoticeOf(bool classicWentThrough, const TDaylightCalc &classic, const TLawDaylightResult &law);
QString NoticeOf(bool classicWentThrough, const TVentCalc &classic, const TLawVentResult &law);
QString NoticeOf(bool classicWentThrough, const TSmokeCalc &classic, const TLawSmokeResult &law);

// The three tabs' notices for `doc` as it stands (開く, a change to the
// classic basis): both bases from the same inputs, nothing written.
// The classic records are the window's, which a calculation would start
// from; they are not changed.
std::array<QString, 3> NoticesOf(const TRoomProject &doc, TDaylightCalc daylight, TVentCalc vent, TSmokeCalc smoke);

} // namespace sorami
