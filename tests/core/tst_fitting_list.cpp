#include "fitting_cells.h"
#include "test_files.h"

#include "fittings/fitting_list.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

TFittingList Loaded(const QStringList &lines)
{
    TFittingList list = DesignedFittingList();
    FillFromCatalogueLines(list, lines);
    return list;
}

const QStringList kSix = {u"A1,1,1,1"_s, u"A2,2,2,1"_s, u"A3,3,3,1"_s, u"A4,4,4,1"_s, u"A5,5,5,1"_s, u",,,"_s};

} // namespace

class TestFittingList final : public QObject
{
    Q_OBJECT

private slots:
    void designedList()
    {
        const TFittingList list = DesignedFittingList();
        QCOMPARE(list.rows.size(), 6);
        QCOMPARE(Numbers(list), QStringList(6, QString()));
        QVERIFY(list.pickList.isEmpty());
        QVERIFY(!list.editable);
        QCOMPARE(list.heading, QStringList(5, QString()));
    }

    void catalogueBytesRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"te.txt"_s);
        const QByteArray bytes = EncodeLines({u"W1,1.8,1.69,1"_s, u"窓2,0.9,1.2,0.5"_s, u"D1,2,0.8,1"_s,
                                              u"T1,0.6,0.6,1"_s, u"W3,1.1,1.69,1"_s, u"W4,1.8,2.6,0.5"_s});
        QVERIFY(WriteAll(path, bytes));
        TFittingList list = DesignedFittingList();
        LoadCatalogue(list, path);
        QCOMPARE(list.rows.size(), 6);
        QCOMPARE(Numbers(list), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
        QCOMPARE(list.rows.at(1).symbol, u"窓2"_s);
        QCOMPARE(list.heading, FittingHeading());
        QVERIFY(list.editable);
        QCOMPARE(list.pickList, (QStringList{u"W1"_s, u"窓2"_s, u"D1"_s, u"T1"_s, u"W3"_s, u"W4"_s}));

        const QString out = dir.filePath(u"out.txt"_s);
        WriteCatalogue(list, out);
        QCOMPARE(ReadAll(out), bytes);
    }

    void readForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        const QStringList two = {u"窓,1,2,3"_s, u"B,4,5,6"_s};
        const QString text = u"窓,1,2,3\r\nB,4,5,6\r\n"_s;
        QTest::newRow("cp932 crlf") << EncodeAnsi(text) << two;
        QTest::newRow("lone lf") << EncodeAnsi(u"窓,1,2,3\nB,4,5,6"_s) << two;
        QTest::newRow("lone cr") << EncodeAnsi(u"窓,1,2,3\rB,4,5,6\r"_s) << two;
        QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF" + text.toUtf8()) << two;
        QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
        for (QChar c : text) {
            le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("utf16 le bom") << le << two;
        QTest::newRow("utf16 be bom") << be << two;
        QTest::newRow("empty middle line") << QByteArray("A,1,1,1\r\n\r\nB,1,1,1\r\n")
                                           << QStringList{u"A,1,1,1"_s, u",,,"_s, u"B,1,1,1"_s};
        QTest::newRow("short and quoted lines") << QByteArray("A\r\n\"x,y\",2\r\n  C , 3 ,4,5,6,7\r\n")
                                                << QStringList{u"A,,,"_s, u"x,y,2,,"_s, u"C,3,4,5"_s};
        QTest::newRow("invalid cp932 bytes") << QByteArray("\x81,1,1,1\r\nB\xFF,1,1,1\r\n")
                                             << QStringList{u"\uFFFD,1,1,1"_s, u"B\uFFFD,1,1,1"_s};
    }

    void readForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"te.txt"_s);
        QVERIFY(WriteAll(path, bytes));
        TFittingList list = DesignedFittingList();
        LoadCatalogue(list, path);
        QCOMPARE(Cells(list).mid(0, rows.size()), rows);
    }

    // The file's text is split and read in one pass; it must give the list
    // the lines, split first, give.
    void textReadAsItsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("crlf") << u"A,1,1,1\r\nB,2,2,1\r\n"_s;
        QTest::newRow("no last break") << u"A,1,1,1\nB,2,2,1"_s;
        QTest::newRow("lone cr, cr cr lf") << u"A,1,1,1\rB,2,2,1\r\r\nC,3,3,1\r"_s;
        QTest::newRow("lf cr") << u"A,1,1,1\n\rB,2,2,1"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("breaks only") << u"\r\n\n\r"_s;
        QTest::newRow("blanks, quotes, trailing comma") << u"  A , 1 ,\t1,1,5\r\n\"x,\"\"y\",2,\r\n,,,\r\n"_s;
        QTest::newRow("quote open at the break") << u"\"A,1\r\nB,2,2,1\"\r\n"_s;
        QTest::newRow("nul and control characters") << QString(u"A\0B,1,\x01 2,1\r\nC,\0,1,1"_s);
        QTest::newRow("blank rows past the sixth")
            << u"A,1,1,1\nB,1,1,1\nC,1,1,1\nD,1,1,1\nE,1,1,1\nF,1,1,1\n\n,,,\nG,,1,1\nH,2,2,2\n"_s;
        QString many;
        for (int k = 0; k < 3000; ++k)
            many += u"W%1,%2,1.69,1\r\n"_s.arg(k).arg(k % 11 == 0 ? QString() : QString::number(k % 13));
        QTest::newRow("3000 rows, some without a height") << many;
    }

    void textReadAsItsLines()
    {
        QFETCH(QString, text);
        const TFittingList fromLines = Loaded(SplitLines(text));
        TFittingList fromText = DesignedFittingList();
        FillFromCatalogueText(fromText, QString(text));
        QCOMPARE(fromText.snapshot, fromLines.snapshot);
        QCOMPARE(Cells(fromText, u'|'), Cells(fromLines, u'|'));
        QCOMPARE(Numbers(fromText), Numbers(fromLines));
        QCOMPARE(fromText.pickList, fromLines.pickList);
        QCOMPARE(fromText.pickRows, fromLines.pickRows);
        QCOMPARE(fromText, fromLines);
    }

    void everyRowNumbered()
    {
        QStringList lines;
        for (int k = 0; k < 1205; ++k)
            lines << u"W,1,1,1"_s;
        const TFittingList list = Loaded(lines);
        QStringList numbers;
        for (int k = 1; k <= 1205; ++k)
            numbers << QString::number(k);
        QCOMPARE(Numbers(list), numbers);
    }

    // 元に戻す keeps what it makes of a snapshot: again and again it must make
    // the rows and entries a first restore does, and a new snapshot its own.
    void restoreAgainAndAfterNewSnapshot_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("every row an entry") << kSix.mid(0, 5) + QStringList{u"F,6,6,1"_s, u"G,7,7,1"_s};
        QTest::newRow("rows without an entry") << kSix + QStringList{QString(), u"G,7,7,1"_s, u",8,8,1"_s};
    }

    void restoreAgainAndAfterNewSnapshot()
    {
        QFETCH(QStringList, lines);
        TFittingList first = Loaded(lines);
        ClearList(first);
        RestoreList(first);
        TFittingList again = first;
        again.rows[0].symbol = u"EDITED"_s;
        InsertRows(again, 2, 3);
        RebuildPickList(again);
        RestoreList(again);
        QCOMPARE(Cells(again, u'|'), Cells(first, u'|'));
        QCOMPARE(Numbers(again), Numbers(first));
        QCOMPARE(again.pickList, first.pickList);
        QCOMPARE(again.pickRows, first.pickRows);

        again.snapshot = QStringList{u"N,9,9,1"_s};
        RestoreList(again);
        QCOMPARE(Cells(again).first(), u"N,9,9,1"_s);
        QCOMPARE(again.pickList, QStringList{u"N"_s});
        QCOMPARE(again.rows.size(), 6);
    }

    // The file's bytes are made from the cells in one pass; they must be the
    // lines' bytes, whatever the cells hold.
    void catalogueBytesAreTheLinesBytes_data()
    {
        QTest::addColumn<QStringList>("cells"); // symbol, height, width, ratio of one row
        QTest::newRow("plain") << QStringList{u"AW1"_s, u"1.8"_s, u"1.69"_s, u"1"_s};
        // One cell that is not plain in an otherwise plain row, one kind each.
        const std::pair<const char *, QString> single[] = {{"comma", u"W,1"_s}, {"quote", u"W\"1"_s},
                                                            {"blank", u"W 1"_s}, {"control", u"W\x1F"_s},
                                                            {"DEL", u"W\x7F"_s}, {"Japanese", u"窓"_s}};
        for (const auto &[name, cell] : single)
            QTest::addRow("only a %s", name) << QStringList{u"AW1"_s, cell, u"1.69"_s, u"1"_s};
        QTest::newRow("comma, quote, blank, tab")
            << QStringList{u"A,1"_s, u"\"1\""_s, u"1 8"_s, u"\t1"_s};
        QTest::newRow("control, DEL, NUL") << QStringList{u"\x01A"_s, u"A\x7F"_s, QString(u"A\0B"_s), u"~"_s};
        QTest::newRow("Japanese") << QStringList{u"窓1"_s, u"１.８"_s, u"ヨコ"_s, u"開口率,"_s};
        QTest::newRow("unmappable, surrogates") << QStringList{u"W€1"_s, u"𠮷"_s, QString(QChar(0xD800)), u"x"_s};
        QTest::newRow("empty cells") << QStringList{QString(), QString(), u"1"_s, QString()};
    }

    void catalogueBytesAreTheLinesBytes()
    {
        QFETCH(QStringList, cells);
        TFittingList list = Loaded(kSix);
        list.rows[2] = TFittingRow{u"3"_s, cells.at(0), cells.at(1), cells.at(2), cells.at(3)};
        const std::optional<QByteArray> bytes = CatalogueBytes(list);
        QVERIFY(bytes);
        QCOMPARE(*bytes, EncodeLines(CatalogueLines(list)));
    }

    void catalogueBytesRefuseLineBreaks()
    {
        for (const QString &cell : {u"A\nB"_s, u"1\r"_s, u"\r\n"_s}) {
            TFittingList list = Loaded(kSix);
            list.rows[4].width = cell;
            QVERIFY(!CatalogueBytes(list));
        }
    }

    // RebuildPickList keeps the entries there when the rows give them again
    // (shared, so comparing the lists later costs nothing) and otherwise
    // makes what a rebuild from nothing makes.
    void rebuildKeepsOrRedoesEntries_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << u"nothing"_s;
        QTest::newRow("last symbol") << u"last symbol"_s;
        QTest::newRow("height cleared") << u"height cleared"_s;
        QTest::newRow("row inserted") << u"row inserted"_s;
        QTest::newRow("entries the rows do not give") << u"extra entries"_s;
        QTest::newRow("fewer entry rows than entries") << u"short rows"_s;
    }

    void rebuildKeepsOrRedoesEntries()
    {
        QFETCH(QString, change);
        TFittingList list = Loaded(kSix.mid(0, 5) + QStringList{u"F,6,6,1"_s, u",7,7,1"_s, u"H,8,8,1"_s});
        if (change == u"last symbol")
            list.rows.last().symbol = u"Z"_s;
        else if (change == u"height cleared")
            list.rows[1].height.clear();
        else if (change == u"row inserted")
            InsertRows(list, 2, 2);
        else if (change == u"extra entries") {
            list.pickList << u"X"_s;
            list.pickRows << 99;
        } else if (change == u"short rows")
            list.pickRows.removeLast();
        const QStringList before = list.pickList;

        TFittingList fresh = list;
        fresh.pickList.clear();
        fresh.pickRows.clear();
        RebuildPickList(fresh);
        RebuildPickList(list);
        QCOMPARE(list.pickList, fresh.pickList);
        QCOMPARE(list.pickRows, fresh.pickRows);
        QCOMPARE(list.pickList.constData() == before.constData(), change == u"nothing");
    }

    void missingCatalogueLeavesDesignedList()
    {
        QTemporaryDir dir;
        TFittingList list = DesignedFittingList();
        const TFittingList before = list;
        const QString path = dir.filePath(u"te.txt"_s);
        try {
            LoadCatalogue(list, path);
            QFAIL("no error");
        } catch (const SoramiError &e) {
            QCOMPARE(e.message(), u"ファイル "_s + QDir::toNativeSeparators(path)
                                      + u" は開けません。 指定されたファイルが見つかりません。 "_s);
        }
        QCOMPARE(list, before);
    }

    void threeLinesGiveSixRows()
    {
        const TFittingList list = Loaded({u"A,1,1,1"_s, u"B,,1,1"_s, u",1,1,1"_s});
        QCOMPARE(list.rows.size(), 6);
        QCOMPARE(Numbers(list), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString()}));
        // A row without a height or without a symbol is not offered.
        QCOMPARE(list.pickList, QStringList{u"A"_s});
    }

    void insertAndDelete_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("numbers");
        const QString b = u",,,"_s;
        QTest::newRow("insert row 2") << u"insert"_s << 2 << 2
                                      << QStringList{u"A1,1,1,1"_s, u"A2,2,2,1"_s, b, u"A3,3,3,1"_s, u"A4,4,4,1"_s, u"A5,5,5,1"_s}
                                      << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"5"_s};
        QTest::newRow("insert row 6") << u"insert"_s << 6 << 6 << kSix
                                      << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
        QTest::newRow("delete row 6") << u"delete"_s << 6 << 6 << kSix
                                      << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString()};
        QTest::newRow("delete row 2") << u"delete"_s << 2 << 2
                                      << QStringList{u"A1,1,1,1"_s, u"A3,3,3,1"_s, u"A4,4,4,1"_s, u"A5,5,5,1"_s, b, b}
                                      << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString()};
        QTest::newRow("delete all six") << u"delete"_s << 1 << 6 << QStringList(6, b)
                                        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString()};
        QTest::newRow("insert block 2-3") << u"insert"_s << 2 << 3
                                          << QStringList{u"A1,1,1,1"_s, u"A2,2,2,1"_s, b, b, u"A3,3,3,1"_s, u"A4,4,4,1"_s, u"A5,5,5,1"_s}
                                          << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"4"_s, u"5"_s};
    }

    void insertAndDelete()
    {
        QFETCH(QString, op);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, numbers);
        TFittingList list = Loaded(kSix);
        const QStringList picks = list.pickList;
        if (op == u"insert"_s)
            InsertRows(list, top, bottom);
        else
            DeleteRows(list, top, bottom);
        QCOMPARE(Cells(list), cells);
        QCOMPARE(Numbers(list), numbers);
        QCOMPARE(list.pickList, picks);
    }

    void listWithoutRowsGetsSixBlankRows_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("insert, no current row") << u"insert"_s << 1 << 1;
        QTest::newRow("insert, block of two") << u"insert"_s << 1 << 2;
        QTest::newRow("delete, no current row") << u"delete"_s << 1 << 1;
        QTest::newRow("delete, block of two") << u"delete"_s << 1 << 2;
    }

    void listWithoutRowsGetsSixBlankRows()
    {
        QFETCH(QString, op);
        QFETCH(int, top);
        QFETCH(int, bottom);
        TFittingList list = Loaded(kSix);
        list.rows.clear();
        list.pickList = QStringList{u"A1"_s};
        const TFittingList before = list;
        if (op == u"insert"_s)
            InsertRows(list, top, bottom);
        else
            DeleteRows(list, top, bottom);
        QCOMPARE(Cells(list), QStringList(6, u",,,"_s));
        QCOMPARE(Numbers(list), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString()}));
        QCOMPARE(list.pickList, before.pickList);
        QCOMPARE(list.snapshot, before.snapshot);
    }

    void filledRowsPastSixthAreKept()
    {
        TFittingList list = Loaded({u"A,1,1,1"_s, u"B,1,1,1"_s, u"C,1,1,1"_s, u"D,1,1,1"_s, u"E,1,1,1"_s,
                                    u"F,1,1,1"_s, u"G,1,1,1"_s, u",,,"_s});
        QCOMPARE(list.rows.size(), 7);
        QCOMPARE(list.pickList.size(), 7);
        InsertRows(list, 1, 1);
        QCOMPARE(list.rows.size(), 8);
        QCOMPARE(list.rows.last().symbol, u"G"_s);
        QCOMPARE(CatalogueLines(list).size(), 8);
    }

    void clearRestoreAndRebuild()
    {
        TFittingList list = Loaded({u"A,1,1,1"_s, u",2,2,1"_s, u"C,3,3,1"_s});
        QCOMPARE(list.pickList, (QStringList{u"A"_s, u"C"_s}));
        ClearList(list);
        QCOMPARE(Cells(list), QStringList(6, u",,,"_s));
        QCOMPARE(Numbers(list), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString()}));
        QCOMPARE(list.pickList, (QStringList{u"A"_s, u"C"_s}));

        RestoreList(list);
        QCOMPARE(Cells(list).mid(0, 3), (QStringList{u"A,1,1,1"_s, u",2,2,1"_s, u"C,3,3,1"_s}));
        // Restore offers every snapshot row, the one without a symbol too.
        QCOMPARE(list.pickList, (QStringList{u"A"_s, QString(), u"C"_s}));

        list.rows[1].symbol = u"B"_s;
        RebuildPickList(list);
        QCOMPARE(list.pickList, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(list.pickRows, (QVector<int>{1, 2, 3}));
    }

    void pickLooksUpItsOwnRow()
    {
        TFittingList list = Loaded({u"A,1,1,1"_s, u"X,,2,2"_s, u"C,3,4,0.5"_s});
        QCOMPARE(list.pickList, (QStringList{u"A"_s, u"C"_s}));
        const TFittingTexts c = PickedFittingTexts(list, 1);
        QCOMPARE(c.height, u"3"_s);
        QCOMPARE(c.width, u"4"_s);
        QCOMPARE(c.openingRatio, u"0.5"_s);
        // Between rebuilds an entry still points at its row number.
        InsertRows(list, 1, 1);
        QCOMPARE(PickedFittingTexts(list, 1).height, QString());
        QCOMPARE(FittingTexts(list, 0).height, QString());
        QCOMPARE(FittingTexts(list, 99).width, QString());
    }

    // A blank line past the sixth is dropped by the six-row rule; the picks
    // built from the lines below it must still find their own rows.
    void pickAfterDroppedBlankRow_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("height"); // empty: no row
        QTest::newRow("load, fitting below the gap") << false << 6 << u"7"_s;
        QTest::newRow("load, last fitting") << false << 7 << u"8"_s;
        QTest::newRow("restore, entry of the dropped line") << true << 6 << QString();
        QTest::newRow("restore, fitting below the gap") << true << 7 << u"7"_s;
        QTest::newRow("restore, last fitting") << true << 8 << u"8"_s;
    }

    void pickAfterDroppedBlankRow()
    {
        QFETCH(bool, restore);
        QFETCH(int, position);
        QFETCH(QString, height);
        TFittingList list = Loaded(kSix.mid(0, 5) + QStringList{u"A6,6,6,1"_s, QString(), u"G,7,7,1"_s, u"H,8,8,1"_s});
        QCOMPARE(list.rows.size(), 8);
        if (restore) {
            ClearList(list);
            RestoreList(list);
            QCOMPARE(list.rows.size(), 8);
        }
        QCOMPARE(PickedFittingTexts(list, position).height, height);
    }

    void unwritableCatalogueKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"te.txt"_s);
        QVERIFY(WriteAll(path, "OLD,1,1,1\r\n"));
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        try {
            WriteCatalogue(Loaded(kSix), path);
            QFAIL("no error");
        } catch (const SoramiError &e) {
            QVERIFY(e.message().startsWith(u"ファイル \""_s + QDir::toNativeSeparators(path) + u"\" を作成できません。"_s));
        }
        QCOMPARE(ReadAll(path), QByteArray("OLD,1,1,1\r\n"));
    }

    void unmappableCharacterWrittenAsQuestionMark()
    {
        QTemporaryDir dir;
        TFittingList list = Loaded({u"W€1,1,1,1"_s});
        const QString path = dir.filePath(u"te.txt"_s);
        WriteCatalogue(list, path);
        QVERIFY(ReadAll(path).startsWith("W?1,1,1,1\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestFittingList)
#include "tst_fitting_list.moc"
