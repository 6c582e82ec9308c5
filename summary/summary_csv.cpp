/*
 * Builds the spreadsheet summary as one string and encodes it at the end. Heading and rooms both
 * loop over kCheckKinds and pass through Row, which quotes each field and ends the line, so
 * columns stay aligned as long as both loops add the same number of fields per check.
 */
#include "summary/summary_csv.h"

#include "numeric/number_rules.h"

#include <QStringList>

namespace sorami {
namespace {

// Inner quotes are doubled before the outer pair is added, so a"b becomes "a""b". Line breaks
// inside a field survive because of the quoting.
QString Field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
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

QString Row(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted.append(Field(f));
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray SummaryCsv(const QVector<TRoomResult> &rooms)
{
    QStringList heading{QStringLiteral("ファイル"), QStringLiteral("建物名"), QStringLiteral("部屋名"),
                        QStringLiteral("床面積")};
    for (const TCheckKind kind : kCheckKinds) {
        const QString title = CheckTitle(kind);
        heading << title + QStringLiteral("判定") << title + QStringLiteral("必要面積")
                << title + QStringLiteral("面積合計") << title + QStringLiteral("余裕");
    }
    heading << QStringLiteral("状態") << QStringLiteral("エラー");

    QString text = Row(heading);
    for (const TRoomResult &room : rooms) {
        QStringList fields{room.file, room.building, room.room, room.floorAreaText};
        for (const TCheckKind kind : kCheckKinds) {
            // A check without a result still fills four fields, a dash and three blanks; every row
            // thus has 4 + 3 × 4 + 2 = 18 fields.
            if (const TCheckResult *check = FindCheck(room, kind))
                fields << (check->ng ? QStringLiteral("ＮＧ") : QStringLiteral("ＯＫ"))
                       << ShortestNumberText(check->requiredArea) << ShortestNumberText(check->totalArea)
                       << ShortestNumberText(check->margin);
            else
                fields << QStringLiteral("-") << QString() << QString() << QString();
        }
        fields << StatusText(room.status) << room.error;
        text += Row(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace sorami
