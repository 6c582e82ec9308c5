#include "summary/room_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace sorami {

bool PathOrderLess(const QString &a, const QString &b)
{
    // Byte order of UTF-8 is code point order, which QString's UTF-16
    // order is not for characters beyond U+FFFF.
    return a.toUtf8() < b.toUtf8();
}

QStringList ExpandRoomPaths(const QStringList &paths, QStringList *emptyFolders)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            files.append(path);
            continue;
        }
        // Symbolic links to folders are not followed: a link back up the
        // tree would list rooms for ever.
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        bool found = false;
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.endsWith(QLatin1String(".srm"))) {
                files.append(QDir::cleanPath(file));
                found = true;
            }
        }
        if (!found && emptyFolders)
            emptyFolders->append(path);
    }
    std::sort(files.begin(), files.end(), PathOrderLess);
    // The same file reached twice (a folder and a file in it) is one room.
    QStringList unique;
    QSet<QString> seen;
    for (const QString &file : files) {
        const QString key = QFileInfo(file).absoluteFilePath();
        if (!seen.contains(key)) {
            seen.insert(key);
            unique.append(file);
        }
    }
    return unique;
}

} // namespace sorami
