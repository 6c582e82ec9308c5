#pragma once

#include "dwelling/dwelling.h"

#include <QList>
#include <QString>

namespace sorami {

// A project room's file, as the dwelling names it.
struct TRoomFile
{
    QString roomId;
    QString project; // as written in the dwelling
    QString path;    // the dwelling's folder joined with `project`
    bool operator==(const TRoomFile &) const = default;
};

// The project files of the dwelling at `dwellingPath`, in its rooms'
// order. Throws SoramiError "<shownName>: …" when a file that exists lies
// outside the dwelling's folder once links are resolved, or when two rooms
// use one file (the same device and inode, whatever the names). A file
// that does not exist is listed: reading it is what fails.
QList<TRoomFile> DwellingRoomFiles(const TDwelling &dwelling, const QString &dwellingPath, const QString &shownName);

} // namespace sorami
