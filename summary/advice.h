#pragma once

#include "summary/room_check.h"

#include <QVector>

#include <functional>

namespace sorami {

// The verdict the notes key on: true when the check counts as ＮＧ.
using TNgOf = std::function<bool(const TCheckResult &)>;

// The classic verdict of the check as it ran.
bool ClassicNg(const TCheckResult &check);

// Notes on what the checks leave to the designer, each naming the article
// it refers to; a note never changes a verdict. `ngOf` gives the verdict
// the notes follow.
QVector<TAdvisory> AdvisoriesFor(const TRoomProject &doc, const QVector<TCheckResult> &checks,
                                 const TNgOf &ngOf = ClassicNg);

// "<text>（<article>）", as the summaries print a note.
QString AdvisoryLine(const TAdvisory &advisory);

} // namespace sorami
