/*
 * Runs the ticked checks on a room state made for the one call, in either basis, so no record or
 * snapshot carries over to the next.
 */
#include "room/ticked_checks.h"

#include "platform/prompter.h"
#include "room/room_state.h"

namespace sorami {
bool RunTickedChecks(TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results)
{
    return TRoomState(TBasis::Classic).RunTicked(doc, log, prompter, results);
}

bool RunTickedLawChecks(TRoomProject &doc, TCalcLog &log, QVector<TCheckResult> *results)
{
    // The law basis prompts nothing.
    TSilentPrompter silent;
    return TRoomState(TBasis::Law).RunTicked(doc, log, silent, results);
}

} // namespace sorami
