#pragma once

#include "numeric/exact_decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace sorami {

// A dwelling (住戸) as its file holds it: the rooms, their connections and
// the ventilation zones. Every number is the exact decimal of its text as
// written; a member left at its default is what the file omits.

enum class TDistrict { Commercial, NeighborhoodCommercial, Other };
enum class TRoomUse { Habitable, Corridor, Stair, Storage, Toilet, Bath, Kitchen, Other };
enum class TRoomClass { Housing, Other };
enum class TPartitionKind { Fusuma, Shoji, Sliding, Accordion, Open, Folding, Hinged, Transom, Fixed, Wall };
enum class TPairMode { Art28_4, Kokuji303 };
enum class TFanRole { Supply, Exhaust };
enum class TMaterialGrade { F1, F2, F3, F4, None };
enum class TVoidMeasure { Material, Airtight, Draftstop, Ventilation, None };
enum class TExemptKind { Openings, Nintei };

// The checks a pair can take part in, as `rules.widthRule` names them.
enum class TPairCheck { Daylight, Ventilation, Smoke };

struct TDwellingRules
{
    // The checks the width condition (2 × L ≥ W) applies to.
    bool widthDaylight = true;
    bool widthVentilation = false;
    bool widthSmoke = false;
    // The disputed kinds the designer declares as opened at any time.
    bool acceptHinged = false;
    bool acceptFolding = false;

    bool WidthRule(TPairCheck check) const;
    bool operator==(const TDwellingRules &) const = default;
};

// A flat part {area, height} or a sloped one {area, hMin, hMax}.
struct TCeilingSegment
{
    TExact area;
    std::optional<TExact> height;
    std::optional<TExact> hMin;
    std::optional<TExact> hMax;
    bool operator==(const TCeilingSegment &) const = default;
};

// {area, height} or {volume}.
struct TExtraVolume
{
    std::optional<TExact> area;
    std::optional<TExact> height;
    std::optional<TExact> volume;
    bool operator==(const TExtraVolume &) const = default;
};

struct TDwellingRoom
{
    QString id;
    // A project room names its .srm (relative to the dwelling's folder) and
    // takes its name, floor area and use from it; a plain room has none.
    QString project;
    QString name;
    std::optional<TExact> floorArea;
    TRoomUse use = TRoomUse::Other;
    QString level;
    QString label;
    std::optional<TExact> ceilingHeight;
    QList<TCeilingSegment> ceiling;
    QList<TExtraVolume> extraVolumes;
    TRoomClass roomClass = TRoomClass::Housing;

    bool IsProjectRoom() const { return !project.isEmpty(); }
    // 居室: a project room, or a plain room for living or cooking.
    bool IsHabitable() const;
    bool operator==(const TDwellingRoom &) const = default;
};

struct TConnection
{
    QString roomA;
    QString roomB;
    TPartitionKind kind = TPartitionKind::Fusuma;
    bool asOne = false;
    TPairMode mode = TPairMode::Art28_4;
    std::optional<TExact> openingWidth; // L
    QString innerRoom;
    std::optional<TExact> innerWidth;   // W
    QString outerRoom;
    std::optional<TExact> openingHeight;
    std::optional<TExact> dropWall;
    bool undercut = false;
    bool grille = false;
    std::optional<TExact> undercutMm;
    std::optional<TExact> grilleCm2;
    // On the 24-hour ventilation route; the file omits it when it is
    // DefaultRoute's.
    bool route = true;

    bool operator==(const TConnection &) const = default;
};

struct TFan
{
    QString id;
    QString room;
    TFanRole role = TFanRole::Exhaust;
    TExact airflow;
    QString basis;
    bool continuous = true;
    bool operator==(const TFan &) const = default;
};

struct TMaterial
{
    QString part;
    TMaterialGrade grade = TMaterialGrade::None;
    TExact area;
    bool operator==(const TMaterial &) const = default;
};

struct TVoidSpace
{
    QString space;
    TVoidMeasure measure = TVoidMeasure::None;
    bool voidExhaust = false;
    bool operator==(const TVoidSpace &) const = default;
};

struct TExemption
{
    TExemptKind kind = TExemptKind::Openings;
    std::optional<TExact> areaCm2; // openings only
    bool operator==(const TExemption &) const = default;
};

// A zone (換気計画部分): reached from `seed`, or the explicit `rooms`.
struct TZone
{
    QString id;
    QString seed;
    QStringList rooms;
    int system = 0; // 1, 2 or 3; 0 only for an exempt zone without one
    bool kokuji273 = false;
    std::optional<QList<TFan>> fans; // absent only for an exempt zone
    std::optional<QList<TMaterial>> materials;
    QList<TVoidSpace> voids;
    std::optional<TExemption> exempt;
    bool operator==(const TZone &) const = default;
};

struct TVentilation
{
    QList<TZone> zones;
    bool operator==(const TVentilation &) const = default;
};

struct TDwelling
{
    QString building;
    QString site;
    TDistrict district = TDistrict::Other;
    TDwellingRules rules;
    QList<TDwellingRoom> rooms;
    QList<TConnection> connections;
    std::optional<TVentilation> ventilation;
    bool operator==(const TDwelling &) const = default;
};

inline constexpr int kDwellingVersion = 1;

} // namespace sorami
