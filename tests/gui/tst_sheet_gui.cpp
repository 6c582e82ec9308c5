// 計算書PDF from the File menu: the calculation sheet of the room in the
// window, as sorami-check computes it from the saved project, written to a
// PDF file asked for with a dialog; the window itself never changes.
#include "gui_fixture.h"

#include "app/window/main_window.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases"_s;

QString PdfText(const QString &path)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput()).remove(u' ');
}

// The worked example with all three checks, opened as 開く opens it.
void OpenWorkedExample(WindowRun &run)
{
    const QString project = run.path(u"room.srm"_s);
    WriteBytes(project, ReadAll(kCases + u"/ex_worked_all_three/project.srm"_s));
    run.platform().openAnswers.append(project);
    Trigger(run.window(), u"OpenAction"_s);
}

} // namespace

class TestSheetGui final : public QObject
{
    Q_OBJECT

private slots:
    void writesTheSheetOfTheRoomAndChangesNothing()
    {
        WindowRun run(SampleCatalogue());
        OpenWorkedExample(run);
        SetText(run.window(), u"Edit63"_s, u"客間"_s); // edited since it was opened
        const TRoomProject before = run.window().ReadDocument();
        const QStringList memo = MemoLines(run.window());

        run.platform().saveAnswers.append(run.path(u"sheet"_s));
        Trigger(run.window(), u"SheetAction"_s);

        const TFileDialogState asked = run.platform().saveRequests.constLast();
        QCOMPARE(asked.filter, u"PDF(*.pdf)|*.pdf"_s);
        QCOMPARE(asked.defaultSuffix, u"pdf"_s);
        QVERIFY(asked.confirmOverwrite);
        QVERIFY(ReadAll(run.path(u"sheet.pdf"_s)).startsWith("%PDF-"));
        const QString text = PdfText(run.path(u"sheet.pdf"_s));
        for (const QString &expected :
             {u"○採光算定（部屋名：客間）"_s, u"必要換気面積=12.5×1/20=0.63㎡≦換気面積∑=5.56㎡→ＯＫ"_s,
              u"必要排煙面積=12.5×1/50=0.25㎡≦排煙面積∑=3.63㎡→ＯＫ"_s, u"1/2"_s, u"2/2"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        // Computed from a copy: every control, record and the log as they were.
        QCOMPARE(run.window().ReadDocument(), before);
        QCOMPARE(MemoLines(run.window()), memo);
        QVERIFY(run.platform().errors.isEmpty());
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }

    void askedBeforeAnAddedSuffixReplacesAFile_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void askedBeforeAnAddedSuffixReplacesAFile()
    {
        QFETCH(bool, replace);
        WindowRun run(SampleCatalogue());
        OpenWorkedExample(run);
        WriteBytes(run.path(u"sheet.pdf"_s), "mine");
        run.platform().saveAnswers.append(run.path(u"sheet"_s));
        run.platform().replaceAnswers.append(replace);
        Trigger(run.window(), u"SheetAction"_s);
        QCOMPARE(run.platform().replaceQuestions, QStringList(run.path(u"sheet.pdf"_s)));
        QCOMPARE(ReadAll(run.path(u"sheet.pdf"_s)).startsWith("%PDF-"), replace);
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }

    void cancelAndFailure()
    {
        WindowRun run(SampleCatalogue());
        OpenWorkedExample(run);
        run.platform().saveAnswers.append(std::nullopt);
        Trigger(run.window(), u"SheetAction"_s);
        QVERIFY(run.platform().errors.isEmpty());

        run.platform().saveAnswers.append(run.path(u"no/such/folder/sheet.pdf"_s));
        Trigger(run.window(), u"SheetAction"_s);
        QCOMPARE(run.platform().errors.size(), 1);
        QVERIFY2(run.platform().errors.first().startsWith(u"ファイル \""_s), qPrintable(run.platform().errors.first()));
        QVERIFY(!QFile::exists(run.path(u"no"_s)));
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }
};

QTEST_MAIN(TestSheetGui)
#include "tst_sheet_gui.moc"
