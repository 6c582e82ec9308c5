#pragma once

#include "project/room_project.h"

namespace sorami {

// Every result, sum and verdict panel of the three tabs back to what クリア
// leaves there (a verdict panel that still shows its start-up caption keeps
// it); no input changes. For a change of basis: no panel may go on showing
// a verdict of the basis no longer in force.
void ClearResultPanels(TRoomProject &doc);

} // namespace sorami
