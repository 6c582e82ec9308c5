#pragma once

#include <QStringList>

namespace sorami {

// `sorami-check --summary [--format text|csv|json] [--jobs N] PATH...` with
// the arguments after "--summary": every room of the paths checked, the
// table on stdout, each room's prompts and error on stderr after its path.
// Returns the exit status: 2 any error, 1 any ＮＧ, else 0.
int RunSummary(const QStringList &args);

} // namespace sorami
