#pragma once

#include "summary/room_check.h"

#include <QStringList>
#include <QVector>

namespace sorami {

// Checks every file with `jobs` worker threads (at least one); the results
// are in the order of `files` whatever the number of workers.
QVector<TRoomResult> CheckRooms(const QStringList &files, int jobs);

} // namespace sorami
