#pragma once

#include "room/room_result.h"

#include <QVector>

#include <functional>

namespace sorami {

// Notes on what the checks leave to the designer, each naming the article
// it refers to; a note never changes a verdict. `ngOf` gives the verdict
// the notes follow: the law basis's, in either basis, so a note the law
// calls for is never missing. What the notes work out again (the ratio
// 1/10, ventilation at 1/20) is computed in the law basis from `doc`, the
// inputs as they were read.
QVector<TAdvisory> AdvisoriesFor(const TRoomProject &doc, const QVector<TCheckResult> &checks,
                                 const TNgOf &ngOf = LawNg);

// "<text>（<article>）", as the summaries print a note.
QString AdvisoryLine(const TAdvisory &advisory);

} // namespace sorami
