#pragma once

#include "project/room_project.h"

#include <QByteArray>
#include <QVector>

namespace sorami {

// What the project file of a document holds, kept so that asking whether
// the document on screen still writes that file is cheap: the bytes of
// every line but the fitting rows, and the rows themselves (shared with
// the document they came from, so an unedited list compares at once).
struct TProjectStamp
{
    QByteArray fieldBytes;
    QVector<TFittingRow> rows;
};

TProjectStamp StampOfProject(const TRoomProject &doc);

// Whether ProjectFileBytes(doc) equals the stamped document's bytes.
bool WritesStampedFile(const TProjectStamp &stamp, const TRoomProject &doc);

} // namespace sorami
