#include "cli/sheet_target.h"

#include "platform/system_error_text.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorami {

QString SheetTargetRefusal(const QString &path, const QVector<TRoomPath> &rooms)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // A new file, or a folder or device, which the writer refuses itself.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const TFileId id = FileIdOf(st);
    for (const TRoomPath &room : rooms) {
        if (room.id == id)
            return QStringLiteral("--sheet に指定した %1 は確認する部屋のファイルです（上書きしません）").arg(path);
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return QStringLiteral("--sheet に指定した %1 は読めないため PDF か確かめられません（上書きしません）。%2")
            .arg(path, SystemErrorText(errno));
    char head[5] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n != sizeof head || QByteArray(head, sizeof head) != "%PDF-")
        return QStringLiteral("--sheet に指定した %1 は PDF ではありません（上書きしません）").arg(path);
    return {};
}

} // namespace sorami
