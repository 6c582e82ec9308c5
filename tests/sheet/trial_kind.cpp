#include "trial_kind.h"

#include "checks/check_inputs.h"
#include "checks/check_result.h"
#include "checks/record_text.h"
#include "numeric/number_rules.h"
#include "output/calc_log.h"
#include "platform/sorami_error.h"

#include <memory>

namespace sorami::test {
namespace {

struct TTrialRow
{
    int k = 0;
    QString symbol;
    double quantity = 0;
    double area = 0;
};

struct TTrialCalc
{
    double floorArea = 0;
    double requiredArea = 0;
    double totalArea = 0;
    QVector<TTrialRow> rows;
};

struct TTrialLawRow
{
    int k = 0;
    QString symbol;
    TExact quantity;
    TExact area;
};

struct TTrialLaw : TLawCheck
{
    QVector<TTrialLawRow> rows;
};

const TTrialCalc &Calc(const void *record)
{
    return *static_cast<const TTrialCalc *>(record);
}

const TTrialLaw &Law(const TLawCheck &law)
{
    return static_cast<const TTrialLaw &>(law);
}

QString QuantityOr1(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("1") : text;
}

TClassicRun Calculate(TRoomProject &doc, Prompter &)
{
    auto calc = std::make_shared<TTrialCalc>();
    calc->floorArea = ParseNumber(doc.floorAreaText);
    calc->requiredArea = calc->floorArea / 25;
    double quantities = 0;
    for (int k = 0; k < kTabRows; ++k) {
        const TVentInputRow &row = doc.ventRows[k];
        if (row.fittingIndex < 0)
            continue;
        const double quantity = ParseNumber(QuantityOr1(row.quantityText));
        quantities += quantity;
        calc->rows.append({k, row.symbol, quantity, quantity / 10});
    }
    calc->totalArea = quantities / 10;
    const bool ng = calc->requiredArea > calc->totalArea;
    const double required = calc->requiredArea;
    const double total = calc->totalArea;
    return {std::move(calc), ng, required, total};
}

void Commit(const void *record, const TRoomProject &doc, TCalcLog &log)
{
    const TTrialCalc &calc = Calc(record);
    AppendRecordHead(log, doc, QStringLiteral("試行算定"));
    for (const TTrialRow &row : calc.rows)
        log.AppendLine(ProductLine({row.quantity, 0.1}, row.area, row.symbol));
    AppendRecordTail(log, QStringLiteral("試行"), calc.totalArea,
                     VerdictLine(QStringLiteral("試行"), FormatNumber(calc.floorArea) + QStringLiteral("÷25"),
                                 calc.requiredArea, calc.totalArea));
}

std::shared_ptr<const TLawCheck> LawCompute(const TRoomProject &doc)
{
    auto law = std::make_shared<TTrialLaw>();
    try {
        law->floorArea = TExact::Parse(doc.floorAreaText);
        TExact quantities;
        for (int k = 0; k < kTabRows; ++k) {
            const TVentInputRow &row = doc.ventRows[k];
            if (row.fittingIndex < 0)
                continue;
            const TExact quantity = TExact::Parse(QuantityOr1(row.quantityText));
            quantities = quantities + quantity;
            law->rows.append({k, row.symbol, quantity, quantity * TExact::Fraction(1, 10)});
        }
        law->required = law->floorArea * TExact::Fraction(1, 25);
        law->total = quantities * TExact::Fraction(1, 10);
        law->ng = law->required > law->total;
        law->judged = true;
    } catch (const SoramiError &error) {
        law->whyNot = error.message();
    }
    return law;
}

std::optional<bool> LawNg(const TRoomProject &doc)
{
    const auto law = LawCompute(doc);
    return law->judged ? std::optional<bool>(law->ng) : std::nullopt;
}

void CommitLaw(const TLawCheck &law, const TRoomProject &doc, TCalcLog &log)
{
    AppendRecordHead(log, doc, QStringLiteral("試行算定") + LawBasisMark());
    log.AppendLine(QStringLiteral("試行面積∑=") + law.total.Text() + QStringLiteral("㎡"));
    log.AppendLine(QString());
    log.AppendLine(law.required.Text() + (law.ng ? QStringLiteral("＞") : QStringLiteral("≦")) + law.total.Text());
    log.AppendLine(QString());
    log.AppendLine(QString());
}

TLawDifference Compare(const void *record, const TLawCheck &law)
{
    TLawDifference difference;
    difference.cannotJudge = !law.judged;
    difference.verdictReversed = law.judged && law.ng != (Calc(record).requiredArea > Calc(record).totalArea);
    difference.differs = difference.cannotJudge || difference.verdictReversed;
    return difference;
}

QString *QuantityText(TRoomProject &doc, int k)
{
    return &doc.ventRows[k].quantityText;
}

QVector<TRowCandidate> ClassicCandidates(const void *record)
{
    QVector<TRowCandidate> out;
    for (const TTrialRow &row : Calc(record).rows)
        out.append({row.k, row.symbol, row.quantity});
    return out;
}

QVector<TRowCandidate> LawCandidates(const TLawCheck &law)
{
    QVector<TRowCandidate> out;
    for (const TTrialLawRow &row : Law(law).rows)
        out.append({row.k, row.symbol, row.quantity.ToDouble()});
    return out;
}

void Notes(const TRoomProject &, const TCheckResult &check, const QVector<TCheckResult> &, const TNgOf &ngOf,
           QVector<TAdvisory> &out)
{
    if (ngOf(check))
        out.append({check.kind, QStringLiteral("試行の条"), QStringLiteral("試行の開口部を確認してください")});
}

QVector<TRowFields> ClassicRowFields(const void *record)
{
    QVector<TRowFields> rows;
    for (const TTrialRow &row : Calc(record).rows) {
        TRowField symbol;
        symbol.key = "symbol";
        symbol.text = row.symbol;
        TRowField area;
        area.key = "area";
        area.type = TRowField::Type::Number;
        area.number = row.area;
        rows.append({symbol, area});
    }
    return rows;
}

QVector<TRowFields> LawRowFields(const TLawCheck &law)
{
    QVector<TRowFields> rows;
    for (const TTrialLawRow &row : Law(law).rows) {
        TRowField symbol;
        symbol.key = "symbol";
        symbol.text = row.symbol;
        TRowField area;
        area.key = "area";
        area.type = TRowField::Type::Exact;
        area.exact = row.area;
        rows.append({symbol, area});
    }
    return rows;
}

TCheckKindRow TrialRow()
{
    TCheckKindRow row;
    row.title = QStringLiteral("試行");
    row.recordTitle = QStringLiteral("試行算定");
    row.jsonKey = "trial";
    row.tab = 3;
    row.tick = &TRoomProject::selectVentilation;
    row.calculate = &Calculate;
    row.commit = &Commit;
    row.floorArea = [](const void *record) { return Calc(record).floorArea; };
    row.ratio = [](const void *) { return 1.0 / 25; };
    row.usedRows = [](const void *record) { return static_cast<int>(Calc(record).rows.size()); };
    row.compareBases = &Compare;
    row.lawCompute = &LawCompute;
    row.lawNg = &LawNg;
    row.showLawPanels = [](const TLawCheck &, TRoomProject &) {};
    row.commitLaw = &CommitLaw;
    row.quantityText = &QuantityText;
    row.classicCandidates = &ClassicCandidates;
    row.lawCandidates = &LawCandidates;
    row.notes = &Notes;
    row.classicRowFields = &ClassicRowFields;
    row.lawRowFields = &LawRowFields;
    return row;
}

const TCheckKind kTrial = RegisterCheckKind(TrialRow());

} // namespace

TCheckKind TrialKind()
{
    return kTrial;
}

} // namespace sorami::test
