#pragma once

#include <QString>

namespace sorami {

// The platform's Japanese reason text for a system error code (errno), as
// the file messages quote it.
QString SystemErrorText(int errorCode);

// "I/O エラー (%d)" or the code's own text, for the I/O error of a folder change.
QString InOutErrorText(int errorCode);

} // namespace sorami
