#pragma once

#include "summary/room_check.h"

#include <QByteArray>
#include <QVector>

namespace sorami {

// The summary for spreadsheets: UTF-8 with a byte-order mark, CR LF, quoted
// where a field holds a comma, a double quote or a line break; one heading
// row, then one row per room with every number in its shortest exact form.
QByteArray SummaryCsv(const QVector<TRoomResult> &rooms);

} // namespace sorami
