#pragma once

#include <QString>

namespace sorami {

// Why --save must not write `path`: it is the project being checked (by
// any name, links included), or an existing file that does not read as a
// Sorami project. Empty when it may be written (a project there is kept
// as its numbered backup).
QString SaveTargetRefusal(const QString &path, const QString &projectPath);

} // namespace sorami
