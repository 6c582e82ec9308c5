// Whether a document still writes the project file it was stamped from:
// exactly when ProjectFileBytes would give the same bytes, for every kind
// of field and for the fitting rows.
#include "fittings/fitting_list.h"
#include "project/project_file.h"
#include "project/project_stamp.h"

#include <QtTest>

#include <functional>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

using TChange = std::function<void(TRoomProject &)>;

// Fills in the fields that the rows below edit, so that each edit starts from a real value. The
// two fitting rows differ in more than their numbers, which swapping them relies on.
TRoomProject SampleRoom()
{
    TRoomProject doc = StartupProject();
    doc.buildingName = u"見本邸"_s;
    doc.roomName = u"洋室1"_s;
    doc.fittings.rows = {{u"1"_s, u"W1"_s, u"1.8"_s, u"1.69"_s, u"1"_s}, {u"2"_s, u"W2"_s, u"0.9"_s, u"1.2"_s, u"1"_s}};
    doc.fittings.pickList = {u"W1"_s, u"W2"_s};
    // Starts at 0 so that the row setting only this index to -1 makes a real change while the
    // symbol stays the same.
    doc.daylightRows[0].fittingIndex = 0;
    doc.daylightRows[0].symbol = u"W1"_s;
    return doc;
}

} // namespace

// Lets the test table store a TChange as a column value. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TChange)

class TestProjectStamp final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test by the _data suffix, so both must be renamed together.
    void comparesAsTheFileWould_data()
    {
        QTest::addColumn<TChange>("change");
        QTest::addColumn<bool>("same");
        // Each lambda is wrapped in TChange because the stream operator takes the type it is
        // given, and that must match the column's.
        QTest::newRow("nothing") << TChange([](TRoomProject &) {}) << true;
        QTest::newRow("a text") << TChange([](TRoomProject &d) { d.roomName = u"洋室2"_s; }) << false;
        // The text ends equal to the stamped one, so having been edited must not count as a
        // difference.
        QTest::newRow("a text typed and taken back") << TChange([](TRoomProject &d) {
            d.roomName += u"x"_s;
            d.roomName.chop(1);
        }) << true;
        QTest::newRow("a tick") << TChange([](TRoomProject &d) { d.fireRoom = true; }) << false;
        QTest::newRow("a radio item") << TChange([](TRoomProject &d) { d.ratioIndex = 3; }) << false;
        QTest::newRow("a selection only") << TChange([](TRoomProject &d) { d.daylightRows[0].fittingIndex = -1; })
                                          << false;
        QTest::newRow("a panel of the last line") << TChange([](TRoomProject &d) { d.smokeSumText = u"1.5"_s; })
                                                  << false;
        QTest::newRow("a fitting cell") << TChange([](TRoomProject &d) { d.fittings.rows[1].width = u"1.3"_s; })
                                        << false;
        QTest::newRow("a fitting row more") << TChange([](TRoomProject &d) { d.fittings.rows.append(TFittingRow()); })
                                            << false;
        QTest::newRow("two rows swapped") << TChange([](TRoomProject &d) { d.fittings.rows.swapItemsAt(0, 1); })
                                          << false;
        QTest::newRow("a comma in a cell") << TChange([](TRoomProject &d) { d.fittings.rows[1].symbol = u"W,2"_s; })
                                           << false;
        // Neither is in the file.
        QTest::newRow("a row number") << TChange([](TRoomProject &d) { d.fittings.rows[0].number = u"9"_s; }) << true;
        QTest::newRow("the pick list") << TChange([](TRoomProject &d) { d.fittings.pickList.clear(); }) << true;
        // Code page 932 has no emoji: the stamped ones and "?" are all "?".
        QTest::newRow("a cell written alike") << TChange([](TRoomProject &d) { d.fittings.rows[0].symbol = u"W?"_s; })
                                              << true;
        QTest::newRow("a text written alike") << TChange([](TRoomProject &d) { d.roomName = u"洋室?"_s; }) << true;
    }
    void comparesAsTheFileWould()
    {
        QFETCH(TChange, change);
        QFETCH(bool, same);
        TRoomProject stamped = SampleRoom();
        // Set before the stamp is taken, so every row starts from characters the file cannot hold.
        stamped.fittings.rows[0].symbol = u"W\U0001F600"_s;
        stamped.roomName = u"洋室\U0001F600"_s;
        const TProjectStamp stamp = StampOfProject(stamped);
        // The change goes to a copy, as the untouched original is written again below for
        // reference.
        TRoomProject doc = stamped;
        change(doc);
        // Checks the table's expectation against the real writer first, so a wrong one fails here
        // and is not blamed on the stamp.
        QCOMPARE(ProjectFileBytes(doc) == ProjectFileBytes(stamped), same);
        QCOMPARE(WritesStampedFile(stamp, doc), same);
    }
};

QTEST_GUILESS_MAIN(TestProjectStamp)
#include "tst_project_stamp.moc"
