#include "check_fixture.h"

#include "checks/daylight_check.h"
#include "checks/law_daylight.h"
#include "checks/law_difference.h"
#include "checks/law_opening.h"
#include "checks/law_record.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "numeric/number_rules.h"
#include "output/calc_log.h"
#include "summary/room_totals.h"

#include <QtTest>

#include <functional>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Pick positions of the test catalogue.
enum Entry {
    kNone = -1,
    kW1,
    kW2,
    kT1,
    kE1,
    kUnit,
    kWide297,
    kWide12,
    kWide1006,
    kWide06,
    kLow05,
    kNegative,
    kRatio15,
};

const QStringList kCatalogue = {
    u"W1,1.8,1.69,0.5"_s, u"W2,0.9,1.2,1"_s,   u"T1,0.6,0.6,1"_s,   u"E1,1.5,2.0,1"_s,
    u"U,1,1,1"_s,         u"V297,1,2.97,1"_s,  u"V12,1,1.2,1"_s,    u"V1006,1,1.006,1"_s,
    u"V06,1,0.6,1"_s,     u"L05,0.5,2,1"_s,    u"N,-1,1,1"_s,       u"R15,1,1,1.5"_s,
};

enum Check { kDaylight, kVent, kSmoke };

struct TDayRow
{
    int k;
    int pick;
    QString d;
    QString h;
    int spec = 0;
    bool road = false;
    QString quantity = {};
};

struct TOpeningRow
{
    int k;
    int pick;
    QString quantity = {};
    QString effectiveHeight = {}; // smoke exhaust only
};

TRoomProject Daylight(const QString &floor, int zoning, int ratio, const QList<TDayRow> &rows)
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    doc.zoningIndex = zoning;
    doc.ratioIndex = ratio;
    for (const TDayRow &r : rows) {
        TDaylightInputRow &row = doc.daylightRows[r.k];
        Pick(row, doc, r.pick);
        row.horizontalDistanceText = r.d;
        row.verticalDistanceText = r.h;
        SelectPosition(row.specIndex, row.specText, r.spec, SpecItems());
        row.roadFacing = r.road;
        row.quantityText = r.quantity;
    }
    return doc;
}

TRoomProject Vent(const QString &floor, bool fireRoom, const QList<TOpeningRow> &rows)
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    doc.fireRoom = fireRoom;
    for (const TOpeningRow &r : rows) {
        Pick(doc.ventRows[r.k], doc, r.pick);
        doc.ventRows[r.k].quantityText = r.quantity;
    }
    return doc;
}

TRoomProject Smoke(const QString &floor, const QList<TOpeningRow> &rows)
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    for (const TOpeningRow &r : rows) {
        Pick(doc.smokeRows[r.k], doc, r.pick);
        doc.smokeRows[r.k].quantityText = r.quantity;
        doc.smokeRows[r.k].effectiveHeightText = r.effectiveHeight;
    }
    return doc;
}

// Zoning 住居系, ratio 1/7, floor area 12.5 and three rows.
TRoomProject WorkedExample()
{
    TRoomProject doc = Daylight(u"12.5"_s, 0, 1,
                                {{0, kW1, u"2.5"_s, u"3.2"_s, 0, false, u"1"_s},
                                 {1, kW2, u"1"_s, u"4"_s, 1, true, u"2"_s},
                                 {2, kT1, u"0.5"_s, u"1"_s, 2, false, u"1"_s}});
    doc.buildingName = u"見本邸"_s;
    doc.roomName = u"洋室1"_s;
    return doc;
}

// 21 ㎡, 準工業 (工業系), 1/7, one 縁側 row 1.5 × 2.0, d 6, h 25.
TRoomProject VerandaRoom()
{
    return Daylight(u"21"_s, 1, 1, {{0, kE1, u"6"_s, u"25"_s, 1}});
}

// One side of a result: "9.12 2.16 1.08" lists the rows' areas up to the
// last that takes part, "-" for a row that takes none.
struct TSide
{
    QString required;
    QString total;
    QString areas;
    QString verdict; // ＯＫ, ＮＧ, or the error (classic) / why it cannot judge (law)
};

QString JoinAreas(QStringList areas)
{
    while (!areas.isEmpty() && areas.last() == u"-"_s)
        areas.removeLast();
    return areas.join(u' ');
}

template <typename Calc>
TSide ClassicSide(const Calc &calc)
{
    QStringList areas;
    for (int k = 0; k < kTabRows; ++k)
        areas << (k < calc.usedRows ? FormatNumber(calc.rows[k].area) : u"-"_s);
    return {FormatNumber(calc.requiredArea), FormatNumber(calc.totalArea), JoinAreas(areas),
            IsNg(calc) ? u"ＮＧ"_s : u"ＯＫ"_s};
}

template <typename Law>
TSide LawSide(const Law &law)
{
    if (!law.judged)
        return {u"0"_s, u"0"_s, QString(), law.whyNot};
    QStringList areas;
    for (const auto &row : law.rows)
        areas << (row.counted ? row.area.Text() : u"-"_s);
    return {law.required.Text(), law.total.Text(), JoinAreas(areas), LawVerdictWord(law)};
}

// Both bases of one snapshot, side by side, with the comparison.
struct TBoth
{
    TSide classic;
    TSide law;
    QList<int> points;
    QString reasons;
    QString notice;
};

template <typename Calc, typename Law>
TBoth Run(const TRoomProject &snapshot, void (*calculate)(TRoomProject &, Calc &, Prompter &),
          Law (*law)(const TRoomProject &))
{
    TBoth both;
    const Law lawResult = law(snapshot);
    both.law = LawSide(lawResult);
    TRoomProject doc = snapshot;
    Calc calc;
    RecordingPrompter prompter;
    const QString error = ErrorOf([&] { calculate(doc, calc, prompter); });
    if (!error.isEmpty()) {
        both.classic = {QString(), QString(), QString(), error};
        return both;
    }
    both.classic = ClassicSide(calc);
    for (TLawPoint point : LawPoints(calc, lawResult))
        both.points << static_cast<int>(point);
    both.reasons = LawReasons(calc, lawResult);
    both.notice = CompareBases(calc, lawResult).notice;
    return both;
}

TBoth RunCheck(Check check, const TRoomProject &snapshot)
{
    switch (check) {
    case kDaylight:
        return Run<TDaylightCalc>(snapshot, CalculateDaylight, LawDaylight);
    case kVent:
        return Run<TVentCalc>(snapshot, CalculateVent, LawVent);
    case kSmoke:
        return Run<TSmokeCalc>(snapshot, CalculateSmoke, LawSmoke);
    }
    return {};
}

const QString kFactorReason = u"縁側・天窓の倍率は制限の後に乗じる（令第20条第2項）"_s;
const QString kSeventhReason = u"割合 1/7 を端数なしで計算（令第19条第3項）"_s;
const QString kRounding = u"端数処理（安全側）"_s;
const QString kAllRows = u"建具を選んだ行をすべて算入"_s;

struct TBasisCase
{
    const char *tag;
    Check check;
    TRoomProject snapshot;
    TBoth expected;
};

QList<TBasisCase> BasisCases()
{
    return {
        {"worked example",
         kDaylight,
         WorkedExample(),
         {{u"1.75"_s, u"12.36"_s, u"9.12 2.16 1.08"_s, u"ＯＫ"_s},
          {u"1.79"_s, u"11.71"_s, u"9.12 1.51 1.08"_s, u"ＯＫ"_s},
          {1, 2},
          kFactorReason + u'、' + kSeventhReason,
          QString()}},
        {"21 ㎡ 縁側 room",
         kDaylight,
         VerandaRoom(),
         {{u"2.94"_s, u"3"_s, u"3"_s, u"ＯＫ"_s},
          {u"3"_s, u"2.1"_s, u"2.1"_s, u"ＮＧ"_s},
          {1, 2},
          kFactorReason + u'、' + kSeventhReason,
          u"※ 法令の規定どおりでは ＮＧ（必要 3 ㎡ ＞ 合計 2.1 ㎡）：縁側・天窓の倍率は制限の後に乗じる（令第20条第2項）、"
          u"割合 1/7 を端数なしで計算（令第19条第3項）"_s}},
        // Point 1: a 天窓 value of 0.2 raised by its distance, then tripled.
        {"1 天窓 raised then tripled",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kUnit, u"7"_s, u"26.25"_s, 2}}),
         {{u"2"_s, u"1"_s, u"1"_s, u"ＮＧ"_s},
          {u"2"_s, u"3"_s, u"3"_s, u"ＯＫ"_s},
          {1},
          kFactorReason,
          u"※ 法令の規定どおりでは ＯＫ（必要 2 ㎡ ≦ 合計 3 ㎡）：縁側・天窓の倍率は制限の後に乗じる（令第20条第2項）"_s}},
        {"2 exact 1/7",
         kDaylight,
         Daylight(u"21"_s, 0, 1, {{0, kWide297, u"2"_s, u"5"_s}}),
         {{u"2.94"_s, u"2.97"_s, u"2.97"_s, u"ＯＫ"_s},
          {u"3"_s, u"2.97"_s, u"2.97"_s, u"ＮＧ"_s},
          {2},
          kSeventhReason,
          u"※ 法令の規定どおりでは ＮＧ（必要 3 ㎡ ＞ 合計 2.97 ㎡）：割合 1/7 を端数なしで計算（令第19条第3項）"_s}},
        {"3 required rounded up",
         kDaylight,
         Daylight(u"24.02"_s, 0, 3, {{0, kWide12, u"2"_s, u"5"_s}}),
         {{u"1.2"_s, u"1.2"_s, u"1.2"_s, u"ＯＫ"_s},
          {u"1.21"_s, u"1.2"_s, u"1.2"_s, u"ＮＧ"_s},
          {3},
          kRounding,
          u"※ 法令の規定どおりでは ＮＧ（必要 1.21 ㎡ ＞ 合計 1.2 ㎡）：端数処理（安全側）"_s}},
        {"3 ventilation required rounded up",
         kVent,
         Vent(u"20.02"_s, false, {{0, kUnit}}),
         {{u"1"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {u"1.01"_s, u"1"_s, u"1"_s, u"ＮＧ"_s},
          {3},
          kRounding,
          u"※ 法令の規定どおりでは ＮＧ（必要 1.01 ㎡ ＞ 合計 1 ㎡）：端数処理（安全側）"_s}},
        {"3 smoke required rounded up",
         kSmoke,
         Smoke(u"50.1"_s, {{0, kLow05}}),
         {{u"1"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {u"1.01"_s, u"1"_s, u"1"_s, u"ＮＧ"_s},
          {3},
          kRounding,
          u"※ 法令の規定どおりでは ＮＧ（必要 1.01 ㎡ ＞ 合計 1 ㎡）：端数処理（安全側）"_s}},
        {"4 areas rounded down",
         kVent,
         Vent(u"20.1"_s, false, {{0, kWide1006}}),
         {{u"1.01"_s, u"1.01"_s, u"1.01"_s, u"ＯＫ"_s},
          {u"1.01"_s, u"1"_s, u"1"_s, u"ＮＧ"_s},
          {4},
          kRounding,
          u"※ 法令の規定どおりでは ＮＧ（必要 1.01 ㎡ ＞ 合計 1 ㎡）：端数処理（安全側）"_s}},
        // 8 × 4.3 / 12.8 − 1 = 1.6875: classic 1.69, law 1.687.
        {"5 coefficient not rounded to 0.01",
         kDaylight,
         Daylight(u"8.45"_s, 1, 0, {{0, kUnit, u"4.3"_s, u"12.8"_s}}),
         {{u"1.69"_s, u"1.69"_s, u"1.69"_s, u"ＯＫ"_s},
          {u"1.69"_s, u"1.68"_s, u"1.68"_s, u"ＮＧ"_s},
          {4, 5},
          kRounding,
          u"※ 法令の規定どおりでは ＮＧ（必要 1.69 ㎡ ＞ 合計 1.68 ㎡）：端数処理（安全側）"_s}},
        {"6 fire-use room at least 0.8",
         kVent,
         Vent(u"5"_s, true, {{0, kWide06}}),
         {{u"0.5"_s, u"0.6"_s, u"0.6"_s, u"ＯＫ"_s},
          {u"0.8"_s, u"0.6"_s, u"0.6"_s, u"ＮＧ"_s},
          {6},
          u"火気使用室は 0.8 ㎡ 以上（令第20条の3第1項第二号）"_s,
          u"※ 法令の規定どおりでは ＮＧ（必要 0.8 ㎡ ＞ 合計 0.6 ㎡）：火気使用室は 0.8 ㎡ 以上（令第20条の3第1項第二号）"_s}},
        {"6 fire-use room above 0.8",
         kVent,
         Vent(u"24.5"_s, true, {{0, kW1}}),
         {{u"2.45"_s, u"1.52"_s, u"1.52"_s, u"ＮＧ"_s},
          {u"2.45"_s, u"1.52"_s, u"1.52"_s, u"ＮＧ"_s},
          {},
          QString(),
          QString()}},
        {"7 d 0 on a road counts",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kUnit, u"0"_s, u"3"_s, 0, true}, {1, kUnit, u"2"_s, u"5"_s}}),
         {{u"2"_s, u"0"_s, QString(), u"ＮＧ"_s},
          {u"2"_s, u"2"_s, u"1 1"_s, u"ＯＫ"_s},
          {7},
          u"水平距離 0 の行も算入（令第20条第2項）"_s,
          u"※ 法令の規定どおりでは ＯＫ（必要 2 ㎡ ≦ 合計 2 ㎡）：水平距離 0 の行も算入（令第20条第2項）"_s}},
        {"8 h 0 is coefficient 3",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kUnit, u"2"_s, u"0"_s}}),
         {{u"2"_s, u"0"_s, QString(), u"ＮＧ"_s},
          {u"2"_s, u"3"_s, u"3"_s, u"ＯＫ"_s},
          {8},
          u"直上に建築物がない開口部は係数 3.0（令第20条第2項）"_s,
          u"※ 法令の規定どおりでは ＯＫ（必要 2 ㎡ ≦ 合計 3 ㎡）：直上に建築物がない開口部は係数 3.0（令第20条第2項）"_s}},
        {"8 h missing",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kUnit, u"2"_s, u"5"_s}, {2, kUnit, u"2"_s, QString()}}),
         {{u"2"_s, u"1"_s, u"1"_s, u"ＮＧ"_s},
          {u"0"_s, u"0"_s, QString(), u"③ 垂直距離が未入力"_s},
          {},
          u"③ 垂直距離が未入力"_s,
          u"※ 法令の規定どおりでは 判定できません（③ 垂直距離が未入力）"_s}},
        {"8 d and h both 0",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kUnit, u"0"_s, u"0"_s}}),
         {{u"2"_s, u"0"_s, QString(), u"ＮＧ"_s},
          {u"0"_s, u"0"_s, QString(), u"① 水平距離・垂直距離がともに 0"_s},
          {},
          u"① 水平距離・垂直距離がともに 0"_s,
          u"※ 法令の規定どおりでは 判定できません（① 水平距離・垂直距離がともに 0）"_s}},
        {"9 row without fitting moves nothing",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kNone, u"2"_s, u"5"_s}, {1, kUnit, u"2"_s, u"5"_s}}),
         {{u"2"_s, u"1"_s, u"0 1"_s, u"ＮＧ"_s},
          {u"2"_s, u"1"_s, u"- 1"_s, u"ＮＧ"_s},
          {},
          QString(),
          QString()}},
        {"9 empty row no longer ends the list",
         kDaylight,
         Daylight(u"5"_s, 0, 0, {{1, kUnit, u"2"_s, u"5"_s}}),
         {{u"1"_s, u"0"_s, QString(), u"ＮＧ"_s},
          {u"1"_s, u"1"_s, u"- 1"_s, u"ＯＫ"_s},
          {9},
          kAllRows,
          u"※ 法令の規定どおりでは ＯＫ（必要 1 ㎡ ≦ 合計 1 ㎡）：建具を選んだ行をすべて算入"_s}},
        {"10 ventilation after a gap",
         kVent,
         Vent(u"20"_s, false, {{1, kUnit}}),
         {{u"1"_s, u"0"_s, QString(), u"ＮＧ"_s},
          {u"1"_s, u"1"_s, u"- 1"_s, u"ＯＫ"_s},
          {10},
          kAllRows,
          u"※ 法令の規定どおりでは ＯＫ（必要 1 ㎡ ≦ 合計 1 ㎡）：建具を選んだ行をすべて算入"_s}},
        {"10 smoke after a gap",
         kSmoke,
         Smoke(u"50"_s, {{0, kUnit}, {2, kLow05}}),
         {{u"1"_s, u"0.8"_s, u"0.8"_s, u"ＮＧ"_s},
          {u"1"_s, u"1.8"_s, u"0.8 - 1"_s, u"ＯＫ"_s},
          {10},
          kAllRows,
          u"※ 法令の規定どおりでは ＯＫ（必要 1 ㎡ ≦ 合計 1.8 ㎡）：建具を選んだ行をすべて算入"_s}},
        {"11 有効高さ 0 counts nothing",
         kSmoke,
         Smoke(u"50"_s, {{0, kLow05, QString(), u"0"_s}}),
         {{u"1"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {u"1"_s, u"0"_s, u"0"_s, u"ＮＧ"_s},
          {11},
          u"有効高さは天井から 80 cm 以内の部分（令第116条の2第1項第二号）"_s,
          u"※ 法令の規定どおりでは ＮＧ（必要 1 ㎡ ＞ 合計 0 ㎡）：有効高さは天井から 80 cm 以内の部分（令第116条の2第1項第二号）"_s}},
        {"11 有効高さ above タテ",
         kSmoke,
         Smoke(u"60"_s, {{0, kLow05, QString(), u"0.7"_s}}),
         {{u"1.2"_s, u"1.4"_s, u"1.4"_s, u"ＯＫ"_s},
          {u"1.2"_s, u"1"_s, u"1"_s, u"ＮＧ"_s},
          {11},
          u"有効高さは天井から 80 cm 以内の部分（令第116条の2第1項第二号）"_s,
          u"※ 法令の規定どおりでは ＮＧ（必要 1.2 ㎡ ＞ 合計 1 ㎡）：有効高さは天井から 80 cm 以内の部分（令第116条の2第1項第二号）"_s}},
        {"12 empty floor area",
         kDaylight,
         Daylight(QString(), 0, 1, {{0, kUnit, u"2"_s, u"5"_s}}),
         {{u"0"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {u"0"_s, u"0"_s, QString(), u"床面積が未入力"_s},
          {},
          u"床面積が未入力"_s,
          u"※ 法令の規定どおりでは 判定できません（床面積が未入力）"_s}},
        {"12 floor area 0",
         kSmoke,
         Smoke(u"0"_s, {{0, kUnit}}),
         {{u"0"_s, u"0.8"_s, u"0.8"_s, u"ＯＫ"_s},
          {u"0"_s, u"0"_s, QString(), u"床面積が 0 以下"_s},
          {},
          u"床面積が 0 以下"_s,
          u"※ 法令の規定どおりでは 判定できません（床面積が 0 以下）"_s}},
        {"12 no zoning",
         kDaylight,
         Daylight(u"10"_s, -1, 1, {{0, kUnit, u"2"_s, u"5"_s}}),
         {{u"1.4"_s, u"0"_s, u"0"_s, u"ＮＧ"_s},
          {u"0"_s, u"0"_s, QString(), u"用途地域が未選択"_s},
          {},
          u"用途地域が未選択"_s,
          u"※ 法令の規定どおりでは 判定できません（用途地域が未選択）"_s}},
        {"12 no ratio",
         kDaylight,
         Daylight(u"10"_s, 0, -1, {{0, kUnit, u"2"_s, u"5"_s}}),
         {{u"0"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {u"0"_s, u"0"_s, QString(), u"割合が未選択"_s},
          {},
          u"割合が未選択"_s,
          u"※ 法令の規定どおりでは 判定できません（割合が未選択）"_s}},
        {"13 negative タテ",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kNegative, u"2"_s, u"5"_s}}),
         {{u"2"_s, u"-1"_s, u"-1"_s, u"ＮＧ"_s},
          {u"0"_s, u"0"_s, QString(), u"① タテが負の値"_s},
          {},
          u"① タテが負の値"_s,
          u"※ 法令の規定どおりでは 判定できません（① タテが負の値）"_s}},
        {"13 negative 数量",
         kVent,
         Vent(u"20"_s, false, {{0, kUnit}, {1, kUnit, u"-1"_s}}),
         {{u"1"_s, u"0"_s, u"1 -1"_s, u"ＮＧ"_s},
          {u"0"_s, u"0"_s, QString(), u"② 数量が負の値"_s},
          {},
          u"② 数量が負の値"_s,
          u"※ 法令の規定どおりでは 判定できません（② 数量が負の値）"_s}},
        {"13 開口率 above 1",
         kVent,
         Vent(u"20"_s, false, {{0, kRatio15}}),
         {{u"1"_s, u"1.5"_s, u"1.5"_s, u"ＯＫ"_s},
          {u"0"_s, u"0"_s, QString(), u"① 開口率が 0～1 の範囲外"_s},
          {},
          u"① 開口率が 0～1 の範囲外"_s,
          u"※ 法令の規定どおりでは 判定できません（① 開口率が 0～1 の範囲外）"_s}},
        {"13 negative 有効高さ",
         kSmoke,
         Smoke(u"50"_s, {{0, kUnit, QString(), u"-0.5"_s}}),
         {{u"1"_s, u"-0.5"_s, u"-0.5"_s, u"ＮＧ"_s},
          {u"0"_s, u"0"_s, QString(), u"① 有効高さが負の値"_s},
          {},
          u"① 有効高さが負の値"_s,
          u"※ 法令の規定どおりでは 判定できません（① 有効高さが負の値）"_s}},
        // Errors of the classic basis stop the law check too, with the same text.
        {"malformed number in a row without fitting",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kUnit, u"2"_s, u"5"_s}, {3, kNone, u"x"_s, u"5"_s}}),
         {{QString(), QString(), QString(), u"'x' は浮動小数点数ではありません"_s},
          {u"0"_s, u"0"_s, QString(), u"'x' は浮動小数点数ではありません"_s},
          {},
          QString(),
          QString()}},
        {"negative distance",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kUnit, u"-2"_s, u"5"_s}}),
         {{QString(), QString(), QString(), u"①の水平距離に負の値は入力できません"_s},
          {u"0"_s, u"0"_s, QString(), u"① 水平距離が負の値"_s},
          {},
          QString(),
          QString()}},
        // Road-facing values before the raise in [0.5, 1): both bases raise them.
        {"road 一般 raw 0.6",
         kDaylight,
         Daylight(u"5"_s, 0, 0, {{0, kUnit, u"1"_s, u"3"_s, 0, true}}),
         {{u"1"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {u"1"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {},
          QString(),
          QString()}},
        {"road 縁側 raw 0.8",
         kDaylight,
         Daylight(u"5"_s, 1, 0, {{0, kUnit, u"0.9"_s, u"4"_s, 1, true}}),
         {{u"1"_s, u"1"_s, u"1"_s, u"ＯＫ"_s},
          {u"1"_s, u"0.7"_s, u"0.7"_s, u"ＮＧ"_s},
          {1},
          kFactorReason,
          u"※ 法令の規定どおりでは ＮＧ（必要 1 ㎡ ＞ 合計 0.7 ㎡）：縁側・天窓の倍率は制限の後に乗じる（令第20条第2項）"_s}},
        // A factor on a value that no limit moves, on two of a fitting whose
        // single area would round down further: the order moves nothing.
        {"縁側 × 2, value 0.6 that no limit moves",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kWide297, u"1"_s, u"3"_s, 1, false, u"2"_s}}),
         {{u"2"_s, u"2.49"_s, u"2.49"_s, u"ＯＫ"_s},
          {u"2"_s, u"2.49"_s, u"2.49"_s, u"ＯＫ"_s},
          {},
          QString(),
          QString()}},
        {"天窓 × 2, value 0.15 that no limit moves",
         kDaylight,
         Daylight(u"10"_s, 0, 0, {{0, kWide297, u"3.1"_s, u"12"_s, 2, false, u"2"_s}}),
         {{u"2"_s, u"2.67"_s, u"2.67"_s, u"ＯＫ"_s},
          {u"2"_s, u"2.67"_s, u"2.67"_s, u"ＯＫ"_s},
          {},
          QString(),
          QString()}},
    };
}

void CompareSide(const TSide &actual, const TSide &expected)
{
    QCOMPARE(actual.verdict, expected.verdict);
    QCOMPARE(actual.required, expected.required);
    QCOMPARE(actual.total, expected.total);
    QCOMPARE(actual.areas, expected.areas);
}

QStringList Lines(const std::function<void(TCalcLog &)> &commit)
{
    TCalcLog log;
    commit(log);
    return log.Lines();
}

} // namespace

class TestLawBasis final : public QObject
{
    Q_OBJECT

private slots:
    void bothBases_data();
    void bothBases();
    void coefficientSteps();
    void panelsAndVerdictLines();
    void panelsChangeNothingElse();
    void records();
    void fireRoomRecord();
    void cannotJudgeRecord();
    void lawResultsOfTheTickedChecks();
};

void TestLawBasis::bothBases_data()
{
    QTest::addColumn<int>("index");
    const QList<TBasisCase> cases = BasisCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].tag) << i;
}

void TestLawBasis::bothBases()
{
    QFETCH(int, index);
    const TBasisCase c = BasisCases().at(index);
    const TBoth actual = RunCheck(c.check, c.snapshot);
    CompareSide(actual.classic, c.expected.classic);
    CompareSide(actual.law, c.expected.law);
    QCOMPARE(actual.points, c.expected.points);
    QCOMPARE(actual.reasons, c.expected.reasons);
    QCOMPARE(actual.notice, c.expected.notice);
}

void TestLawBasis::coefficientSteps()
{
    const TLawDaylightResult worked = LawDaylight(WorkedExample());
    QCOMPARE(worked.rows[0].openingArea.Text(), u"3.042"_s);
    QCOMPARE(worked.rows[0].dOverH.Text(), u"0.781"_s);
    QCOMPARE(worked.rows[0].value.Text(), u"3.287"_s);
    QCOMPARE(worked.rows[0].coefficientSteps, u"(2.5/3.2×6-1.4)=3.287→3"_s);
    QCOMPARE(worked.rows[1].value.Text(), u"0.1"_s);
    QCOMPARE(worked.rows[1].limited.Text(), u"1"_s);
    QCOMPARE(worked.rows[1].factored.Text(), u"0.7"_s);
    QCOMPARE(worked.rows[1].coefficient.Text(), u"0.7"_s);
    QCOMPARE(worked.rows[1].coefficientSteps, u"(1/4×6-1.4)=0.1→1×0.7=0.7"_s);
    QCOMPARE(worked.rows[2].factored.Text(), u"4.8"_s);
    QCOMPARE(worked.rows[2].coefficientSteps, u"(0.5/1×6-1.4)=1.6×3=4.8→3"_s);
    QCOMPARE(worked.requirementText, u"床面積 12.5 × 1/7 = 1.79（切り上げ）"_s);
    QCOMPARE(worked.ratioText, u"1/7"_s);
    QVERIFY(worked.ratio == TExact::Fraction(1, 7));

    const TLawDaylightResult veranda = LawDaylight(VerandaRoom());
    QCOMPARE(veranda.rows[0].coefficientSteps, u"(6/25×8-1)=0.92→1×0.7=0.7"_s);
    QCOMPARE(veranda.requirementText, u"床面積 21 × 1/7 = 3"_s);

    const TLawDaylightResult open = LawDaylight(Daylight(u"10"_s, 0, 0, {{0, kUnit, u"2"_s, u"0"_s, 1}}));
    QVERIFY(open.rows[0].nothingAbove);
    QCOMPARE(open.rows[0].coefficientSteps, u"直上に建築物なし=3"_s);
    QCOMPARE(open.rows[0].coefficient.Text(), u"3"_s);

    // Below 0 without the road or the distance: 0.
    const TLawDaylightResult low = LawDaylight(Daylight(u"10"_s, 2, 0, {{0, kUnit, u"0.5"_s, u"10"_s}}));
    QCOMPARE(low.rows[0].coefficientSteps, u"(0.5/10×10-1)=-0.5→0"_s);
    QCOMPARE(low.rows[0].area.Text(), u"0"_s);
}

void TestLawBasis::panelsAndVerdictLines()
{
    const TLawPanels worked = LawPanels(LawDaylight(WorkedExample()));
    std::array<QString, kTabRows> rows;
    rows[0] = u"9.12"_s;
    rows[1] = u"1.51"_s;
    rows[2] = u"1.08"_s;
    QCOMPARE(worked.resultTexts, rows);
    QCOMPARE(worked.sumText, u"11.71"_s);
    QCOMPARE(worked.verdictText, u"必要採光面積=12.5×1/7=1.79㎡≦採光面積∑=11.71 ㎡ → ＯＫ"_s);

    QCOMPARE(LawVerdictLine(LawVent(Vent(u"5"_s, true, {{0, kWide06}}))),
             u"必要換気面積=max(5×1/10,0.8)=0.8㎡＞換気面積∑=0.6 ㎡ → ＮＧ"_s);
    QCOMPARE(LawVent(Vent(u"5"_s, true, {{0, kWide06}})).requirementText,
             u"床面積 5 × 1/10 = 0.5 → 0.8（0.8 ㎡ 以上）"_s);
    // Above 0.8 ㎡ the minimum plays no part: the line is the plain 1/10.
    QCOMPARE(LawVerdictLine(LawVent(Vent(u"24.5"_s, true, {{0, kW1}}))),
             u"必要換気面積=24.5×1/10=2.45㎡＞換気面積∑=1.52 ㎡ → ＮＧ"_s);
    QCOMPARE(LawVent(Vent(u"24.5"_s, true, {{0, kW1}})).requirementText, u"床面積 24.5 × 1/10 = 2.45"_s);
    QCOMPARE(LawVerdictLine(LawVent(Vent(u"24.5"_s, false, {{0, kW1}}))),
             u"必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=1.52 ㎡ → ＯＫ"_s);
    QCOMPARE(LawVerdictLine(LawSmoke(Smoke(u"24.5"_s, {{0, kW1}}))),
             u"必要排煙面積=24.5×1/50=0.49㎡≦排煙面積∑=0.67 ㎡ → ＯＫ"_s);

    const TLawPanels stopped = LawPanels(LawDaylight(Daylight(QString(), 0, 1, {{0, kUnit, u"2"_s, u"5"_s}})));
    QCOMPARE(stopped.verdictText, u"判定できません（床面積が未入力）"_s);
    QCOMPARE(stopped.resultTexts, (std::array<QString, kTabRows>{}));
    QCOMPARE(stopped.sumText, QString());
}

void TestLawBasis::panelsChangeNothingElse()
{
    const TRoomProject snapshot = WorkedExample();
    TRoomProject doc = snapshot;
    ShowLawPanels(LawDaylight(snapshot), doc);
    TRoomProject expected = snapshot;
    expected.daylightRows[0].resultText = u"9.12"_s;
    expected.daylightRows[1].resultText = u"1.51"_s;
    expected.daylightRows[2].resultText = u"1.08"_s;
    expected.daylightSumText = u"11.71"_s;
    expected.daylightVerdictText = u"必要採光面積=12.5×1/7=1.79㎡≦採光面積∑=11.71 ㎡ → ＯＫ"_s;
    QVERIFY(doc == expected);

    TRoomProject smoke = Smoke(u"50"_s, {{1, kUnit}});
    const TRoomProject smokeBefore = smoke;
    ShowLawPanels(LawSmoke(smoke), smoke);
    smoke.smokeRows[1].resultText.clear();
    smoke.smokeSumText = smokeBefore.smokeSumText;
    smoke.smokeVerdictText = smokeBefore.smokeVerdictText;
    QVERIFY(smoke == smokeBefore);
}

void TestLawBasis::records()
{
    TRoomProject doc = WorkedExample();
    const TLawDaylightResult law = LawDaylight(doc);
    ShowLawPanels(law, doc);
    QCOMPARE(Lines([&](TCalcLog &log) { CommitLawDaylight(law, doc, log); }),
             (QStringList{
                 u"建物名：見本邸"_s,
                 u"○採光算定（部屋名：洋室1）［法令の規定どおり］"_s,
                 u"1.8×1.69×3×1=9.12(㎡)…W1×1[(2.5/3.2×6-1.4)=3.287→3]"_s,
                 u"0.9×1.2×0.7×2=1.51(㎡)…W2×2[(1/4×6-1.4)=0.1→1×0.7=0.7]縁側"_s,
                 u"0.6×0.6×3×1=1.08(㎡)…T1×1[(0.5/1×6-1.4)=1.6×3=4.8→3]天窓"_s,
                 u"採光面積∑=11.71㎡"_s,
                 QString(),
                 u"必要採光面積=12.5×1/7=1.79㎡≦採光面積∑=11.71 ㎡ → ＯＫ"_s,
                 QString(),
                 QString(),
             }));

    // Both opening checks count row 3 after the gap; smoke notes a row without 有効高さ.
    TRoomProject room = Vent(u"24.5"_s, false, {{0, kW1}, {2, kW2, u"2"_s}});
    room.roomName = u"居間"_s;
    Pick(room.smokeRows[0], room, kW1);
    room.smokeRows[0].effectiveHeightText = u"0.6"_s;
    room.smokeRows[0].quantityText = u"2"_s;
    Pick(room.smokeRows[2], room, kW2);
    const TLawVentResult vent = LawVent(room);
    const TLawSmokeResult smoke = LawSmoke(room);
    ShowLawPanels(vent, room);
    ShowLawPanels(smoke, room);
    TCalcLog log;
    log.AppendLine(u"earlier"_s);
    CommitLawVent(vent, room, log);
    CommitLawSmoke(smoke, room, log);
    QCOMPARE(log.Lines().mid(1), (QStringList{
                                     u"○換気算定（部屋名：居間）［法令の規定どおり］"_s,
                                     u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s,
                                     u"0.9×1.2×1×2=2.16(㎡)…W2"_s,
                                     u"換気面積∑=3.68㎡"_s,
                                     QString(),
                                     u"必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=3.68 ㎡ → ＯＫ"_s,
                                     QString(),
                                     QString(),
                                     u"○排煙算定（部屋名：居間）［法令の規定どおり］"_s,
                                     u"0.6×1.69×0.5×2=1.01(㎡)…W1"_s,
                                     u"0.8×1.2×1=0.96(㎡)…W2（有効高さなし：天井から 80 cm 以内とみなす）"_s,
                                     u"排煙面積∑=1.97㎡"_s,
                                     QString(),
                                     u"必要排煙面積=24.5×1/50=0.49㎡≦排煙面積∑=1.97 ㎡ → ＯＫ"_s,
                                     QString(),
                                     QString(),
                                 }));
}

// A fire-use room above 0.8 ㎡: the record's verdict line is the plain 1/10.
void TestLawBasis::fireRoomRecord()
{
    TRoomProject doc = Vent(u"24.5"_s, true, {{0, kW1}});
    doc.roomName = u"台所"_s;
    const TLawVentResult law = LawVent(doc);
    ShowLawPanels(law, doc);
    QCOMPARE(Lines([&](TCalcLog &log) { CommitLawVent(law, doc, log); }),
             (QStringList{
                 u"○換気算定（部屋名：台所）［法令の規定どおり］"_s,
                 u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s,
                 u"換気面積∑=1.52㎡"_s,
                 QString(),
                 u"必要換気面積=24.5×1/10=2.45㎡＞換気面積∑=1.52 ㎡ → ＮＧ"_s,
                 QString(),
                 QString(),
             }));
}

void TestLawBasis::cannotJudgeRecord()
{
    TRoomProject doc = Daylight(u"10"_s, 0, 0, {{0, kUnit, u"2"_s, u"5"_s}, {2, kUnit, u"2"_s, QString()}});
    const TLawDaylightResult law = LawDaylight(doc);
    // Whatever the panel shows, the record says why there is no verdict.
    QCOMPARE(Lines([&](TCalcLog &log) { CommitLawDaylight(law, doc, log); }),
             (QStringList{
                 u"○採光算定［法令の規定どおり］"_s,
                 QString(),
                 u"判定できません（③ 垂直距離が未入力）"_s,
                 QString(),
                 QString(),
             }));
}

// A summary keeps the law result of the snapshot beside each ticked
// check's classic result, and runs nothing for a check that is not ticked.
void TestLawBasis::lawResultsOfTheTickedChecks()
{
    TRoomProject doc = WorkedExample();
    doc.selectVentilation = false;
    const TRoomProject snapshot = doc;
    TCalcLog log;
    RecordingPrompter prompter;
    QVector<TCheckResult> results;
    RunTickedChecks(doc, log, prompter, &results);
    QCOMPARE(results.size(), 2);
    QCOMPARE(results[0].kind, TCheckKind::Daylight);
    QVERIFY(results[0].law);
    QCOMPARE(LawOf<TLawDaylightResult>(results[0]).total.Text(), u"11.71"_s);
    QCOMPARE(results[1].kind, TCheckKind::Smoke);
    QVERIFY(results[1].law);
    QCOMPARE(LawOf<TLawSmokeResult>(results[1]).total.Text(), LawSmoke(snapshot).total.Text());
}

QTEST_GUILESS_MAIN(TestLawBasis)
#include "tst_law_basis.moc"
