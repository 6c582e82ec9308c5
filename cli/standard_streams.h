#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace sorami {

// Writes the text as UTF-8 followed by "\n"; false when not all of it went.
bool WriteLine(std::FILE *stream, const QString &text);

// Standard output as a whole: everything written and flushed, or the error
// that lost some of it (a full disk, a closed pipe).
class StdoutLines final
{
public:
    void Write(const QString &text);
    void WriteBytes(const QByteArray &bytes);
    // 0 when everything reached the file, else the errno.
    int Finish();

private:
    int m_error = 0;
};

// Writes `text` and a line end to standard output: 0, or 2 with the error
// line on standard error when the output was lost.
int PrintToStdout(const QString &text);

// The error line for lost standard output: "標準出力に書き込めません。<reason>".
QString StdoutErrorText(int code);

} // namespace sorami
