#pragma once

#include "dwelling/dwelling.h"
#include "platform/file_io.h"

#include <QByteArray>
#include <QString>

namespace sorami {

// The dwelling file (*.srd): UTF-8 JSON, format "sorami-dwelling", version 1.

// Reads a dwelling from the file's bytes; `shownName` is how every message
// names the file ("FILE.srd: …"). Throws SoramiError with the first error
// in the file: its syntax (with line and column), its form and version, an
// unknown or repeated key, a missing key, a wrong type or value, a number
// that is no decimal, then what the rooms, connections and zones say of
// one another (DwellingLinks).
TDwelling ParseDwelling(const QByteArray &bytes, const QString &shownName);

// Reads the file at `path` (ReadFileBytes' limits), named as given, and
// checks its project files as DwellingRoomFiles does.
TDwelling ReadDwellingFile(const QString &path);

// The file's bytes: two-space indent, keys in the file's order, every key
// whose value is not its default, numbers as decimal strings (integers for
// `version` and `system`), texts unescaped except what JSON must escape,
// a final newline, no byte-order mark.
QByteArray DwellingFileBytes(const TDwelling &dwelling);

// Writes the file atomically; an old file with other bytes is kept as a
// numbered backup (kNumberedBackups of them stay).
TKeptWrite WriteDwellingFile(const QString &path, const TDwelling &dwelling);

} // namespace sorami
