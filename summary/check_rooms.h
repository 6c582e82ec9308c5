#pragma once

#include "summary/room_check.h"

#include <QStringList>
#include <QVector>

namespace sorami {

// Checks every file with `jobs` worker threads (at least one); the results
// are in the order of `files` whatever the number of workers.
QVector<TRoomResult> CheckRooms(const QStringList &files, int jobs);

// The rooms that PATH arguments stand for (see ExpandRoomPaths), checked;
// a folder without project files is listed as a room with that error.
QVector<TRoomResult> CheckRoomPaths(const QStringList &paths, int jobs);

} // namespace sorami
