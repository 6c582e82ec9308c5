// A project file given to the program at start-up opens as 開く opens it.
#include "gui_fixture.h"

#include "app/window/main_window.h"

#include <QTabWidget>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases"_s;

} // namespace

class TestGivenProject final : public QObject
{
    Q_OBJECT

private slots:
    // The same document, list, te.txt and file name as 開く, and the bytes
    // come back unchanged through 名前を付けて保存.
    void opensAsOpenDoes()
    {
        WindowRun byDialog(SampleCatalogue());
        const QString project = byDialog.path(u"room.srm"_s);
        WriteBytes(project, ReadAll(kCases + u"/ex_worked_all_three/project.srm"_s));
        byDialog.platform().saveAnswers.append(project);
        byDialog.platform().replaceAnswers.append(true);
        byDialog.platform().openAnswers.append(project);
        Trigger(byDialog.window(), u"OpenAction"_s);
        Trigger(byDialog.window(), u"SaveAsAction"_s); // the file as the program writes it
        const QByteArray saved = ReadAll(project);

        WindowRun given(SampleCatalogue());
        Control<QTabWidget>(given.window(), u"PageControl1"_s)->setCurrentIndex(2);
        given.window().OpenGivenProject(project);
        QCOMPARE(given.window().ReadDocument(), byDialog.window().ReadDocument());
        QCOMPARE(given.window().projectFileName(), project);
        QCOMPARE(Control<QTabWidget>(given.window(), u"PageControl1"_s)->currentIndex(), 0);
        QCOMPARE(ReadAll(given.path(u"te.txt"_s)), ReadAll(byDialog.path(u"te.txt"_s)));

        given.platform().saveAnswers.append(given.path(u"again.srm"_s));
        Trigger(given.window(), u"SaveAsAction"_s);
        QCOMPARE(ReadAll(given.path(u"again.srm"_s)), saved);
        QVERIFY2(given.failures().isEmpty(), qPrintable(given.failures()));
        QVERIFY2(byDialog.failures().isEmpty(), qPrintable(byDialog.failures()));
    }

    void errorsAsOpenShowsThem()
    {
        WindowRun byDialog(SampleCatalogue());
        const QString missing = byDialog.path(u"missing.srm"_s);
        byDialog.platform().openAnswers.append(missing);
        Trigger(byDialog.window(), u"OpenAction"_s);

        WindowRun given(SampleCatalogue());
        const TRoomProject before = given.window().ReadDocument();
        given.window().OpenGivenProject(missing);
        QCOMPARE(given.platform().errors, byDialog.platform().errors);
        QCOMPARE(given.platform().errors.size(), 1);
        QCOMPARE(given.window().ReadDocument(), before);
        QCOMPARE(given.window().projectFileName(), QString());
    }
};

QTEST_MAIN(TestGivenProject)
#include "tst_given_project.moc"
