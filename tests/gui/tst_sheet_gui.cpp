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

// The lines of the sheet's room pages (from the second), blanks folded.
QStringList RoomPageLines(const QString &path)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, u"2"_s, path, u"-"_s});
    p.waitForFinished(-1);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

// The worked example with all three checks, opened as 開く opens it.
void OpenWorkedExample(WindowRun &run)
{
    const QString project = run.path(u"room.srm"_s);
    WriteBytes(project, ReadAll(kCases + u"/ex_worked_all_three/project.srm"_s));
    // The answer is queued before the action is triggered, because the open dialog is answered
    // from this list.
    run.platform().openAnswers.append(project);
    Trigger(run.window(), u"OpenAction"_s);
}

} // namespace

class TestSheetGui final : public QObject
{
    Q_OBJECT

private slots:
    // The sheet computes the room on screen afresh, says where that is not
    // what its file holds or what the panels show, and changes nothing.
    void writesTheSheetOfTheRoomOnScreen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QStringList>("verdicts");
        QTest::newRow("as saved") << QString() << false
                                  << QStringList{u"判定 ＯＫ 必要採光面積 1.75 ㎡ ≦ 採光面積の合計 12.36 ㎡ 余裕 +10.61 ㎡"_s,
                                                 u"判定 ＯＫ 必要換気面積 0.63 ㎡ ≦ 換気面積の合計 5.56 ㎡ 余裕 +4.93 ㎡"_s};
        QTest::newRow("room name edited")
            << u"Edit63"_s << true
            << QStringList{u"判定 ＯＫ 必要採光面積 1.75 ㎡ ≦ 採光面積の合計 12.36 ㎡ 余裕 +10.61 ㎡"_s};
        // 確　定 empties every symbol box; the panels still show ＯＫ.
        QTest::newRow("symbol boxes emptied by 確定")
            << u"Button17"_s << true
            << QStringList{u"判定 ＮＧ【画面の判定と異なります】 必要採光面積 1.75 ㎡ ＞ 採光面積の合計 0 ㎡ 余裕 -1.75 ㎡"_s,
                           u"【画面の判定と異なります】画面の判定は ＯＫ です。この計算書は画面の入力から計算し直した結果です"_s,
                           u"判定 ＮＧ【画面の判定と異なります】 必要排煙面積 0.25 ㎡ ＞ 排煙面積の合計 0 ㎡ 余裕 -0.25 ㎡"_s};
    }
    void writesTheSheetOfTheRoomOnScreen()
    {
        QFETCH(QString, change);
        QFETCH(bool, unsaved);
        QFETCH(QStringList, verdicts);
        WindowRun run(SampleCatalogue());
        OpenWorkedExample(run);
        for (const QString &calculate : {u"Button7"_s, u"Button11"_s, u"Button13"_s})
            Click(run.window(), calculate);
        Trigger(run.window(), u"SaveAction"_s); // the panels' verdicts, as this program writes the file
        if (change == u"Edit63"_s)
            SetText(run.window(), change, u"客間"_s);
        else if (!change.isEmpty())
            Click(run.window(), change);
        const TRoomProject before = run.window().ReadDocument();
        const QStringList memo = MemoLines(run.window());
        const QByteArray file = ReadAll(run.path(u"room.srm"_s));

        run.platform().saveAnswers.append(run.path(u"sheet"_s));
        Trigger(run.window(), u"SheetAction"_s);

        const TFileDialogState asked = run.platform().saveRequests.constLast();
        QCOMPARE(asked.filter, u"PDF(*.pdf)|*.pdf"_s);
        QCOMPARE(asked.defaultSuffix, u"pdf"_s);
        QVERIFY(ReadAll(run.path(u"sheet.pdf"_s)).startsWith("%PDF-"));
        const QStringList lines = RoomPageLines(run.path(u"sheet.pdf"_s));
        QCOMPARE(lines.at(2), change == u"Edit63"_s ? u"部屋 客間"_s : u"部屋 洋室1"_s);
        QCOMPARE(lines.contains(u"状態 【未保存の変更あり】画面の内容から計算しています"_s), unsaved);
        for (const QString &verdict : verdicts)
            QVERIFY2(lines.contains(verdict), qPrintable(verdict + u"\n"_s + lines.mid(15).join(u"\n"_s)));
        QCOMPARE(lines.filter(u"画面の判定と異なります"_s).isEmpty(), change != u"Button17"_s);
        // Computed from a copy: every control, record, the log and the file as they were.
        QCOMPARE(run.window().ReadDocument(), before);
        QCOMPARE(MemoLines(run.window()), memo);
        QCOMPARE(ReadAll(run.path(u"room.srm"_s)), file);
        QVERIFY(run.platform().errors.isEmpty());
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }

    // In the law basis the sheet is the law basis's, computed afresh from
    // the screen, with the same marks where it is not what the file holds
    // or what the panels show.
    void followsTheWindowsBasis_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("as saved") << QString() << false
                                  << QStringList{u"② W2 0.9×1.2 1.08 1 4 0.250 0.100 1.000 0.700 0.700 縁側 ○ 2 1.51"_s,
                                                 u"必要採光面積（㎡） = 床面積 12.5 × 1/7 = 1.79（切り上げ）"_s,
                                                 u"判定 ＯＫ 必要採光面積 1.79 ㎡ ≦ 採光面積の合計 11.71 ㎡ 余裕 +9.92 ㎡"_s};
        QTest::newRow("symbol boxes emptied by 確定")
            << u"Button17"_s << true
            << QStringList{u"判定 ＮＧ【画面の判定と異なります】 必要採光面積 1.79 ㎡ ＞ 採光面積の合計 0 ㎡ 余裕 -1.79 ㎡"_s,
                           u"【画面の判定と異なります】画面の判定は ＯＫ です。この計算書は画面の入力から計算し直した結果です"_s};
        QTest::newRow("floor area emptied")
            << u"Edit2"_s << true
            << QStringList{u"判定 判定できません（床面積が未入力）【画面の判定と異なります】"_s,
                           u"【画面の判定と異なります】画面の判定は ＯＫ です。この計算書は画面の入力から計算し直した結果です"_s};
    }
    void followsTheWindowsBasis()
    {
        QFETCH(QString, change);
        QFETCH(bool, unsaved);
        QFETCH(QStringList, lines);
        WindowRun run(SampleCatalogue());
        OpenWorkedExample(run);
        Trigger(run.window(), u"LawBasisAction"_s);
        for (const QString &calculate : {u"Button7"_s, u"Button11"_s, u"Button13"_s})
            Click(run.window(), calculate);
        Trigger(run.window(), u"SaveAction"_s);
        if (change == u"Edit2"_s)
            SetText(run.window(), change, QString());
        else if (!change.isEmpty())
            Click(run.window(), change);
        const TRoomProject before = run.window().ReadDocument();

        run.platform().saveAnswers.append(run.path(u"sheet.pdf"_s));
        Trigger(run.window(), u"SheetAction"_s);

        const QStringList page = RoomPageLines(run.path(u"sheet.pdf"_s));
        QCOMPARE(page.at(0), u"建物名 見本邸 計算基準 法令の規定どおり"_s);
        QCOMPARE(page.contains(u"状態 【未保存の変更あり】画面の内容から計算しています"_s), unsaved);
        for (const QString &line : lines)
            QVERIFY2(page.contains(line), qPrintable(line + u"\n"_s + page.join(u"\n"_s)));
        QCOMPARE(page.filter(u"画面の判定と異なります"_s).isEmpty(), change.isEmpty());
        QCOMPARE(run.window().ReadDocument(), before);
        QVERIFY(run.platform().errors.isEmpty());
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }

    void askedBeforeAFileIsReplaced_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("replace");
        QTest::newRow("suffix added, kept") << u"sheet"_s << false;
        QTest::newRow("suffix added, replaced") << u"sheet"_s << true;
        QTest::newRow("chosen, kept") << u"sheet.pdf"_s << false;
        QTest::newRow("chosen, replaced") << u"sheet.pdf"_s << true;
    }
    void askedBeforeAFileIsReplaced()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, replace);
        WindowRun run(SampleCatalogue());
        OpenWorkedExample(run);
        WriteBytes(run.path(u"sheet.pdf"_s), "mine");
        run.platform().saveAnswers.append(run.path(chosen));
        run.platform().replaceAnswers.append(replace);
        // Kept: the dialog comes back for another name, and is cancelled.
        if (!replace)
            run.platform().saveAnswers.append(std::nullopt);
        Trigger(run.window(), u"SheetAction"_s);
        QCOMPARE(run.platform().replaceQuestions, QStringList(run.path(u"sheet.pdf"_s)));
        QCOMPARE(ReadAll(run.path(u"sheet.pdf"_s)).startsWith("%PDF-"), replace);
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }

    void cancelAndFailure()
    {
        WindowRun run(SampleCatalogue());
        OpenWorkedExample(run);
        // nullopt stands for a cancelled dialog.
        run.platform().saveAnswers.append(std::nullopt);
        Trigger(run.window(), u"SheetAction"_s);
        QVERIFY(run.platform().errors.isEmpty());

        run.platform().saveAnswers.append(run.path(u"no/such/folder/sheet.pdf"_s));
        Trigger(run.window(), u"SheetAction"_s);
        // The cancelled dialog added no error, so this one belongs to the folder that does not
        // exist. That folder must not be created either.
        QCOMPARE(run.platform().errors.size(), 1);
        QVERIFY2(run.platform().errors.first().startsWith(u"ファイル \""_s), qPrintable(run.platform().errors.first()));
        QVERIFY(!QFile::exists(run.path(u"no"_s)));
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }
};

QTEST_MAIN(TestSheetGui)
#include "tst_sheet_gui.moc"
