#pragma once

#include <QDateTime>
#include <QString>

namespace sorami {

// The general date-time form: yyyy/mm/dd, then, unless the time is exactly
// 0:00:00, one blank and h:mm:ss (24-hour clock, no leading zero on the hour).
QString GeneralDateTimeText(const QDateTime &moment);

} // namespace sorami
