// Which rooms the PATH arguments of sorami-check --summary stand for: no
// room is hidden by a folder that cannot be listed, by a name that is not
// UTF-8 or by the letter case of ".srm", and links never count a file twice.
#include "checker_run.h"
#include "test_files.h"

#include "platform/room_paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// テスト in Shift_JIS, as archives made on Japanese systems name files.
const QByteArray kShiftJisName = QByteArrayLiteral("\x83\x65\x83\x58\x83\x67.srm");
const QString kShiftJisShown = u"\\x83e\\x83X\\x83g.srm"_s;

// Writes a file whose name is given as bytes, which QFile cannot name.
bool WriteRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && whole;
}

QStringList RoomFiles(const QByteArray &json)
{
    QStringList files;
    for (const QJsonValue &room : QJsonDocument::fromJson(json).object().value(u"rooms"_s).toArray())
        files.append(room.toObject().value(u"file"_s).toString());
    return files;
}

constexpr QFile::Permissions kOpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

class TestRoomPaths final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QByteArray RawPath(const QByteArray &name) const { return QFile::encodeName(m_dir.path()) + '/' + name; }

    // sorami-check as a user whom permissions bind: root reads every folder,
    // so as root it runs as nobody.
    TRun RunUnprivileged(const QStringList &args) const
    {
        if (::geteuid() != 0)
            return RunChecker(args, m_dir.path());
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
        if (setpriv.isEmpty())
            return {}; // fails the test: as root it cannot be run otherwise
        return RunProgram(setpriv,
                          QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s,
                                      QStringLiteral(SORAMI_CHECK_EXE)}
                              + args,
                          m_dir.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir dir(m_dir.path());
        QVERIFY(dir.mkpath(u"names"_s) && dir.mkpath(u"links/1F"_s) && dir.mkpath(u"links/2F"_s)
                && dir.mkpath(u"locked/open"_s) && dir.mkpath(u"locked/shut"_s));

        QVERIFY(WriteRaw(RawPath("names/" + kShiftJisName), CaseFile(u"ex_vent_worked"_s)));
        QVERIFY(WriteAll(Path(u"names/居間.srm"_s), CaseFile(u"ex_day_fail"_s)));
        QVERIFY(WriteAll(Path(u"names/大文字.SRM"_s), CaseFile(u"ex_worked_all_three"_s)));

        // One file by three names, a folder by two, and a way back up.
        QVERIFY(WriteAll(Path(u"links/1F/居間.srm"_s), CaseFile(u"ex_day_fail"_s)));
        QCOMPARE(::link(QFile::encodeName(Path(u"links/1F/居間.srm"_s)).constData(),
                        QFile::encodeName(Path(u"links/1F/copy.srm"_s)).constData()),
                 0);
        QVERIFY(QFile::link(u"居間.srm"_s, Path(u"links/1F/alias.srm"_s)));
        QVERIFY(QFile::link(u"1F"_s, Path(u"links/0F"_s)));
        QVERIFY(QFile::link(u".."_s, Path(u"links/1F/up"_s)));
        QVERIFY(WriteAll(Path(u"links/2F/洋室.srm"_s), CaseFile(u"ex_vent_worked"_s)));

        // Readable by everyone but one folder that nobody may list.
        QVERIFY(WriteAll(Path(u"locked/open/居間.srm"_s), CaseFile(u"ex_vent_worked"_s)));
        QVERIFY(WriteAll(Path(u"locked/shut/fail.srm"_s), CaseFile(u"ex_day_fail"_s)));
        for (const QString &folder : {QString(), u"locked"_s, u"locked/open"_s})
            QVERIFY(QFile::setPermissions(Path(folder), kOpenFolder));
        QVERIFY(QFile::setPermissions(Path(u"locked/open/居間.srm"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(Path(u"locked/shut"_s), {}));
    }

    void cleanupTestCase() { QFile::setPermissions(Path(u"locked/shut"_s), kOpenFolder); }

    // Every room is listed by the bytes of its path: a Shift_JIS name with
    // its bytes escaped, and ".SRM" as well as ".srm".
    void namesThatAreNotUtf8_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("exit");
        QTest::newRow("in a folder") << u"exec \"$0\" --summary --format=json names"_s
                                     << QStringList{u"names/"_s + kShiftJisShown, u"names/大文字.SRM"_s,
                                                    u"names/居間.srm"_s}
                                     << 1;
        QTest::newRow("given directly") << u"exec \"$0\" --summary --format=json \"$(printf 'names/\\203e\\203X\\203g.srm')\""_s
                                        << QStringList{u"names/"_s + kShiftJisShown} << 0;
    }
    void namesThatAreNotUtf8()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, files);
        QFETCH(int, exit);
        const TRun run = RunCheckerInShell(script, m_dir.path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exit, exit);
        QCOMPARE(RoomFiles(run.out), files);
        const QJsonObject first = QJsonDocument::fromJson(run.out).object().value(u"rooms"_s).toArray().at(0).toObject();
        QCOMPARE(first.value(u"status"_s).toString(), u"ok"_s);
        QCOMPARE(first.value(u"room"_s).toString(), u"居間"_s);

        // The table shows the same name.
        const TRun table = RunCheckerInShell(QString(script).remove(u" --format=json"_s), m_dir.path());
        QVERIFY2(table.out.split('\n').at(1).startsWith((u"names/"_s + kShiftJisShown + u"  "_s).toUtf8()),
                 table.out.constData());
    }

    // Only what is a UTF-8 character shows as one; every other byte as \xNN.
    void shownPath_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("house/a.srm") << u"house/a.srm"_s;
        QTest::newRow("two, three and four bytes") << QByteArray("\xC3\xA9\xE5\xB1\x85\xF0\xA0\xAE\xB7")
                                                   << u"é居𠮷"_s;
        QTest::newRow("Shift_JIS") << kShiftJisName << kShiftJisShown;
        QTest::newRow("a stray continuation byte") << QByteArray("a\x80" "b") << u"a\\x80b"_s;
        QTest::newRow("a character cut short") << QByteArray("a\xE5\xB1") << u"a\\xE5\\xB1"_s;
        QTest::newRow("an overlong form") << QByteArray("\xC0\xAF\xE0\x80\xAF") << u"\\xC0\\xAF\\xE0\\x80\\xAF"_s;
        QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << u"\\xED\\xA0\\x80"_s;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << u"\\xF4\\x90\\x80\\x80"_s;
        QTest::newRow("the last character") << QByteArray("\xF4\x8F\xBF\xBF") << u"\U0010FFFF"_s;
        QTest::newRow("a byte-order mark in the name") << QByteArray("\xEF\xBB\xBF" "a") << u"\uFEFFa"_s;
    }
    void shownPath()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, shown);
        QCOMPARE(sorami::ShownPath(path), shown);
    }

    // The sheet's writer names files in UTF-8, so another name would be
    // written under a different one.
    void sheetNameThatIsNotUtf8()
    {
        const TRun run = RunCheckerInShell(u"exec \"$0\" --summary --sheet \"$(printf 'out\\203.pdf')\" names"_s, m_dir.path());
        QCOMPARE(run.exit, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(u"--sheet のファイル名が UTF-8 ではありません: out\\x83.pdf\n"_s.toUtf8()),
                 run.err.constData());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
    }

    // A file is one room however many names reach it, named by the first
    // in byte order; a folder reached again is not listed again. A link up
    // out of the paths given is not followed (an error line of its own).
    void linksReachARoomOnce_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("exit");
        QTest::newRow("a folder with links and a cycle")
            << QStringList{u"links"_s} << QStringList{u"links/0F/alias.srm"_s, u"links/2F/洋室.srm"_s} << 1;
        QTest::newRow("a file and a link to it") << QStringList{u"links/1F/居間.srm"_s, u"links/1F/alias.srm"_s}
                                                 << QStringList{u"links/1F/alias.srm"_s} << 1;
        QTest::newRow("a hard link and its folder, whose link leads up out of them")
            << QStringList{u"links/1F/copy.srm"_s, u"links/1F"_s}
            << QStringList{u"links/1F/alias.srm"_s, u"links/1F/up"_s} << 2;
        QTest::newRow("a hard link, its folder and the folder its link leads up to")
            << QStringList{u"links/1F/copy.srm"_s, u"links/1F"_s, u"links"_s}
            << QStringList{u"links/0F/alias.srm"_s, u"links/1F/up/2F/洋室.srm"_s} << 1;
    }
    void linksReachARoomOnce()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, files);
        QFETCH(int, exit);
        const TRun run = RunChecker(QStringList{u"--summary"_s, u"--format=json"_s} + paths, m_dir.path());
        QCOMPARE(RoomFiles(run.out), files);
        QCOMPARE(run.exit, exit);
    }

    // A folder that cannot be listed is an error of the run, with its path
    // and the system's reason, in every output form; never a folder without rooms.
    void folderThatCannotBeListed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArrayList>("parts"); // of stdout
        const QByteArray error = u"フォルダ locked/shut は開けません。アクセスが拒否されました。"_s.toUtf8();
        const QByteArray textRow = u"  エラー: "_s.toUtf8() + error + '\n';
        QTest::newRow("text") << QStringList{u"--summary"_s, u"locked"_s}
                              << QByteArrayList{"\nlocked/shut  ", textRow,
                                                u"\n計 2 室: ＯＫ 1, ＮＧ 0, エラー 1 （従来の計算）\n"_s.toUtf8()};
        QTest::newRow("csv") << QStringList{u"--summary"_s, u"--format=csv"_s, u"locked"_s}
                             << QByteArrayList{"\r\nlocked/shut,,,,-,,,,,,,,,-,,,,,,,,,-,,,,,,,,," + u"エラー,"_s.toUtf8() + error
                                               + u",,従来の計算\r\n"_s.toUtf8()};
        QTest::newRow("json") << QStringList{u"--summary"_s, u"--format=json"_s, u"locked"_s}
                              << QByteArrayList{"{\"file\": \"locked/shut\", \"building\": \"\", \"room\": \"\", "
                                                "\"floorArea\": \"\", \"status\": \"error\", \"error\": \""
                                                    + error + "\", \"checks\": []}",
                                                "\"totals\": {\"rooms\": 2, \"ok\": 1, \"ng\": 0, \"error\": 1, \"lawDiffers\": 0}"};
        QTest::newRow("given directly") << QStringList{u"--summary"_s, u"locked/shut"_s}
                                        << QByteArrayList{"\nlocked/shut  ", textRow,
                                                          u"\n計 1 室: ＯＫ 0, ＮＧ 0, エラー 1 （従来の計算）\n"_s.toUtf8()};
    }
    void folderThatCannotBeListed()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArrayList, parts);
        const TRun run = RunUnprivileged(args);
        QCOMPARE(run.exit, 2);
        QCOMPARE(run.err, u"locked/shut: フォルダ locked/shut は開けません。アクセスが拒否されました。\n"_s.toUtf8());
        for (const QByteArray &part : parts)
            QVERIFY2(run.out.contains(part), run.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestRoomPaths)
#include "tst_room_paths.moc"
