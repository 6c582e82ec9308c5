#pragma once

#include "checks/daylight_check.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "output/calc_log.h"
#include "summary/margin.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace sorami {

class Prompter;

enum class TCheckKind { Daylight, Ventilation, Smoke };

// An input a check cannot go without.
enum class TInput { Fitting, HorizontalDistance, VerticalDistance };

// One change that makes a failing check pass: a row's quantity, or for
// daylighting a row's horizontal distance; or, when no row with a fitting
// takes part, the inputs that are missing.
struct TSuggestion
{
    enum class Change { Quantity, HorizontalDistance, MissingInput };
    Change change = Change::Quantity;
    int row = 0;       // from 1; 0 for missing inputs of no particular row
    QString symbol;
    double value = 0;  // the whole quantity, or the distance in metres
    bool none = false; // no quantity of this row's fitting can make it pass
    bool impractical = false;  // more than one room could hold
    QVector<TInput> missing;   // for MissingInput, in the order of the row

    bool operator==(const TSuggestion &) const = default;
};

// One ticked check that ran: its calculation record and the log lines its
// 決　定 appended.
struct TCheckResult
{
    TCheckKind kind = TCheckKind::Daylight;
    bool ng = false;
    double requiredArea = 0;
    double totalArea = 0;
    TExact margin;                    // ShownMargin: negative is the shortfall
    QVector<TSuggestion> toPass;      // for a check that gives ＮＧ
    std::optional<TDaylightCalc> daylight; // the record of the kind that ran
    std::optional<TVentCalc> vent;
    std::optional<TSmokeCalc> smoke;
    QStringList logLines;
};

// A note on what the check leaves to the designer.
struct TAdvisory
{
    TCheckKind kind = TCheckKind::Daylight;
    QString article; // the provision it refers to
    QString text;    // ends with 確認してください

    bool operator==(const TAdvisory &) const = default;
};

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
    TRoomProject document; // the document after the checks (quantities filled in)
};

// The ticked checks in the window's order, each 計　算 then 決　定 on a
// record that starts at zero, appended to `log`. Each check that went
// through is added to `results` when given. Throws SoramiError where a
// calculation stops; the checks before it stay in `log` and `results`.
// Returns true when one of them gave ＮＧ.
bool RunTickedChecks(TRoomProject &doc, TCalcLog &log, Prompter &prompter,
                     QVector<TCheckResult> *results = nullptr);

// Reads `path` into a fresh start-up document and runs its ticked checks;
// errors end up in the result, never thrown.
TRoomResult CheckRoomFile(const QString &path);
// The same for a path as the system's bytes, listed as `shown`.
TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown);

// The same for the bytes of a project file, listed as `file`.
TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file);

// The room's status: error when a check failed, else ng when one gave ＮＧ.
TRoomStatus StatusOf(const TRoomResult &room);

// The check of `kind` that ran; null when it was not ticked or did not run.
const TCheckResult *FindCheck(const TRoomResult &room, TCheckKind kind);

// 採光, 換気, 排煙.
QString CheckTitle(TCheckKind kind);
inline constexpr TCheckKind kCheckKinds[] = {TCheckKind::Daylight, TCheckKind::Ventilation, TCheckKind::Smoke};

struct TSummaryTotals
{
    int rooms = 0;
    int ok = 0;
    int ng = 0;
    int error = 0;
};
TSummaryTotals Totals(const QVector<TRoomResult> &rooms);

// sorami-check's exit status for these rooms: 2 any error, 1 any ＮＧ, else 0.
int SummaryExitStatus(const QVector<TRoomResult> &rooms);

} // namespace sorami
