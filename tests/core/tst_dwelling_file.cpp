#include "test_files.h"

#include "dwelling/dwelling.h"
#include "dwelling/dwelling_file.h"
#include "dwelling/room_files.h"
#include "numeric/exact_decimal.h"
#include "platform/sorami_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// A file of two project rooms and a corridor, with what the row adds.
QByteArray Doc(const QByteArray &rest)
{
    return QByteArray(R"({"format": "sorami-dwelling", "version": 1, "rooms": [)"
                      R"({"id": "A", "project": "A.srm"}, {"id": "B", "project": "B.srm"}, )"
                      R"({"id": "HALL", "name": "廊下", "floorArea": "4.97", "use": "corridor"}])")
        + rest + '}';
}

// A file with the rooms the row gives.
QByteArray Rooms(const char *rooms, const char *rest = "")
{
    return QByteArray(R"({"format": "sorami-dwelling", "version": 1, "rooms": [)") + rooms + ']' + rest + '}';
}

QString ErrorOf(const QByteArray &bytes)
{
    try {
        ParseDwelling(bytes, u"T.srd"_s);
    } catch (const SoramiError &e) {
        return e.message();
    }
    return u"<read>"_s;
}

QString DataFile(const QString &name)
{
    return QStringLiteral(SORAMI_TEST_DATA "/dwelling/") + name;
}

} // namespace

class TestDwellingFile : public QObject
{
    Q_OBJECT

private slots:
    void readerError_data();
    void readerError();
    void readable_data();
    void readable();
    void rewritesHandWrittenFile();
    void writtenFileReadsBackByteForByte();
    void exactDecimals_data();
    void exactDecimals();
    void defaultsAreLeftOut_data();
    void defaultsAreLeftOut();
    void writtenTexts_data();
    void writtenTexts();
    void writeKeepsNumberedBackup();
    void unreadableFile_data();
    void unreadableFile();
    void roomFiles_data();
    void roomFiles();
};

void TestDwellingFile::readerError_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *tag, const QByteArray &file, const QString &message) {
        QTest::newRow(tag) << file << u"T.srd: "_s + message;
    };
    const auto syntax = [&row](const char *tag, const QByteArray &file, int line, int column) {
        row(tag, file, u"住戸ファイルを読めません（%1 行 %2 列: JSON の誤り）"_s.arg(line).arg(column));
    };

    syntax("empty file", "", 1, 1);
    syntax("trailing comma on line 3", "{\n  \"format\": \"sorami-dwelling\",\n}", 3, 1);
    syntax("columns count characters", "{\"building\": \"見本邸\" x}", 1, 20);
    syntax("CR LF ends a line", "{\r\n\"a\" 1}", 2, 5);
    syntax("leading zero", "{\"version\": 01}", 1, 14);
    syntax("tab inside a string", "{\"building\": \"a\tb\"}", 1, 16);
    syntax("lone low surrogate", R"({"building": "\udc00"})", 1, 15);
    syntax("high surrogate alone", R"({"building": "\ud800x"})", 1, 15);
    syntax("byte-order mark is not a column", "\xEF\xBB\xBF{,}", 1, 2);
    syntax("text after the value", "{} {}", 1, 4);
    syntax("comment", "{} // note", 1, 4);
    syntax("single quotes", "{'format': 1}", 1, 2);
    syntax("unknown escape", R"({"a": "\x"})", 1, 9);
    syntax("cut short", "{\"rooms\": [", 1, 12);
    syntax("nested too deep", QByteArray(65, '[') + QByteArray(65, ']'), 1, 65);
    row("not UTF-8", "{\n  \"building\": \"ab\xff\"}", u"住戸ファイルを読めません（2 行 18 列: UTF-8 ではありません）"_s);
    row("overlong UTF-8", "{\"a\": \"\xC0\xAF\"}", u"住戸ファイルを読めません（1 行 8 列: UTF-8 ではありません）"_s);
    row("UTF-8 surrogate", "{\"a\": \"\xED\xA0\x80\"}", u"住戸ファイルを読めません（1 行 8 列: UTF-8 ではありません）"_s);

    const QString notDwelling = u"住戸ファイルの形式ではありません"_s;
    row("nested deep but JSON", QByteArray(64, '[') + QByteArray(64, ']'), notDwelling);
    row("an array", "[1]", notDwelling);
    row("another format", R"({"format": "sorami-room", "version": 1})", notDwelling);
    row("no format", R"({"version": 1, "rooms": []})", notDwelling);
    row("version 2", R"({"format": "sorami-dwelling", "version": 2, "colour": 1})",
        u"版 2 の住戸ファイルには対応していません"_s);
    row("version 1.5", R"({"format": "sorami-dwelling", "version": 1.5})", u"版 1.5 の住戸ファイルには対応していません"_s);
    row("version as text", R"({"format": "sorami-dwelling", "version": "1"})", u"version は整数にしてください"_s);
    row("no version", R"({"format": "sorami-dwelling"})", u"version がありません"_s);

    row("unknown top-level key", Doc(R"(, "colour": "red")"), u"不明な項目 \"colour\""_s);
    row("repeated top-level key", Doc(R"(, "building": "a", "building": "b")"), u"項目 \"building\" が二度あります"_s);
    row("unknown key in a connection",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "ceiling": []}])"),
        u"不明な項目 \"ceiling\"（connections[0]）"_s);
    row("repeated key in a connection",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "kind": "shoji"}])"),
        u"項目 \"kind\" が二度あります（connections[0]）"_s);
    row("repeated key spelt with an escape",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "k\u0069nd": "shoji"}])"),
        u"項目 \"kind\" が二度あります（connections[0]）"_s);
    row("unknown key in a fan",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": [{"room": "A", "role": "exhaust", "airflow": 1, "power": 2}]}]})"),
        u"不明な項目 \"power\"（ventilation.zones[0].fans[0]）"_s);

    row("asOne not a boolean",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": "yes"}])"),
        u"connections[0].asOne は true か false にしてください"_s);
    row("no rooms", R"({"format": "sorami-dwelling", "version": 1})", u"rooms がありません"_s);
    row("no room at all", Rooms(""), u"rooms には部屋が一つ以上要ります"_s);
    row("rooms not an array", R"({"format": "sorami-dwelling", "version": 1, "rooms": {}})",
        u"rooms は配列（[…]）にしてください"_s);
    row("a room not an object", Rooms("1"), u"rooms[0] はオブジェクト（{…}）にしてください"_s);
    row("room without id", Rooms(R"({"project": "A.srm"})"), u"rooms[0].id がありません"_s);
    row("empty id", Rooms(R"({"id": "", "project": "A.srm"})"), u"rooms[0].id は空にできません"_s);
    row("building not a text", Doc(R"(, "building": 1)"), u"building は文字列にしてください"_s);
    row("unknown district", Doc(R"(, "district": "urban")"),
        u"district は \"commercial\"、\"neighborhood-commercial\"、\"other\" のどれかにしてください"_s);
    row("unknown width rule", Doc(R"(, "rules": {"widthRule": ["sunlight"]})"),
        u"rules.widthRule[0] は \"daylight\"、\"ventilation\"、\"smoke\" のどれかにしてください"_s);
    row("width rule twice", Doc(R"(, "rules": {"widthRule": ["smoke", "smoke"]})"),
        u"rules.widthRule の \"smoke\" が二度あります"_s);
    row("unsettled kind that is settled", Doc(R"(, "rules": {"acceptUnsettled": ["fusuma"]})"),
        u"rules.acceptUnsettled[0] は \"hinged\"、\"folding\" のどちらかにしてください"_s);
    row("unknown use", Rooms(R"({"id": "H", "name": "廊下", "floorArea": 1, "use": "hall"})"),
        u"rooms[0].use は \"habitable\"、\"corridor\"、\"stair\"、\"storage\"、\"toilet\"、\"bath\"、\"kitchen\"、\"other\" のどれかにしてください"_s);
    row("room class of a corridor", Rooms(R"({"id": "H", "name": "廊下", "floorArea": 1, "use": "corridor", "roomClass": "other"})"),
        u"rooms[0].roomClass は居室にだけ書けます"_s);
    row("ceiling height and segments", Rooms(R"({"id": "A", "project": "A.srm", "ceilingHeight": 2.4, "ceiling": [{"area": 1, "height": 2}]})"),
        u"rooms[0] には ceilingHeight か ceiling のどちらか一つを書いてください"_s);
    row("segment with height and slope", Rooms(R"({"id": "A", "project": "A.srm", "ceiling": [{"area": 1, "height": 2, "hMin": 1}]})"),
        u"rooms[0].ceiling[0] には height か、hMin と hMax の両方を書いてください"_s);
    row("slope without its top", Rooms(R"({"id": "A", "project": "A.srm", "ceiling": [{"area": 1, "hMin": 1}]})"),
        u"rooms[0].ceiling[0] には height か、hMin と hMax の両方を書いてください"_s);
    row("extra volume of both forms", Rooms(R"({"id": "A", "project": "A.srm", "extraVolumes": [{"volume": 3, "area": 1}]})"),
        u"rooms[0].extraVolumes[0] には area と height の両方か、volume を書いてください"_s);
    row("connection of three rooms",
        Doc(R"(, "connections": [{"rooms": ["A", "B", "HALL"], "kind": "fusuma"}])"),
        u"connections[0].rooms には部屋の id を二つ書いてください"_s);
    row("connection without kind", Doc(R"(, "connections": [{"rooms": ["A", "B"]}])"),
        u"connections[0].kind がありません"_s);
    row("unknown mode", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "wall", "mode": "kokuji"}])"),
        u"connections[0].mode は \"art28-4\"、\"kokuji303\" のどれかにしてください"_s);
    row("an opening off the route", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "open", "route": false}])"),
        u"connections[0].route は open の接続では false にできません（開口は常に開いています）"_s);
    row("zone with seed and rooms",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "rooms": ["A"], "system": 3, "fans": []}]})"),
        u"ventilation.zones[0] には seed か rooms のどちらか一つを書いてください"_s);
    row("zone with neither", Doc(R"(, "ventilation": {"zones": [{"id": "1階", "system": 3, "fans": []}]})"),
        u"ventilation.zones[0] には seed か rooms のどちらか一つを書いてください"_s);
    row("zone without system", Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "fans": []}]})"),
        u"ventilation.zones[0].system がありません"_s);
    row("zone without fans", Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 1}]})"),
        u"ventilation.zones[0].fans がありません"_s);
    row("central system", Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 4, "fans": []}]})"),
        u"中央管理方式・空気浄化方式はこの計算の対象外です（ventilation.zones[0].system）"_s);
    row("system as text", Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": "3", "fans": []}]})"),
        u"ventilation.zones[0].system は 1、2、3 のどれかにしてください"_s);
    row("fan without airflow",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": [{"room": "A", "role": "exhaust"}]}]})"),
        u"ventilation.zones[0].fans[0].airflow がありません"_s);
    row("fan without room",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": [{"role": "exhaust", "airflow": 1}]}]})"),
        u"ventilation.zones[0].fans[0].room がありません"_s);
    row("openings exemption without area",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "exempt": {"kind": "openings"}}]})"),
        u"ventilation.zones[0].exempt.areaCm2 がありません"_s);
    row("unknown grade",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": [], "materials": [{"grade": "F5", "area": 1}]}]})"),
        u"ventilation.zones[0].materials[0].grade は \"F1\"、\"F2\"、\"F3\"、\"F4\"、\"none\" のどれかにしてください"_s);
    row("zone naming a room twice",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "rooms": ["A", "A"], "system": 3, "fans": []}]})"),
        u"ventilation.zones[0].rooms に部屋 \"A\" が二度あります"_s);

    row("one id twice", Rooms(R"({"id": "A", "project": "A.srm"}, {"id": "A", "project": "B.srm"})"),
        u"部屋 \"A\" が二度あります"_s);
    row("name without floor area", Rooms(R"({"id": "B", "name": "廊下"})"),
        u"部屋 \"B\" には project か、name と floorArea の両方が要ります"_s);
    row("neither project nor name", Rooms(R"({"id": "B"})"),
        u"部屋 \"B\" には project か、name と floorArea の両方が要ります"_s);
    row("project room with a floor area", Rooms(R"({"id": "B", "project": "B.srm", "floorArea": 3})"),
        u"部屋 \"B\" は部屋ファイルの室なので name、floorArea、use は書けません（部屋ファイルから読みます）"_s);
    row("project room with a use", Rooms(R"({"id": "B", "project": "B.srm", "use": "storage"})"),
        u"部屋 \"B\" は部屋ファイルの室なので name、floorArea、use は書けません（部屋ファイルから読みます）"_s);
    row("parent folder", Rooms(R"({"id": "B", "project": "../B.srm"})"),
        u"部屋ファイル ../B.srm が住戸ファイルのフォルダの外にあります"_s);
    row("back out of a subfolder", Rooms(R"({"id": "B", "project": "sub/../../B.srm"})"),
        u"部屋ファイル sub/../../B.srm が住戸ファイルのフォルダの外にあります"_s);
    // Through a linked folder, "sub/.." is not the dwelling's folder.
    row(".. that comes back in", Rooms(R"({"id": "C", "project": "./sub/../C.srm"})"),
        u"部屋ファイル ./sub/../C.srm が住戸ファイルのフォルダの外にあります"_s);
    row("absolute path", Rooms(R"({"id": "B", "project": "/home/B.srm"})"),
        u"部屋ファイル /home/B.srm が住戸ファイルのフォルダの外にあります"_s);

    row("connection to an unknown room", Doc(R"(, "connections": [{"rooms": ["A", "C"], "kind": "fusuma"}])"),
        u"接続に不明な部屋 \"C\"（connections[0]）"_s);
    row("unknown room in the second connection",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "hinged"}, {"rooms": ["C", "B"], "kind": "hinged"}])"),
        u"接続に不明な部屋 \"C\"（connections[1]）"_s);
    row("inner room not of the connection",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "innerRoom": "HALL"}])"),
        u"innerRoom \"HALL\" はこの接続の部屋ではありません（connections[0]）"_s);
    row("outer room not of the connection",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "wall", "outerRoom": "C"}])"),
        u"outerRoom \"C\" はこの接続の部屋ではありません（connections[0]）"_s);
    row("unknown seed", Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "C", "system": 3, "fans": []}]})"),
        u"換気計画部分に不明な部屋 \"C\"（ventilation.zones[0]）"_s);
    row("seed that is no habitable room",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "HALL", "system": 3, "fans": []}]})"),
        u"換気計画部分の seed \"HALL\" は居室ではありません（ventilation.zones[0]）"_s);
    row("unknown room in a zone list",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "rooms": ["A", "X"], "system": 3, "fans": []}]})"),
        u"換気計画部分に不明な部屋 \"X\"（ventilation.zones[0]）"_s);
    row("fan in an unknown room",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": [{"room": "X", "role": "exhaust", "airflow": 1}]}]})"),
        u"換気設備に不明な部屋 \"X\"（ventilation.zones[0].fans[0]）"_s);
    row("a room connected to itself", Doc(R"(, "connections": [{"rooms": ["B", "B"], "kind": "fusuma"}])"),
        u"部屋 \"B\" を自分自身と接続しています"_s);
    row("unknown kind", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "curtain"}])"),
        u"不明な間仕切の種類 \"curtain\"（connections[0]）"_s);

    row("three rooms chained",
        Rooms(R"({"id": "A", "project": "A.srm"}, {"id": "B", "project": "B.srm"}, {"id": "C", "project": "C.srm"})",
              R"(, "rules": {"widthRule": []}, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true}, {"rooms": ["B", "C"], "kind": "shoji", "asOne": true}])"),
        u"部屋 \"B\" が二つの二室一室（A–B と B–C）に入っています。三室以上を一室とみなすことはできません（法第28条第4項は「二室」）"_s);
    row("a star",
        Rooms(R"({"id": "A", "project": "A.srm"}, {"id": "B", "project": "B.srm"}, {"id": "C", "project": "C.srm"})",
              R"(, "rules": {"widthRule": []}, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true}, {"rooms": ["C", "A"], "kind": "shoji", "asOne": true}])"),
        u"部屋 \"A\" が二つの二室一室（A–B と C–A）に入っています。三室以上を一室とみなすことはできません（法第28条第4項は「二室」）"_s);
    row("one pair twice",
        Doc(R"(, "rules": {"widthRule": []}, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true}, {"rooms": ["A", "B"], "kind": "shoji", "asOne": true}])"),
        u"同じ二室（A–B）が二度、二室一室になっています。開口幅を合わせた一つの接続にしてください"_s);
    row("one pair twice, turned round",
        Doc(R"(, "rules": {"widthRule": []}, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true}, {"rooms": ["B", "A"], "kind": "shoji", "asOne": true}])"),
        u"同じ二室（A–B）が二度、二室一室になっています。開口幅を合わせた一つの接続にしてください"_s);
    row("no inner width",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true, "openingWidth": "1.82", "innerRoom": "B"}])"),
        u"二室一室（A–B）に innerWidth がありません（開口幅 L と奥の室の幅 W で判定します）"_s);
    row("no opening width",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true, "innerRoom": "B", "innerWidth": 2}])"),
        u"二室一室（A–B）に openingWidth がありません（開口幅 L と奥の室の幅 W で判定します）"_s);
    row("no inner room",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "sliding", "asOne": true, "openingWidth": 1, "innerWidth": 2}])"),
        u"二室一室（A–B）に innerRoom がありません（開口幅 L と奥の室の幅 W で判定します）"_s);
    row("transom under a ventilation width rule",
        Doc(R"(, "rules": {"widthRule": ["ventilation"]}, "connections": [{"rooms": ["A", "B"], "kind": "transom", "asOne": true}])"),
        u"二室一室（A–B）に openingWidth がありません（開口幅 L と奥の室の幅 W で判定します）"_s);
    row("hinged door declared",
        Doc(R"(, "rules": {"acceptUnsettled": ["hinged"]}, "connections": [{"rooms": ["A", "B"], "kind": "hinged", "asOne": true}])"),
        u"二室一室（A–B）に openingWidth がありません（開口幅 L と奥の室の幅 W で判定します）"_s);

    row("decimal comma", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "openingWidth": "1,82"}])"),
        u"connections[0].openingWidth は数値ではありません"_s);
    row("exponent in a string", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "openingWidth": "1e3"}])"),
        u"connections[0].openingWidth は数値ではありません"_s);
    row("blank in a string", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "openingWidth": " 1"}])"),
        u"connections[0].openingWidth は数値ではありません"_s);
    row("point without digits", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "openingWidth": "1."}])"),
        u"connections[0].openingWidth は数値ではありません"_s);
    row("a boolean", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "dropWall": true}])"),
        u"connections[0].dropWall は数値ではありません"_s);
    row("beyond the places a number may have",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "dropWall": 1e-4001}])"),
        u"connections[0].dropWall は数値ではありません"_s);
    row("negative number", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "dropWall": -0.1}])"),
        u"connections[0].dropWall は負の値にできません"_s);
    row("negative text", Rooms(R"({"id": "A", "project": "A.srm", "ceilingHeight": "-2.4"})"),
        u"rooms[0].ceilingHeight は負の値にできません"_s);
    row("inner width of 0", Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "innerWidth": "0.00"}])"),
        u"connections[0].innerWidth は 0 より大きくしてください"_s);
    row("floor area of 0", Rooms(R"({"id": "H", "name": "廊下", "floorArea": 0})"),
        u"rooms[0].floorArea は 0 より大きくしてください"_s);
    row("segments short of the floor area",
        Rooms(R"({"id": "H", "name": "廊下", "floorArea": "4.97", "ceiling": [{"area": "4", "height": "2.4"}, {"area": "0.96", "height": "2.4"}]})"),
        u"rooms[0].ceiling の面積の合計 4.96 が床面積 4.97 と違います"_s);
    row("airflow as text with a unit",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": [{"room": "A", "role": "exhaust", "airflow": "80m3/h"}]}]})"),
        u"ventilation.zones[0].fans[0].airflow は数値ではありません"_s);

    row("two plain rooms",
        Rooms(R"({"id": "H", "name": "廊下", "floorArea": 1}, {"id": "S", "name": "納戸", "floorArea": 1, "use": "storage"})",
              R"(, "connections": [{"rooms": ["H", "S"], "kind": "fusuma", "asOne": true, "openingWidth": 1, "innerRoom": "S", "innerWidth": 1}])"),
        u"二室一室（H–S）の二室とも部屋ファイルがありません"_s);
    row("no opening height",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "wall", "asOne": true, "mode": "kokuji303", "outerRoom": "A", "openingWidth": 1.8}])"),
        u"告示第303号の接続（A–B）に openingHeight がありません"_s);
    row("no outer room",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "wall", "asOne": true, "mode": "kokuji303", "openingWidth": 1.8, "openingHeight": 1}])"),
        u"告示第303号の接続（A–B）に outerRoom がありません"_s);
    row("plain outer room",
        Doc(R"(, "connections": [{"rooms": ["A", "HALL"], "kind": "wall", "asOne": true, "mode": "kokuji303", "outerRoom": "HALL", "openingWidth": 1.8, "openingHeight": 1}])"),
        u"告示第303号の接続（A–HALL）の外側の室 \"HALL\" に部屋ファイルがありません"_s);
    row("not a wall",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true, "mode": "kokuji303", "outerRoom": "A", "openingWidth": 1.8, "openingHeight": 1}])"),
        u"告示第303号の接続（A–B）の種類は \"wall\" にしてください"_s);

    row("one room in two listed zones",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "rooms": ["A", "HALL"], "system": 3, "fans": []}, {"id": "2階", "rooms": ["B", "HALL"], "system": 3, "fans": []}]})"),
        u"部屋 \"廊下\" が二つの換気計画部分（1階 と 2階）に入っています"_s);
    row("two seeds joined through a corridor",
        Doc(R"(, "connections": [{"rooms": ["A", "HALL"], "kind": "sliding"}, {"rooms": ["HALL", "B"], "kind": "hinged", "undercut": true}], "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": []}, {"id": "2階", "seed": "B", "system": 3, "fans": []}]})"),
        u"部屋 \"B\" が二つの換気計画部分（1階 と 2階）に入っています"_s);
    row("a seed reaching a listed room",
        Doc(R"(, "connections": [{"rooms": ["A", "HALL"], "kind": "sliding"}], "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": []}, {"id": "2階", "rooms": ["B", "HALL"], "system": 3, "fans": []}]})"),
        u"部屋 \"廊下\" が二つの換気計画部分（1階 と 2階）に入っています"_s);
    row("two listed zones joined",
        Doc(R"(, "connections": [{"rooms": ["HALL", "A"], "kind": "fusuma"}], "ventilation": {"zones": [{"id": "2階", "rooms": ["HALL"], "system": 3, "fans": []}, {"id": "1階", "rooms": ["A"], "system": 3, "fans": []}]})"),
        u"換気計画部分 2階 の部屋と外の部屋が常に開いた接続（HALL–A）でつながっています（connections[0]）"_s);
    row("a seeded zone reaching into a listed one through its second connection",
        Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fixed"}, {"rooms": ["HALL", "A"], "kind": "open"}], "ventilation": {"zones": [{"id": "1階", "rooms": ["HALL"], "system": 3, "fans": []}, {"id": "2階", "seed": "B", "system": 3, "fans": []}, {"id": "3階", "seed": "A", "system": 3, "fans": []}]})"),
        u"部屋 \"廊下\" が二つの換気計画部分（1階 と 3階）に入っています"_s);
    row("one zone id twice",
        Doc(R"(, "ventilation": {"zones": [{"id": "1階", "rooms": ["A"], "system": 3, "fans": []}, {"id": "1階", "rooms": ["B"], "system": 3, "fans": []}]})"),
        u"換気計画部分 \"1階\" が二度あります"_s);
    row("a listed zone crossed",
        Doc(R"(, "connections": [{"rooms": ["A", "HALL"], "kind": "open"}], "ventilation": {"zones": [{"id": "1階", "rooms": ["A"], "system": 3, "fans": []}]})"),
        u"換気計画部分 1階 の部屋と外の部屋が常に開いた接続（A–HALL）でつながっています（connections[0]）"_s);
}

void TestDwellingFile::readerError()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QCOMPARE(ErrorOf(file), message);
}

// Files the reader takes: the cases next to each error that are no error.
void TestDwellingFile::readable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("a room alone") << Rooms(R"({"id": "A", "project": "A.srm"})");
    QTest::newRow("project names that only look like leaving")
        << Rooms(R"({"id": "A", "project": "..A.srm"}, {"id": "B", "project": "sub/..B/c:d.srm"})");
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + Rooms(R"({"id": "A", "project": "A.srm"})");
    QTest::newRow("version written 1.0") << QByteArray(R"({"format": "sorami-dwelling", "version": 1.0, "rooms": [{"id": "A", "project": "A.srm"}]})");
    QTest::newRow("a room in many plain connections")
        << Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "fusuma"}, {"rooms": ["B", "HALL"], "kind": "fusuma"}, {"rooms": ["A", "B"], "kind": "hinged"}])");
    QTest::newRow("transom under the daylight width rule")
        << Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "transom", "asOne": true}])");
    QTest::newRow("hinged door not declared") << Doc(R"(, "connections": [{"rooms": ["A", "B"], "kind": "hinged", "asOne": true}])");
    QTest::newRow("width rule off") << Doc(R"(, "rules": {"widthRule": []}, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true}])");
    QTest::newRow("a project and a plain room")
        << Doc(R"(, "connections": [{"rooms": ["A", "HALL"], "kind": "fusuma", "asOne": true, "openingWidth": 1, "innerRoom": "HALL", "innerWidth": 2}])");
    QTest::newRow("two pairs apart")
        << Rooms(R"({"id": "A", "project": "A.srm"}, {"id": "B", "project": "B.srm"}, {"id": "C", "project": "C.srm"}, {"id": "D", "project": "D.srm"})",
                 R"(, "rules": {"widthRule": []}, "connections": [{"rooms": ["A", "B"], "kind": "fusuma", "asOne": true}, {"rooms": ["C", "D"], "kind": "shoji", "asOne": true}])");
    QTest::newRow("a seeded zone stops at a hinged door")
        << Doc(R"(, "connections": [{"rooms": ["A", "HALL"], "kind": "sliding"}, {"rooms": ["HALL", "B"], "kind": "hinged"}], "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": []}, {"id": "2階", "seed": "B", "system": 3, "fans": []}]})");
    QTest::newRow("a seeded zone stops off the route")
        << Doc(R"(, "connections": [{"rooms": ["A", "HALL"], "kind": "sliding", "route": false}], "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": []}, {"id": "2階", "rooms": ["HALL"], "system": 3, "fans": []}]})");
    QTest::newRow("exempt zone without fans")
        << Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "exempt": {"kind": "nintei"}}]})");
    QTest::newRow("a void that is no room")
        << Doc(R"(, "ventilation": {"zones": [{"id": "1階", "seed": "A", "system": 3, "fans": [], "voids": [{"space": "天井裏"}]}]})");
    QTest::newRow("segments add up exactly")
        << Rooms(R"({"id": "H", "name": "廊下", "floorArea": "4.97", "ceiling": [{"area": 4, "height": "2.4"}, {"area": "0.97", "hMin": 2.1, "hMax": 3}]})");
}

void TestDwellingFile::readable()
{
    QFETCH(QByteArray, file);
    QCOMPARE(ErrorOf(file), u"<read>"_s);
}

// Defaults written out, JSON numbers, escapes, CR LF and a byte-order mark:
// the program writes the file it means, in its own form.
void TestDwellingFile::rewritesHandWrittenFile()
{
    const QByteArray handWritten = ReadAll(DataFile(u"hand_written.srd"_s));
    const QByteArray expected = ReadAll(DataFile(u"hand_written_rewritten.srd"_s));
    QVERIFY(handWritten.startsWith("\xEF\xBB\xBF"));
    const TDwelling dwelling = ParseDwelling(handWritten, u"hand_written.srd"_s);
    QCOMPARE(QString::fromUtf8(DwellingFileBytes(dwelling)), QString::fromUtf8(expected));
}

void TestDwellingFile::writtenFileReadsBackByteForByte()
{
    for (const QString &name : {u"hand_written_rewritten.srd"_s, u"example.srd"_s}) {
        const QByteArray written = ReadAll(DataFile(name));
        const TDwelling dwelling = ParseDwelling(written, name);
        QCOMPARE(QString::fromUtf8(DwellingFileBytes(dwelling)), QString::fromUtf8(written));
        QVERIFY(ParseDwelling(DwellingFileBytes(dwelling), name) == dwelling);
    }
}

void TestDwellingFile::exactDecimals_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<long>("numerator");
    QTest::addColumn<long>("denominator");
    QTest::addColumn<QString>("written");
    QTest::newRow("text 1.82") << QByteArray(R"("1.82")") << 182L << 100L << u"1.82"_s;
    QTest::newRow("number 1.82") << QByteArray("1.82") << 182L << 100L << u"1.82"_s;
    QTest::newRow("number 0.1") << QByteArray("0.1") << 1L << 10L << u"0.1"_s;
    QTest::newRow("number 0.3") << QByteArray("0.3") << 3L << 10L << u"0.3"_s;
    QTest::newRow("exponent") << QByteArray("1365E-3") << 1365L << 1000L << u"1.365"_s;
    QTest::newRow("trailing zeros") << QByteArray(R"("2.7300")") << 273L << 100L << u"2.73"_s;
    QTest::newRow("leading zeros in text") << QByteArray(R"("007.5")") << 15L << 2L << u"7.5"_s;
    QTest::newRow("whole number") << QByteArray("80") << 80L << 1L << u"80"_s;
    QTest::newRow("zero") << QByteArray("-0.0") << 0L << 1L << u"0"_s;
    QTest::newRow("small exponent") << QByteArray("5e-18") << 1L << 200000000000000000L << u"0.000000000000000005"_s;
}

void TestDwellingFile::exactDecimals()
{
    QFETCH(QByteArray, value);
    QFETCH(long, numerator);
    QFETCH(long, denominator);
    QFETCH(QString, written);
    const TDwelling dwelling = ParseDwelling(
        Doc(QByteArray(", \"connections\": [{\"rooms\": [\"A\", \"B\"], \"kind\": \"fusuma\", \"openingWidth\": ") + value + "}]"),
        u"T.srd"_s);
    const std::optional<TExact> width = dwelling.connections.at(0).openingWidth;
    QVERIFY(width.has_value());
    QVERIFY(*width == TExact::Fraction(numerator, denominator));
    const QByteArray line = QByteArray("\"openingWidth\": \"") + written.toUtf8() + '"';
    QVERIFY2(DwellingFileBytes(dwelling).contains(line), DwellingFileBytes(dwelling).constData());
}

// A key at its default is left out, whatever default the kind gives.
void TestDwellingFile::defaultsAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("connection");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("fusuma on the route")
        << QByteArray(R"({"rooms": ["A", "B"], "kind": "fusuma", "route": true, "asOne": false, "mode": "art28-4"})")
        << QByteArray("{\n      \"rooms\": [\n        \"A\",\n        \"B\"\n      ],\n      \"kind\": \"fusuma\"\n    }");
    QTest::newRow("fusuma off the route")
        << QByteArray(R"({"rooms": ["A", "B"], "kind": "fusuma", "route": false})")
        << QByteArray("\"kind\": \"fusuma\",\n      \"route\": false\n    }");
    QTest::newRow("hinged off the route") << QByteArray(R"({"rooms": ["A", "B"], "kind": "hinged", "route": false})")
                                          << QByteArray("\"kind\": \"hinged\"\n    }");
    QTest::newRow("hinged on the route") << QByteArray(R"({"rooms": ["A", "B"], "kind": "hinged", "route": true})")
                                         << QByteArray("\"kind\": \"hinged\",\n      \"route\": true\n    }");
    QTest::newRow("hinged with an undercut")
        << QByteArray(R"({"rooms": ["A", "B"], "kind": "hinged", "undercut": true, "route": true})")
        << QByteArray("\"undercut\": true\n    }");
    QTest::newRow("hinged with a grille off the route")
        << QByteArray(R"({"rooms": ["A", "B"], "kind": "hinged", "grille": true, "route": false})")
        << QByteArray("\"grille\": true,\n      \"route\": false\n    }");
    QTest::newRow("fixed glass") << QByteArray(R"({"rooms": ["A", "B"], "kind": "fixed", "route": false})")
                                 << QByteArray("\"kind\": \"fixed\"\n    }");
    QTest::newRow("wall on the route") << QByteArray(R"({"rooms": ["A", "B"], "kind": "wall", "route": true})")
                                       << QByteArray("\"kind\": \"wall\",\n      \"route\": true\n    }");
}

void TestDwellingFile::defaultsAreLeftOut()
{
    QFETCH(QByteArray, connection);
    QFETCH(QByteArray, written);
    const QByteArray bytes = DwellingFileBytes(ParseDwelling(Doc(QByteArray(", \"connections\": [") + connection + ']'), u"T.srd"_s));
    QVERIFY2(bytes.contains(written), bytes.constData());
}

// Texts as JSON must carry them and no more escaped.
void TestDwellingFile::writtenTexts_data()
{
    QTest::addColumn<QString>("building");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("Japanese and full-width space") << u"見本邸\u3000別棟"_s << QByteArray("\"見本邸\u3000別棟\"");
    QTest::newRow("quote and backslash") << u"a\"b\\c"_s << QByteArray(R"("a\"b\\c")");
    QTest::newRow("short escapes") << u"\b\f\n\r\t"_s << QByteArray(R"("\b\f\n\r\t")");
    QTest::newRow("other controls") << QString(QChar(0)) + QChar(0x1F) << QByteArray(R"("\u0000\u001f")");
    QTest::newRow("slash and DEL stay") << u"a/b\u007F"_s << QByteArray("\"a/b\x7F\"");
    QTest::newRow("beyond the BMP") << QString::fromUcs4(U"\U0001F3E0") << QByteArray("\"\xF0\x9F\x8F\xA0\"");
    QTest::newRow("zero-width no-break space first") << u"\uFEFFa"_s << QByteArray("\"\xEF\xBB\xBF" "a\"");
    QTest::newRow("zero-width no-break space after an escape") << u"\t\uFEFF"_s << QByteArray("\"\\t\xEF\xBB\xBF\"");
    QTest::newRow("line separator stays") << u"\u2028"_s << QByteArray("\"\xE2\x80\xA8\"");
}

void TestDwellingFile::writtenTexts()
{
    QFETCH(QString, building);
    QFETCH(QByteArray, line);
    TDwelling dwelling = ParseDwelling(Doc(""), u"T.srd"_s);
    dwelling.building = building;
    const QByteArray bytes = DwellingFileBytes(dwelling);
    const QByteArray written = QByteArray("\n  \"building\": ") + line + ",\n";
    QVERIFY2(bytes.contains(written), bytes.constData());
    QCOMPARE(ParseDwelling(bytes, u"T.srd"_s).building, building);
}

void TestDwellingFile::writeKeepsNumberedBackup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"house.srd"_s);
    TDwelling dwelling = ParseDwelling(Doc(""), u"T.srd"_s);
    const TKeptWrite first = WriteDwellingFile(path, dwelling);
    QVERIFY(first.written);
    QVERIFY(first.backup.isEmpty());
    const QByteArray old = ReadAll(path);
    QCOMPARE(old, DwellingFileBytes(dwelling));

    QVERIFY(!WriteDwellingFile(path, dwelling).written);
    dwelling.building = u"見本邸"_s;
    const TKeptWrite second = WriteDwellingFile(path, dwelling);
    QVERIFY(second.written);
    QCOMPARE(second.backup, dir.filePath(u"house.srd.~1~"_s));
    QCOMPARE(ReadAll(second.backup), old);
    QCOMPARE(ReadDwellingFile(path), dwelling);
}

void TestDwellingFile::unreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << u"none.srd"_s << u"指定されたファイルが見つかりません。"_s;
    QTest::newRow("a folder") << u"folder.srd"_s << u"アクセスが拒否されました。"_s;
}

// E01 for a file that cannot be read: the reason once, the path once.
void TestDwellingFile::unreadableFile()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"folder.srd"_s));
    const QString path = dir.filePath(name);
    try {
        ReadDwellingFile(path);
        QFAIL("an unreadable file was read");
    } catch (const SoramiError &e) {
        QCOMPARE(e.message(), path + u": 住戸ファイルを読めません（"_s + reason + u"）"_s);
    }
}

// The project files as the file system has them: links resolved, one file
// by any of its names.
void TestDwellingFile::roomFiles_data()
{
    QTest::addColumn<QStringList>("files");    // made empty, under the test's folder
    QTest::addColumn<QStringList>("symlinks"); // "name=target"
    QTest::addColumn<QStringList>("hardlinks"); // "name=existing file"
    QTest::addColumn<QString>("dwelling");      // the .srd, under the test's folder
    QTest::addColumn<QStringList>("projects");  // rooms R0, R1, … in order
    QTest::addColumn<QString>("message");       // after "<dwelling>: "; empty when read

    QTest::newRow("files in the folder and below")
        << QStringList{u"h/A.srm"_s, u"h/sub/B.srm"_s} << QStringList{} << QStringList{} << u"h/x.srd"_s
        << QStringList{u"A.srm"_s, u"sub/B.srm"_s} << QString();
    QTest::newRow("a missing file is for its reader")
        << QStringList{u"h/A.srm"_s} << QStringList{} << QStringList{} << u"h/x.srd"_s
        << QStringList{u"A.srm"_s, u"B.srm"_s} << QString();
    QTest::newRow("a link out of the folder")
        << QStringList{u"h/A.srm"_s, u"out/B.srm"_s} << QStringList{u"h/B.srm=../out/B.srm"_s} << QStringList{}
        << u"h/x.srd"_s << QStringList{u"A.srm"_s, u"B.srm"_s}
        << u"部屋ファイル B.srm が住戸ファイルのフォルダの外にあります"_s;
    QTest::newRow("a linked folder out, file missing")
        << QStringList{u"out/keep"_s} << QStringList{u"h/sub=../out"_s} << QStringList{} << u"h/x.srd"_s
        << QStringList{u"sub/B.srm"_s} << u"部屋ファイル sub/B.srm が住戸ファイルのフォルダの外にあります"_s;
    QTest::newRow("a folder beside with the folder's name as prefix")
        << QStringList{u"h2/B.srm"_s} << QStringList{u"h/B.srm=../h2/B.srm"_s} << QStringList{} << u"h/x.srd"_s
        << QStringList{u"B.srm"_s} << u"部屋ファイル B.srm が住戸ファイルのフォルダの外にあります"_s;
    QTest::newRow("a link that stays inside")
        << QStringList{u"h/real/B.srm"_s} << QStringList{u"h/B.srm=real/B.srm"_s} << QStringList{} << u"h/x.srd"_s
        << QStringList{u"B.srm"_s} << QString();
    QTest::newRow("the dwelling reached through a linked folder")
        << QStringList{u"h/A.srm"_s} << QStringList{u"l=h"_s} << QStringList{} << u"l/x.srd"_s
        << QStringList{u"A.srm"_s} << QString();
    QTest::newRow("one file by two names")
        << QStringList{u"h/A.srm"_s} << QStringList{} << QStringList{u"h/A2.srm=h/A.srm"_s} << u"h/x.srd"_s
        << QStringList{u"A.srm"_s, u"A2.srm"_s} << u"部屋ファイル A.srm を部屋 \"R0\" と \"R1\" が使っています"_s;
    QTest::newRow("one file through a link, third room")
        << QStringList{u"h/A.srm"_s, u"h/C.srm"_s} << QStringList{u"h/L.srm=A.srm"_s} << QStringList{} << u"h/x.srd"_s
        << QStringList{u"C.srm"_s, u"A.srm"_s, u"L.srm"_s} << u"部屋ファイル A.srm を部屋 \"R1\" と \"R2\" が使っています"_s;
    QTest::newRow("the same name spelt twice")
        << QStringList{u"h/A.srm"_s} << QStringList{} << QStringList{} << u"h/x.srd"_s
        << QStringList{u"A.srm"_s, u"./A.srm"_s} << u"部屋ファイル A.srm を部屋 \"R0\" と \"R1\" が使っています"_s;
}

void TestDwellingFile::roomFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, symlinks);
    QFETCH(QStringList, hardlinks);
    QFETCH(QString, dwelling);
    QFETCH(QStringList, projects);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    for (const QString &file : files) {
        QVERIFY(root.mkpath(QFileInfo(root.filePath(file)).path()));
        WriteBytes(root.filePath(file), "x");
    }
    for (const QString &link : symlinks) {
        const QStringList parts = link.split(u'=');
        QVERIFY(root.mkpath(QFileInfo(root.filePath(parts.at(0))).path()));
        QVERIFY(QFile::link(parts.at(1), root.filePath(parts.at(0))));
    }
    for (const QString &link : hardlinks) {
        const QStringList parts = link.split(u'=');
        QVERIFY(::link(QFile::encodeName(root.filePath(parts.at(1))).constData(),
                       QFile::encodeName(root.filePath(parts.at(0))).constData()) == 0);
    }
    QByteArray rooms;
    for (qsizetype i = 0; i < projects.size(); ++i)
        rooms += (i ? ", " : "") + QByteArray(R"({"id": "R)") + QByteArray::number(i) + R"(", "project": ")"
                 + projects.at(i).toUtf8() + R"("})";
    const QString path = root.filePath(dwelling);
    WriteBytes(path, Rooms(rooms.constData()));
    try {
        const TDwelling read = ReadDwellingFile(path);
        QVERIFY2(message.isEmpty(), "read");
        const QList<TRoomFile> listed = DwellingRoomFiles(read, path, path);
        QCOMPARE(listed.size(), projects.size());
        for (qsizetype i = 0; i < projects.size(); ++i)
            QCOMPARE(listed.at(i).path, QDir(QFileInfo(path).path()).filePath(projects.at(i)));
    } catch (const SoramiError &e) {
        QCOMPARE(e.message(), path + u": "_s + message);
    }
}

QTEST_GUILESS_MAIN(TestDwellingFile)
#include "tst_dwelling_file.moc"
