#pragma once

#include "summary/room_check.h"

#include <QByteArray>
#include <QVector>

namespace sorami {

// The summary for scripts: one UTF-8 JSON object with the program, its
// version, every room with its checks (rows, figures, log lines) and the
// totals. Numbers are the stored doubles in their shortest exact form; a
// margin is the exact decimal of ShownMargin.
// With `advise`, each room also has "advisories": [{check, article, text}].
QByteArray SummaryJson(const QVector<TRoomResult> &rooms, bool advise = false);

} // namespace sorami
