// No catalogue is lost: whenever te.txt is replaced by a different list
// (開く, 確　定, closing) the old file stays beside it as a numbered backup,
// the first replacement of a run says where, once, and every one that
// removes an older backup says which.
#include "gui_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace sorami;
using namespace sorami::test;

namespace {

// Drives the window through the ways te.txt gets replaced, then checks the folder, the file
// contents and the messages. Each test builds its own WindowRun on the sample catalogue, queues
// the dialog answers on its fake platform and only then triggers the action that asks for them.
// Tests with several rows take a Replace value that selects the way in. Expected lists are the
// sample with its first two bytes swapped for another symbol, so any two of them differ in that
// symbol alone.
enum class Replace { Open, Confirm, Close };

// te.txt and its backups in the run's folder, sorted by name.
QStringList CatalogueFiles(const WindowRun &run)
{
    // The second pattern takes in anything that starts with "te.txt.", so a leftover temporary
    // file of that form would also make the comparisons fail. In this order te.txt.~10~ comes
    // before te.txt.~1~, because '0' sorts below '~'.
    return QDir(run.folder()).entryList({QStringLiteral("te.txt"), QStringLiteral("te.txt.*")},
                                        QDir::Files | QDir::Hidden, QDir::Name);
}

QString Told(const WindowRun &run, const QString &backup)
{
    // The tests compare whole messages, so this text has to match the window's wording to the
    // character, with the path in native separators.
    return QStringLiteral("te.txt を書き換えました。前の建具リストは ") + QDir::toNativeSeparators(run.path(backup))
        + QStringLiteral(" に残してあります。");
}

ino_t Inode(const QString &path)
{
    // The struct keyword is required: the function stat hides the type of the same name.
    struct stat st {};
    // A file that cannot be looked up gives 0, so two missing files would compare equal. The tests
    // that use this also compare the contents.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A project whose fitting list's first symbol is `symbol`, the rest the
// sample's, saved beside te.txt without touching it.
QString SaveProjectWithSymbol(WindowRun &run, const QString &symbol)
{
    // The edit remains in the window after the save, so the next action starts from a list that
    // matches the new project but no longer te.txt.
    EditGridCell(run.window(), 1, 1, symbol);
    const QString project = run.path(symbol + QStringLiteral(".srm"));
    run.platform().saveAnswers.append(project);
    Trigger(run.window(), QStringLiteral("SaveAsAction"));
    return project;
}

} // namespace

// Lets Replace be used as a test data column with addColumn and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Replace)

class TestCatalogueBackups : public QObject
{
    Q_OBJECT

private slots:
    void openingKeepsTheOldCatalogue();
    // Qt Test pairs slots by name: the _data slot fills a table, and the slot without the suffix
    // runs once for each of its rows.
    void firstReplacementTellsOnce_data();
    void firstReplacementTellsOnce();
    void nineBackupsStay_data();
    void nineBackupsStay();
    void sameListWritesNothing_data();
    void sameListWritesNothing();
    void failedConfirmKeepsNoBackup();
};

void TestCatalogueBackups::openingKeepsTheOldCatalogue()
{
    WindowRun run(SampleCatalogue());
    // Taken before anything can replace the file, so that it can be looked for under the backup's
    // name later.
    const ino_t old = Inode(run.path(QStringLiteral("te.txt")));
    const QString project = SaveProjectWithSymbol(run, QStringLiteral("X9"));
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), SampleCatalogue());
    run.platform().openAnswers.append(project);
    Trigger(run.window(), QStringLiteral("OpenAction"));
    QCOMPARE(run.platform().errors, QStringList());
    // mid(2) drops the sample's two-byte first symbol and X9 takes its place; the rest of the list
    // must come through the project byte for byte.
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), "X9" + SampleCatalogue().mid(2));
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt.~1~"))), SampleCatalogue());
    // The old file itself under a second name, not a copy.
    QCOMPARE(Inode(run.path(QStringLiteral("te.txt.~1~"))), old);
    QCOMPARE(run.platform().informations, QStringList{Told(run, QStringLiteral("te.txt.~1~"))});
    QCOMPARE(CatalogueFiles(run), (QStringList{QStringLiteral("te.txt"), QStringLiteral("te.txt.~1~")}));
}

void TestCatalogueBackups::firstReplacementTellsOnce_data()
{
    QTest::addColumn<Replace>("first");
    QTest::newRow("開く") << Replace::Open;
    QTest::newRow("確　定") << Replace::Confirm;
    QTest::newRow("close") << Replace::Close;
}

// Said once a run, by whichever replacement comes first; at close while
// the window is still there.
void TestCatalogueBackups::firstReplacementTellsOnce()
{
    QFETCH(Replace, first);
    WindowRun run(SampleCatalogue());
    // The window must be visible for the later check that the message appeared over a shown
    // parent.
    run.window().show();
    const QString project = SaveProjectWithSymbol(run, QStringLiteral("P1"));
    // Edits of the list since P1.srm was saved or opened are not kept in it.
    bool edited = false;
    // Performs one replacement and queues the answers it will need. For Open the symbol is
    // ignored: the list that arrives is always P1's.
    const auto replace = [&run, &project, &edited](Replace how, const QString &symbol) {
        switch (how) {
        case Replace::Open:
            // The window asks about saving only when the list has changed since the project was
            // saved or opened, so an answer is queued in that case alone.
            if (edited)
                run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
            run.platform().openAnswers.append(project);
            Trigger(run.window(), QStringLiteral("OpenAction"));
            edited = false;
            break;
        case Replace::Confirm:
            EditGridCell(run.window(), 1, 1, symbol);
            Click(run.window(), QStringLiteral("Button17"));
            edited = true;
            break;
        case Replace::Close:
            // Without this edit the window could close with the list that te.txt already holds,
            // and there would be no replacement to report.
            EditGridCell(run.window(), 1, 1, symbol);
            run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
            QVERIFY(run.closeWindow());
            break;
        }
    };
    replace(first, QStringLiteral("C1"));
    QCOMPARE(run.platform().informations, QStringList{Told(run, QStringLiteral("te.txt.~1~"))});
    QCOMPARE(run.platform().informationsOverShownParent, QList<bool>{true});
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt.~1~"))), SampleCatalogue());
    // After a close there is no window left to act on. Otherwise the other action and then a close
    // follow, each bringing a new list: with Open first, te.txt goes from the sample to P1, C2 and
    // C3, which leaves the sample, P1 and C2 as backups 1 to 3.
    if (first != Replace::Close) {
        replace(first == Replace::Open ? Replace::Confirm : Replace::Open, QStringLiteral("C2"));
        replace(Replace::Close, QStringLiteral("C3"));
        QCOMPARE(CatalogueFiles(run), (QStringList{QStringLiteral("te.txt"), QStringLiteral("te.txt.~1~"),
                                                   QStringLiteral("te.txt.~2~"), QStringLiteral("te.txt.~3~")}));
        QCOMPARE(run.platform().informations.size(), 1);
    }
    QCOMPARE(run.platform().errors, QStringList());
}

void TestCatalogueBackups::nineBackupsStay_data()
{
    QTest::addColumn<Replace>("how");
    QTest::newRow("開く of rooms with other lists") << Replace::Open;
    QTest::newRow("確　定") << Replace::Confirm;
}

// Beyond nine, the two oldest (the user's own list first) and the seven
// newest stay, and each replacement that removes one says which.
void TestCatalogueBackups::nineBackupsStay()
{
    QFETCH(Replace, how);
    WindowRun run(SampleCatalogue());
    QList<QByteArray> lists = {SampleCatalogue()};
    QStringList projects;
    for (int k = 1; k <= 12; ++k) {
        // Pads the number to two digits, giving R01 to R12. The three characters replace the
        // sample's two, so these lists are one byte longer than the sample.
        const QString symbol = QStringLiteral("R%1").arg(k, 2, 10, QLatin1Char('0'));
        lists.append(symbol.toLatin1() + SampleCatalogue().mid(2));
        // All twelve projects are saved before the first one is opened, so te.txt must still hold
        // the sample when the replacements begin.
        if (how == Replace::Open)
            projects.append(SaveProjectWithSymbol(run, symbol));
    }
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), SampleCatalogue());
    for (int k = 1; k <= 12; ++k) {
        if (how == Replace::Open) {
            run.platform().openAnswers.append(projects.at(k - 1));
            Trigger(run.window(), QStringLiteral("OpenAction"));
        } else {
            EditGridCell(run.window(), 1, 1, QStringLiteral("R%1").arg(k, 2, 10, QLatin1Char('0')));
            Click(run.window(), QStringLiteral("Button17"));
        }
        QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), lists.at(k));
    }
    // Twelve replacements make backups 1 to 12. The tenth removes number 3, the eleventh number 4
    // and the twelfth number 5, leaving 1, 2 and 6 to 12.
    QStringList expected = {QStringLiteral("te.txt"), QStringLiteral("te.txt.~1~"), QStringLiteral("te.txt.~2~")};
    for (int k = 6; k <= 12; ++k)
        expected.append(QStringLiteral("te.txt.~%1~").arg(k));
    // Sorted as plain strings to match CatalogueFiles, since the numeric order built above differs
    // once there are two digits.
    expected.sort();
    QCOMPARE(CatalogueFiles(run), expected);
    // Backup k holds the list that replacement k pushed out, which is lists[k - 1]; backup 1 is
    // the sample itself.
    for (int k : {1, 2, 6, 7, 8, 9, 10, 11, 12})
        QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt.~%1~").arg(k))), lists.at(k - 1));
    QStringList told = {Told(run, QStringLiteral("te.txt.~1~"))};
    // Replacements 2 to 9 remove nothing and say nothing. From the tenth on, the message names
    // both the new backup k and the removed one, k - 7: 10 goes with 3.
    for (int k = 10; k <= 12; ++k) {
        told.append(Told(run, QStringLiteral("te.txt.~%1~").arg(k)) + QStringLiteral("バックアップは最も古い2つと最も新しい7つを残すため、")
                    + QDir::toNativeSeparators(run.path(QStringLiteral("te.txt.~%1~").arg(k - 7)))
                    + QStringLiteral(" を削除しました。"));
    }
    QCOMPARE(run.platform().informations, told);
    QCOMPARE(run.platform().errors, QStringList());
}

void TestCatalogueBackups::sameListWritesNothing_data()
{
    QTest::addColumn<Replace>("how");
    QTest::newRow("開く") << Replace::Open;
    QTest::newRow("確　定") << Replace::Confirm;
    QTest::newRow("close") << Replace::Close;
}

// Saving the unedited list first gives Open a project with the same rows, and leaves Close with
// nothing to ask about, so no answer is queued. The sample must already have the exact form the
// window writes, or a rewrite would count as a change.
void TestCatalogueBackups::sameListWritesNothing()
{
    QFETCH(Replace, how);
    WindowRun run(SampleCatalogue());
    const QString project = run.path(QStringLiteral("same.srm"));
    run.platform().saveAnswers.append(project);
    Trigger(run.window(), QStringLiteral("SaveAsAction"));
    const ino_t before = Inode(run.path(QStringLiteral("te.txt")));
    switch (how) {
    case Replace::Open:
        run.platform().openAnswers.append(project);
        Trigger(run.window(), QStringLiteral("OpenAction"));
        break;
    case Replace::Confirm:
        Click(run.window(), QStringLiteral("Button17"));
        break;
    case Replace::Close:
        QVERIFY(run.closeWindow());
        break;
    }
    QCOMPARE(CatalogueFiles(run), QStringList{QStringLiteral("te.txt")});
    // Equal contents alone would not show that te.txt had been swapped for a new file with the
    // same bytes; the inode number does.
    QCOMPARE(Inode(run.path(QStringLiteral("te.txt"))), before);
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), SampleCatalogue());
    QCOMPARE(run.platform().informations, QStringList());
    QCOMPARE(run.platform().errors, QStringList());
}

void TestCatalogueBackups::failedConfirmKeepsNoBackup()
{
    WindowRun run(SampleCatalogue());
    EditGridCell(run.window(), 1, 1, QStringLiteral("X9"));
    const QString folder = run.folder();
    // Without write permission on the folder no entry can be created or renamed in it, so neither
    // a backup nor a new te.txt can appear. This needs a user who is bound by permission bits.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Click(run.window(), QStringLiteral("Button17"));
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the folder would stay read-only.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(run.platform().errors.size(), 1);
    QCOMPARE(CatalogueFiles(run), QStringList{QStringLiteral("te.txt")});
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), SampleCatalogue());
    QCOMPARE(run.platform().informations, QStringList());
    // The X9 edit never reached te.txt and no answer about saving is queued, so the test ends by
    // destroying the window instead of closing it.
    run.destroyWindow();
}

// The class is declared in this source file, so its moc output has to be included below, after the
// class.
QTEST_MAIN(TestCatalogueBackups)
#include "tst_catalogue_backups.moc"
