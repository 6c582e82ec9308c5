#pragma once

// The provisions the checks rest on, each named once. Every text that cites
// one (a reason, a note, a sheet) builds it from here, in one of the two
// styles the outputs use: the short one of the reasons and the sheet
// ("令第19条第3項"), or the full names of the notes ("建築基準法施行令第19条第3項").

#include <QList>
#include <QString>
#include <QStringView>

namespace sorami::articles {

// 法: 建築基準法; 令: 建築基準法施行令; 告示: a notice, cited by its whole name.
enum class TSource { Act, Order, Notice };

// One provision: its source, its number and, where a text cites a part of
// it, that part ({Order, u"第20条第2項", u"第一号"} reads 令第20条第2項第一号).
struct TArticle
{
    TSource source;
    QStringView number; // "第20条第2項"; a notice's whole name
    QStringView item;   // what follows within it, "第一号" or "ただし書"; often none

    // A part of this provision: kCoefficientZones.Part(u"第一号").
    constexpr TArticle Part(QStringView part) const { return {source, number, part}; }
};

// 居室の採光 and its ratios, 1/5 to 1/10.
inline constexpr TArticle kDaylightRoom{TSource::Act, u"第28条第1項", {}};
inline constexpr TArticle kDaylightRatio{TSource::Order, u"第19条第3項", {}};
// The daylight correction coefficient, and its formulas by zoning with the
// factors of 縁側 and 天窓 and the limits.
inline constexpr TArticle kDaylightCoefficient{TSource::Order, u"第20条", {}};
inline constexpr TArticle kCoefficientZones{TSource::Order, u"第20条第2項", {}};
// A dwelling room lit at the floor: 1/10 instead of 1/7.
inline constexpr TArticle kDwellingLighting{TSource::Notice, u"昭和55年建設省告示第1800号（令和5年改正）", {}};
// 居室の換気, 1/20.
inline constexpr TArticle kVentilationRoom{TSource::Act, u"第28条第2項", {}};
// 火気使用室: a ventilation system, or openings of 1/10 and 0.8 ㎡ and the
// standards of the system it needs otherwise.
inline constexpr TArticle kFireRoom{TSource::Act, u"第28条第3項", {}};
inline constexpr TArticle kFireRoomExemption{TSource::Order, u"第20条の3第1項第二号", {}};
inline constexpr TArticle kFireRoomSystem{TSource::Order, u"第20条の3第2項", {}};
// Rooms without windows: for daylight 1/20, for smoke exhaust 1/50 within
// 80 cm of the ceiling.
inline constexpr TArticle kWindowlessDaylight{TSource::Order, u"第116条の2第1項第一号", {}};
inline constexpr TArticle kWindowlessSmoke{TSource::Order, u"第116条の2第1項第二号", {}};
// What a room without windows for smoke exhaust needs, a way out of it, the
// design of the system, and the interior finish of such a room.
inline constexpr TArticle kSmokeExhaustSystem{TSource::Order, u"第126条の2", {}};
inline constexpr TArticle kSmokeExhaustWayOut{TSource::Notice, u"平成12年建設省告示第1436号第四号イ", {}};
inline constexpr TArticle kSmokeExhaustDesign{TSource::Order, u"第126条の3", {}};
inline constexpr TArticle kWindowlessInterior{TSource::Order, u"第128条の3の2", {}};
// The 24-hour ventilation of a building with 居室 (シックハウス対策), which
// no check of a room's openings covers.
inline constexpr TArticle kSickHouse{TSource::Act, u"第28条の2第三号", {}};
inline constexpr TArticle kSickHouseVentilation{TSource::Order, u"第20条の8", {}};

// The short style: 法 or 令 and the number; a notice by its name.
QString Cited(const TArticle &article);
// Several in the short style, joined with "、".
QString Cited(const QList<TArticle> &articles);
// The full names, joined with "、": 建築基準法 for the act; for the order
// 建築基準法施行令 first, 施行令 after the act or a notice, and nothing
// after another provision of the order.
QString CitedInFull(const QList<TArticle> &articles);

} // namespace sorami::articles
