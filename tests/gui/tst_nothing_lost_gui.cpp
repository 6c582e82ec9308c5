// The window never replaces a file or drops a room or a log without a
// question: the save dialogs ask before an existing file goes and add
// their suffix, 新規作成, Ａ　Ｃ, 開く, closing and 終了 ask before unsaved
// work goes, the title names the file 上書き保存 writes, and 開く is all or
// nothing, also for te.txt, which never keeps the window from closing.
#include "gui_fixture.h"

#include "app/system/qt_platform.h"
#include "fittings/fitting_list.h"
#include "output/calc_log.h"
#include "platform/text_codec.h"
#include "project/project_file.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Content planted in a file before a save. It is neither a project, a log nor a PDF, so finding it
// again shows that the file was kept, or moved to its backup, rather than written anew.
const QByteArray kMine = QByteArrayLiteral("mine\r\n");
// The whole title while the room has neither a file name nor a change. With a change or a file,
// the name and " — " go in front of it.
const QString kTitle = u"Sorami 0.06"_s;
const QString kLawTitle = u"Sorami 0.06 ［法令の規定どおり］"_s;

// Picks the action to trigger, the filter the dialog must offer and the way the written bytes are
// checked.
enum class Saver { ProjectAs, Text, Sheet };
enum class Command { New, ClearAll, Open, Close, Exit };
// A question expected before work goes. A list of these also fixes the order in which the
// questions must come.
enum class Loss { Room, Log };

// Builds the expected text of the question about the room. It takes the bare name, such as
// "a.srm", not a path; an empty name gives the wording for a room that has no file yet.
QString RoomQuestion(const QString &fileName)
{
    if (fileName.isEmpty())
        return u"部屋の入力はまだファイルに保存されていません（名前がありません）。保存しますか？"_s;
    return u"部屋の変更を "_s + fileName + u" に保存しますか？"_s;
}

const QString kLogQuestion = u"計算確認の内容はまだテキスト保存されていません。保存しますか？"_s;

// Every file under `folder`, by its path there, with its bytes.
QMap<QString, QByteArray> Files(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files and subfolders are included, so a stray file left anywhere under the folder
    // makes a comparison of two such maps fail.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative, such as "rooms/a.srm", so a test can take a file out by the short
        // name it was saved under.
        files.insert(QDir(folder).relativeFilePath(path), ReadAll(path));
    }
    return files;
}

QString LogText(const QWidget &w)
{
    return Control<QPlainTextEdit>(w, u"Memo1"_s)->toPlainText();
}

void ChangeRoom(const QWidget &w)
{
    SetText(w, u"Edit1"_s, u"changed"_s);
}

void ChangeLog(const QWidget &w)
{
    auto *memo = Control<QPlainTextEdit>(w, u"Memo1"_s);
    // The note goes behind the text already there, so the log keeps its lines and only gains to
    // them.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, u"note"_s);
}

// The window as a command must leave it when it does not go on.
struct TWindowState
{
    // StateOf fills these fields by position, so a field added or moved here must be added or
    // moved there too.
    TRoomProject doc;
    QString log;
    QString fileName;
    QString title;
    QMap<QString, QByteArray> files;
};

// Takes a snapshot by value, reading the folder from disk at the moment of the call. Files planted
// for a test must therefore be in place before it, or they count as written by the command.
TWindowState StateOf(const WindowRun &run)
{
    return {run.window().ReadDocument(), LogText(run.window()), run.window().projectFileName(),
            run.window().windowTitle(), Files(run.folder())};
}

// The placeholder a cancelled 名前を付けて保存 leaves is no file either.
QString FileNameOf(const QString &projectFileName)
{
    // Treats "*.srm" and the empty name as one. A room without a name whose save dialog is
    // cancelled may go from "" to "*.srm", and both compare as "".
    return projectFileName == u"*.srm"_s ? QString() : projectFileName;
}

// The checks are macros that return from this function only. After a failure here the calling test
// is marked as failed but, by default, runs on.
void CompareStates(const TWindowState &now, const TWindowState &before)
{
    QVERIFY(now.doc == before.doc);
    QCOMPARE(now.log, before.log);
    QCOMPARE(FileNameOf(now.fileName), FileNameOf(before.fileName));
    QCOMPARE(now.title, before.title);
    QCOMPARE(now.files, before.files);
}

// A room of its own, on the sample catalogue's rows, so opening it leaves
// te.txt as it is.
QByteArray OtherRoom()
{
    TRoomProject doc = StartupProject();
    FillFromCatalogueLines(doc.fittings, SplitLines(DecodeTextFile(SampleCatalogue())));
    // The name by which a test recognises that this room, and not the one on screen before, has
    // been opened.
    doc.roomName = u"別室"_s;
    return ProjectFileBytes(doc);
}

// Saves the room on screen as `name` through 名前を付けて保存.
void SaveAs(WindowRun &run, const QString &name)
{
    // The answer has to be queued before the action is triggered, because the dialog takes it
    // while the action runs. No answer to a replace question is queued, so the name should be new
    // in the folder.
    run.platform().saveAnswers.append(run.path(name));
    Trigger(run.window(), u"SaveAsAction"_s);
}

// Also used on a folder. The execute bit stays set because on Unix a folder without it cannot be
// entered, and StateOf still has to read the files inside while the folder is read-only.
void MakeReadOnly(const QString &path)
{
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ExeOwner));
}

// Call this before the first check that follows MakeReadOnly. A failing check returns from the
// test at once, and the folder would stay read-only for whoever has to remove it.
void MakeWritable(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// addColumn and QFETCH carry their values through Qt's meta-type system, which has to know these
// types. The macro specialises a template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Saver)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Loss)
Q_DECLARE_METATYPE(sorami::TSaveAnswer)
using TSteps = std::function<void(WindowRun &)>;
Q_DECLARE_METATYPE(TSteps)

class TestNothingLostGui final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data adds the rows, and the other runs
    // once for each row. Rename both together.
    void saveDialogsAskAndAddTheSuffix_data();
    void saveDialogsAskAndAddTheSuffix();
    void titleNamesTheFile_data();
    void titleNamesTheFile();
    void resetsForgetTheFile_data();
    void resetsForgetTheFile();
    void saveKeepsTheOldProject_data();
    void saveKeepsTheOldProject();
    void asksBeforeWorkIsLost_data();
    void asksBeforeWorkIsLost();
    void openIsAllOrNothingForTheCatalogue_data();
    void openIsAllOrNothingForTheCatalogue();
    void closeAsksWhenTheCatalogueCannotBeWritten_data();
    void closeAsksWhenTheCatalogueCannotBeWritten();
    void qtQuestionsAnswerByTheirButtons_data();
    void qtQuestionsAnswerByTheirButtons();
};

// The cases vary three things: whether the typed name lacks its suffix, whether the resulting file
// exists, and whether the user agrees to replace it.
void TestNothingLostGui::saveDialogsAskAndAddTheSuffix_data()
{
    QTest::addColumn<Saver>("saver");
    QTest::addColumn<QString>("typed");     // as the dialog gives it back, in the run's folder
    QTest::addColumn<QString>("existing");  // holds kMine before, empty: none
    QTest::addColumn<QList<bool>>("replace"); // the answers to the replace question
    QTest::addColumn<QString>("written");   // the file written, empty: none

    // Converts the names from UTF-8 and keeps the values in the order of the columns above, which
    // Qt Test requires.
    const auto add = [](const char *tag, Saver saver, const char *typed, const char *existing, QList<bool> replace,
                        const char *written) {
        QTest::newRow(tag) << saver << QString::fromUtf8(typed) << QString::fromUtf8(existing) << replace
                           << QString::fromUtf8(written);
    };
    add("名前を付けて保存, a new name without .srm", Saver::ProjectAs, "room", "", {}, "room.srm");
    // What follows the dot is not taken for a suffix: "洋室6.5畳" becomes "洋室6.5畳.srm" and is not cut
    // to "洋室6".
    add("名前を付けて保存, a name with a dot", Saver::ProjectAs, "洋室6.5畳", "", {}, "洋室6.5畳.srm");
    // The suffix is recognised in either case, so the name stays "room.SRM" and does not grow to
    // "room.SRM.srm".
    add("名前を付けて保存, a name with .SRM", Saver::ProjectAs, "room.SRM", "", {}, "room.SRM");
    add("名前を付けて保存, an existing file replaced", Saver::ProjectAs, "old.srm", "old.srm", {true}, "old.srm");
    add("名前を付けて保存, an existing file kept", Saver::ProjectAs, "old.srm", "old.srm", {false}, "");
    // The typed "old" does not exist, but "old.srm" does. The check for an existing file must
    // therefore come after the suffix is added, or the file would go without a question.
    add("名前を付けて保存, existing once .srm is added, kept", Saver::ProjectAs, "old", "old.srm", {false}, "");
    add("テキスト保存, a new name without .txt", Saver::Text, "log", "", {}, "log.txt");
    add("テキスト保存, an existing file replaced", Saver::Text, "old.txt", "old.txt", {true}, "old.txt");
    add("テキスト保存, an existing file kept", Saver::Text, "old.txt", "old.txt", {false}, "");
    add("テキスト保存, existing once .txt is added, kept", Saver::Text, "old", "old.txt", {false}, "");
    add("計算書PDF, a new name without .pdf", Saver::Sheet, "sheet", "", {}, "sheet.pdf");
    add("計算書PDF, an existing file kept", Saver::Sheet, "old.pdf", "old.pdf", {false}, "");
    add("計算書PDF, existing once .pdf is added, replaced", Saver::Sheet, "old", "old.pdf", {true}, "old.pdf");
}

// Runs one save dialog against the scripted platform, then accounts for every file in the folder:
// the one written, the backup if there is one, and the rest unchanged.
void TestNothingLostGui::saveDialogsAskAndAddTheSuffix()
{
    QFETCH(Saver, saver);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QList<bool>, replace);
    QFETCH(QString, written);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    // The example and both button presses come before the snapshot, so what they do to room and
    // log belongs to the starting state and only the save can make a difference.
    EnterDaylightExample(w);
    Click(w, u"Button7"_s);
    Click(w, u"Button9"_s);
    if (!existing.isEmpty())
        WriteBytes(run.path(existing), kMine);
    // Taken after the existing file is planted, so its old bytes are part of what a refused
    // replacement must leave.
    const TWindowState before = StateOf(run);

    // The path goes in exactly as typed, without a suffix. Adding one is the work of the code
    // under test.
    run.platform().saveAnswers.append(run.path(typed));
    run.platform().replaceAnswers = replace;
    // A file kept: the dialog comes back for another name, and is cancelled.
    if (written.isEmpty())
        run.platform().saveAnswers.append(std::nullopt);
    const QString action = saver == Saver::ProjectAs ? u"SaveAsAction"_s
                           : saver == Saver::Text    ? u"TxAction"_s
                                                     : u"SheetAction"_s;
    Trigger(w, action);

    QCOMPARE(run.platform().errors, QStringList());
    // One question, naming the file that would really go: for the typed "old" it holds the path of
    // "old.srm". A new name must bring no question at all.
    QCOMPARE(run.platform().replaceQuestions, existing.isEmpty() ? QStringList() : QStringList{run.path(existing)});
    const QList<TFileDialogState> &asked = run.platform().saveRequests;
    // Two dialogs when the file is kept: the one answered with the existing name, and the one that
    // comes back and is cancelled.
    QCOMPARE(asked.size(), written.isEmpty() ? 2 : 1);
    const QString filter = saver == Saver::ProjectAs ? u"Sorami(*.srm)|*.srm"_s
                           : saver == Saver::Text    ? u"テキスト(*.txt)|*.txt"_s
                                                     : u"PDF(*.pdf)|*.pdf"_s;
    for (const TFileDialogState &state : asked)
        QCOMPARE(state.filter, filter);
    // Nothing was to be written, so files, log and room must equal the snapshot, and the checks on
    // a written file below do not apply.
    if (written.isEmpty()) {
        // Shown again where the user was.
        QCOMPARE(asked.at(1).fileName, run.path(existing));
        QCOMPARE(Files(run.folder()), before.files);
        QCOMPARE(LogText(w), before.log);
        QVERIFY(run.window().ReadDocument() == before.doc);
        return;
    }
    QMap<QString, QByteArray> others = Files(run.folder());
    // take removes the file from the map, so what is left can be compared as a whole. A missing
    // file gives empty bytes and fails the content check.
    const QByteArray bytes = others.take(written);
    if (saver == Saver::ProjectAs) {
        QCOMPARE(bytes, ProjectFileBytes(before.doc));
        // The window must adopt the name with its suffix, as this is where the next 上書き保存 goes.
        QCOMPARE(run.window().projectFileName(), run.path(written));
    } else if (saver == Saver::Text) {
        const QStringList lines = SplitLines(DecodeTextFile(bytes));
        // The export ends with three lines that the log on screen does not have. For a log of 10
        // lines the file has 13, and the first 10 must match.
        QCOMPARE(lines.mid(0, lines.size() - 3), TCalcLog::FromText(before.log).Lines());
    } else {
        // Only the signature at the start of a PDF file is checked, not the page itself.
        QVERIFY(bytes.startsWith("%PDF-"));
    }
    // The replaced project stays as its numbered backup.
    if (saver == Saver::ProjectAs && !existing.isEmpty())
        QCOMPARE(others.take(existing + u".~1~"_s), kMine);
    // The written name leaves both sides. With te.txt and old.txt before, only te.txt may remain,
    // so a backup beside a replaced text or PDF file would fail here; for a project the backup was
    // already taken out above.
    QMap<QString, QByteArray> expected = before.files;
    expected.remove(written);
    QCOMPARE(others, expected);
    // Nothing was written under the name as typed.
    if (typed != written)
        QVERIFY(!QFile::exists(run.path(typed)));
}

// Each row is a list of steps and the title they must end in. The star stands for a room that
// differs from its saved or starting state.
void TestNothingLostGui::titleNamesTheFile_data()
{
    QTest::addColumn<TSteps>("steps");
    QTest::addColumn<QString>("title");
    // Saves into a subfolder, which must exist first. The expected titles show "洋室6畳.srm" alone,
    // so a title with the folder in it would fail.
    const auto save = [](WindowRun &run) {
        QDir(run.folder()).mkdir(u"rooms"_s);
        SaveAs(run, u"rooms/洋室6畳.srm"_s);
    };
    // The file is overwritten on disk between saving and opening, so opening the same path brings
    // in a different room. The helper is captured by value because the steps run after this
    // function has returned and its locals are gone.
    const auto open = [save](WindowRun &run) {
        save(run);
        WriteBytes(run.path(u"rooms/洋室6畳.srm"_s), OtherRoom());
        run.platform().openAnswers.append(run.path(u"rooms/洋室6畳.srm"_s));
        Trigger(run.window(), u"OpenAction"_s);
    };
    const auto law = [](WindowRun &run) { Trigger(run.window(), u"LawBasisAction"_s); };
    // The lambda is wrapped in TSteps because a value streamed into a row must have exactly the
    // type of its column.
    QTest::newRow("start") << TSteps([](WindowRun &) {}) << kTitle;
    QTest::newRow("start, a field typed") << TSteps([](WindowRun &run) { ChangeRoom(run.window()); })
                                          << u"無題* — Sorami 0.06"_s;
    // The star follows the content, not the typing: once the field is empty again the room equals
    // the starting one, and 無題 goes too.
    QTest::newRow("start, a field typed and emptied again") << TSteps([](WindowRun &run) {
        ChangeRoom(run.window());
        SetText(run.window(), u"Edit1"_s, QString());
    }) << kTitle;
    // The log is no part of the project file, so a note in it leaves the title alone, here and
    // after a save.
    QTest::newRow("start, the log written") << TSteps([](WindowRun &run) { ChangeLog(run.window()); }) << kTitle;
    QTest::newRow("saved") << TSteps([save](WindowRun &run) {
        EnterDaylightExample(run.window());
        save(run);
    }) << u"洋室6畳.srm — Sorami 0.06"_s;
    QTest::newRow("saved, a field typed") << TSteps([save](WindowRun &run) {
        save(run);
        ChangeRoom(run.window());
    }) << u"洋室6畳.srm* — Sorami 0.06"_s;
    QTest::newRow("saved, a box picked") << TSteps([save](WindowRun &run) {
        save(run);
        Pick(run.window(), u"ComboBox21"_s, kW2);
    }) << u"洋室6畳.srm* — Sorami 0.06"_s;
    QTest::newRow("saved, a fitting cell edited") << TSteps([save](WindowRun &run) {
        save(run);
        EditGridCell(run.window(), 2, 3, u"1.5"_s);
    }) << u"洋室6畳.srm* — Sorami 0.06"_s;
    // The example is entered before the save, so only the press of Button7 can bring the star.
    QTest::newRow("saved, calculated") << TSteps([save](WindowRun &run) {
        EnterDaylightExample(run.window());
        save(run);
        Click(run.window(), u"Button7"_s);
    }) << u"洋室6畳.srm* — Sorami 0.06"_s;
    QTest::newRow("saved, the log written") << TSteps([save](WindowRun &run) {
        save(run);
        ChangeLog(run.window());
    }) << u"洋室6畳.srm — Sorami 0.06"_s;
    QTest::newRow("opened") << TSteps(open) << u"洋室6畳.srm — Sorami 0.06"_s;
    // The opened room is unchanged, so the reset is expected to go through at once and no answer
    // to a save question is queued.
    QTest::newRow("opened, 新規作成") << TSteps([open](WindowRun &run) {
        open(run);
        Trigger(run.window(), u"NewAction"_s);
    }) << kTitle;
    QTest::newRow("opened, Ａ　Ｃ") << TSteps([open](WindowRun &run) {
        open(run);
        Click(run.window(), u"Button10"_s);
    }) << kTitle;
    // Switching the basis on a fresh room changes the end of the title but does not count as a
    // change: no 無題 and no star.
    QTest::newRow("law basis, start") << TSteps(law) << kLawTitle;
    QTest::newRow("law basis, a field typed") << TSteps([law](WindowRun &run) {
        law(run);
        ChangeRoom(run.window());
    }) << u"無題* — Sorami 0.06 ［法令の規定どおり］"_s;
    QTest::newRow("law basis, saved") << TSteps([law, save](WindowRun &run) {
        law(run);
        ChangeRoom(run.window());
        save(run);
    }) << u"洋室6畳.srm — Sorami 0.06 ［法令の規定どおり］"_s;
}

void TestNothingLostGui::titleNamesTheFile()
{
    QFETCH(TSteps, steps);
    QFETCH(QString, title);
    WindowRun run(SampleCatalogue());
    steps(run);
    // Checked before the title, so a save or open that failed shows its own message instead of a
    // puzzling title.
    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(run.window().windowTitle(), title);
}

void TestNothingLostGui::resetsForgetTheFile_data()
{
    // Holds the object name to operate; the test also uses it to tell the menu action from the
    // button.
    QTest::addColumn<QString>("reset");
    QTest::newRow("新規作成") << u"NewAction"_s;
    QTest::newRow("Ａ　Ｃ") << u"Button10"_s;
}

// After a reset 上書き保存 asks for a name: the previous room's file stays.
void TestNothingLostGui::resetsForgetTheFile()
{
    QFETCH(QString, reset);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    EnterDaylightExample(w);
    SaveAs(run, u"a.srm"_s);
    // The file's bytes from before the reset, to prove at the end that saving the next room left
    // them alone.
    const QByteArray saved = ReadAll(run.path(u"a.srm"_s));
    if (reset == u"NewAction"_s)
        Trigger(w, reset);
    else
        Click(w, reset);
    // The room had just been saved, so the reset has nothing to ask about.
    QCOMPARE(run.platform().askToSaveQuestions, QStringList());
    QCOMPARE(run.window().projectFileName(), QString());
    QCOMPARE(run.window().windowTitle(), kTitle);
    // Gives the new room a change, so that 上書き保存 has something to save and the title must read 無題
    // instead of a.srm.
    SetText(w, u"Edit63"_s, u"next room"_s);
    QCOMPARE(run.window().windowTitle(), u"無題* — Sorami 0.06"_s);

    run.platform().saveAnswers.append(std::nullopt);
    Trigger(w, u"SaveAction"_s);
    // The first request came from SaveAs, the second from 上書き保存, which has no file name left to
    // write to.
    QCOMPARE(run.platform().saveRequests.size(), 2);
    // The dialog must offer the bare pattern. Offering a.srm would invite the user to overwrite
    // the previous room.
    QCOMPARE(run.platform().saveRequests.last().fileName, u"*.srm"_s);
    QCOMPARE(ReadAll(run.path(u"a.srm"_s)), saved);
    // Neither a new project nor a backup of a.srm may have appeared beside the two files.
    QCOMPARE(QDir(run.folder()).entryList(QDir::Files), (QStringList{u"a.srm"_s, u"te.txt"_s}));
}

void TestNothingLostGui::saveKeepsTheOldProject_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("edited") << true;
    QTest::newRow("unchanged") << false;
}

// 上書き保存 of an opened room keeps the file it replaces; a file that
// already holds the room is left alone.
void TestNothingLostGui::saveKeepsTheOldProject()
{
    QFETCH(bool, edited);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    const QString path = run.path(u"a.srm"_s);
    WriteBytes(path, OtherRoom());
    run.platform().openAnswers.append(path);
    Trigger(w, u"OpenAction"_s);
    if (edited)
        ChangeRoom(w);
    Trigger(w, u"SaveAction"_s);
    QCOMPARE(run.platform().errors, QStringList());
    // The opened file is the target, so no dialog may come up.
    QCOMPARE(run.platform().saveRequests.size(), 0);
    // Holds in both rows: the edited room has been written, and the unchanged one already equals
    // its file.
    QCOMPARE(ReadAll(path), ProjectFileBytes(run.window().ReadDocument()));
    // The backup appears only when the content changed. Saving an unchanged room must not leave a
    // numbered copy behind.
    QCOMPARE(QFile::exists(path + u".~1~"_s), edited);
    if (edited)
        QCOMPARE(ReadAll(path + u".~1~"_s), OtherRoom());
    QCOMPARE(run.window().windowTitle(), u"a.srm — Sorami 0.06"_s);
}

void TestNothingLostGui::asksBeforeWorkIsLost_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("named");  // the room was saved as a.srm before it changed
    QTest::addColumn<bool>("room");   // a field typed since
    QTest::addColumn<bool>("log");    // a note typed into the log
    QTest::addColumn<QList<TSaveAnswer>>("answers");
    QTest::addColumn<QStringList>("dialogs"); // the save dialogs' answers, empty: cancelled
    QTest::addColumn<QList<Loss>>("questions");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("roomFile"); // where the room as it was is saved, empty: nowhere
    QTest::addColumn<QString>("logFile");  // where the log is exported, empty: nowhere

    using A = TSaveAnswer;
    const Loss R = Loss::Room;
    const Loss L = Loss::Log;
    // Its parameters follow the column order. An empty roomFile or logFile means that nothing of
    // that kind may be written.
    const auto add = [](const char *tag, Command command, bool named, bool room, bool log, QList<TSaveAnswer> answers,
                        QStringList dialogs, QList<Loss> questions, bool goesOn, const char *roomFile,
                        const char *logFile) {
        QTest::newRow(tag) << command << named << room << log << answers << dialogs << questions << goesOn
                           << QString::fromUtf8(roomFile) << QString::fromUtf8(logFile);
    };
    const Command New = Command::New;
    add("新規作成, nothing changed", New, false, false, false, {}, {}, {}, true, "", "");
    add("新規作成, a.srm changed, キャンセル", New, true, true, false, {A::Cancel}, {}, {R}, false, "", "");
    add("新規作成, a.srm changed, 保存", New, true, true, false, {A::Save}, {}, {R}, true, "a.srm", "");
    add("新規作成, a room without a name, 保存, its dialog cancelled", New, false, true, false, {A::Save}, {u""_s}, {R},
        false, "", "");
    add("新規作成, a room without a name, 保存 as new.srm", New, false, true, false, {A::Save}, {u"new.srm"_s}, {R},
        true, "new.srm", "");
    add("新規作成, the log, 保存しない", New, false, false, true, {A::DontSave}, {}, {L}, true, "", "");
    add("新規作成, both, the room 保存しない, the log 保存", New, true, true, true, {A::DontSave, A::Save},
        {u"log.txt"_s}, {R, L}, true, "", "log.txt");
    // The room's answer is 保存, yet a.srm must stay as it is: all questions are answered before
    // anything is saved, so a キャンセル at the second one undoes the first.
    add("新規作成, both, the room 保存, the log キャンセル", New, true, true, true, {A::Save, A::Cancel}, {}, {R, L},
        false, "", "");
    // Here both questions were answered with 保存, and only the log's file dialog is cancelled. The
    // room is saved before that dialog opens, so a.srm is written although the command does not go
    // on.
    add("新規作成, both 保存, the log's dialog cancelled", New, true, true, true, {A::Save, A::Save}, {u""_s}, {R, L},
        false, "a.srm", "");
    add("Ａ　Ｃ, the log only", Command::ClearAll, false, false, true, {}, {}, {}, true, "", "");
    add("Ａ　Ｃ, a.srm changed, キャンセル", Command::ClearAll, true, true, true, {A::Cancel}, {}, {R}, false, "", "");
    add("Ａ　Ｃ, a.srm changed, 保存しない", Command::ClearAll, true, true, true, {A::DontSave}, {}, {R}, true, "", "");
    add("開く, a.srm changed, キャンセル", Command::Open, true, true, false, {A::Cancel}, {}, {R}, false, "", "");
    add("開く, a room without a name, 保存 as new.srm", Command::Open, false, true, true, {A::Save}, {u"new.srm"_s},
        {R}, true, "new.srm", "");
    add("開く, a.srm changed, 保存しない", Command::Open, true, true, true, {A::DontSave}, {}, {R}, true, "", "");
    add("closing, nothing changed", Command::Close, false, false, false, {}, {}, {}, true, "", "");
    add("closing, the log, キャンセル", Command::Close, false, false, true, {A::Cancel}, {}, {L}, false, "", "");
    add("closing, both 保存", Command::Close, true, true, true, {A::Save, A::Save}, {u"log.txt"_s}, {R, L}, true,
        "a.srm", "log.txt");
    add("closing, a room without a name, 保存しない", Command::Close, false, true, false, {A::DontSave}, {}, {R}, true,
        "", "");
    add("終了, a.srm changed, キャンセル", Command::Exit, true, true, false, {A::Cancel}, {}, {R}, false, "", "");
    add("終了, the log, 保存しない", Command::Exit, false, false, true, {A::DontSave}, {}, {L}, true, "", "");
}

// Scripts the platform's answers, runs one command, and then checks questions, files and window in
// turn. The first checks hold for every command; the switch adds what is particular to each.
void TestNothingLostGui::asksBeforeWorkIsLost()
{
    QFETCH(Command, command);
    QFETCH(bool, named);
    QFETCH(bool, room);
    QFETCH(bool, log);
    QFETCH(QList<TSaveAnswer>, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(QList<Loss>, questions);
    QFETCH(bool, goesOn);
    QFETCH(QString, roomFile);
    QFETCH(QString, logFile);

    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    // Closing is judged by isVisible at the end, which says something only if the window was
    // shown.
    run.window().show();
    // Planted for every command, not just 開く, so the snapshot contains it and each row also proves
    // that it stays untouched.
    WriteBytes(run.path(u"b.srm"_s), OtherRoom());
    // Saved before the change below, so the file holds the older room and the window has a named
    // file with unsaved work.
    if (named) {
        EnterDaylightExample(w);
        SaveAs(run, u"a.srm"_s);
    }
    if (room)
        ChangeRoom(w);
    if (log)
        ChangeLog(w);
    const TWindowState before = StateOf(run);
    // SaveAs above has already used one dialog when the room is named, so the command's own
    // dialogs are counted from here.
    const qsizetype dialogsBefore = run.platform().saveRequests.size();

    run.platform().askToSaveAnswers = answers;
    // An empty entry becomes nullopt, the platform's sign for a cancelled dialog; any other name
    // becomes a path in the run's folder.
    for (const QString &answer : dialogs)
        run.platform().saveAnswers.append(answer.isEmpty() ? std::nullopt : std::optional<QString>(run.path(answer)));
    // Only 開く uses this answer. In other rows, and when 開く is cancelled, it stays queued, which is
    // why the later check looks at the save answers alone.
    run.platform().openAnswers.append(run.path(u"b.srm"_s));
    bool closed = false;
    switch (command) {
    case Command::New:
        Trigger(w, u"NewAction"_s);
        break;
    case Command::ClearAll:
        Click(w, u"Button10"_s);
        break;
    case Command::Open:
        Trigger(w, u"OpenAction"_s);
        break;
    case Command::Close:
        closed = run.closeWindow();
        break;
    case Command::Exit:
        Trigger(w, u"ExitAction"_s);
        break;
    }

    QCOMPARE(run.platform().errors, QStringList());
    QStringList asked;
    for (const Loss loss : questions)
        asked << (loss == Loss::Log ? kLogQuestion : RoomQuestion(named ? u"a.srm"_s : QString()));
    QCOMPARE(run.platform().askToSaveQuestions, asked);
    QCOMPARE(run.platform().saveRequests.size() - dialogsBefore, dialogs.size());
    // Together with the count above this proves that every scripted dialog came up and no more.
    QVERIFY(run.platform().saveAnswers.isEmpty());

    // Files: only those the user chose to save are written.
    QMap<QString, QByteArray> files = Files(run.folder());
    if (!roomFile.isEmpty()) {
        // Compared with the room before the command, because by now the window may show an empty
        // or another room.
        QCOMPARE(files.take(roomFile), ProjectFileBytes(before.doc));
        // a.srm existed, so its earlier bytes must be in a.srm.~1~. new.srm did not, and a backup
        // of it would be caught by the comparison of the remaining files.
        if (before.files.contains(roomFile))
            QCOMPARE(files.take(roomFile + u".~1~"_s), before.files.value(roomFile));
    }
    if (!logFile.isEmpty()) {
        const QStringList lines = SplitLines(DecodeTextFile(files.take(logFile)));
        QCOMPARE(lines.mid(0, lines.size() - 3), TCalcLog::FromText(before.log).Lines());
    }
    QMap<QString, QByteArray> kept = before.files;
    // The saved project was already taken out of the other map. With an empty roomFile this
    // removes nothing, and log.txt was not there before.
    kept.remove(roomFile);
    QCOMPARE(files, kept);

    const TRoomProject doc = run.window().ReadDocument();
    switch (command) {
    case Command::New:
    case Command::ClearAll:
        if (goesOn) {
            QCOMPARE(doc.buildingName, QString());
            QCOMPARE(run.window().projectFileName(), QString());
            QCOMPARE(run.window().windowTitle(), kTitle);
            // Only 新規作成 empties the log.
            QCOMPARE(LogText(w), command == Command::New ? QString() : before.log);
        }
        break;
    case Command::Open:
        // The file dialog may come only after the question about the room is settled, so a キャンセル
        // there means no open request at all.
        QCOMPARE(run.platform().openRequests.size(), goesOn ? 1 : 0);
        if (goesOn) {
            QCOMPARE(doc.roomName, u"別室"_s);
            QCOMPARE(run.window().projectFileName(), run.path(u"b.srm"_s));
            QCOMPARE(LogText(w), before.log);
        }
        break;
    case Command::Close:
        QCOMPARE(closed, goesOn);
        // Checked beside the returned value, so a refused close must also leave the window on
        // screen.
        QCOMPARE(run.window().isVisible(), !goesOn);
        break;
    case Command::Exit:
        // The platform counts the requests to quit, so 終了 can be tested without ending the test
        // program.
        QCOMPARE(run.platform().quits, goesOn ? 1 : 0);
        break;
    }
    if (goesOn)
        return;
    // Not gone on: every field, the log and the file name as they were, and
    // the title unless the room was saved on the way.
    TWindowState now = StateOf(run);
    // Reached by the row where the room was saved and the log's dialog then cancelled. The title
    // has lost its star and the files, checked above, have changed, so both are set back before
    // the rest is compared.
    if (!roomFile.isEmpty()) {
        QCOMPARE(now.title, u"a.srm — Sorami 0.06"_s);
        now.title = before.title;
        now.files = before.files;
    }
    CompareStates(now, before);
}

void TestNothingLostGui::openIsAllOrNothingForTheCatalogue_data()
{
    // In the folder row te.txt itself stays writable, and replacing it must fail all the same.
    QTest::addColumn<bool>("readOnlyFolder"); // else te.txt itself is read-only
    QTest::newRow("read-only te.txt") << false;
    QTest::newRow("read-only start-up folder") << true;
}

// Opens a room whose fittings would change te.txt while te.txt cannot be written. The open must
// fail as a whole, and closing afterwards must not stumble over the same file.
void TestNothingLostGui::openIsAllOrNothingForTheCatalogue()
{
    QFETCH(bool, readOnlyFolder);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    run.window().show();
    // The projects lie in a folder of their own, apart from te.txt, so making either target
    // read-only leaves b.srm readable.
    QDir(run.folder()).mkdir(u"rooms"_s);
    EnterDaylightExample(w);
    // With the room saved and only the log changed afterwards, closing owes a single question, the
    // one about the log.
    SaveAs(run, u"rooms/a.srm"_s);
    ChangeLog(w);
    TRoomProject other = StartupProject();
    // One fitting that makes the list differ from the sample rows. With equal rows te.txt would
    // need no writing and the open would succeed.
    FillFromCatalogueLines(other.fittings, {u"Z1,3,3,1"_s});
    other.roomName = u"別室"_s;
    WriteBytes(run.path(u"rooms/b.srm"_s), ProjectFileBytes(other));
    const TWindowState before = StateOf(run);

    const QString target = readOnlyFolder ? run.folder() : run.path(u"te.txt"_s);
    MakeReadOnly(target);
    run.platform().openAnswers.append(run.path(u"rooms/b.srm"_s));
    Trigger(w, u"OpenAction"_s);
    // Taken before the window closes, so it shows what the failed open alone left behind.
    const TWindowState after = StateOf(run);
    // The room did not change, so closing writes no te.txt and asks only
    // about the log.
    run.platform().askToSaveAnswers = {TSaveAnswer::DontSave};
    // The target is still read-only here, so an attempt to write te.txt would show up as an error
    // or a close question.
    const bool closed = run.closeWindow();
    MakeWritable(target);

    // Exactly one error, from the open. It must name te.txt, the file that failed, and not the
    // project the user picked.
    QCOMPARE(run.platform().errors.size(), 1);
    QVERIFY2(run.platform().errors.first().startsWith(u"ファイル \""_s + QDir::toNativeSeparators(run.path(u"te.txt"_s))),
             qPrintable(run.platform().errors.first()));
    CompareStates(after, before);
    QVERIFY(closed);
    QCOMPARE(run.platform().askToSaveQuestions, QStringList{kLogQuestion});
    QCOMPARE(run.platform().closeQuestions, QStringList());
    QCOMPARE(Files(run.folder()), before.files);
}

void TestNothingLostGui::closeAsksWhenTheCatalogueCannotBeWritten_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("閉じる") << true;
    QTest::newRow("キャンセル") << false;
}

// Edits the fittings, makes te.txt read-only and closes. The user must be told and may still
// close, so an unwritable te.txt cannot trap them in the window.
void TestNothingLostGui::closeAsksWhenTheCatalogueCannotBeWritten()
{
    QFETCH(bool, close);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    run.window().show();
    // A changed fitting is what makes closing write te.txt; an unchanged list would bring no close
    // question.
    EditGridCell(w, 1, 1, u"X9"_s);
    const TRoomProject before = run.window().ReadDocument();
    const QString tefile = run.path(u"te.txt"_s);
    MakeReadOnly(tefile);
    // 保存しない concerns the project file only. The fitting list is still to be written to te.txt, and
    // that is what fails.
    run.platform().askToSaveAnswers = {TSaveAnswer::DontSave};
    run.platform().closeAnswers = {close};
    const bool closed = run.closeWindow();
    MakeWritable(tefile);

    QCOMPARE(closed, close);
    QCOMPARE(run.window().isVisible(), !close);
    QCOMPARE(run.platform().askToSaveQuestions, QStringList{RoomQuestion(QString())});
    QCOMPARE(run.platform().closeQuestions.size(), 1);
    const QString question = run.platform().closeQuestions.first();
    // The question opens with the failure and the path and ends with the choice. The reason in
    // between is not compared.
    QVERIFY2(question.startsWith(u"建具リストを te.txt に書き込めませんでした。\nファイル \""_s + QDir::toNativeSeparators(tefile)),
             qPrintable(question));
    QVERIFY2(question.endsWith(u"\n\nte.txt を書き換えずに閉じますか？"_s), qPrintable(question));
    QCOMPARE(run.platform().errors, QStringList());
    // The failed write must leave neither changed bytes nor a backup, whichever way the user
    // answered.
    QCOMPARE(ReadAll(tefile), SampleCatalogue());
    QVERIFY(!QFile::exists(tefile + u".~1~"_s));
    QVERIFY(run.window().ReadDocument() == before);
}

void TestNothingLostGui::qtQuestionsAnswerByTheirButtons_data()
{
    QTest::addColumn<bool>("closeQuestion"); // else the save question
    QTest::addColumn<QString>("press");      // a button's text, or Escape or Enter
    QTest::addColumn<QStringList>("buttons");
    // One int column serves both questions, whose answers are an enum and a bool.
    QTest::addColumn<int>("answer");         // a TSaveAnswer, or 1 for 閉じる and 0 for キャンセル
    const QStringList save = {u"保存"_s, u"保存しない"_s, u"キャンセル"_s};
    const QStringList close = {u"閉じる"_s, u"キャンセル"_s};
    QTest::newRow("保存") << false << u"保存"_s << save << int(TSaveAnswer::Save);
    QTest::newRow("保存しない") << false << u"保存しない"_s << save << int(TSaveAnswer::DontSave);
    QTest::newRow("キャンセル") << false << u"キャンセル"_s << save << int(TSaveAnswer::Cancel);
    QTest::newRow("Escape on the save question") << false << u"Escape"_s << save << int(TSaveAnswer::Cancel);
    QTest::newRow("閉じる") << true << u"閉じる"_s << close << 1;
    QTest::newRow("キャンセル of closing") << true << u"キャンセル"_s << close << 0;
    QTest::newRow("Escape on closing") << true << u"Escape"_s << close << 0;
    // Enter must choose キャンセル, so a key pressed without reading does not close the window and drop
    // the fittings.
    QTest::newRow("Enter on closing") << true << u"Enter"_s << close << 0;
}

// Uses the real QtPlatform and its message boxes, where the other tests script the answers.
void TestNothingLostGui::qtQuestionsAnswerByTheirButtons()
{
    QFETCH(bool, closeQuestion);
    QFETCH(QString, press);
    QFETCH(QStringList, buttons);
    QFETCH(int, answer);
    // Looks like markup on purpose. The box must show the tags as they are, so a file name with
    // such characters is neither hidden nor styled.
    const QString text = u"<b>a.srm</b>"_s;
    QStringList shown;
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    // Set up before the question is asked, because the call blocks until the box is answered; the
    // watch acts on the box in the meantime.
    ModalWatch watch([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        // Texts and format are read before any key or click, since pressing a button closes the
        // box.
        for (const QAbstractButton *button : box->buttons())
            shown << button->text();
        shownText = box->text();
        format = box->textFormat();
        if (press == u"Escape"_s || press == u"Enter"_s) {
            QTest::keyClick(box, press == u"Escape"_s ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == press)
                button->click();
        }
    });
    QtPlatform platform;
    // Both answers become an int to match the column: true is 1 and false is 0, while TSaveAnswer
    // keeps its enum value.
    const int got = closeQuestion ? int(platform.AskToClose(nullptr, text)) : int(platform.AskToSave(nullptr, text));
    QVERIFY(watch.handled());
    QVERIFY(!watch.stuck());
    // Button order depends on the platform's style, so both lists are sorted. Comparing them whole
    // also rules out an extra button.
    shown.sort();
    QStringList expected = buttons;
    expected.sort();
    QCOMPARE(shown, expected);
    QCOMPARE(shownText, text);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(got, answer);
}

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestNothingLostGui)
#include "tst_nothing_lost_gui.moc"
