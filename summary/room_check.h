#pragma once

#include "checks/check_result.h"
#include "checks/law_result.h"
#include "output/calc_log.h"
#include "summary/margin.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace sorami {

class Prompter;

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

// The ticked checks in the window's order, each 計　算 then 決　定 on a
// record that starts at zero, appended to `log`, with the law basis's
// notice after a record it judges otherwise (AppendLawNotice), the law
// basis reading `doc` as it was before the first check wrote to it. Each
// check that went through is added to `results` when given. Throws SoramiError
// where a calculation stops; the checks before it stay in `log` and
// `results`. Returns true when one of them gave ＮＧ.
bool RunTickedChecks(TRoomProject &doc, TCalcLog &log, Prompter &prompter,
                     QVector<TCheckResult> *results = nullptr);

// The same in the law basis: each ticked check computed from `doc` as it
// is, its result, sum and verdict panels written (no input box changes)
// and its record appended. A check that cannot be judged is recorded as
// such and the others run; nothing is thrown. Returns true when one gave ＮＧ.
bool RunTickedLawChecks(TRoomProject &doc, TCalcLog &log, QVector<TCheckResult> *results = nullptr);

// Reads `path` into a fresh start-up document and runs its ticked checks in
// `basis`; errors end up in the result, never thrown.
TRoomResult CheckRoomFile(const QString &path, TBasis basis = TBasis::Classic);
// The same for a path as the system's bytes, listed as `shown`.
TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown, TBasis basis = TBasis::Classic);

// The same for the bytes of a project file, listed as `file`.
TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file, TBasis basis = TBasis::Classic);

// The room's status: error when the room or a check had an error (in the
// law basis also a check it cannot judge), else ng when one gave ＮＧ.
TRoomStatus StatusOf(const TRoomResult &room);

// The check of `kind` that ran; null when it was not ticked or did not run.
const TCheckResult *FindCheck(const TRoomResult &room, TCheckKind kind);

struct TSummaryTotals
{
    int rooms = 0;
    int ok = 0;
    int ng = 0;
    int error = 0;
    int lawDiffers = 0; // classic basis: checks the law basis reverses or cannot judge
};
TSummaryTotals Totals(const QVector<TRoomResult> &rooms);
// `room` counted into `totals`.
void AddToTotals(TSummaryTotals &totals, const TRoomResult &room);
TSummaryTotals &operator+=(TSummaryTotals &totals, const TSummaryTotals &more);

} // namespace sorami
