#pragma once

#include "checks/law_result.h"
#include "project/room_project.h"

#include <QString>

#include <array>

namespace sorami {

// The three tabs' notices for `doc` as it stands, as 開く shows them: both
// bases from the same inputs, the classic one from records at zero (as
// sorami-check starts), nothing written. When the classic calculation of a
// tab stops on an error there is nothing to compare, but a law check that
// cannot be judged still says so.
std::array<QString, 3> NoticesOf(const TRoomProject &doc);

// A change of basis: each tab of `doc` that shows a result (its panels are
// not as クリア leaves them) shows instead what 計　算 in `basis` would show,
// from a record at zero, without its prompts and without writing any
// input; a classic calculation that stops on an error leaves its tab's
// panels as クリア does. Tabs that show no result stay as they are, so a
// room nobody calculated is not changed. Returns the classic basis's
// notices of the tabs shown (none in the law basis).
std::array<QString, 3> ShowResultsInBasis(TRoomProject &doc, TBasis basis);

} // namespace sorami
