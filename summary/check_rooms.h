#pragma once

#include "summary/room_check.h"
#include "summary/room_paths.h"

#include <QStringList>
#include <QVector>

namespace sorami {

// Checks every file in `basis` with `jobs` worker threads (at least one);
// the results are in the order of `files` whatever the number of workers.
QVector<TRoomResult> CheckRooms(const QStringList &files, int jobs, TBasis basis = TBasis::Classic);

// The same for the summary's lines (see ExpandRoomPaths); a line with an
// error is a room with that error.
QVector<TRoomResult> CheckRooms(const QVector<TRoomPath> &lines, int jobs, TBasis basis = TBasis::Classic);

} // namespace sorami
