#pragma once

#include "output/calc_log.h"

#include <QDateTime>
#include <QString>

namespace sorami {

// "       Sorami ver" + version + four ideographic blanks + the general
// date-time form of `now`.
QString LogFooterLine(const QString &versionText, const QDateTime &now);

// テキスト保存 after the dialog: appends "", the footer and "" to the log, then
// writes every line + CR LF in code page 932, atomically. Throws the
// file-creation error; the three lines stay appended.
void ExportLog(TCalcLog &log, const QString &path, const QString &versionText, const QDateTime &now);

} // namespace sorami
