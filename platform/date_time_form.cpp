/*
 * Formats a moment with fixed patterns, leaving out a midnight time.
 */
#include "platform/date_time_form.h"

namespace sorami {

QString GeneralDateTimeText(const QDateTime &moment)
{
    const QString date = moment.date().toString(QStringLiteral("yyyy/MM/dd"));
    const QTime time = moment.time();
    // Milliseconds are not looked at: 0:00:00.500 also gives the date alone.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return date;
    return date + u' ' + time.toString(QStringLiteral("H:mm:ss"));
}

} // namespace sorami
