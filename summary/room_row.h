#pragma once

#include "summary/room_totals.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace sorami {

// A verdict as the summaries give it; CannotJudge only in the law basis
// (as the check's own) or beside the classic one (as the law basis's).
enum class TVerdict { Ok, Ng, CannotJudge };

// One check of a room as every summary shows it, worked out once: the
// writers only lay it out.
struct TCheckRow
{
    const TCheckResult *result = nullptr; // what it shows; lives as long as the room's result
    TCheckKind kind{};
    TVerdict verdict = TVerdict::Ok;
    QString verdictWord;     // ＯＫ, ＮＧ or 判定不可
    QString cannotJudgeText; // "判定できません（…）" when it cannot be judged
    // Figures, empty when it cannot be judged. Shown: as the table prints
    // them (the log's number rules, or the law's decimals); full: every
    // digit (the shortest form that reads back, or the law's decimals).
    QString requiredShown;
    QString totalShown;
    QString required;
    QString total;
    QString margin;      // the exact margin as a plain number: "-0.01", "0", "0.06"
    QString marginShown; // with its sign: "+0.06"
    QString mark;        // "※" where the law basis reverses the verdict or cannot judge it
    // The law basis beside the classic one; nothing in the law basis.
    bool hasLaw = false;
    TVerdict lawVerdict = TVerdict::Ok;
    QString lawVerdictWord; // ＯＫ, ＮＧ or 判定不可
    QString lawRequired;    // empty when it cannot judge
    QString lawTotal;
    bool lawDiffers = false;
    QString lawReasons;     // only where it differs
    QString lawFinding;     // where it differs: "ＮＧ 3/2.1（<reasons>）" or "判定できません（…）"
    QString toPass;         // what would pass, the changes joined with "、"; empty when none
};

// One checked room as every summary shows it.
struct TRoomRow
{
    const TRoomResult *result = nullptr; // lives as long as the room's result
    // In the order of CheckKinds(); empty where the check was not ticked
    // or did not run.
    QVector<std::optional<TCheckRow>> checks;
    QString statusWord;          // ＯＫ, ＮＧ or エラー
    QStringList cannotJudge;     // law basis: "採光: 判定できません（…）", a check each
    QStringList notes;           // "採光: <text>（<article>）", a note each

    const TCheckRow *Check(TCheckKind kind) const;
};

TRoomRow RoomRowOf(const TRoomResult &room);
// The rows of `rooms`, in their order; they point into `rooms`.
QVector<TRoomRow> RoomRows(const QVector<TRoomResult> &rooms);

} // namespace sorami
