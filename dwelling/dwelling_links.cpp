#include "dwelling/dwelling_links.h"
#include "dwelling/partition_kind.h"
#include "platform/sorami_error.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>


namespace sorami {

using namespace Qt::StringLiterals;

namespace {

class TLinks final
{
public:
    TLinks(const TDwelling &dwelling, const QString &file) : m_dwelling(dwelling), m_file(file)
    {
        for (qsizetype i = 0; i < dwelling.rooms.size(); ++i) {
            const QString &id = dwelling.rooms.at(i).id;
            if (m_index.contains(id))
                Fail(u"部屋 \"%1\" が二度あります"_s.arg(id));
            m_index.insert(id, i);
        }
    }

    void Check() const
    {
        for (qsizetype i = 0; i < m_dwelling.connections.size(); ++i)
            CheckNames(m_dwelling.connections.at(i), u"connections[%1]"_s.arg(i));
        CheckPairs();
        for (qsizetype i = 0; i < m_dwelling.connections.size(); ++i)
            CheckClaim(m_dwelling.connections.at(i));
        if (m_dwelling.ventilation)
            CheckZones(*m_dwelling.ventilation);
    }

private:
    [[noreturn]] void Fail(const QString &message) const { throw SoramiError(m_file + u": "_s + message); }

    const TDwellingRoom *Room(const QString &id) const
    {
        const auto found = m_index.constFind(id);
        return found == m_index.cend() ? nullptr : &m_dwelling.rooms.at(*found);
    }

    // How a message names a room: a plain room by its name, a project room
    // by its id (its name is in its .srm).
    QString Shown(const QString &id) const
    {
        const TDwellingRoom *room = Room(id);
        return room && !room->IsProjectRoom() && !room->name.isEmpty() ? room->name : id;
    }

    void CheckNames(const TConnection &connection, const QString &where) const
    {
        for (const QString &id : {connection.roomA, connection.roomB}) {
            if (!Room(id))
                Fail(u"接続に不明な部屋 \"%1\"（%2）"_s.arg(id, where));
        }
        const auto ofConnection = [&connection](const QString &id) {
            return id.isEmpty() || id == connection.roomA || id == connection.roomB;
        };
        if (!ofConnection(connection.innerRoom))
            Fail(u"innerRoom \"%1\" はこの接続の部屋ではありません（%2）"_s.arg(connection.innerRoom, where));
        if (!ofConnection(connection.outerRoom))
            Fail(u"outerRoom \"%1\" はこの接続の部屋ではありません（%2）"_s.arg(connection.outerRoom, where));
    }

    // Two rooms as one, never three: each room in one claim at most.
    void CheckPairs() const
    {
        QList<const TConnection *> claims;
        for (const TConnection &connection : m_dwelling.connections) {
            if (connection.asOne)
                claims << &connection;
        }
        QHash<std::pair<QString, QString>, const TConnection *> pairs;
        for (const TConnection *claim : claims) {
            const auto key = claim->roomA < claim->roomB ? std::pair(claim->roomA, claim->roomB)
                                                         : std::pair(claim->roomB, claim->roomA);
            const auto earlier = pairs.constFind(key);
            if (earlier != pairs.cend())
                Fail(u"同じ二室（%1）が二度、二室一室になっています。開口幅を合わせた一つの接続にしてください"_s.arg(PairName(**earlier)));
            pairs.insert(key, claim);
        }
        // The claim of each room so far; the earlier claims are apart, so
        // the first clash names the earliest claim it meets.
        QHash<QString, qsizetype> claimOf;
        for (qsizetype i = 0; i < claims.size(); ++i) {
            const TConnection &b = *claims.at(i);
            const qsizetype a = std::min(claimOf.value(b.roomA, i), claimOf.value(b.roomB, i));
            if (a < i) {
                const TConnection &first = *claims.at(a);
                const QString &id = claimOf.value(b.roomA, i) == a ? b.roomA : b.roomB;
                Fail(u"部屋 \"%1\" が二つの二室一室（%2 と %3）に入っています。三室以上を一室とみなすことはできません（法第28条第4項は「二室」）"_s
                         .arg(id, PairName(first), PairName(b)));
            }
            claimOf.insert(b.roomA, i);
            claimOf.insert(b.roomB, i);
        }
    }

    // What a claim needs before any room is read.
    void CheckClaim(const TConnection &connection) const
    {
        if (!connection.asOne)
            return;
        const QString pair = PairName(connection);
        if (connection.mode == TPairMode::Art28_4) {
            bool widthApplies = false;
            for (TPairCheck check : {TPairCheck::Daylight, TPairCheck::Ventilation, TPairCheck::Smoke})
                widthApplies = widthApplies
                               || (m_dwelling.rules.WidthRule(check) && KindJoinsCheck(connection.kind, check, m_dwelling.rules));
            if (widthApplies) {
                const QString missing = !connection.openingWidth ? u"openingWidth"_s
                                        : connection.innerRoom.isEmpty() ? u"innerRoom"_s
                                        : !connection.innerWidth         ? u"innerWidth"_s
                                                                         : QString();
                if (!missing.isEmpty())
                    Fail(u"二室一室（%1）に %2 がありません（開口幅 L と奥の室の幅 W で判定します）"_s.arg(pair, missing));
            }
        }
        if (!Room(connection.roomA)->IsProjectRoom() && !Room(connection.roomB)->IsProjectRoom())
            Fail(u"二室一室（%1）の二室とも部屋ファイルがありません"_s.arg(pair));
        if (connection.mode == TPairMode::Kokuji303) {
            const QString missing = connection.outerRoom.isEmpty() ? u"outerRoom"_s
                                    : !connection.openingWidth     ? u"openingWidth"_s
                                    : !connection.openingHeight    ? u"openingHeight"_s
                                                                   : QString();
            if (!missing.isEmpty())
                Fail(u"告示第303号の接続（%1）に %2 がありません"_s.arg(pair, missing));
            if (!Room(connection.outerRoom)->IsProjectRoom())
                Fail(u"告示第303号の接続（%1）の外側の室 \"%2\" に部屋ファイルがありません"_s.arg(pair, connection.outerRoom));
            if (connection.kind != TPartitionKind::Wall)
                Fail(u"告示第303号の接続（%1）の種類は \"wall\" にしてください"_s.arg(pair));
        }
    }

    void CheckZones(const TVentilation &ventilation) const
    {
        QSet<QString> ids;
        for (const TZone &zone : ventilation.zones) {
            if (ids.contains(zone.id))
                Fail(u"換気計画部分 \"%1\" が二度あります"_s.arg(zone.id));
            ids.insert(zone.id);
        }
        for (qsizetype z = 0; z < ventilation.zones.size(); ++z) {
            const TZone &zone = ventilation.zones.at(z);
            const QString where = u"ventilation.zones[%1]"_s.arg(z);
            if (!zone.seed.isEmpty()) {
                const TDwellingRoom *seed = Room(zone.seed);
                if (!seed)
                    Fail(u"換気計画部分に不明な部屋 \"%1\"（%2）"_s.arg(zone.seed, where));
                if (!seed->IsHabitable())
                    Fail(u"換気計画部分の seed \"%1\" は居室ではありません（%2）"_s.arg(zone.seed, where));
            }
            QSet<QString> listed;
            for (const QString &id : zone.rooms) {
                if (!Room(id))
                    Fail(u"換気計画部分に不明な部屋 \"%1\"（%2）"_s.arg(id, where));
                if (listed.contains(id))
                    Fail(u"%1.rooms に部屋 \"%2\" が二度あります"_s.arg(where, id));
                listed.insert(id);
            }
            if (zone.fans) {
                for (qsizetype f = 0; f < zone.fans->size(); ++f) {
                    const QString &id = zone.fans->at(f).room;
                    if (!Room(id))
                        Fail(u"換気設備に不明な部屋 \"%1\"（%2.fans[%3]）"_s.arg(id, where).arg(f));
                }
            }
        }
        // Each room in one zone: an explicit zone as listed, a seeded one
        // as far as the joining connections reach.
        QHash<QString, QStringList> joined;
        for (const TConnection &connection : m_dwelling.connections) {
            if (JoinsZone(connection)) {
                joined[connection.roomA] << connection.roomB;
                joined[connection.roomB] << connection.roomA;
            }
        }
        QHash<QString, qsizetype> zoneOf;
        for (qsizetype z = 0; z < ventilation.zones.size(); ++z) {
            const TZone &zone = ventilation.zones.at(z);
            for (const QString &id : zone.seed.isEmpty() ? zone.rooms : Reached(zone.seed, joined)) {
                const auto other = zoneOf.constFind(id);
                if (other != zoneOf.cend())
                    Fail(u"部屋 \"%1\" が二つの換気計画部分（%2 と %3）に入っています"_s.arg(
                        Shown(id), ventilation.zones.at(*other).id, zone.id));
                zoneOf.insert(id, z);
            }
        }
        // A seeded zone holds all it reaches, so a joining connection
        // between two zones, or out of one, leaves a listed zone.
        for (qsizetype c = 0; c < m_dwelling.connections.size(); ++c) {
            const TConnection &connection = m_dwelling.connections.at(c);
            const qsizetype a = zoneOf.value(connection.roomA, -1);
            const qsizetype b = zoneOf.value(connection.roomB, -1);
            if (!JoinsZone(connection) || a == b)
                continue;
            const TZone &listed = a >= 0 && ventilation.zones.at(a).seed.isEmpty() ? ventilation.zones.at(a) : ventilation.zones.at(b);
            Fail(u"換気計画部分 %1 の部屋と外の部屋が常に開いた接続（%2）でつながっています（connections[%3]）"_s
                     .arg(listed.id, PairName(connection))
                     .arg(c));
        }
    }

    // The rooms in air contact with `seed`, in the order they are reached.
    static QStringList Reached(const QString &seed, const QHash<QString, QStringList> &joined)
    {
        QStringList reached{seed};
        QSet<QString> seen{seed};
        for (qsizetype next = 0; next < reached.size(); ++next) {
            // A copy: appending to `reached` moves its texts.
            const QString room = reached.at(next);
            for (const QString &other : joined.value(room)) {
                if (!seen.contains(other)) {
                    seen.insert(other);
                    reached << other;
                }
            }
        }
        return reached;
    }

    const TDwelling &m_dwelling;
    const QString &m_file;
    QHash<QString, qsizetype> m_index;
};

} // namespace

QString PairName(const TConnection &connection)
{
    return connection.roomA + u'–' + connection.roomB;
}

void CheckDwellingLinks(const TDwelling &dwelling, const QString &shownName)
{
    TLinks(dwelling, shownName).Check();
}

} // namespace sorami
