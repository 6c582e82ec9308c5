#include "dwelling/partition_kind.h"

#include <array>
#include <iterator>

namespace sorami {

namespace {

struct TKindRow
{
    TPartitionKind kind;
    const char16_t *name;
    bool daylight;
    bool ventilation;
    bool smoke;
    bool declared; // joins the checks only when the rules accept it
    bool zone;     // joins a zone (hinged: with an undercut or a grille)
};

// One row per kind: which checks two rooms behind it are one room for.
constexpr std::array<TKindRow, 10> kKinds{{
    {TPartitionKind::Fusuma, u"fusuma", true, true, true, false, true},
    {TPartitionKind::Shoji, u"shoji", true, true, true, false, true},
    {TPartitionKind::Sliding, u"sliding", true, true, true, false, true},
    {TPartitionKind::Accordion, u"accordion", true, true, true, false, true},
    {TPartitionKind::Open, u"open", true, true, true, false, true},
    {TPartitionKind::Folding, u"folding", true, true, true, true, true},
    {TPartitionKind::Hinged, u"hinged", true, true, true, true, false},
    {TPartitionKind::Transom, u"transom", false, true, false, false, true},
    {TPartitionKind::Fixed, u"fixed", false, false, false, false, false},
    {TPartitionKind::Wall, u"wall", false, false, false, false, false},
}};

const TKindRow &Row(TPartitionKind kind)
{
    return kKinds.at(static_cast<std::size_t>(kind));
}

} // namespace

bool TDwellingRules::WidthRule(TPairCheck check) const
{
    switch (check) {
    case TPairCheck::Daylight:
        return widthDaylight;
    case TPairCheck::Ventilation:
        return widthVentilation;
    case TPairCheck::Smoke:
        return widthSmoke;
    }
    return false;
}

bool TDwellingRoom::IsHabitable() const
{
    return IsProjectRoom() || use == TRoomUse::Habitable || use == TRoomUse::Kitchen;
}

QString PartitionKindName(TPartitionKind kind)
{
    return QString::fromUtf16(Row(kind).name);
}

bool PartitionKindFromName(const QString &name, TPartitionKind *kind)
{
    for (const TKindRow &row : kKinds) {
        if (name == QStringView(row.name)) {
            *kind = row.kind;
            return true;
        }
    }
    return false;
}

bool KindJoinsCheck(TPartitionKind kind, TPairCheck check, const TDwellingRules &rules)
{
    const TKindRow &row = Row(kind);
    if (row.declared
        && !(kind == TPartitionKind::Hinged ? rules.acceptHinged : rules.acceptFolding))
        return false;
    switch (check) {
    case TPairCheck::Daylight:
        return row.daylight;
    case TPairCheck::Ventilation:
        return row.ventilation;
    case TPairCheck::Smoke:
        return row.smoke;
    }
    return false;
}

bool DefaultRoute(TPartitionKind kind, bool undercut, bool grille)
{
    if (kind == TPartitionKind::Hinged)
        return undercut || grille;
    return kind != TPartitionKind::Fixed && kind != TPartitionKind::Wall;
}

bool JoinsZone(const TConnection &connection)
{
    if (!connection.route)
        return false;
    if (connection.kind == TPartitionKind::Hinged)
        return connection.undercut || connection.grille;
    return Row(connection.kind).zone;
}

} // namespace sorami
