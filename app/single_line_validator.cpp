#include "app/single_line_validator.h"

namespace sorami {

TSingleLineValidator::TSingleLineValidator(QObject *parent) : QValidator(parent) {}

QValidator::State TSingleLineValidator::validate(QString &input, int &pos) const
{
    if (!input.contains(u'\r') && !input.contains(u'\n'))
        return Acceptable;
    QString joined;
    joined.reserve(input.size());
    int joinedPos = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (i < pos)
            ++joinedPos;
        if (c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n') {
            // The LF of a CR LF pair adds nothing; the cursor behind it
            // stands behind the one blank.
            ++i;
            joined.append(u' ');
            continue;
        }
        joined.append(c == u'\r' || c == u'\n' ? QChar(u' ') : c);
    }
    input = joined;
    pos = joinedPos;
    return Acceptable;
}

} // namespace sorami
