#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace sorami {

// Numbered backups beside a file, named as GNU `cp --backup=numbered`
// names them: name.~1~, name.~2~, …; the number has no leading zero and
// may have any number of digits. Names are in the system's encoding.

// The numbers of the backups of `fileName` in `folder`, lowest first.
QByteArrayList BackupNumbers(const QByteArray &folder, const QByteArray &fileName);
// One more than the highest of `numbers` (lowest first), "1" for none.
QByteArray NextBackupNumber(const QByteArrayList &numbers);
QByteArray BackupName(const QByteArray &fileName, const QByteArray &number);
// How many of the lowest-numbered backups outlive the rotation: the first
// is usually the user's own file, from before the program replaced it.
inline constexpr int kOldestBackupsKept = 2;

// Leaves at most `keep` (at least 1) backups: the kOldestBackupsKept
// lowest-numbered (fewer when `keep` is smaller, the newest always stays)
// and the newest; removes those between, oldest first, and gives the full
// paths of those it removed.
QByteArrayList PruneBackups(const QByteArray &folder, const QByteArray &fileName, int keep);

} // namespace sorami
