#pragma once

#include <QStringList>

namespace sorami {

// The project files that PATH arguments stand for: a folder stands for
// every file ending in ".srm" below it, at any depth; anything else for
// itself (a missing file then fails as that room's error). Sorted by the
// bytes of the UTF-8 path, each file once. A folder without any project
// file goes to `emptyFolders`.
QStringList ExpandRoomPaths(const QStringList &paths, QStringList *emptyFolders = nullptr);

// The order rooms are listed in: the bytes of the UTF-8 path.
bool PathOrderLess(const QString &a, const QString &b);

} // namespace sorami
