/*
 * Builds the wording the checks share: panel figures, verdict lines and the lines of a record in
 * the log. A record is appended in a fixed order: AppendRecordHead, a line for each row built on
 * ProductLine, then AppendRecordTail. AppendLawNotice may follow, and it relies on the two empty
 * lines the tail ends with.
 */
#include "checks/record_text.h"

#include "numeric/number_rules.h"
#include "output/calc_log.h"
#include "project/room_project.h"

namespace sorami {

bool FailsRequirement(double requiredArea, double totalArea)
{
    return requiredArea > totalArea;
}

QString VerdictWord(bool ng)
{
    return ng ? QStringLiteral("ＮＧ") : QStringLiteral("ＯＫ");
}

QString CannotJudgeWord()
{
    return QStringLiteral("判定できません");
}

QString PanelText(double value)
{
    return value == 0 ? QString() : FormatNumber(value);
}

QString VerdictLine(const QString &areaWord, const QString &requirement, double requiredArea, double totalArea)
{
    // One flag picks both the comparison sign and the verdict word, so the two cannot disagree;
    // equal areas give ≦ and ＯＫ.
    const bool ng = FailsRequirement(requiredArea, totalArea);
    return QStringLiteral("必要") + areaWord + QStringLiteral("面積=") + requirement + u'='
        + FormatNumber(requiredArea) + (ng ? QStringLiteral("㎡＞") : QStringLiteral("㎡≦")) + areaWord
        + QStringLiteral("面積∑=") + FormatNumber(totalArea) + QStringLiteral(" ㎡ → ") + VerdictWord(ng);
}

QString FractionRequirement(double floorArea, double ratio)
{
    // Dividing 1 by the ratio brings back the denominator: 0.05 gives 20, so the text ends in
    // 1/20.
    return FormatNumber(floorArea) + QStringLiteral("×1/") + FormatNumber(DivStored(1, ratio));
}

void AppendRecordHead(TCalcLog &log, const TRoomProject &doc, const QString &title)
{
    // Once the log has a non-empty first line, later records leave the building name out.
    if (log.FirstLine().isEmpty() && !doc.buildingName.isEmpty())
        log.AppendLine(QStringLiteral("建物名：") + doc.buildingName);
    if (doc.roomName.isEmpty())
        log.AppendLine(u'○' + title);
    else
        log.AppendLine(u'○' + title + QStringLiteral("（部屋名：") + doc.roomName + u'）');
}

QString ProductLine(std::initializer_list<double> factors, double area, const QString &symbol)
{
    QString line;
    for (double factor : factors) {
        // The line is empty only before the first factor, so the sign goes between factors and
        // never in front.
        if (!line.isEmpty())
            line += u'×';
        line += FormatNumber(factor);
    }
    return line + u'=' + FormatNumber(area) + QStringLiteral("(㎡)…") + symbol;
}

void AppendRecordTail(TCalcLog &log, const QString &areaWord, double totalArea, const QString &verdictText)
{
    log.AppendLine(areaWord + QStringLiteral("面積∑=") + FormatNumber(totalArea) + u'㎡');
    log.AppendLine(QString());
    log.AppendLine(verdictText);
    // AppendLawNotice expects exactly these two empty lines at the end; change both functions
    // together.
    log.AppendLine(QString());
    log.AppendLine(QString());
}

void AppendLawNotice(TCalcLog &log, const QString &notice)
{
    if (notice.isEmpty())
        return;
    // The record's close is its last two lines, both empty.
    const QStringList &lines = log.Lines();
    Q_ASSERT(lines.size() >= 2 && lines.last().isEmpty() && lines.at(lines.size() - 2).isEmpty());
    TCalcLog noticed;
    // Copies all but the two closing lines: of 8 lines, 0 to 5 go over, and the notice and two new
    // empty lines make 9. The log is replaced only after the loop, since `lines` may refer to its
    // own list.
    for (qsizetype k = 0; k + 2 < lines.size(); ++k)
        noticed.AppendLine(lines.at(k));
    noticed.AppendLine(notice);
    noticed.AppendLine(QString());
    noticed.AppendLine(QString());
    log = noticed;
}

} // namespace sorami
