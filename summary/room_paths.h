#pragma once

#include <QStringList>

namespace sorami {

// The project files that PATH arguments stand for: a folder stands for
// every file ending in ".srm" below it, at any depth; anything else for
// itself (a missing file then fails as that room's error). Sorted by the
// bytes of the UTF-8 path, each file once.
QStringList ExpandRoomPaths(const QStringList &paths);

} // namespace sorami
