#include "dwelling/room_files.h"
#include "platform/room_paths.h"
#include "platform/sorami_error.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace sorami {

using namespace Qt::StringLiterals;

namespace {

// The real path of a file, or of the deepest folder above it that exists
// followed by the rest: a missing file in a linked folder still shows
// where the link leads.
QString RealPath(const QString &path)
{
    QString rest;
    QString head = QDir::cleanPath(path);
    for (;;) {
        const QString real = QFileInfo(head).canonicalFilePath();
        if (!real.isEmpty())
            return rest.isEmpty() ? real : real + u'/' + rest;
        const qsizetype slash = head.lastIndexOf(u'/');
        if (slash <= 0)
            return QString();
        rest = rest.isEmpty() ? head.mid(slash + 1) : head.mid(slash + 1) + u'/' + rest;
        head = head.left(slash);
    }
}

bool Within(const QString &path, const QString &folder)
{
    return folder == u"/"_s ? path.startsWith(u'/') : path.startsWith(folder + u'/');
}

} // namespace

QList<TRoomFile> DwellingRoomFiles(const TDwelling &dwelling, const QString &dwellingPath, const QString &shownName)
{
    const auto fail = [&shownName](const QString &message) { throw SoramiError(shownName + u": "_s + message); };
    const QString folder = QFileInfo(dwellingPath).absolutePath();
    const QString realFolder = RealPath(folder);
    QList<TRoomFile> files;
    QList<std::pair<TFileId, qsizetype>> seen;
    for (const TDwellingRoom &room : dwelling.rooms) {
        if (!room.IsProjectRoom())
            continue;
        TRoomFile file{room.id, room.project, QDir(folder).filePath(room.project)};
        const QString real = RealPath(file.path);
        if (!realFolder.isEmpty() && !real.isEmpty() && !Within(real, realFolder))
            fail(u"部屋ファイル %1 が住戸ファイルのフォルダの外にあります"_s.arg(room.project));
        if (const std::optional<TFileId> fileId = FileIdOf(file.path)) {
            for (const auto &[id, index] : seen) {
                if (id == *fileId) {
                    const TRoomFile &first = files.at(index);
                    fail(u"部屋ファイル %1 を部屋 \"%2\" と \"%3\" が使っています"_s.arg(first.project, first.roomId, room.id));
                }
            }
            seen.append({*fileId, files.size()});
        }
        files << file;
    }
    return files;
}

} // namespace sorami
