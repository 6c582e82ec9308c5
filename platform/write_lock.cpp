#include "platform/write_lock.h"

#include <QStringBuilder>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorami {
namespace {

LockWaitHook &WaitHook()
{
    static LockWaitHook hook;
    return hook;
}

// Each retry follows a holder that finished and removed its file, so a few
// are plenty; a file system whose names and open files disagree on the
// file's identity would otherwise retry for ever.
constexpr int kLockAttempts = 100;

// Opened for writing where allowed (a lock emulated over the network needs
// it), else for reading. -1 when it cannot be opened at all.
int OpenLockFile(const QByteArray &path)
{
    const int flags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    const int fd = ::open(path.constData(), O_RDWR | flags, 0666);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(path.constData(), O_RDONLY | flags, 0666);
}

// 0 once locked, else the errno of a system that cannot lock this file.
int Lock(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return errno;
        if (WaitHook())
            WaitHook()();
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR)
                return errno;
        }
        break;
    }
    return 0;
}

bool SameFile(int fd, const QByteArray &path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

QByteArray TWriteLock::FileName(const QByteArray &fileName)
{
    return QByteArray(1, '.') + fileName + ".sorami-lock";
}

TWriteLock::TWriteLock(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    m_path = target.left(slash + 1) + FileName(target.mid(slash + 1));
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const int fd = OpenLockFile(m_path);
        if (fd < 0)
            return;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || Lock(fd) != 0) {
            ::close(fd);
            return;
        }
        // The holder before us may have removed the file we waited on.
        if (SameFile(fd, m_path)) {
            m_fd = fd;
            return;
        }
        ::close(fd);
    }
}

TWriteLock::~TWriteLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a writer waiting on it then finds it gone and takes a new one.
    ::unlink(m_path.constData());
    ::close(m_fd);
}

void SetLockWaitHook(LockWaitHook hook)
{
    WaitHook() = std::move(hook);
}

} // namespace sorami
