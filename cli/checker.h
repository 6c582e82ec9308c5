#pragma once

#include <QStringList>

namespace sorami {

// sorami-check with the arguments after the program name: the log of the
// ticked checks on stdout, prompts and the error box's text on stderr.
// Returns the exit status: 0 all ＯＫ, 1 any ＮＧ, 2 any error.
int RunChecker(const QStringList &args);

} // namespace sorami
