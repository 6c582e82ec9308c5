/*
 * Turns checked rooms into rows of finished text that the writers only lay out. RoomRows calls
 * RoomRowOf for each room, which puts one check row per kind into a slot indexed by that kind,
 * then gathers the lines for checks that cannot be judged and the notes. Within a check row
 * SetFigures settles the verdict and figures first; SetLaw then adds the law basis's result, in
 * the classic basis only. Rows keep pointers into the TRoomResult objects, so those must stay
 * alive and in place as long as the rows are used.
 */
#include "summary/room_row.h"

#include "checks/law_record.h"
#include "checks/record_text.h"
#include "numeric/number_rules.h"
#include "room/advice.h"
#include "room/to_pass.h"

namespace sorami {
namespace {

QString VerdictWord(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Ok:
    case TVerdict::Ng:
        // The qualifier is needed: the plain name would find the overload above, which takes a
        // TVerdict and no bool.
        return sorami::VerdictWord(verdict == TVerdict::Ng);
    case TVerdict::CannotJudge:
        return QStringLiteral("判定不可");
    }
    return {};
}

TVerdict VerdictOf(const TLawCheck &law)
{
    // The judged flag is tested first, so ng has no say in a check that could not be judged.
    if (!law.judged)
        return TVerdict::CannotJudge;
    return law.ng ? TVerdict::Ng : TVerdict::Ok;
}

QString StatusWord(TRoomStatus status)
{
    switch (status) {
    case TRoomStatus::Ok:
    case TRoomStatus::Ng:
        return sorami::VerdictWord(status == TRoomStatus::Ng);
    case TRoomStatus::Error:
        return QStringLiteral("エラー");
    }
    return {};
}

// The figures of the basis the room was checked in.
void SetFigures(TCheckRow &row, const TCheckResult &check, TBasis basis)
{
    if (basis == TBasis::Law) {
        // Precondition: in the law basis every check carries a law result, as the pointer is
        // followed without a test.
        const TLawCheck &law = *LawResultOf(check);
        row.verdict = VerdictOf(law);
        // Returning here leaves the figures and the margin empty, so a reader of the row must look
        // at the verdict before using them as numbers.
        if (!law.judged) {
            row.cannotJudgeText = CannotJudgeLine(law);
            return;
        }
        row.required = law.required.Text();
        row.total = law.total.Text();
        row.requiredShown = row.required;
        row.totalShown = row.total;
    } else {
        row.verdict = check.ng ? TVerdict::Ng : TVerdict::Ok;
        row.requiredShown = FormatNumber(check.requiredArea);
        row.totalShown = FormatNumber(check.totalArea);
        row.required = ShortestNumberText(check.requiredArea);
        row.total = ShortestNumberText(check.totalArea);
    }
    row.margin = check.margin.Text();
    row.marginShown = MarginText(check.margin);
}

// Classic basis: the law basis's result of the same inputs beside it.
void SetLaw(TCheckRow &row, const TCheckResult &check)
{
    const TLawCheck *law = LawResultOf(check);
    // Without a law result hasLaw stays false, which tells the writers to leave the law part out.
    if (!law)
        return;
    row.hasLaw = true;
    row.lawVerdict = VerdictOf(*law);
    row.lawVerdictWord = VerdictWord(row.lawVerdict);
    if (law->judged) {
        row.lawRequired = law->required.Text();
        row.lawTotal = law->total.Text();
    }
    row.lawDiffers = check.lawDifference.differs;
    if (!row.lawDiffers)
        return;
    row.mark = QStringLiteral("※");
    row.lawReasons = check.lawDifference.reasons;
    // The conditional takes the whole concatenation as its middle operand; a law result that
    // cannot judge has no figures, so its line stands alone.
    row.lawFinding = law->judged ? LawVerdictWord(*law) + u' ' + row.lawRequired + u'/' + row.lawTotal + u'（'
            + row.lawReasons + u'）'
                                 : CannotJudgeLine(*law);
}

TCheckRow CheckRowOf(const TCheckResult &check, TBasis basis)
{
    TCheckRow row;
    row.result = &check;
    row.kind = check.kind;
    SetFigures(row, check, basis);
    row.verdictWord = VerdictWord(row.verdict);
    if (basis == TBasis::Classic)
        SetLaw(row, check);
    QStringList changes;
    for (const TSuggestion &suggestion : check.toPass)
        changes.append(SuggestionText(suggestion));
    row.toPass = changes.join(QStringLiteral("、"));
    return row;
}

} // namespace

const TCheckRow *TRoomRow::Check(TCheckKind kind) const
{
    // The kind's value is the index. The pointer returned leads into this row and is valid only
    // while the row's checks are unchanged.
    const std::optional<TCheckRow> &check = checks.at(static_cast<int>(kind));
    return check ? &*check : nullptr;
}

TRoomRow RoomRowOf(const TRoomResult &room)
{
    TRoomRow row;
    row.result = &room;
    row.checks.resize(CheckKinds().size());
    // The first result of a kind, as a look-up by kind finds it.
    for (const TCheckResult &check : room.checks) {
        std::optional<TCheckRow> &slot = row.checks[static_cast<int>(check.kind)];
        if (!slot)
            slot = CheckRowOf(check, room.basis);
    }
    row.statusWord = StatusWord(room.status);
    // Only a check's own verdict counts here, so the list stays empty in the classic basis, even
    // where the law basis beside it cannot judge.
    for (const std::optional<TCheckRow> &check : row.checks) {
        if (check && check->verdict == TVerdict::CannotJudge)
            row.cannotJudge.append(CheckTitle(check->kind) + QStringLiteral(": ") + check->cannotJudgeText);
    }
    for (const TAdvisory &advisory : room.advisories)
        row.notes.append(CheckTitle(advisory.kind) + QStringLiteral(": ") + AdvisoryLine(advisory));
    return row;
}

QVector<TRoomRow> RoomRows(const QVector<TRoomResult> &rooms)
{
    QVector<TRoomRow> rows;
    rows.reserve(rooms.size());
    for (const TRoomResult &room : rooms)
        rows.append(RoomRowOf(room));
    return rows;
}

} // namespace sorami
