/*
 * Holds the log as a list of lines and converts it to and from one text.
 */
#include "output/calc_log.h"

#include "platform/text_codec.h"

namespace sorami {

void TCalcLog::AppendLine(const QString &text)
{
    // A text holding a line break stays one entry here, but ToText() and FromText() bring it back
    // as several.
    m_lines.append(text);
}

QString TCalcLog::FirstLine() const
{
    return m_lines.isEmpty() ? QString() : m_lines.first();
}

void TCalcLog::ClearLog()
{
    m_lines.clear();
}

TCalcLog TCalcLog::FromText(const QString &text)
{
    TCalcLog log;
    log.m_lines = SplitLines(text);
    return log;
}

QString TCalcLog::ToText() const
{
    QString text;
    for (const QString &line : m_lines) {
        text += line;
        text += u'\n';
    }
    return text;
}

} // namespace sorami
