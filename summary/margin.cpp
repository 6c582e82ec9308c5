#include "summary/margin.h"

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

TExact ShownMargin(double requiredArea, double totalArea, bool ng)
{
    const TExact margin = AsPrinted(totalArea) - AsPrinted(requiredArea);
    if (ng && margin.Sign() >= 0)
        return TExact::Fraction(-1, 100);
    return margin;
}

QString MarginText(const TExact &margin)
{
    return margin.Sign() < 0 ? margin.Text() : u'+' + margin.Text();
}

} // namespace sorami
