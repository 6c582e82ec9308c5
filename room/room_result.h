#pragma once

#include "checks/check_result.h"
#include "platform/basis.h"
#include "project/room_project.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace sorami {

enum class TRoomStatus { Ok, Ng, Error };

// One room project checked as sorami-check checks it.
struct TRoomResult
{
    QString file;          // the path as listed
    QString building;      // 建物名, 部屋名 and 床面積 as the file holds them
    QString room;
    QString floorAreaText;
    QVector<TCheckResult> checks; // in the order 採光, 換気, 排煙
    QStringList prompts;   // information prompts, in the order they arose
    QString error;         // the error box's text; empty when none
    QVector<TAdvisory> advisories; // shown only when asked for
    TRoomStatus status = TRoomStatus::Ok;
    TBasis basis = TBasis::Classic; // the basis the room was checked in
    TRoomProject document; // the document after the checks (classic: quantities filled in; law: the law panels)
};

// The room's status: error when the room or a check had an error (in the
// law basis also a check it cannot judge), else ng when one gave ＮＧ.
TRoomStatus StatusOf(const TRoomResult &room);

// The check of `kind` that ran; null when it was not ticked or did not run.
const TCheckResult *FindCheck(const TRoomResult &room, TCheckKind kind);

} // namespace sorami
