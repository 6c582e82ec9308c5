// Writes a fixed set of varied room project files, for telling whether two
// builds of sorami-check give the same outputs (bench/compare_outputs.sh):
//
//   room_gen OUT_DIR [ROOMS [SEED]]          (defaults: 2000 rooms, seed 1)
//
// The same arguments give the same files, byte for byte, on every system.
// OUT_DIR must be new or empty. The rooms are written by the project's own
// writer, so each is a file the program could have saved:
//   cases/     the acceptance cases as they are, and the room on which the
//              two bases of calculation disagree
//   variants/  the acceptance cases with one to three inputs changed
//   random/    rooms drawn from scratch: every zoning and ratio, including
//              none and out-of-range ones, road-facing rows, 縁側 and 天窓,
//              d = 0, h = 0, empty, zero, negative and huge floor areas,
//              fire-use rooms, tabs with all ten rows, gaps in the rows,
//              rows without fittings, typed symbols, unticked checks,
//              catalogues with incomplete, blank, duplicate and odd cells,
//              numbers in odd forms, and texts that are not numbers
//   damaged/   files the writer would not make (cut short, empty, a line
//              that is not an integer, more fitting rows promised than
//              given, LF line ends, UTF-8 instead of code page 932)
// It prints how many rooms of each kind it wrote.
#include "room_draws.h"

#include "fittings/fitting_list.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using namespace sorami;

namespace {

// How unusual one room's numbers are: the share of fields written in an
// odd form.
struct TStyle
{
    int oddPercent = 0;
};

QString Number(TDraws &d, const TStyle &s, int lo, int hi, int places)
{
    // One draw a statement: the order in which arguments are evaluated is not fixed.
    const int units = d.Between(lo, hi);
    QString text = Decimal(units, places, d.Percent(15));
    if (s.oddPercent > 0 && d.Percent(s.oddPercent))
        text = d.Percent(70) ? OtherForm(d, text) : OddNumber(d);
    return text;
}

QString Symbol(TDraws &d)
{
    if (d.Percent(6))
        return d.Pick({u"W,6", u"\"Q1", u"W 7", u"窓（大）", u"=W8", u"ｗ５", u"FIX-10", u"W9\tA"});
    const QString prefix = d.Pick({u"W", u"AW", u"D", u"SD", u"T", u"FIX", u"窓", u"戸", u"TW"});
    return prefix + QString::number(d.Between(1, 12));
}

QString OpeningRatio(TDraws &d, const TStyle &s)
{
    if (s.oddPercent > 0 && d.Percent(s.oddPercent))
        return d.Pick({u"1.2", u"-0.5", u"2", u"0.0", u"1e0", u"0.4999999999999999", u" 0.5", u".45"});
    return d.Pick({u"1", u"1", u"0.5", u"0.5", u"0.7", u"0.45", u"0.333", u"0", u"0.25", u"1.0", u"0.85"});
}

enum class TCatalogue { Typical, Gaps, OddCells, Large, Empty, Designed };

const char *CatalogueName(TCatalogue kind)
{
    switch (kind) {
    case TCatalogue::Typical:
        return "typical";
    case TCatalogue::Gaps:
        return "with incomplete rows";
    case TCatalogue::OddCells:
        return "with odd cells";
    case TCatalogue::Large:
        return "large";
    case TCatalogue::Empty:
        return "empty";
    case TCatalogue::Designed:
        return "six blank rows";
    }
    return "";
}

TCatalogue DrawCatalogueKind(TDraws &d)
{
    const int r = d.Below(100);
    return r < 55 ? TCatalogue::Typical
           : r < 70 ? TCatalogue::Gaps
           : r < 83 ? TCatalogue::OddCells
           : r < 92 ? TCatalogue::Large
           : r < 96 ? TCatalogue::Empty
                    : TCatalogue::Designed;
}

QVector<TFittingRow> Catalogue(TDraws &d, TStyle s, TCatalogue kind)
{
    int count = 0;
    switch (kind) {
    case TCatalogue::Typical:
        count = d.Between(1, 8);
        break;
    case TCatalogue::Gaps:
        count = d.Between(3, 10);
        break;
    case TCatalogue::OddCells:
        count = d.Between(2, 8);
        s.oddPercent = 35;
        break;
    case TCatalogue::Large:
        count = d.Between(20, 60);
        break;
    case TCatalogue::Empty:
        return {};
    case TCatalogue::Designed:
        return DesignedFittingList().rows;
    }
    QVector<TFittingRow> rows(count);
    for (int k = 0; k < count; ++k) {
        TFittingRow &row = rows[k];
        row.symbol = k > 0 && d.Percent(8) ? rows[k - 1].symbol : Symbol(d);
        // Tenths as well: their products are often ties of the rounding.
        const int places = d.Percent(25) ? 1 : 2;
        row.height = places == 1 ? Number(d, s, 2, 24, 1) : Number(d, s, 20, 240, 2);
        row.width = places == 1 ? Number(d, s, 3, 36, 1) : Number(d, s, 30, 360, 2);
        row.openingRatio = OpeningRatio(d, s);
        if (kind == TCatalogue::Gaps && d.Percent(25)) {
            switch (d.Below(4)) {
            case 0:
                row.symbol.clear();
                break;
            case 1:
                row.height.clear();
                break;
            case 2:
                row.width.clear();
                break;
            default:
                row = TFittingRow{};
                break;
            }
        }
        if (kind == TCatalogue::OddCells && d.Percent(10)) {
            QString &cell = d.Percent(50) ? row.width : row.openingRatio;
            cell = d.Percent(50) ? NotANumber(d) : QString();
        }
    }
    return rows;
}

// A symbol box: mostly a pick whose text is its entry; sometimes a typed
// text over a pick or a position past the list, both of which the reader
// turns into a box without a selection.
void PickFitting(TDraws &d, const TFittingList &list, int &index, QString &symbol)
{
    const int entries = static_cast<int>(list.pickList.size());
    if (entries == 0 || d.Percent(4)) {
        index = -1;
        symbol = d.Percent(50) ? d.Pick({u"W99", u"X", u"窓", u"W1"}) : QString();
        return;
    }
    index = d.Below(entries);
    symbol = list.pickList.at(index);
    if (d.Percent(3))
        symbol = QStringLiteral("W99");
    else if (d.Percent(2))
        index = entries + d.Below(3);
}

QString Quantity(TDraws &d, const TStyle &s)
{
    const int r = d.Below(100);
    if (r < 40)
        return {};
    if (r < 72)
        return QStringLiteral("1");
    if (r < 90)
        return QString::number(d.Between(2, 4));
    if (r < 94)
        return QStringLiteral("0");
    if (r < 97)
        return d.Pick({u"1.5", u"0.5", u"2.25"});
    return Number(d, s, 5, 60, 0);
}

// How many rows a tab fills from the top.
int FilledRows(TDraws &d)
{
    const int r = d.Below(100);
    return r < 5 ? 0 : r < 60 ? d.Between(1, 4) : r < 85 ? d.Between(5, 9) : kTabRows;
}

void FillDaylightRow(TDraws &d, const TStyle &s, const TFittingList &list, TDaylightInputRow &row)
{
    if (d.Percent(90))
        PickFitting(d, list, row.fittingIndex, row.symbol);
    int r = d.Below(100);
    const int hUnits = d.Between(30, 2500);
    row.verticalDistanceText = r < 4 ? QStringLiteral("0") : r < 7 ? QString() : Number(d, s, hUnits, hUnits, 2);
    r = d.Below(100);
    if (r < 4)
        row.horizontalDistanceText = QStringLiteral("0");
    else if (r < 7)
        row.horizontalDistanceText.clear();
    else if (r < 20) // past the zonings' distance limits of 4, 5 and 7 m
        row.horizontalDistanceText = Number(d, s, 300, 1500, 2);
    else // a ratio d / h around where the coefficient lies between 0 and 3
        row.horizontalDistanceText = Number(d, s, hUnits * d.Between(2, 110) / 100, hUnits * 110 / 100, 2);
    r = d.Below(100);
    const QStringList items = SpecItems();
    if (r < 90) {
        row.specIndex = r < 58 ? 0 : r < 75 ? 1 : 2;
        row.specText = items.at(row.specIndex);
        if (d.Percent(2))
            row.specText = items.at((row.specIndex + 1) % 3);
    } else {
        row.specIndex = -1;
        row.specText = d.Pick({u"一般", u"", u"縁側"});
    }
    row.roadFacing = d.Percent(18);
    row.quantityText = Quantity(d, s);
}

// The first row after the filled ones that ends the list in the classic
// basis but not always in the law basis.
void FillGapRow(TDraws &d, const TStyle &s, const TFittingList &list, TDaylightInputRow &row)
{
    FillDaylightRow(d, s, list, row);
    switch (d.Below(4)) {
    case 0:
        row.horizontalDistanceText.clear();
        break;
    case 1:
        row.horizontalDistanceText = QStringLiteral("0");
        break;
    case 2:
        row.verticalDistanceText = QStringLiteral("0");
        break;
    default:
        row.fittingIndex = -1;
        row.symbol.clear();
        break;
    }
}

void FillDaylight(TDraws &d, const TStyle &s, TRoomProject &doc)
{
    int filled = FilledRows(d);
    for (int k = 0; k < filled; ++k)
        FillDaylightRow(d, s, doc.fittings, doc.daylightRows[k]);
    if (filled < kTabRows && d.Percent(12)) {
        FillGapRow(d, s, doc.fittings, doc.daylightRows[filled]);
        const int more = std::min(d.Between(1, 3), kTabRows - filled - 1);
        for (int k = filled + 1; k <= filled + more; ++k)
            FillDaylightRow(d, s, doc.fittings, doc.daylightRows[k]);
    }
}

// The other two tabs either take the daylighting picks and quantities, as
// 換気排煙 hands them over, or have picks of their own, with gaps.
template <typename Row>
void FillOtherTab(TDraws &d, const TStyle &s, const TRoomProject &doc, std::array<Row, kTabRows> &rows,
                  bool handOver)
{
    if (handOver) {
        for (int k = 0; k < kTabRows; ++k) {
            rows[k].fittingIndex = doc.daylightRows[k].fittingIndex;
            rows[k].symbol = doc.daylightRows[k].symbol;
            rows[k].quantityText = doc.daylightRows[k].quantityText;
        }
        return;
    }
    const int filled = FilledRows(d);
    const int gap = filled < kTabRows - 1 && d.Percent(12) ? filled : -1;
    const int last = gap < 0 ? filled : std::min(kTabRows, filled + 1 + d.Between(1, 3));
    for (int k = 0; k < last; ++k) {
        if (k == gap) {
            rows[k].symbol = d.Percent(50) ? QStringLiteral("W99") : QString();
        } else if (d.Percent(95)) {
            PickFitting(d, doc.fittings, rows[k].fittingIndex, rows[k].symbol);
        }
        rows[k].quantityText = Quantity(d, s);
    }
}

QString EffectiveHeight(TDraws &d, const TStyle &s)
{
    const int r = d.Below(100);
    return r < 45 ? QString() : r < 55 ? QStringLiteral("0") : r < 90 ? Number(d, s, 10, 150, 2) : Number(d, s, 10, 300, 2);
}

QString FloorArea(TDraws &d, const TStyle &s)
{
    const int r = d.Below(100);
    if (r < 5)
        return {};
    if (r < 8)
        return QStringLiteral("0");
    if (r < 10)
        return u'-' + Decimal(d.Between(1, 5000), 2);
    if (r < 12)
        return QStringLiteral("0.00");
    if (r < 16)
        return Number(d, s, 100000, 9999900, 2);
    if (r < 26) // x.5: times 1/20 or 1/50 often a tie of the rounding
        return Decimal(d.Between(1, 240) * 10 + 5, 1);
    return Number(d, s, 300, 12000, d.Percent(70) ? 2 : 1);
}

QString BuildingName(TDraws &d)
{
    if (d.Percent(2))
        return QStringLiteral("とても長い建物名の新築工事").repeated(12);
    return d.Pick({u"", u"", u"見本邸", u"〇〇邸新築工事", u"Sample House", u"山田様邸", u"=SUM(A1)", u"+81 邸", u"-棟",
                   u"@home", u"a,b \"quoted\"", u"タブ\tあり", u"ｶﾀｶﾅ半角", u"①号棟", u"\x01ctl", u"共同住宅 A 棟"});
}

QString RoomName(TDraws &d)
{
    return d.Pick({u"", u"洋室1", u"居間", u"台所", u"和室", u"LDK", u"寝室", u"子供室2", u"書斎", u"=1+1", u"\"引用\"",
                   u"教室 3-1", u"病室", u"事務室", u"厨房", u" 先頭に空白", u"末尾に空白 "});
}

int Zoning(TDraws &d)
{
    const int r = d.Below(100);
    return r < 4 ? -1 : r < 96 ? d.Below(3) : d.Pick({u"3", u"9", u"-5"}).toInt();
}

int Ratio(TDraws &d)
{
    const int r = d.Below(100);
    return r < 4 ? -1 : r < 96 ? d.Below(4) : d.Pick({u"4", u"10", u"-3"}).toInt();
}

// What the panels show: the start-up captions, the reset ones, or the
// results of an earlier calculation that the file kept.
void FillPanels(TDraws &d, TRoomProject &doc)
{
    const int r = d.Below(100);
    if (r < 50)
        return;
    if (r < 75) {
        doc.smokeVerdictText = SmokeVerdictCaption();
        return;
    }
    doc.daylightVerdictText = QStringLiteral("必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ");
    doc.ventVerdictText = QStringLiteral("必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=2.32 ㎡ → ＯＫ");
    doc.smokeVerdictText = QStringLiteral("必要排煙面積=24.5×1/50=0.49㎡＞排煙面積∑=0 ㎡ → ＮＧ");
    for (int k = 0; k < kTabRows; ++k) {
        if (!doc.daylightRows[k].symbol.isEmpty())
            doc.daylightRows[k].resultText = Decimal(d.Between(1, 900), 2);
        if (!doc.ventRows[k].symbol.isEmpty())
            doc.ventRows[k].resultText = Decimal(d.Between(1, 900), 2);
    }
    doc.daylightSumText = QStringLiteral("12.36");
    doc.ventSumText = QStringLiteral("2.32");
}

// The number texts the checks read, for putting one fault into.
std::vector<QString *> NumberFields(TRoomProject &doc)
{
    std::vector<QString *> fields{&doc.floorAreaText};
    for (TDaylightInputRow &row : doc.daylightRows) {
        if (!row.symbol.isEmpty() || !row.horizontalDistanceText.isEmpty()) {
            fields.push_back(&row.horizontalDistanceText);
            fields.push_back(&row.verticalDistanceText);
            fields.push_back(&row.quantityText);
        }
    }
    for (TVentInputRow &row : doc.ventRows) {
        if (!row.symbol.isEmpty())
            fields.push_back(&row.quantityText);
    }
    for (TSmokeInputRow &row : doc.smokeRows) {
        if (!row.symbol.isEmpty()) {
            fields.push_back(&row.effectiveHeightText);
            fields.push_back(&row.quantityText);
        }
    }
    for (TFittingRow &row : doc.fittings.rows) {
        fields.push_back(&row.height);
        fields.push_back(&row.width);
        fields.push_back(&row.openingRatio);
    }
    return fields;
}

struct TCensus
{
    std::map<std::string, int> kinds;
    void Count(const std::string &what) { ++kinds[what]; }
};

TRoomProject RandomRoom(TDraws &d, TCensus &census)
{
    TStyle s;
    const int odd = d.Below(100);
    s.oddPercent = odd < 60 ? 0 : odd < 90 ? 15 : 50;
    if (s.oddPercent > 0)
        census.Count("random: numbers in odd forms");

    TRoomProject doc = StartupProject();
    const TCatalogue kind = DrawCatalogueKind(d);
    census.Count(std::string("random: catalogue ") + CatalogueName(kind));
    doc.fittings.rows = Catalogue(d, s, kind);
    RebuildPickList(doc.fittings);

    doc.buildingName = BuildingName(d);
    doc.roomName = RoomName(d);
    doc.floorAreaText = FloorArea(d, s);
    if (d.Percent(2)) {
        doc.selectDaylight = doc.selectVentilation = doc.selectSmoke = false;
    } else {
        doc.selectDaylight = d.Percent(88);
        doc.selectVentilation = d.Percent(88);
        doc.selectSmoke = d.Percent(88);
    }
    doc.zoningIndex = Zoning(d);
    doc.ratioIndex = Ratio(d);
    doc.fireRoom = d.Percent(30);

    FillDaylight(d, s, doc);
    FillOtherTab(d, s, doc, doc.ventRows, d.Percent(55));
    FillOtherTab(d, s, doc, doc.smokeRows, d.Percent(45));
    for (TSmokeInputRow &row : doc.smokeRows) {
        if (!row.symbol.isEmpty() && d.Percent(55))
            row.effectiveHeightText = EffectiveHeight(d, s);
    }
    if (doc.daylightRows.back().fittingIndex >= 0 && doc.ventRows.back().fittingIndex >= 0)
        census.Count("random: all ten rows picked on two tabs");
    FillPanels(d, doc);

    std::vector<QString *> fields = NumberFields(doc);
    if (d.Percent(12)) {
        QString &field = *fields[d.Below(static_cast<int>(fields.size()))];
        field = NotANumber(d);
        census.Count("random: a text that is not a number");
    } else if (d.Percent(9)) {
        QString &field = *fields[d.Below(static_cast<int>(fields.size()))];
        field = u'-' + Decimal(d.Between(1, 500), 2);
        census.Count("random: a negative number");
    }
    return doc;
}

// One to three inputs of an acceptance case changed.
void Mutate(TDraws &d, TRoomProject &doc)
{
    const TStyle s{20};
    int used = 0;
    while (used < kTabRows && !doc.daylightRows[used].horizontalDistanceText.isEmpty())
        ++used;
    const int k = d.Below(std::max(used, 1));
    TDaylightInputRow &day = doc.daylightRows[k];
    switch (d.Below(14)) {
    case 0:
        doc.floorAreaText = FloorArea(d, s);
        break;
    case 1:
        doc.floorAreaText = Decimal(d.Between(50, 6000), 2);
        break;
    case 2: {
        bool &tick = d.Percent(34) ? doc.selectDaylight : d.Percent(50) ? doc.selectVentilation : doc.selectSmoke;
        tick = !tick;
        break;
    }
    case 3:
        doc.zoningIndex = d.Between(-1, 2);
        break;
    case 4:
        doc.ratioIndex = d.Between(-1, 3);
        break;
    case 5:
        doc.fireRoom = !doc.fireRoom;
        break;
    case 6:
        day.quantityText = Quantity(d, s);
        break;
    case 7: {
        QString &distance = d.Percent(50) ? day.horizontalDistanceText : day.verticalDistanceText;
        distance = d.Percent(25) ? d.Pick({u"0", u""}) : Decimal(d.Between(10, 3000), 2);
        break;
    }
    case 8:
        if (d.Percent(50)) {
            day.specIndex = d.Between(-1, 2);
            day.specText = day.specIndex < 0 ? QString() : SpecItems().at(day.specIndex);
        } else {
            day.roadFacing = !day.roadFacing;
        }
        break;
    case 9:
        if (d.Percent(50))
            doc.ventRows[k].quantityText = Quantity(d, s);
        else
            doc.smokeRows[k].effectiveHeightText = EffectiveHeight(d, s);
        break;
    case 10:
        day.fittingIndex = -1;
        if (d.Percent(50))
            day.symbol.clear();
        break;
    case 11:
        if (!doc.fittings.rows.isEmpty()) {
            TFittingRow &row = doc.fittings.rows[d.Below(static_cast<int>(doc.fittings.rows.size()))];
            QString &cell = d.Percent(34) ? row.height : d.Percent(50) ? row.width : row.openingRatio;
            cell = Number(d, s, 5, 300, 2);
        }
        break;
    case 12:
        for (QString *field : NumberFields(doc)) {
            if (!field->isEmpty() && d.Percent(30))
                *field = OtherForm(d, *field);
        }
        break;
    default:
        if (used < kTabRows)
            FillDaylightRow(d, s, doc.fittings, doc.daylightRows[used]);
        break;
    }
}

// The room on which the two bases disagree: classic ＯＫ, law ＮＧ.
TRoomProject BasesDisagree()
{
    TRoomProject doc = StartupProject();
    doc.fittings.rows = {TFittingRow{{}, QStringLiteral("W1"), QStringLiteral("1.5"), QStringLiteral("2.0"),
                                     QStringLiteral("1")}};
    RebuildPickList(doc.fittings);
    doc.roomName = QStringLiteral("縁側の間");
    doc.floorAreaText = QStringLiteral("21");
    doc.zoningIndex = 1;
    doc.ratioIndex = 1;
    TDaylightInputRow &row = doc.daylightRows[0];
    row.fittingIndex = 0;
    row.symbol = QStringLiteral("W1");
    row.horizontalDistanceText = QStringLiteral("6");
    row.verticalDistanceText = QStringLiteral("25");
    row.specIndex = 1;
    row.specText = QStringLiteral("縁側");
    doc.selectVentilation = doc.selectSmoke = false;
    return doc;
}

QByteArray Damaged(TDraws &d, const TRoomProject &doc)
{
    QStringList lines = ProjectFileLines(doc);
    const int fittingRows = static_cast<int>(doc.fittings.rows.size());
    switch (d.Below(9)) {
    case 0: {
        const QByteArray bytes = EncodeLines(lines);
        return bytes.left(d.Below(static_cast<int>(bytes.size())));
    }
    case 1:
        return {};
    case 2:
        lines[0] = d.Pick({u"abc", u"", u"1.0", u"+", u" 3"});
        break;
    case 3:
        lines[0] = QString::number(fittingRows + 1 + d.Between(1, 5));
        break;
    case 4:
        if (fittingRows > 0)
            lines[d.Between(1, fittingRows)] = d.Pick({u"W1,1.8", u"W1", u"", u"W1,1.8,1.69"});
        else
            lines[0] = QStringLiteral("x");
        break;
    case 5: // the first symbol box's position, on line N + 34
        lines[fittingRows + 34] = d.Pick({u"x", u"", u"1.5", u"０"});
        break;
    case 6:
        return EncodeAnsi(lines.join(u'\n') + u'\n');
    case 7:
        return QString(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    default: // lines past the last field, and no line end after them
        lines << QStringLiteral("余分な行") << QStringLiteral("TRUE");
        return EncodeLines(lines).chopped(2);
    }
    return EncodeLines(lines);
}

QString Numbered(const QString &prefix, int k, int width)
{
    return prefix + QString::number(k).rightJustified(width, u'0');
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 4) {
        std::fputs("usage: room_gen OUT_DIR [ROOMS [SEED]]\n", stderr);
        return 2;
    }
    const QString outPath = QString::fromLocal8Bit(argv[1]);
    const int rooms = argc > 2 ? std::atoi(argv[2]) : 2000;
    const quint64 seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    QDir out(outPath);
    if (rooms < 1 || (out.exists() && !out.isEmpty()) || !QDir().mkpath(outPath)) {
        std::fprintf(stderr, "room_gen: %s must be a new or empty folder, ROOMS at least 1\n", argv[1]);
        return 2;
    }

    const QDir cases(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases"));
    std::vector<std::pair<QString, TRoomProject>> templates;
    try {
        for (const QString &name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = cases.filePath(name + QStringLiteral("/project.srm"));
            if (QFileInfo::exists(path))
                templates.emplace_back(name, ParseProjectFile(ReadFileBytes(path), StartupProject()));
        }
    } catch (const SoramiError &e) {
        std::fprintf(stderr, "room_gen: %s\n", e.what());
        return 1;
    }
    templates.emplace_back(QStringLiteral("law_disagrees"), BasesDisagree());

    TDraws d(seed);
    TCensus census;
    const int caseCount = std::min(rooms, static_cast<int>(templates.size()));
    const int damaged = rooms / 40;
    const int variants = std::max(0, std::min(rooms / 4, rooms - caseCount - damaged));
    const int random = rooms - caseCount - damaged - variants;
    const auto write = [&](const QString &relative, const TRoomProject &doc) {
        const QString path = out.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        WriteProjectFile(doc, path);
    };
    try {
        for (int k = 0; k < caseCount; ++k)
            write(QStringLiteral("cases/") + templates[k].first + QStringLiteral(".srm"), templates[k].second);
        for (int k = 1; k <= variants; ++k) {
            const auto &[name, source] = templates[d.Below(static_cast<int>(templates.size()))];
            TRoomProject doc = source;
            const int changes = d.Between(1, 3);
            for (int c = 0; c < changes; ++c)
                Mutate(d, doc);
            RebuildPickList(doc.fittings);
            write(Numbered(QStringLiteral("variants/v"), k, 4) + u'_' + name + QStringLiteral(".srm"), doc);
        }
        for (int k = 1; k <= random; ++k) {
            const TRoomProject doc = RandomRoom(d, census);
            // A few names and folders as users give them: Japanese, with a
            // blank, the extension in capitals.
            QString name = Numbered(QStringLiteral("r"), k, 4) + QStringLiteral(".srm");
            if (k % 10 == 0)
                name = QStringLiteral("和室/和室 ") + name;
            else if (k % 97 == 0)
                name = Numbered(QStringLiteral("R"), k, 4) + QStringLiteral(".SRM");
            write(QStringLiteral("random/") + name, doc);
        }
        for (int k = 1; k <= damaged; ++k) {
            const QString path = out.filePath(Numbered(QStringLiteral("damaged/d"), k, 3) + QStringLiteral(".srm"));
            QDir().mkpath(QFileInfo(path).path());
            TCensus unused;
            WriteFileAtomically(path, Damaged(d, RandomRoom(d, unused)));
        }
    } catch (const SoramiError &e) {
        std::fprintf(stderr, "room_gen: %s\n", e.what());
        return 1;
    }

    std::printf("%d rooms in %s (seed %llu): %d cases, %d variants, %d random, %d damaged\n", rooms, argv[1],
                static_cast<unsigned long long>(seed), caseCount, variants, random, damaged);
    for (const auto &[what, count] : census.kinds)
        std::printf("  %-44s %5d\n", what.c_str(), count);
    return 0;
}
