#include "summary/summary_table.h"

#include "checks/law_result.h"

#include <QStringList>

#include <algorithm>

namespace sorami {
namespace {

// No column is padded wider: one long name among many rooms would
// otherwise pad every line of the table to its width.
constexpr int kWidestPadding = 40;

// Takes whole code points because the last two ranges lie beyond U+FFFF. Half-width katakana, from
// U+FF61, fall between the ranges and count as narrow.
bool IsWide(char32_t c)
{
    // East Asian Wide and Fullwidth ranges.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F)
        || (c >= 0x20000 && c <= 0x3FFFD);
}

// "ＯＫ 1.75/12.36 (+10.61)", with "※" where the law basis differs.
QString CheckCell(const TCheckRow *check)
{
    if (!check)
        return QStringLiteral("-");
    if (check->verdict == TVerdict::CannotJudge)
        return check->cannotJudgeText;
    return check->verdictWord + u' ' + check->requiredShown + u'/' + check->totalShown + QStringLiteral(" (")
        + check->marginShown + u')' + check->mark;
}

// Classic basis: what the law basis finds where it differs, one line per
// check: "    ※ 法令の規定どおりでは 採光 ＮＧ 3/2.1（<reasons>）".
void AppendLawLines(QString &out, const TRoomRow &row)
{
    for (const std::optional<TCheckRow> &check : row.checks) {
        if (check && check->lawDiffers)
            out += QStringLiteral("    ※ 法令の規定どおりでは ") + CheckTitle(check->kind) + u' ' + check->lawFinding
                + u'\n';
    }
}

// What would make the room pass, all failing checks on one line.
void AppendToPassLine(QString &out, const TRoomRow &row)
{
    QStringList parts;
    for (const std::optional<TCheckRow> &check : row.checks) {
        if (check && !check->toPass.isEmpty())
            parts.append(CheckTitle(check->kind) + QStringLiteral("をＯＫにするには: ") + check->toPass);
    }
    if (!parts.isEmpty())
        out += QStringLiteral("    ") + parts.join(QStringLiteral("　")) + u'\n';
}

// A control character in a file name would end the table's line or move
// the terminal: each of its bytes reads \xNN.
QString TableFileName(const QString &file)
{
    // Every control character is in the basic plane, so UTF-16 units will do.
    QString shown;
    for (const QChar c : file) {
        if (c.category() != QChar::Other_Control) {
            shown += c;
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            shown += QString::asprintf("\\x%02X", static_cast<uchar>(byte));
    }
    return shown;
}

QStringList RoomCells(const TRoomRow &row)
{
    const TRoomResult &room = *row.result;
    QStringList cells{TableFileName(room.file), room.building, room.room, room.floorAreaText};
    for (const TCheckKind kind : CheckKinds()) {
        const TCheckRow *check = row.Check(kind);
        if (!room.error.isEmpty() && !check) {
            // The error ends the line where the checks stopped.
            cells.append(QStringLiteral("エラー: ") + room.error);
            return cells;
        }
        cells.append(CheckCell(check));
    }
    return cells;
}

} // namespace

int DisplayWidth(const QString &text)
{
    // A lone surrogate counts one column, as its replacement character would.
    int width = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text.at(i);
        char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            c = QChar::surrogateToUcs4(unit, text.at(i));
        }
        width += IsWide(c) ? 2 : 1;
    }
    return width;
}

TTableRoom SummaryTableRoom(const TRoomRow &row, bool advise)
{
    TTableRoom room;
    room.cells = RoomCells(row);
    // The last cell of a line is never padded, so it sets no width: a long
    // error text does not push the other rooms' columns apart.
    for (qsizetype i = 0; i + 1 < room.cells.size(); ++i)
        room.widths.append(DisplayWidth(room.cells.at(i)));
    AppendLawLines(room.below, row);
    AppendToPassLine(room.below, row);
    if (advise) {
        for (const QString &note : row.notes)
            room.below += QStringLiteral("    注意 ") + note + u'\n';
    }
    return room;
}

void SummaryTable(const QVector<TTableRoom> &rooms, const TRunTotals &totals, const TByteSink &write)
{
    TTableRoom heading;
    heading.cells = QStringList{QStringLiteral("ファイル"), QStringLiteral("建物名"), QStringLiteral("部屋名"),
                                QStringLiteral("床面積")};
    for (const TCheckKind kind : CheckKinds())
        heading.cells.append(CheckTitle(kind) + QStringLiteral(" 必要/合計"));
    for (qsizetype i = 0; i + 1 < heading.cells.size(); ++i)
        heading.widths.append(DisplayWidth(heading.cells.at(i)));

    QVector<int> widths = heading.widths;
    for (const TTableRoom &room : rooms) {
        for (qsizetype i = 0; i < room.widths.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], std::min(room.widths.at(i), kWidestPadding));
        }
    }
    // A room at a time, so the table is never held whole.
    QString line;
    const auto append = [&](const TTableRoom &room) {
        line.resize(0);
        for (qsizetype i = 0; i < room.cells.size(); ++i) {
            line += room.cells.at(i);
            // A cell wider than its column runs over, whole, and pushes the
            // rest of its line along.
            if (i + 1 < room.cells.size())
                line += QString(std::max(widths.at(i) - room.widths.at(i), 0) + 2, u' ');
        }
        line += u'\n';
        line += room.below;
        write(line.toUtf8());
    };
    append(heading);
    for (const TTableRoom &room : rooms)
        append(room);
    write(QStringLiteral("計 %1 室: ＯＫ %2, ＮＧ %3, エラー %4 （%5）\n")
              .arg(totals.counts.rooms)
              .arg(totals.counts.ok)
              .arg(totals.counts.ng)
              .arg(totals.counts.error)
              .arg(BasisName(totals.basis))
              .toUtf8());
}

QString SummaryTable(const QVector<TRoomRow> &rows, const TRunTotals &totals, bool advise)
{
    QVector<TTableRoom> rooms;
    rooms.reserve(rows.size());
    for (const TRoomRow &row : rows)
        rooms.append(SummaryTableRoom(row, advise));
    QByteArray out;
    SummaryTable(rooms, totals, [&out](const QByteArray &bytes) { out += bytes; });
    return QString::fromUtf8(out);
}

QString SummaryTable(const QVector<TRoomResult> &rooms, bool advise)
{
    return SummaryTable(RoomRows(rooms), RunTotalsOf(rooms), advise);
}

} // namespace sorami
