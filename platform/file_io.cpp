#include "platform/file_io.h"

#include "platform/numbered_backup.h"
#include "platform/sorami_error.h"
#include "platform/system_error_text.h"
#include "platform/text_codec.h"
#include "platform/write_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX calls rather than QSaveFile: keeping the owner, syncing the folder and naming each errno need them.
namespace sorami {
namespace {

constexpr char kTempPrefix[] = ".sorami-";
constexpr char kTempSuffix[] = ".tmp";
constexpr int kTempRandom = 6;

BeforeRenameHook &Hook()
{
    static BeforeRenameHook hook;
    return hook;
}

BackupLinkHook &LinkHook()
{
    static BackupLinkHook hook;
    return hook;
}

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

[[noreturn]] void ThrowOpenError(const QString &path, const QString &reason)
{
    throw SoramiError(QStringLiteral("ファイル %1 は開けません。 %2 ")
                          .arg(QDir::toNativeSeparators(FullPath(path)), reason));
}

[[noreturn]] void ThrowCreateError(const QString &path, const QString &reason)
{
    throw SoramiError(QStringLiteral("ファイル \"%1\" を作成できません。%2")
                          .arg(QDir::toNativeSeparators(FullPath(path)), reason));
}

[[noreturn]] void ThrowCreateError(const QString &path, int code)
{
    ThrowCreateError(path, SystemErrorText(code));
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Reads to the end, at most kReadLimit + 1 bytes, so a file that grows
// while it is read is caught too. 0, or the errno; -1 when over the limit.
int ReadAllBounded(int fd, qint64 sizeHint, QByteArray &data)
{
    qint64 capacity = std::min<qint64>(sizeHint, kReadLimit) + 1;
    data.resize(static_cast<qsizetype>(capacity));
    qint64 used = 0;
    for (;;) {
        if (used == capacity) {
            if (capacity > kReadLimit)
                return -1;
            capacity = std::min<qint64>(capacity * 2 + 65536, kReadLimit + 1);
            data.resize(static_cast<qsizetype>(capacity));
        }
        const ssize_t n = ::read(fd, data.data() + used, static_cast<size_t>(capacity - used));
        if (n > 0) {
            used += n;
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    data.resize(static_cast<qsizetype>(used));
    data.squeeze();
    return 0;
}

QByteArray DirName(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The path a write lands on: symbolic links followed to their final target
// (which need not exist yet). 0, or the errno.
int ResolveLinks(QByteArray &path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        QByteArray link(static_cast<qsizetype>(st.st_size > 0 ? st.st_size + 1 : 4096), '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), static_cast<size_t>(link.size()));
        if (n < 0)
            return errno;
        link.resize(static_cast<qsizetype>(n));
        path = link.startsWith('/') ? link : DirName(path) + '/' + link;
    }
    return ELOOP;
}

QByteArray TempName(const QByteArray &folder)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folder + '/' + kTempPrefix;
    for (int k = 0; k < kTempRandom; ++k)
        name += letters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof letters - 1))];
    return name + kTempSuffix;
}

// A killed write can leave a linked temporary file between its link and its
// rename (or, without unnamed files, during the whole write): such files of
// our own naming that nobody has touched for an hour are removed.
void RemoveStaleTemporaries(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (!IsWriterTemporaryName(QFile::decodeName(entry->d_name)))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && now - st.st_mtime > kStaleTemporarySeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// An unnamed file in `folder` where the system has them, else a named one;
// `named` is then its name. -1 with errno on failure.
int CreateTemporary(const QByteArray &folder, QByteArray &named)
{
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = TempName(folder);
        const int made = ::open(named.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made >= 0 || errno != EEXIST)
            return made;
    }
    return -1;
}

// Gives an unnamed file a temporary name in `folder`. 0, or the errno.
int LinkTemporary(int fd, const QByteArray &folder, QByteArray &named)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = TempName(folder);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int SyncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int code = 0;
    // Some file systems cannot sync a folder; the rename is then as durable as they make it.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        code = errno;
    ::close(fd);
    return code;
}

// The last part of a path.
QByteArray BaseName(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Errors of a file system that has no hard links, or none for this file:
// FAT, some network file systems, a file at its link limit.
bool LinksRefused(int code)
{
    switch (code) {
    case EPERM:
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
    case EXDEV:
    case EMLINK:
    case ENOSYS:
        return true;
    default:
        return false;
    }
}

// Copies the file at `target` to the new name `copy`: its bytes, permission
// bits, owner where allowed and times, synced. 0, or the errno (EEXIST
// when the name is taken); a copy that fails is removed.
int CopyBackup(const QByteArray &target, const QByteArray &copy)
{
    const int from = ::open(target.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (from < 0)
        return errno;
    struct stat st {};
    if (::fstat(from, &st) != 0) {
        const int code = errno;
        ::close(from);
        return code;
    }
    const int to = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0) {
        const int code = errno;
        ::close(from);
        return code;
    }
    int code = 0;
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(from, chunk.data(), static_cast<size_t>(chunk.size()));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            break;
        }
        if (!WriteAll(to, QByteArray::fromRawData(chunk.constData(), n))) {
            code = errno;
            break;
        }
    }
    if (code == 0 && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
        if (::fchown(to, st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(to, static_cast<uid_t>(-1), st.st_gid);
        }
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (code == 0 && (::fchmod(to, st.st_mode & 07777) != 0 || ::futimens(to, times) != 0 || ::fsync(to) != 0))
        code = errno;
    if (::close(to) != 0 && code == 0)
        code = errno;
    ::close(from);
    if (code != 0)
        ::unlink(copy.constData());
    return code;
}

// Keeps the file at `target` under its next numbered backup name beside
// it, `backup`: a second name of the file, or where the file system gives
// none, a copy. 0, or the errno.
int KeepBackup(const QByteArray &target, QByteArray &backup)
{
    const QByteArray folder = DirName(target);
    const QByteArray name = BaseName(target);
    QByteArray number = NextBackupNumber(BackupNumbers(folder, name));
    int code = 0;
    // A name taken meanwhile (by hand, or by a writer that ignores the lock) moves on to the next number.
    for (int attempt = 0; attempt < 100; ++attempt) {
        backup = folder + '/' + BackupName(name, number);
        code = LinkHook() ? LinkHook()(QFile::decodeName(target)) : 0;
        if (code == 0)
            code = ::link(target.constData(), backup.constData()) == 0 ? 0 : errno;
        if (LinksRefused(code))
            code = CopyBackup(target, backup);
        if (code != EEXIST)
            break;
        number = NextBackupNumber({number});
    }
    if (code != 0)
        backup.clear();
    return code;
}

void RefuseBrokenLines(const QString &path, const QStringList &lines)
{
    const qsizetype broken = FirstBrokenLine(lines);
    if (broken >= 0) {
        QString shown = InputExcerpt(lines.at(broken));
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("↵")).replace(u'\r', u'↵').replace(u'\n', u'↵');
        ThrowCreateError(path, QStringLiteral("改行を含む欄は書き込めません: '%1'").arg(shown));
    }
}

void RefuseOverReadLimit(const QString &path, const QByteArray &bytes)
{
    if (bytes.size() > kReadLimit)
        ThrowCreateError(path, FileTooLargeText());
}

} // namespace

QString FullPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

QByteArray ReadFileBytes(const QString &path)
{
    return ReadFileBytes(Native(path), path);
}

QByteArray ReadFileBytes(const QByteArray &native, const QString &path)
{
    // Looked at before it is opened, so a device is never opened at all.
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        ThrowOpenError(path, SystemErrorText(errno));
    if (S_ISDIR(st.st_mode))
        ThrowOpenError(path, SystemErrorText(EACCES));
    if (!S_ISREG(st.st_mode))
        ThrowOpenError(path, NotRegularFileText());
    if (st.st_size > kReadLimit)
        ThrowOpenError(path, FileTooLargeText());

    // Non-blocking, so a pipe put in its place since the look still cannot hang the open.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        ThrowOpenError(path, SystemErrorText(errno));
    QByteArray data;
    int code = 0;
    if (::fstat(fd, &st) != 0)
        code = errno;
    else if (S_ISDIR(st.st_mode))
        code = EACCES;
    else if (!S_ISREG(st.st_mode))
        code = -2;
    else
        code = ReadAllBounded(fd, st.st_size, data);
    ::close(fd);
    if (code == -1)
        ThrowOpenError(path, FileTooLargeText());
    if (code == -2)
        ThrowOpenError(path, NotRegularFileText());
    if (code != 0)
        ThrowOpenError(path, SystemErrorText(code));
    return data;
}

namespace {

// The atomic write; with `keep` above 0 the old file, when there is one, is
// first kept under a numbered backup name beside it (a hard link, or a
// copy where there are none, made right before the rename, so the old
// content stays on disk and the name is never missing), of which `keep`
// stay: the backup, and the older ones removed.
// With `leaveSame`, a file that holds exactly these bytes is left alone.
// Writers of one file take turns from the comparison to the rename, so the
// second sees the first one's file, keeps it as its backup and numbers its
// own after it.
TKeptWrite WriteAtomically(const QString &path, const QByteArray &bytes, int keep, bool leaveSame)
{
    QByteArray targetName = Native(FullPath(path));
    if (const int code = ResolveLinks(targetName))
        ThrowCreateError(path, code);
    const TWriteLock lock(targetName);
    if (leaveSame) {
        // A file that cannot be read is not known to hold the same bytes.
        try {
            if (ReadFileBytes(targetName, path) == bytes)
                return {};
        } catch (const SoramiError &) {
        }
    }
    struct stat st {};
    const bool exists = ::stat(targetName.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        ThrowCreateError(path, EISDIR);
    if (exists && !S_ISREG(st.st_mode))
        ThrowCreateError(path, NotRegularFileText());
    // A file or folder without its owner's write permission is read-only,
    // for root too, as a read-only attribute would be; renaming over the
    // file would otherwise replace it.
    if (exists && ((st.st_mode & S_IWUSR) == 0 || ::access(targetName.constData(), W_OK) != 0))
        ThrowCreateError(path, EACCES);
    const QByteArray folderName = DirName(targetName);
    struct stat folder {};
    if (::stat(folderName.constData(), &folder) == 0 && (folder.st_mode & S_IWUSR) == 0)
        ThrowCreateError(path, EACCES);

    RemoveStaleTemporaries(folderName);
    QByteArray tempName;
    const int fd = CreateTemporary(folderName, tempName);
    if (fd < 0)
        ThrowCreateError(path, errno);
    const mode_t mode = exists ? (st.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    // The old file's owner where the system lets us keep it; not being
    // allowed to is no reason to fail the write.
    if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        }
    }
    int code = 0;
    if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        code = errno;
    if (code == 0 && tempName.isEmpty())
        code = LinkTemporary(fd, folderName, tempName);
    if (::close(fd) != 0 && code == 0)
        code = errno;
    QByteArray backup;
    if (code == 0 && exists && keep > 0)
        code = KeepBackup(targetName, backup);
    if (code == 0 && Hook() && !Hook()(path))
        code = EIO;
    if (code == 0 && ::rename(tempName.constData(), targetName.constData()) != 0)
        code = errno;
    if (code != 0) {
        // The old file keeps its name; a second one would only mislead.
        if (!backup.isEmpty())
            ::unlink(backup.constData());
        if (!tempName.isEmpty())
            ::unlink(tempName.constData());
        ThrowCreateError(path, code);
    }
    TKeptWrite kept;
    kept.written = true;
    kept.backup = QFile::decodeName(backup);
    if (!backup.isEmpty()) {
        for (const QByteArray &gone : PruneBackups(folderName, BaseName(targetName), keep))
            kept.removed.append(QFile::decodeName(gone));
    }
    if (const int synced = SyncFolder(folderName))
        ThrowCreateError(path, synced);
    return kept;
}

} // namespace

void WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    WriteAtomically(path, bytes, 0, false);
}

void WriteLinesAtomically(const QString &path, const QStringList &lines)
{
    RefuseBrokenLines(path, lines);
    WriteFileAtomically(path, EncodeLines(lines));
}

void WriteReadableLinesAtomically(const QString &path, const QStringList &lines)
{
    RefuseBrokenLines(path, lines);
    const QByteArray bytes = EncodeLines(lines);
    RefuseOverReadLimit(path, bytes);
    WriteFileAtomically(path, bytes);
}

TKeptWrite WriteLinesKeepingBackups(const QString &path, const QStringList &lines, int keep)
{
    RefuseBrokenLines(path, lines);
    return WriteBytesKeepingBackups(path, EncodeLines(lines), keep);
}

TKeptWrite WriteBytesKeepingBackups(const QString &path, const QByteArray &bytes, int keep)
{
    RefuseOverReadLimit(path, bytes);
    return WriteAtomically(path, bytes, keep, true);
}

void SetBeforeRenameHook(BeforeRenameHook hook)
{
    Hook() = std::move(hook);
}

void SetBackupLinkHook(BackupLinkHook hook)
{
    LinkHook() = std::move(hook);
}

bool IsWriterTemporaryName(const QString &fileName)
{
    const qsizetype prefix = sizeof kTempPrefix - 1;
    const qsizetype suffix = sizeof kTempSuffix - 1;
    return fileName.size() == prefix + kTempRandom + suffix && fileName.startsWith(QLatin1String(kTempPrefix))
        && fileName.endsWith(QLatin1String(kTempSuffix));
}

void GoBackToFolder(const QString &folder)
{
    if (::chdir(Native(folder).constData()) != 0)
        throw SoramiError(InOutErrorText(errno));
}

} // namespace sorami
