// Help opens the page in the desktop's default application for HTML; when
// that is no web browser (a text editor shows the page's source), an
// information box says so first.
#include "app/system/html_viewer.h"
#include "gui_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

using Kind = THtmlViewer::Kind;
Q_DECLARE_METATYPE(THtmlViewer::Kind)

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void saysWhenNoBrowserShowsThePage_data();
    void saysWhenNoBrowserShowsThePage();
    void nothingToShowNothingAsked();
    void defaultApplicationIsLookedUp_data();
    void defaultApplicationIsLookedUp();
};

void TestHelpViewer::saysWhenNoBrowserShowsThePage_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("informations");
    QTest::newRow("browser") << Kind::Browser << QStringLiteral("Firefox ESR") << QStringList{};
    QTest::newRow("text editor")
        << Kind::NotBrowser << QStringLiteral("テキストエディター")
        << QStringList{QStringLiteral("HTML ファイルを開く既定のアプリケーション（テキストエディター）はウェブブラウザではないため、"
                                      "ヘルプ（help/help.htm）は HTML のまま表示されます。"
                                      "ウェブブラウザをインストールし、HTML ファイルを開く既定のアプリケーションにしてください。")};
    // Nothing known is nothing to say: the page is opened as before.
    QTest::newRow("not known") << Kind::Unknown << QString() << QStringList{};
}

void TestHelpViewer::saysWhenNoBrowserShowsThePage()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QStringList, informations);
    WindowRun run(SampleCatalogue());
    QVERIFY(QDir(run.folder()).mkdir(QStringLiteral("help")));
    WriteBytes(run.path(QStringLiteral("help/help.htm")), QByteArrayLiteral("<html></html>"));
    run.platform().htmlViewer = THtmlViewer{kind, name};
    Trigger(run.window(), QStringLiteral("HelpActiom"));
    QCOMPARE(run.platform().informations, informations);
    // The page is opened all the same.
    QCOMPARE(run.platform().helpPages, QStringList{run.path(QStringLiteral("help/help.htm"))});
    QCOMPARE(run.platform().errors, QStringList{});
    QCOMPARE(run.failures(), QString());
}

void TestHelpViewer::nothingToShowNothingAsked()
{
    WindowRun run(SampleCatalogue());
    run.platform().htmlViewer = THtmlViewer{Kind::NotBrowser, QStringLiteral("テキストエディター")};
    Trigger(run.window(), QStringLiteral("HelpActiom"));
    QCOMPARE(run.platform().htmlViewerQueries, 0);
    QCOMPARE(run.platform().informations, QStringList{});
    QCOMPARE(run.platform().helpPages, QStringList{});
}

void TestHelpViewer::defaultApplicationIsLookedUp_data()
{
    QTest::addColumn<QByteArray>("answer");   // what xdg-mime prints; "-" fails, "" is no xdg-mime
    QTest::addColumn<QStringList>("entries"); // "where|file name|contents", where "home" or "system"
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    const QString firefox = QStringLiteral("system|firefox-esr.desktop|[Desktop Entry]\nType=Application\n"
                                           "Name=Firefox ESR\nCategories=Network;WebBrowser;\n");
    const QString editor = QStringLiteral("[Desktop Entry]\nName=Text Editor\nName[ja]=テキストエディター\n"
                                          "Categories=GNOME;GTK;Utility;TextEditor;\n");
    QTest::newRow("a browser") << QByteArray("firefox-esr.desktop\n") << QStringList{firefox} << Kind::Browser
                               << QStringLiteral("Firefox ESR");
    QTest::newRow("a text editor, named in Japanese")
        << QByteArray("org.gnome.TextEditor.desktop\n")
        << QStringList{QStringLiteral("system|org.gnome.TextEditor.desktop|") + editor} << Kind::NotBrowser
        << QStringLiteral("テキストエディター");
    QTest::newRow("categories of another group do not count")
        << QByteArray("mixed.desktop\n")
        << QStringList{QStringLiteral("system|mixed.desktop|[Desktop Entry]\nName=Mixed\nCategories=Utility;\n"
                                      "[Desktop Action web]\nCategories=WebBrowser;\n")}
        << Kind::NotBrowser << QStringLiteral("Mixed");
    QTest::newRow("the user's entry before the system's")
        << QByteArray("firefox-esr.desktop\n")
        << QStringList{firefox, QStringLiteral("home|firefox-esr.desktop|") + editor} << Kind::NotBrowser
        << QStringLiteral("テキストエディター");
    QTest::newRow("an entry in a subfolder")
        << QByteArray("kde4-konqbrowser.desktop\n")
        << QStringList{QStringLiteral("system|kde4/konqbrowser.desktop|[Desktop Entry]\nName=Konqueror\n"
                                      "Categories=Qt;KDE;Network;WebBrowser;\n")}
        << Kind::Browser << QStringLiteral("Konqueror");
    QTest::newRow("no default") << QByteArray("\n") << QStringList{firefox} << Kind::Unknown << QString();
    QTest::newRow("no such entry") << QByteArray("ghost.desktop\n") << QStringList{firefox} << Kind::Unknown
                                   << QString();
    QTest::newRow("a path is no entry name")
        << QByteArray("../firefox-esr.desktop\n") << QStringList{firefox} << Kind::Unknown << QString();
    QTest::newRow("xdg-mime fails") << QByteArray("-") << QStringList{firefox} << Kind::Unknown << QString();
    QTest::newRow("no xdg-mime") << QByteArray() << QStringList{firefox} << Kind::Unknown << QString();
}

// The real query, with a stand-in xdg-mime on the PATH and desktop entries
// in folders of the test's own.
void TestHelpViewer::defaultApplicationIsLookedUp()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, entries);
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    if (!answer.isEmpty()) {
        const QByteArray script = answer == "-" ? QByteArray("#!/bin/sh\nexit 1\n")
                                                : "#!/bin/sh\n[ \"$*\" = 'query default text/html' ] || exit 3\nprintf '%s' '"
                                                      + answer + "'\n";
        const QString xdgMime = bin + QStringLiteral("/xdg-mime");
        WriteBytes(xdgMime, script);
        QVERIFY(QFile::setPermissions(xdgMime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    for (const QString &entry : std::as_const(entries)) {
        const QStringList parts = entry.split(u'|');
        const QString path = dir.filePath(parts.at(0) + QStringLiteral("/applications/") + parts.at(1));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        WriteBytes(path, parts.at(2).toUtf8());
    }
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("PATH", QFile::encodeName(bin));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("system"))));
    const THtmlViewer viewer = QueryHtmlViewer();
    qputenv("PATH", oldPath);
    qputenv("XDG_DATA_HOME", oldHome);
    qputenv("XDG_DATA_DIRS", oldDirs);
    QCOMPARE(viewer.kind, kind);
    QCOMPARE(viewer.name, name);
}

QTEST_MAIN(TestHelpViewer)
#include "tst_help_viewer.moc"
