/*
 * Reduces a room's checks to one status and finds a check by its kind.
 */
#include "room/room_result.h"

namespace sorami {

TRoomStatus StatusOf(const TRoomResult &room)
{
    if (!room.error.isEmpty())
        return TRoomStatus::Error;
    bool ng = false;
    for (const TCheckResult &check : room.checks) {
        // Returns at once, so it outweighs an ＮＧ found before it.
        if (check.cannotJudge)
            return TRoomStatus::Error;
        ng = ng || check.ng;
    }
    return ng ? TRoomStatus::Ng : TRoomStatus::Ok;
}

// The pointer is into room.checks and lasts only while that list is unchanged.
const TCheckResult *FindCheck(const TRoomResult &room, TCheckKind kind)
{
    for (const TCheckResult &check : room.checks) {
        if (check.kind == kind)
            return &check;
    }
    return nullptr;
}

} // namespace sorami
