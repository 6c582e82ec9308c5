#pragma once

#include "checks/check_kind.h"
#include "checks/check_result.h"
#include "checks/law_difference.h"
#include "output/calc_log.h"
#include "platform/basis.h"
#include "project/room_project.h"

#include <QString>
#include <QVector>

#include <memory>

namespace sorami {

class Prompter;

// One room's state outside any window: the basis in force, the project file
// it is saved as, and for each kind the records of its last 計　算 (the
// classic record and the law result, both from one snapshot of the
// document), whether they are of the room on screen, and the notice where
// the law basis judges otherwise. The document itself stays with its
// owner (the window's controls, a checker's copy); a dwelling holds one
// state per room.
class TRoomState final
{
public:
    explicit TRoomState(TBasis basis = TBasis::Classic);

    TBasis basis() const { return m_basis; }
    const QString &fileName() const { return m_fileName; }
    void SetFileName(const QString &fileName) { m_fileName = fileName; }
    // The document the last 計　算 read, before the classic basis wrote to it.
    const TRoomProject &snapshot() const { return m_snapshot; }

    // 計　算 of `kind` on `doc`, both bases from `doc` as it is: the law
    // basis writes its panels only; the classic basis calculates from the
    // kind's last record (it may prompt and fill in inputs) and notices
    // where the law basis differs. A calculation that stops (SoramiError)
    // keeps the records and the notice; `doc` keeps what it wrote.
    TCheckResult Calculate(TCheckKind kind, TRoomProject &doc, Prompter &prompter);
    // 決　定: appends the record of the last 計　算 to `log`, in the classic
    // basis with the law basis's notice where it judges otherwise. False,
    // and nothing appended, when there was no 計　算 of the room on screen.
    bool Commit(TCheckKind kind, const TRoomProject &doc, TCalcLog &log) const;
    // クリア: the tab's inputs and panels, and its notice; the records stay.
    void Clear(TCheckKind kind, TRoomProject &doc);

    // The records are of another room: 新規作成 and Ａ　Ｃ, no notices.
    void Reset();
    // 開く of `doc`: the records are of another room; the notices are of
    // `doc`'s inputs (classic basis only), from records at zero.
    void Open(const TRoomProject &doc);
    // The basis in force becomes `basis`, and the records are of the other
    // one. Each tab that `shown` shows a result in (its panels are not as in
    // `cleared`, which is `shown` with every result panel as クリア leaves
    // it) gets in `cleared` what 計　算 in `basis` would show, from a record
    // at zero, without its prompts and without writing any input; a classic
    // calculation that stops leaves the tab cleared. The notices are of the
    // tabs shown, in the classic basis.
    void ChangeBasis(TBasis basis, const TRoomProject &shown, TRoomProject &cleared);

    // Where the law basis judges the last 計　算 of `kind` otherwise; empty
    // when the bases agree.
    const QString &Notice(TCheckKind kind) const;

    // sorami-check's run of `doc`: each ticked check, in the table's order,
    // 計　算 then 決　定 in the basis in force, both bases from `doc` as it
    // was before the first check wrote to it. Classic: a calculation that
    // stops throws SoramiError, the checks before it stay in `log` and
    // `results`. Law: a check that cannot be judged is recorded as such
    // and the others run. Returns true when one gave ＮＧ.
    bool RunTicked(TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results = nullptr);

private:
    struct TKindState
    {
        std::shared_ptr<const void> record;   // classic
        std::shared_ptr<const TLawCheck> law; // both bases
        TLawDifference difference;            // classic: the law result against the record
        bool calculated = false;              // of the room on screen, in the basis in force
        QString notice;
    };

    TKindState &At(TCheckKind kind);
    const TKindState &At(TCheckKind kind) const;
    // Both bases of `kind` from `snapshot`, the basis in force writing `doc`.
    TCheckResult CalculateFrom(TCheckKind kind, const TRoomProject &snapshot, TRoomProject &doc, Prompter &prompter);
    void ForgetRecords();

    TBasis m_basis = TBasis::Classic;
    QString m_fileName;
    TRoomProject m_snapshot;
    QVector<TKindState> m_kinds;
};

} // namespace sorami
