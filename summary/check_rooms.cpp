#include "summary/check_rooms.h"

#include "room/room_check.h"

namespace sorami {

TRoomResult CheckRoomLine(const TRoomPath &line, TBasis basis)
{
    if (line.error.isEmpty())
        return CheckRoomFile(line.path, line.shown, basis);
    TRoomResult room;
    room.file = line.shown;
    room.basis = basis;
    room.error = line.error;
    room.status = TRoomStatus::Error;
    return room;
}

QVector<TRoomResult> CheckRooms(const QStringList &files, int jobs, TBasis basis)
{
    return MakeInParallel(files.size(), jobs, [&](qsizetype i) { return CheckRoomFile(files.at(i), basis); });
}

QVector<TRoomResult> CheckRooms(const QVector<TRoomPath> &lines, int jobs, TBasis basis)
{
    return MakeInParallel(lines.size(), jobs, [&](qsizetype i) { return CheckRoomLine(lines.at(i), basis); });
}

} // namespace sorami
