#pragma once

#include "project/room_project.h"

#include <QByteArray>
#include <QString>

namespace sorami {

// The exact bytes of the project file: line 1 the fitting list's row count
// with its heading row, the fitting rows, then the 195 field lines; code
// page 932, CR LF after every line.
QByteArray ProjectFileBytes(const TRoomProject &doc);

// Writes ProjectFileBytes to `path` atomically; throws the file-creation error.
void WriteProjectFile(const TRoomProject &doc, const QString &path);

// Parses the whole file into a copy of `current` (what 開く does to the
// document, the fitting list and the pick list), all or nothing: throws
// the integer or list-index error, `current` stays as it is.
TRoomProject ParseProjectFile(const QByteArray &bytes, const TRoomProject &current);

// Reads and parses `path`; `doc` changes only when the whole file was read.
void ReadProjectFile(TRoomProject &doc, const QString &path);

} // namespace sorami
