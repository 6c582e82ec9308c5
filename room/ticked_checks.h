#pragma once

#include "checks/check_result.h"
#include "output/calc_log.h"
#include "project/room_project.h"

#include <QVector>

namespace sorami {

class Prompter;

// The ticked checks of `doc` in the classic basis, as a fresh room state
// runs them (TRoomState::RunTicked): records from zero, the law basis's
// notice after a record it judges otherwise. Throws SoramiError where a
// calculation stops. Returns true when one of them gave ＮＧ.
bool RunTickedChecks(TRoomProject &doc, TCalcLog &log, Prompter &prompter,
                     QVector<TCheckResult> *results = nullptr);

// The same in the law basis; nothing is thrown.
bool RunTickedLawChecks(TRoomProject &doc, TCalcLog &log, QVector<TCheckResult> *results = nullptr);

} // namespace sorami
