/*
 * Works out a check's margin from its printed areas and writes it with its sign.
 */
#include "room/margin.h"

#include "numeric/number_rules.h"

namespace sorami {

TExact ShownMargin(double requiredArea, double totalArea, bool ng)
{
    const TExact margin = AsPrinted(totalArea) - AsPrinted(requiredArea);
    // Catches a positive margin too, so a failing check's margin is below zero.
    if (ng && margin.Sign() >= 0)
        return TExact::Fraction(-1, 100);
    return margin;
}

QString MarginText(const TExact &margin)
{
    // A negative margin's own text has its minus.
    return margin.Sign() < 0 ? margin.Text() : u'+' + margin.Text();
}

} // namespace sorami
