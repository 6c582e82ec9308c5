#include "platform/sorami_error.h"

namespace sorami {

QString InputExcerpt(QStringView text)
{
    constexpr qsizetype kLimit = 200;
    if (text.size() <= kLimit)
        return text.toString();
    // A surrogate pair is one character: never cut between its halves.
    const qsizetype cut = text.at(kLimit - 1).isHighSurrogate() ? kLimit - 1 : kLimit;
    return text.first(cut).toString() + u'…';
}

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace sorami
