// The program names its desktop entry and carries its icon, built in, so the
// task bar matches the menu whether it runs installed or from the build.
#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWidget>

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

void TestDesktopIdentity::namesTheDesktopEntry()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("sorami"));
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
