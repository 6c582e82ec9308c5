#include "platform/room_paths.h"

#include "platform/system_error_text.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

// POSIX listing rather than QDirIterator: names stay the system's bytes,
// which need not be UTF-8, and a folder that cannot be read says so.
namespace sorami {
namespace {

// The length of the UTF-8 character that starts at `i`; 0 when the bytes
// there are none (a stray byte, an overlong or surrogate form, beyond U+10FFFF).
int Utf8Length(const QByteArray &s, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return k < s.size() ? static_cast<uchar>(s.at(k)) : 0; };
    const auto follows = [&](qsizetype k, uchar low = 0x80, uchar high = 0xBF) {
        return byte(k) >= low && byte(k) <= high;
    };
    const uchar lead = byte(i);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF)
        return follows(i + 1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) && follows(i + 2) ? 3 : 0;
    if (lead >= 0xF0 && lead <= 0xF4)
        return follows(i + 1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) && follows(i + 2)
                && follows(i + 3)
            ? 4
            : 0;
    return 0;
}

// ".", ".." and repeated slashes resolved in the text, as the paths are
// shown; Latin-1 carries every byte through unchanged.
QByteArray CleanPath(const QByteArray &path)
{
    return QDir::cleanPath(QString::fromLatin1(path)).toLatin1();
}

QByteArray Join(const QByteArray &folder, const char *name)
{
    if (folder == ".")
        return QByteArray(name);
    return folder.endsWith('/') ? QByteArray(folder + name) : QByteArray(folder + '/' + name);
}

bool IsRoomName(const char *name)
{
    const size_t size = qstrlen(name);
    return size >= 4 && qstrnicmp(name + size - 4, ".srm", 4) == 0;
}

TRoomPath Room(const QByteArray &path, std::optional<TFileId> id)
{
    return {path, ShownPath(path), QString(), id};
}

TRoomPath FolderError(const QByteArray &path, const QString &error)
{
    return {path, ShownPath(path), error, std::nullopt};
}

// The path with every link resolved; none when it cannot be resolved.
std::optional<QByteArray> RealPath(const QByteArray &path)
{
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return std::nullopt;
    QByteArray result(real);
    std::free(real);
    return result;
}

bool Within(const QByteArray &real, const QByteArrayList &roots)
{
    return std::any_of(roots.begin(), roots.end(), [&](const QByteArray &root) {
        return real == root || real.startsWith(root.endsWith('/') ? root : root + '/');
    });
}

// A link to a folder is followed only when the folder lies within the
// paths given (`roots`, their real paths): a link to "/proc" or to the
// user's home would make rooms of files nobody named. Else it is a line
// of its own that says why.
std::optional<TRoomPath> RefusedLink(const QByteArray &link, const QByteArrayList &roots)
{
    const std::optional<QByteArray> real = RealPath(link);
    if (!real) {
        const int code = errno;
        return FolderError(link, QStringLiteral("フォルダ %1 は開けません。%2").arg(ShownPath(link), SystemErrorText(code)));
    }
    if (Within(*real, roots))
        return std::nullopt;
    return FolderError(link, QStringLiteral("リンク %1 はたどりません。指定したパスの外 (%2) を指しています。")
                                 .arg(ShownPath(link), ShownPath(*real)));
}

// Every project file below `top`, each folder listed once: the folders are
// taken in the byte order of their paths, so a folder reached by several
// paths is listed under the first.
void ListFolder(const QByteArray &top, const QByteArrayList &roots, QVector<TRoomPath> &found)
{
    // A folder is queued as its path with a "/", the order of the paths of
    // the files in it.
    std::set<QByteArray> queue{CleanPath(top) + '/'};
    std::set<TFileId> listed;
    while (!queue.empty()) {
        const QByteArray folder = queue.begin()->chopped(1);
        queue.erase(queue.begin());
        DIR *dir = ::opendir(folder.constData());
        if (!dir) {
            const int code = errno;
            found.append(FolderError(folder, QStringLiteral("フォルダ %1 は開けません。%2")
                                                 .arg(ShownPath(folder), SystemErrorText(code))));
            continue;
        }
        struct stat st {};
        if (::fstat(::dirfd(dir), &st) == 0 && !listed.insert(FileIdOf(st)).second) {
            ::closedir(dir);
            continue;
        }
        for (;;) {
            errno = 0;
            const dirent *entry = ::readdir(dir);
            if (!entry) {
                if (const int code = errno)
                    found.append(FolderError(folder, QStringLiteral("フォルダ %1 は開けません。%2")
                                                         .arg(ShownPath(folder), SystemErrorText(code))));
                break;
            }
            const char *name = entry->d_name;
            if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
                continue;
            const bool room = IsRoomName(name);
            if (entry->d_type == DT_DIR) {
                queue.insert(Join(folder, name) + '/');
                continue;
            }
            if (entry->d_type == DT_REG && !room)
                continue;
            // A link or a name of unknown kind is looked at through the link.
            const bool looked = ::fstatat(::dirfd(dir), name, &st, 0) == 0;
            if (looked && S_ISDIR(st.st_mode)) {
                struct stat own {};
                const bool link = entry->d_type == DT_LNK
                    || (entry->d_type == DT_UNKNOWN && ::fstatat(::dirfd(dir), name, &own, AT_SYMLINK_NOFOLLOW) == 0
                        && S_ISLNK(own.st_mode));
                if (std::optional<TRoomPath> refused = link ? RefusedLink(Join(folder, name), roots) : std::nullopt) {
                    found.append(std::move(*refused));
                    continue;
                }
                queue.insert(Join(folder, name) + '/');
            } else if (room) {
                found.append(Room(Join(folder, name), looked ? std::optional(FileIdOf(st)) : std::nullopt));
            }
        }
        ::closedir(dir);
    }
}

// The key of a path that names nothing that can be looked at: the path
// from the root, so "a.srm" and "./a.srm" are one line.
QByteArray AbsoluteKey(const QByteArray &path)
{
    if (path.startsWith('/'))
        return CleanPath(path);
    QByteArray cwd(4096, '\0');
    if (!::getcwd(cwd.data(), static_cast<size_t>(cwd.size())))
        return CleanPath(path);
    return CleanPath(QByteArray(cwd.constData()) + '/' + path);
}

} // namespace

QString ShownPath(const QByteArray &path)
{
    // A byte-order mark in a name is part of the name, not a mark to skip.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString shown;
    qsizetype run = 0; // the start of the UTF-8 not yet shown
    for (qsizetype i = 0; i < path.size();) {
        if (const int length = Utf8Length(path, i)) {
            i += length;
            continue;
        }
        shown += QString(utf8.decode(QByteArrayView(path).sliced(run, i - run)))
            + QString::asprintf("\\x%02X", static_cast<uchar>(path.at(i)));
        run = ++i;
    }
    return shown + QString(utf8.decode(QByteArrayView(path).sliced(run)));
}

QVector<TRoomPath> ExpandRoomPaths(const QByteArrayList &paths)
{
    QByteArrayList roots;
    for (const QByteArray &path : paths) {
        if (const std::optional<QByteArray> real = RealPath(path))
            roots.append(*real);
    }
    QVector<TRoomPath> found;
    for (const QByteArray &path : paths) {
        struct stat st {};
        const bool looked = ::stat(path.constData(), &st) == 0;
        if (!looked || !S_ISDIR(st.st_mode)) {
            found.append(Room(path, looked ? std::optional(FileIdOf(st)) : std::nullopt));
            continue;
        }
        const qsizetype before = found.size();
        ListFolder(path, roots, found);
        if (found.size() == before)
            found.append(FolderError(path, QStringLiteral("フォルダ %1 にプロジェクトファイル (*.srm) がありません")
                                               .arg(ShownPath(path))));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TRoomPath &a, const TRoomPath &b) { return a.path < b.path; });
    QVector<TRoomPath> unique;
    std::set<TFileId> seen;
    std::set<QByteArray> seenPaths;
    for (TRoomPath &line : found) {
        if (line.id ? seen.insert(*line.id).second : seenPaths.insert(AbsoluteKey(line.path)).second)
            unique.append(std::move(line));
    }
    return unique;
}

TFileId FileIdOf(const struct stat &st)
{
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

std::optional<TFileId> FileIdOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdOf(st);
}

bool SameFile(const QString &a, const QString &b)
{
    const std::optional<TFileId> first = FileIdOf(a);
    return first && first == FileIdOf(b);
}

} // namespace sorami
