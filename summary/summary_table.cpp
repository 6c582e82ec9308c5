#include "summary/summary_table.h"

#include "checks/law_record.h"
#include "numeric/number_rules.h"
#include "summary/advice.h"
#include "summary/to_pass.h"

#include <QStringList>

#include <algorithm>

namespace sorami {
namespace {

bool IsWide(char32_t c)
{
    // East Asian Wide and Fullwidth ranges.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F)
        || (c >= 0x20000 && c <= 0x3FFFD);
}

QString CheckCell(const TRoomResult &room, TCheckKind kind)
{
    const TCheckResult *check = FindCheck(room, kind);
    if (!check)
        return QStringLiteral("-");
    const QString verdict = check->ng ? QStringLiteral("ＮＧ ") : QStringLiteral("ＯＫ ");
    const QString margin = QStringLiteral(" (") + MarginText(check->margin) + u')';
    if (room.basis == TBasis::Law) {
        const TLawCheck &law = *LawResultOf(*check);
        if (!law.judged)
            return CannotJudgeLine(law);
        return verdict + law.required.Text() + u'/' + law.total.Text() + margin;
    }
    // A verdict the law basis reverses or cannot judge is marked.
    return verdict + FormatNumber(check->requiredArea) + u'/' + FormatNumber(check->totalArea) + margin
        + (check->lawDifference.differs ? QStringLiteral("※") : QString());
}

// Classic basis: what the law basis finds where it differs, one line per
// check: "    ※ 法令の規定どおりでは 採光 ＮＧ 3/2.1（<reasons>）".
QStringList LawLines(const TRoomResult &room)
{
    QStringList lines;
    for (const TCheckResult &check : room.checks) {
        const TLawCheck *law = LawResultOf(check);
        if (!check.lawDifference.differs || !law)
            continue;
        QString line = QStringLiteral("    ※ 法令の規定どおりでは ") + CheckTitle(check.kind) + u' ';
        if (law->judged)
            line += LawVerdictWord(*law) + u' ' + law->required.Text() + u'/' + law->total.Text() + u'（'
                + check.lawDifference.reasons + u'）';
        else
            line += CannotJudgeLine(*law);
        lines.append(line);
    }
    return lines;
}

// What would make the room pass, all failing checks on one line.
QString ToPassLine(const TRoomResult &room)
{
    QStringList parts;
    for (const TCheckResult &check : room.checks) {
        if (check.toPass.isEmpty())
            continue;
        QStringList changes;
        for (const TSuggestion &suggestion : check.toPass)
            changes.append(SuggestionText(suggestion));
        parts.append(CheckTitle(check.kind) + QStringLiteral("をＯＫにするには: ") + changes.join(QStringLiteral("、")));
    }
    return parts.isEmpty() ? QString() : QStringLiteral("    ") + parts.join(QStringLiteral("　"));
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

QStringList RoomCells(const TRoomResult &room)
{
    QStringList cells{TableFileName(room.file), room.building, room.room, room.floorAreaText};
    for (const TCheckKind kind : kCheckKinds) {
        if (!room.error.isEmpty() && !FindCheck(room, kind)) {
            // The error ends the line where the checks stopped.
            cells.append(QStringLiteral("エラー: ") + room.error);
            return cells;
        }
        cells.append(CheckCell(room, kind));
    }
    return cells;
}

} // namespace

int DisplayWidth(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += IsWide(c) ? 2 : 1;
    return width;
}

QString SummaryTable(const QVector<TRoomResult> &rooms, bool advise)
{
    QList<QStringList> lines;
    QStringList heading{QStringLiteral("ファイル"), QStringLiteral("建物名"), QStringLiteral("部屋名"),
                        QStringLiteral("床面積")};
    for (const TCheckKind kind : kCheckKinds)
        heading.append(CheckTitle(kind) + QStringLiteral(" 必要/合計"));
    lines.append(heading);
    for (const TRoomResult &room : rooms)
        lines.append(RoomCells(room));

    // The last cell of a line is never padded, so it sets no width: a long
    // error text does not push the other rooms' columns apart.
    QVector<int> widths;
    for (const QStringList &cells : lines) {
        for (qsizetype i = 0; i + 1 < cells.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], DisplayWidth(cells.at(i)));
        }
    }
    QString out;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList &cells = lines.at(n);
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            line += cells.at(i);
            if (i + 1 < cells.size())
                line += QString(widths.at(i) - DisplayWidth(cells.at(i)) + 2, u' ');
        }
        out += line + u'\n';
        if (n > 0) {
            for (const QString &lawLine : LawLines(rooms.at(n - 1)))
                out += lawLine + u'\n';
        }
        const QString toPass = n > 0 ? ToPassLine(rooms.at(n - 1)) : QString();
        if (!toPass.isEmpty())
            out += toPass + u'\n';
        if (advise && n > 0) {
            for (const TAdvisory &advisory : rooms.at(n - 1).advisories)
                out += QStringLiteral("    注意 ") + CheckTitle(advisory.kind) + QStringLiteral(": ")
                    + AdvisoryLine(advisory) + u'\n';
        }
    }
    const TSummaryTotals totals = Totals(rooms);
    out += QStringLiteral("計 %1 室: ＯＫ %2, ＮＧ %3, エラー %4 （%5）\n")
               .arg(totals.rooms)
               .arg(totals.ok)
               .arg(totals.ng)
               .arg(totals.error)
               .arg(BasisName(BasisOf(rooms)));
    return out;
}

} // namespace sorami
