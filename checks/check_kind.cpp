#include "checks/check_kind.h"

#include "checks/kind_ops.h"

namespace sorami {
namespace {

struct TKindTable
{
    QVector<TCheckKindRow> rows;
    QVector<TCheckKind> kinds;

    TKindTable()
    {
        for (TCheckKindRow row : {DaylightKindRow(), VentKindRow(), SmokeKindRow()})
            Add(std::move(row));
    }
    TCheckKind Add(TCheckKindRow row)
    {
        row.kind = TCheckKind{static_cast<int>(rows.size())};
        kinds.append(row.kind);
        rows.append(std::move(row));
        return kinds.last();
    }
};

TKindTable &Table()
{
    static TKindTable table;
    return table;
}

} // namespace

double ClassicValue(const TRowChange &change)
{
    // What ParseNumber makes of QString::number(n) or of the shortest text
    // of n / 100: the exact value rounded to extended precision, then stored.
    const long double value = static_cast<long double>(change.value);
    return static_cast<double>(change.box == TRowChange::Box::Quantity ? value : value / 100);
}

TExact LawValue(const TRowChange &change)
{
    const long value = static_cast<long>(change.value);
    return change.box == TRowChange::Box::Quantity ? TExact(value) : TExact::Fraction(value, 100);
}

const QVector<TCheckKind> &CheckKinds()
{
    return Table().kinds;
}

const TCheckKindRow &KindRow(TCheckKind kind)
{
    return Table().rows.at(static_cast<int>(kind));
}

QString CheckTitle(TCheckKind kind)
{
    return KindRow(kind).title;
}

TCheckKind RegisterCheckKind(TCheckKindRow row)
{
    return Table().Add(std::move(row));
}

} // namespace sorami
