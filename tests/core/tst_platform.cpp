#include "test_files.h"

#include "platform/date_time_form.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"
#include "platform/window_size_rule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

class TestPlatform final : public QObject
{
    Q_OBJECT

private slots:
    void sizeRule_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QSize>("outer"); // invalid: designed client area
        QTest::newRow("XP 5.1") << 5 << 1 << QSize(831, 583);
        QTest::newRow("Vista 6.0") << 6 << 0 << QSize(831, 577);
        QTest::newRow("2000 5.0") << 5 << 0 << QSize(830, 572);
        QTest::newRow("95 4.0") << 4 << 0 << QSize(830, 572);
        QTest::newRow("98 4.10") << 4 << 10 << QSize(830, 572);
        QTest::newRow("Me 4.90") << 4 << 90 << QSize(830, 572);
        QTest::newRow("minor 10 any major") << 10 << 10 << QSize(830, 572);
        QTest::newRow("minor 90 any major") << 7 << 90 << QSize(830, 572);
        QTest::newRow("5.2") << 5 << 2 << QSize();
        QTest::newRow("6.1") << 6 << 1 << QSize();
        QTest::newRow("10.0") << 10 << 0 << QSize();
    }

    void sizeRule()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QSize, outer);
        const std::optional<QSize> got = WindowSizeForVersion(major, minor);
        QCOMPARE(got.has_value(), outer.isValid());
        if (got)
            QCOMPARE(*got, outer);
    }

    void dateTimeForm_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QDateTime(QDate(2014, 10, 21), QTime(9, 5, 3)) << u"2014/10/21 9:05:03"_s;
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59)) << u"2026/01/02 23:59:59"_s;
        QTest::newRow("midnight") << QDateTime(QDate(2014, 10, 21), QTime(0, 0, 0)) << u"2014/10/21"_s;
        QTest::newRow("just after midnight") << QDateTime(QDate(2014, 10, 21), QTime(0, 0, 1)) << u"2014/10/21 0:00:01"_s;
    }

    void dateTimeForm()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(GeneralDateTimeText(moment), text);
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("closing parenthesis") << u"I/O エラー (2)"_s << u"I/O エラー (2)"_s; // ')' is below '.'
        QTest::newRow("ascii letter") << u"abc"_s << u"abc."_s;
        QTest::newRow("japanese end") << u"'x' は浮動小数点数ではありません"_s << u"'x' は浮動小数点数ではありません."_s;
        QTest::newRow("trailing blank") << u"ファイル a は開けません。 b "_s << u"ファイル a は開けません。 b "_s;
        QTest::newRow("already period") << u"abc."_s << u"abc."_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void codec()
    {
        const QString text = u"○採光算定（部屋名：洋室1）㎡∑≦＞→…①×"_s;
        QCOMPARE(DecodeAnsi(EncodeAnsi(text)), text);
        QCOMPARE(EncodeAnsi(u"窓"_s), QByteArray("\x91\x8B"));
        QCOMPARE(EncodeAnsi(u"a€b😀c"_s), QByteArray("a?b?c"));
        QCOMPARE(EncodeLines({u"a"_s, QString(), u"b"_s}), QByteArray("a\r\n\r\nb\r\n"));
        QCOMPARE(EncodeLines({}), QByteArray());
        QCOMPARE(SplitLines(u"a\r\n\r\nb\rc\nd\r\n"_s), (QStringList{u"a"_s, QString(), u"b"_s, u"c"_s, u"d"_s}));
        QCOMPARE(SplitLines(QString()), QStringList());
        // A lead byte at the very end is not a character.
        QCOMPARE(DecodeAnsi(QByteArray("ab\x82")), u"ab\uFFFD"_s);
    }

    void atomicWriteReplacesAndFailuresKeepOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.txt"_s);
        WriteFileAtomically(path, "one");
        WriteFileAtomically(path, "two");
        QCOMPARE(ReadAll(path), QByteArray("two"));

        SetBeforeRenameHook([](const QString &) { return false; });
        QVERIFY_THROWS_EXCEPTION(SoramiError, WriteFileAtomically(path, "three"));
        SetBeforeRenameHook({});
        QCOMPARE(ReadAll(path), QByteArray("two"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"f.txt"_s});

        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QVERIFY_THROWS_EXCEPTION(SoramiError, WriteFileAtomically(path, "four"));
        QCOMPARE(ReadAll(path), QByteArray("two"));

        QDir(dir.path()).mkdir(u"sub"_s);
        try {
            WriteFileAtomically(dir.filePath(u"sub"_s), "x");
            QFAIL("no error");
        } catch (const SoramiError &e) {
            QCOMPARE(e.message(), u"ファイル \""_s + QDir::toNativeSeparators(dir.filePath(u"sub"_s))
                                      + u"\" を作成できません。アクセスが拒否されました。"_s);
        }
    }

    void goBackToMissingFolder()
    {
        const QString here = QDir::currentPath();
        QString gone;
        {
            QTemporaryDir dir;
            gone = dir.path();
        }
        try {
            GoBackToFolder(gone);
            QFAIL("no error");
        } catch (const SoramiError &e) {
            QCOMPARE(e.message(), u"I/O エラー (2)"_s);
        }
        QCOMPARE(QDir::currentPath(), here);
    }
};

QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"
