#pragma once

#include "checks/check_kind.h"

namespace sorami::test {

// A fourth kind, 試行, registered by trial_kind.cpp in the one test that
// links it: every ventilation row with a fitting counts a tenth of its
// quantity in ㎡, against a twenty-fifth of the floor area; it runs when
// 換気 is ticked. Nothing but its row and its functions knows of it.
TCheckKind TrialKind();

} // namespace sorami::test
