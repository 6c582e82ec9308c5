#include "checks/law_record.h"

#include "checks/record_text.h"
#include "checks/rule_facts.h"
#include "output/calc_log.h"
#include "project/room_project.h"

namespace sorami {
namespace {

QString AreaText(const TExact &area)
{
    return area.Sign() == 0 ? QString() : area.Text();
}

QString Line(const QString &areaWord, const QString &requirement, const TLawCheck &law)
{
    if (!law.judged)
        return CannotJudgeLine(law);
    return QStringLiteral("必要") + areaWord + QStringLiteral("面積=") + requirement + u'=' + law.required.Text()
        + (law.ng ? QStringLiteral("㎡＞") : QStringLiteral("㎡≦")) + areaWord + QStringLiteral("面積∑=")
        + law.total.Text() + QStringLiteral(" ㎡ → ") + VerdictWord(law.ng);
}

QString FractionRequirement(const TLawCheck &law)
{
    return law.floorArea.Text() + u'×' + law.ratioText;
}

template <typename Law>
TLawPanels Panels(const Law &law)
{
    TLawPanels panels;
    panels.verdictText = LawVerdictLine(law);
    if (!law.judged)
        return panels;
    for (int k = 0; k < kTabRows; ++k)
        panels.resultTexts[k] = law.rows[k].counted ? AreaText(law.rows[k].area) : QString();
    panels.sumText = AreaText(law.total);
    return panels;
}

template <typename Rows>
void Show(const TLawPanels &panels, Rows &rows, QString &sumText, QString &verdictText)
{
    for (int k = 0; k < kTabRows; ++k)
        rows[k].resultText = panels.resultTexts[k];
    sumText = panels.sumText;
    verdictText = panels.verdictText;
}

// The classic record's layout; the heading marks the basis.
template <typename Law, typename RowLine>
void Commit(const Law &law, const TRoomProject &doc, TCalcLog &log, const QString &title, const QString &areaWord,
            const QString &verdictText, RowLine rowLine)
{
    if (log.FirstLine().isEmpty() && !doc.buildingName.isEmpty())
        log.AppendLine(QStringLiteral("建物名：") + doc.buildingName);
    const QString room = doc.roomName.isEmpty() ? QString() : QStringLiteral("（部屋名：") + doc.roomName + u'）';
    log.AppendLine(u'○' + title + room + LawBasisMark());
    if (law.judged) {
        for (const auto &row : law.rows) {
            if (row.counted)
                log.AppendLine(rowLine(row));
        }
        log.AppendLine(areaWord + QStringLiteral("面積∑=") + law.total.Text() + u'㎡');
    }
    log.AppendLine(QString());
    log.AppendLine(law.judged ? verdictText : CannotJudgeLine(law));
    log.AppendLine(QString());
    log.AppendLine(QString());
}

QString Product(std::initializer_list<const TExact *> factors, const TExact &area, const QString &symbol)
{
    QString line;
    for (const TExact *factor : factors) {
        if (!line.isEmpty())
            line += u'×';
        line += factor->Text();
    }
    return line + u'=' + area.Text() + QStringLiteral("(㎡)…") + symbol;
}

} // namespace

QString LawVerdictWord(const TLawCheck &law)
{
    return law.judged ? VerdictWord(law.ng) : CannotJudgeWord();
}

QString CannotJudgeLine(const TLawCheck &law)
{
    return CannotJudgeWord() + u'（' + law.whyNot + u'）';
}

QString LawVerdictLine(const TLawDaylightResult &law)
{
    return Line(QStringLiteral("採光"), FractionRequirement(law), law);
}

QString LawVerdictLine(const TLawVentResult &law)
{
    const QString requirement = law.fireMinimumApplies
        ? QStringLiteral("max(") + FractionRequirement(law) + u',' + facts::kFireRoomMinimumArea.Text() + u')'
        : FractionRequirement(law);
    return Line(QStringLiteral("換気"), requirement, law);
}

QString LawVerdictLine(const TLawSmokeResult &law)
{
    return Line(QStringLiteral("排煙"), FractionRequirement(law), law);
}

TLawPanels LawPanels(const TLawDaylightResult &law)
{
    return Panels(law);
}

TLawPanels LawPanels(const TLawVentResult &law)
{
    return Panels(law);
}

TLawPanels LawPanels(const TLawSmokeResult &law)
{
    return Panels(law);
}

void ShowLawPanels(const TLawDaylightResult &law, TRoomProject &doc)
{
    Show(LawPanels(law), doc.daylightRows, doc.daylightSumText, doc.daylightVerdictText);
}

void ShowLawPanels(const TLawVentResult &law, TRoomProject &doc)
{
    Show(LawPanels(law), doc.ventRows, doc.ventSumText, doc.ventVerdictText);
}

void ShowLawPanels(const TLawSmokeResult &law, TRoomProject &doc)
{
    Show(LawPanels(law), doc.smokeRows, doc.smokeSumText, doc.smokeVerdictText);
}

QString LawDaylightRowLine(const TLawDaylightRow &row, const TLawDaylightResult &)
{
    const QString specName = row.spec == 0 ? QString() : SpecItems().at(row.spec);
    return Product({&row.height, &row.width, &row.coefficient, &row.quantity}, row.area, row.symbol) + u'×'
        + row.quantity.Text() + u'[' + row.coefficientSteps + u']' + specName;
}

QString LawVentRowLine(const TLawOpeningRow &row)
{
    return Product({&row.height, &row.width, &row.openingRatio, &row.quantity}, row.area, row.symbol);
}

QString LawSmokeRowLine(const TLawOpeningRow &row)
{
    // A quantity of exactly 1 is left out of the product, as in the classic record.
    const QString line = row.quantity == TExact(1)
        ? Product({&row.countedHeight, &row.width, &row.openingRatio}, row.area, row.symbol)
        : Product({&row.countedHeight, &row.width, &row.openingRatio, &row.quantity}, row.area, row.symbol);
    if (!row.assumedNearCeiling)
        return line;
    return line + QStringLiteral("（有効高さなし：") + facts::NearCeilingText() + QStringLiteral("とみなす）");
}

void CommitLawDaylight(const TLawDaylightResult &law, const TRoomProject &doc, TCalcLog &log)
{
    Commit(law, doc, log, QStringLiteral("採光算定"), QStringLiteral("採光"), doc.daylightVerdictText,
           [&](const TLawDaylightRow &row) { return LawDaylightRowLine(row, law); });
}

void CommitLawVent(const TLawVentResult &law, const TRoomProject &doc, TCalcLog &log)
{
    Commit(law, doc, log, QStringLiteral("換気算定"), QStringLiteral("換気"), doc.ventVerdictText,
           [](const TLawOpeningRow &row) { return LawVentRowLine(row); });
}

void CommitLawSmoke(const TLawSmokeResult &law, const TRoomProject &doc, TCalcLog &log)
{
    Commit(law, doc, log, QStringLiteral("排煙算定"), QStringLiteral("排煙"), doc.smokeVerdictText,
           [](const TLawOpeningRow &row) { return LawSmokeRowLine(row); });
}

} // namespace sorami
