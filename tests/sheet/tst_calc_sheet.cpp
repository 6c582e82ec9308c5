// The calculation sheet as a reader and a reviewer read it: every line of
// every page as the PDF's text gives it, for rooms that need a continued
// page, have no floor area and long names; the PDF's title and paper.
#include "checks/daylight_check.h"
#include "checks/law_daylight.h"
#include "sheet/calc_sheet.h"
#include "sheet/sheet_basis.h"
#include "sheet_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QDateTime kMoment(QDate(2026, 12, 24), QTime(9, 5, 3));

const QString kLongBuilding = u"見本邸（仮称）世田谷区三軒茶屋二丁目計画 新築工事 共同住宅Ａ棟 地上3階建て "
                              u"鉄筋コンクリート造 延べ面積 1,234.56 ㎡ 第1期 建築確認申請用 設計図書 第2版"_s;

// Ten daylighting rows of fittings with long symbols: the table goes on
// on a second page.
TRoomResult RoomWithTenRows(const QString &roomName = u"155号室 洋室0 南側の子供部屋（将来 2 室に分ける予定）"_s)
{
    return ExampleRoom(u"ex_worked_all_three"_s, u"house/2F/155号室 洋室0 南側の子供部屋.srm"_s, [&](TRoomProject &doc) {
        QStringList catalogue;
        for (int k = 1; k <= 10; ++k)
            catalogue << u"AW%1-南面-掃き出し窓-ペアガラス-網戸付き-シャッター付き,1.8,1.%2,1"_s.arg(k).arg(k + 10);
        FillFromCatalogueLines(doc.fittings, catalogue);
        ClearDaylight(doc);
        doc.buildingName = kLongBuilding;
        doc.roomName = roomName;
        for (int k = 0; k < 10; ++k)
            DaylightRow(doc, k, k, QString::number(1.1 + k * 0.5), u"3.2"_s);
        doc.selectVentilation = false;
        doc.selectSmoke = false;
    });
}

// The worked example with its floor area emptied.
TRoomResult RoomWithoutFloorArea()
{
    return ExampleRoom(u"ex_worked_all_three"_s, u"house/2F/156号室 洋室1 南側の子供部屋.srm"_s, [](TRoomProject &doc) {
        doc.buildingName = kLongBuilding;
        doc.roomName = u"156号室 洋室1 南側の子供部屋（将来 2 室に分ける予定）"_s;
        doc.floorAreaText.clear();
    });
}

TRoomResult RoomOfBuilding(const QString &building)
{
    return ExampleRoom(u"ex_worked_all_three"_s, u"room.srm"_s,
                       [&](TRoomProject &doc) { doc.buildingName = building; });
}

// The worked example in the law basis, all three checks.
TRoomResult LawWorkedExample()
{
    return ExampleRoom(
        u"ex_worked_all_three"_s, u"house/2F/洋室1.srm"_s, [](TRoomProject &doc) { doc.buildingName = u"見本邸"_s; },
        TBasis::Law);
}

// One 縁側 row whose factor the two bases take at different steps: classic
// ＯＫ 2.94 ≦ 3, law ＮＧ 3 ＞ 2.1.
TRoomResult VerandaRoom(TBasis basis)
{
    return ExampleRoom(
        u"ex_worked_all_three"_s, u"house/1F/縁側の間.srm"_s,
        [](TRoomProject &doc) {
            FillFromCatalogueLines(doc.fittings, {u"W5,1.5,2.0,1"_s});
            ClearDaylight(doc);
            doc.buildingName = u"見本邸"_s;
            doc.roomName = u"縁側の間"_s;
            doc.floorAreaText = u"21"_s;
            doc.zoningIndex = 1;
            doc.ratioIndex = 1;
            DaylightRow(doc, 0, 0, u"6"_s, u"25"_s);
            doc.daylightRows[0].specIndex = 1;
            doc.daylightRows[0].specText = u"縁側"_s;
            doc.selectVentilation = false;
            doc.selectSmoke = false;
        },
        basis);
}

// The worked example without a floor area, in the law basis.
TRoomResult LawRoomWithoutFloorArea()
{
    return ExampleRoom(
        u"ex_worked_all_three"_s, u"house/2F/洋室2.srm"_s,
        [](TRoomProject &doc) {
            doc.buildingName = u"見本邸"_s;
            doc.roomName = u"洋室2"_s;
            doc.floorAreaText.clear();
            doc.selectSmoke = false;
        },
        TBasis::Law);
}

QString WriteSheet(const QTemporaryDir &dir, const QVector<TRoomResult> &rooms,
                   TSheetBasisKind basis = TSheetBasisKind::Classic)
{
    TSheetOptions options;
    options.moment = kMoment;
    options.advise = true;
    options.basis = basis;
    const QString path = dir.filePath(u"sheet.pdf"_s);
    WriteBytes(path, CalculationSheetPdf(rooms, options));
    return path;
}

// Every line of every page, blanks folded: the summary, the room whose
// table goes on on a second page, the room without a floor area.
const QList<QStringList> kPages = {
    {
        u"建物名 見本邸（仮称）世田谷区三軒茶屋二丁目計画 新築工事 共同住宅Ａ棟 地上 計算基準 従来の計算"_s,
        u"3階建て 鉄筋コンクリート造 延べ面積 1,234.56 ㎡ 第1期…（全文は 1 ページ） 作成日時 2026/12/24 9:05:03"_s,
        u"採光・換気・排煙 計算書"_s,
        u"建物名 見本邸（仮称）世田谷区三軒茶屋二丁目計画 新築工事 共同住宅Ａ棟 地上3階建て 鉄筋コンク"_s,
        u"リート造 延べ面積 1,234.56 ㎡ 第1期 建築確認申請用 設計図書 第2版"_s,
        u"計算基準 従来の計算"_s,
        u"端数処理 開口面積（タテ×ヨコ）、採光補正係数、各行の有効面積、必要面積をそれぞれ小数第3位で四"_s,
        u"捨五入（法令の規定どおりの計算では有効面積を切り捨て、必要面積を切り上げ）"_s,
        u"対象外 法第28条第3項の特殊建築物の居室の換気設備、24 時間換気（法第28条の2第三号、令第20条"_s,
        u"の8）はこの計算書では確かめていません"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"作成 Sorami 0.06"_s,
        u"部屋数 計 2 室 ＯＫ 1 ＮＧ 0 要確認 1 エラー 0"_s,
        u"作成者"_s,
        u"設計者 資格 一級・二級・木造建築士 氏名 登録番号"_s,
        u"建築士事務所 名称 登録番号"_s,
        u"建築場所"_s,
        u"頁 ファイル 部屋名 床面積 採光 判定 換気 判定 排煙 判定"_s,
        u"(㎡) 必要/合計(㎡) 必要/合計(㎡) 必要/合計(㎡)"_s,
        u"2 house/2F/ 155号室 洋室0 南側の子供 12.5 ＯＫ 1.75/53.93 - -"_s,
        u"155号室 洋室0 南側の子供部屋.srm 部屋（将来 2 室に分ける予"_s,
        u"定）"_s,
        u"4 house/2F/ 156号室 洋室1 南側の子供 未入力 要確認※ 0/12.36 要確認※ 0/5.56 要確認※ 0/3.63"_s,
        u"156号室 洋室1 南側の子供部屋.srm 部屋（将来 2 室に分ける予"_s,
        u"定）"_s,
        u"判定の欄は 判定 必要面積/面積合計（㎡）。「-」は計算選択のない計算、「要確認」「ＮＧ【要確認】」は入力が欠けたまま判定し"_s,
        u"た計算（要確認は ＯＫ と数えません。各部屋のページに理由）"_s,
        u"※ は法令の規定どおりに計算すると判定が変わる、または判定できない計算（各部屋のページに法令の規定どおりの数値と理由）。"_s,
        u"※ の付いた計算は 3 件です。判定が異なるときは、法令の規定どおりの計算書（--basis law、画面では計算基準の「法令の規定どお"_s,
        u"り」）を提出してください"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 1/5"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸（仮称）世田谷区三軒茶屋二丁目計画 新築工事 共同住宅Ａ棟 地上 計算基準 従来の計算"_s,
        u"3階建て 鉄筋コンクリート造 延べ面積 1,234.56 ㎡ 第1期…（全文は 1 ページ） 作成日時 2026/12/24 9:05:03"_s,
        u"部屋 155号室 洋室0 南側の子供部屋（将来 2 室に分ける予定）"_s,
        u"ファイル house/2F/155号室 洋室0 南側の子供部屋.srm"_s,
        u"床面積 12.5 ㎡"_s,
        u"用途地域の区分 住居系（令第20条第2項第一号）"_s,
        u"居室の種類 住宅の居室、病院の病室、寄宿舎の寝室等（採光の割合 1/7）"_s,
        u"計算選択 採光"_s,
        u"端数処理 開口面積（タテ×ヨコ）、採光補正係数、各行の有効面積、必要面積をそれぞれ小数第3位で四捨五入（法"_s,
        u"令の規定どおりの計算では有効面積を切り捨て、必要面積を切り上げ）"_s,
        u"■ 採光 居室の採光"_s,
        u"根拠 法第28条第1項、令第19条第3項、令第20条"_s,
        u"補正係数 = 値 6 × D/H − 1.4（D/H は丸めずに計算し、表の D/H と各段の値は 0.001 未満を切り捨てて表示） → ×倍率（縁側"_s,
        u"0.7、天窓 3）→ 制限（d ≧ 7 m は 1 以上、d ＜ 7 m は 0 以上、道に面するものは 1 以上）→ 上限 3 → 小数第3位を四捨五入。"_s,
        u"d、h は開口部の直上にある建築物の各部分のうち、d / h が最も小さくなる部分の値（令第20条第2項）"_s,
        u"記号 タテ×ヨコ 開口面積 d h D/H 採光補正係数 仕様 道 数量 採光面積"_s,
        u"(m) (㎡) (m) (m) 値 ×倍率 制限 上限 採用 (㎡)"_s,
        u"① AW1-南面-掃 1.8×1.11 2 1.1 3.2 0.343 0.662 0.662 0.662 0.662 0.66 一般 1 1.32"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"② AW2-南面-掃 1.8×1.12 2.02 1.6 3.2 0.500 1.600 1.600 1.600 1.600 1.60 一般 1 3.23"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"③ AW3-南面-掃 1.8×1.13 2.03 2.1 3.2 0.656 2.537 2.537 2.537 2.537 2.54 一般 1 5.16"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"④ AW4-南面-掃 1.8×1.14 2.05 2.6 3.2 0.812 3.475 3.475 3.475 3.000 3.00 一般 1 6.15"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"⑤ AW5-南面-掃 1.8×1.15 2.07 3.1 3.2 0.968 4.412 4.412 4.412 3.000 3.00 一般 1 6.21"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"⑥ AW6-南面-掃 1.8×1.16 2.09 3.6 3.2 1.125 5.350 5.350 5.350 3.000 3.00 一般 1 6.27"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"⑦ AW7-南面-掃 1.8×1.17 2.11 4.1 3.2 1.281 6.287 6.287 6.287 3.000 3.00 一般 1 6.33"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"⑧ AW8-南面-掃 1.8×1.18 2.12 4.6 3.2 1.437 7.225 7.225 7.225 3.000 3.00 一般 1 6.36"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 2/5"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸（仮称）世田谷区三軒茶屋二丁目計画 新築工事 共同住宅Ａ棟 地上 計算基準 従来の計算"_s,
        u"3階建て 鉄筋コンクリート造 延べ面積 1,234.56 ㎡ 第1期…（全文は 1 ページ） 作成日時 2026/12/24 9:05:03"_s,
        u"部屋 155号室 洋室0 南側の子供部屋（将来 2 室に分ける予定） ■ 採光（続き）"_s,
        u"記号 タテ×ヨコ 開口面積 d h D/H 採光補正係数 仕様 道 数量 採光面積"_s,
        u"(m) (㎡) (m) (m) 値 ×倍率 制限 上限 採用 (㎡)"_s,
        u"⑨ AW9-南面-掃 1.8×1.19 2.14 5.1 3.2 1.593 8.162 8.162 8.162 3.000 3.00 一般 1 6.42"_s,
        u"き出し窓-ペ"_s,
        u"アガラス-網"_s,
        u"戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"⑩ AW10-南面- 1.8×1.2 2.16 5.6 3.2 1.750 9.100 9.100 9.100 3.000 3.00 一般 1 6.48"_s,
        u"掃き出し窓-"_s,
        u"ペアガラス-"_s,
        u"網戸付き-"_s,
        u"シャッター"_s,
        u"付き"_s,
        u"採光面積の合計 ∑ = 53.93 ㎡"_s,
        u"必要採光面積 = 床面積 12.5 × 0.14（1/7 を 0.14 として計算）= 1.75 ㎡（法令: 1.79 ㎡）"_s,
        u"端数処理のみ異なる数値があります（法令の規定どおりでは 必要 1.79 ㎡、合計 53.9 ㎡。各行の面積を切り捨て、必要面積を切"_s,
        u"り上げ）"_s,
        u"判定 ＯＫ 必要採光面積 1.75 ㎡ ≦ 採光面積の合計 53.93 ㎡ 余裕 +52.18 ㎡"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 3/5"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸（仮称）世田谷区三軒茶屋二丁目計画 新築工事 共同住宅Ａ棟 地上 計算基準 従来の計算"_s,
        u"3階建て 鉄筋コンクリート造 延べ面積 1,234.56 ㎡ 第1期…（全文は 1 ページ） 作成日時 2026/12/24 9:05:03"_s,
        u"部屋 156号室 洋室1 南側の子供部屋（将来 2 室に分ける予定）"_s,
        u"ファイル house/2F/156号室 洋室1 南側の子供部屋.srm"_s,
        u"床面積 未入力"_s,
        u"用途地域の区分 住居系（令第20条第2項第一号）"_s,
        u"居室の種類 住宅の居室、病院の病室、寄宿舎の寝室等（採光の割合 1/7）"_s,
        u"計算選択 採光、換気、排煙"_s,
        u"端数処理 開口面積（タテ×ヨコ）、採光補正係数、各行の有効面積、必要面積をそれぞれ小数第3位で四捨五入（法"_s,
        u"令の規定どおりの計算では有効面積を切り捨て、必要面積を切り上げ）"_s,
        u"■ 採光 居室の採光"_s,
        u"根拠 法第28条第1項、令第19条第3項、令第20条"_s,
        u"補正係数 = 値 6 × D/H − 1.4（D/H は丸めずに計算し、表の D/H と各段の値は 0.001 未満を切り捨てて表示） → ×倍率（縁側"_s,
        u"0.7、天窓 3）→ 制限（d ≧ 7 m は 1 以上、d ＜ 7 m は 0 以上、道に面するものは 1 以上）→ 上限 3 → 小数第3位を四捨五入。"_s,
        u"d、h は開口部の直上にある建築物の各部分のうち、d / h が最も小さくなる部分の値（令第20条第2項）"_s,
        u"記号 タテ×ヨコ 開口面積 d h D/H 採光補正係数 仕様 道 数量 採光面積"_s,
        u"(m) (㎡) (m) (m) 値 ×倍率 制限 上限 採用 (㎡)"_s,
        u"① W1 1.8×1.69 3.04 2.5 3.2 0.781 3.287 3.287 3.287 3.000 3.00 一般 1 9.12"_s,
        u"② W2 0.9×1.2 1.08 1 4 0.250 0.100 0.070 1.000 1.000 1.00 縁側 ○ 2 2.16"_s,
        u"③ T1 0.6×0.6 0.36 0.5 1 0.500 1.600 4.800 4.800 3.000 3.00 天窓 1 1.08"_s,
        u"採光面積の合計 ∑ = 12.36 ㎡"_s,
        u"必要採光面積 = 床面積 未入力（0 として計算）× 0.14（1/7 を 0.14 として計算）= 0 ㎡"_s,
        u"判定 要確認 必要採光面積 0 ㎡ ≦ 採光面積の合計 12.36 ㎡ 余裕 +12.36 ㎡"_s,
        u"※ 法令の規定どおりでは 判定できません（床面積が未入力）"_s,
        u"【要確認】床面積が未入力です。必要面積を 0 として判定しています"_s,
        u"■ 換気 居室の換気"_s,
        u"根拠 法第28条第2項"_s,
        u"記号 タテ×ヨコ 開口率 数量 換気面積"_s,
        u"(m) (㎡)"_s,
        u"① W1 1.8×1.69 1 1 3.04"_s,
        u"② W2 0.9×1.2 1 2 2.16"_s,
        u"③ T1 0.6×0.6 1 1 0.36"_s,
        u"換気面積の合計 ∑ = 5.56 ㎡"_s,
        u"必要換気面積 = 床面積 未入力（0 として計算）× 1/20 = 0 ㎡"_s,
        u"判定 要確認 必要換気面積 0 ㎡ ≦ 換気面積の合計 5.56 ㎡ 余裕 +5.56 ㎡"_s,
        u"※ 法令の規定どおりでは 判定できません（床面積が未入力）"_s,
        u"【要確認】床面積が未入力です。必要面積を 0 として判定しています"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 4/5"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸（仮称）世田谷区三軒茶屋二丁目計画 新築工事 共同住宅Ａ棟 地上 計算基準 従来の計算"_s,
        u"3階建て 鉄筋コンクリート造 延べ面積 1,234.56 ㎡ 第1期…（全文は 1 ページ） 作成日時 2026/12/24 9:05:03"_s,
        u"部屋 156号室 洋室1 南側の子供部屋（将来 2 室に分ける予定）（続き）"_s,
        u"■ 排煙 排煙上の無窓居室の判定（天井から 80 cm 以内の開口部）"_s,
        u"根拠 令第116条の2第1項第二号"_s,
        u"算入高さ = 有効高さ（未入力または 0 のときはタテ）、ただし 0.8 m まで（天井から 80 cm 以内）"_s,
        u"記号 タテ×ヨコ 有効高さ 算入高さ 開口率 数量 排煙面積"_s,
        u"(m) (m) (m) (㎡)"_s,
        u"① W1 1.8×1.69 - 0.8 1 1 1.35"_s,
        u"② W2 0.9×1.2 - 0.8 1 2 1.92"_s,
        u"③ T1 0.6×0.6 - 0.6 1 1 0.36"_s,
        u"①、②、③ は有効高さが未入力のため、開口部が天井から 80 cm 以内にあるとみなしています"_s,
        u"排煙面積の合計 ∑ = 3.63 ㎡"_s,
        u"必要排煙面積 = 床面積 未入力（0 として計算）× 1/50 = 0 ㎡"_s,
        u"判定 要確認 必要排煙面積 0 ㎡ ≦ 排煙面積の合計 3.63 ㎡ 余裕 +3.63 ㎡"_s,
        u"※ 法令の規定どおりでは 判定できません（床面積が未入力）"_s,
        u"【要確認】床面積が未入力です。必要面積を 0 として判定しています"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 5/5"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
};

// The law basis: the worked example with every step of the coefficient in
// the law's order, the 縁側 room it finds ＮＧ, and a room without a floor
// area, which it cannot judge.
const QList<QStringList> kLawPages = {
    {
        u"建物名 見本邸 計算基準 法令の規定どおり"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"採光・換気・排煙 計算書"_s,
        u"建物名 見本邸"_s,
        u"計算基準 法令の規定どおり"_s,
        u"端数処理 各行の有効面積は 0.01 ㎡ 未満を切り捨て、必要面積は 0.01 ㎡ 未満を切り上げ（安全側）。法"_s,
        u"令の数値より各行 0.01 ㎡ 未満、必要面積 0.01 ㎡ 未満だけ厳しくなります"_s,
        u"対象外 法第28条第3項の特殊建築物の居室の換気設備、24 時間換気（法第28条の2第三号、令第20条"_s,
        u"の8）はこの計算書では確かめていません"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"作成 Sorami 0.06"_s,
        u"部屋数 計 3 室 ＯＫ 1 ＮＧ 1 エラー 1"_s,
        u"作成者"_s,
        u"設計者 資格 一級・二級・木造建築士 氏名 登録番号"_s,
        u"建築士事務所 名称 登録番号"_s,
        u"建築場所"_s,
        u"頁 ファイル 部屋名 床面積 採光 判定 換気 判定 排煙 判定"_s,
        u"(㎡) 必要/合計(㎡) 必要/合計(㎡) 必要/合計(㎡)"_s,
        u"2 house/2F/洋室1.srm 洋室1 12.5 ＯＫ 1.79/11.71 ＯＫ 0.63/5.56 ＯＫ 0.25/3.63"_s,
        u"3 house/1F/縁側の間.srm 縁側の間 21 ＮＧ 3/2.1 - -"_s,
        u"4 house/2F/洋室2.srm 洋室2 未入力 判定できません 判定できません -"_s,
        u"（床面積が未入 （床面積が未入"_s,
        u"力） 力）"_s,
        u"判定の欄は 判定 必要面積/面積合計（㎡）。「-」は計算選択のない計算、「判定できません」は入力が欠けているか誤っていて判定"_s,
        u"できない計算"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 1/4"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸 計算基準 法令の規定どおり"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"部屋 洋室1"_s,
        u"ファイル house/2F/洋室1.srm"_s,
        u"床面積 12.5 ㎡"_s,
        u"用途地域の区分 住居系（令第20条第2項第一号）"_s,
        u"居室の種類 住宅の居室、病院の病室、寄宿舎の寝室等（採光の割合 1/7）"_s,
        u"計算選択 採光、換気、排煙"_s,
        u"端数処理 各行の有効面積は 0.01 ㎡ 未満を切り捨て、必要面積は 0.01 ㎡ 未満を切り上げ（安全側）。法令の数値"_s,
        u"より各行 0.01 ㎡ 未満、必要面積 0.01 ㎡ 未満だけ厳しくなります"_s,
        u"■ 採光 居室の採光"_s,
        u"根拠 法第28条第1項、令第19条第3項、令第20条"_s,
        u"補正係数 = 値 6 × d / h − 1.4（d / h は丸めずに計算し、0.001 未満を切り捨て）→ 制限（道に面するものは 1 以上、d ≧ 7 m は"_s,
        u"1 以上、d ＜ 7 m は 0 以上）→ ×倍率（縁側 0.7、天窓 3）→ 上限 3。h = 0（直上に建築物がない）は 3。d、h は開口部の直上"_s,
        u"にある建築物の各部分のうち、d / h が最も小さくなる部分の値（令第20条第2項）"_s,
        u"記号 タテ×ヨコ 開口面積 d h D/H 採光補正係数 仕様 道 数量 採光面積"_s,
        u"(m) (㎡) (m) (m) 値 制限 ×倍率 上限 (㎡)"_s,
        u"① W1 1.8×1.69 3.042 2.5 3.2 0.781 3.287 3.287 3.287 3.000 一般 1 9.12"_s,
        u"② W2 0.9×1.2 1.08 1 4 0.250 0.100 1.000 0.700 0.700 縁側 ○ 2 1.51"_s,
        u"③ T1 0.6×0.6 0.36 0.5 1 0.500 1.600 1.600 4.800 3.000 天窓 1 1.08"_s,
        u"採光面積の合計 ∑ = 11.71 ㎡"_s,
        u"必要採光面積（㎡） = 床面積 12.5 × 1/7 = 1.79（切り上げ）"_s,
        u"判定 ＯＫ 必要採光面積 1.79 ㎡ ≦ 採光面積の合計 11.71 ㎡ 余裕 +9.92 ㎡"_s,
        u"■ 換気 居室の換気"_s,
        u"根拠 法第28条第2項"_s,
        u"記号 タテ×ヨコ 開口率 数量 換気面積"_s,
        u"(m) (㎡)"_s,
        u"① W1 1.8×1.69 1 1 3.04"_s,
        u"② W2 0.9×1.2 1 2 2.16"_s,
        u"③ T1 0.6×0.6 1 1 0.36"_s,
        u"換気面積の合計 ∑ = 5.56 ㎡"_s,
        u"必要換気面積（㎡） = 床面積 12.5 × 1/20 = 0.63（切り上げ）"_s,
        u"判定 ＯＫ 必要換気面積 0.63 ㎡ ≦ 換気面積の合計 5.56 ㎡ 余裕 +4.93 ㎡"_s,
        u"■ 排煙 排煙上の無窓居室の判定（天井から 80 cm 以内の開口部）"_s,
        u"根拠 令第116条の2第1項第二号"_s,
        u"算入高さ = 有効高さ、タテ、0.8 m のうち最も小さい値（天井から 80 cm 以内の部分）。有効高さが未入力の行はタテと 0.8 m"_s,
        u"の小さい方"_s,
        u"記号 タテ×ヨコ 有効高さ 算入高さ 開口率 数量 排煙面積"_s,
        u"(m) (m) (m) (㎡)"_s,
        u"① W1 1.8×1.69 - 0.8 1 1 1.35"_s,
        u"② W2 0.9×1.2 - 0.8 1 2 1.92"_s,
        u"③ T1 0.6×0.6 - 0.6 1 1 0.36"_s,
        u"①、②、③ は有効高さが未入力のため、開口部が天井から 80 cm 以内にあるとみなしています"_s,
        u"排煙面積の合計 ∑ = 3.63 ㎡"_s,
        u"必要排煙面積（㎡） = 床面積 12.5 × 1/50 = 0.25"_s,
        u"判定 ＯＫ 必要排煙面積 0.25 ㎡ ≦ 排煙面積の合計 3.63 ㎡ 余裕 +3.38 ㎡"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 2/4"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸 計算基準 法令の規定どおり"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"部屋 縁側の間"_s,
        u"ファイル house/1F/縁側の間.srm"_s,
        u"床面積 21 ㎡"_s,
        u"用途地域の区分 工業系（令第20条第2項第二号）"_s,
        u"居室の種類 住宅の居室、病院の病室、寄宿舎の寝室等（採光の割合 1/7）"_s,
        u"計算選択 採光"_s,
        u"端数処理 各行の有効面積は 0.01 ㎡ 未満を切り捨て、必要面積は 0.01 ㎡ 未満を切り上げ（安全側）。法令の数値"_s,
        u"より各行 0.01 ㎡ 未満、必要面積 0.01 ㎡ 未満だけ厳しくなります"_s,
        u"■ 採光 居室の採光"_s,
        u"根拠 法第28条第1項、令第19条第3項、令第20条"_s,
        u"補正係数 = 値 8 × d / h − 1（d / h は丸めずに計算し、0.001 未満を切り捨て）→ 制限（道に面するものは 1 以上、d ≧ 5 m は 1"_s,
        u"以上、d ＜ 5 m は 0 以上）→ ×倍率（縁側 0.7、天窓 3）→ 上限 3。h = 0（直上に建築物がない）は 3。d、h は開口部の直上に"_s,
        u"ある建築物の各部分のうち、d / h が最も小さくなる部分の値（令第20条第2項）"_s,
        u"記号 タテ×ヨコ 開口面積 d h D/H 採光補正係数 仕様 道 数量 採光面積"_s,
        u"(m) (㎡) (m) (m) 値 制限 ×倍率 上限 (㎡)"_s,
        u"① W5 1.5×2 3 6 25 0.240 0.920 1.000 0.700 0.700 縁側 1 2.1"_s,
        u"採光面積の合計 ∑ = 2.1 ㎡"_s,
        u"必要採光面積（㎡） = 床面積 21 × 1/7 = 3"_s,
        u"判定 ＮＧ 必要採光面積 3 ㎡ ＞ 採光面積の合計 2.1 ㎡ 余裕 -0.9 ㎡"_s,
        u"ＯＫにするには（どれか一つ、ほかの行はそのまま）:"_s,
        u"①W5 数量 2"_s,
        u"①W5 水平距離 7.6 m"_s,
        u"注意: 割合 1/10 なら ＯＫ です。割合を 1/10 とできるのは、住宅の居住のための居室で、床面で 50 lx 以上の照明設備を"_s,
        u"設け、その照明設備を図面に示したときに限ります。確認してください（建築基準法施行令第19条第3項ただし書、昭和"_s,
        u"55年建設省告示第1800号（令和5年改正））"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 3/4"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸 計算基準 法令の規定どおり"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"部屋 洋室2"_s,
        u"ファイル house/2F/洋室2.srm"_s,
        u"床面積 未入力"_s,
        u"用途地域の区分 住居系（令第20条第2項第一号）"_s,
        u"居室の種類 住宅の居室、病院の病室、寄宿舎の寝室等（採光の割合 1/7）"_s,
        u"計算選択 採光、換気"_s,
        u"端数処理 各行の有効面積は 0.01 ㎡ 未満を切り捨て、必要面積は 0.01 ㎡ 未満を切り上げ（安全側）。法令の数値"_s,
        u"より各行 0.01 ㎡ 未満、必要面積 0.01 ㎡ 未満だけ厳しくなります"_s,
        u"■ 採光 居室の採光"_s,
        u"根拠 法第28条第1項、令第19条第3項、令第20条"_s,
        u"判定 判定できません（床面積が未入力）"_s,
        u"入力が欠けているか誤っているため、この計算は判定していません"_s,
        u"入力された開口部: ①W1、②W2、③T1"_s,
        u"■ 換気 居室の換気"_s,
        u"根拠 法第28条第2項"_s,
        u"判定 判定できません（床面積が未入力）"_s,
        u"入力が欠けているか誤っているため、この計算は判定していません"_s,
        u"入力された開口部: ①W1、②W2、③T1"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 4/4"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
};


// The 縁側 room in the classic basis: its ＯＫ with the law basis's ＮＧ
// boxed under it, and marked in the summary.
const QList<QStringList> kVerandaClassicPages = {
    {
        u"建物名 見本邸 計算基準 従来の計算"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"採光・換気・排煙 計算書"_s,
        u"建物名 見本邸"_s,
        u"計算基準 従来の計算"_s,
        u"端数処理 開口面積（タテ×ヨコ）、採光補正係数、各行の有効面積、必要面積をそれぞれ小数第3位で四"_s,
        u"捨五入（法令の規定どおりの計算では有効面積を切り捨て、必要面積を切り上げ）"_s,
        u"対象外 法第28条第3項の特殊建築物の居室の換気設備、24 時間換気（法第28条の2第三号、令第20条"_s,
        u"の8）はこの計算書では確かめていません"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"作成 Sorami 0.06"_s,
        u"部屋数 計 1 室 ＯＫ 1 ＮＧ 0 エラー 0"_s,
        u"作成者"_s,
        u"設計者 資格 一級・二級・木造建築士 氏名 登録番号"_s,
        u"建築士事務所 名称 登録番号"_s,
        u"建築場所"_s,
        u"頁 ファイル 部屋名 床面積 採光 判定 換気 判定 排煙 判定"_s,
        u"(㎡) 必要/合計(㎡) 必要/合計(㎡) 必要/合計(㎡)"_s,
        u"2 house/1F/縁側の間.srm 縁側の間 21 ＯＫ※ 2.94/3 - -"_s,
        u"判定の欄は 判定 必要面積/面積合計（㎡）。「-」は計算選択のない計算、「要確認」「ＮＧ【要確認】」は入力が欠けたまま判定し"_s,
        u"た計算（要確認は ＯＫ と数えません。各部屋のページに理由）"_s,
        u"※ は法令の規定どおりに計算すると判定が変わる、または判定できない計算（各部屋のページに法令の規定どおりの数値と理由）。"_s,
        u"※ の付いた計算は 1 件です。判定が異なるときは、法令の規定どおりの計算書（--basis law、画面では計算基準の「法令の規定どお"_s,
        u"り」）を提出してください"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 1/2"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
    {
        u"建物名 見本邸 計算基準 従来の計算"_s,
        u"作成日時 2026/12/24 9:05:03"_s,
        u"部屋 縁側の間"_s,
        u"ファイル house/1F/縁側の間.srm"_s,
        u"床面積 21 ㎡"_s,
        u"用途地域の区分 工業系（令第20条第2項第二号）"_s,
        u"居室の種類 住宅の居室、病院の病室、寄宿舎の寝室等（採光の割合 1/7）"_s,
        u"計算選択 採光"_s,
        u"端数処理 開口面積（タテ×ヨコ）、採光補正係数、各行の有効面積、必要面積をそれぞれ小数第3位で四捨五入（法"_s,
        u"令の規定どおりの計算では有効面積を切り捨て、必要面積を切り上げ）"_s,
        u"■ 採光 居室の採光"_s,
        u"根拠 法第28条第1項、令第19条第3項、令第20条"_s,
        u"補正係数 = 値 8 × D/H − 1（D/H は丸めずに計算し、表の D/H と各段の値は 0.001 未満を切り捨てて表示） → ×倍率（縁側"_s,
        u"0.7、天窓 3）→ 制限（d ≧ 5 m は 1 以上、d ＜ 5 m は 0 以上、道に面するものは 1 以上）→ 上限 3 → 小数第3位を四捨五入。"_s,
        u"d、h は開口部の直上にある建築物の各部分のうち、d / h が最も小さくなる部分の値（令第20条第2項）"_s,
        u"記号 タテ×ヨコ 開口面積 d h D/H 採光補正係数 仕様 道 数量 採光面積"_s,
        u"(m) (㎡) (m) (m) 値 ×倍率 制限 上限 採用 (㎡)"_s,
        u"① W5 1.5×2 3 6 25 0.240 0.920 0.644 1.000 1.000 1.00 縁側 1 3（法令:"_s,
        u"2.1）"_s,
        u"採光面積の合計 ∑ = 3 ㎡（法令: 2.1 ㎡）"_s,
        u"必要採光面積 = 床面積 21 × 0.14（1/7 を 0.14 として計算）= 2.94 ㎡（法令: 3 ㎡）"_s,
        u"判定 ＯＫ 必要採光面積 2.94 ㎡ ≦ 採光面積の合計 3 ㎡ 余裕 +0.06 ㎡"_s,
        u"※ 法令の規定どおりでは ＮＧ（必要 3 ㎡ ＞ 合計 2.1 ㎡）：縁側・天窓の倍率は制限の後に乗じる（令第20条第2項）、"_s,
        u"割合 1/7 を端数なしで計算（令第19条第3項）。法令の規定どおりで算入する行: ①"_s,
        u"注意（法令の規定どおりでは ＮＧ）: 割合 1/10 なら ＯＫ です。割合を 1/10 とできるのは、住宅の居住のための居室"_s,
        u"で、床面で 50 lx 以上の照明設備を設け、その照明設備を図面に示したときに限ります。確認してください（建築基準法"_s,
        u"施行令第19条第3項ただし書、昭和55年建設省告示第1800号（令和5年改正））"_s,
        u"Sorami 0.06 ／ 採光・換気・排煙 計算書 2/2"_s,
        u"作成者 設計者 建築士事務所"_s,
    },
};


void ComparePages(const QList<QStringList> &pages, const QList<QStringList> &expected)
{
    QCOMPARE(pages.size(), expected.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The first line that differs, named by its page and line.
        for (qsizetype k = 0; k < std::max(pages.at(i).size(), expected.at(i).size()); ++k) {
            const QString where = u"page %1, line %2: "_s.arg(i + 1).arg(k + 1);
            QCOMPARE(where + pages.at(i).value(k), where + expected.at(i).value(k));
        }
    }
}

} // namespace

class TestCalcSheet final : public QObject
{
    Q_OBJECT

private slots:
    void pagesAsAReviewerReadsThem()
    {
        QTemporaryDir dir;
        ComparePages(PdfPageLines(WriteSheet(dir, {RoomWithTenRows(), RoomWithoutFloorArea()})), kPages);
    }

    void lawPagesAsAReviewerReadsThem()
    {
        QTemporaryDir dir;
        ComparePages(PdfPageLines(WriteSheet(dir, {LawWorkedExample(), VerandaRoom(TBasis::Law), LawRoomWithoutFloorArea()},
                                             TSheetBasisKind::Law)),
                     kLawPages);
    }

    void classicVerdictTheLawReverses()
    {
        QTemporaryDir dir;
        ComparePages(PdfPageLines(WriteSheet(dir, {VerandaRoom(TBasis::Classic)})), kVerandaClassicPages);
    }

    // A name too long for the head of a continued page is cut there with
    // the page that holds it whole; where it is printed whole, it is wrapped.
    void longRoomNameWholeOnItsFirstPage()
    {
        QString name;
        while (name.size() < 300)
            name += u"155号室 洋室0 南側の子供部屋、"_s;
        QTemporaryDir dir;
        const QList<QStringList> pages = PdfPageLines(WriteSheet(dir, {RoomWithTenRows(name)}));
        QCOMPARE(pages.size(), 3);
        // Page 2: the heading, then the name's lines up to the file's line.
        const QStringList &first = pages.at(1);
        const qsizetype file = first.indexOf(u"ファイル house/2F/155号室 洋室0 南側の子供部屋.srm"_s);
        QVERIFY2(file > 2, qPrintable(first.join(u'\n')));
        QString printed = first.mid(2, file - 2).join(u' ');
        QCOMPARE(printed.remove(u' '), QString(u"部屋 "_s + name).remove(u' '));
        const QStringList &next = pages.at(2);
        QVERIFY2(next.at(2).startsWith(u"部屋 155号室 洋室0 南側の子供部屋、"_s), qPrintable(next.at(2)));
        QVERIFY2(next.at(3).endsWith(u"…（全文は 2 ページ）"_s), qPrintable(next.at(3)));
        QCOMPARE(next.at(4), u"■ 採光（続き）"_s);
    }

    // A classic figure the law basis computes otherwise beyond rounding has
    // the law's beside it, row by row and in the totals: a 有効高さ of 0
    // counts nothing in the law basis, a row without a fitting before
    // others ends the classic list only.
    void lawFiguresBeside_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QStringList>("lines"); // consecutive lines of the room's page
        QTest::newRow("有効高さ 0") << u"ex_smoke_heights"_s
                                  << QStringList{u"⑤ L 0.6×1 0 0.6 1 2 1.2（法令:"_s, u"0）"_s};
        QTest::newRow("有効高さ 0, the total") << u"ex_smoke_heights"_s
                                            << QStringList{u"排煙面積の合計 ∑ = 3.9 ㎡（法令: 2.7 ㎡）"_s};
        QTest::newRow("rows after one without a fitting")
            << u"ex_vent_no_fitting"_s << QStringList{u"換気面積の合計 ∑ = 0 ㎡（法令: 1.52 ㎡）"_s};
    }
    void lawFiguresBeside()
    {
        QFETCH(QString, example);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QList<QStringList> pages = PdfPageLines(WriteSheet(dir, {ExampleRoom(example, u"room.srm"_s)}));
        QCOMPARE(pages.size(), 2);
        const QStringList &page = pages.at(1);
        QVERIFY2(page.mid(page.indexOf(lines.first()), lines.size()) == lines, qPrintable(page.join(u'\n')));
    }

    // The 作成者 box on the summary page and the author at every page's
    // foot, from the author record the checker or the window passes.
    void authorOnEveryPage()
    {
        TSheetOptions options;
        options.moment = kMoment;
        options.author = {u"山田 太郎"_s, u"木造建築士"_s, u"第1234号"_s, u"山田設計"_s, u"第56号"_s};
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sheet.pdf"_s);
        WriteBytes(path, CalculationSheetPdf({VerandaRoom(TBasis::Classic)}, options));
        QCOMPARE(PdfInfo(path, u"Author"_s), u"山田 太郎"_s);
        const QList<QStringList> pages = PdfPageLines(path);
        QCOMPARE(pages.size(), 2);
        const QStringList box = {u"作成者"_s, u"設計者 資格 木造建築士 氏名 山田 太郎 登録番号 第1234号"_s,
                                 u"建築士事務所 名称 山田設計 登録番号 第56号"_s, u"建築場所"_s};
        QCOMPARE(pages.at(0).mid(pages.at(0).indexOf(box.first()), box.size()), box);
        for (const QStringList &page : pages)
            QCOMPARE(page.constLast(), u"作成者 設計者 木造建築士 山田 太郎（登録番号 第1234号） 建築士事務所 山田設計（登録番号 第56号）"_s);
    }

    // What a room page says of the room before its checks: the building at
    // its head, and the daylighting inputs only where daylighting is ticked.
    void roomParticulars_data()
    {
        QTest::addColumn<TBasis>("basis");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QStringList>("lines"); // the room page's first lines, up to 計算選択
        const QStringList ventilationOnly = {
            u"建物名 見本邸 計算基準 従来の計算"_s, u"作成日時 2026/12/24 9:05:03"_s, u"部屋 洋室1"_s,
            u"ファイル 換気.srm"_s, u"床面積 12.5 ㎡"_s, u"計算選択 換気、排煙"_s};
        QStringList lawVentilationOnly = ventilationOnly;
        lawVentilationOnly[0] = u"建物名 見本邸 計算基準 法令の規定どおり"_s;
        QTest::newRow("daylighting not ticked") << TBasis::Classic << false << ventilationOnly;
        QTest::newRow("daylighting not ticked, law basis") << TBasis::Law << false << lawVentilationOnly;
        const QStringList unreadable = {u"建物名 不明（ファイルを読めません） 計算基準 従来の計算"_s,
                                        u"作成日時 2026/12/24 9:05:03"_s, u"部屋 （部屋名 未入力）"_s,
                                        u"ファイル 換気.srm"_s, u"【エラー】''garbage'' は整数ではありません。"_s};
        QTest::newRow("a file that cannot be read") << TBasis::Classic << true << unreadable;
    }
    void roomParticulars()
    {
        QFETCH(TBasis, basis);
        QFETCH(bool, unreadable);
        QFETCH(QStringList, lines);
        const TRoomResult room = unreadable ? CheckRoomBytes("garbage\n", u"換気.srm"_s, basis)
                                            : ExampleRoom(
                                                  u"ex_worked_all_three"_s, u"換気.srm"_s,
                                                  [](TRoomProject &doc) {
                                                      doc.buildingName = u"見本邸"_s;
                                                      doc.selectDaylight = false;
                                                  },
                                                  basis);
        QTemporaryDir dir;
        const QList<QStringList> pages = PdfPageLines(WriteSheet(dir, {room}, SheetBasisKindOf(basis)));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(1).mid(0, lines.size()), lines);
        // The summary page names no building it does not know either.
        QCOMPARE(pages.at(0).value(3), unreadable ? u"建物名 不明（ファイルを読めません）"_s : u"建物名 見本邸"_s);
    }

    // A room's path below the folder it was listed from, on the summary
    // and on its page; the window's room by its file's name alone.
    void printedPaths_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("screen");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("printed");
        QTest::newRow("below the folder") << QStringList{u"house"_s} << false << u"house/2F/洋室1.srm"_s
                                          << u"2F/洋室1.srm"_s;
        QTest::newRow("folder given with its slash") << QStringList{u"/home/u/house/"_s} << false
                                                     << u"/home/u/house/2F/洋室1.srm"_s << u"2F/洋室1.srm"_s;
        QTest::newRow("the nearest of two folders") << QStringList{u"/home/u"_s, u"/home/u/house"_s} << false
                                                    << u"/home/u/house/洋室1.srm"_s << u"洋室1.srm"_s;
        QTest::newRow("a file given by itself") << QStringList{u"house"_s} << false << u"other/洋室1.srm"_s
                                                << u"other/洋室1.srm"_s;
        QTest::newRow("the window") << QStringList() << true << u"/home/u/house/2F/洋室1.srm"_s << u"洋室1.srm"_s;
    }
    void printedPaths()
    {
        QFETCH(QStringList, folders);
        QFETCH(bool, screen);
        QFETCH(QString, file);
        QFETCH(QString, printed);
        const TRoomResult room = ExampleRoom(u"ex_worked_all_three"_s, file, [](TRoomProject &doc) {
            doc.selectVentilation = false;
            doc.selectSmoke = false;
        });
        TSheetOptions options;
        options.moment = kMoment;
        options.folders = folders;
        if (screen)
            options.screen = TScreenRoom();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sheet.pdf"_s);
        WriteBytes(path, CalculationSheetPdf({room}, options));
        const QList<QStringList> pages = PdfPageLines(path);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages.at(0).filter(u"ＯＫ 1.75/12.36"_s).value(0).startsWith(u"2 "_s + printed + u' '),
                 qPrintable(pages.at(0).join(u'\n')));
        QVERIFY2(pages.at(1).contains(u"ファイル "_s + printed), qPrintable(pages.at(1).join(u'\n')));
        // The folders are named once, on the summary page.
        QCOMPARE(pages.at(0).filter(u"フォルダ"_s), folders.isEmpty() ? QStringList()
                                                                      : QStringList{u"フォルダ "_s + folders.join(u'、')});
    }

    // The ratios 1/5, 1/10 and 1/20 each with their own use, heading and
    // articles; only 1/20, the windowless-room test, says what its ＮＧ means.
    void ratioHeadings_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("law");
        QTest::addColumn<QString>("floor");
        QTest::addColumn<QStringList>("use"); // its lines
        QTest::addColumn<QStringList>("section"); // its heading and articles
        QTest::addColumn<QStringList>("verdict"); // the requirement, the verdict and the line after it
        const QString toPass = u"ＯＫにするには（どれか一つ、ほかの行はそのまま）:"_s;
        const QStringList daylighting = {u"■ 採光 居室の採光"_s, u"根拠 法第28条第1項、令第19条第3項、令第20条"_s};
        const QStringList windowless = {u"■ 採光 無窓居室の判定"_s, u"根拠 令第116条の2第1項第一号、令第20条"_s};
        const QString isWindowless = u"採光上の無窓居室にあたります（令第116条の2第1項第一号）"_s;
        QTest::newRow("1/5") << 0 << false << u"100"_s << QStringList{u"居室の種類 学校教室等（採光の割合 1/5）"_s} << daylighting
                             << QStringList{u"必要採光面積 = 床面積 100 × 1/5 = 20 ㎡"_s,
                                            u"判定 ＮＧ 必要採光面積 20 ㎡ ＞ 採光面積の合計 12.36 ㎡ 余裕 -7.64 ㎡"_s, toPass};
        QTest::newRow("1/10") << 2 << false << u"200"_s << QStringList{u"居室の種類 大学等の教室、病院等の談話室・娯楽室等、床面で 50 lx 以上の照明設備を設けた住宅の居室（採光の割"_s, u"合 1/10、住宅の居室は令第19条第3項ただし書による）"_s} << daylighting
                              << QStringList{u"必要採光面積 = 床面積 200 × 1/10 = 20 ㎡"_s,
                                             u"判定 ＮＧ 必要採光面積 20 ㎡ ＞ 採光面積の合計 12.36 ㎡ 余裕 -7.64 ㎡"_s, toPass};
        QTest::newRow("1/20") << 3 << false << u"300"_s << QStringList{u"居室の種類 その他（採光の割合 1/20）"_s} << windowless
                              << QStringList{u"必要採光面積 = 床面積 300 × 1/20 = 15 ㎡"_s,
                                             u"判定 ＮＧ 必要採光面積 15 ㎡ ＞ 採光面積の合計 12.36 ㎡ 余裕 -2.64 ㎡"_s,
                                             isWindowless};
        QTest::newRow("1/7, law basis, rounded up to 1.90")
            << 1 << true << u"13.29"_s << QStringList{u"居室の種類 住宅の居室、病院の病室、寄宿舎の寝室等（採光の割合 1/7）"_s}
            << daylighting
            << QStringList{u"必要採光面積（㎡） = 床面積 13.29 × 1/7 = 1.90（切り上げ）"_s,
                           u"判定 ＯＫ 必要採光面積 1.9 ㎡ ≦ 採光面積の合計 11.71 ㎡ 余裕 +9.81 ㎡"_s};
        QTest::newRow("1/10, law basis")
            << 2 << true << u"200"_s << QStringList{u"居室の種類 大学等の教室、病院等の談話室・娯楽室等、床面で 50 lx 以上の照明設備を設けた住宅の居室（採光の割"_s, u"合 1/10、住宅の居室は令第19条第3項ただし書による）"_s} << daylighting
            << QStringList{u"必要採光面積（㎡） = 床面積 200 × 1/10 = 20"_s,
                           u"判定 ＮＧ 必要採光面積 20 ㎡ ＞ 採光面積の合計 11.71 ㎡ 余裕 -8.29 ㎡"_s, toPass};
        QTest::newRow("1/20, law basis")
            << 3 << true << u"300"_s << QStringList{u"居室の種類 その他（採光の割合 1/20）"_s} << windowless
            << QStringList{u"必要採光面積（㎡） = 床面積 300 × 1/20 = 15"_s,
                           u"判定 ＮＧ 必要採光面積 15 ㎡ ＞ 採光面積の合計 11.71 ㎡ 余裕 -3.29 ㎡"_s, isWindowless};
    }
    void ratioHeadings()
    {
        QFETCH(int, ratio);
        QFETCH(bool, law);
        QFETCH(QString, floor);
        QFETCH(QStringList, use);
        QFETCH(QStringList, section);
        QFETCH(QStringList, verdict);
        const TBasis basis = law ? TBasis::Law : TBasis::Classic;
        const TRoomResult room = ExampleRoom(
            u"ex_worked_all_three"_s, u"病室.srm"_s,
            [&](TRoomProject &doc) {
                doc.ratioIndex = ratio;
                doc.floorAreaText = floor;
                doc.selectVentilation = false;
                doc.selectSmoke = false;
            },
            basis);
        QTemporaryDir dir;
        const QList<QStringList> pages = PdfPageLines(WriteSheet(dir, {room}, SheetBasisKindOf(basis)));
        QCOMPARE(pages.size(), 2);
        const QStringList &page = pages.at(1);
        const QString shown = page.join(u'\n');
        QVERIFY2(page.mid(page.indexOf(use.first()), use.size()) == use, qPrintable(shown));
        QVERIFY2(page.mid(page.indexOf(section.first()), section.size()) == section, qPrintable(shown));
        QVERIFY2(page.mid(page.indexOf(verdict.first()), verdict.size()) == verdict, qPrintable(shown));
    }

    // A fire-use room's ventilation and the smoke exhaust each with their
    // heading and articles, and what their ＮＧ means (a paragraph the page
    // may break anywhere).
    void whatAnNgMeans_data()
    {
        QTest::addColumn<QStringList>("section");
        QTest::addColumn<QString>("whenNg");
        QTest::newRow("fire-use room")
            << QStringList{u"■ 換気 火気使用室（換気設備を設けない場合）"_s, u"根拠 法第28条第3項、令第20条の3第1項第二号"_s,
                           u"条件 換気設備を設けないことができるのは、床面積の合計が 100 ㎡ 以内の住宅または住戸の調理室で、火を使用する設備・器"_s,
                           u"具の発熱量の合計が 12 kW 以下のものに限ります（令第20条の3第1項第二号）。確認してください"_s}
            << u"換気設備を設けなければなりません（法第28条第3項。換気設備の技術的基準は令第20条の3第2項）"_s;
        QTest::newRow("smoke exhaust")
            << QStringList{u"■ 排煙 排煙上の無窓居室の判定（天井から 80 cm 以内の開口部）"_s, u"根拠 令第116条の2第1項第二号"_s}
            << u"令第126条の2 により排煙設備が必要です（平成12年建設省告示第1436号第四号イなどに該当する居室は除かれます）。"
               u"排煙設備の設計（令第126条の3）はこの計算書の対象外です"_s;
    }
    void whatAnNgMeans()
    {
        QFETCH(QStringList, section);
        QFETCH(QString, whenNg);
        const TRoomResult room = ExampleRoom(u"ex_worked_all_three"_s, u"台所.srm"_s, [](TRoomProject &doc) {
            doc.floorAreaText = u"500"_s;
            doc.fireRoom = true;
            doc.selectDaylight = false;
        });
        QTemporaryDir dir;
        const QList<QStringList> pages = PdfPageLines(WriteSheet(dir, {room}, TSheetBasisKind::Classic));
        QStringList lines;
        for (qsizetype i = 1; i < pages.size(); ++i)
            lines << pages.at(i);
        const QString shown = lines.join(u'\n');
        const qsizetype at = lines.indexOf(section.first());
        QVERIFY2(at >= 0 && lines.mid(at, section.size()) == section, qPrintable(shown));
        QVERIFY2(lines.mid(at).join(QString()).remove(u' ').contains(QString(whenNg).remove(u' ')), qPrintable(shown));
    }

    // The rules in words where no example page shows them: the classic
    // coefficient without a zoning (the law basis cannot judge one), and the
    // law basis's note on a row with nothing above it.
    void rulesInWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("classic coefficient without a zoning")
            << SheetBasis(TSheetBasisKind::Classic).CoefficientRule(-1)
            << u"補正係数 = 値（用途地域が未選択のため 0 × D/H − 0） → ×倍率（縁側 0.7、天窓 3）→ 制限（"
               u"道に面するものは 1 以上）→ 上限 3 → 小数第3位を四捨五入"_s;
        QTest::newRow("law coefficient without a zoning") << SheetBasis(TSheetBasisKind::Law).CoefficientRule(-1)
                                                          << QString();
        TRoomProject doc = ParseProjectFile(ReadAll(kCases + u"/ex_day_worked/project.srm"_s), StartupProject());
        doc.daylightRows[1].verticalDistanceText = u"0"_s;
        QTest::newRow("law, nothing above row ②") << LawSectionFigures(LawDaylight(doc)).notes.join(u'\n')
                                                  << u"② は h = 0（直上に建築物がない開口部）のため補正係数 3（令第20条第2項）"_s;
    }
    void rulesInWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void titleAndPaper_data()
    {
        QTest::addColumn<QStringList>("buildings");
        QTest::addColumn<QString>("title");
        QTest::newRow("one building") << QStringList{u"見本邸"_s, u"見本邸"_s} << u"採光・換気・排煙 計算書 見本邸"_s;
        QTest::newRow("rooms without a name beside it")
            << QStringList{QString(), u"見本邸"_s} << u"採光・換気・排煙 計算書 見本邸"_s;
        QTest::newRow("several") << QStringList{u"見本邸"_s, u"別棟"_s} << u"採光・換気・排煙 計算書 （複数の建物）"_s;
        QTest::newRow("none named") << QStringList{QString()} << u"採光・換気・排煙 計算書"_s;
    }
    void titleAndPaper()
    {
        QFETCH(QStringList, buildings);
        QFETCH(QString, title);
        QVector<TRoomResult> rooms;
        for (const QString &building : buildings)
            rooms << RoomOfBuilding(building);
        QTemporaryDir dir;
        const QString path = WriteSheet(dir, rooms);
        QCOMPARE(PdfInfo(path, u"Title"_s), title);
        QCOMPARE(PdfInfo(path, u"Page size"_s), u"595 x 842 pts (A4)"_s);
        QCOMPARE(PdfInfo(path, u"Subject"_s), u"採光・換気・排煙 計算書（従来の計算）"_s);
        QCOMPARE(PdfInfo(path, u"Creator"_s), u"Sorami 0.06"_s);
        // No author without the 作成者's name.
        QCOMPARE(PdfInfo(path, u"Author"_s), QString());
        QCOMPARE(CalculationSheetTitle(rooms), title);
    }

    // Ratios and steps to three decimals, rounded down from the decimal
    // value the number shows, never from its binary neighbour.
    void decimalsDown_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("three");
        QTest::addColumn<QString>("two");
        QTest::newRow("exact") << 3.2875 << u"3.287"_s << u"3.28"_s;
        QTest::newRow("binary just below") << 2.2 << u"2.200"_s << u"2.20"_s;
        QTest::newRow("whole") << 3.0 << u"3.000"_s << u"3.00"_s;
        QTest::newRow("negative goes down") << -0.4005 << u"-0.401"_s << u"-0.41"_s;
        QTest::newRow("zero") << 0.0 << u"0.000"_s << u"0.00"_s;
    }
    void decimalsDown()
    {
        QFETCH(double, x);
        QFETCH(QString, three);
        QFETCH(QString, two);
        QCOMPARE(ThreeDecimalsDown(x), three);
        QCOMPARE(TwoDecimals(x), two);
    }

    void distanceRatio_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("2.5 / 3.2") << 2.5 << 3.2 << u"0.781"_s;
        QTest::newRow("one third") << 1.0 << 3.0 << u"0.333"_s;
        QTest::newRow("0.7 / 0.1, binary above and below") << 0.7 << 0.1 << u"7.000"_s;
        QTest::newRow("7 / 100") << 7.0 << 100.0 << u"0.070"_s;
    }
    void distanceRatio()
    {
        QFETCH(double, d);
        QFETCH(double, h);
        QFETCH(QString, ratio);
        QCOMPARE(DistanceRatioText(d, h), ratio);
    }
};

QTEST_MAIN(TestCalcSheet)
#include "tst_calc_sheet.moc"
