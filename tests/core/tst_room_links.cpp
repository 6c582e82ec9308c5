// Where sorami-check --summary goes through folder links: never out of the
// folders and files it was given, or it would check, count and print rooms
// the user never named; within them, as any other folder.
#include "checker_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

QString Refusal(const QString &link, const QString &target)
{
    return u"リンク %1 はたどりません。指定したパスの外 (%2) を指しています。"_s.arg(link, target);
}

} // namespace

class TestRoomLinks final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    // The real path of the fixture's folder `name`, as the refusal names it.
    QString Real(const QString &name) const { return QFileInfo(Path(name)).canonicalFilePath(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir dir(m_dir.path());
        QVERIFY(dir.mkpath(u"given/sub"_s) && dir.mkpath(u"given2"_s) && dir.mkpath(u"outside"_s));
        QVERIFY(WriteAll(Path(u"given/room.srm"_s), CaseFile(u"ex_vent_worked"_s)));
        QVERIFY(WriteAll(Path(u"given/sub/a.srm"_s), CaseFile(u"ex_vent_worked"_s)));
        QVERIFY(WriteAll(Path(u"given2/c.srm"_s), CaseFile(u"ex_vent_worked"_s)));
        QVERIFY(WriteAll(Path(u"outside/b.srm"_s), CaseFile(u"ex_day_fail"_s)));
        // Within: beside, and back in by way of a folder outside.
        QVERIFY(QFile::link(u"sub"_s, Path(u"given/back"_s)));
        QVERIFY(QFile::link(u"../given/sub"_s, Path(u"outside/in"_s)));
        QVERIFY(QFile::link(u"../outside/in"_s, Path(u"given/round"_s)));
        // Out: up and over, from the root, and to a folder whose name
        // begins with the given one's.
        QVERIFY(QFile::link(u"../outside"_s, Path(u"given/out"_s)));
        QVERIFY(QFile::link(Real(u"outside"_s), Path(u"given/abs"_s)));
        QVERIFY(QFile::link(u"../given2"_s, Path(u"given/to2"_s)));
        QVERIFY(QFile::link(u"given"_s, Path(u"via"_s)));
    }

    // Each room of the JSON with its error (empty when none); standard
    // error holds each refusal with its path; a refusal is an error of the run.
    void linksOutOfThePathsGiven_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("exit");
        const QString outside = Real(u"outside"_s);
        const QString given2 = Real(u"given2"_s);
        QTest::newRow("one folder")
            << QStringList{u"given"_s}
            << QStringList{u"given/abs"_s, u"given/back/a.srm"_s, u"given/out"_s, u"given/room.srm"_s, u"given/to2"_s}
            << QStringList{Refusal(u"given/abs"_s, outside), QString(), Refusal(u"given/out"_s, outside), QString(),
                           Refusal(u"given/to2"_s, given2)}
            << 2;
        QTest::newRow("the folder a link leads to given too")
            << QStringList{u"given"_s, u"given2"_s}
            << QStringList{u"given/abs"_s, u"given/back/a.srm"_s, u"given/out"_s, u"given/room.srm"_s,
                           u"given/to2/c.srm"_s}
            << QStringList{Refusal(u"given/abs"_s, outside), QString(), Refusal(u"given/out"_s, outside), QString(),
                           QString()}
            << 2;
        QTest::newRow("a folder given by a link to it")
            << QStringList{u"via/"_s}
            << QStringList{u"via/abs"_s, u"via/back/a.srm"_s, u"via/out"_s, u"via/room.srm"_s, u"via/to2"_s}
            << QStringList{Refusal(u"via/abs"_s, outside), QString(), Refusal(u"via/out"_s, outside), QString(),
                           Refusal(u"via/to2"_s, given2)}
            << 2;
        // Every link then stays within: the rooms are those of today, each once.
        QTest::newRow("every target given")
            << QStringList{u"given"_s, u"outside"_s, u"given2"_s}
            << QStringList{u"given/abs/b.srm"_s, u"given/abs/in/a.srm"_s, u"given/room.srm"_s, u"given/to2/c.srm"_s}
            << QStringList{QString(), QString(), QString(), QString()} << 1;
    }
    void linksOutOfThePathsGiven()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, files);
        QFETCH(QStringList, errors);
        QFETCH(int, exit);
        const TRun run = RunChecker(QStringList{u"--summary"_s, u"--format=json"_s} + paths, m_dir.path());
        QStringList gotFiles;
        QStringList gotErrors;
        for (const QJsonValue &room : QJsonDocument::fromJson(run.out).object().value(u"rooms"_s).toArray()) {
            gotFiles << room.toObject().value(u"file"_s).toString();
            gotErrors << room.toObject().value(u"error"_s).toString();
        }
        QCOMPARE(gotFiles, files);
        QCOMPARE(gotErrors, errors);
        QString err;
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (!errors.at(i).isEmpty())
                err += files.at(i) + u": "_s + errors.at(i) + u'\n';
        }
        QCOMPARE(QString::fromUtf8(run.err), err);
        QCOMPARE(run.exit, exit);
    }

    // The text table shows a refusal as it shows a folder that cannot be listed.
    void refusalInTheTable()
    {
        const TRun run = RunChecker({u"--summary"_s, u"given/"_s}, m_dir.path());
        QCOMPARE(run.exit, 2);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        const QStringList out = lines.filter(QRegularExpression(u"^given/out  "_s));
        QCOMPARE(out.size(), 1);
        QVERIFY2(out.at(0).endsWith(u"  エラー: "_s + Refusal(u"given/out"_s, Real(u"outside"_s))),
                 qPrintable(out.at(0)));
        QVERIFY2(lines.contains(u"計 5 室: ＯＫ 2, ＮＧ 0, エラー 3 （従来の計算）"_s), run.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestRoomLinks)
#include "tst_room_links.moc"
