#pragma once

#include <QByteArrayList>

namespace sorami {

// `sorami-check --summary [--format text|csv|json] [--jobs N] PATH...` with
// the arguments after "--summary" as the system gives them (a path need not
// be UTF-8): every room of the paths checked, the table on stdout, each
// room's prompts and error on stderr after its path.
// Returns the exit status: 2 any error, 1 any ＮＧ, else 0.
int RunSummary(const QByteArrayList &args);

} // namespace sorami
