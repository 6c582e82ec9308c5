#include "summary/summary_csv.h"

#include "numeric/exact_decimal.h"
#include "platform/basis.h"
#include "platform/sorami_error.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace sorami {
namespace {

// A field as it is, or quoted where it holds a comma, a double quote or a
// line break, each double quote doubled.
void AppendField(QString &out, const QString &text)
{
    const bool quoted = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!quoted) {
        out += text;
        return;
    }
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

// A text cell; one that a spreadsheet would read as a formula is kept as
// text by a leading apostrophe.
QString TextCell(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.front();
    if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r')
        return u'\'' + text;
    return text;
}

// The floor area as a plain number when its text reads as one ("+12.50"
// is 12.5), else as the text it is.
QString FloorAreaCell(const QString &text)
{
    try {
        return TExact::Parse(text).Text();
    } catch (const SoramiError &) {
        return TextCell(text);
    }
}

// Each check's columns, after its title: 採光判定, 採光必要面積, …
const char16_t *const kCheckColumns[] = {u"判定",         u"必要面積",     u"面積合計", u"余裕", u"法令判定",
                                         u"法令必要面積", u"法令面積合計", u"法令理由", u"提案"};

void AppendCheckCells(QStringList &fields, const TCheckRow *check)
{
    // The program's own mark for a check that is not ticked: a lone "-"
    // is no formula, and an apostrophe would only show in the cell.
    if (!check) {
        fields << QStringLiteral("-") << QStringList(std::size(kCheckColumns) - 1, QString());
        return;
    }
    fields << TextCell(check->verdictWord) << check->required << check->total << check->margin;
    // The law basis's cells of a ticked check in the classic basis: 法令判定,
    // 法令必要面積, 法令面積合計 and, where the bases differ, 法令理由. In the
    // law basis the figures are the check's own and these stay empty.
    if (check->hasLaw)
        fields << TextCell(check->lawVerdictWord) << check->lawRequired << check->lawTotal
               << TextCell(check->lawReasons);
    else
        fields << QString() << QString() << QString() << QString();
    fields << TextCell(check->toPass);
}

// エラー: the room's error; in the law basis, else the checks it cannot
// judge, one per line ("採光: 判定できません（床面積が未入力）").
QString ErrorCell(const TRoomRow &row)
{
    if (!row.result->error.isEmpty())
        return TextCell(row.result->error);
    return TextCell(row.cannotJudge.join(QStringLiteral("\r\n")));
}

void AppendRow(QString &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        AppendField(out, fields.at(i));
    }
    out += QStringLiteral("\r\n");
}

} // namespace

QByteArray SummaryCsvRow(const TRoomRow &row, bool advise)
{
    const TRoomResult &room = *row.result;
    QStringList fields{TextCell(room.file), TextCell(room.building), TextCell(room.room),
                       FloorAreaCell(room.floorAreaText)};
    for (const TCheckKind kind : CheckKinds())
        AppendCheckCells(fields, row.Check(kind));
    // 計算基準: the basis the figures were computed on.
    fields << TextCell(row.statusWord) << ErrorCell(row)
           << (advise ? TextCell(row.notes.join(QStringLiteral("\r\n"))) : QString())
           << TextCell(BasisName(room.basis));
    QString text;
    AppendRow(text, fields);
    return text.toUtf8();
}

void SummaryCsv(const QVector<QByteArray> &rows, const TByteSink &write)
{
    QStringList heading{QStringLiteral("ファイル"), QStringLiteral("建物名"), QStringLiteral("部屋名"),
                        QStringLiteral("床面積")};
    for (const TCheckKind kind : CheckKinds()) {
        for (const char16_t *column : kCheckColumns)
            heading << CheckTitle(kind) + QString::fromUtf16(column);
    }
    heading << QStringLiteral("状態") << QStringLiteral("エラー") << QStringLiteral("注意")
            << QStringLiteral("計算基準");

    QString text;
    AppendRow(text, heading);
    write(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    for (const QByteArray &row : rows)
        write(row);
}

QByteArray SummaryCsv(const QVector<TRoomRow> &rows, bool advise)
{
    QVector<QByteArray> texts;
    texts.reserve(rows.size());
    for (const TRoomRow &row : rows)
        texts.append(SummaryCsvRow(row, advise));
    QByteArray out;
    SummaryCsv(texts, [&out](const QByteArray &bytes) { out += bytes; });
    return out;
}

QByteArray SummaryCsv(const QVector<TRoomResult> &rooms, bool advise)
{
    return SummaryCsv(RoomRows(rooms), advise);
}

} // namespace sorami
