// The program's command line: what it is started to do, and which
// arguments are usage errors, before anything else happens.
#include "app/system/start_options.h"
#include "platform/sorami_error.h"

#include <QTest>

using namespace sorami;

using Action = TStartOptions::Action;
Q_DECLARE_METATYPE(TStartOptions::Action)

class TestStartOptions : public QObject
{
    Q_OBJECT

private slots:
    void startsAs_data();
    void startsAs();
    void usageErrors_data();
    void usageErrors();
};

void TestStartOptions::startsAs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("message");
    const QString room = QStringLiteral("room.srm");
    QTest::newRow("nothing") << QStringList{} << Action::Window << QString() << QString();
    QTest::newRow("a project") << QStringList{room} << Action::Window << room << QString();
    QTest::newRow("a lone dash is a name") << QStringList{QStringLiteral("-")} << Action::Window << QStringLiteral("-")
                                           << QString();
    QTest::newRow("options end at --") << QStringList{QStringLiteral("--"), QStringLiteral("--help")} << Action::Window
                                       << QStringLiteral("--help") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Action::Help << QString() << QString();
    QTest::newRow("-h with a project") << QStringList{room, QStringLiteral("-h")} << Action::Help << room << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Action::Version << QString() << QString();
    QTest::newRow("help before the version") << QStringList{QStringLiteral("--version"), QStringLiteral("--help")}
                                             << Action::Help << QString() << QString();
    QTest::newRow("the error box") << QStringList{QStringLiteral("--show-error"), QStringLiteral("作業フォルダ x を作成できません")}
                                   << Action::ShowError << QString() << QStringLiteral("作業フォルダ x を作成できません");
    QTest::newRow("the error box's text is not an option")
        << QStringList{QStringLiteral("--show-error"), QStringLiteral("--help")} << Action::ShowError << QString()
        << QStringLiteral("--help");
}

void TestStartOptions::startsAs()
{
    QFETCH(QStringList, args);
    QFETCH(Action, action);
    QFETCH(QString, project);
    QFETCH(QString, message);
    const TStartOptions options = ParseStartOptions(args);
    QCOMPARE(options.action, action);
    QCOMPARE(options.project, project);
    QCOMPARE(options.message, message);
}

void TestStartOptions::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")}
                                    << QStringLiteral("不明なオプションです: --bogus");
    QTest::newRow("unknown even with --help") << QStringList{QStringLiteral("--help"), QStringLiteral("-x")}
                                              << QStringLiteral("不明なオプションです: -x");
    // Qt's own options too: the platform and the rest are chosen through
    // the environment (QT_QPA_PLATFORM and the like).
    QTest::newRow("a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                                 << QStringLiteral("不明なオプションです: -platform");
    QTest::newRow("the launcher's own option") << QStringList{QStringLiteral("--desktop")}
                                               << QStringLiteral("不明なオプションです: --desktop");
    QTest::newRow("two projects") << QStringList{QStringLiteral("a.srm"), QStringLiteral("b.srm")}
                                  << QStringLiteral("一度に開けるプロジェクトファイルは一つです");
    QTest::newRow("empty name") << QStringList{QString()} << QStringLiteral("プロジェクトファイルの名前が空です");
    QTest::newRow("error box without its text") << QStringList{QStringLiteral("--show-error")}
                                                << QStringLiteral("--show-error には表示する文を指定してください");
}

void TestStartOptions::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    try {
        ParseStartOptions(args);
        QFAIL("no usage error");
    } catch (const SoramiError &error) {
        QCOMPARE(error.message(), message);
    }
}

QTEST_MAIN(TestStartOptions)
#include "tst_start_options.moc"
