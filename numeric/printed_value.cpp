#include "numeric/printed_value.h"

#include "numeric/number_rules.h"

namespace sorami {

TExact AsPrinted(double x)
{
    // The power of ten is read apart from the digits: "1.79769313486232E308"
    // is printed for the largest double but reads beyond the double range
    // as one number.
    const QString text = FormatNumber(x);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return TExact::Parse(text);
    return TExact::Parse(text.left(e)) * TExact::Parse(QStringLiteral("1") + text.mid(e));
}

} // namespace sorami
