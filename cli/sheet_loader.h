#pragma once

#include "sheet/sheet_options.h"
#include "summary/room_totals.h"

#include <QString>
#include <QVector>

namespace sorami {

// Writes the calculation sheet through the sheet module installed next to
// the checker; throws SoramiError when the module cannot be loaded or the
// file cannot be written.
void WriteSheetThroughModule(const QVector<TRoomResult> &rooms, const TSheetOptions &options, const QString &path);

} // namespace sorami
