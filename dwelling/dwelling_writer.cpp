/*
 * Turns a dwelling into a tree of JSON values and then into bytes, which WriteDwellingFile passes
 * on to be stored with numbered backups. DwellingFileBytes builds the top level and calls a
 * builder for each nested record, which fills its own TOut and gives up the finished value with
 * Take. Members come out in the order of the calls, so moving a statement moves the member. Many
 * values equal to their default are left out, so a reader has to fill in the same defaults to get
 * the dwelling back.
 */
#include "dwelling/dwelling_file.h"
#include "dwelling/json_document.h"
#include "dwelling/json_text.h"
#include "dwelling/partition_kind.h"

namespace sorami {

using namespace Qt::StringLiterals;
using Kind = TJsonValue::Kind;

namespace {

// An object being built: members in the order they are added.
class TOut final
{
public:
    // Set at once, so that an object to which nothing is added is still written as an object.
    TOut() { m_value.kind = Kind::Object; }

    // Doesn't look for an existing key: adding the same key twice gives two members.
    void Add(const QString &key, TJsonValue value) { m_value.members.push_back({key, std::move(value)}); }
    void Text(const QString &key, const QString &text) { Add(key, String(text)); }
    // A text whose default is empty.
    void Optional(const QString &key, const QString &text)
    {
        if (!text.isEmpty())
            Text(key, text);
    }
    // Written as a JSON string from the value's own text, so it never passes through a binary
    // floating-point number. Only an absent value is skipped; a zero that is present is written.
    void Decimal(const QString &key, const std::optional<TExact> &value)
    {
        if (value)
            Text(key, value->Text());
    }
    void Boolean(const QString &key, bool value)
    {
        TJsonValue boolean;
        boolean.kind = Kind::Boolean;
        boolean.boolean = value;
        Add(key, std::move(boolean));
    }
    // The value goes in as decimal digits in `text`, the same form in which the parser keeps a
    // number.
    void Integer(const QString &key, int value)
    {
        TJsonValue number;
        number.kind = Kind::Number;
        number.text = QString::number(value);
        Add(key, std::move(number));
    }

    static TJsonValue String(const QString &text)
    {
        TJsonValue value;
        value.kind = Kind::String;
        value.text = text;
        return value;
    }

    // Moves the tree out, so it must be the last call on the object.
    TJsonValue Take() { return std::move(m_value); }

private:
    TJsonValue m_value;
};

TJsonValue Array(std::vector<TJsonValue> items)
{
    TJsonValue value;
    value.kind = Kind::Array;
    value.items = std::move(items);
    return value;
}

// An empty list gives an empty array, not a missing member; callers that want the member gone test
// the list first.
template<typename T, typename F>
TJsonValue ArrayOf(const QList<T> &list, F item)
{
    std::vector<TJsonValue> items;
    for (const T &element : list)
        items.push_back(item(element));
    return Array(std::move(items));
}

TJsonValue Strings(const QStringList &texts)
{
    return ArrayOf(texts, [](const QString &text) { return TOut::String(text); });
}

const char16_t *UseName(TRoomUse use)
{
    // Indexed by the numeric value of TRoomUse, so the names must stay in the enum's order and
    // cover all its values.
    static const char16_t *const names[] = {u"habitable", u"corridor", u"stair",   u"storage",
                                            u"toilet",    u"bath",     u"kitchen", u"other"};
    return names[static_cast<int>(use)];
}

TJsonValue RulesValue(const TDwellingRules &rules)
{
    TOut out;
    const TDwellingRules defaults;
    // One width check that differs from its default is enough to write the whole set of those
    // switched on, not just the difference. With all three off where a default is on, the result
    // is an empty array, which says something other than a missing member.
    if (rules.widthDaylight != defaults.widthDaylight || rules.widthVentilation != defaults.widthVentilation
        || rules.widthSmoke != defaults.widthSmoke) {
        QStringList checks;
        if (rules.widthDaylight)
            checks << u"daylight"_s;
        if (rules.widthVentilation)
            checks << u"ventilation"_s;
        if (rules.widthSmoke)
            checks << u"smoke"_s;
        out.Add(u"widthRule"_s, Strings(checks));
    }
    if (rules.acceptHinged || rules.acceptFolding) {
        QStringList kinds;
        if (rules.acceptHinged)
            kinds << u"hinged"_s;
        if (rules.acceptFolding)
            kinds << u"folding"_s;
        out.Add(u"acceptUnsettled"_s, Strings(kinds));
    }
    return out.Take();
}

TJsonValue RoomValue(const TDwellingRoom &room)
{
    TOut out;
    out.Text(u"id"_s, room.id);
    // A project room is written as a reference: its own name, floor area and use are dropped even
    // if they are filled in. The members after this branch are written for both sorts of room.
    if (room.IsProjectRoom()) {
        out.Text(u"project"_s, room.project);
    } else {
        out.Text(u"name"_s, room.name);
        out.Decimal(u"floorArea"_s, room.floorArea);
        if (room.use != TRoomUse::Other)
            out.Text(u"use"_s, QString::fromUtf16(UseName(room.use)));
    }
    out.Optional(u"level"_s, room.level);
    out.Optional(u"label"_s, room.label);
    out.Decimal(u"ceilingHeight"_s, room.ceilingHeight);
    if (!room.ceiling.isEmpty()) {
        // Each figure of a segment is left out on its own, so a segment with none set becomes an
        // empty object and still keeps its place in the list.
        out.Add(u"ceiling"_s, ArrayOf(room.ceiling, [](const TCeilingSegment &segment) {
                    TOut part;
                    part.Decimal(u"area"_s, segment.area);
                    part.Decimal(u"height"_s, segment.height);
                    part.Decimal(u"hMin"_s, segment.hMin);
                    part.Decimal(u"hMax"_s, segment.hMax);
                    return part.Take();
                }));
    }
    if (!room.extraVolumes.isEmpty()) {
        out.Add(u"extraVolumes"_s, ArrayOf(room.extraVolumes, [](const TExtraVolume &extra) {
                    TOut part;
                    part.Decimal(u"area"_s, extra.area);
                    part.Decimal(u"height"_s, extra.height);
                    part.Decimal(u"volume"_s, extra.volume);
                    return part.Take();
                }));
    }
    // Any class but Housing is written as "other", so a further class would need its own text here
    // to survive a round trip.
    if (room.roomClass != TRoomClass::Housing)
        out.Text(u"roomClass"_s, u"other"_s);
    return out.Take();
}

TJsonValue ConnectionValue(const TConnection &connection)
{
    TOut out;
    out.Add(u"rooms"_s, Strings({connection.roomA, connection.roomB}));
    out.Text(u"kind"_s, PartitionKindName(connection.kind));
    if (connection.asOne)
        out.Boolean(u"asOne"_s, true);
    if (connection.mode == TPairMode::Kokuji303)
        out.Text(u"mode"_s, u"kokuji303"_s);
    out.Decimal(u"openingWidth"_s, connection.openingWidth);
    out.Optional(u"innerRoom"_s, connection.innerRoom);
    out.Decimal(u"innerWidth"_s, connection.innerWidth);
    out.Optional(u"outerRoom"_s, connection.outerRoom);
    out.Decimal(u"openingHeight"_s, connection.openingHeight);
    out.Decimal(u"dropWall"_s, connection.dropWall);
    if (connection.undercut)
        out.Boolean(u"undercut"_s, true);
    if (connection.grille)
        out.Boolean(u"grille"_s, true);
    out.Decimal(u"undercutMm"_s, connection.undercutMm);
    out.Decimal(u"grilleCm2"_s, connection.grilleCm2);
    // The default isn't fixed but follows from kind, undercut and grille. Where it is true, a
    // route of false is written and a route of true is not. Changing DefaultRoute therefore
    // changes the meaning of files already stored without this member.
    if (connection.route != DefaultRoute(connection.kind, connection.undercut, connection.grille))
        out.Boolean(u"route"_s, connection.route);
    return out.Take();
}

TJsonValue FanValue(const TFan &fan)
{
    TOut out;
    out.Optional(u"id"_s, fan.id);
    out.Text(u"room"_s, fan.room);
    out.Text(u"role"_s, fan.role == TFanRole::Supply ? u"supply"_s : u"exhaust"_s);
    out.Decimal(u"airflow"_s, fan.airflow);
    out.Optional(u"basis"_s, fan.basis);
    // Here true is the default, so only false is ever written.
    if (!fan.continuous)
        out.Boolean(u"continuous"_s, false);
    return out.Take();
}

TJsonValue ZoneValue(const TZone &zone)
{
    // Both tables are indexed by enum value and must keep the enum's order. Being static, they can
    // be used in the lambdas below without a capture.
    static const char16_t *const grades[] = {u"F1", u"F2", u"F3", u"F4", u"none"};
    static const char16_t *const measures[] = {u"material", u"airtight", u"draftstop", u"ventilation", u"none"};
    TOut out;
    out.Text(u"id"_s, zone.id);
    // A zone is written with either its seed or its rooms, never both; a seed wins, and the room
    // list is then not stored.
    if (zone.seed.isEmpty())
        out.Add(u"rooms"_s, Strings(zone.rooms));
    else
        out.Text(u"seed"_s, zone.seed);
    if (zone.system != 0)
        out.Integer(u"system"_s, zone.system);
    if (zone.kokuji273)
        out.Boolean(u"kokuji273"_s, true);
    // Fans and materials can be absent as well as empty: an empty list that is present is written
    // as an empty array. For voids, a plain list, empty and missing are the same.
    if (zone.fans)
        out.Add(u"fans"_s, ArrayOf(*zone.fans, FanValue));
    if (zone.materials) {
        out.Add(u"materials"_s, ArrayOf(*zone.materials, [](const TMaterial &material) {
                    TOut part;
                    part.Optional(u"part"_s, material.part);
                    // The grade is written even when it is "none", unlike the measure of a void,
                    // which is left out.
                    part.Text(u"grade"_s, QString::fromUtf16(grades[static_cast<int>(material.grade)]));
                    part.Decimal(u"area"_s, material.area);
                    return part.Take();
                }));
    }
    if (!zone.voids.isEmpty()) {
        out.Add(u"voids"_s, ArrayOf(zone.voids, [](const TVoidSpace &space) {
                    TOut part;
                    part.Text(u"space"_s, space.space);
                    if (space.measure != TVoidMeasure::None)
                        part.Text(u"measure"_s, QString::fromUtf16(measures[static_cast<int>(space.measure)]));
                    if (space.voidExhaust)
                        part.Boolean(u"voidExhaust"_s, true);
                    return part.Take();
                }));
    }
    if (zone.exempt) {
        TOut exempt;
        exempt.Text(u"kind"_s, zone.exempt->kind == TExemptKind::Openings ? u"openings"_s : u"nintei"_s);
        exempt.Decimal(u"areaCm2"_s, zone.exempt->areaCm2);
        out.Add(u"exempt"_s, exempt.Take());
    }
    return out.Take();
}

} // namespace

QByteArray DwellingFileBytes(const TDwelling &dwelling)
{
    static const char16_t *const districts[] = {u"commercial", u"neighborhood-commercial", u"other"};
    TOut out;
    out.Text(u"format"_s, u"sorami-dwelling"_s);
    out.Integer(u"version"_s, kDwellingVersion);
    out.Optional(u"building"_s, dwelling.building);
    out.Optional(u"site"_s, dwelling.site);
    if (dwelling.district != TDistrict::Other)
        out.Text(u"district"_s, QString::fromUtf16(districts[static_cast<int>(dwelling.district)]));
    if (dwelling.rules != TDwellingRules())
        out.Add(u"rules"_s, RulesValue(dwelling.rules));
    // Written even when there are no rooms, unlike the connections.
    out.Add(u"rooms"_s, ArrayOf(dwelling.rooms, RoomValue));
    if (!dwelling.connections.isEmpty())
        out.Add(u"connections"_s, ArrayOf(dwelling.connections, ConnectionValue));
    // Ventilation without zones still gives an object with an empty "zones" array, which keeps it
    // apart from a dwelling without ventilation.
    if (dwelling.ventilation) {
        TOut ventilation;
        ventilation.Add(u"zones"_s, ArrayOf(dwelling.ventilation->zones, ZoneValue));
        out.Add(u"ventilation"_s, ventilation.Take());
    }
    return JsonText(out.Take());
}

TKeptWrite WriteDwellingFile(const QString &path, const TDwelling &dwelling)
{
    // The bytes are complete in memory before the write is called, so nothing on disk is touched
    // while the tree is being built.
    return WriteBytesKeepingBackups(path, DwellingFileBytes(dwelling), kNumberedBackups);
}

} // namespace sorami
