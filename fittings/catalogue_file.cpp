#include "fittings/catalogue_file.h"

#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace sorami {
namespace {

// The rows write the same lines: their four texts match (the numbers are
// never written).
bool SameCatalogueRows(const QVector<TFittingRow> &a, const QVector<TFittingRow> &b)
{
    // QVector copies share their data until one is changed, so an untouched list is usually
    // settled here without comparing texts.
    if (a.constData() == b.constData() && a.size() == b.size())
        return true;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TFittingRow &x, const TFittingRow &y) {
        return x.symbol == y.symbol && x.height == y.height && x.width == y.width
            && x.openingRatio == y.openingRatio;
    });
}

} // namespace

TCatalogueStamp StampOfBytes(const QByteArray &bytes)
{
    return {TCatalogueStamp::State::Present, bytes};
}

TCatalogueStamp StampOfFile(const QString &path)
{
    struct stat st {};
    // Only ENOENT means absent. After any other stat failure the read is still tried, and its
    // error gives Unreadable.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT)
        return {};
    try {
        return StampOfBytes(ReadFileBytes(path));
    } catch (const SoramiError &) {
        return {TCatalogueStamp::State::Unreadable, {}};
    }
}

TCatalogueMemory ReadCatalogueFile(TFittingList &list, const QString &path)
{
    const QByteArray bytes = ReadFileBytes(path);
    bool clean = true;
    FillFromCatalogueText(list, DecodeTextFile(bytes, &clean));
    return {list.rows, StampOfBytes(bytes), clean};
}

TCatalogueMemory WriteCatalogueFile(const TFittingList &list, const QString &path, TKeptWrite *kept)
{
    std::optional<QByteArray> bytes = CatalogueBytes(list);
    TKeptWrite write;
    if (bytes) {
        write = WriteBytesKeepingBackups(path, *bytes, kCatalogueBackups);
    } else {
        // A cell with a line break: refused as the line writer refuses it.
        const QStringList lines = CatalogueLines(list);
        write = WriteLinesKeepingBackups(path, lines, kCatalogueBackups);
        bytes = EncodeLines(lines);
    }
    if (kept)
        *kept = write;
    return {list.rows, StampOfBytes(*bytes), true};
}

TCatalogueMemory MissingCatalogue(const TFittingList &list)
{
    // The empty stamp means Absent: if the file is still missing later, the stamps match and
    // RewriteAtClose returns true even for an unedited list.
    return {list.rows, {}, true};
}

bool RewriteAtClose(const TCatalogueMemory &known, const TFittingList &list, const TCatalogueStamp &onDisk)
{
    if (!SameCatalogueRows(list.rows, known.rows))
        return true;
    return known.clean && onDisk == known.stamp;
}

} // namespace sorami
