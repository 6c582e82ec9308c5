#pragma once

#include <QString>
#include <QStringList>

namespace sorami {

// The comma-list rule of catalogue lines: comma separates, double quote
// quotes, characters of code 1 to 32 also separate and are skipped around
// fields.
QStringList SplitFields(const QString &text);

} // namespace sorami
