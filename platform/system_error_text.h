#pragma once

#include <QString>

namespace sorami {

// The platform's Japanese reason text for a system error code (errno), as
// the file messages quote it.
QString SystemErrorText(int errorCode);

// The reasons a reader or writer gives for a path that is not a regular
// file (a device, a pipe, a socket) and for a file above the read limit.
QString NotRegularFileText();
QString FileTooLargeText();

// "I/O エラー (%d)" or the code's own text, for the I/O error of a folder change.
QString InOutErrorText(int errorCode);

} // namespace sorami
