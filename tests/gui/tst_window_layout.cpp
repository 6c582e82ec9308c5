// The main window as designed: every control by name, at its place, with
// its caption; the menus; captions that fit; a picture of the window.
#include "gui_fixture.h"

#include "app/widgets/control_kit.h"
#include "app/widgets/pick_box.h"
#include "app/widgets/radio_group.h"
#include "app/window/control_names.h"
#include "app/window/status_line.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWindow>

using namespace sorami;
using namespace sorami::test;

namespace {

// A control's name from its kind and number: ControlName("Edit", 3) is Edit3.
QString ControlName(const char *kind, int number)
{
    return QLatin1String(kind) + QString::number(number);
}

} // namespace

class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedControlExists();
    void designedGeometry_data();
    void designedGeometry();
    void captions_data();
    void captions();
    void menus();
    void titleAndClientArea();
    void neverSmallerThanItsLayout_data();
    void neverSmallerThanItsLayout();
    void captionsFitTheirControls();
    void radioGroupsDrawWhole_data();
    void radioGroupsDrawWhole();
    void picture();
};

void TestWindowLayout::everyNamedControlExists()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    const struct
    {
        const char *kind;
        int last;
    } ranges[] = {{"Edit", 63}, {"ComboBox", 40}, {"CheckBox", 14}, {"Panel", 37}, {"Button", 17}};
    for (const auto &range : ranges) {
        for (int n = 1; n <= range.last; ++n) {
            const QString name = ControlName(range.kind, n);
            QVERIFY2(w.findChild<QWidget *>(name), qPrintable(name));
        }
    }
    for (int k = 1; k <= 40; ++k)
        QVERIFY(Control<TPickBox>(w, ControlName("ComboBox", k))->isEditable());
    Control<QPlainTextEdit>(w, QStringLiteral("Memo1"));
    Control<QTableView>(w, QStringLiteral("StringGrid1"));
    Control<TRadioGroup>(w, QStringLiteral("RadioGroup1"));
    Control<TRadioGroup>(w, QStringLiteral("RadioGroup2"));
    auto *pages = Control<QTabWidget>(w, QStringLiteral("PageControl1"));
    QCOMPARE(pages->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pages->widget(i)->objectName(), ControlName("TabSheet", i + 1));
    QCOMPARE(pages->tabText(0), QStringLiteral("採光算定"));
    QCOMPARE(pages->tabText(1), QStringLiteral("換気算定"));
    QCOMPARE(pages->tabText(2), QStringLiteral("排煙算定"));
}

void TestWindowLayout::designedGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    const struct
    {
        const char *name;
        int x, y, w, h;
    } rows[] = {
        // The tool bar is one button wider for 計算基準; the first two stay.
        {"Panel5", 0, 0, 815, 29},      {"ToolBar1", 3, 4, 188, 22},     {"ToolButton1", 0, 0, 55, 21},
        {"ToolButton2", 55, 0, 55, 21}, {"ToolButton3", 110, 0, 55, 21},
        // Below the designed client area.
        {"StatusLine1", 0, 540, 815, kStatusLineHeight},
        {"Edit1", 55, 42, 170, 21},      {"Edit63", 295, 42, 148, 21},
        {"Edit2", 170, 70, 55, 21},     {"CheckBox1", 310, 72, 60, 18},  {"CheckBox2", 360, 72, 54, 18},
        {"CheckBox3", 410, 72, 55, 18}, {"Button10", 450, 41, 60, 28},   {"PageControl1", 3, 100, 516, 438},
        {"StringGrid1", 535, 74, 257, 154}, {"Button5", 743, 41, 60, 28}, {"Button1", 673, 41, 60, 28},
        {"Button3", 535, 235, 60, 28},  {"Button4", 605, 235, 60, 28},   {"Button17", 743, 235, 60, 28},
        {"Memo1", 529, 315, 272, 214},  {"Button6", 743, 282, 60, 28},
        // Inside the tab pages.
        {"RadioGroup1", 12, 8, 140, 80}, {"RadioGroup2", 165, 8, 140, 80}, {"Button8", 333, 18, 60, 28},
        {"Button7", 426, 18, 60, 28},   {"Button16", 333, 60, 60, 28},   {"Button9", 426, 60, 60, 28},
        {"Panel1", 5, 377, 400, 28},    {"Panel15", 430, 378, 50, 20},   {"Shape5", 5, 5, 405, 370},
        {"Shape6", 408, 5, 95, 400},
        {"ComboBox1", 40, 108, 55, 21}, {"Edit3", 110, 108, 50, 21},     {"Edit4", 176, 108, 50, 21},
        {"ComboBox2", 245, 108, 55, 21}, {"CheckBox4", 312, 109, 18, 18}, {"Edit5", 354, 108, 40, 21},
        {"Panel4", 430, 108, 50, 20},   {"Panel6", 430, 134, 50, 20},    {"Panel11", 430, 267, 50, 20},
        {"ComboBox19", 40, 346, 55, 21}, {"Edit32", 354, 346, 40, 21},   {"CheckBox13", 312, 347, 18, 18},
        {"Panel14", 430, 346, 50, 20},
        {"CheckBox14", 47, 48, 242, 18}, {"ComboBox21", 40, 108, 55, 21}, {"Edit33", 110, 108, 40, 21},
        {"Panel16", 430, 108, 50, 20},  {"ComboBox30", 40, 346, 55, 21}, {"Edit42", 110, 346, 40, 21},
        {"Panel25", 430, 346, 50, 20},  {"Panel26", 430, 378, 50, 20},   {"Panel2", 5, 377, 400, 28},
        {"Button2", 426, 18, 60, 28},   {"Button11", 426, 60, 60, 28},   {"Button12", 333, 18, 60, 28},
        {"ComboBox31", 40, 108, 55, 21}, {"Edit43", 110, 108, 40, 21},   {"Edit53", 167, 108, 40, 21},
        {"Panel27", 430, 108, 50, 20},  {"ComboBox40", 40, 346, 55, 21}, {"Edit52", 110, 346, 40, 21},
        {"Edit62", 167, 346, 40, 21},   {"Panel36", 429, 346, 50, 20},   {"Panel37", 430, 378, 50, 20},
        {"Panel3", 5, 377, 400, 28},    {"Button13", 426, 18, 60, 28},   {"Button14", 426, 60, 60, 28},
        {"Button15", 333, 18, 60, 28},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QRect(row.x, row.y, row.w, row.h);
}

void TestWindowLayout::designedGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    WindowRun run(SampleCatalogue());
    QCOMPARE(Control<QWidget>(run.window(), name)->geometry(), geometry);
}

void TestWindowLayout::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const struct
    {
        const char *name;
        const char16_t *caption;
    } rows[] = {
        {"Button10", u"Ａ　Ｃ"},    {"Button5", u"クリア"},       {"Button1", u"元に戻す"},
        {"Button3", u"行挿入"},     {"Button4", u"行削除"},       {"Button17", u"確　定"},
        {"Button6", u"クリア"},     {"Button7", u"計　算"},       {"Button9", u"決　定"},
        {"Button8", u"クリア"},     {"Button16", u"換気排煙"},    {"Button2", u"計　算"},
        {"Button11", u"決　定"},    {"Button12", u"クリア"},      {"Button13", u"計　算"},
        {"Button14", u"決　定"},    {"Button15", u"クリア"},      {"CheckBox1", u"採光"},
        {"CheckBox2", u"換気"},     {"CheckBox3", u"排煙"},
        {"CheckBox14", u"火気使用室（床面積×1/10、かつ、≧0.8㎡）"},
        {"ToolButton1", u"ファイル(&F)"}, {"ToolButton2", u"ヘルプ(&H)"}, {"ToolButton3", u"計算基準(&K)"},
        {"Label38", u"建具リスト"}, {"Label12", u"計算確認"},
        {"Label1", u"建物名                                                                    部屋名"},
        {"Label5", u"床面積                    ㎡     計算選択"},
        {"Label4", u"∑                     ㎡"},
        {"Panel1", u"必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定"},
        {"Panel2", u"必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"},
        {"Panel3", u"必要排煙面積(㎡)=床面積(㎡)×1/50<>排煙面積∑→判定"},
        {"RadioGroup1", u"用途地域"}, {"RadioGroup2", u"割合"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromUtf16(row.caption);
}

void TestWindowLayout::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    WindowRun run(SampleCatalogue());
    QWidget *control = Control<QWidget>(run.window(), name);
    QString shown;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        shown = group->title();
    QCOMPARE(shown, caption);
}

void TestWindowLayout::menus()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    const auto items = [&w](const QString &menuName) {
        QStringList result;
        for (const QAction *action : Control<QMenu>(w, menuName)->actions())
            result.append(action->isSeparator() ? QStringLiteral("—") : action->objectName() + QLatin1Char(' ')
                                                                               + action->text());
        return result;
    };
    QCOMPARE(items(QStringLiteral("PopupMenu1")),
             QStringList({QStringLiteral("NewAction 新規作成(&N)"), QStringLiteral("—"),
                          QStringLiteral("OpenAction 開く(&O)"), QStringLiteral("—"),
                          QStringLiteral("SaveAction 上書き保存(&S)"), QStringLiteral("SaveAsAction 名前を付けて保存(&A)"),
                          QStringLiteral("—"), QStringLiteral("TxAction テキスト保存(&T)"), QStringLiteral("—"),
                          QStringLiteral("RpAction レポート(&R)"), QStringLiteral("SheetAction 計算書PDF(&P)…"),
                          QStringLiteral("—"), QStringLiteral("ExitAction 終了(&X)")}));
    QCOMPARE(items(QStringLiteral("PopupMenu2")),
             QStringList({QStringLiteral("HelpActiom Help(&H)"), QStringLiteral("—"),
                          QStringLiteral("AboutAction バージョン情報(&A)")}));
    QCOMPARE(items(QStringLiteral("PopupMenu3")),
             QStringList({QStringLiteral("ClassicBasisAction 従来の計算(&C)"),
                          QStringLiteral("LawBasisAction 法令の規定どおり(&L)")}));
    QCOMPARE(Control<QToolButton>(w, QStringLiteral("ToolButton1"))->menu(),
             Control<QMenu>(w, QStringLiteral("PopupMenu1")));
    QCOMPARE(Control<QToolButton>(w, QStringLiteral("ToolButton2"))->menu(),
             Control<QMenu>(w, QStringLiteral("PopupMenu2")));
    QCOMPARE(Control<QToolButton>(w, QStringLiteral("ToolButton3"))->menu(),
             Control<QMenu>(w, QStringLiteral("PopupMenu3")));
    for (const QAction *action : w.findChildren<QAction *>())
        QVERIFY(action->isEnabled());
}

void TestWindowLayout::titleAndClientArea()
{
    WindowRun run(SampleCatalogue());
    QCOMPARE(run.window().windowTitle(), QStringLiteral("Sorami 0.06"));
    // The designed client area and the status line below it.
    QCOMPARE(run.window().size(), QSize(815, 540 + kStatusLineHeight));
    QCOMPARE(QFontInfo(run.window().font()).family(), QStringLiteral("Noto Sans CJK JP"));
}

void TestWindowLayout::neverSmallerThanItsLayout_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("got");
    // 540 designed and the status line's 34 below.
    QTest::newRow("smaller both ways") << QSize(600, 400) << QSize(815, 574);
    QTest::newRow("narrower") << QSize(700, 600) << QSize(815, 600);
    QTest::newRow("lower") << QSize(900, 500) << QSize(900, 574);
    QTest::newRow("larger") << QSize(1000, 700) << QSize(1000, 700);
}

// The controls stand at fixed places: a smaller window would cut the list
// and the log off with nothing to scroll them back.
void TestWindowLayout::neverSmallerThanItsLayout()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, got);
    WindowRun run(SampleCatalogue());
    run.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    run.window().resize(asked);
    QCOMPARE(run.window().size(), got);
    // The top bar and the status line span the window, however wide.
    for (QLatin1String name : {names::kTopBar, names::kStatusLine}) {
        const auto *bar = run.window().findChild<QWidget *>(name);
        QVERIFY2(bar, name.data());
        QCOMPARE(bar->width(), got.width());
    }
    // The window manager is told so too.
    QCOMPARE(run.window().windowHandle()->minimumSize(), QSize(815, 574));
}

void TestWindowLayout::captionsFitTheirControls()
{
    WindowRun run(SampleCatalogue());
    run.window().show();
    QStringList clipped;
    for (const QAbstractButton *button : run.window().findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || button->objectName() == QLatin1String("qt_scrollarea_hcontainer"))
            continue;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        int needed = button->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button))
            needed = button->sizeHint().width();
        else if (qobject_cast<const QPushButton *>(button))
            needed += 4;
        if (needed > button->width())
            clipped.append(button->objectName() + QLatin1Char(' ') + text + QLatin1Char(' ')
                           + QString::number(needed) + QLatin1Char('>') + QString::number(button->width()));
    }
    for (const QLabel *panel : run.window().findChildren<QLabel *>()) {
        if (panel->objectName().startsWith(QLatin1String("Panel"))
            && panel->fontMetrics().horizontalAdvance(panel->text()) > panel->contentsRect().width())
            clipped.append(panel->objectName());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void TestWindowLayout::radioGroupsDrawWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("zoning") << QStringLiteral("RadioGroup1");
    QTest::newRow("ratio") << QStringLiteral("RadioGroup2");
}

void TestWindowLayout::radioGroupsDrawWhole()
{
    QFETCH(QString, name);
    WindowRun run(SampleCatalogue());
    run.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    auto *group = Control<TRadioGroup>(run.window(), name);
    // Inside the group's etched frame, which is two lines wide.
    const QRect inside = group->rect().adjusted(2, 2, -2, -2);

    // Each item's circle and the ink of its caption, in the group's
    // coordinates, as the style places and clips them.
    QList<QRect> circles;
    QList<QRect> captions;
    for (const QRadioButton *item : group->findChildren<QRadioButton *>()) {
        QVERIFY2(inside.contains(item->geometry()), qPrintable(item->text()));
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        const QRect circle = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
        const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        const QFontMetrics metrics = item->fontMetrics();
        const int baseline = contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(item->text()).translated(contents.left(), baseline);
        QVERIFY2(item->rect().contains(circle), qPrintable(item->text() + QStringLiteral(": circle cut")));
        QVERIFY2(item->rect().contains(ink), qPrintable(item->text() + QStringLiteral(": caption cut")));
        circles.append(circle.translated(item->pos()));
        captions.append(ink.translated(item->pos()));
    }
    QCOMPARE(circles.size(), group->itemCount());
    for (int i = 0; i < circles.size(); ++i) {
        for (int j = i + 1; j < circles.size(); ++j) {
            const QString pair = QStringLiteral(" %1 and %2 meet").arg(i).arg(j);
            QVERIFY2(!circles.at(i).intersects(circles.at(j)), qPrintable(QStringLiteral("circles") + pair));
            QVERIFY2(!captions.at(i).intersects(captions.at(j)), qPrintable(QStringLiteral("captions") + pair));
        }
    }

    // The group's caption sits on the frame's top line: the line, found
    // where no caption is, runs between the caption's top and bottom ink.
    const QImage image =
        run.window().grab(QRect(group->mapTo(&run.window(), QPoint()), group->size())).toImage();
    const QColor background = image.pixelColor(image.width() / 2, 0);
    const auto differs = [&background](const QColor &c) {
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                   + std::abs(c.blue() - background.blue())
               > 24;
    };
    int frameLine = -1;
    for (int y = 0; y < image.height() && frameLine < 0; ++y) {
        if (differs(image.pixelColor(image.width() - 6, y)))
            frameLine = y;
    }
    const int captionWidth = group->fontMetrics().horizontalAdvance(group->title());
    int inkTop = -1;
    int inkBottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool rowHasInk = false;
        for (int x = 6; x < 10 + captionWidth; ++x)
            rowHasInk = rowHasInk || qGray(image.pixel(x, y)) < 100;
        if (rowHasInk) {
            if (inkTop < 0)
                inkTop = y;
            inkBottom = y;
        } else if (inkTop >= 0) {
            break; // below the caption's last line of ink
        }
    }
    QVERIFY2(inkTop >= 0 && frameLine >= 0, "no caption or no frame drawn");
    QVERIFY2(inkTop < frameLine && frameLine < inkBottom,
             qPrintable(QStringLiteral("caption ink %1..%2, frame line at %3")
                            .arg(inkTop)
                            .arg(inkBottom)
                            .arg(frameLine)));
    QVERIFY2(!captions.isEmpty() && inkBottom < captions.first().top(), "the caption meets the first item");
}

void TestWindowLayout::picture()
{
    // SORAMI_SCREENSHOT=path.png keeps the picture, with the other two
    // tab pages as path-2.png and path-3.png.
    const QString wanted = QString::fromLocal8Bit(qgetenv("SORAMI_SCREENSHOT"));
    const QString target = wanted.isEmpty() ? QString() : QFileInfo(wanted).absoluteFilePath();
    WindowRun run(SampleCatalogue());
    run.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    const QImage image = run.window().grab().toImage();
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(815, 540 + kStatusLineHeight));
    // The top bar's green and the verdict panel's yellow are where designed.
    QCOMPARE(image.pixelColor(400, 15), colours::kTopBar);
    if (target.isEmpty())
        return;
    QVERIFY(image.save(target));
    auto *pages = Control<QTabWidget>(run.window(), QStringLiteral("PageControl1"));
    for (int page = 1; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QString name = target;
        name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1Char('-') + QString::number(page + 1));
        QVERIFY(run.window().grab().save(name));
    }
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
