#include "sheet/calc_sheet.h"

#include "checks/articles.h"
#include "checks/check_inputs.h"
#include "numeric/number_rules.h"
#include "platform/date_time_form.h"
#include "project/room_project.h"
#include "report/report_render.h"
#include "checks/law_record.h"
#include "checks/record_text.h"
#include "checks/rule_facts.h"
#include "sheet/screen_room.h"
#include "sheet/sheet_basis.h"
#include "sheet/sheet_writer.h"
#include "sorami_version.h"
#include "room/advice.h"
#include "room/to_pass.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace sorami {
namespace {

const QString kSheetName = QStringLiteral("採光・換気・排煙 計算書");
const QString kUnknownBuildingName = QStringLiteral("不明（ファイルを読めません）");
const QString kUnknownBuilding = QStringLiteral("建物名 ") + kUnknownBuildingName;
constexpr double kLabelWidth = 30;  // mm, the room's particulars
constexpr double kTitlePoints = 16;
constexpr double kRoomPoints = 12;
constexpr double kSectionPoints = 11;
constexpr double kVerdictPoints = 10;
constexpr double kNotePoints = 8.5;
constexpr int kHeadLines = 2; // a name at the head of a page or a continued section

QString CutMark(int page)
{
    return QStringLiteral("…（全文は %1 ページ）").arg(page);
}

QString Verdict(bool ng)
{
    return VerdictWord(ng);
}

QString Number(double x)
{
    return FormatNumber(x);
}

// The error box's final "." after Japanese reads "。" on a Japanese page.
QString JapaneseFullStop(QString text)
{
    if (text.size() >= 2 && text.endsWith(u'.') && text.at(text.size() - 2).unicode() > 0x7f)
        text.replace(text.size() - 1, 1, u'。');
    return text;
}

QString OrNotEntered(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("未入力") : text;
}

// The distinct building names the rooms give, in room order.
QStringList BuildingsOf(const QVector<TRoomResult> &rooms)
{
    QStringList names;
    QSet<QString> seen;
    for (const TRoomResult &room : rooms) {
        if (!room.building.isEmpty() && !seen.contains(room.building)) {
            seen.insert(room.building);
            names.append(room.building);
        }
    }
    return names;
}

// False for a room whose file could not be read at all.
bool DocumentRead(const TRoomResult &room)
{
    if (room.status != TRoomStatus::Error || !room.checks.isEmpty())
        return true;
    // A row of the run that names no room (a folder that cannot be listed
    // or holds no project file) has a document never made at all.
    return !(room.document == StartupProject() || room.document == TRoomProject());
}

const TScreenRoom *ScreenOf(const TSheetOptions &options, const QVector<TRoomResult> &rooms, qsizetype index)
{
    return options.screen && rooms.size() == 1 && index == 0 ? &*options.screen : nullptr;
}

bool DiffersOnScreen(const TScreenRoom *screen, TCheckKind kind)
{
    return screen && screen->differingChecks.contains(kind);
}

QString ZoningText(int zoningIndex)
{
    const facts::TZoning *zoning = facts::ZoningAt(zoningIndex);
    if (!zoning)
        return QStringLiteral("未選択");
    return zoning->name.toString() + u'（' + articles::Cited(zoning->Article()) + u'）';
}

// The rooms of 令第19条第3項's table each ratio is for, as a reviewer names
// them: 病院の病室 are 1/7; 1/10 is for the rooms of its (7) and (8) and
// for a dwelling's room lit at the floor (its proviso).
QString UseWords(const facts::TDaylightRatio &ratio)
{
    switch (ratio.ratio.denominator) {
    case 7:
        return QStringLiteral("住宅の居室、病院の病室、寄宿舎の寝室等");
    case 10:
        return QStringLiteral("大学等の教室、病院等の談話室・娯楽室等、床面で 50 lx 以上の照明設備を設けた住宅の居室");
    default:
        return ratio.use.toString();
    }
}

QString UseText(int ratioIndex)
{
    const facts::TDaylightRatio *ratio = facts::DaylightRatioAt(ratioIndex);
    if (!ratio)
        return QStringLiteral("未選択");
    QString text = UseWords(*ratio) + QStringLiteral("（採光の割合 ") + ratio->ratio.Text();
    if (facts::DaylightRatioAt(facts::kLitDwellingRatioIndex) == ratio)
        text += QStringLiteral("、住宅の居室は") + articles::Cited(articles::kDaylightRatio.Part(u"ただし書"))
            + QStringLiteral("による");
    return text + u'）';
}

// What a check judges and the articles it rests on; and what its ＮＧ means
// where the law says.
struct TCheckBasisText
{
    QString purpose;
    QString articles;
    QString whenNg;
    QString conditions; // what the inputs cannot show and the check takes as given
};

TCheckBasisText DaylightBasisText(const TRoomProject &doc)
{
    if (const facts::TDaylightRatio *ratio = facts::DaylightRatioAt(doc.ratioIndex); ratio && ratio->windowless)
        return {QStringLiteral("無窓居室の判定"),
                articles::Cited({articles::kWindowlessDaylight, articles::kDaylightCoefficient}),
                QStringLiteral("採光上の無窓居室にあたります（") + articles::Cited(articles::kWindowlessDaylight)
                    + u'）',
                QString()};
    return {QStringLiteral("居室の採光"),
            articles::Cited({articles::kDaylightRoom, articles::kDaylightRatio, articles::kDaylightCoefficient}),
            QString(), QString()};
}

TCheckBasisText VentBasisText(const TRoomProject &doc)
{
    if (doc.fireRoom)
        return {QStringLiteral("火気使用室（換気設備を設けない場合）"),
                articles::Cited({articles::kFireRoom, articles::kFireRoomExemption}),
                QStringLiteral("換気設備を設けなければなりません（") + articles::Cited(articles::kFireRoom)
                    + QStringLiteral("。換気設備の技術的基準は") + articles::Cited(articles::kFireRoomSystem)
                    + u'）',
                QStringLiteral("換気設備を設けないことができるのは、床面積の合計が 100 ㎡ 以内の住宅または住戸の調理室で、"
                               "火を使用する設備・器具の発熱量の合計が 12 kW 以下のものに限ります（")
                    + articles::Cited(articles::kFireRoomExemption) + QStringLiteral("）。確認してください")};
    return {QStringLiteral("居室の換気"), articles::Cited(articles::kVentilationRoom), QString(), QString()};
}

TCheckBasisText SmokeBasisText(const TRoomProject &)
{
    return {QStringLiteral("排煙上の無窓居室の判定（") + facts::NearCeilingText() + QStringLiteral("の開口部）"),
            articles::Cited(articles::kWindowlessSmoke),
            articles::Cited(articles::kSmokeExhaustSystem) + QStringLiteral(" により排煙設備が必要です（")
                + articles::Cited(articles::kSmokeExhaustWayOut)
                + QStringLiteral("などに該当する居室は除かれます）。排煙設備の設計（")
                + articles::Cited(articles::kSmokeExhaustDesign) + QStringLiteral("）はこの計算書の対象外です"),
            QString()};
}

// Room to write a field in by hand.
const QString kBlank = QString(12, QChar(0x3000));

QString OrBlank(const QString &text)
{
    return text.isEmpty() ? kBlank : text;
}

// The 作成者 box's lines: the designer, the office and the site (here
// always blank: a room file does not say where it is built).
QList<std::pair<QString, QString>> AuthorRows(const TSheetAuthor &author)
{
    const QString qualification =
        author.qualification.isEmpty() ? QStringLiteral("一級・二級・木造建築士") : author.qualification;
    return {{QStringLiteral("設計者"), QStringLiteral("資格 ") + qualification + QStringLiteral("　氏名 ")
                                          + OrBlank(author.name) + QStringLiteral("　登録番号 ")
                                          + OrBlank(author.registration)},
            {QStringLiteral("建築士事務所"), QStringLiteral("名称 ") + OrBlank(author.office)
                                                + QStringLiteral("　登録番号 ") + OrBlank(author.officeRegistration)},
            {QStringLiteral("建築場所"), QString()}};
}

// The same on one line at every page's foot.
QString AuthorFootNote(const TSheetAuthor &author)
{
    auto withNumber = [](const QString &who, const QString &number) -> QString {
        return OrBlank(who) + (number.isEmpty() ? QString() : QStringLiteral("（登録番号 ") + number + u'）');
    };
    const QString designer = (author.qualification.isEmpty() ? QString() : author.qualification + u' ')
        + withNumber(author.name, author.registration);
    return QStringLiteral("作成者 設計者 ") + designer + QStringLiteral("　建築士事務所 ")
        + withNumber(author.office, author.officeRegistration);
}

// What a reviewer might take the sheet to cover and it does not.
QString ScopeText()
{
    return articles::Cited(articles::kFireRoom) + QStringLiteral("の特殊建築物の居室の換気設備、24 時間換気（")
        + articles::Cited({articles::kSickHouse, articles::kSickHouseVentilation})
        + QStringLiteral("）はこの計算書では確かめていません");
}

// The daylighting check also goes on without a zoning or a ratio.
QStringList DaylightWarnings(const TRoomProject &doc)
{
    QStringList warnings;
    if (doc.zoningIndex < 0)
        warnings << QStringLiteral("用途地域が未選択です。補正係数の値を 0 × D/H − 0 として計算しています");
    if (doc.ratioIndex < 0)
        warnings << QStringLiteral("割合が未選択です。必要面積を 0 として判定しています");
    return warnings;
}

QString VentTickedNote(const TRoomProject &doc)
{
    return doc.fireRoom ? QStringLiteral("（火気使用室）") : QString();
}

QString DaylightRule(const TSheetBasis &basis, const TRoomProject &doc)
{
    const QString rule = basis.CoefficientRule(doc.zoningIndex);
    if (rule.isEmpty())
        return rule;
    return rule + QStringLiteral("。d、h は開口部の直上にある建築物の各部分のうち、d / h が最も小さくなる部分の値（")
        + articles::Cited(articles::kCoefficientZones) + u'）';
}

QString SmokeRule(const TSheetBasis &basis, const TRoomProject &)
{
    return basis.SmokeHeightRule();
}

QString DaylightSymbolAt(const TRoomProject &doc, int k)
{
    return doc.daylightRows[k].symbol;
}

QString VentSymbolAt(const TRoomProject &doc, int k)
{
    return doc.ventRows[k].symbol;
}

QString SmokeSymbolAt(const TRoomProject &doc, int k)
{
    return doc.smokeRows[k].symbol;
}

int DaylightFittingAt(const TRoomProject &doc, int k)
{
    return doc.daylightRows[k].fittingIndex;
}

int VentFittingAt(const TRoomProject &doc, int k)
{
    return doc.ventRows[k].fittingIndex;
}

int SmokeFittingAt(const TRoomProject &doc, int k)
{
    return doc.smokeRows[k].fittingIndex;
}

QString DaylightEndOfRows(const QString &mark)
{
    return mark + QStringLiteral(" の水平距離 d または垂直距離 h が 0 か未入力のため、") + mark
        + QStringLiteral(" 以降の行は算入していません");
}

QString OpeningEndOfRows(const QString &mark)
{
    return mark + QStringLiteral(" に建具がないため、") + mark + QStringLiteral(" 以降の行は算入していません");
}

QString DaylightFormula(const TRoomResult &room, const TCheckResult &check)
{
    return ClassicDaylightFormula(room, RecordOf<TDaylightCalc>(check));
}

template <typename Law>
TSectionFigures LawFiguresAs(const TLawCheck &law)
{
    return LawSectionFigures(static_cast<const Law &>(law));
}

// The rows whose empty 有効高さ (or 0, which the classic basis reads as
// empty) made the whole タテ count up to 0.8 m.
QStringList SmokeAssumptions(const TRoomResult &room, const TCheckResult &check)
{
    const TSmokeCalc &calc = RecordOf<TSmokeCalc>(check);
    QStringList empty;
    QStringList zero;
    for (int k = 0; k < calc.usedRows; ++k) {
        const QString typed = room.document.smokeRows[k].effectiveHeightText.trimmed();
        if (typed.isEmpty())
            empty << CircledRowMark(k);
        else if (ReadNumberOr(typed, 1) == 0)
            zero << CircledRowMark(k);
    }
    QStringList notes;
    const QString assumed = QStringLiteral("開口部が") + facts::NearCeilingText() + QStringLiteral("にあるとみなしています");
    if (!empty.isEmpty())
        notes << empty.join(u'、') + QStringLiteral(" は有効高さが未入力のため、") + assumed;
    if (!zero.isEmpty())
        notes << zero.join(u'、') + QStringLiteral(" は有効高さ 0 を未入力として扱い、") + assumed;
    return notes;
}

TSheetTable DaylightTable(const TSheetBasis &basis, const TRoomResult &room, const TCheckResult &check);
TSheetTable VentTable(const TSheetBasis &basis, const TRoomResult &room, const TCheckResult &check);
TSheetTable SmokeTable(const TSheetBasis &basis, const TRoomResult &room, const TCheckResult &check);

enum class TFigureDifference { None, Rounding, Beyond };

// How the law basis's figure stands against the classic one as printed:
// within `bound`, what the two bases' roundings alone can make of one
// figure, the difference is rounding.
TFigureDifference DifferenceOf(const QString &classic, const QString &law, double bound)
{
    const TExact a = TExact::Parse(classic);
    const TExact b = TExact::Parse(law);
    if (a == b)
        return TFigureDifference::None;
    const TExact within = TExact::Parse(FormatNumber(bound));
    return a - b > within || b - a > within ? TFigureDifference::Beyond : TFigureDifference::Rounding;
}

// How far the roundings alone can move row `k`'s area: the classic basis
// rounds half up what the law basis rounds down, and for daylighting also
// the opening area and the coefficient the area is multiplied from.
double RoundingBound(const TCheckResult &check, int k)
{
    constexpr double area = 0.01;
    if (QLatin1String(KindRow(check.kind).jsonKey) != QLatin1String("daylight"))
        return area;
    const TDaylightRow &row = RecordOf<TDaylightCalc>(check).rows[k];
    return area + 0.005 * row.quantity * (row.coefficient + row.openingArea);
}

QString LawFigureMark(const QString &law)
{
    return QStringLiteral("（法令: ") + law + u'）';
}

// The sheet's own words and tables for the kinds it has them for, found by
// the kind's key; a kind without them gets a section from its row's fields.
struct TSheetKind
{
    const char *key;
    TCheckBasisText (*basisText)(const TRoomProject &doc);
    QStringList (*warnings)(const TRoomProject &doc); // beyond the floor area; may be null
    QString (*tickedNote)(const TRoomProject &doc);   // after the title in 計算選択; may be null
    QString (*rule)(const TSheetBasis &basis, const TRoomProject &doc); // above the table; may be null
    TSheetTable (*classicTable)(const TSheetBasis &basis, const TRoomResult &room, const TCheckResult &check);
    int (*fittingAt)(const TRoomProject &doc, int k);
    QString (*endOfRows)(const QString &mark); // why the rows from `mark` take no part
    QString (*classicFormula)(const TRoomResult &room, const TCheckResult &check); // null: ClassicRequiredAreaFormula
    TSectionFigures (*lawFigures)(const TLawCheck &law);
    // Under the classic table: what the rows were taken to be; may be null.
    QStringList (*classicNotes)(const TRoomResult &room, const TCheckResult &check);
    QString (*symbolAt)(const TRoomProject &doc, int k);
};

const TSheetKind kSheetKinds[] = {
    {"daylight", &DaylightBasisText, &DaylightWarnings, nullptr, &DaylightRule, &DaylightTable, &DaylightFittingAt,
     &DaylightEndOfRows, &DaylightFormula, &LawFiguresAs<TLawDaylightResult>, nullptr, &DaylightSymbolAt},
    {"ventilation", &VentBasisText, nullptr, &VentTickedNote, nullptr, &VentTable, &VentFittingAt, &OpeningEndOfRows,
     nullptr, &LawFiguresAs<TLawVentResult>, nullptr, &VentSymbolAt},
    {"smoke", &SmokeBasisText, nullptr, nullptr, &SmokeRule, &SmokeTable, &SmokeFittingAt, &OpeningEndOfRows,
     nullptr, &LawFiguresAs<TLawSmokeResult>, &SmokeAssumptions, &SmokeSymbolAt},
};

const TSheetKind *SheetKindOf(TCheckKind kind)
{
    const QLatin1String key(KindRow(kind).jsonKey);
    for (const TSheetKind &sheetKind : kSheetKinds) {
        if (key == QLatin1String(sheetKind.key))
            return &sheetKind;
    }
    return nullptr;
}

TCheckBasisText BasisTextOf(const TRoomResult &room, const TCheckResult &check)
{
    const TSheetKind *kind = SheetKindOf(check.kind);
    return kind ? kind->basisText(room.document) : TCheckBasisText();
}

// What a reader must know before trusting a check's verdict: inputs the
// check went on without.
QStringList Warnings(const TRoomResult &room, const TCheckResult &check)
{
    QStringList warnings;
    const QString floor = room.floorAreaText.trimmed();
    const double floorArea = KindRow(check.kind).floorArea(check.record.get());
    if (floor.isEmpty())
        warnings << QStringLiteral("床面積が未入力です。必要面積を 0 として判定しています");
    else if (floorArea <= 0)
        warnings << QStringLiteral("床面積が 0 以下です");
    if (const TSheetKind *kind = SheetKindOf(check.kind); kind && kind->warnings)
        warnings << kind->warnings(room.document);
    return warnings;
}

// A classic ＯＫ reached without an input it needs is no ＯＫ: 要確認; an
// ＮＧ stays one, marked.
QString ClassicVerdict(const TRoomResult &room, const TCheckResult &check)
{
    if (Warnings(room, check).isEmpty())
        return Verdict(check.ng);
    return check.ng ? Verdict(true) + QStringLiteral("【要確認】") : QStringLiteral("要確認");
}

// A room counted ＯＫ whose checks include a 要確認 one.
bool ForReview(const TRoomResult &room)
{
    if (room.status != TRoomStatus::Ok || room.basis == TBasis::Law)
        return false;
    return std::any_of(room.checks.begin(), room.checks.end(),
                       [&](const TCheckResult &check) { return !Warnings(room, check).isEmpty(); });
}

// A row of the summaries' fields, as a table cell.
QString FieldText(const TRowField &field)
{
    switch (field.type) {
    case TRowField::Type::Text:
        return field.text;
    case TRowField::Type::Number:
        return FormatNumber(field.number);
    case TRowField::Type::Exact:
        return field.exact.Text();
    case TRowField::Type::Boolean:
        return field.flag ? QStringLiteral("○") : QString();
    }
    return {};
}

// A kind the sheet has no table of its own for: its rows' fields, a column each.
TSheetTable FieldsTable(const QVector<TRowFields> &rows)
{
    TSheetTable table;
    if (rows.isEmpty())
        return table;
    table.columns << SheetColumn(QString(), QString(), 5);
    for (const TRowField &field : rows.first())
        table.columns << SheetColumn(QLatin1String(field.key), QString(), 14);
    for (int k = 0; k < rows.size(); ++k) {
        QStringList cells{CircledRowMark(k)};
        for (const TRowField &field : rows.at(k))
            cells << FieldText(field);
        table.rows << cells;
    }
    return table;
}

QString SummaryCell(const TRoomResult &room, TCheckKind kind, const TScreenRoom *screen, bool law)
{
    if (const TCheckResult *check = FindCheck(room, kind)) {
        const QString onScreen = DiffersOnScreen(screen, kind) ? QStringLiteral("【画面と異なる】") : QString();
        if (law) {
            const TLawCheck &result = *LawResultOf(*check);
            if (!result.judged)
                return CannotJudgeLine(result) + onScreen;
            return LawVerdictWord(result) + onScreen + u' ' + result.required.Text() + u'/' + result.total.Text();
        }
        QString cell = ClassicVerdict(room, *check) + onScreen;
        // A verdict the law basis reverses or cannot judge.
        if (check->lawDifference.differs)
            cell += QStringLiteral("※");
        return cell + u' ' + Number(check->requiredArea) + u'/' + Number(check->totalArea);
    }
    if (!room.error.isEmpty())
        return QStringLiteral("エラー");
    return QStringLiteral("-");
}

TFittingNumbers FittingNumbersOf(const TRoomResult &room, int fittingIndex, FittingColumns columns)
{
    // The check read these very cells, so they parse.
    try {
        return ReadFittingNumbers(room.document.fittings, fittingIndex, columns);
    } catch (...) {
        return {};
    }
}

QString SizeText(double height, double width)
{
    return Number(height) + u'×' + Number(width);
}

TSheetTable DaylightTable(const TSheetBasis &basis, const TRoomResult &room, const TCheckResult &check)
{
    const TDaylightCalc &calc = RecordOf<TDaylightCalc>(check);
    TSheetTable table;
    const QString group = QStringLiteral("採光補正係数");
    table.columns << SheetColumn(QString(), QString(), 5)
                  << SheetColumn(QStringLiteral("記号"), QString(), 18)
                  << SheetColumn(QStringLiteral("タテ×ヨコ"), QStringLiteral("(m)"), 18, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("開口面積"), QStringLiteral("(㎡)"), 13, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("d"), QStringLiteral("(m)"), 10, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("h"), QStringLiteral("(m)"), 10, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("D/H"), QString(), 10, ReportAlign::Right);
    for (const QString &step : basis.CoefficientStepNames())
        table.columns << SheetColumn(step, QString(), 11, ReportAlign::Right, group);
    table.columns << SheetColumn(QStringLiteral("採用"), QString(), 11, ReportAlign::Right, group)
                  << SheetColumn(QStringLiteral("仕様"), QString(), 9)
                  << SheetColumn(QStringLiteral("道"), QString(), 6, ReportAlign::Centre)
                  << SheetColumn(QStringLiteral("数量"), QString(), 9, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("採光面積"), QStringLiteral("(㎡)"), 15, ReportAlign::Right);
    for (int k = 0; k < calc.usedRows; ++k) {
        const TDaylightRow &r = calc.rows[k];
        QStringList cells{CircledRowMark(k),
                          r.symbol,
                          SizeText(r.height, r.width),
                          Number(r.openingArea),
                          Number(r.horizontalDistance),
                          Number(r.verticalDistance),
                          DistanceRatioText(r.horizontalDistance, r.verticalDistance)};
        cells << ClassicCoefficientStepTexts(r, room.document.zoningIndex);
        cells << TwoDecimals(r.coefficient) << (r.specName.isEmpty() ? SpecItems().at(0) : r.specName)
              << (r.roadFacing == 1 ? QStringLiteral("○") : QString()) << Number(r.quantity) << Number(r.area);
        table.rows << cells;
    }
    return table;
}

template <typename Row>
TSheetTable OpeningTable(const TRoomResult &room, const Row *rows, int usedRows, bool smoke,
                         const QString &areaHeading)
{
    TSheetTable table;
    table.columns = OpeningColumns(smoke, areaHeading);
    for (int k = 0; k < usedRows; ++k) {
        const Row &r = rows[k];
        const TFittingNumbers fitting = FittingNumbersOf(room, r.fittingIndex, FittingColumns::Size);
        QStringList cells{CircledRowMark(k), r.symbol, SizeText(fitting.height, fitting.width)};
        if constexpr (requires { r.effectiveHeight; }) {
            const QString typed = room.document.smokeRows[k].effectiveHeightText.trimmed();
            cells << (typed.isEmpty() ? QStringLiteral("-") : Number(ReadNumberOr(typed, 0)))
                  << Number(r.effectiveHeight != 0 ? r.effectiveHeight : r.height);
        }
        cells << Number(r.openingRatio) << Number(r.quantity) << Number(r.area);
        table.rows << cells;
    }
    return table;
}

TSheetTable VentTable(const TSheetBasis &, const TRoomResult &room, const TCheckResult &check)
{
    const TVentCalc &calc = RecordOf<TVentCalc>(check);
    return OpeningTable(room, calc.rows.data(), calc.usedRows, false, QStringLiteral("換気面積"));
}

TSheetTable SmokeTable(const TSheetBasis &, const TRoomResult &room, const TCheckResult &check)
{
    const TSmokeCalc &calc = RecordOf<TSmokeCalc>(check);
    return OpeningTable(room, calc.rows.data(), calc.usedRows, true, QStringLiteral("排煙面積"));
}

class TSheetComposer
{
public:
    TSheetComposer(const QVector<TRoomResult> &rooms, const TSheetOptions &options)
        : m_rooms(rooms), m_options(options), m_kind(KindOf(rooms, options)), m_basis(SheetBasis(m_kind)),
          m_out(m_basis.Name(), GeneralDateTimeText(options.moment),
                QStringLiteral("Sorami ") + QLatin1String(kVersionText) + QStringLiteral(" ／ ") + kSheetName),
          m_buildings(BuildingsOf(rooms))
    {
        m_out.SetFootNote(AuthorFootNote(options.author));
    }

    QList<ReportPage> Compose()
    {
        const QVector<TSheetItemRef> pageCells = SummaryPages();
        QVector<int> firstPages;
        for (qsizetype i = 0; i < m_rooms.size(); ++i) {
            firstPages << static_cast<int>(m_out.PageCount()) + 1;
            RoomPages(i);
        }
        for (qsizetype i = 0; i < pageCells.size() && i < firstPages.size(); ++i)
            m_out.ItemAt(pageCells.at(i)).text = QString::number(firstPages.at(i));
        return m_out.Finish();
    }

private:
    // Rooms checked in the law basis hold no classic records to print.
    static TSheetBasisKind KindOf(const QVector<TRoomResult> &rooms, const TSheetOptions &options)
    {
        return !rooms.isEmpty() && rooms.constFirst().basis == TBasis::Law ? TSheetBasisKind::Law : options.basis;
    }

    bool Law() const { return m_kind == TSheetBasisKind::Law; }

    bool SeveralBuildings() const { return m_buildings.size() > 1; }

    // The building at the head of a page: whole when two lines hold it,
    // else cut with the page where it is printed whole.
    QStringList HeadLines(const QString &building, int wholeOnPage)
    {
        const QString key = building + u'\n' + QString::number(wholeOnPage);
        const auto found = m_heads.constFind(key);
        if (found != m_heads.constEnd())
            return found.value();
        const QStringList lines = sheet_text::WrapAtMost(QStringLiteral("建物名 ") + OrNotEntered(building),
                                                         kSheetBodyPoints, kSheetHeadWidth, kHeadLines,
                                                         CutMark(wholeOnPage));
        m_heads.insert(key, lines);
        return lines;
    }

    QVector<TSheetItemRef> SummaryPages()
    {
        const bool anyRead = std::any_of(m_rooms.begin(), m_rooms.end(), &DocumentRead);
        m_out.SetHead(SeveralBuildings() ? QStringList{QStringLiteral("建物名 （複数の建物）")}
                      : anyRead          ? HeadLines(m_buildings.value(0), 1)
                                         : QStringList{kUnknownBuilding});
        m_out.SetContinuation({QStringLiteral("建物名（続き）")});
        m_out.NewPage();
        m_out.Paragraph(kSheetName, kTitlePoints);
        m_out.Space(2);
        const double points = 10;
        m_out.Labelled(QStringLiteral("建物名"),
                       SeveralBuildings() ? QStringLiteral("（複数の建物）")
                       : anyRead          ? OrNotEntered(m_buildings.value(0))
                                          : kUnknownBuildingName,
                       kLabelWidth, points);
        if (!m_options.folders.isEmpty())
            m_out.Labelled(QStringLiteral("フォルダ"), m_options.folders.join(u'、'), kLabelWidth, points, true);
        m_out.Labelled(QStringLiteral("計算基準"), m_basis.Name(), kLabelWidth, points);
        if (!m_basis.RoundingNote().isEmpty())
            m_out.Labelled(QStringLiteral("端数処理"), m_basis.RoundingNote(), kLabelWidth, points);
        m_out.Labelled(QStringLiteral("対象外"), ScopeText(), kLabelWidth, points);
        m_out.Labelled(QStringLiteral("作成日時"), GeneralDateTimeText(m_options.moment), kLabelWidth, points);
        m_out.Labelled(QStringLiteral("作成"), QStringLiteral("Sorami ") + QLatin1String(kVersionText), kLabelWidth,
                       points);
        const TSummaryTotals totals = Totals(m_rooms);
        const auto review = static_cast<int>(std::count_if(m_rooms.begin(), m_rooms.end(), &ForReview));
        QString count = QStringLiteral("計 %1 室　ＯＫ %2　ＮＧ %3").arg(totals.rooms).arg(totals.ok - review).arg(totals.ng);
        if (review > 0)
            count += QStringLiteral("　要確認 %1").arg(review);
        m_out.Labelled(QStringLiteral("部屋数"), count + QStringLiteral("　エラー %1").arg(totals.error), kLabelWidth,
                       points);
        m_out.Space(2);
        m_out.LabelledBox(QStringLiteral("作成者"), AuthorRows(m_options.author), kLabelWidth, points);
        m_out.Space(3);

        m_out.SetContinuation({QStringLiteral("部屋の一覧（続き）")});
        TSheetTable table;
        table.points = 8;
        table.columns << SheetColumn(QStringLiteral("頁"), QString(), 9, ReportAlign::Right)
                      << SheetColumn(QStringLiteral("ファイル"), QString(), SeveralBuildings() ? 37.0 : 49.0);
        table.columns.last().path = true;
        if (SeveralBuildings())
            table.columns << SheetColumn(QStringLiteral("建物名"), QString(), 24);
        table.columns << SheetColumn(QStringLiteral("部屋名"), QString(), SeveralBuildings() ? 24.0 : 36.0)
                      << SheetColumn(QStringLiteral("床面積"), QStringLiteral("(㎡)"), 14, ReportAlign::Right);
        for (const TCheckKind kind : CheckKinds())
            table.columns << SheetColumn(CheckTitle(kind) + QStringLiteral(" 判定"), QStringLiteral("必要/合計(㎡)"),
                                          24);
        for (qsizetype i = 0; i < m_rooms.size(); ++i) {
            const TRoomResult &room = m_rooms.at(i);
            QStringList cells{QString(), PrintedPath(room.file)};
            if (SeveralBuildings())
                cells << room.building;
            cells << room.room
                  << (DocumentRead(room) ? (room.floorAreaText.isEmpty() ? QStringLiteral("未入力") : room.floorAreaText)
                                         : QStringLiteral("-"));
            for (const TCheckKind kind : CheckKinds())
                cells << SummaryCell(room, kind, ScreenOf(m_options, m_rooms, i), Law());
            table.rows << cells;
        }
        const QVector<TSheetItemRef> refs = m_out.Table(table, 0);
        m_out.Space(1.5);
        if (Law()) {
            m_out.Paragraph(QStringLiteral("判定の欄は 判定 必要面積/面積合計（㎡）。「-」は計算選択のない計算、"
                                           "「判定できません」は入力が欠けているか誤っていて判定できない計算"),
                            kNotePoints);
            return refs;
        }
        m_out.Paragraph(QStringLiteral("判定の欄は 判定 必要面積/面積合計（㎡）。「-」は計算選択のない計算、"
                                       "「要確認」「ＮＧ【要確認】」は入力が欠けたまま判定した計算（要確認は ＯＫ と"
                                       "数えません。各部屋のページに理由）"),
                        kNotePoints);
        if (totals.lawDiffers > 0)
            m_out.Paragraph(QStringLiteral("※ は法令の規定どおりに計算すると判定が変わる、または判定できない計算"
                                           "（各部屋のページに法令の規定どおりの数値と理由）。※ の付いた計算は %1 件です。"
                                           "判定が異なるときは、法令の規定どおりの計算書（--basis law、画面では"
                                           "計算基準の「法令の規定どおり」）を提出してください")
                                .arg(totals.lawDiffers),
                            kNotePoints);
        return refs;
    }

    QString RoomName(const TRoomResult &room) const { return room.room.isEmpty() ? PrintedPath(room.file) : room.room; }

    // A room's path as the sheet prints it: below the folder it was listed
    // from, or (the window's room) the file's name alone, so no sheet shows
    // where the user keeps it.
    QString PrintedPath(const QString &file) const
    {
        if (m_options.screen)
            return file.mid(file.lastIndexOf(u'/') + 1);
        qsizetype below = 0;
        for (const QString &folder : m_options.folders) {
            const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
            if (file.startsWith(prefix) && file.size() > prefix.size())
                below = std::max(below, prefix.size());
        }
        return file.mid(below);
    }

    // A continued page's heading: the room and the check, the name cut
    // after two lines with the page where it is whole.
    QStringList Continuation(const TRoomResult &room, const QString &what, int firstPage)
    {
        bool cut = false;
        const QString gap = what.startsWith(u'（') ? QString() : QStringLiteral("　");
        QStringList lines = sheet_text::WrapAtMost(QStringLiteral("部屋 ") + RoomName(room) + gap + what,
                                                   kSheetBodyPoints, kSheetRight - kSheetLeft, kHeadLines,
                                                   CutMark(firstPage), &cut);
        if (cut) {
            lines = sheet_text::WrapAtMost(QStringLiteral("部屋 ") + RoomName(room), kSheetBodyPoints,
                                           kSheetRight - kSheetLeft, kHeadLines, CutMark(firstPage));
            lines << what;
        }
        return lines;
    }

    void RoomPages(qsizetype index)
    {
        const TRoomResult &room = m_rooms.at(index);
        const TScreenRoom *screen = ScreenOf(m_options, m_rooms, index);
        const int firstPage = static_cast<int>(m_out.PageCount()) + 1;
        // A file that could not be read names no building: none is "not entered".
        m_out.SetHead(DocumentRead(room) ? HeadLines(room.building, SeveralBuildings() ? firstPage : 1)
                                         : QStringList{kUnknownBuilding});
        m_out.SetContinuation(Continuation(room, QStringLiteral("（続き）"), firstPage));
        m_out.NewPage();
        m_out.Paragraph(QStringLiteral("部屋 ") + (room.room.isEmpty() ? QStringLiteral("（部屋名 未入力）") : room.room),
                        kRoomPoints);
        m_out.Space(1);
        if (SeveralBuildings())
            m_out.Labelled(QStringLiteral("建物名"),
                           DocumentRead(room) ? OrNotEntered(room.building) : kUnknownBuildingName, kLabelWidth);
        m_out.Labelled(QStringLiteral("ファイル"),
                       room.file.isEmpty() ? QStringLiteral("（保存されていません）") : PrintedPath(room.file), kLabelWidth,
                       kSheetBodyPoints, true);
        if (screen && screen->unsavedChanges)
            m_out.Labelled(QStringLiteral("状態"), QStringLiteral("【未保存の変更あり】画面の内容から計算しています"),
                           kLabelWidth);
        const bool read = DocumentRead(room);
        if (read) {
            const TRoomProject &doc = room.document;
            m_out.Labelled(QStringLiteral("床面積"),
                           room.floorAreaText.trimmed().isEmpty() ? QStringLiteral("未入力")
                                                                  : room.floorAreaText + QStringLiteral(" ㎡"),
                           kLabelWidth);
            // The zoning and the ratio are the daylighting check's inputs alone.
            if (doc.selectDaylight) {
                m_out.Labelled(QStringLiteral("用途地域の区分"), ZoningText(doc.zoningIndex), kLabelWidth);
                m_out.Labelled(QStringLiteral("居室の種類"), UseText(doc.ratioIndex), kLabelWidth);
            }
            QStringList ticked;
            for (const TCheckKind kind : CheckKinds()) {
                const TCheckKindRow &row = KindRow(kind);
                if (!(doc.*row.tick))
                    continue;
                const TSheetKind *sheetKind = SheetKindOf(kind);
                ticked << row.title + (sheetKind && sheetKind->tickedNote ? sheetKind->tickedNote(doc) : QString());
            }
            m_out.Labelled(QStringLiteral("計算選択"), ticked.isEmpty() ? QStringLiteral("なし") : ticked.join(u'、'),
                           kLabelWidth);
            if (!m_basis.RoundingNote().isEmpty() && !room.checks.isEmpty())
                m_out.Labelled(QStringLiteral("端数処理"), m_basis.RoundingNote(), kLabelWidth);
        }
        m_out.Space(2);
        for (const TCheckResult &check : room.checks)
            CheckSection(room, check, firstPage, DiffersOnScreen(screen, check.kind));
        m_out.SetContinuation(Continuation(room, QStringLiteral("（続き）"), firstPage));
        if (!room.error.isEmpty()) {
            ErrorSection(room, read);
        } else if (room.checks.isEmpty()) {
            m_out.Paragraph(QStringLiteral("計算選択のある計算はありません"));
        }
    }

    // The check that stopped with the room's error, and those it kept from running.
    void ErrorSection(const TRoomResult &room, bool read)
    {
        QList<TCheckKind> notRun;
        if (read) {
            const TRoomProject &doc = room.document;
            for (const TCheckKind kind : CheckKinds()) {
                if (doc.*KindRow(kind).tick && !FindCheck(room, kind))
                    notRun << kind;
            }
        }
        m_out.Need(m_out.LineHeight(kSectionPoints) + 2 * m_out.LineHeight(kVerdictPoints));
        if (!notRun.isEmpty())
            m_out.Row({{0, QStringLiteral("■ ") + CheckTitle(notRun.first())}, {16, QStringLiteral("計算できません")}},
                      {kSectionPoints, kSheetBodyPoints});
        m_out.Paragraph(QStringLiteral("【エラー】") + JapaneseFullStop(room.error), kVerdictPoints, notRun.isEmpty() ? 0 : 4, 4);
        if (notRun.isEmpty()) {
            m_out.Paragraph(QStringLiteral("この部屋は計算できませんでした"), kSheetBodyPoints);
            return;
        }
        QStringList later;
        for (qsizetype i = 1; i < notRun.size(); ++i)
            later << CheckTitle(notRun.at(i));
        if (!later.isEmpty())
            m_out.Paragraph(QStringLiteral("このため ") + later.join(u'、') + QStringLiteral(" は計算していません"),
                            kSheetBodyPoints, 4);
    }

    // Why the rows below the last one counted take no part, when one of
    // them has a fitting.
    QString EndOfRows(const TRoomResult &room, const TCheckResult &check, int usedRows) const
    {
        const TSheetKind *kind = SheetKindOf(check.kind);
        if (!kind || usedRows >= kTabRows)
            return {};
        bool later = false;
        for (int k = usedRows; k < kTabRows; ++k)
            later = later || kind->fittingAt(room.document, k) >= 0;
        if (!later)
            return {};
        return kind->endOfRows(CircledRowMark(usedRows));
    }

    // The section as the classic records give it.
    TSectionFigures ClassicFigures(const TRoomResult &room, const TCheckResult &check) const
    {
        TSectionFigures figures;
        const TCheckKindRow &row = KindRow(check.kind);
        const TSheetKind *kind = SheetKindOf(check.kind);
        const int usedRows = row.usedRows(check.record.get());
        figures.table = kind ? kind->classicTable(m_basis, room, check)
                             : FieldsTable(row.classicRowFields(check.record.get()));
        const QString end = EndOfRows(room, check, usedRows);
        if (!end.isEmpty())
            figures.notes << end;
        else if (usedRows == 0)
            figures.notes << QStringLiteral("算入する開口部はありません");
        if (kind && kind->classicNotes)
            figures.notes << kind->classicNotes(room, check);
        figures.total = Number(check.totalArea);
        figures.required = Number(check.requiredArea);
        figures.formula = kind && kind->classicFormula ? kind->classicFormula(room, check)
                                                       : ClassicRequiredAreaFormula(room, check);
        figures.ng = check.ng;
        figures.margin = check.margin;
        if (kind)
            MarkLawFigures(check, figures);
        return figures;
    }

    // Each area, total and required area the law basis computes otherwise
    // beyond rounding gets the law's figure beside it; a row the law does
    // not count says so.
    static void MarkLawFigures(const TCheckResult &check, TSectionFigures &figures)
    {
        if (!check.law || !check.law->judged)
            return;
        const TSectionFigures law = LawFigures(check);
        QHash<QString, QString> lawAreas;
        for (const QStringList &row : law.table.rows)
            lawAreas.insert(row.constFirst(), row.constLast());
        auto mark = [&figures](QString &printed, const QString &lawFigure, double bound) {
            switch (DifferenceOf(printed, lawFigure, bound)) {
            case TFigureDifference::None:
                return false;
            case TFigureDifference::Rounding:
                figures.roundingOnly = true;
                return false;
            case TFigureDifference::Beyond:
                return true;
            }
            return false;
        };
        // The classic tables list rows 0 to usedRows − 1 in order.
        double totalBound = 0;
        for (int k = 0; k < figures.table.rows.size(); ++k) {
            QString &area = figures.table.rows[k].last();
            const double bound = RoundingBound(check, k);
            totalBound += bound;
            const auto found = lawAreas.constFind(figures.table.rows.at(k).constFirst());
            if (found == lawAreas.constEnd())
                area += QStringLiteral("（法令: 算入しない）");
            else if (mark(area, found.value(), bound))
                area += LawFigureMark(found.value());
        }
        if (mark(figures.total, law.total, totalBound))
            figures.lawTotal = law.total;
        if (mark(figures.required, law.required, 0.01))
            figures.lawRequired = law.required;
    }

    // The section as the law results give it (a classic room holds them too).
    static TSectionFigures LawFigures(const TCheckResult &check)
    {
        if (const TSheetKind *kind = SheetKindOf(check.kind))
            return kind->lawFigures(*check.law);
        TSectionFigures figures = LawCommonFigures(*check.law);
        if (figures.judged)
            figures.table = FieldsTable(KindRow(check.kind).lawRowFields(*check.law));
        return figures;
    }

    void CheckSection(const TRoomResult &room, const TCheckResult &check, int firstPage, bool differsOnScreen)
    {
        const QString title = CheckTitle(check.kind);
        const TCheckBasisText basis = BasisTextOf(room, check);
        const TSectionFigures figures = Law() ? LawFigures(check) : ClassicFigures(room, check);
        // The law basis stops where the classic one goes on without an input.
        const QStringList warnings = Law() ? QStringList() : Warnings(room, check);
        // Under a classic verdict the law basis reverses or cannot judge.
        QString lawNotice = Law() ? QString() : check.lawDifference.notice;
        // The rows the law's totals come from, which the classic table may not list.
        if (!lawNotice.isEmpty() && check.law && check.law->judged) {
            QStringList marks;
            for (const QStringList &row : LawFigures(check).table.rows)
                marks << row.constFirst();
            lawNotice += marks.isEmpty() ? QStringLiteral("。法令の規定どおりで算入する行はありません")
                                         : QStringLiteral("。法令の規定どおりで算入する行: ") + marks.join(u'、');
        }
        int notes = 0;
        if (m_options.advise) {
            for (const TAdvisory &advisory : room.advisories)
                notes += advisory.kind == check.kind ? 2 : 0;
        }
        // A section stays on one page when a page can hold it.
        const double line = m_out.LineHeight(kSheetBodyPoints);
        const double height = line
                * static_cast<double>(9 + warnings.size() + figures.notes.size()
                                      + (check.toPass.isEmpty() ? 0 : 1 + check.toPass.size()) + notes
                                      + (differsOnScreen ? 2 : 0) + (lawNotice.isEmpty() ? 0 : 3))
            + m_out.LineHeight(8) * static_cast<double>(3 + figures.table.rows.size());
        m_out.Need(std::min(height, 230.0));
        m_out.SetContinuation(Continuation(room, QStringLiteral("■ ") + title + QStringLiteral("（続き）"), firstPage));

        m_out.Row({{0, QStringLiteral("■ ") + title}, {16, basis.purpose}}, {kSectionPoints, kSheetBodyPoints});
        if (!basis.articles.isEmpty())
            m_out.Paragraph(QStringLiteral("根拠 ") + basis.articles, kNotePoints, 4);
        if (!basis.conditions.isEmpty())
            m_out.Paragraph(QStringLiteral("条件 ") + basis.conditions, kNotePoints, 4, 4);
        if (!figures.judged) {
            m_out.Space(1);
            QString verdict = QStringLiteral("判定 ") + figures.cannotJudge;
            if (differsOnScreen)
                verdict += QStringLiteral("【画面の判定と異なります】");
            m_out.Paragraph(verdict, kVerdictPoints, 0, 4);
            m_out.Paragraph(QStringLiteral("入力が欠けているか誤っているため、この計算は判定していません"),
                            kSheetBodyPoints, 4, 4);
            // What was entered, so the reviewer sees which openings went unjudged.
            if (const TSheetKind *kind = SheetKindOf(check.kind)) {
                QStringList entered;
                for (int k = 0; k < kTabRows; ++k) {
                    if (kind->fittingAt(room.document, k) >= 0)
                        entered << CircledRowMark(k) + kind->symbolAt(room.document, k);
                }
                m_out.Paragraph(QStringLiteral("入力された開口部: ")
                                    + (entered.isEmpty() ? QStringLiteral("なし") : entered.join(u'、')),
                                kSheetBodyPoints, 4, 4);
            }
            ScreenNote(check, differsOnScreen);
            m_out.Space(5);
            m_out.SetContinuation(Continuation(room, QStringLiteral("（続き）"), firstPage));
            return;
        }
        if (const TSheetKind *kind = SheetKindOf(check.kind); kind && kind->rule) {
            const QString rule = kind->rule(m_basis, room.document);
            if (!rule.isEmpty())
                m_out.Paragraph(rule, kNotePoints, 4, 4);
        }
        m_out.Space(1);

        m_out.Table(figures.table);
        for (const QString &note : figures.notes)
            m_out.Paragraph(note, kNotePoints, 4);
        m_out.Space(1.5);

        const auto lawSquareMetres = [](const QString &law) -> QString {
            return law.isEmpty() ? QString() : QStringLiteral("（法令: ") + law + QStringLiteral(" ㎡）");
        };
        m_out.Paragraph(title + QStringLiteral("面積の合計 ∑ = ") + figures.total + QStringLiteral(" ㎡")
                        + lawSquareMetres(figures.lawTotal));
        // The law basis's requirement says its rounding at its end; the unit goes in the label.
        m_out.Paragraph(QStringLiteral("必要") + title
                            + (Law() ? QStringLiteral("面積（㎡） = ") : QStringLiteral("面積 = ")) + figures.formula
                            + lawSquareMetres(figures.lawRequired),
                        kSheetBodyPoints, 0, 4);
        if (figures.roundingOnly && check.law)
            m_out.Paragraph(QStringLiteral("端数処理のみ異なる数値があります（法令の規定どおりでは 必要 ")
                                + check.law->required.Text() + QStringLiteral(" ㎡、合計 ") + check.law->total.Text()
                                + QStringLiteral(" ㎡。各行の面積を切り捨て、必要面積を切り上げ）"),
                            kNotePoints, 4, 4);
        m_out.Space(1);
        QString verdict = QStringLiteral("判定 ") + (Law() ? Verdict(figures.ng) : ClassicVerdict(room, check));
        if (differsOnScreen)
            verdict += QStringLiteral("【画面の判定と異なります】");
        verdict += QStringLiteral("　必要") + title + QStringLiteral("面積 ") + figures.required
            + (figures.ng ? QStringLiteral(" ㎡ ＞ ") : QStringLiteral(" ㎡ ≦ ")) + title
            + QStringLiteral("面積の合計 ") + figures.total + QStringLiteral(" ㎡　余裕 ") + MarginText(figures.margin)
            + QStringLiteral(" ㎡");
        m_out.Paragraph(verdict, kVerdictPoints, 0, 4);
        if (!lawNotice.isEmpty()) {
            m_out.Space(1);
            m_out.Boxed(lawNotice, kSheetBodyPoints, 4);
            m_out.Space(1);
        }
        for (const QString &warning : warnings)
            m_out.Paragraph(QStringLiteral("【要確認】") + warning, kSheetBodyPoints, 4, 4);
        ScreenNote(check, differsOnScreen);
        if (figures.ng && !basis.whenNg.isEmpty())
            m_out.Paragraph(basis.whenNg, kSheetBodyPoints, 4, 4);
        if (!check.toPass.isEmpty()) {
            m_out.Need(2 * m_out.LineHeight(kSheetBodyPoints)); // the heading with its first line
            m_out.Paragraph(QStringLiteral("ＯＫにするには（どれか一つ、ほかの行はそのまま）:"), kSheetBodyPoints, 4);
            for (const TSuggestion &suggestion : check.toPass)
                m_out.Paragraph(SuggestionText(suggestion), kSheetBodyPoints, 8, 4);
        }
        if (m_options.advise) {
            // Notes follow the law basis's verdict: under a classic ＯＫ they say so.
            const bool lawNg = !Law() && !figures.ng && check.law && check.law->judged && check.law->ng;
            const QString noteHead = lawNg ? QStringLiteral("注意（法令の規定どおりでは ＮＧ）: ") : QStringLiteral("注意: ");
            for (const TAdvisory &advisory : room.advisories) {
                if (advisory.kind == check.kind)
                    m_out.Paragraph(noteHead + AdvisoryLine(advisory), kSheetBodyPoints, 4, 4);
            }
        }
        m_out.Space(5);
        m_out.SetContinuation(Continuation(room, QStringLiteral("（続き）"), firstPage));
    }

    // What the verdict panel on screen shows, where it is not what the sheet found.
    void ScreenNote(const TCheckResult &check, bool differsOnScreen)
    {
        if (!differsOnScreen)
            return;
        const TScreenRoom &screen = *m_options.screen;
        const QString shown = screen.shownVerdicts.value(screen.differingChecks.indexOf(check.kind));
        m_out.Paragraph(QStringLiteral("【画面の判定と異なります】画面の判定は ") + shown
                            + QStringLiteral(" です。この計算書は画面の入力から計算し直した結果です"),
                        kSheetBodyPoints, 4, 4);
    }

    const QVector<TRoomResult> &m_rooms;
    const TSheetOptions &m_options;
    TSheetBasisKind m_kind;
    const TSheetBasis &m_basis;
    TSheetWriter m_out;
    QStringList m_buildings;
    QHash<QString, QStringList> m_heads;
};

} // namespace

QList<ReportPage> CalculationSheetPages(const QVector<TRoomResult> &rooms, const TSheetOptions &options)
{
    return TSheetComposer(rooms, options).Compose();
}

QByteArray CalculationSheetPdf(const QVector<TRoomResult> &rooms, const TSheetOptions &options)
{
    ReportPdfInfo info;
    info.title = CalculationSheetTitle(rooms);
    info.author = options.author.name;
    // The basis the rooms were checked in, as the pages name it.
    const TSheetBasisKind basis =
        !rooms.isEmpty() && rooms.constFirst().basis == TBasis::Law ? TSheetBasisKind::Law : options.basis;
    info.subject = kSheetName + QStringLiteral("（") + SheetBasis(basis).Name() + QStringLiteral("）");
    info.creator = QStringLiteral("Sorami ") + QLatin1String(kVersionText);
    return ReportPdf(CalculationSheetPages(rooms, options), QSizeF(kSheetPageWidth, kSheetPageHeight), info);
}

QString CalculationSheetTitle(const QVector<TRoomResult> &rooms)
{
    const QStringList buildings = BuildingsOf(rooms);
    if (buildings.isEmpty())
        return kSheetName;
    return kSheetName + u' ' + (buildings.size() > 1 ? QStringLiteral("（複数の建物）") : buildings.first());
}

QList<ReportPage> CalculationSheetPages(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise)
{
    TSheetOptions options;
    options.moment = moment;
    options.advise = advise;
    return CalculationSheetPages(rooms, options);
}

QByteArray CalculationSheetPdf(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise)
{
    TSheetOptions options;
    options.moment = moment;
    options.advise = advise;
    return CalculationSheetPdf(rooms, options);
}

} // namespace sorami
