#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QVector>

#include <compare>
#include <optional>

struct stat;

namespace sorami {

// What makes two names one file: the device and the inode.
struct TFileId
{
    quint64 device = 0;
    quint64 inode = 0;

    auto operator<=>(const TFileId &) const = default;
};

// The file a status describes, and the file a name leads to (links
// followed); nothing when the name cannot be looked at.
TFileId FileIdOf(const struct stat &st);
std::optional<TFileId> FileIdOf(const QString &path);
// Both names lead to one existing file, by any link or hard link.
bool SameFile(const QString &a, const QString &b);

// One line of the summary that paths stand for: a project file, or a
// folder that could not be used (then `error` says why).
struct TRoomPath
{
    QByteArray path;            // the system's bytes: what is opened
    QString shown;              // ShownPath(path)
    QString error;              // empty for a project file
    std::optional<TFileId> id;  // of a project file that could be looked at
};

// The summary's lines for PATH arguments as the system gives them: a
// folder stands for every file ending in ".srm" in any letter case below
// it, at any depth, symbolic links followed; a folder reached again is not
// listed again, so link cycles end. Anything else stands for itself (a
// missing file then fails as that room's error). A folder that cannot be
// listed, a folder argument without any project file, and a link to a
// folder whose real path is not within the real path of any argument, is
// a line with its error. Sorted by the bytes of the paths; a file reached
// by several paths is one line, under the first.
QVector<TRoomPath> ExpandRoomPaths(const QByteArrayList &paths);

// A path as it is shown: UTF-8, each byte that is not part of a UTF-8
// character as \xNN.
QString ShownPath(const QByteArray &path);

} // namespace sorami
