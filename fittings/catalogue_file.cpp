#include "fittings/catalogue_file.h"

#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace sorami {

TCatalogueStamp StampOfBytes(const QByteArray &bytes)
{
    return {TCatalogueStamp::State::Present, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

TCatalogueStamp StampOfFile(const QString &path)
{
    struct stat st {};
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
    FillFromCatalogueLines(list, SplitLines(DecodeTextFile(bytes, &clean)));
    return {CatalogueLines(list), StampOfBytes(bytes), clean};
}

TCatalogueMemory WriteCatalogueFile(const TFittingList &list, const QString &path)
{
    const QStringList lines = CatalogueLines(list);
    WriteLinesAtomically(path, lines);
    return {lines, StampOfBytes(EncodeLines(lines)), true};
}

TCatalogueMemory MissingCatalogue(const TFittingList &list)
{
    return {CatalogueLines(list), {}, true};
}

bool RewriteAtClose(const TCatalogueMemory &known, const TFittingList &list, const TCatalogueStamp &onDisk)
{
    if (CatalogueLines(list) != known.lines)
        return true;
    return known.clean && onDisk == known.stamp;
}

} // namespace sorami
