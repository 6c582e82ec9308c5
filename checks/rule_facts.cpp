/*
 * Looks up the rule tables by index, answering null outside them, and words the ratios and the
 * ceiling distance from the same fractions the checks compute with.
 */
#include "checks/rule_facts.h"

#include "numeric/number_rules.h"

namespace sorami::facts {

QString TRatio::Text() const
{
    return QStringLiteral("1/") + QString::number(denominator);
}

double TRatio::ClassicRounded() const
{
    return Round2(Fact().Classic());
}

const TZoning *ZoningAt(int index)
{
    return index >= 0 && index < kZoningCount ? &kZonings[index] : nullptr;
}

const TDaylightRatio *DaylightRatioAt(int index)
{
    return index >= 0 && index < kDaylightRatioCount ? &kDaylightRatios[index] : nullptr;
}

QString NearCeilingText()
{
    static const TExact centimetres(100);
    // Worked out exactly, 8/10 × 100 = 80, so the text follows kNearCeiling.
    return QStringLiteral("天井から ") + (kNearCeiling.Exact() * centimetres).Text() + QStringLiteral(" cm 以内");
}

} // namespace sorami::facts
