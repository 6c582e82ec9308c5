#include "summary/summary_csv.h"

#include "checks/law_record.h"
#include "numeric/exact_decimal.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"
#include "summary/advice.h"
#include "summary/to_pass.h"

#include <QStringList>

#include <iterator>

namespace sorami {
namespace {

QString Field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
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

QString StatusText(TRoomStatus status)
{
    switch (status) {
    case TRoomStatus::Ok:
        return QStringLiteral("ＯＫ");
    case TRoomStatus::Ng:
        return QStringLiteral("ＮＧ");
    case TRoomStatus::Error:
        return QStringLiteral("エラー");
    }
    return {};
}

// Each check's columns, after its title: 採光判定, 採光必要面積, …
const char16_t *const kCheckColumns[] = {u"判定",         u"必要面積",     u"面積合計", u"余裕", u"法令判定",
                                         u"法令必要面積", u"法令面積合計", u"法令理由", u"提案"};

QString VerdictText(const TLawCheck &law)
{
    if (!law.judged)
        return QStringLiteral("判定不可");
    return law.ng ? QStringLiteral("ＮＧ") : QStringLiteral("ＯＫ");
}

// The law basis's cells of a ticked check in the classic basis: 法令判定,
// 法令必要面積, 法令面積合計 and, where the bases differ, 法令理由. In the
// law basis the figures are the check's own and these stay empty.
QStringList LawCells(const TCheckResult &check, TBasis basis)
{
    const TLawCheck *law = LawResultOf(check);
    if (basis == TBasis::Law || !law)
        return {QString(), QString(), QString(), QString()};
    return {TextCell(VerdictText(*law)), law->judged ? law->required.Text() : QString(),
            law->judged ? law->total.Text() : QString(),
            TextCell(check.lawDifference.differs ? check.lawDifference.reasons : QString())};
}

// 計算基準: the basis the figures were computed on.
QString BasisCell(TBasis basis)
{
    return BasisName(basis);
}

QStringList CheckCells(const TCheckResult *check, TBasis basis)
{
    // The program's own mark for a check that is not ticked: a lone "-"
    // is no formula, and an apostrophe would only show in the cell.
    if (!check)
        return QStringList{QStringLiteral("-")} + QStringList(std::size(kCheckColumns) - 1, QString());
    QStringList changes;
    for (const TSuggestion &suggestion : check->toPass)
        changes.append(SuggestionText(suggestion));
    QStringList figures;
    if (basis == TBasis::Law) {
        const TLawCheck &law = *LawResultOf(*check);
        figures = law.judged ? QStringList{TextCell(VerdictText(law)), law.required.Text(), law.total.Text(),
                                           check->margin.Text()}
                             : QStringList{TextCell(VerdictText(law)), QString(), QString(), QString()};
    } else {
        figures = QStringList{TextCell(check->ng ? QStringLiteral("ＮＧ") : QStringLiteral("ＯＫ")),
                              ShortestNumberText(check->requiredArea), ShortestNumberText(check->totalArea),
                              check->margin.Text()};
    }
    return figures + LawCells(*check, basis) + QStringList{TextCell(changes.join(QStringLiteral("、")))};
}

// エラー: the room's error; in the law basis, else the checks it cannot
// judge, one per line ("採光: 判定できません（床面積が未入力）").
QString ErrorCell(const TRoomResult &room)
{
    if (!room.error.isEmpty())
        return TextCell(room.error);
    QStringList lines;
    for (const TCheckResult &check : room.checks) {
        if (check.cannotJudge)
            lines.append(CheckTitle(check.kind) + QStringLiteral(": ") + CannotJudgeLine(*LawResultOf(check)));
    }
    return TextCell(lines.join(QStringLiteral("\r\n")));
}

QString NotesCell(const TRoomResult &room)
{
    QStringList lines;
    for (const TAdvisory &advisory : room.advisories)
        lines.append(CheckTitle(advisory.kind) + QStringLiteral(": ") + AdvisoryLine(advisory));
    return TextCell(lines.join(QStringLiteral("\r\n")));
}

QString Row(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted.append(Field(f));
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray SummaryCsv(const QVector<TRoomResult> &rooms, bool advise)
{
    QStringList heading{QStringLiteral("ファイル"), QStringLiteral("建物名"), QStringLiteral("部屋名"),
                        QStringLiteral("床面積")};
    for (const TCheckKind kind : kCheckKinds) {
        for (const char16_t *column : kCheckColumns)
            heading << CheckTitle(kind) + QString::fromUtf16(column);
    }
    heading << QStringLiteral("状態") << QStringLiteral("エラー") << QStringLiteral("注意")
            << QStringLiteral("計算基準");

    QString text = Row(heading);
    for (const TRoomResult &room : rooms) {
        QStringList fields{TextCell(room.file), TextCell(room.building), TextCell(room.room),
                           FloorAreaCell(room.floorAreaText)};
        for (const TCheckKind kind : kCheckKinds)
            fields << CheckCells(FindCheck(room, kind), room.basis);
        fields << TextCell(StatusText(room.status)) << ErrorCell(room) << (advise ? NotesCell(room) : QString())
               << TextCell(BasisCell(room.basis));
        text += Row(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace sorami
