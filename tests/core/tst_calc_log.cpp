#include "test_files.h"

#include "output/calc_log.h"
#include "output/log_export.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Code page 932 of the four ideographic blanks.
const QByteArray kWideBlanks = QByteArray("\x81\x40\x81\x40\x81\x40\x81\x40");

QDateTime Moment(int h, int m, int s)
{
    return QDateTime(QDate(2014, 10, 21), QTime(h, m, s));
}

TCalcLog LogOf(const QStringList &lines)
{
    TCalcLog log;
    for (const QString &line : lines)
        log.AppendLine(line);
    return log;
}

} // namespace

class TestCalcLog final : public QObject
{
    Q_OBJECT

private slots:
    void firstLineAndClear();
    void memoText_data();
    void memoText();
    void footerLine_data();
    void footerLine();
    void exportBytes_data();
    void exportBytes();
    void exportTwiceKeepsBothFooters();
    void exportFailureKeepsFooter();
};

void TestCalcLog::firstLineAndClear()
{
    TCalcLog log;
    QCOMPARE(log.FirstLine(), QString());
    log.AppendLine(QString());
    log.AppendLine(u"○換気算定"_s);
    QCOMPARE(log.FirstLine(), QString());
    QCOMPARE(log.Lines(), QStringList({QString(), u"○換気算定"_s}));
    log.ClearLog();
    QVERIFY(log.Lines().isEmpty());
    log.AppendLine(u"建物名：見本邸"_s);
    QCOMPARE(log.FirstLine(), u"建物名：見本邸"_s);
}

void TestCalcLog::memoText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty") << QString() << QStringList() << QString();
    QTest::newRow("no final break") << u"a\nb"_s << QStringList({u"a"_s, u"b"_s}) << u"a\nb\n"_s;
    QTest::newRow("final break adds nothing") << u"a\n"_s << QStringList({u"a"_s}) << u"a\n"_s;
    QTest::newRow("mixed breaks") << u"a\r\nb\rc\nd"_s << QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s})
                                  << u"a\nb\nc\nd\n"_s;
    QTest::newRow("empty lines kept") << u"\n\nx\n\n"_s << QStringList({QString(), QString(), u"x"_s, QString()})
                                      << u"\n\nx\n\n"_s;
}

void TestCalcLog::memoText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QString, written);
    const TCalcLog log = TCalcLog::FromText(text);
    QCOMPARE(log.Lines(), lines);
    QCOMPARE(log.ToText(), written);
    QCOMPARE(TCalcLog::FromText(log.ToText()).Lines(), lines);
}

void TestCalcLog::footerLine_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");
    QTest::newRow("morning") << u"0.06"_s << Moment(9, 5, 3)
                             << u"       Sorami ver0.06　　　　2014/10/21 9:05:03"_s;
    QTest::newRow("midnight is the date alone") << u"0.06"_s << Moment(0, 0, 0)
                                                << u"       Sorami ver0.06　　　　2014/10/21"_s;
    QTest::newRow("one second past midnight") << u"0.06"_s << Moment(0, 0, 1)
                                              << u"       Sorami ver0.06　　　　2014/10/21 0:00:01"_s;
    QTest::newRow("empty version") << QString() << Moment(23, 59, 59)
                                   << u"       Sorami ver　　　　2014/10/21 23:59:59"_s;
}

void TestCalcLog::footerLine()
{
    QFETCH(QString, version);
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);
    QCOMPARE(LogFooterLine(version, now), expected);
}

void TestCalcLog::exportBytes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray footer = "       Sorami ver0.06" + kWideBlanks;
    QTest::newRow("empty log gives three lines")
        << QStringList() << Moment(9, 5, 3) << QByteArray("\r\n" + footer + "2014/10/21 9:05:03\r\n\r\n");
    QTest::newRow("midnight")
        << QStringList() << Moment(0, 0, 0) << QByteArray("\r\n" + footer + "2014/10/21\r\n\r\n");
    QTest::newRow("record in code page 932")
        << QStringList({u"換気面積∑=2.32㎡"_s, QString()}) << Moment(9, 5, 3)
        << QByteArray("\x8a\xb7\x8b\x43\x96\xca\x90\xcf\x87\x94=2.32\x87\x75\r\n\r\n\r\n" + footer
                      + "2014/10/21 9:05:03\r\n\r\n");
    QTest::newRow("unmappable characters become ?")
        << QStringList({u"a😀b€"_s}) << Moment(0, 0, 0)
        << QByteArray("a?b?\r\n\r\n" + footer + "2014/10/21\r\n\r\n");
}

void TestCalcLog::exportBytes()
{
    QFETCH(QStringList, lines);
    QFETCH(QDateTime, now);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"log"_s); // used as given: no extension added
    TCalcLog log = LogOf(lines);
    ExportLog(log, path, u"0.06"_s, now);
    QCOMPARE(ReadAll(path), expected);
    QCOMPARE(log.Lines().mid(0, lines.size()), lines);
    QCOMPARE(log.Lines().size(), lines.size() + 3);
    QCOMPARE(log.Lines().at(lines.size() + 1), LogFooterLine(u"0.06"_s, now));
}

void TestCalcLog::exportTwiceKeepsBothFooters()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"out.txt"_s);
    TCalcLog log = TCalcLog::FromText(u"typed\r\nby hand"_s);
    ExportLog(log, path, u"0.06"_s, Moment(0, 0, 0));
    ExportLog(log, path, u"0.06"_s, Moment(9, 5, 3));
    const QByteArray footer = "       Sorami ver0.06" + kWideBlanks;
    QCOMPARE(ReadAll(path), QByteArray("typed\r\nby hand\r\n\r\n" + footer + "2014/10/21\r\n\r\n\r\n" + footer
                                         + "2014/10/21 9:05:03\r\n\r\n"));
}

void TestCalcLog::exportFailureKeepsFooter()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"missing/out.txt"_s);
    TCalcLog log = LogOf({u"line"_s});
    QString message;
    try {
        ExportLog(log, path, u"0.06"_s, Moment(9, 5, 3));
    } catch (const SoramiError &e) {
        message = e.message();
    }
    QVERIFY2(message.startsWith(u"ファイル \""_s + FullPath(path) + u"\" を作成できません。"_s), qPrintable(message));
    QCOMPARE(log.Lines(), QStringList({u"line"_s, QString(), LogFooterLine(u"0.06"_s, Moment(9, 5, 3)), QString()}));
    QVERIFY(!QFile::exists(path));
}

QTEST_APPLESS_MAIN(TestCalcLog)
#include "tst_calc_log.moc"
