#pragma once

#include "project/room_project.h"

namespace sorami {

// 新規作成 on the document: every input, result and verdict back to its reset
// state, the radio groups to 住居系 and 1/7. The caller empties the log.
void NewProject(TRoomProject &doc);

// Ａ　Ｃ: as NewProject, but the radio groups keep their selection.
void ClearAll(TRoomProject &doc);

// Every spec box of the daylighting rows to 一般, selected.
void ResetSpecBoxes(TRoomProject &doc);

// Rebuilt pick entries leave no symbol box with a selection; with
// `emptySymbols` their texts are emptied too, otherwise they stay.
void DropPicks(TRoomProject &doc, bool emptySymbols);

} // namespace sorami
