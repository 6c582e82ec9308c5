/*
 * Closes the log with a footer and hands its lines to the atomic writer.
 */
#include "output/log_export.h"

#include "platform/date_time_form.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

namespace sorami {

QString LogFooterLine(const QString &versionText, const QDateTime &now)
{
    return QStringLiteral("       Sorami ver") + versionText + QStringLiteral("　　　　") + GeneralDateTimeText(now);
}

void ExportLog(TCalcLog &log, const QString &path, const QString &versionText, const QDateTime &now)
{
    // The caller's log grows before the write, so a second export, even after a failed one, adds a
    // second footer.
    log.AppendLine(QString());
    log.AppendLine(LogFooterLine(versionText, now));
    log.AppendLine(QString());
    WriteLinesAtomically(path, log.Lines());
}

} // namespace sorami
