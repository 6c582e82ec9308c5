#pragma once

// The numbers of the rules, each written once, from which both bases take
// their values. A number is written as a fraction: the law basis computes
// with its exact value, the classic basis with its double, the quotient of
// the two integers rounded to nearest as IEEE division rounds it. That is
// bit for bit the double of the decimal the classic rules write (7/10 is the
// double of 0.7, 14/10 that of 1.4) and, for 1/7, the double of 1.0 / 7.0.

#include "checks/articles.h"
#include "numeric/exact_decimal.h"

#include <QString>
#include <QStringView>

#include <iterator>

namespace sorami::facts {

struct TFact
{
    long numerator;
    long denominator = 1;

    // The classic basis's double.
    constexpr double Classic() const
    {
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    // The law basis's exact value.
    TExact Exact() const { return TExact::Fraction(numerator, denominator); }
    // "0.7", "1.4", "3": the exact value as the texts write it.
    QString Text() const { return Exact().Text(); }
};

// A required ratio of the floor area, 1/n.
struct TRatio
{
    long denominator;

    constexpr TFact Fact() const { return {1, denominator}; }
    // "1/7".
    QString Text() const;
    // The ratio as the classic daylighting check rounds it, Round2 of its
    // double: 0.14 for 1/7, the others unchanged.
    double ClassicRounded() const;
};

// 用途地域 (RadioGroup1, in its order): the daylight correction coefficient
// a × d / h − b, at least 1 from the distance threshold on
// (articles::kCoefficientZones, item `item`).
struct TZoning
{
    QStringView name;  // "住居系"
    TFact factor;      // a
    TFact offset;      // b
    TFact threshold;   // m
    QStringView item;  // "第一号"

    constexpr articles::TArticle Article() const { return articles::kCoefficientZones.Part(item); }
};
inline constexpr TZoning kZonings[] = {
    {u"住居系", {6}, {14, 10}, {7}, u"第一号"},
    {u"工業系", {8}, {1}, {5}, u"第二号"},
    {u"商業系", {10}, {1}, {4}, u"第三号"},
};
inline constexpr int kZoningCount = static_cast<int>(std::size(kZonings));
// The zoning of index 0 to 2; null for any other index.
const TZoning *ZoningAt(int index);

// 割合 (RadioGroup2, in its order): the daylighting ratio of a room's use.
// 1/5 to 1/10 are the ratios of 居室の採光 (articles::kDaylightRoom,
// kDaylightRatio); 1/20 judges a room without windows (kWindowlessDaylight).
struct TDaylightRatio
{
    TRatio ratio;
    QStringView use;  // "住宅の居室等"
    bool windowless;  // the 1/20 of a room without windows
};
inline constexpr TDaylightRatio kDaylightRatios[] = {
    {{5}, u"学校教室等", false},
    {{7}, u"住宅の居室等", false},
    {{10}, u"病院の居室等", false},
    {{20}, u"その他", true},
};
inline constexpr int kDaylightRatioCount = static_cast<int>(std::size(kDaylightRatios));
// The ratio of index 0 to 3; null for any other index.
const TDaylightRatio *DaylightRatioAt(int index);
// A dwelling's room, 1/7, may take 1/10 when it is lit at the floor (the
// proviso of articles::kDaylightRatio, kDwellingLighting).
inline constexpr int kDwellingRatioIndex = 1;
inline constexpr int kLitDwellingRatioIndex = 2;

// 仕様 (一般, 縁側, 天窓, in the spec box's order): the factor of the
// coefficient (articles::kCoefficientZones). The classic basis multiplies the formula's
// value by it before the limits, the law basis the limited value.
inline constexpr TFact kSpecFactors[] = {{1}, {7, 10}, {3}};
inline constexpr int kSpecCount = static_cast<int>(std::size(kSpecFactors));
// What the distance and road limits raise a coefficient below it to, and
// the cap of every coefficient (also of an opening with nothing above it).
inline constexpr TFact kRaisedCoefficient{1};
inline constexpr TFact kCoefficientCap{3};

// 換気: 1/20 of the floor area (articles::kVentilationRoom); a 火気使用室
// without a ventilation system 1/10 and at least 0.8 ㎡ (kFireRoomExemption).
inline constexpr TRatio kVentilationRatio{20};
inline constexpr TRatio kFireRoomRatio{10};
inline constexpr TFact kFireRoomMinimumArea{8, 10}; // ㎡
// 排煙: 1/50 of the floor area, of the parts of openings within 0.8 m of the
// ceiling (articles::kWindowlessSmoke).
inline constexpr TRatio kSmokeRatio{50};
inline constexpr TFact kNearCeiling{8, 10}; // m
// "天井から 80 cm 以内", as the texts name the part that counts.
QString NearCeilingText();
// Above this floor area a room without windows also falls under the
// interior finish rules (articles::kWindowlessInterior).
inline constexpr TFact kWindowlessInteriorFloorArea{50}; // ㎡

} // namespace sorami::facts
