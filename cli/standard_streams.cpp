/*
 * Writes UTF-8 lines to the C streams and tracks whether standard output took them. StdoutLines
 * keeps the first error, and Finish has to follow the last write, because buffered output may fail
 * only when it is flushed.
 */
#include "cli/standard_streams.h"

#include "platform/sorami_error.h"
#include "platform/system_error_text.h"

#include <cerrno>

namespace sorami {
namespace {

bool WriteAll(std::FILE *stream, const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream)
        == static_cast<size_t>(bytes.size());
}

} // namespace

bool WriteLine(std::FILE *stream, const QString &text)
{
    return WriteAll(stream, text.toUtf8() + '\n');
}

void StdoutLines::Write(const QString &text)
{
    WriteBytes(text.toUtf8() + '\n');
}

void StdoutLines::WriteBytes(const QByteArray &bytes)
{
    // After a failure nothing more is written and the first code is kept. EIO replaces an errno of
    // 0, which Finish would otherwise return as success.
    if (m_error == 0 && !WriteAll(stdout, bytes))
        m_error = errno != 0 ? errno : EIO;
}

int StdoutLines::Finish()
{
    if (std::fflush(stdout) != 0 && m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    // Covers an error that the stream has on record but that neither the writes nor the flush
    // above reported.
    if (std::ferror(stdout) && m_error == 0)
        m_error = EIO;
    return m_error;
}

int PrintToStdout(const QString &text)
{
    StdoutLines out;
    out.Write(text);
    if (const int code = out.Finish()) {
        WriteLine(stderr, StdoutErrorText(code));
        return 2;
    }
    return 0;
}

QString StdoutErrorText(int code)
{
    return ErrorBoxText(QStringLiteral("標準出力に書き込めません。") + SystemErrorText(code));
}

} // namespace sorami
