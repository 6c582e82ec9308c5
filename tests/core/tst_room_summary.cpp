// Many rooms in one run: which files a path stands for, each room checked
// exactly as the one-room form checks it, the three output forms, and
// sorami-check --summary as a process (exit status, stderr, workers).
#include "checker_run.h"
#include "test_files.h"

#include "project/project_file.h"
#include "project/room_project.h"
#include "summary/check_rooms.h"
#include "platform/room_paths.h"
#include "summary/summary_csv.h"
#include "summary/summary_json.h"
#include "summary/summary_table.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Tests the summary of many rooms at two levels: direct calls to ExpandRoomPaths, CheckRooms and
// the three writers, and whole runs of the checker, judged by stdout, stderr, exit status and the
// PDF they leave. initTestCase builds one small dwelling that many of the tests read, while the
// example cases supply rooms and their expected texts. Room counts, exit statuses and page numbers
// are written out for that dwelling, so the house tree must stay as built. The tests that read a
// sheet's text need the pdftotext program.
const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases"_s;

// The order matters: the expected stderr is put together in this order, and row i of a run is
// compared with name i of this list.
QStringList CaseNames()
{
    return QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// QtTest runs the slots in the order they are declared, but one can also be picked on the command
// line. A test may therefore rely on initTestCase, not on files another test has left.
class TestRoomSummary final : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole class, deleted when the object goes. Sheets and extra rooms written
    // by the tests stay in it for the later ones, so they go beside house/ and not into it.
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    // A small dwelling: two rooms in a folder tree, one broken file.
    bool MakeDwelling()
    {
        // Four .srm files: 居間 and 洋室 pass, fail.srm fails its daylighting, broken.srm cannot be
        // read as a project. The notes.txt in 2F must be passed over, and house/empty exists but
        // holds no room. The chain stops at the first step that fails and returns false.
        return QDir(m_dir.path()).mkpath(u"house/1F"_s) && QDir(m_dir.path()).mkpath(u"house/2F/sub"_s)
            && WriteAll(Path(u"house/1F/居間.srm"_s), CaseFile(u"ex_vent_worked"_s))
            && WriteAll(Path(u"house/2F/sub/洋室.srm"_s), CaseFile(u"ex_worked_all_three"_s))
            && WriteAll(Path(u"house/2F/fail.srm"_s), CaseFile(u"ex_day_fail"_s))
            && WriteAll(Path(u"house/2F/notes.txt"_s), "not a room")
            && WriteAll(Path(u"house/broken.srm"_s), "7\r\nW1,1.8\r\n") && QDir(m_dir.path()).mkpath(u"house/empty"_s)
            && WriteAll(Path(u"house/empty/notes.txt"_s), "no rooms here");
    }

private slots:
    void initTestCase()
    {
        // A failure here makes QtTest skip the tests that follow, so none of them runs on half a
        // dwelling.
        QVERIFY(m_dir.isValid());
        QVERIFY(MakeDwelling());
    }

    void pathsOfFoldersAndFiles()
    {
        const QString house = Path(u"house"_s);
        QStringList files;
        // 居間.srm is reached twice, through the folder and by its own name, and has to come out
        // once. The bytes are sorted as whole paths: "1F" before "2F", "2F/fail" before "2F/sub",
        // and digits before the "b" of broken.srm.
        for (const TRoomPath &line : ExpandRoomPaths({QFile::encodeName(house), QFile::encodeName(house + u"/1F/居間.srm"_s),
                                                      QFile::encodeName(Path(u"missing.srm"_s))})) {
            QCOMPARE(line.shown, QFile::decodeName(line.path));
            // Entries that carry an error are kept out of the list. A file that does not exist is
            // not one of them: it gets through here and is reported when it is checked.
            if (line.error.isEmpty())
                files.append(line.shown);
        }
        // UTF-8 byte order, every .srm below the folder once, a missing file kept.
        QCOMPARE(files, QStringList({house + u"/1F/居間.srm"_s, house + u"/2F/fail.srm"_s,
                                     house + u"/2F/sub/洋室.srm"_s, house + u"/broken.srm"_s,
                                     Path(u"missing.srm"_s)}));
    }

    // Every example project in one run: each room's log lines, prompts,
    // errors and status are what the one-room form must give for it.
    void examplesAsTheOneRoomForm_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("json") << u"json"_s;
        QTest::newRow("csv") << u"csv"_s;
    }
    void examplesAsTheOneRoomForm()
    {
        QFETCH(QString, format);
        const QStringList names = CaseNames();
        // A fixed count, so that a wrong cases folder is noticed: with no names the loops below
        // would compare nothing. A new example project means raising it.
        QCOMPARE(names.size(), 22);
        // Started inside the cases folder with "." as the path, the run names its files
        // "ex_.../project.srm", with no "./" before them. The expected texts below are built on
        // that form.
        const TRun run = RunChecker({u"--summary"_s, u"--format"_s, format, u"."_s}, kCases);
        QByteArray expectedErr;
        int expectedExit = 0;
        for (const QString &name : names) {
            const QString file = name + u"/project.srm"_s;
            // In a run of many rooms each message gets its file name in front. split() leaves an
            // empty piece after the last line feed; without the test it would become a prefix with
            // no message.
            for (const QByteArray &line : ReadAll(kCases + u'/' + name + u"/expected.stderr"_s).split('\n'))
                if (!line.isEmpty())
                    expectedErr += file.toUtf8() + ": " + line + '\n';
            // The statuses rise with gravity (0 passes, 1 fails, 2 is an error), so the run's
            // status is the largest one: rooms with 0, 2 and 1 give 2.
            expectedExit = std::max(expectedExit, ReadAll(kCases + u'/' + name + u"/expected.exit"_s).trimmed().toInt());
        }
        // Compared as one text, so the messages must also stand in the order of the rooms,
        // whichever room was finished first.
        QCOMPARE(run.err, expectedErr);
        QCOMPARE(run.exit, expectedExit);

        if (format == u"csv"_s) {
            // One row per room, its status as the one-room exit status says.
            QStringList rows = QString::fromUtf8(run.out.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
            // One line more than there are rooms, for the heading. The empty piece after the last
            // CR LF has already been skipped.
            QCOMPARE(rows.size(), names.size() + 1);
            // The column is looked up by its heading, so columns added before it do no harm. The
            // test is for more than 0 because indexOf gives -1 when the heading is absent and
            // column 0 is the file.
            const qsizetype status = rows.first().split(u',').indexOf(u"状態"_s);
            QVERIFY(status > 0);
            for (qsizetype i = 0; i < names.size(); ++i) {
                // This split knows nothing of quoted fields. It holds as long as no example has a
                // comma or line break inside a field up to 状態; such a project would shift the
                // columns here.
                const QStringList fields = rows.at(i + 1).split(u',');
                QCOMPARE(fields.first(), names.at(i) + u"/project.srm"_s);
                const int exit = ReadAll(kCases + u'/' + names.at(i) + u"/expected.exit"_s).trimmed().toInt();
                QCOMPARE(fields.at(status), exit == 0 ? u"ＯＫ"_s : exit == 1 ? u"ＮＧ"_s : u"エラー"_s);
            }
            return;
        }
        const QJsonArray rooms = QJsonDocument::fromJson(run.out).object().value(u"rooms"_s).toArray();
        // Compared before the loop, which takes names.at(i) for each room it finds.
        QCOMPARE(rooms.size(), names.size());
        for (qsizetype i = 0; i < rooms.size(); ++i) {
            const QJsonObject room = rooms.at(i).toObject();
            QCOMPARE(room.value(u"file"_s).toString(), names.at(i) + u"/project.srm"_s);
            // The log lines of the room's checks, joined in order and each ended by a line feed,
            // must give the one-room form's stdout byte for byte. So the order of the checks is
            // tested here along with their text.
            QByteArray log;
            for (const QJsonValue &check : room.value(u"checks"_s).toArray())
                for (const QJsonValue &line : check.toObject().value(u"log"_s).toArray())
                    log += line.toString().toUtf8() + '\n';
            QCOMPARE(log, ReadAll(kCases + u'/' + names.at(i) + u"/expected.stdout"_s));
            const int exit = ReadAll(kCases + u'/' + names.at(i) + u"/expected.exit"_s).trimmed().toInt();
            QCOMPARE(room.value(u"status"_s).toString(), exit == 0 ? u"ok"_s : exit == 1 ? u"ng"_s : u"error"_s);
        }
    }

    void textTable()
    {
        // The results come back in the order of the paths given, which the indexes below depend
        // on. Here it is not the sorted order: 洋室 comes before fail.srm.
        const QVector<TRoomResult> rooms =
            CheckRooms({Path(u"house/2F/sub/洋室.srm"_s), Path(u"house/2F/fail.srm"_s), Path(u"house/broken.srm"_s)}, 1);
        // The rooms lie in a temporary folder whose name differs from run to run, and the first
        // column is as wide as its longest name. Fixed short names make it possible to compare
        // whole lines.
        QVector<TRoomResult> named = rooms;
        named[0].file = u"洋室.srm"_s;
        named[1].file = u"fail.srm"_s;
        named[2].file = u"broken.srm"_s;
        const QString table = SummaryTable(named);
        const QStringList lines = table.split(u'\n');
        // heading, three rooms, what the failing one needs, totals, the
        // empty text after the last "\n"
        QCOMPARE(lines.size(), 7);
        // Each cell reads required/total (margin). For a floor of 12.5: 12.5 × 0.14 = 1.75, 12.5 /
        // 20 = 0.625 shown as 0.63, and 12.5 / 50 = 0.25. The margins follow from the figures
        // shown, as in 5.56 - 0.63 = 4.93.
        QCOMPARE(lines.at(1), u"洋室.srm    見本邸  洋室1   12.5    ＯＫ 1.75/12.36 (+10.61)  ＯＫ 0.63/5.56 (+4.93)  "
                              u"ＯＫ 0.25/3.63 (+3.38)"_s);
        // A negative margin, 0.22 - 6 = -5.78, goes with ＮＧ. The building and room names are empty
        // in this project, but their columns keep their width.
        QCOMPARE(lines.at(2), u"fail.srm                    30      ＮＧ 6/0.22 (-5.78)       -                       -"_s);
        QCOMPARE(lines.at(3), u"    採光をＯＫにするには: ①W2 数量 56（現実的ではありません）、①W2 水平距離 2.79 m"_s);
        // For a room in error the message takes the place of the three check columns. Just its
        // start is compared, as the rest is the reader's own wording.
        QVERIFY2(lines.at(4).startsWith(u"broken.srm                          エラー: "_s), qPrintable(lines.at(4)));
        QCOMPARE(lines.at(5), u"計 3 室: ＯＫ 1, ＮＧ 1, エラー 1 （従来の計算）"_s);
        // Every column starts at the same terminal column on every line.
        const qsizetype roomColumn = DisplayWidth(lines.at(1).left(lines.at(1).indexOf(u"見本邸"_s)));
        // Measured in terminal columns, not characters. 洋室.srm has 6 characters but is 8 columns
        // wide, and broken.srm sets the column at 10, so 洋室.srm gets 2 blanks of padding and then
        // the gap of 2.
        QCOMPARE(DisplayWidth(lines.at(0).left(lines.at(0).indexOf(u"建物名"_s))), roomColumn);
        QCOMPARE(DisplayWidth(lines.at(0).left(lines.at(0).indexOf(u"採光"_s))),
                 DisplayWidth(lines.at(1).left(lines.at(1).indexOf(u"ＯＫ"_s))));
    }

    // Wide characters count two columns and narrow ones one: 洋室カ is 3 × 2 = 6, while the
    // half-width ｶﾅ is 2 × 1 = 2.
    void displayWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("ascii") << u"W1.srm"_s << 6;
        QTest::newRow("kanji and kana") << u"洋室カ"_s << 6;
        QTest::newRow("full-width letters") << u"ＯＫ"_s << 4;
        QTest::newRow("square metre sign") << u"㎡"_s << 2;
        QTest::newRow("half-width kana") << u"ｶﾅ"_s << 2;
        // This character takes two UTF-16 units in a QString. Counted unit by unit as wide it
        // would come to 4, so the width has to go by code point.
        QTest::newRow("beyond the basic plane") << u"𠮷"_s << 2;
    }
    void displayWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(DisplayWidth(text), width);
    }

    void csv()
    {
        QVector<TRoomResult> rooms = CheckRooms({Path(u"house/1F/居間.srm"_s), Path(u"house/broken.srm"_s)}, 2);
        rooms[0].file = u"a,\"b\".srm"_s;
        const QByteArray bytes = SummaryCsv(rooms);
        // The UTF-8 byte order mark opens the file. It is three bytes long, hence the mid(3)
        // before the text is split.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
        // The heading, two rooms and the empty text after the last CR LF: the last row is ended
        // like the others.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.last(), QString());
        QVERIFY(lines.at(0).startsWith(u"ファイル,建物名,部屋名,床面積,採光判定,採光必要面積,採光面積合計,採光余裕,"_s));
        QVERIFY(lines.at(0).endsWith(u",排煙提案,状態,エラー,注意,計算基準"_s));
        // The total is the stored sum written in full, 2.3200000000000003, while the margin is
        // rounded: 2.32 - 1.23 = 1.09. A check that was not made has "-" for its verdict and empty
        // fields after it, so the later columns keep their places.
        QCOMPARE(lines.at(1), u"\"a,\"\"b\"\".srm\",,居間,24.5,-,,,,,,,,,ＯＫ,1.23,2.3200000000000003,1.09,ＯＫ,1.23,2.32,,,"
                              u"-,,,,,,,,,ＯＫ,,,従来の計算"_s);
        QVERIFY2(lines.at(2).contains(u",エラー,"_s), qPrintable(lines.at(2)));
        // Equal counts mean that no line feed stands without its carriage return. This works
        // because no text in these two rooms holds a line break; a quoted field would keep a bare
        // one.
        QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
    }

    void json()
    {
        // Three workers for three rooms, and the list is still read by index below: the results
        // must follow the order of the paths, not the order in which the workers finish.
        const QVector<TRoomResult> rooms =
            CheckRooms({Path(u"house/2F/sub/洋室.srm"_s), Path(u"house/2F/fail.srm"_s), Path(u"house/broken.srm"_s)}, 3);
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(SummaryJson(rooms), &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        const QJsonObject top = doc.object();
        QCOMPARE(top.value(u"program"_s).toString(), u"sorami-check"_s);
        QCOMPARE(top.value(u"version"_s).toString(), u"0.06"_s);
        // The whole object is compared, so a count added to the totals fails here until it is
        // listed.
        QCOMPARE(top.value(u"totals"_s).toObject(),
                 QJsonObject({{u"rooms"_s, 3}, {u"ok"_s, 1}, {u"ng"_s, 1}, {u"error"_s, 1}, {u"lawDiffers"_s, 0}}));
        const QJsonArray list = top.value(u"rooms"_s).toArray();
        QCOMPARE(list.size(), 3);

        const QJsonObject first = list.at(0).toObject();
        QCOMPARE(first.value(u"building"_s).toString(), u"見本邸"_s);
        // The floor area is a string, unlike the required and total areas, which are read as
        // numbers further down.
        QCOMPARE(first.value(u"floorArea"_s).toString(), u"12.5"_s);
        QCOMPARE(first.value(u"status"_s).toString(), u"ok"_s);
        // A room without an error has no such key at all, not an empty one. A reader of the JSON
        // can test for its presence.
        QVERIFY(!first.contains(u"error"_s));
        const QJsonArray checks = first.value(u"checks"_s).toArray();
        QCOMPARE(checks.size(), 3);
        QStringList kinds;
        for (const QJsonValue &c : checks)
            kinds.append(c.toObject().value(u"check"_s).toString());
        QCOMPARE(kinds, QStringList({u"daylight"_s, u"ventilation"_s, u"smoke"_s}));
        const QJsonObject vent = checks.at(1).toObject();
        QCOMPARE(vent.value(u"verdict"_s).toString(), u"ok"_s);
        QCOMPARE(vent.value(u"required"_s).toDouble(), 0.63);
        // The stored sum, not the shown one: the shortest text reads back to it.
        QCOMPARE(vent.value(u"total"_s).toDouble(), rooms.at(0).checks.at(1).totalArea);
        // The area of a row already includes the quantity: 0.9 × 1.2 = 1.08 for one W2, and 1.08 ×
        // 2 = 2.16.
        const QJsonObject row = vent.value(u"rows"_s).toArray().at(1).toObject();
        QCOMPARE(row.value(u"symbol"_s).toString(), u"W2"_s);
        QCOMPARE(row.value(u"area"_s).toDouble(), 2.16);
        QCOMPARE(row.value(u"quantity"_s).toDouble(), 2.0);
        // 1.8 × 1.69 is 3.042, which the log shows with two decimals. Index 1 because W1's line is
        // the second one of the log.
        QCOMPARE(vent.value(u"log"_s).toArray().at(1).toString(), u"1.8×1.69×1×1=3.04(㎡)…W1"_s);

        QCOMPARE(list.at(1).toObject().value(u"status"_s).toString(), u"ng"_s);
        const QJsonObject broken = list.at(2).toObject();
        QCOMPARE(broken.value(u"status"_s).toString(), u"error"_s);
        QCOMPARE(broken.value(u"error"_s).toString(), rooms.at(2).error);
        // Keeps the comparison above from passing on two empty texts.
        QVERIFY(!rooms.at(2).error.isEmpty());
    }

    void jsonEscapesTexts()
    {
        // A result filled in by hand is enough for the writer: no project is read and the room has
        // no checks. The texts hold a quote, a backslash, a control character, a tab and a line
        // feed, and must come back unchanged from Qt's parser.
        TRoomResult room;
        room.file = u"a\"b\\c\u0001.srm"_s;
        room.building = u"タブ\tと改行\n"_s;
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(SummaryJson({room}), &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        const QJsonObject first = doc.object().value(u"rooms"_s).toArray().at(0).toObject();
        QCOMPARE(first.value(u"file"_s).toString(), room.file);
        QCOMPARE(first.value(u"building"_s).toString(), room.building);
    }

    void jsonEscapesEveryControlCharacter_data()
    {
        QTest::addColumn<QChar>("control");
        QTest::addColumn<QByteArray>("escaped");
        // Stops before the space, U+0020: JSON forbids the 32 characters below it in a string
        // unless they are escaped.
        for (char16_t c = 0; c < 0x20; ++c) {
            const QByteArray escaped = c == u'\t' ? QByteArray("\\t")
                : c == u'\n'                     ? QByteArray("\\n")
                : c == u'\r'                     ? QByteArray("\\r")
                                                 : QString::asprintf("\\u%04x", c).toLatin1();
            QTest::addRow("U+%04X", c) << QChar(c) << escaped;
        }
    }
    void jsonEscapesEveryControlCharacter()
    {
        QFETCH(QChar, control);
        QFETCH(QByteArray, escaped);
        TRoomResult room;
        // The control character stands between two letters, so that a text cut short at it would
        // show. This matters for U+0000, which a QString can hold but a C string ends at.
        room.building = u"a"_s + control + u"b"_s;
        const QByteArray json = SummaryJson({room});
        // Looks for the exact bytes, including the blank after the colon, since a parser would
        // accept other spellings of the same character. The parse below then shows that the escape
        // also reads back.
        QVERIFY2(json.contains(QByteArray("\"building\": \"a" + escaped + "b\"")), json.constData());
        const QJsonObject first = QJsonDocument::fromJson(json).object().value(u"rooms"_s).toArray().at(0).toObject();
        QCOMPARE(first.value(u"building"_s).toString(), room.building);
    }

    void csvQuotesFields_data()
    {
        QTest::addColumn<QString>("text");
        // The field as it stands in the file: a"b is put in quotes and its own quote doubled,
        // giving six characters. Line breaks stay raw inside the quotes.
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("comma") << u"a,b"_s << QByteArray("\"a,b\"");
        QTest::newRow("quote") << u"a\"b"_s << QByteArray("\"a\"\"b\"");
        QTest::newRow("CR") << u"a\rb"_s << QByteArray("\"a\rb\"");
        QTest::newRow("LF") << u"a\nb"_s << QByteArray("\"a\nb\"");
        // A blank is no reason for quotes, so such a text goes out as it is.
        QTest::newRow("nothing to quote") << u"a b"_s << QByteArray("a b");
    }
    void csvQuotesFields()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        // With no checks made and the other texts empty, the row is nearly bare, and the field can
        // be found between its neighbours' commas.
        TRoomResult room;
        room.building = text;
        const QByteArray csv = SummaryCsv({room});
        // The heading row, then the room's: an empty file name, 建物名, then
        // the empty 部屋名 and 床面積.
        QVERIFY2(csv.contains(QByteArray("\r\n," + field + ",,,-,")), csv.constData());
    }

    // A control character in a file name would break the table's line or
    // move the terminal: each of its bytes reads \xNN there.
    void textTableEscapesControlsInNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tab") << u"a\tb.srm"_s << u"a\\x09b.srm"_s;
        QTest::newRow("CR LF") << u"a\r\nb.srm"_s << u"a\\x0D\\x0Ab.srm"_s;
        QTest::newRow("escape") << u"\u001B[31m.srm"_s << u"\\x1B[31m.srm"_s;
        // Delete lies outside the range below U+0020, so a test for that range alone would let it
        // through.
        QTest::newRow("delete") << u"a\u007F.srm"_s << u"a\\x7F.srm"_s;
        // The escape goes by UTF-8 byte and not by character: U+0085 is encoded as C2 85 and so
        // gives two escapes.
        QTest::newRow("next line") << u"a\u0085.srm"_s << u"a\\xC2\\x85.srm"_s;
        // A backslash already in the name is not escaped again; otherwise this would read \\x83e
        // with two of them.
        QTest::newRow("a bytes escape kept") << u"\\x83e.srm"_s << u"\\x83e.srm"_s;
    }
    void textTableEscapesControlsInNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        TRoomResult room;
        room.file = file;
        const QStringList lines = SummaryTable({room}).split(u'\n');
        // An unescaped line feed in the name would give a fifth line here.
        QCOMPARE(lines.size(), 4); // heading, the room, totals, after the last "\n"
        // The blank after the name is part of the test: it shows that the name ends there and
        // nothing of it follows.
        QVERIFY2(lines.at(1).startsWith(shown + u' '), qPrintable(lines.at(1)));
        // The other forms keep the name as it is.
        QCOMPARE(QJsonDocument::fromJson(SummaryJson({room})).object().value(u"rooms"_s).toArray().at(0)
                     .toObject().value(u"file"_s).toString(),
                 file);
    }

    // The whole run: stdout, stderr and exit status never depend on the workers.
    void processOutputIndependentOfJobs_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << u"text"_s;
        QTest::newRow("csv") << u"csv"_s;
        QTest::newRow("json") << u"json"_s;
    }
    void processOutputIndependentOfJobs()
    {
        QFETCH(QString, format);
        // The two runs also spell their options differently, "--jobs 1" here and "--jobs=8" below,
        // so both spellings have to be understood alike.
        const TRun one =
            RunChecker({u"--summary"_s, u"--format"_s, format, u"--jobs"_s, u"1"_s, u"house"_s}, m_dir.path());
        const TRun many =
            RunChecker({u"--summary"_s, u"--format="_s + format, u"--jobs=8"_s, u"house"_s}, m_dir.path());
        // 2 because of broken.srm, which outweighs the failing fail.srm in the same tree.
        QCOMPARE(one.exit, 2);
        QCOMPARE(many.exit, one.exit);
        QCOMPARE(many.out, one.out);
        QCOMPARE(many.err, one.err);
        QVERIFY(one.out.contains("house/2F/sub/洋室.srm"));
        // Each room's error line carries its path.
        QVERIFY2(one.err.startsWith("house/broken.srm: "), one.err.constData());
        // One line, for the broken room. A room that merely fails is no error, and house/empty is
        // not reported when it is met below a folder that does hold rooms.
        QCOMPARE(one.err.count('\n'), 1);
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("exit");
        QTest::newRow("all pass") << QStringList{u"house/1F"_s} << 0;
        QTest::newRow("one fails") << QStringList{u"house/1F"_s, u"house/2F/fail.srm"_s} << 1;
        QTest::newRow("an error outweighs a failure") << QStringList{u"house/2F"_s, u"house/broken.srm"_s} << 2;
        // Two steps up from house/2F/sub lead to house, so this is house/1F again and passes like
        // the first row.
        QTest::newRow("a path with dots") << QStringList{u"house/2F/sub/../../1F"_s} << 0;
        // Named on the command line, the empty folder is an error, though the other path passes.
        QTest::newRow("a folder without rooms") << QStringList{u"house/1F"_s, u"house/empty"_s} << 2;
        QTest::newRow("a missing path") << QStringList{u"house/1F"_s, u"house/none.srm"_s} << 2;
    }
    void exitStatus()
    {
        QFETCH(QStringList, paths);
        QFETCH(int, exit);
        QCOMPARE(RunChecker(QStringList{u"--summary"_s} + paths, m_dir.path()).exit, exit);
    }

    void folderWithoutRooms()
    {
        const TRun run =
            RunChecker({u"--summary"_s, u"--format=json"_s, u"house/empty"_s, u"house/1F"_s}, m_dir.path());
        QCOMPARE(run.exit, 2);
        QCOMPARE(run.err, QByteArray("house/empty: フォルダ house/empty にプロジェクトファイル (*.srm) がありません\n"));
        const QJsonArray rooms = QJsonDocument::fromJson(run.out).object().value(u"rooms"_s).toArray();
        QCOMPARE(rooms.size(), 2);
        // The folder was given first but its row comes second: rows are sorted by path, and
        // "house/1F" comes before "house/empty".
        QCOMPARE(rooms.at(0).toObject().value(u"file"_s).toString(), u"house/1F/居間.srm"_s);
        QCOMPARE(rooms.at(1).toObject().value(u"status"_s).toString(), u"error"_s);
    }

    // The sheet through sorami-check's module: a summary page, a page per
    // room, each headed by its building and numbered "n / N".
    void calculationSheet()
    {
        // Three rooms on the sheet: 居間 from 1F, then fail.srm and sub/洋室.srm from 2F. The failing
        // one makes the exit status 1, and the sheet is written all the same.
        const TRun run = RunChecker({u"--summary"_s, u"--sheet"_s, u"sheet.pdf"_s, u"house/1F"_s, u"house/2F"_s},
                                    m_dir.path());
        QCOMPARE(run.exit, 1);
        QVERIFY(ReadAll(Path(u"sheet.pdf"_s)).startsWith("%PDF-"));
        QProcess text;
        text.start(u"pdftotext"_s, {u"-layout"_s, Path(u"sheet.pdf"_s), u"-"_s});
        // There is no time limit. If pdftotext cannot be started, the call returns false and the
        // test fails here, not later on empty text.
        QVERIFY(text.waitForFinished(-1));
        // pdftotext ends each page with a form feed, so the empty piece after the last one is
        // skipped. Four pages: the summary and three rooms.
        const QStringList byPage = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(byPage.size(), 4);
        // Whole lines, blanks folded (the layout spaces columns its own way).
        QList<QStringList> pages;
        for (const QString &page : byPage) {
            QStringList lines;
            for (const QString &line : page.split(u'\n')) {
                if (!line.simplified().isEmpty())
                    lines << line.simplified();
            }
            pages << lines;
        }
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // The summary names the one building; each room page its own.
            QCOMPARE(pages.at(i).constFirst(),
                     i == 0 || i == 3 ? u"建物名 見本邸 計算基準 従来の計算"_s : u"建物名 未入力 計算基準 従来の計算"_s);
            // The time of writing changes from run to run, so the line is checked by its label.
            QVERIFY2(pages.at(i).at(1).startsWith(u"作成日時 "_s), qPrintable(pages.at(i).at(1)));
            // The line before the last carries the page number, 1/4 on the summary page and 4/4 on
            // the page of 洋室.
            QCOMPARE(pages.at(i).at(pages.at(i).size() - 2), u"Sorami 0.06 ／ 採光・換気・排煙 計算書 %1/4"_s.arg(i + 1));
            // Without --author the foot's 作成者 is left to fill in.
            QCOMPARE(pages.at(i).constLast(), u"作成者 設計者 建築士事務所"_s);
        }
        // Each pair is a page index from 0 and a whole line on that page. The number that opens a
        // room's line in the summary is the number of its page: 居間 has 2 and is found at index 1.
        // The classic factor gives 12.5 × 0.14 = 1.75, where the law's 1/7 gives 1.7857, rounded
        // up to 1.79.
        const QList<std::pair<int, QString>> expected = {
            {0, u"部屋数 計 3 室 ＯＫ 2 ＮＧ 1 エラー 0"_s},
            // Paths below the folders given, which the summary names.
            {0, u"フォルダ house/1F、house/2F"_s},
            {0, u"2 居間.srm 居間 24.5 - ＯＫ 1.23/2.32 -"_s},
            {0, u"3 fail.srm 30 ＮＧ 6/0.22 - -"_s},
            {0, u"4 sub/洋室.srm 洋室1 12.5 ＯＫ 1.75/12.36 ＯＫ 0.63/5.56 ＯＫ 0.25/3.63"_s},
            {1, u"ファイル 居間.srm"_s},
            {1, u"必要換気面積 = 床面積 24.5 × 1/20 = 1.225 → 1.23 ㎡（四捨五入）"_s},
            {2, u"判定 ＮＧ 必要採光面積 6 ㎡ ＞ 採光面積の合計 0.22 ㎡ 余裕 -5.78 ㎡"_s},
            {2, u"①W2 数量 56（現実的ではありません）"_s},
            {3, u"② W2 0.9×1.2 1.08 1 4 0.250 0.100 0.070 1.000 1.000 1.00 縁側 ○ 2 2.16（法"_s},
            {3, u"必要採光面積 = 床面積 12.5 × 0.14（1/7 を 0.14 として計算）= 1.75 ㎡（法令: 1.79 ㎡）"_s},
            {3, u"② W2 0.9×1.2 - 0.8 1 2 1.92"_s},
        };
        // pages.at(page) is a list, so contains() asks for an equal line and not for a part of
        // one. On failure the whole page is printed with the line that was sought.
        for (const auto &[page, line] : expected)
            QVERIFY2(pages.at(page).contains(line), qPrintable(line + u"\n"_s + pages.at(page).join(u'\n')));
    }

    // --basis law: the sheet is the law basis's, through the same module.
    void lawCalculationSheet()
    {
        const TRun run = RunChecker(
            {u"--summary"_s, u"--basis=law"_s, u"--sheet=law.pdf"_s, u"house/2F/sub"_s}, m_dir.path());
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err, QByteArray());
        QProcess text;
        text.start(u"pdftotext"_s, {u"-layout"_s, Path(u"law.pdf"_s), u"-"_s});
        QVERIFY(text.waitForFinished(-1));
        QStringList lines;
        // The pages are not separated here. The form feed before a page's first line counts as
        // white space, and simplified() removes it.
        for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split(u'\n'))
            lines << line.simplified();
        // In this basis W2 is multiplied by 0.7: 2.16 × 0.7 = 1.512, shown as 1.51 where the
        // classic sheet has 2.16. That difference of 0.65 is also the one between the totals,
        // 12.36 and 11.71.
        for (const QString &line : {u"建物名 見本邸 計算基準 法令の規定どおり"_s,
                                    u"2 洋室.srm 洋室1 12.5 ＯＫ 1.79/11.71 ＯＫ 0.63/5.56 ＯＫ 0.25/3.63"_s,
                                    u"② W2 0.9×1.2 1.08 1 4 0.250 0.100 1.000 0.700 0.700 縁側 ○ 2 1.51"_s,
                                    u"必要採光面積（㎡） = 床面積 12.5 × 1/7 = 1.79（切り上げ）"_s})
            QVERIFY2(lines.contains(line), qPrintable(line + u"\n"_s + lines.join(u'\n')));
    }

    // A folder without rooms is an error row of the run, not a room: its
    // page must not print the zoning, use and ticks of a document never read.
    void sheetOfAFolderWithoutRooms()
    {
        // A folder of its own, with no file in it at all, where house/empty holds a text file.
        QVERIFY(QDir(m_dir.path()).mkpath(u"empty"_s));
        const TRun run = RunChecker({u"--summary"_s, u"--sheet=empty.pdf"_s, u"empty"_s}, m_dir.path());
        QCOMPARE(run.exit, 2);
        QProcess text;
        text.start(u"pdftotext"_s, {u"-layout"_s, Path(u"empty.pdf"_s), u"-"_s});
        QVERIFY(text.waitForFinished(-1));
        const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        // The summary and one page for the error row: the folder is given a page although it is no
        // room.
        QCOMPARE(pages.size(), 2);
        const QString &page = pages.at(1);
        QVERIFY2(page.contains(u"【エラー】フォルダ empty にプロジェクトファイル (*.srm) がありません"_s), qPrintable(page));
        for (const QString &label : {u"用途地域の区分"_s, u"居室の種類"_s, u"計算選択"_s})
            QVERIFY2(!page.contains(label), qPrintable(page));
    }

    void sheetThatCannotBeWritten()
    {
        const TRun run =
            RunChecker({u"--summary"_s, u"--sheet=no/such/folder/s.pdf"_s, u"house/1F"_s}, m_dir.path());
        // The room itself passes, so the 2 comes from the sheet alone. The summary still goes to
        // stdout, unlike a refused --sheet value, which leaves stdout empty.
        QCOMPARE(run.exit, 2);
        QVERIFY(run.out.contains("居間"));
        QVERIFY2(run.err.contains("no/such/folder/s.pdf"), run.err.constData());
    }

    // The sheet never replaces a room or a file that is not a PDF, however
    // the name reaches it: `--sheet *.srm` makes the first room the sheet.
    void sheetNeverReplacesOtherFiles_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        // These two build the expected message from the name as typed after --sheet. QLatin1String
        // is enough because the names in the table are plain ASCII.
        const auto room = [](const char *name) {
            return u"--sheet に指定した %1 は確認する部屋のファイルです（上書きしません）"_s.arg(QLatin1String(name)).toUtf8();
        };
        const auto notPdf = [](const char *name) {
            return u"--sheet に指定した %1 は PDF ではありません（上書きしません）"_s.arg(QLatin1String(name)).toUtf8();
        };
        // The first file of the glob is the value, so it is no room, but no PDF either.
        QTest::newRow("a project file, as a shell glob makes it")
            << QStringList{u"--sheet"_s, u"a.srm"_s, u"b.srm"_s} << notPdf("a.srm");
        // link.pdf and the hard.pdf of the next row are a.srm under another name. The names
        // differ, so the match has to be made on the file itself, through a symbolic link as well
        // as a hard one.
        QTest::newRow("a symbolic link to a room") << QStringList{u"--sheet=link.pdf"_s, u"a.srm"_s} << room("link.pdf");
        QTest::newRow("a hard link to a room") << QStringList{u"--sheet=hard.pdf"_s, u"a.srm"_s} << room("hard.pdf");
        // The room is not named as a path here but found in the folder, so the folders must be
        // expanded before the sheet is compared with the rooms.
        QTest::newRow("a room in a folder") << QStringList{u"--sheet=a.srm"_s, u"."_s} << room("a.srm");
        QTest::newRow("a file that is not a PDF") << QStringList{u"--sheet=notes.txt"_s, u"a.srm"_s} << notPdf("notes.txt");
        // An empty file does not begin like a PDF, so it is refused as well and must stay empty.
        QTest::newRow("an empty file") << QStringList{u"--sheet=empty.pdf"_s, u"a.srm"_s} << notPdf("empty.pdf");
    }
    void sheetNeverReplacesOtherFiles()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        // A new folder for each row, so that a file overwritten in one row cannot disturb the
        // next.
        QTemporaryDir work;
        const QByteArray room = CaseFile(u"ex_vent_worked"_s);
        QVERIFY(WriteAll(work.filePath(u"a.srm"_s), room) && WriteAll(work.filePath(u"b.srm"_s), room)
                && WriteAll(work.filePath(u"notes.txt"_s), "notes") && WriteAll(work.filePath(u"empty.pdf"_s), {}));
        // The target of the link is relative and is resolved from the folder the link is in, so it
        // points at a.srm in the work folder whatever the current directory is.
        QVERIFY(QFile::link(u"a.srm"_s, work.filePath(u"link.pdf"_s)));
        QCOMPARE(::link(QFile::encodeName(work.filePath(u"a.srm"_s)).constData(),
                        QFile::encodeName(work.filePath(u"hard.pdf"_s)).constData()),
                 0);
        const TRun run = RunChecker(QStringList{u"--summary"_s} + args, work.path());
        QCOMPARE(run.exit, 2);
        // Nothing on stdout: the refusal comes before any result is printed.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(QByteArray(message + '\n')), run.err.constData());
        // a.srm also answers for link.pdf and hard.pdf, since writing through either of them would
        // change its content.
        QCOMPARE(ReadAll(work.filePath(u"a.srm"_s)), room);
        QCOMPARE(ReadAll(work.filePath(u"b.srm"_s)), room);
        QCOMPARE(ReadAll(work.filePath(u"notes.txt"_s)), QByteArray("notes"));
        QCOMPARE(ReadAll(work.filePath(u"empty.pdf"_s)), QByteArray());
    }

    void sheetReplacesAnEarlierSheet()
    {
        QTemporaryDir work;
        // The opening "%PDF-" is what sets this file apart from the refused notes.txt and
        // empty.pdf, and lets it be replaced.
        QVERIFY(WriteAll(work.filePath(u"sheet.pdf"_s), "%PDF-1.4 an earlier sheet"));
        const TRun run = RunChecker({u"--summary"_s, u"--sheet=sheet.pdf"_s, Path(u"house/1F"_s)}, work.path());
        QCOMPARE(run.exit, 0);
        const QByteArray sheet = ReadAll(work.filePath(u"sheet.pdf"_s));
        // The earlier file begins with "%PDF-" too, so that test alone would not show a new sheet.
        // The size does: the old text is 25 bytes long.
        QVERIFY(sheet.startsWith("%PDF-") && sheet.size() > 1000);
    }

    // Notes only when asked for, and never a different verdict or status.
    void adviseAddsNotesOnly()
    {
        // The worked smoke exhaust in a room of 100 ㎡: short in both bases.
        TRoomProject doc = StartupProject();
        ReadProjectFile(doc, kCases + u"/ex_smoke_worked/project.srm"_s);
        // The changed floor area is what brings the note: 100 / 50 = 2 ㎡ of effective opening
        // would be needed, more than the example has.
        doc.floorAreaText = u"100"_s;
        const QString room = Path(u"smoke-short.srm"_s);
        QVERIFY(WriteAll(room, ProjectFileBytes(doc)));
        const TRun plain = RunChecker({u"--summary"_s, room}, m_dir.path());
        const TRun advised = RunChecker({u"--summary"_s, u"--advise"_s, room}, m_dir.path());
        QCOMPARE(advised.exit, plain.exit);
        QVERIFY(!plain.out.contains("注意"));
        const QList<QByteArray> extra = advised.out.split('\n');
        // Exactly one line more than the plain run, the note itself.
        QCOMPARE(extra.size(), plain.out.split('\n').size() + 1);
        QVERIFY2(advised.out.contains("    注意 排煙: 排煙上有効な開口部が床面積の 1/50 未満"), advised.out.constData());

        const QJsonObject json = QJsonDocument::fromJson(RunChecker({u"--summary"_s, u"--format=json"_s, u"--advise"_s, room},
                                                             m_dir.path()).out)
                                     .object();
        const QJsonObject first = json.value(u"rooms"_s).toArray().at(0).toObject();
        const QJsonArray notes = first.value(u"advisories"_s).toArray();
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.at(0).toObject().value(u"check"_s).toString(), u"smoke"_s);
        QVERIFY(notes.at(0).toObject().value(u"article"_s).toString().contains(u"第116条の2"_s));
        const QJsonObject withoutNotes =
            QJsonDocument::fromJson(RunChecker({u"--summary"_s, u"--format=json"_s, room}, m_dir.path()).out).object();
        // Without --advise the key is absent altogether, so the plain JSON keeps its shape.
        QVERIFY(!withoutNotes.value(u"rooms"_s).toArray().at(0).toObject().contains(u"advisories"_s));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        // The rows cover a value that is absent, unknown, out of range or given twice. Each
        // message names the option and, where there is one, the value as typed.
        QTest::newRow("no path") << QStringList{u"--summary"_s} << QByteArray("プロジェクトファイルかフォルダを指定してください");
        QTest::newRow("unknown format") << QStringList{u"--summary"_s, u"--format"_s, u"xml"_s, u"house"_s}
                                        << QByteArray("--format には text、csv、json のどれかを指定してください: xml");
        QTest::newRow("jobs not a number") << QStringList{u"--summary"_s, u"--jobs=many"_s, u"house"_s}
                                           << QByteArray("--jobs には 1 から 1024 までの整数を指定してください: many");
        QTest::newRow("jobs zero") << QStringList{u"--summary"_s, u"--jobs"_s, u"0"_s, u"house"_s}
                                   << QByteArray("--jobs には 1 から 1024 までの整数を指定してください: 0");
        // --jobs is the last argument, so nothing is left to be its value. The path before it is
        // not taken instead.
        QTest::newRow("option without value") << QStringList{u"--summary"_s, u"house"_s, u"--jobs"_s}
                                              << QByteArray("--jobs の値がありません");
        QTest::newRow("unknown option") << QStringList{u"--summary"_s, u"--fast"_s, u"house"_s}
                                        << QByteArray("不明なオプションです: --fast");
        QTest::newRow("format twice") << QStringList{u"--summary"_s, u"--format=csv"_s, u"--format"_s, u"json"_s, u"house"_s}
                                      << QByteArray("--format が二度以上指定されています");
        // The same value twice is refused too; the two are not compared.
        QTest::newRow("jobs twice") << QStringList{u"--summary"_s, u"--jobs=2"_s, u"--jobs=2"_s, u"house"_s}
                                    << QByteArray("--jobs が二度以上指定されています");
        QTest::newRow("sheet twice") << QStringList{u"--summary"_s, u"--sheet=a.pdf"_s, u"--sheet=b.pdf"_s, u"house"_s}
                                     << QByteArray("--sheet が二度以上指定されています");
        // The second --advise follows the path, so options are still recognised after the first
        // path.
        QTest::newRow("advise twice") << QStringList{u"--summary"_s, u"--advise"_s, u"house"_s, u"--advise"_s}
                                      << QByteArray("--advise が二度以上指定されています");
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const TRun run = RunChecker(args, m_dir.path());
        QCOMPARE(run.exit, 2);
        // A usage error ends the run before any room is printed, though most rows name a folder
        // that does hold rooms.
        QCOMPARE(run.out, QByteArray());
        // Compared from the start and up to the line feed: the message must be the first line and
        // complete, while more text may follow it.
        QVERIFY2(run.err.startsWith(QByteArray(message + '\n')), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestRoomSummary)
#include "tst_room_summary.moc"
