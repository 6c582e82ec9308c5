#pragma once

#include "project/room_project.h"
#include "room/room_result.h"

#include <QVector>


namespace sorami {

// What the room needs to pass a check it fails: for every row with a
// fitting that takes part, the smallest whole quantity of its fitting that
// passes with the other rows as they are (none when no quantity can); for
// daylighting also the shortest horizontal distance, in whole centimetres,
// at which the row's coefficient makes the room pass, where one exists.
// Each is solved from the check's figures (the shortfall and the row's
// area per unit in each basis), then confirmed by the check run again at
// it and one below it, from the numbers the check read where the kind
// computes so: no number text of the room is read again, but once where
// the law basis refuses the very box a change fills in.
// In a fire-use room a change passes only when the sum also reaches 0.8 ㎡.
// In the classic basis a change is offered only when the law basis does
// not give ＮＧ for the changed room either, so following it never leaves a
// law ＮＧ; in the law basis the rows are those it counts (every row with a
// fitting) and a change passes the law basis. `doc` holds the inputs as
// they were read, before a classic 計　算 wrote to them.
// When no row with a fitting takes part, the one suggestion names the
// inputs that are missing. A change beyond what one room could hold (more
// than 10 of a fitting, a distance over 20 m) is marked impractical.
QVector<TSuggestion> SuggestionsToPass(const TRoomProject &doc, const TCheckResult &check,
                                       TBasis basis = TBasis::Classic);

// "①W1 数量 3", "①W1 水平距離 2.35 m", "①W1 数量では不可",
// "建具を入力してください" or "①W1 の水平距離を入力してください"; an
// impractical change ends in "（現実的ではありません）".
QString SuggestionText(const TSuggestion &suggestion);

} // namespace sorami
