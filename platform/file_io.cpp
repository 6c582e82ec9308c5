#include "platform/file_io.h"

#include "platform/sorami_error.h"
#include "platform/system_error_text.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorami {
namespace {

BeforeRenameHook &Hook()
{
    static BeforeRenameHook hook;
    return hook;
}

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

[[noreturn]] void ThrowCreateError(const QString &path, int code)
{
    throw SoramiError(QStringLiteral("ファイル \"%1\" を作成できません。%2")
                          .arg(QDir::toNativeSeparators(FullPath(path)), SystemErrorText(code)));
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

} // namespace

QString FullPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

QByteArray ReadFileBytes(const QString &path)
{
    const QByteArray native = Native(path);
    int code = 0;
    QByteArray data;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        code = errno;
    } else {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            code = EACCES;
        } else {
            char buf[65536];
            for (;;) {
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n > 0) {
                    data.append(buf, n);
                } else if (n == 0) {
                    break;
                } else if (errno != EINTR) {
                    code = errno;
                    break;
                }
            }
        }
        ::close(fd);
    }
    if (code != 0)
        throw SoramiError(QStringLiteral("ファイル %1 は開けません。 %2 ")
                              .arg(QDir::toNativeSeparators(FullPath(path)), SystemErrorText(code)));
    return data;
}

void WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    const QByteArray targetName = Native(target.absoluteFilePath());
    struct stat st {};
    const bool exists = ::stat(targetName.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        ThrowCreateError(path, EISDIR);
    // A file or folder without its owner's write permission is read-only,
    // for root too, as a read-only attribute would be; renaming over the
    // file would otherwise replace it.
    if (exists && ((st.st_mode & S_IWUSR) == 0 || ::access(targetName.constData(), W_OK) != 0))
        ThrowCreateError(path, EACCES);
    struct stat folder {};
    const QByteArray folderName = Native(target.absolutePath());
    if (::stat(folderName.constData(), &folder) == 0 && (folder.st_mode & S_IWUSR) == 0)
        ThrowCreateError(path, EACCES);

    QByteArray tempName = Native(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                 + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        ThrowCreateError(path, errno);
    const mode_t mode = exists ? (st.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    int code = 0;
    if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 && Hook() && !Hook()(path))
        code = EIO;
    if (code == 0 && ::rename(tempName.constData(), targetName.constData()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(tempName.constData());
        ThrowCreateError(path, code);
    }
}

void SetBeforeRenameHook(BeforeRenameHook hook)
{
    Hook() = std::move(hook);
}

void GoBackToFolder(const QString &folder)
{
    if (::chdir(Native(folder).constData()) != 0)
        throw SoramiError(InOutErrorText(errno));
}

} // namespace sorami
