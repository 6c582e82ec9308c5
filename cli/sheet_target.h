#pragma once

#include "platform/room_paths.h"

#include <QString>
#include <QVector>

namespace sorami {

// Why the calculation sheet must not be written to `path`: it is one of the
// rooms (by any name), or an existing file that does not begin with
// "%PDF-". Empty when it may be written.
QString SheetTargetRefusal(const QString &path, const QVector<TRoomPath> &rooms);

} // namespace sorami
