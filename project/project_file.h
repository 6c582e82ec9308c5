#pragma once

#include "platform/file_io.h"
#include "project/room_project.h"

#include <QByteArray>
#include <QString>

namespace sorami {

// The project file's lines: line 1 the fitting list's row count with its
// heading row, the fitting rows, then the 195 field lines; a combo box gives
// its selection, then its text.
QStringList ProjectFileLines(const TRoomProject &doc);

// The exact bytes of the project file: its lines in code page 932, CR LF
// after every line (for a document whose fields hold no line break).
QByteArray ProjectFileBytes(const TRoomProject &doc);

// Writes the lines to `path` atomically; throws the file-creation error,
// also for a field holding a CR or LF, which would break the line structure.
void WriteProjectFile(const TRoomProject &doc, const QString &path);
// The same for a file the user may have made: a file holding exactly these
// bytes is left alone, and an old one that is replaced is kept first as its
// numbered backup, as te.txt is.
TKeptWrite WriteProjectFileKeepingBackups(const TRoomProject &doc, const QString &path);

// Parses the whole file into a copy of `current` (what 開く does to the
// document, the fitting list and the pick list), all or nothing: throws
// the integer or list-index error, `current` stays as it is.
TRoomProject ParseProjectFile(const QByteArray &bytes, const TRoomProject &current);

// Reads and parses `path`; `doc` changes only when the whole file was read.
void ReadProjectFile(TRoomProject &doc, const QString &path);

} // namespace sorami
