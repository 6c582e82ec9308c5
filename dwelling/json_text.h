#pragma once

#include "dwelling/json_document.h"

#include <QByteArray>

namespace sorami {

// A JSON value as text: two-space indent, each member and item on a line
// of its own, "{}" and "[]" when empty, members in their order, strings in
// UTF-8 with only what JSON must escape escaped (", \ and the characters
// below U+0020), numbers as their text, a final newline.
QByteArray JsonText(const TJsonValue &value);

} // namespace sorami
