#pragma once

#include "sheet/sheet_options.h"

#include <QByteArray>
#include <QString>

namespace sorami {

// The qualifications an author's `qualification` may name.
QStringList AuthorQualifications();

// The author of a sheet from `key=value` lines (name, qualification,
// registration, office, officeRegistration; empty lines pass); throws
// SoramiError naming `shownPath` and the line of an unknown key, a key
// given twice, a line without "=" or a qualification that is none of
// AuthorQualifications().
TSheetAuthor ParseAuthorText(const QString &text, const QString &shownPath);

// The file at `path` (the system's bytes) read as the other text readers
// read: a byte-order mark picks its encoding, else UTF-8 when it is valid
// UTF-8, else code page 932. Throws SoramiError when it cannot be read.
TSheetAuthor ReadAuthorFile(const QByteArray &path);

} // namespace sorami
