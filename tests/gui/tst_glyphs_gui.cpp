// Every character the window and the report draw has a glyph in a face
// the font names, whichever Japanese face the system has.
#include "gui_fixture.h"

#include "app/widgets/control_kit.h"
#include "report/font_families.h"
#include "report/report_render.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRawFont>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

// The characters of every caption, item and heading the window shows, and
// the signs the log, the report and the messages add to them.
QSet<char32_t> DrawnCharacters(const QWidget &window)
{
    QStringList texts = {QStringLiteral("∑㎡≦≧→○…×＞（）：、。「」・ー　")};
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
        if (auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (auto *box = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        if (auto *menu = qobject_cast<const QMenu *>(widget)) {
            for (const QAction *action : menu->actions())
                texts << action->text();
        }
        if (auto *table = qobject_cast<const QTableView *>(widget)) {
            const QAbstractItemModel *model = table->model();
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
        }
    }
    QSet<char32_t> characters;
    for (const QString &text : texts) {
        for (const char32_t c : text.toUcs4()) {
            if (c > 0x20)
                characters.insert(c);
        }
    }
    return characters;
}

bool Installed(const QString &family)
{
    return QFontDatabase::families().contains(family);
}

// The characters none of the installed faces among `families` has.
QString Missing(const QSet<char32_t> &characters, const QStringList &families)
{
    QList<QRawFont> faces;
    for (const QString &family : families) {
        if (Installed(family))
            faces << QRawFont::fromFont(QFont(family));
    }
    QString missing;
    for (const char32_t c : characters) {
        if (std::none_of(faces.begin(), faces.end(), [c](const QRawFont &face) { return face.supportsCharacter(c); }))
            missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

} // namespace

class TestGlyphsGui : public QObject
{
    Q_OBJECT

private slots:
    void fontsNameTheirFaces();
    void everyFaceDrawsEveryCharacter_data();
    void everyFaceDrawsEveryCharacter();
};

void TestGlyphsGui::fontsNameTheirFaces()
{
    const QStringList window = WindowFont().families();
    const QStringList report = ReportFont(10).families();
    QCOMPARE(report.first(), QStringLiteral("Liberation Sans"));
    if (Installed(QStringLiteral("Noto Sans CJK JP")))
        QCOMPARE(window.first(), QStringLiteral("Noto Sans CJK JP"));
    QCOMPARE(CompactFont().families(), window);
    // Both fonts name every installed face that can fill in a glyph.
    for (const QString &family : JapaneseFaceFamilies() + SignFaceFamilies()) {
        if (!Installed(family))
            continue;
        QVERIFY2(window.contains(family), qPrintable(family));
        QVERIFY2(report.contains(family), qPrintable(family));
    }
}

void TestGlyphsGui::everyFaceDrawsEveryCharacter_data()
{
    QTest::addColumn<QString>("face");
    int rows = 0;
    for (const QString &family : JapaneseFaceFamilies()) {
        if (Installed(family)) {
            QTest::newRow(family.toUtf8().constData()) << family;
            ++rows;
        }
    }
    if (rows == 0)
        QSKIP("no Japanese face installed");
}

// As if `face` were the only Japanese face the system had: it and the sign
// faces the fonts name after it draw everything.
void TestGlyphsGui::everyFaceDrawsEveryCharacter()
{
    QFETCH(QString, face);
    WindowRun run(SampleCatalogue());
    const QSet<char32_t> characters = DrawnCharacters(run.window());
    QVERIFY(characters.contains(U'①') && characters.contains(U'⑩') && characters.contains(U'採'));
    const QString missing = Missing(characters, QStringList{face} + SignFaceFamilies());
    QVERIFY2(missing.isEmpty(), qPrintable(face + QStringLiteral(": ") + missing));
}

QTEST_MAIN(TestGlyphsGui)
#include "tst_glyphs_gui.moc"
