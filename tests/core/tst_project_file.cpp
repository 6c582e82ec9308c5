/*
 * Checks that a room project survives the trip to its line-based text file and back, and that
 * unreadable input leaves the open project as it was. Many tests take the lines written for
 * SampleProject, replace or cut some, encode them again and parse them over LoadedProject, which
 * supplies what the file does not hold. Positions are counted from N, the number in the first
 * line, because the fitting rows push later fields down. Refused files show up as SoramiError
 * exceptions whose message is compared. The hook set before a rename is state shared between
 * tests, so cleanup clears it.
 */
#include "fitting_cells.h"
#include "test_files.h"

#include "fittings/fitting_list.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Decodes the whole file before splitting it, so comparisons work on text and a mismatch names a
// readable line. The list is 0-based, while the line numbers in the tests are 1-based.
QStringList FileLines(const QByteArray &bytes)
{
    return SplitLines(DecodeAnsi(bytes));
}

// The document a window has after loading a seven-line catalogue.
TRoomProject LoadedProject()
{
    TRoomProject doc = StartupProject();
    // Seven rows, numbered 1 to 7, against the six blank ones of StartupProject. The numbers stay
    // in the project when a file with other rows is read, so a test that compares whole projects
    // must start from the same list.
    FillFromCatalogueLines(doc.fittings, {u"A1,1,1,1"_s, u"A2,2,2,1"_s, u"A3,3,3,1"_s, u"A4,4,4,1"_s,
                                          u"A5,5,5,1"_s, u"A6,6,6,1"_s, u"A7,7,7,1"_s});
    return doc;
}

// Every field set, combo boxes in consistent pairs, fitting texts that need
// quotes, a row left out of the pick list and a blank row.
TRoomProject SampleProject()
{
    TRoomProject doc = LoadedProject();
    QVector<TFittingRow> &rows = doc.fittings.rows;
    const auto setCells = [&rows](int r, const QString &symbol, const QString &height, const QString &width,
                                  const QString &ratio) {
        // Keeps the row's number, which is not stored in the file. A changed number would break
        // the whole-project comparison in roundTrip.
        rows[r] = TFittingRow{rows[r].number, symbol, height, width, ratio};
    };
    setCells(0, u"W1"_s, u"1.8"_s, u"1.69"_s, u"1"_s);
    // The comma in the width and the quotation marks in the ratio would split or alter the row if
    // the writer did not quote them.
    setCells(1, u"窓 2"_s, u"0.9"_s, u"1,2"_s, u"\"1\""_s);
    // Has a symbol but no height, so the pick list leaves this row out while the file still
    // carries it.
    setCells(2, u"X"_s, {}, u"1"_s, u"1"_s);
    setCells(3, {}, {}, {}, {});
    // Replaces just the symbol; height, width and ratio keep the catalogue values 5, 5 and 1.
    rows[4].symbol = u"Ｔ１"_s;
    // Must come after the row edits and before picks is used. The result is W1, 窓 2, Ｔ１, A6 and
    // A7, so list positions and row numbers part ways: Ｔ１ is entry 2 but row 5.
    RebuildPickList(doc.fittings);
    const QStringList &picks = doc.fittings.pickList;

    doc.buildingName = u"見本邸　別棟"_s;
    doc.roomName = u"洋室1"_s;
    doc.floorAreaText = u"12.5"_s;
    doc.selectVentilation = false;
    doc.zoningIndex = 2;
    // -1 stands for no choice and has to come back as -1, not as the first choice.
    doc.ratioIndex = -1;
    const QStringList specs = SpecItems();
    for (int k = 0; k < kTabRows; ++k) {
        const QString n = QString::number(k + 1);
        TDaylightInputRow &d = doc.daylightRows[k];
        d.fittingIndex = k < picks.size() ? k : -1;
        // With five picks, k = 0 to 4 select an entry and use its text, while k = 5 gives index -1
        // and the text typed6. Index and text must agree, since the reader drops an index whose
        // entry has another text and the round trip would then differ.
        d.symbol = k < picks.size() ? picks.at(k) : u"typed"_s + n;
        d.horizontalDistanceText = u"h"_s + n;
        d.verticalDistanceText = u"v"_s + n;
        // Runs through -1, 0, 1, 2 and starts over. For -1 the text is still 一般, a pair the reader
        // accepts without turning it into index 0.
        d.specIndex = k % 4 - 1;
        d.specText = d.specIndex >= 0 ? specs.at(d.specIndex) : u"一般"_s;
        d.roadFacing = k % 3 == 0;
        d.quantityText = u"q"_s + n;
        d.resultText = u"r"_s + n;

        TVentInputRow &v = doc.ventRows[k];
        // Shifted by one against the daylight rows: k = 0 gives entry 1 and k = 4 wraps to entry
        // 0. A reader that mixed up the two tables would be noticed.
        v.fittingIndex = (k + 1) % picks.size();
        v.symbol = picks.at(v.fittingIndex);
        v.quantityText = u"vq"_s + n;
        v.resultText = u"vr"_s + n;

        TSmokeInputRow &s = doc.smokeRows[k];
        s.fittingIndex = -1;
        // Odd k gets a typed symbol, such as S2 for k = 1, and even k an empty one, so empty text
        // lines in the middle of the file are covered too.
        s.symbol = k % 2 ? u"S"_s + n : QString();
        s.effectiveHeightText = u"0.8"_s;
        s.quantityText = u"sq"_s + n;
        s.resultText = u"sr"_s + n;
    }
    // Verdicts and sums are stored as text and are not worked out again on reading. Signs such as
    // ㎡, ≦ and ∑ must come through the encoding unchanged.
    doc.daylightVerdictText = u"必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"_s;
    doc.daylightSumText = u"12.36"_s;
    doc.fireRoom = true;
    doc.ventVerdictText = u"必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"_s;
    doc.ventSumText = u"5.56"_s;
    doc.smokeVerdictText = u"必要排煙面積(㎡)=床面積(㎡)×割合<>排煙面積∑→判定"_s;
    doc.smokeSumText = u"3.63"_s;
    return doc;
}

// Sample file lines with line `number` (1-based) replaced.
QByteArray SampleWith(int number, const QString &line)
{
    // Starts from a fresh sample on each call, so one replaced line is the sole difference from a
    // file that reads without error.
    QStringList lines = FileLines(ProjectFileBytes(SampleProject()));
    lines[number - 1] = line;
    return EncodeLines(lines);
}

constexpr int kSampleN = 8; // seven fitting rows and the heading row

} // namespace

// Qt Test runs a slot named with _data first and then calls the slot of the same name once for
// each row it added.
class TestProjectFile final : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, even a failed one. Without it the hook that
    // refuses a rename would stay set and make later writes fail.
    void cleanup() { SetBeforeRenameHook({}); }

    void roundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"room.srm"_s);
        const TRoomProject saved = SampleProject();
        WriteProjectFile(saved, path);
        const QByteArray bytes = ReadAll(path);

        // Opened over the same catalogue that the sample was built from, because row numbers and
        // headings come from the current project and not from the file.
        TRoomProject opened = LoadedProject();
        ReadProjectFile(opened, path);
        // The comparisons go from narrow to broad: lines and cells first, since they show which
        // value differs, then the whole project and the exact bytes, which catch what is left.
        QCOMPARE(FileLines(ProjectFileBytes(opened)), FileLines(bytes));
        QCOMPARE(Cells(opened.fittings, u'|'), Cells(saved.fittings, u'|'));
        QCOMPARE(opened.fittings.pickList, (QStringList{u"W1"_s, u"窓 2"_s, u"Ｔ１"_s, u"A6"_s, u"A7"_s}));
        // Rows 3 and 4 are missing here because one lacks a height and the other is blank. These
        // numbers count rows from 1, while fittingIndex counts pick list entries from 0.
        QCOMPARE(opened.fittings.pickRows, (QVector<int>{1, 2, 5, 6, 7}));
        QVERIFY(opened == saved);
        QCOMPARE(ProjectFileBytes(opened), bytes);
    }

    void layout_data()
    {
        QTest::addColumn<int>("offset"); // line N + offset, N = 7
        QTest::addColumn<QString>("line");
        QTest::newRow("N+1 building name") << 1 << u"建物"_s;
        QTest::newRow("N+3 floor area") << 3 << u"12.5"_s;
        QTest::newRow("N+4 row 1 horizontal distance") << 4 << u"h1"_s;
        // The edit fields go row by row, three lines each: horizontal distance, vertical distance,
        // quantity. Row 10 therefore starts at 4 + 9×3 = 31 and its quantity is at 33.
        QTest::newRow("N+6 row 1 quantity") << 6 << u"q1"_s;
        QTest::newRow("N+33 row 10 quantity") << 33 << u"q10"_s;
        // Each daylight row has four lines here: symbol selection, symbol text, spec selection,
        // spec text. Row 10 starts at 34 + 9×4 = 70, so its spec text is at 73.
        QTest::newRow("N+34 ComboBox1 selection") << 34 << u"-1"_s;
        QTest::newRow("N+35 ComboBox1 text") << 35 << u"s1"_s;
        QTest::newRow("N+36 ComboBox2 selection") << 36 << u"2"_s;
        QTest::newRow("N+37 ComboBox2 text") << 37 << u"天窓"_s;
        QTest::newRow("N+70 ComboBox19 selection") << 70 << u"4"_s;
        QTest::newRow("N+73 ComboBox20 text") << 73 << u"一般"_s;
        QTest::newRow("N+74 selectDaylight") << 74 << u"TRUE"_s;
        QTest::newRow("N+75 selectVentilation") << 75 << u"FALSE"_s;
        QTest::newRow("N+77 road box row 1") << 77 << u"TRUE"_s;
        QTest::newRow("N+86 road box row 10") << 86 << u"FALSE"_s;
        QTest::newRow("N+87 zoning") << 87 << u"2"_s;
        QTest::newRow("N+88 ratio none") << 88 << u"-1"_s;
        QTest::newRow("N+89 daylight verdict") << 89 << u"dv"_s;
        QTest::newRow("N+90 Panel4") << 90 << u"dr1"_s;
        QTest::newRow("N+99 Panel14") << 99 << u"dr10"_s;
        QTest::newRow("N+100 Panel15") << 100 << u"ds"_s;
        QTest::newRow("N+101 fireRoom") << 101 << u"TRUE"_s;
        // Ventilation and smoke rows have no spec box and take two lines each. Row 10's text is
        // thus at 102 + 9×2 + 1 = 121, and for smoke at 144 + 19 = 163.
        QTest::newRow("N+102 ComboBox21 selection") << 102 << u"3"_s;
        QTest::newRow("N+121 ComboBox30 text") << 121 << u"vs10"_s;
        QTest::newRow("N+122 Edit33") << 122 << u"vq1"_s;
        QTest::newRow("N+132 vent verdict") << 132 << u"vv"_s;
        QTest::newRow("N+133 Panel16") << 133 << u"vr1"_s;
        QTest::newRow("N+143 Panel26") << 143 << u"vsum"_s;
        QTest::newRow("N+144 ComboBox31 selection") << 144 << u"5"_s;
        QTest::newRow("N+163 ComboBox40 text") << 163 << u"ss10"_s;
        QTest::newRow("N+164 Edit43") << 164 << u"se1"_s;
        // Unlike the daylight fields, the smoke fields go column by column: ten effective heights
        // from N+164, then ten quantities from N+174.
        QTest::newRow("N+174 Edit53") << 174 << u"sq1"_s;
        QTest::newRow("N+183 Edit62") << 183 << u"sq10"_s;
        QTest::newRow("N+184 smoke verdict") << 184 << u"sv"_s;
        QTest::newRow("N+185 Panel27") << 185 << u"sr1"_s;
        QTest::newRow("N+194 Panel36") << 194 << u"sr10"_s;
        QTest::newRow("N+195 Panel37") << 195 << u"ssum"_s;
    }

    void layout()
    {
        QFETCH(int, offset);
        QFETCH(QString, line);

        TRoomProject doc = StartupProject(); // six blank fitting rows
        doc.buildingName = u"建物"_s;
        doc.floorAreaText = u"12.5"_s;
        // Each field gets its own prefix and row number, so a value written to the wrong line
        // cannot match by chance.
        for (int k = 0; k < kTabRows; ++k) {
            const QString n = QString::number(k + 1);
            TDaylightInputRow &d = doc.daylightRows[k];
            d.horizontalDistanceText = u"h"_s + n;
            d.quantityText = u"q"_s + n;
            d.symbol = u"s"_s + n;
            d.resultText = u"dr"_s + n;
            doc.ventRows[k].symbol = u"vs"_s + n;
            doc.ventRows[k].quantityText = u"vq"_s + n;
            doc.ventRows[k].resultText = u"vr"_s + n;
            doc.smokeRows[k].symbol = u"ss"_s + n;
            doc.smokeRows[k].effectiveHeightText = u"se"_s + n;
            doc.smokeRows[k].quantityText = u"sq"_s + n;
            doc.smokeRows[k].resultText = u"sr"_s + n;
        }
        doc.daylightRows[0].specIndex = 2;
        doc.daylightRows[0].specText = u"天窓"_s;
        // Selections are written as plain numbers, and the writer is expected to put them out as
        // they stand.
        doc.daylightRows[9].fittingIndex = 4;
        doc.daylightRows[0].roadFacing = true;
        doc.selectVentilation = false;
        doc.zoningIndex = 2;
        doc.ratioIndex = -1;
        doc.daylightVerdictText = u"dv"_s;
        doc.daylightSumText = u"ds"_s;
        doc.fireRoom = true;
        doc.ventRows[0].fittingIndex = 3;
        doc.ventVerdictText = u"vv"_s;
        doc.ventSumText = u"vsum"_s;
        doc.smokeRows[0].fittingIndex = 5;
        doc.smokeVerdictText = u"sv"_s;
        doc.smokeSumText = u"ssum"_s;

        const QByteArray bytes = ProjectFileBytes(doc);
        const QStringList lines = FileLines(bytes);
        // N = 7 lines for the count and the six rows plus 195 fixed ones make 202.
        QCOMPARE(lines.size(), 202);
        // Equal counts of CR LF pairs and of LF mean that no line ends in a bare LF, and the next
        // check shows that the last line is ended too.
        QCOMPARE(bytes.count("\r\n"), 202);
        QCOMPARE(bytes.count('\n'), 202);
        QVERIFY(bytes.endsWith("\r\n"));
        // A blank row still has its three commas, since a row without fields would be refused on
        // reading. The four bytes after the rows are 建物 in code page 932.
        QVERIFY(bytes.startsWith("7\r\n,,,\r\n,,,\r\n,,,\r\n,,,\r\n,,,\r\n,,,\r\n\x8c\x9a\x95\xa8\r\n"));
        // offset counts from N and line numbers from 1, hence the -1 for the 0-based list.
        QCOMPARE(lines.at(7 + offset - 1), line);
    }

    void combo_data()
    {
        // Sample pick list: W1, 窓 2, Ｔ１, A6, A7.
        QTest::addColumn<bool>("specBox");
        QTest::addColumn<QString>("positionLine");
        QTest::addColumn<QString>("textLine");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("symbol: typed text, no selection") << false << u"-1"_s << u"W9"_s << -1 << u"W9"_s;
        QTest::newRow("symbol: picked entry") << false << u"2"_s << u"Ｔ１"_s << 2 << u"Ｔ１"_s;
        QTest::newRow("symbol: plus sign") << false << u"+1"_s << u"窓 2"_s << 1 << u"窓 2"_s;
        // Position and text disagree, so the text wins and the selection is dropped. Entry 0 is
        // W1, and the reader does not look for Ｔ１ at its real position 2.
        QTest::newRow("symbol: text of another entry") << false << u"0"_s << u"Ｔ１"_s << -1 << u"Ｔ１"_s;
        // The five entries have positions 0 to 4. A position outside them is no error: it becomes
        // -1, even though W1 is in the list.
        QTest::newRow("symbol: position past the list") << false << u"5"_s << u"W1"_s << -1 << u"W1"_s;
        QTest::newRow("symbol: below -1") << false << u"-3"_s << u"W1"_s << -1 << u"W1"_s;
        QTest::newRow("symbol: empty") << false << u"-1"_s << QString() << -1 << QString();
        // The text matches item 0, yet the stored -1 is kept; a selection is not derived from the
        // text.
        QTest::newRow("spec: -1 and 一般") << true << u"-1"_s << u"一般"_s << -1 << u"一般"_s;
        QTest::newRow("spec: 一般") << true << u"0"_s << u"一般"_s << 0 << u"一般"_s;
        QTest::newRow("spec: 天窓") << true << u"2"_s << u"天窓"_s << 2 << u"天窓"_s;
        QTest::newRow("spec: position past the items") << true << u"3"_s << u"縁側"_s << -1 << u"縁側"_s;
        QTest::newRow("spec: selection with another text") << true << u"1"_s << QString() << -1 << QString();
    }

    void combo()
    {
        QFETCH(bool, specBox);
        QFETCH(QString, positionLine);
        QFETCH(QString, textLine);
        QFETCH(int, index);
        QFETCH(QString, text);

        // Daylighting row ①: symbol box at N+34/N+35, spec box at N+36/N+37.
        const int first = kSampleN + (specBox ? 36 : 34);
        QStringList lines = FileLines(ProjectFileBytes(SampleProject()));
        lines[first - 1] = positionLine;
        lines[first] = textLine;
        const TRoomProject doc = ParseProjectFile(EncodeLines(lines), LoadedProject());
        const TDaylightInputRow &row = doc.daylightRows[0];
        QCOMPARE(specBox ? row.specIndex : row.fittingIndex, index);
        QCOMPARE(specBox ? row.specText : row.symbol, text);
    }

    void radioAndTicks_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("value");
        QTest::newRow("zoning -1") << 87 << u"-1"_s << -1;
        // Numbers out of range are clamped and not refused: below -1 becomes -1, above the last
        // choice becomes the last, which is 2 for zoning and 3 for ratio. Combo boxes differ, as a
        // position past their end becomes -1.
        QTest::newRow("zoning below -1") << 87 << u"-2"_s << -1;
        QTest::newRow("zoning lowest integer") << 87 << u"-2147483648"_s << -1;
        QTest::newRow("zoning last") << 87 << u"2"_s << 2;
        QTest::newRow("zoning past the last") << 87 << u"3"_s << 2;
        QTest::newRow("ratio last") << 88 << u"3"_s << 3;
        QTest::newRow("ratio past the last") << 88 << u"4"_s << 3;
        QTest::newRow("ratio plus sign") << 88 << u"+0"_s << 0;
        QTest::newRow("fire room TRUE") << 101 << u"TRUE"_s << 1;
        QTest::newRow("fire room FALSE") << 101 << u"FALSE"_s << 0;
        // A tick counts as set for the exact text TRUE. Other case, a trailing blank, a number or
        // an empty line all read as not set, without an error.
        QTest::newRow("fire room lower case") << 101 << u"true"_s << 0;
        QTest::newRow("fire room trailing blank") << 101 << u"TRUE "_s << 0;
        QTest::newRow("fire room 1") << 101 << u"1"_s << 0;
        QTest::newRow("fire room empty") << 101 << QString() << 0;
    }

    void radioAndTicks()
    {
        QFETCH(int, offset);
        QFETCH(QString, line);
        QFETCH(int, value);

        const TRoomProject doc = ParseProjectFile(SampleWith(kSampleN + offset, line), LoadedProject());
        // Brings the three kinds of field to one integer so that they can share a table; offsets
        // other than 87 and 88 mean the fire room tick.
        const int read = offset == 87 ? doc.zoningIndex : offset == 88 ? doc.ratioIndex : (doc.fireRoom ? 1 : 0);
        QCOMPARE(read, value);
    }

    void fittingRows_data()
    {
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QStringList>("rowLines");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("pickList");
        QTest::addColumn<QVector<int>>("pickRows");

        // The current list has seven rows numbered 1 to 7.
        QTest::newRow("more rows than before; fields split, quoted, extra ignored")
            << u"10"_s
            << QStringList{u"W1,1.8,1.69,1"_s, u"X,,1,1"_s,      u",0.9,1,1"_s,   u"W2,0.9,1.2,1,extra"_s,
                           u"\"a,b\",1,1,1"_s, u" W3 , 2 ,1,1 "_s, u",,,"_s,        u"W4,1,1,1"_s,
                           u"W 5,1,1"_s}
            << QStringList{u"W1|1.8|1.69|1"_s, u"X||1|1"_s, u"|0.9|1|1"_s, u"W2|0.9|1.2|1"_s, u"a,b|1|1|1"_s,
                           u"W3|2|1|1"_s, u"|||"_s, u"W4|1|1|1"_s, u"W|5|1|1"_s}
            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, QString(), QString()}
            << QStringList{u"W1"_s, u"W2"_s, u"a,b"_s, u"W3"_s, u"W4"_s, u"W"_s}
            << QVector<int>{1, 4, 5, 6, 8, 9};
        QTest::newRow("fewer rows than before")
            << u"3"_s << QStringList{u"W1,1.8,1.69,1"_s, u"W2,0.9,1.2,1"_s}
            << QStringList{u"W1|1.8|1.69|1"_s, u"W2|0.9|1.2|1"_s} << QStringList{u"1"_s, u"2"_s}
            << QStringList{u"W1"_s, u"W2"_s} << QVector<int>{1, 2};
        QTest::newRow("heading row only") << u"1"_s << QStringList() << QStringList() << QStringList()
                                          << QStringList() << QVector<int>();
        QTest::newRow("below 1 counts as 1") << u"-5"_s << QStringList() << QStringList() << QStringList()
                                             << QStringList() << QVector<int>();
    }

    void fittingRows()
    {
        QFETCH(QString, firstLine);
        QFETCH(QStringList, rowLines);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, pickList);
        QFETCH(QVector<int>, pickRows);

        QStringList lines = FileLines(ProjectFileBytes(SampleProject()));
        // Drops the sample's count and seven rows, its first 8 lines, and puts the new ones in
        // front of the unchanged rest.
        lines = QStringList{firstLine} + rowLines + lines.mid(kSampleN);
        TRoomProject current = LoadedProject();
        // Values that occur nowhere in the file, so the later comparison shows that the heading
        // comes from the current project.
        current.fittings.heading = QStringList{u"h0"_s, u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s};
        const TRoomProject doc = ParseProjectFile(EncodeLines(lines), current);

        QCOMPARE(Cells(doc.fittings, u'|'), cells);
        QCOMPARE(Numbers(doc.fittings), numbers);
        QCOMPARE(doc.fittings.pickList, pickList);
        QCOMPARE(doc.fittings.pickRows, pickRows);
        QCOMPARE(doc.fittings.heading, current.fittings.heading);
        QCOMPARE(doc.fittings.snapshot, current.fittings.snapshot);
        QCOMPARE(doc.fittings.editable, current.fittings.editable);
        // The room name is two lines after the last row. It is right only if the reader consumed
        // exactly as many rows as the first line announced.
        QCOMPARE(doc.roomName, u"洋室1"_s);
    }

    void shortFileEndsAmongTrailingTexts()
    {
        // The last integer line is ComboBox40's selection at N+162.
        const QStringList lines = FileLines(ProjectFileBytes(SampleProject()));
        const TRoomProject saved = SampleProject();
        // Stops right after a selection whose text line is missing. Missing texts read as empty,
        // and since no integer follows, the file is accepted.
        const TRoomProject doc = ParseProjectFile(EncodeLines(lines.mid(0, kSampleN + 162)), LoadedProject());
        QCOMPARE(doc.smokeRows[9].fittingIndex, -1);
        // The sample has S10 here and 0.8 as effective height, so the empty values come from the
        // missing lines.
        QCOMPARE(doc.smokeRows[9].symbol, QString());
        QCOMPARE(doc.smokeRows[8].symbol, saved.smokeRows[8].symbol);
        QCOMPARE(doc.smokeRows[0].effectiveHeightText, QString());
        QCOMPARE(doc.smokeRows[0].quantityText, QString());
        QCOMPARE(doc.smokeVerdictText, QString());
        QCOMPARE(doc.smokeSumText, QString());
        QCOMPARE(doc.ventSumText, saved.ventSumText);
    }

    void badFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray sample = ProjectFileBytes(SampleProject());
        const QStringList lines = FileLines(sample);
        // The message quotes the text that was refused; a missing line is quoted as empty.
        const auto integerError = [](const QString &text) -> QString {
            return u"''"_s + text + u"'' は整数ではありません"_s;
        };
        // position is the 0-based index of the first field that a row lacks, so a row with two
        // fields reports 2.
        const auto listError = [](int position) -> QString {
            return u"リストのインデックスが範囲を超えています ("_s + QString::number(position) + u')';
        };

        QTest::newRow("empty file") << QByteArray() << integerError({});
        QTest::newRow("one line without a line end") << QByteArray("0") << integerError({});
        QTest::newRow("row count, then nothing") << QByteArray("3\r") << listError(0);
        QTest::newRow("first line not an integer") << SampleWith(1, u"seven"_s) << integerError(u"seven"_s);
        QTest::newRow("first line 8.0") << SampleWith(1, u"8.0"_s) << integerError(u"8.0"_s);
        // One above the largest signed 32-bit integer. It must be refused and not wrap to a
        // negative count, which would be taken as 1.
        QTest::newRow("first line beyond 32 bits") << SampleWith(1, u"2147483648"_s) << integerError(u"2147483648"_s);
        QTest::newRow("first line huge, rows run out")
            << QByteArray("2147483647\r\nW1,1,1,1\r\n") << listError(0);
        QTest::newRow("first line too big, building name read as a row")
            << SampleWith(1, u"100"_s) << listError(1);
        QTest::newRow("row with no field") << SampleWith(2, QString()) << listError(0);
        QTest::newRow("row of blanks") << SampleWith(2, u"  \t "_s) << listError(0);
        QTest::newRow("row with one field") << SampleWith(3, u"W1"_s) << listError(1);
        QTest::newRow("row with two fields") << SampleWith(4, u"W1,1.8"_s) << listError(2);
        QTest::newRow("row with three fields") << SampleWith(8, u"W1,1.8,1.69"_s) << listError(3);
        QTest::newRow("symbol selection not an integer") << SampleWith(kSampleN + 34, u"x"_s) << integerError(u"x"_s);
        QTest::newRow("zoning empty") << SampleWith(kSampleN + 87, QString()) << integerError({});
        QTest::newRow("ratio with a blank") << SampleWith(kSampleN + 88, u"1 "_s) << integerError(u"1 "_s);
        QTest::newRow("ComboBox40 selection not an integer")
            << SampleWith(kSampleN + 162, u"-"_s) << integerError(u"-"_s);
        // The next line would be N+152, the selection of smoke row 5. An absent integer is an
        // error, unlike an absent text.
        QTest::newRow("short file ends among the integer lines")
            << EncodeLines(lines.mid(0, kSampleN + 151)) << integerError({});
        // The literal is split so that the 8 is not taken as a further digit of the hex escape.
        // The byte 0xFF decodes to U+FFFD, which stays in the line and makes it no integer.
        QTest::newRow("not code page 932 in line 1")
            << QByteArray("\xff" "8\r\n") + sample.mid(sample.indexOf('\n') + 1) << integerError(u"\uFFFD8"_s);
        // A huge line is quoted by its first 200 characters only.
        QTest::newRow("first line of 100000 characters")
            << SampleWith(1, QString(100000, u'9') + u'x') << integerError(QString(200, u'9') + u'…');
        // The three bytes are decoded as ordinary text in front of the 8. The expected message
        // decodes the same bytes and so does not spell out the characters.
        QTest::newRow("UTF-8 byte-order mark is not skipped")
            << QByteArray("\xef\xbb\xbf") + sample << integerError(DecodeAnsi("\xef\xbb\xbf" "8"));
    }

    void badFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"bad.srm"_s);
        QVERIFY(WriteAll(path, bytes));
        const TRoomProject before = LoadedProject();
        TRoomProject doc = before;
        try {
            ReadProjectFile(doc, path);
            QFAIL("the file was accepted");
        } catch (const SoramiError &error) {
            QCOMPARE(error.message(), message);
        }
        // Several files fail only after rows or texts have been read, so this holds only if
        // nothing reaches doc before the whole file has been parsed.
        QVERIFY(doc == before);
    }

    void missingFileChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"none.srm"_s);
        const TRoomProject before = SampleProject();
        TRoomProject doc = before;
        try {
            ReadProjectFile(doc, path);
            QFAIL("a missing file was read");
        } catch (const SoramiError &error) {
            const QString start = u"ファイル "_s + QDir::toNativeSeparators(path) + u" は開けません。 "_s;
            // Just the start is compared, leaving open how the message goes on.
            QVERIFY2(error.message().startsWith(start), qPrintable(error.message()));
        }
        QVERIFY(doc == before);
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"room.srm"_s);
        QVERIFY(WriteAll(path, QByteArrayLiteral("old\r\n")));
        // Returning false makes the write fail at the last step, just before the new file would
        // take the old one's place.
        SetBeforeRenameHook([](const QString &) { return false; });
        try {
            WriteProjectFile(SampleProject(), path);
            QFAIL("the write went through");
        } catch (const SoramiError &error) {
            const QString start = u"ファイル \""_s + QDir::toNativeSeparators(path) + u"\" を作成できません。"_s;
            QVERIFY2(error.message().startsWith(start), qPrintable(error.message()));
        }
        QCOMPARE(ReadAll(path), QByteArrayLiteral("old\r\n"));
        // Hidden files are listed as well, so a temporary file left behind by the failed write
        // would be found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"room.srm"_s});
    }

    void examplesReadAndWriteBackUnchanged_data()
    {
        QTest::addColumn<QString>("path");
        const QDir cases(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases"));
        const QStringList names = cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << cases.filePath(name + u"/project.srm"_s);
        // Keeps the test from having no rows when the directory is empty or absent: the one case
        // then tries to read the directory itself as a project.
        if (names.isEmpty())
            QTest::newRow("no example found") << cases.path();
    }

    void examplesReadAndWriteBackUnchanged()
    {
        QFETCH(QString, path);
        // Starts from the blank startup project, so whatever is written back has to come from the
        // example file or from a default that matches it.
        TRoomProject doc = StartupProject();
        ReadProjectFile(doc, path);
        QCOMPARE(FileLines(ProjectFileBytes(doc)), FileLines(ReadAll(path)));
        QCOMPARE(ProjectFileBytes(doc), ReadAll(path));
    }
};

// Runs the tests without creating an application object. The moc include that follows is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestProjectFile)
#include "tst_project_file.moc"
