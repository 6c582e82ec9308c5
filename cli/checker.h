#pragma once

#include <QByteArrayList>

namespace sorami {

// sorami-check with the arguments after the program name, as the system
// gives them: the log of the ticked checks on stdout, prompts and the error
// box's text on stderr. Returns the exit status: 0 all ＯＫ, 1 any ＮＧ, 2 any error.
int RunChecker(const QByteArrayList &args);

} // namespace sorami
