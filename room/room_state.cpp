/*
 * Runs a room's checks in the basis in force and remembers for each kind what the last run gave.
 * The work particular to a kind is reached through its row. A run computes the law result from a
 * snapshot, then either shows it or calculates the classic result on the live document and
 * compares the two; Commit later logs what was remembered. Opening a document or changing the
 * basis drops the records, and in the classic basis the notices then come from trial runs on
 * copies.
 */
#include "room/room_state.h"

#include "checks/record_text.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "room/margin.h"

namespace sorami {
namespace {

// Whether `kind` has a tab whose panels a change of basis shows again.
bool HasPanels(const TCheckKindRow &row)
{
    // SamePanels and TakePanels use all three untested, so a kind lacking one must be skipped
    // before they are called.
    return row.verdictPanel && row.sumPanel && row.resultText;
}

// Works on copies because resultText gives pointers that can also be written through.
bool SamePanels(const TCheckKindRow &row, TRoomProject one, TRoomProject other)
{
    for (int k = 0; k < kTabRows; ++k) {
        if (*row.resultText(one, k) != *row.resultText(other, k))
            return false;
    }
    return one.*row.sumPanel == other.*row.sumPanel && one.*row.verdictPanel == other.*row.verdictPanel;
}

void TakePanels(const TCheckKindRow &row, TRoomProject &from, TRoomProject &to)
{
    for (int k = 0; k < kTabRows; ++k)
        *row.resultText(to, k) = *row.resultText(from, k);
    to.*row.sumPanel = from.*row.sumPanel;
    to.*row.verdictPanel = from.*row.verdictPanel;
}

// The notice of a classic calculation from zero on a copy of `doc`: where
// it stops there is nothing to compare, but a law check that cannot be
// judged still says so. `copy` takes the calculation's writes.
QString NoticeFromZero(const TCheckKindRow &row, TRoomProject &copy, const TLawCheck &law, bool *wentThrough = nullptr)
{
    TSilentPrompter silent;
    // Stays null when the calculation throws, which is how a stop is told from a finished run
    // below.
    std::shared_ptr<const void> record;
    try {
        record = row.calculate(copy, silent).record;
    } catch (const SoramiError &) {
    }
    if (wentThrough)
        *wentThrough = record != nullptr;
    if (record)
        return row.compareBases(record.get(), law).notice;
    return law.judged ? QString() : row.compareBases(row.blankRecord().get(), law).notice;
}

} // namespace

// At() indexes by the enum's value, so the kinds' values must lie between 0 and this size.
TRoomState::TRoomState(TBasis basis) : m_basis(basis), m_kinds(CheckKinds().size()) {}

TRoomState::TKindState &TRoomState::At(TCheckKind kind)
{
    return m_kinds[static_cast<int>(kind)];
}

const TRoomState::TKindState &TRoomState::At(TCheckKind kind) const
{
    return m_kinds.at(static_cast<int>(kind));
}

TCheckResult TRoomState::CalculateFrom(TCheckKind kind, const TRoomProject &snapshot, TRoomProject &doc,
                                       Prompter &prompter)
{
    const TCheckKindRow &row = KindRow(kind);
    TKindState &state = At(kind);
    // Needed in both bases, as the classic result is compared with it. It reads the snapshot
    // because an earlier kind's classic run may have written to doc.
    std::shared_ptr<const TLawCheck> law = row.lawCompute(snapshot);
    TCheckResult result;
    result.kind = kind;
    if (m_basis == TBasis::Law) {
        row.showLawPanels(*law, doc);
        state.law = law;
        state.calculated = true;
        // An unjudged check has ng false and no figures set, so a caller must look at cannotJudge
        // before taking it as a pass.
        result.ng = law->judged && law->ng;
        result.cannotJudge = !law->judged;
        if (law->judged) {
            result.requiredArea = law->required.ToDouble();
            result.totalArea = law->total.ToDouble();
            result.margin = law->total - law->required;
        }
        result.law = std::move(law);
        return result;
    }
    // This may throw, and nothing in state has been changed yet, so the last record and notice
    // survive a stop. The record passed on is null on a first run or after ForgetRecords.
    TClassicRun run = row.calculateAfter ? row.calculateAfter(state.record.get(), doc, prompter)
                                         : row.calculate(doc, prompter);
    state.record = run.record;
    state.law = law;
    state.difference = row.compareBases(run.record.get(), *law);
    state.calculated = true;
    state.notice = state.difference.notice;
    result.ng = run.ng;
    result.requiredArea = run.requiredArea;
    result.totalArea = run.totalArea;
    result.margin = ShownMargin(run.requiredArea, run.totalArea, run.ng);
    result.lawDifference = state.difference;
    result.law = std::move(law);
    result.record = std::move(run.record);
    return result;
}

TCheckResult TRoomState::Calculate(TCheckKind kind, TRoomProject &doc, Prompter &prompter)
{
    // Taken before the classic basis fills in a "1" or empties a spec box.
    m_snapshot = doc;
    return CalculateFrom(kind, m_snapshot, doc, prompter);
}

bool TRoomState::Commit(TCheckKind kind, const TRoomProject &doc, TCalcLog &log) const
{
    const TKindState &state = At(kind);
    // The flag is set only once the results used below are stored, so it also guards the
    // dereference of state.law.
    if (!state.calculated)
        return false;
    const TCheckKindRow &row = KindRow(kind);
    if (m_basis == TBasis::Law) {
        row.commitLaw(*state.law, doc, log);
    } else {
        row.commit(state.record.get(), doc, log);
        // Taken from the difference because Clear empties state.notice but leaves the record being
        // logged.
        AppendLawNotice(log, state.difference.notice);
    }
    return true;
}

void TRoomState::Clear(TCheckKind kind, TRoomProject &doc)
{
    if (const auto clear = KindRow(kind).clear)
        clear(doc);
    At(kind).notice.clear();
}

// Leaves the notices standing; Reset clears those as well.
void TRoomState::ForgetRecords()
{
    for (TKindState &state : m_kinds) {
        state.record.reset();
        state.law.reset();
        state.difference = TLawDifference();
        state.calculated = false;
    }
}

void TRoomState::Reset()
{
    ForgetRecords();
    for (TKindState &state : m_kinds)
        state.notice.clear();
}

void TRoomState::Open(const TRoomProject &doc)
{
    Reset();
    if (m_basis != TBasis::Classic)
        return;
    for (const TCheckKind kind : CheckKinds()) {
        const TCheckKindRow &row = KindRow(kind);
        if (!HasPanels(row))
            continue;
        TRoomProject copy = doc;
        At(kind).notice = NoticeFromZero(row, copy, *row.lawCompute(doc));
    }
}

void TRoomState::ChangeBasis(TBasis basis, const TRoomProject &shown, TRoomProject &cleared)
{
    m_basis = basis;
    Reset();
    for (const TCheckKind kind : CheckKinds()) {
        const TCheckKindRow &row = KindRow(kind);
        // A tab nobody calculated is not changed.
        if (!HasPanels(row) || SamePanels(row, shown, cleared))
            continue;
        const std::shared_ptr<const TLawCheck> law = row.lawCompute(shown);
        if (basis == TBasis::Law) {
            // Only panels are written here; the notice stays empty from the Reset above.
            row.showLawPanels(*law, cleared);
            continue;
        }
        TRoomProject copy = shown;
        bool wentThrough = false;
        At(kind).notice = NoticeFromZero(row, copy, *law, &wentThrough);
        // A calculation that stopped may have written part of the panels in the copy, so they are
        // taken only from a finished one.
        if (wentThrough)
            TakePanels(row, copy, cleared);
    }
}

const QString &TRoomState::Notice(TCheckKind kind) const
{
    return At(kind).notice;
}

bool TRoomState::RunTicked(TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results)
{
    // The law basis reads the inputs before the classic 計　算 fills in a "1"
    // or empties a spec box.
    m_snapshot = doc;
    bool ng = false;
    for (const TCheckKind kind : CheckKinds()) {
        if (!(doc.*KindRow(kind).tick))
            continue;
        // The kinds share one snapshot for the law side, while the classic side sees what earlier
        // kinds wrote to doc.
        TCheckResult result = CalculateFrom(kind, m_snapshot, doc, prompter);
        // Marks where this check's lines begin: with 12 lines already logged and 5 appended by
        // Commit, mid(12) gives those 5.
        const qsizetype before = log.Lines().size();
        Commit(kind, doc, log);
        ng = result.ng || ng;
        if (results) {
            result.logLines = log.Lines().mid(before);
            results->append(std::move(result));
        }
    }
    // False does not mean that the checks passed: one the law basis cannot judge adds no ＮＧ here.
    return ng;
}

} // namespace sorami
