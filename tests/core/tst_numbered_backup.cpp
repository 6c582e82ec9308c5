// Writes that keep the replaced file: numbered backups beside it, named as
// GNU cp --backup=numbered names them, made as a second name of the old
// file (a copy only where the file system refuses links), at most nine
// kept (the two oldest and the seven newest), nothing written for the same
// bytes, nothing left behind by a write that fails, and writers of one
// file taking turns.
#include "test_files.h"

#include "platform/file_io.h"
#include "platform/numbered_backup.h"
#include "platform/sorami_error.h"
#include "platform/write_lock.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

ino_t Inode(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_ino;
}

// The backups of te.txt in `folder`, by name, sorted as names.
QStringList Backups(const QString &folder)
{
    return QDir(folder).entryList({u"te.txt"_s, u"te.txt.*"_s}, QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestNumberedBackup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetBeforeRenameHook({});
        SetLockWaitHook({});
        SetBackupLinkHook({});
    }

    void nextNumber_data();
    void nextNumber();
    void keepsTheOldFileAsASecondName();
    void sameBytesWriteNothing();
    void nineStay();
    void prune_data();
    void prune();
    void throughALinkBesideItsTarget();
    void failedWriteLeavesNoBackup();
    void copyWhereLinksAreRefused_data();
    void copyWhereLinksAreRefused();
    void secondWriterWaitsForTheFirst();
    void lockLeftByAKilledWriterHoldsNothing();
    void noOldFileNoBackup();
};

void TestNumberedBackup::nextNumber_data()
{
    QTest::addColumn<QStringList>("present"); // names in the folder besides te.txt
    QTest::addColumn<QString>("next");
    QTest::newRow("none") << QStringList() << u"te.txt.~1~"_s;
    QTest::newRow("one") << QStringList{u"te.txt.~1~"_s} << u"te.txt.~2~"_s;
    QTest::newRow("one more than the highest, gaps stay") << QStringList{u"te.txt.~2~"_s, u"te.txt.~7~"_s}
                                                           << u"te.txt.~8~"_s;
    QTest::newRow("numbers, not names") << QStringList{u"te.txt.~9~"_s, u"te.txt.~10~"_s} << u"te.txt.~11~"_s;
    QTest::newRow("carry") << QStringList{u"te.txt.~99~"_s} << u"te.txt.~100~"_s;
    QTest::newRow("longer than any integer")
        << QStringList{u"te.txt.~99999999999999999999999~"_s} << u"te.txt.~100000000000000000000000~"_s;
    QTest::newRow("not backups") << QStringList{u"te.txt.~0~"_s,   u"te.txt.~05~"_s, u"te.txt.~5"_s,
                                                u"te.txt.~5~x"_s,  u"te.txt.~x~"_s,  u"te.txt~"_s,
                                                u"te.txt.~~"_s,    u"xte.txt.~5~"_s, u"te.txt.~-5~"_s,
                                                u"te.txt.~ 5~"_s}
                                 << u"te.txt.~1~"_s;
    QTest::newRow("another file's") << QStringList{u"te.txt2.~4~"_s, u"room.srm.~6~"_s} << u"te.txt.~1~"_s;
}

// The name is the one GNU cp gives, where the machine has it to ask.
void TestNumberedBackup::nextNumber()
{
    QFETCH(QStringList, present);
    QFETCH(QString, next);
    QTemporaryDir dir;
    for (const QString &name : present)
        WriteBytes(dir.filePath(name), "x");
    WriteBytes(dir.filePath(u"te.txt"_s), "old\r\n");
    const QByteArray folder = QFile::encodeName(dir.path());
    QCOMPARE(BackupName("te.txt", NextBackupNumber(BackupNumbers(folder, "te.txt"))), QFile::encodeName(next));

    const TKeptWrite write = WriteLinesKeepingBackups(dir.filePath(u"te.txt"_s), {u"new"_s}, 100);
    QCOMPARE(write.backup, dir.filePath(next));
    QCOMPARE(ReadAll(dir.filePath(next)), QByteArray("old\r\n"));

    const QString cp = QStandardPaths::findExecutable(u"cp"_s);
    QProcess probe;
    probe.start(cp, {u"--version"_s});
    if (cp.isEmpty() || !probe.waitForFinished() || !probe.readAllStandardOutput().contains("GNU coreutils"))
        return;
    QTemporaryDir gnu;
    for (const QString &name : present)
        WriteBytes(gnu.filePath(name), "x");
    WriteBytes(gnu.filePath(u"te.txt"_s), "old\r\n");
    WriteBytes(gnu.filePath(u"source"_s), "new\r\n");
    QCOMPARE(QProcess::execute(cp, {u"--backup=numbered"_s, gnu.filePath(u"source"_s), gnu.filePath(u"te.txt"_s)}),
             0);
    QCOMPARE(ReadAll(gnu.filePath(next)), QByteArray("old\r\n"));
}

void TestNumberedBackup::keepsTheOldFileAsASecondName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    WriteBytes(path, "W1,1.8,1.69,1\r\n");
    const ino_t old = Inode(path);
    const TKeptWrite write = WriteLinesKeepingBackups(path, {u"W2,1,1,1"_s}, 9);
    QVERIFY(write.written);
    QCOMPARE(write.backup, dir.filePath(u"te.txt.~1~"_s));
    QCOMPARE(ReadAll(write.backup), QByteArray("W1,1.8,1.69,1\r\n"));
    QCOMPARE(ReadAll(path), QByteArray("W2,1,1,1\r\n"));
    // The old file itself, not a copy of it.
    QCOMPARE(Inode(write.backup), old);
    QVERIFY(Inode(path) != old);
}

void TestNumberedBackup::sameBytesWriteNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    WriteBytes(path, "W1,1.8,1.69,1\r\n");
    const ino_t old = Inode(path);
    const TKeptWrite write = WriteLinesKeepingBackups(path, {u"W1,1.8,1.69,1"_s}, 9);
    QVERIFY(!write.written);
    QCOMPARE(write.backup, QString());
    QCOMPARE(Inode(path), old);
    QCOMPARE(Backups(dir.path()), QStringList{u"te.txt"_s});
}

// Beyond nine, the two oldest (the first is usually the user's own list)
// and the seven newest stay; each write names the backups it removed.
void TestNumberedBackup::nineStay()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    WriteBytes(path, "v0\r\n");
    for (int k = 1; k <= 12; ++k) {
        const TKeptWrite write = WriteLinesKeepingBackups(path, {u"v%1"_s.arg(k)}, 9);
        QCOMPARE(write.backup, dir.filePath(u"te.txt.~%1~"_s.arg(k)));
        // The tenth backup removes the third, the eleventh the fourth, …
        const QStringList removed = k <= 9 ? QStringList() : QStringList{dir.filePath(u"te.txt.~%1~"_s.arg(k - 7))};
        QCOMPARE(write.removed, removed);
    }
    QStringList expected{u"te.txt"_s, u"te.txt.~1~"_s, u"te.txt.~2~"_s};
    for (int k = 6; k <= 12; ++k)
        expected << u"te.txt.~%1~"_s.arg(k);
    expected.sort();
    QCOMPARE(Backups(dir.path()), expected);
    for (int k : {1, 2, 6, 7, 8, 9, 10, 11, 12})
        QCOMPARE(ReadAll(dir.filePath(u"te.txt.~%1~"_s.arg(k))), u"v%1\r\n"_s.arg(k - 1).toLatin1());
    QCOMPARE(ReadAll(path), QByteArray("v12\r\n"));
}

void TestNumberedBackup::prune_data()
{
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QList<int>>("removed");
    QTest::newRow("nine: none goes") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 9 << QList<int>();
    QTest::newRow("ten: the third goes") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 9 << QList<int>{3};
    QTest::newRow("gaps: by order, not by number")
        << QList<int>{4, 8, 15, 16, 23, 42, 99, 100, 101, 102} << 9 << QList<int>{15};
    QTest::newRow("many made by hand: all between go")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 9 << QList<int>{3, 4, 5};
    QTest::newRow("keep three: two oldest, one newest") << QList<int>{1, 2, 3, 4} << 3 << QList<int>{3};
    QTest::newRow("keep two: the oldest and the newest") << QList<int>{1, 2, 3} << 2 << QList<int>{2};
    QTest::newRow("keep one: the newest") << QList<int>{1, 2, 3} << 1 << QList<int>{1, 2};
}

void TestNumberedBackup::prune()
{
    QFETCH(QList<int>, present);
    QFETCH(int, keep);
    QFETCH(QList<int>, removed);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    WriteBytes(dir.filePath(u"te.txt"_s), "now\r\n");
    for (int n : present)
        WriteBytes(dir.filePath(u"te.txt.~%1~"_s.arg(n)), QByteArray::number(n));
    QByteArrayList removedPaths;
    for (int n : removed)
        removedPaths << folder + "/te.txt.~" + QByteArray::number(n) + '~';
    QCOMPARE(PruneBackups(folder, "te.txt", keep), removedPaths);
    QByteArrayList left;
    for (int n : present) {
        if (!removed.contains(n))
            left << QByteArray::number(n);
    }
    QCOMPARE(BackupNumbers(folder, "te.txt"), left);
    for (const QByteArray &n : left)
        QCOMPARE(ReadAll(dir.filePath(u"te.txt.~%1~"_s.arg(QString::fromLatin1(n)))), n);
}

void TestNumberedBackup::throughALinkBesideItsTarget()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"lists"_s));
    const QString target = dir.filePath(u"lists/main.txt"_s);
    WriteBytes(target, "old\r\n");
    QVERIFY(QFile::link(target, dir.filePath(u"te.txt"_s)));
    const TKeptWrite write = WriteLinesKeepingBackups(dir.filePath(u"te.txt"_s), {u"new"_s}, 9);
    QCOMPARE(write.backup, dir.filePath(u"lists/main.txt.~1~"_s));
    QCOMPARE(ReadAll(write.backup), QByteArray("old\r\n"));
    QCOMPARE(ReadAll(target), QByteArray("new\r\n"));
    QVERIFY(QFileInfo(dir.filePath(u"te.txt"_s)).isSymLink());
}

void TestNumberedBackup::failedWriteLeavesNoBackup()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    WriteBytes(path, "old\r\n");
    SetBeforeRenameHook([](const QString &) { return false; });
    QVERIFY_THROWS_EXCEPTION(SoramiError, WriteLinesKeepingBackups(path, {u"new"_s}, 9));
    SetBeforeRenameHook({});
    QCOMPARE(ReadAll(path), QByteArray("old\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"te.txt"_s});
    // A refused line is refused before anything is touched.
    QVERIFY_THROWS_EXCEPTION(SoramiError, WriteLinesKeepingBackups(path, {u"a\nb"_s}, 9));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"te.txt"_s});
}

void TestNumberedBackup::copyWhereLinksAreRefused_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error"); // empty: the backup is a copy and the write goes on
    QTest::newRow("FAT: EPERM") << EPERM << QString();
    QTest::newRow("no links: EOPNOTSUPP") << EOPNOTSUPP << QString();
    QTest::newRow("EXDEV") << EXDEV << QString();
    QTest::newRow("link limit: EMLINK") << EMLINK << QString();
    QTest::newRow("disk full: no copy either") << ENOSPC << u"ディスクに十分な空き領域がありません。"_s;
}

// Where the file system refuses hard links the backup is a complete copy,
// made before the rename: te.txt is never missing, and the copy keeps the
// old file's permission bits and time. Any other failure of the link
// still fails the write, which leaves everything as it was.
void TestNumberedBackup::copyWhereLinksAreRefused()
{
    QFETCH(int, code);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    const QString backup = dir.filePath(u"te.txt.~1~"_s);
    const QByteArray old = "W1,1.8,1.69,1\r\n";
    WriteBytes(path, old);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QDateTime written(QDate(2019, 4, 1), QTime(9, 30), Qt::UTC);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    const ino_t inode = Inode(path);
    QStringList linked;
    SetBackupLinkHook([&linked, code](const QString &target) {
        linked << target;
        return code;
    });
    bool seen = false;
    SetBeforeRenameHook([&](const QString &) {
        seen = true;
        return ReadAll(path) == old && ReadAll(backup) == old;
    });
    QString message;
    TKeptWrite write;
    try {
        write = WriteLinesKeepingBackups(path, {u"W2,1,1,1"_s}, 9);
    } catch (const SoramiError &e) {
        message = e.message();
    }
    QCOMPARE(linked, QStringList{path});
    if (!error.isEmpty()) {
        QCOMPARE(message, u"ファイル \""_s + QDir::toNativeSeparators(path) + u"\" を作成できません。"_s + error);
        QVERIFY(!seen);
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(Inode(path), inode);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"te.txt"_s});
        return;
    }
    QCOMPARE(message, QString());
    QVERIFY(seen);
    QCOMPARE(write.backup, backup);
    QCOMPARE(ReadAll(path), QByteArray("W2,1,1,1\r\n"));
    QCOMPARE(ReadAll(backup), old);
    QVERIFY(Inode(backup) != inode);
    QCOMPARE(QFile::permissions(backup), QFile::permissions(path));
    QCOMPARE(QFileInfo(backup).lastModified().toUTC(), written);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{u"te.txt"_s, u"te.txt.~1~"_s}));
}

// Two windows closing at once: the second writer comes while the first is
// between its backup and its rename. It waits, then keeps the first one's
// list as its own backup, numbered after the first one's.
void TestNumberedBackup::secondWriterWaitsForTheFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    WriteBytes(path, "original\r\n");
    // Released when the second writer waits for the lock, or has written.
    QSemaphore secondStopped;
    std::atomic<int> renames{0};
    std::unique_ptr<QThread> second;
    TKeptWrite secondWrite;
    QString secondError;
    SetLockWaitHook([&secondStopped] { secondStopped.release(); });
    SetBeforeRenameHook([&](const QString &) {
        if (renames++ == 0) {
            second.reset(QThread::create([&] {
                try {
                    secondWrite = WriteLinesKeepingBackups(path, {u"second"_s}, 9);
                } catch (const SoramiError &e) {
                    secondError = e.message();
                }
                secondStopped.release();
            }));
            second->start();
            secondStopped.acquire();
        }
        return true;
    });
    const TKeptWrite firstWrite = WriteLinesKeepingBackups(path, {u"first"_s}, 9);
    QVERIFY(second);
    second->wait();
    QCOMPARE(secondError, QString());
    QCOMPARE(firstWrite.backup, dir.filePath(u"te.txt.~1~"_s));
    QCOMPARE(secondWrite.backup, dir.filePath(u"te.txt.~2~"_s));
    QCOMPARE(ReadAll(path), QByteArray("second\r\n"));
    QCOMPARE(ReadAll(dir.filePath(u"te.txt.~1~"_s)), QByteArray("original\r\n"));
    QCOMPARE(ReadAll(dir.filePath(u"te.txt.~2~"_s)), QByteArray("first\r\n"));
    // Nothing else: the lock's file goes with its last holder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{u"te.txt"_s, u"te.txt.~1~"_s, u"te.txt.~2~"_s}));
}

// A writer killed while it held the lock leaves its file behind; the
// system released the lock itself, so the next write goes ahead, and
// takes the file with it.
void TestNumberedBackup::lockLeftByAKilledWriterHoldsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    WriteBytes(path, "old\r\n");
    const QString left = dir.filePath(QFile::decodeName(TWriteLock::FileName("te.txt")));
    QCOMPARE(QFileInfo(left).fileName(), u".te.txt.sorami-lock"_s);
    WriteBytes(left, QByteArray());
    SetLockWaitHook([] { QFAIL("waited for a lock nobody holds"); });
    const TKeptWrite write = WriteLinesKeepingBackups(path, {u"new"_s}, 9);
    QCOMPARE(write.backup, dir.filePath(u"te.txt.~1~"_s));
    QCOMPARE(ReadAll(path), QByteArray("new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{u"te.txt"_s, u"te.txt.~1~"_s}));
}

void TestNumberedBackup::noOldFileNoBackup()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"te.txt"_s);
    const TKeptWrite write = WriteLinesKeepingBackups(path, {u",,,"_s}, 9);
    QVERIFY(write.written);
    QCOMPARE(write.backup, QString());
    QCOMPARE(ReadAll(path), QByteArray(",,,\r\n"));
    QCOMPARE(Backups(dir.path()), QStringList{u"te.txt"_s});
}

QTEST_GUILESS_MAIN(TestNumberedBackup)
#include "tst_numbered_backup.moc"
