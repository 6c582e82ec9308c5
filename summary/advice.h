#pragma once

#include "summary/room_check.h"

#include <QVector>

namespace sorami {

// Notes on what the checks leave to the designer, each naming the article
// it refers to; a note never changes a verdict.
QVector<TAdvisory> AdvisoriesFor(const TRoomProject &doc, const QVector<TCheckResult> &checks);

// "<text>（<article>）", as the summaries print a note.
QString AdvisoryLine(const TAdvisory &advisory);

} // namespace sorami
