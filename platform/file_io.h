#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace sorami {

// The largest file a reader takes: thousands of times any real room, and
// small enough that reading one stays a few times its size in memory.
constexpr qint64 kReadLimit = 8 * 1024 * 1024;

// Reads a whole regular file of at most kReadLimit bytes; throws SoramiError
// "ファイル %s は開けません。 %s " (full path, reason) when it cannot be
// opened or read, is not a regular file (never blocking on a pipe) or is
// larger than the limit (refused before it is read).
QByteArray ReadFileBytes(const QString &path);
// The same for a path given as the system's bytes (a name that need not be
// UTF-8), which the error names as `shownPath`.
QByteArray ReadFileBytes(const QByteArray &nativePath, const QString &shownPath);

// Writes a whole file atomically: a temporary file in the target's folder
// is renamed over the target, so a failed write leaves the old file whole.
// A symbolic link is written through to its target; a target that is not
// a regular file is refused; the new file keeps the old one's permission
// bits (and owner, where allowed); the folder is synced after the rename.
// Replacing the name means a file with several hard links is split: the
// other names keep the old content, which is safer than rewriting it in
// place. Writers of one file take turns (TWriteLock), so none starts while
// another is between its look at the old file and its rename. Throws
// SoramiError "ファイル "%s" を作成できません。%s" (full path, reason).
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Writes every line followed by CR LF, in code page 932, as
// WriteFileAtomically does; a line holding a CR or LF would not read back
// as one line, so it is refused with the file-creation error before
// anything is touched.
void WriteLinesAtomically(const QString &path, const QStringList &lines);

// As WriteLinesAtomically, for a file the program reads back (a project):
// bytes beyond kReadLimit are refused with the file-creation error (reason
// FileTooLargeText) before anything is touched, since the file would never
// open again and the old one would be gone.
void WriteReadableLinesAtomically(const QString &path, const QStringList &lines);

// What a write that keeps the old file did.
struct TKeptWrite
{
    bool written = false; // false: the file held exactly these bytes already
    QString backup;       // the old file's backup, full path; empty when there was no old file
    QStringList removed;  // older backups removed to keep the count, full paths
};

// How many numbered backups of a replaced file stay beside it.
inline constexpr int kNumberedBackups = 9;

// As WriteLinesAtomically, but a file that holds exactly these bytes is
// left alone, and an old file that is replaced is kept first as a numbered
// backup beside the file it replaces, as GNU `cp --backup=numbered` names
// them (name.~1~, name.~2~, …, one more than the highest present); of those
// `keep` stay, the two oldest and the newest (PruneBackups), and the write
// names those it removed. The backup is a second name of the old file,
// given right before the rename, so the name is never missing; where the
// file system refuses hard links (FAT, some network file systems) it is a
// complete, synced copy with the old file's permission bits and times,
// made before the rename.
TKeptWrite WriteLinesKeepingBackups(const QString &path, const QStringList &lines, int keep);
// The same for the file's bytes, already encoded. Both are for a file the
// program reads back (te.txt): bytes beyond kReadLimit are refused as
// WriteReadableLinesAtomically refuses them, and the old file stays.
TKeptWrite WriteBytesKeepingBackups(const QString &path, const QByteArray &bytes, int keep);

// Test seam: called after the temporary file is written (and the old file
// given its backup name) and before it is renamed; returning false makes
// the write fail there.
using BeforeRenameHook = std::function<bool(const QString &targetPath)>;
void SetBeforeRenameHook(BeforeRenameHook hook);

// Test seam: called before the old file is given its backup name by a
// hard link; a nonzero errno makes the link fail with it, as a file system
// without hard links does.
using BackupLinkHook = std::function<int(const QString &targetPath)>;
void SetBackupLinkHook(BackupLinkHook hook);

// The name pattern of the writers' temporary files (".sorami-XXXXXX.tmp")
// and the age after which one left behind by a killed write is removed.
bool IsWriterTemporaryName(const QString &fileName);
constexpr int kStaleTemporarySeconds = 3600;

// Makes `folder` the current folder; throws the I/O error when it cannot.
void GoBackToFolder(const QString &folder);

// The full path of a name relative to the current folder, as messages show it.
QString FullPath(const QString &path);

} // namespace sorami
