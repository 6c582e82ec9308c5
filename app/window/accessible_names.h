#pragma once

#include "app/window/control_index.h"

namespace sorami {

// Gives every input, result panel and command of the window a name (and
// the クリア buttons a description) that a screen reader speaks, in
// Japanese, and makes the captions the buddies of their fields. Nothing
// visible changes.
void NameControlsForAssistiveTechnology(const TControlIndex &controls);

} // namespace sorami
