#pragma once

#include <QString>
#include <QStringList>

namespace sorami {

// The words that tell the user which older backups a write removed to keep
// `keep` of them (full paths, shown with the platform's separators), for
// the end of a notice that names the new backup; empty when none went.
QString RemovedBackupsText(const QStringList &removed, int keep);

} // namespace sorami
