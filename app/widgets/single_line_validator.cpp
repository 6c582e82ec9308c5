#include "app/widgets/single_line_validator.h"

namespace sorami {

QString SingleLineText(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c == u'\r' && k + 1 < text.size() && text.at(k + 1) == u'\n')
            continue; // the LF that follows makes the blank
        line.append(c == u'\r' || c == u'\n' ? QChar(u' ') : c);
    }
    return line;
}

TSingleLineValidator::TSingleLineValidator(QObject *parent) : QValidator(parent) {}

QValidator::State TSingleLineValidator::validate(QString &input, int &pos) const
{
    if (!input.contains(u'\r') && !input.contains(u'\n'))
        return Acceptable;
    // The cursor stays behind what was before it, a CR LF it stood in
    // included.
    const qsizetype before = pos < input.size() && pos > 0 && input.at(pos - 1) == u'\r' && input.at(pos) == u'\n'
                                 ? pos + 1
                                 : pos;
    pos = static_cast<int>(SingleLineText(input.left(before)).size());
    input = SingleLineText(input);
    return Acceptable;
}

} // namespace sorami
