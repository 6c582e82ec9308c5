#include "platform/backup_notice.h"

#include "platform/numbered_backup.h"

#include <QDir>

#include <algorithm>

namespace sorami {

QString RemovedBackupsText(const QStringList &removed, int keep)
{
    if (removed.isEmpty())
        return {};
    QStringList shown;
    for (const QString &path : removed)
        shown.append(QDir::toNativeSeparators(path));
    // As PruneBackups counts them.
    const int oldest = std::min(kOldestBackupsKept, keep - 1);
    return QStringLiteral("バックアップは最も古い%1つと最も新しい%2つを残すため、%3 を削除しました。")
        .arg(QString::number(oldest), QString::number(keep - oldest), shown.join(QStringLiteral("、")));
}

} // namespace sorami
