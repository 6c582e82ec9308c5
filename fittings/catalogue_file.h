#pragma once

#include "fittings/fitting_list.h"
#include "platform/file_io.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sorami {

// The catalogue's file name, in the folder the program starts in.
inline constexpr char kCatalogueFileName[] = "te.txt";

// A catalogue file's content as last seen: absent, its bytes (shared with
// the copy that was read or written, so keeping them costs nothing, and
// comparing them is exact), or unreadable (which matches nothing, not even
// itself).
struct TCatalogueStamp
{
    enum class State { Absent, Present, Unreadable };
    State state = State::Absent;
    QByteArray bytes;

    bool operator==(const TCatalogueStamp &o) const
    {
        return state != State::Unreadable && state == o.state && bytes == o.bytes;
    }
    bool operator!=(const TCatalogueStamp &o) const { return !(*this == o); }
};

TCatalogueStamp StampOfBytes(const QByteArray &bytes);
// The file as it is now on disk.
TCatalogueStamp StampOfFile(const QString &path);

// What a window knows of its catalogue file since it last read or wrote
// it: the rows its list then had (shared, not copied), the file's content,
// and whether the bytes read decoded cleanly.
struct TCatalogueMemory
{
    QVector<TFittingRow> rows;
    TCatalogueStamp stamp;
    bool clean = true;
};

// LoadCatalogue, remembering what was read; throws as LoadCatalogue does.
TCatalogueMemory ReadCatalogueFile(TFittingList &list, const QString &path);
// How many numbered backups of replaced catalogues stay beside the file.
inline constexpr int kCatalogueBackups = kNumberedBackups;

// WriteCatalogue, remembering what was written; throws as WriteCatalogue
// does. A file that already holds these lines is left alone; one that is
// replaced is kept first as a numbered backup; `kept` says which, and
// which older backups went.
TCatalogueMemory WriteCatalogueFile(const TFittingList &list, const QString &path, TKeptWrite *kept = nullptr);
// A file that was not there when the list was shown.
TCatalogueMemory MissingCatalogue(const TFittingList &list);

// Whether closing rewrites the file: always when the list was edited since
// the window last read or wrote it; otherwise not when those bytes did not
// decode cleanly (rewriting them would lose what could not be read) or
// when the file changed on disk since (another window's or an outside
// edit stays).
bool RewriteAtClose(const TCatalogueMemory &known, const TFittingList &list, const TCatalogueStamp &onDisk);

} // namespace sorami
