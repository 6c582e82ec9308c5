#include "dwelling/dwelling_file.h"
#include "dwelling/dwelling_links.h"
#include "dwelling/json_document.h"
#include "dwelling/partition_kind.h"
#include "dwelling/room_files.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"

#include <QList>
#include <QSet>

#include <initializer_list>
#include <utility>

namespace sorami {

using namespace Qt::StringLiterals;
using Kind = TJsonValue::Kind;

namespace {

// The file's values one object at a time. Every message starts with the
// file's name; a value is named by its path ("connections[0].asOne").
class TReader final
{
public:
    explicit TReader(QString file) : m_file(std::move(file)) {}

    [[noreturn]] void Fail(const QString &message) const { throw SoramiError(m_file + u": "_s + message); }

    const QString &file() const { return m_file; }

private:
    QString m_file;
};

// One object of the file: its keys checked against those it may hold, in
// the order written, so the first unknown or repeated key is the one named.
class TObject final
{
public:
    TObject(const TReader &reader, const TJsonValue &value, QString path, std::initializer_list<QStringView> keys)
        : m_reader(reader), m_value(value), m_path(std::move(path))
    {
        if (value.kind != Kind::Object)
            reader.Fail(u"%1 はオブジェクト（{…}）にしてください"_s.arg(m_path));
        QSet<QString> seen;
        for (const TJsonMember &member : value.members) {
            bool known = false;
            for (QStringView key : keys)
                known = known || key == member.key;
            if (!known)
                reader.Fail(u"不明な項目 \"%1\"%2"_s.arg(member.key, Where()));
            if (seen.contains(member.key))
                reader.Fail(u"項目 \"%1\" が二度あります%2"_s.arg(member.key, Where()));
            seen.insert(member.key);
        }
    }

    const TJsonValue *Find(QStringView key) const
    {
        for (const TJsonMember &member : m_value.members) {
            if (member.key == key)
                return &member.value;
        }
        return nullptr;
    }

    bool Has(QStringView key) const { return Find(key) != nullptr; }

    QString Path(QStringView key) const { return m_path.isEmpty() ? key.toString() : m_path + u'.' + key; }
    const QString &path() const { return m_path; }
    const TReader &reader() const { return m_reader; }

    const TJsonValue &Required(QStringView key) const
    {
        const TJsonValue *value = Find(key);
        if (!value)
            m_reader.Fail(u"%1 がありません"_s.arg(Path(key)));
        return *value;
    }

    QString Text(QStringView key, const QString &fallback = {}) const
    {
        const TJsonValue *value = Find(key);
        return value ? TextOf(*value, Path(key)) : fallback;
    }

    QString RequiredText(QStringView key) const { return TextOf(Required(key), Path(key)); }

    // A text that names something: never empty.
    QString RequiredName(QStringView key) const
    {
        const QString text = RequiredText(key);
        if (text.isEmpty())
            m_reader.Fail(u"%1 は空にできません"_s.arg(Path(key)));
        return text;
    }

    bool Boolean(QStringView key, bool fallback) const
    {
        const TJsonValue *value = Find(key);
        if (!value)
            return fallback;
        if (value->kind != Kind::Boolean)
            m_reader.Fail(u"%1 は true か false にしてください"_s.arg(Path(key)));
        return value->boolean;
    }

    const std::vector<TJsonValue> &Array(QStringView key) const { return ArrayOf(Required(key), Path(key)); }

    // A length, area, volume or airflow: a decimal string or a JSON number,
    // the exact value of its text; never negative.
    std::optional<TExact> Decimal(QStringView key) const
    {
        const TJsonValue *value = Find(key);
        if (!value)
            return std::nullopt;
        return DecimalOf(*value, Path(key));
    }

    TExact RequiredDecimal(QStringView key) const { return DecimalOf(Required(key), Path(key)); }

    // A decimal above 0 (a floor area, the width W).
    std::optional<TExact> Positive(QStringView key) const
    {
        std::optional<TExact> value = Decimal(key);
        if (value && value->Sign() == 0)
            m_reader.Fail(u"%1 は 0 より大きくしてください"_s.arg(Path(key)));
        return value;
    }

    // One of `names`, as its index; `fallback` when absent.
    int Choice(QStringView key, std::initializer_list<QStringView> names, int fallback) const
    {
        const TJsonValue *value = Find(key);
        if (!value)
            return fallback;
        int index = 0;
        if (value->kind == Kind::String) {
            for (QStringView name : names) {
                if (name == value->text)
                    return index;
                ++index;
            }
        }
        m_reader.Fail(u"%1 は %2 のどれかにしてください"_s.arg(Path(key), Quoted(names)));
    }

    int RequiredChoice(QStringView key, std::initializer_list<QStringView> names) const
    {
        Required(key);
        return Choice(key, names, 0);
    }

    QString TextOf(const TJsonValue &value, const QString &path) const
    {
        if (value.kind != Kind::String)
            m_reader.Fail(u"%1 は文字列にしてください"_s.arg(path));
        return value.text;
    }

    const std::vector<TJsonValue> &ArrayOf(const TJsonValue &value, const QString &path) const
    {
        if (value.kind != Kind::Array)
            m_reader.Fail(u"%1 は配列（[…]）にしてください"_s.arg(path));
        return value.items;
    }

    TExact DecimalOf(const TJsonValue &value, const QString &path) const
    {
        const bool decimal = value.kind == Kind::Number || (value.kind == Kind::String && IsDecimalText(value.text));
        TExact exact;
        if (decimal) {
            try {
                exact = TExact::Parse(value.text);
            } catch (const SoramiError &) {
                // Beyond the range or the places a number may have.
                m_reader.Fail(u"%1 は数値ではありません"_s.arg(path));
            }
        } else {
            m_reader.Fail(u"%1 は数値ではありません"_s.arg(path));
        }
        if (exact.Sign() < 0)
            m_reader.Fail(u"%1 は負の値にできません"_s.arg(path));
        return exact;
    }

private:
    // "(connections[0])" after a key's message; nothing at the top level.
    QString Where() const { return m_path.isEmpty() ? QString() : u"（%1）"_s.arg(m_path); }

    static QString Quoted(std::initializer_list<QStringView> names)
    {
        QStringList quoted;
        for (QStringView name : names)
            quoted << u'"' + name.toString() + u'"';
        return quoted.join(u'、');
    }

    // A decimal as a string: digits with at most one point between digits,
    // an optional minus (refused as negative afterwards); no exponent,
    // thousands separators, decimal commas or blanks.
    static bool IsDecimalText(const QString &text)
    {
        qsizetype i = text.startsWith(u'-') ? 1 : 0;
        const auto digits = [&text, &i] {
            const qsizetype start = i;
            while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
                ++i;
            return i > start;
        };
        if (!digits())
            return false;
        if (i < text.size() && text.at(i) == u'.') {
            ++i;
            if (!digits())
                return false;
        }
        return i == text.size();
    }

    const TReader &m_reader;
    const TJsonValue &m_value;
    QString m_path;
};

QString Indexed(const QString &path, std::size_t index)
{
    return u"%1[%2]"_s.arg(path).arg(index);
}

TDwellingRules ReadRules(const TObject &top)
{
    TDwellingRules rules;
    const TJsonValue *value = top.Find(u"rules");
    if (!value)
        return rules;
    const TObject object(top.reader(), *value, u"rules"_s, {u"widthRule", u"acceptUnsettled"});
    if (object.Has(u"widthRule")) {
        rules.widthDaylight = false;
        const std::vector<TJsonValue> &items = object.Array(u"widthRule");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString path = Indexed(object.Path(u"widthRule"), i);
            const QString name = object.TextOf(items.at(i), path);
            bool *flag = name == u"daylight"_s      ? &rules.widthDaylight
                         : name == u"ventilation"_s ? &rules.widthVentilation
                         : name == u"smoke"_s       ? &rules.widthSmoke
                                                    : nullptr;
            if (!flag)
                top.reader().Fail(u"%1 は \"daylight\"、\"ventilation\"、\"smoke\" のどれかにしてください"_s.arg(path));
            if (*flag)
                top.reader().Fail(u"%1 の \"%2\" が二度あります"_s.arg(object.Path(u"widthRule"), name));
            *flag = true;
        }
    }
    if (object.Has(u"acceptUnsettled")) {
        const std::vector<TJsonValue> &items = object.Array(u"acceptUnsettled");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString path = Indexed(object.Path(u"acceptUnsettled"), i);
            const QString name = object.TextOf(items.at(i), path);
            bool *flag = name == u"hinged"_s ? &rules.acceptHinged : name == u"folding"_s ? &rules.acceptFolding : nullptr;
            if (!flag)
                top.reader().Fail(u"%1 は \"hinged\"、\"folding\" のどちらかにしてください"_s.arg(path));
            if (*flag)
                top.reader().Fail(u"%1 の \"%2\" が二度あります"_s.arg(object.Path(u"acceptUnsettled"), name));
            *flag = true;
        }
    }
    return rules;
}

TCeilingSegment ReadSegment(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path, {u"area", u"height", u"hMin", u"hMax"});
    TCeilingSegment segment;
    segment.area = object.RequiredDecimal(u"area");
    segment.height = object.Decimal(u"height");
    segment.hMin = object.Decimal(u"hMin");
    segment.hMax = object.Decimal(u"hMax");
    const bool sloped = segment.hMin || segment.hMax;
    if (segment.height ? sloped : !(segment.hMin && segment.hMax))
        reader.Fail(u"%1 には height か、hMin と hMax の両方を書いてください"_s.arg(path));
    return segment;
}

TExtraVolume ReadExtraVolume(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path, {u"area", u"height", u"volume"});
    TExtraVolume extra;
    extra.area = object.Decimal(u"area");
    extra.height = object.Decimal(u"height");
    extra.volume = object.Decimal(u"volume");
    if (extra.volume ? (extra.area || extra.height) : !(extra.area && extra.height))
        reader.Fail(u"%1 には area と height の両方か、volume を書いてください"_s.arg(path));
    return extra;
}

// An absolute path or any "..": a project must lie in the dwelling's
// folder, and "sub/.." leaves it when sub is a link. Where a link leads is
// for DwellingRoomFiles, which sees the files.
bool LeavesFolder(const QString &project)
{
    if (project.startsWith(u'/'))
        return true;
    for (const QString &part : project.split(u'/')) {
        if (part == u".."_s)
            return true;
    }
    return false;
}

TDwellingRoom ReadRoom(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path,
                         {u"id", u"project", u"name", u"floorArea", u"use", u"level", u"label", u"ceilingHeight",
                          u"ceiling", u"extraVolumes", u"roomClass"});
    TDwellingRoom room;
    room.id = object.RequiredName(u"id");
    if (object.Has(u"project")) {
        room.project = object.RequiredName(u"project");
        if (object.Has(u"name") || object.Has(u"floorArea") || object.Has(u"use"))
            reader.Fail(u"部屋 \"%1\" は部屋ファイルの室なので name、floorArea、use は書けません（部屋ファイルから読みます）"_s.arg(room.id));
        if (LeavesFolder(room.project))
            reader.Fail(u"部屋ファイル %1 が住戸ファイルのフォルダの外にあります"_s.arg(room.project));
    } else {
        if (!object.Has(u"name") || !object.Has(u"floorArea"))
            reader.Fail(u"部屋 \"%1\" には project か、name と floorArea の両方が要ります"_s.arg(room.id));
        room.name = object.RequiredText(u"name");
        room.floorArea = object.Positive(u"floorArea");
        room.use = static_cast<TRoomUse>(object.Choice(
            u"use", {u"habitable", u"corridor", u"stair", u"storage", u"toilet", u"bath", u"kitchen", u"other"},
            static_cast<int>(TRoomUse::Other)));
    }
    room.level = object.Text(u"level");
    room.label = object.Text(u"label");
    room.ceilingHeight = object.Decimal(u"ceilingHeight");
    if (object.Has(u"ceiling")) {
        if (room.ceilingHeight)
            reader.Fail(u"%1 には ceilingHeight か ceiling のどちらか一つを書いてください"_s.arg(path));
        const std::vector<TJsonValue> &items = object.Array(u"ceiling");
        for (std::size_t i = 0; i < items.size(); ++i)
            room.ceiling << ReadSegment(reader, items.at(i), Indexed(object.Path(u"ceiling"), i));
        if (room.ceiling.isEmpty())
            reader.Fail(u"%1 には天井の部分が一つ以上要ります"_s.arg(object.Path(u"ceiling")));
        // A project room's floor area is in its .srm, so only a plain room's sum is checked here.
        if (room.floorArea) {
            TExact sum;
            for (const TCeilingSegment &segment : room.ceiling)
                sum += segment.area;
            if (sum != *room.floorArea)
                reader.Fail(u"%1 の面積の合計 %2 が床面積 %3 と違います"_s.arg(object.Path(u"ceiling"), sum.Text(),
                                                                          room.floorArea->Text()));
        }
    }
    if (object.Has(u"extraVolumes")) {
        const std::vector<TJsonValue> &items = object.Array(u"extraVolumes");
        for (std::size_t i = 0; i < items.size(); ++i)
            room.extraVolumes << ReadExtraVolume(reader, items.at(i), Indexed(object.Path(u"extraVolumes"), i));
    }
    if (object.Has(u"roomClass")) {
        if (!room.IsHabitable())
            reader.Fail(u"%1 は居室にだけ書けます"_s.arg(object.Path(u"roomClass")));
        room.roomClass = static_cast<TRoomClass>(object.Choice(u"roomClass", {u"housing", u"other"}, 0));
    }
    return room;
}

TConnection ReadConnection(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path,
                         {u"rooms", u"kind", u"asOne", u"mode", u"openingWidth", u"innerRoom", u"innerWidth",
                          u"outerRoom", u"openingHeight", u"dropWall", u"undercut", u"grille", u"undercutMm",
                          u"grilleCm2", u"route"});
    TConnection connection;
    const std::vector<TJsonValue> &rooms = object.Array(u"rooms");
    if (rooms.size() != 2)
        reader.Fail(u"%1 には部屋の id を二つ書いてください"_s.arg(object.Path(u"rooms")));
    connection.roomA = object.TextOf(rooms.at(0), Indexed(object.Path(u"rooms"), 0));
    connection.roomB = object.TextOf(rooms.at(1), Indexed(object.Path(u"rooms"), 1));
    if (connection.roomA == connection.roomB)
        reader.Fail(u"部屋 \"%1\" を自分自身と接続しています"_s.arg(connection.roomA));
    const QString kind = object.RequiredText(u"kind");
    if (!PartitionKindFromName(kind, &connection.kind))
        reader.Fail(u"不明な間仕切の種類 \"%1\"（%2）"_s.arg(kind, path));
    connection.asOne = object.Boolean(u"asOne", false);
    connection.mode = static_cast<TPairMode>(object.Choice(u"mode", {u"art28-4", u"kokuji303"}, 0));
    connection.openingWidth = object.Decimal(u"openingWidth");
    connection.innerRoom = object.Text(u"innerRoom");
    connection.innerWidth = object.Positive(u"innerWidth");
    connection.outerRoom = object.Text(u"outerRoom");
    connection.openingHeight = object.Decimal(u"openingHeight");
    connection.dropWall = object.Decimal(u"dropWall");
    connection.undercut = object.Boolean(u"undercut", false);
    connection.grille = object.Boolean(u"grille", false);
    connection.undercutMm = object.Decimal(u"undercutMm");
    connection.grilleCm2 = object.Decimal(u"grilleCm2");
    connection.route = object.Boolean(u"route", DefaultRoute(connection.kind, connection.undercut, connection.grille));
    if (connection.kind == TPartitionKind::Open && !connection.route)
        reader.Fail(u"%1 は open の接続では false にできません（開口は常に開いています）"_s.arg(object.Path(u"route")));
    return connection;
}

TFan ReadFan(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path, {u"id", u"room", u"role", u"airflow", u"basis", u"continuous"});
    TFan fan;
    fan.id = object.Text(u"id");
    fan.room = object.RequiredName(u"room");
    fan.role = static_cast<TFanRole>(object.RequiredChoice(u"role", {u"supply", u"exhaust"}));
    fan.airflow = object.RequiredDecimal(u"airflow");
    fan.basis = object.Text(u"basis");
    fan.continuous = object.Boolean(u"continuous", true);
    return fan;
}

TMaterial ReadMaterial(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path, {u"part", u"grade", u"area"});
    TMaterial material;
    material.part = object.Text(u"part");
    material.grade = static_cast<TMaterialGrade>(object.RequiredChoice(u"grade", {u"F1", u"F2", u"F3", u"F4", u"none"}));
    material.area = object.RequiredDecimal(u"area");
    return material;
}

TVoidSpace ReadVoid(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path, {u"space", u"measure", u"voidExhaust"});
    TVoidSpace space;
    space.space = object.RequiredName(u"space");
    space.measure = static_cast<TVoidMeasure>(object.Choice(
        u"measure", {u"material", u"airtight", u"draftstop", u"ventilation", u"none"}, static_cast<int>(TVoidMeasure::None)));
    space.voidExhaust = object.Boolean(u"voidExhaust", false);
    return space;
}

TExemption ReadExemption(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path, {u"kind", u"areaCm2"});
    TExemption exempt;
    exempt.kind = static_cast<TExemptKind>(object.RequiredChoice(u"kind", {u"openings", u"nintei"}));
    exempt.areaCm2 = object.Decimal(u"areaCm2");
    if (exempt.kind == TExemptKind::Openings && !exempt.areaCm2)
        object.Required(u"areaCm2");
    if (exempt.kind == TExemptKind::Nintei && exempt.areaCm2)
        reader.Fail(u"%1 は kind が \"openings\" のときだけ書けます"_s.arg(object.Path(u"areaCm2")));
    return exempt;
}

TZone ReadZone(const TReader &reader, const TJsonValue &value, const QString &path)
{
    const TObject object(reader, value, path,
                         {u"id", u"seed", u"rooms", u"system", u"kokuji273", u"fans", u"materials", u"voids", u"exempt"});
    TZone zone;
    zone.id = object.RequiredName(u"id");
    if (object.Has(u"seed") == object.Has(u"rooms"))
        reader.Fail(u"%1 には seed か rooms のどちらか一つを書いてください"_s.arg(path));
    if (object.Has(u"seed"))
        zone.seed = object.RequiredName(u"seed");
    if (object.Has(u"rooms")) {
        const std::vector<TJsonValue> &items = object.Array(u"rooms");
        for (std::size_t i = 0; i < items.size(); ++i)
            zone.rooms << object.TextOf(items.at(i), Indexed(object.Path(u"rooms"), i));
        if (zone.rooms.isEmpty())
            reader.Fail(u"%1 には部屋が一つ以上要ります"_s.arg(object.Path(u"rooms")));
    }
    if (object.Has(u"exempt"))
        zone.exempt = ReadExemption(reader, *object.Find(u"exempt"), object.Path(u"exempt"));
    if (object.Has(u"system") || !zone.exempt) {
        const TJsonValue &system = object.Required(u"system");
        if (system.kind != Kind::Number)
            reader.Fail(u"%1 は 1、2、3 のどれかにしてください"_s.arg(object.Path(u"system")));
        zone.system = 0;
        try {
            const TExact number = TExact::Parse(system.text);
            for (int kind = 1; kind <= 3; ++kind)
                zone.system = number == TExact(kind) ? kind : zone.system;
        } catch (const SoramiError &) {
        }
        if (zone.system == 0)
            reader.Fail(u"中央管理方式・空気浄化方式はこの計算の対象外です（%1）"_s.arg(object.Path(u"system")));
    }
    zone.kokuji273 = object.Boolean(u"kokuji273", false);
    if (object.Has(u"fans") || !zone.exempt) {
        QList<TFan> fans;
        const std::vector<TJsonValue> &items = object.Array(u"fans");
        for (std::size_t i = 0; i < items.size(); ++i)
            fans << ReadFan(reader, items.at(i), Indexed(object.Path(u"fans"), i));
        zone.fans = fans;
    }
    if (object.Has(u"materials")) {
        QList<TMaterial> materials;
        const std::vector<TJsonValue> &items = object.Array(u"materials");
        for (std::size_t i = 0; i < items.size(); ++i)
            materials << ReadMaterial(reader, items.at(i), Indexed(object.Path(u"materials"), i));
        zone.materials = materials;
    }
    if (object.Has(u"voids")) {
        const std::vector<TJsonValue> &items = object.Array(u"voids");
        for (std::size_t i = 0; i < items.size(); ++i)
            zone.voids << ReadVoid(reader, items.at(i), Indexed(object.Path(u"voids"), i));
    }
    return zone;
}

TDwelling ReadDocument(const TReader &reader, const TJsonValue &document)
{
    // The form and the version come first: a file of another kind or of a
    // later version is named so, whatever keys it holds.
    const auto member = [&document](QStringView key) -> const TJsonValue * {
        for (const TJsonMember &m : document.members) {
            if (m.key == key)
                return &m.value;
        }
        return nullptr;
    };
    const TJsonValue *format = document.kind == Kind::Object ? member(u"format") : nullptr;
    if (!format || format->kind != Kind::String || format->text != u"sorami-dwelling"_s)
        reader.Fail(u"住戸ファイルの形式ではありません"_s);
    const TJsonValue *version = member(u"version");
    if (!version)
        reader.Fail(u"version がありません"_s);
    if (version->kind != Kind::Number)
        reader.Fail(u"version は整数にしてください"_s);
    bool current = false;
    try {
        current = TExact::Parse(version->text) == TExact(kDwellingVersion);
    } catch (const SoramiError &) {
    }
    if (!current)
        reader.Fail(u"版 %1 の住戸ファイルには対応していません"_s.arg(version->text));

    const TObject top(reader, document, QString(),
                      {u"format", u"version", u"building", u"site", u"district", u"rules", u"rooms", u"connections",
                       u"ventilation"});
    TDwelling dwelling;
    dwelling.building = top.Text(u"building");
    dwelling.site = top.Text(u"site");
    dwelling.district = static_cast<TDistrict>(
        top.Choice(u"district", {u"commercial", u"neighborhood-commercial", u"other"}, static_cast<int>(TDistrict::Other)));
    dwelling.rules = ReadRules(top);
    const std::vector<TJsonValue> &rooms = top.Array(u"rooms");
    for (std::size_t i = 0; i < rooms.size(); ++i)
        dwelling.rooms << ReadRoom(reader, rooms.at(i), Indexed(u"rooms"_s, i));
    if (dwelling.rooms.isEmpty())
        reader.Fail(u"rooms には部屋が一つ以上要ります"_s);
    if (top.Has(u"connections")) {
        const std::vector<TJsonValue> &connections = top.Array(u"connections");
        for (std::size_t i = 0; i < connections.size(); ++i)
            dwelling.connections << ReadConnection(reader, connections.at(i), Indexed(u"connections"_s, i));
    }
    if (top.Has(u"ventilation")) {
        const TObject ventilation(reader, *top.Find(u"ventilation"), u"ventilation"_s, {u"zones"});
        TVentilation plan;
        const std::vector<TJsonValue> &zones = ventilation.Array(u"zones");
        for (std::size_t i = 0; i < zones.size(); ++i)
            plan.zones << ReadZone(reader, zones.at(i), Indexed(ventilation.Path(u"zones"), i));
        dwelling.ventilation = plan;
    }
    return dwelling;
}

} // namespace

TDwelling ParseDwelling(const QByteArray &bytes, const QString &shownName)
{
    const TReader reader(shownName);
    TJsonValue document;
    try {
        document = ParseJson(bytes);
    } catch (const TJsonSyntaxError &e) {
        reader.Fail(u"住戸ファイルを読めません（%1 行 %2 列: %3）"_s.arg(e.line()).arg(e.column()).arg(
            e.encoding() ? u"UTF-8 ではありません"_s : u"JSON の誤り"_s));
    }
    TDwelling dwelling = ReadDocument(reader, document);
    CheckDwellingLinks(dwelling, shownName);
    return dwelling;
}

TDwelling ReadDwellingFile(const QString &path)
{
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const SoramiError &e) {
        // The open error names the file again; the message already has.
        const QString opening = u"ファイル %1 は開けません。 "_s.arg(FullPath(path));
        const QString reason = e.message().startsWith(opening) ? e.message().mid(opening.size()).trimmed() : e.message();
        throw SoramiError(path + u": 住戸ファイルを読めません（"_s + reason + u"）"_s);
    }
    TDwelling dwelling = ParseDwelling(bytes, path);
    DwellingRoomFiles(dwelling, path, path);
    return dwelling;
}

} // namespace sorami
