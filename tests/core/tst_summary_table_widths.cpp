// How wide the summary's text table makes its columns: one room's long
// name or file name never pads the other rooms' lines to its width.
#include "test_files.h"

#include "room/room_check.h"
#include "summary/room_totals.h"
#include "summary/summary_table.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases"_s;

TRoomResult CheckedExample(const QString &file)
{
    return CheckRoomBytes(ReadAll(kCases + u"/ex_worked_all_three/project.srm"_s), file);
}

// The example with the text of one column of the table (0 file, 1 建物名,
// 2 部屋名, 3 床面積) replaced.
TRoomResult WithCell(int column, const QString &text)
{
    TRoomResult room = CheckedExample(u"house/洋室1.srm"_s);
    QString *const cells[] = {&room.file, &room.building, &room.room, &room.floorAreaText};
    *cells[column] = text;
    return room;
}

} // namespace

class TestSummaryTableWidths final : public QObject
{
    Q_OBJECT

private slots:
    // A cell wider than 40 columns is printed whole and runs over, two
    // blanks before the next cell; every other line is what it would be if
    // that cell were exactly 40 columns wide.
    void longCellRunsOver_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("a file name one column over") << 0 << QString(37, u'a') + u".srm"_s;
        QTest::newRow("a file name of wide characters, 42 columns") << 0 << QString(19, u'長') + u".srm"_s;
        QTest::newRow("a building name of 8,000 wide characters") << 1 << QString(8000, u'邸');
        QTest::newRow("a room name of 300 columns") << 2 << QString(300, u'x');
        QTest::newRow("a floor area text of 100 columns") << 3 << QString(100, u'1');
    }
    void longCellRunsOver()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        const QString fortyColumns(40, u'w');
        const TRoomResult other = CheckedExample(u"short.srm"_s);
        const QStringList lines = SummaryTable({WithCell(column, text), other}).split(u'\n');
        const QStringList asIfForty = SummaryTable({WithCell(column, fortyColumns), other}).split(u'\n');
        QCOMPARE(lines.size(), asIfForty.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i != 1)
                QCOMPARE(lines.at(i), asIfForty.at(i));
        }
        QCOMPARE(asIfForty.at(1).count(fortyColumns), 1);
        QCOMPARE(lines.at(1), QString(asIfForty.at(1)).replace(fortyColumns, text));
    }
};

QTEST_GUILESS_MAIN(TestSummaryTableWidths)
#include "tst_summary_table_widths.moc"
