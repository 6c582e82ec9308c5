// The program names its desktop entry and carries its icon, built in, so the
// task bar matches the menu whether it runs installed or from the build; the
// entry and the AppStream component share that one identifier.
#include "app/system/desktop_identity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

using namespace sorami;

class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesTheDesktopEntry();
    void iconHasEverySize_data();
    void iconHasEverySize();
    void windowsShowTheIcon();
};

void TestDesktopIdentity::initTestCase()
{
    SetDesktopIdentity(*qApp);
}

// A reverse-domain name on the reserved .invalid domain, in lower case, as
// AppStream wants a component identifier, and the same for the desktop entry
// so that the software centre, the menu and the task bar agree.
void TestDesktopIdentity::namesTheDesktopEntry()
{
    const QString id = QGuiApplication::desktopFileName();
    QCOMPARE(id, QStringLiteral("invalid.sorami.sorami"));
    const QString packaging = QStringLiteral(SORAMI_PACKAGING_DIR "/");
    QVERIFY(QFile::exists(packaging + id + QStringLiteral(".desktop")));

    QFile metainfo(packaging + id + QStringLiteral(".metainfo.xml"));
    QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(metainfo.fileName()));
    QXmlStreamReader xml(&metainfo);
    QString component;
    QString launchable;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"id" && component.isEmpty())
            component = xml.readElementText();
        else if (xml.name() == u"launchable" && xml.attributes().value(QStringLiteral("type")) == u"desktop-id")
            launchable = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(component, id);
    QCOMPARE(launchable, id + QStringLiteral(".desktop"));
}

void TestDesktopIdentity::iconHasEverySize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("menu 48") << 48;
    QTest::newRow("large 256") << 256;
}

// A size whose picture is missing from the resources draws as a null pixmap,
// although the icon still lists the size.
void TestDesktopIdentity::iconHasEverySize()
{
    QFETCH(int, size);
    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    const QImage built = QImage(QStringLiteral(":/icons/%1x%1/sorami.png").arg(size));
    QVERIFY(!built.isNull());
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), built.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestDesktopIdentity::windowsShowTheIcon()
{
    QWidget window;
    QVERIFY(!window.windowIcon().pixmap(QSize(48, 48)).isNull());
    QCOMPARE(window.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktop_identity.moc"
