#pragma once

#include <QString>
#include <QStringList>

namespace sorami {

// The confirmation log (計算確認): an ordered list of text lines.
class TCalcLog final
{
public:
    // Adds the text as the new last line; an empty text adds an empty line.
    void AppendLine(const QString &text);
    // The first line; the empty text when the log is empty.
    QString FirstLine() const;
    // Removes every line.
    void ClearLog();
    const QStringList &Lines() const { return m_lines; }

    // A memo's text and the log: lines are the text split at line breaks
    // (CR LF, CR, LF), a final break adds no empty line; ToText() writes
    // each line followed by "\n".
    static TCalcLog FromText(const QString &text);
    QString ToText() const;

    bool operator==(const TCalcLog &) const = default;

private:
    QStringList m_lines;
};

} // namespace sorami
