/*
 * Checks the platform layer's small rules, its text codec and its file reader and writer, mostly
 * by exact comparison of results and messages. Table rows from the data methods feed the test of
 * the same name, and file tests work in a temporary folder of their own. The helpers ahead of the
 * class build the expected error texts, turn a thrown SoramiError into a string to compare, and
 * set up two awkward inputs: a pipe that may block its reader and a listing whose stat size is 0.
 * Hooks that alter a write, or the code page name, are confined to one step or one thread, so
 * later tests see the normal behaviour.
 */
#include "test_files.h"

#include "platform/date_time_form.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"
#include "platform/window_size_rule.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Message expected from a failed read. The blank after the reason is part of the text, and the
// path is made absolute first, because the comparison is exact.
QString OpenError(const QString &path, const QString &reason)
{
    return u"ファイル "_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + u" は開けません。 "_s + reason
        + u' ';
}

// Message expected from a failed write. Unlike the read message it quotes the path and ends with
// the reason itself, with no blank after it.
QString CreateError(const QString &path, const QString &reason)
{
    return u"ファイル \""_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + u"\" を作成できません。"_s
        + reason;
}

// Returns a marker text when nothing was thrown, so a comparison with an expected message fails
// and shows why. Exceptions of other types pass through.
template <typename F>
QString ErrorOf(F &&run)
{
    try {
        run();
    } catch (const SoramiError &e) {
        return e.message();
    }
    return u"<no error>"_s;
}

// Reads `path` while another thread keeps trying to open the pipe's
// writing end: a reader that opens the pipe and waits for a writer then
// gets one at once, and reads an empty file instead of hanging.
QString ReadPipeMessage(const QString &path)
{
    // Tells the writer thread to give up. Without it the thread would loop for ever when the
    // reader refuses the pipe without opening it.
    std::atomic<bool> done{false};
    std::thread writer([&done, native = QFile::encodeName(path)] {
        while (!done) {
            // With O_NONBLOCK, opening a pipe for writing fails at once while no reader has it
            // open, so the loop keeps coming back to look at `done`.
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                // One successful open is enough: closing the only writing end gives the waiting
                // reader its end of file.
                return;
            }
            ::usleep(1000);
        }
    });
    // ErrorOf catches the expected SoramiError here, so control reaches the join; destroying a
    // thread that is still joinable would end the program.
    const QString message = ErrorOf([&] { ReadFileBytes(path); });
    done = true;
    writer.join();
    return message;
}

// One page of a file whose path is thousands of bytes long, mapped at so
// many places that /proc/self/maps, whose stat size is 0, lists about half
// as much again as kReadLimit.
class TLongMapsListing final
{
public:
    explicit TLongMapsListing(const QString &folder)
    {
        QString path = folder;
        // Twelve folder names of 240 characters each stay below the usual 255 byte limit for one
        // name, and with their slashes add 12 * 241 = 2892 characters to the path.
        for (int i = 0; i < 12; ++i)
            path += u'/' + QString(240, QChar(u'a' + i));
        QDir().mkpath(path);
        path += u"/page"_s;
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.resize(4096))
            return;
        // Each mapping gives a line at least as long as the path, so this many lines reach about
        // one and a half times the limit. With a limit of 8388608 and a path of 2910 characters it
        // is 12582912 / 2910 = 4324 mappings.
        const qsizetype count = (kReadLimit + kReadLimit / 2) / path.size();
        for (qsizetype i = 0; i < count; ++i) {
            // Each at offset 0: neighbours do not merge into one line.
            void *at = ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE, file.handle(), 0);
            // The system may allow fewer mappings than asked for. The constructor reports nothing,
            // so the caller has to check that the listing really exceeds the limit.
            if (at == MAP_FAILED)
                break;
            // A mapping outlives the descriptor it was made from, so the lines stay in the listing
            // after `file` closes at the end of the constructor.
            m_pages.append(at);
        }
    }
    ~TLongMapsListing()
    {
        for (void *at : m_pages)
            ::munmap(at, 4096);
    }
    // Each object owns its mappings; a copy would unmap the same addresses a second time, when
    // something else may be mapped there.
    TLongMapsListing(const TLongMapsListing &) = delete;
    TLongMapsListing &operator=(const TLongMapsListing &) = delete;

private:
    QList<void *> m_pages;
};

// Permission bits with set-user-ID, set-group-ID and sticky, following links. A failed stat gives
// 0, which does not match the mode a test expects.
unsigned ModeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777u : 0u;
}

} // namespace

class TestPlatform final : public QObject
{
    Q_OBJECT

private slots:
    void sizeRule_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        // An invalid size in a row stands for an empty result from WindowSizeForVersion.
        QTest::addColumn<QSize>("outer"); // invalid: designed client area
        QTest::newRow("XP 5.1") << 5 << 1 << QSize(831, 583);
        QTest::newRow("Vista 6.0") << 6 << 0 << QSize(831, 577);
        QTest::newRow("2000 5.0") << 5 << 0 << QSize(830, 572);
        QTest::newRow("95 4.0") << 4 << 0 << QSize(830, 572);
        QTest::newRow("98 4.10") << 4 << 10 << QSize(830, 572);
        QTest::newRow("Me 4.90") << 4 << 90 << QSize(830, 572);
        // Minor 10 or 90 gives this size whatever the major version, so 10.10 matches here while
        // 10.0 below gets no size.
        QTest::newRow("minor 10 any major") << 10 << 10 << QSize(830, 572);
        QTest::newRow("minor 90 any major") << 7 << 90 << QSize(830, 572);
        QTest::newRow("5.2") << 5 << 2 << QSize();
        QTest::newRow("6.1") << 6 << 1 << QSize();
        QTest::newRow("10.0") << 10 << 0 << QSize();
    }

    void sizeRule()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QSize, outer);
        const std::optional<QSize> got = WindowSizeForVersion(major, minor);
        // QSize() is -1 by -1 and so invalid, which lets one column say both whether a size is
        // expected and which one.
        QCOMPARE(got.has_value(), outer.isValid());
        if (got)
            QCOMPARE(*got, outer);
    }

    void dateTimeForm_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        // The hour has no leading zero, while month, day, minutes and seconds are padded to two
        // digits.
        QTest::newRow("morning") << QDateTime(QDate(2014, 10, 21), QTime(9, 5, 3)) << u"2014/10/21 9:05:03"_s;
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59)) << u"2026/01/02 23:59:59"_s;
        // At exactly midnight the time is left out altogether; one second later, in the next row,
        // it is back as 0:00:01.
        QTest::newRow("midnight") << QDateTime(QDate(2014, 10, 21), QTime(0, 0, 0)) << u"2014/10/21"_s;
        QTest::newRow("just after midnight") << QDateTime(QDate(2014, 10, 21), QTime(0, 0, 1)) << u"2014/10/21 0:00:01"_s;
    }

    void dateTimeForm()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(GeneralDateTimeText(moment), text);
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("closing parenthesis") << u"I/O エラー (2)"_s << u"I/O エラー (2)"_s; // ')' is below '.'
        // A period is added when the last character sorts above '.': 'c' is 0x63 against 0x2E. A
        // blank (0x20) and ')' (0x29) sort below it and leave the text as it is.
        QTest::newRow("ascii letter") << u"abc"_s << u"abc."_s;
        QTest::newRow("japanese end") << u"'x' は浮動小数点数ではありません"_s << u"'x' は浮動小数点数ではありません."_s;
        // This is the form of the reader's messages, whose closing blank keeps a period from being
        // added.
        QTest::newRow("trailing blank") << u"ファイル a は開けません。 b "_s << u"ファイル a は開けません。 b "_s;
        QTest::newRow("already period") << u"abc."_s << u"abc."_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void codec()
    {
        const QString text = u"○採光算定（部屋名：洋室1）㎡∑≦＞→…①×"_s;
        QCOMPARE(DecodeAnsi(EncodeAnsi(text)), text);
        QCOMPARE(EncodeAnsi(u"窓"_s), QByteArray("\x91\x8B"));
        // The emoji is two UTF-16 units but one character, so it must give one question mark, not
        // two.
        QCOMPARE(EncodeAnsi(u"a€b😀c"_s), QByteArray("a?b?c"));
        // Every line gets its own CR LF, the empty and the last one included; no lines at all give
        // no bytes.
        QCOMPARE(EncodeLines({u"a"_s, QString(), u"b"_s}), QByteArray("a\r\n\r\nb\r\n"));
        QCOMPARE(EncodeLines({}), QByteArray());
        // CR LF counts as one break, a lone CR or LF as one each, and a break at the very end does
        // not start another, empty line.
        QCOMPARE(SplitLines(u"a\r\n\r\nb\rc\nd\r\n"_s), (QStringList{u"a"_s, QString(), u"b"_s, u"c"_s, u"d"_s}));
        QCOMPARE(SplitLines(QString()), QStringList());
        // A lead byte at the very end is not a character.
        QCOMPARE(DecodeAnsi(QByteArray("ab\x82")), u"ab\uFFFD"_s);
    }

    // Decoding a whole file at once gives what decoding it line by line does.
    void decodeLinesAsEachLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("breaks only") << QByteArray("\r\n\r\n\n\r\r");
        QTest::newRow("japanese lines") << QByteArray("\x8d\xcc\x8c\xf5\r\n\x91\x8b 1.2\r\nW1\r\n");
        // The second byte of a pair may be an ASCII value, here 0x41, 0x42 and 0x5C, and must not
        // be taken for a letter or a backslash.
        QTest::newRow("trail byte in the ascii range") << QByteArray("\x83\x41\x83\x42\r\n\x83\x5c\r\n");
        // A lead byte without its partner must not swallow the break after it, or two lines would
        // run together.
        QTest::newRow("lead byte before CR LF") << QByteArray("a\x82\r\nb\r\n");
        QTest::newRow("lead byte before a lone CR") << QByteArray("a\x82\rb");
        QTest::newRow("lead byte before a lone LF") << QByteArray("\x91\nx\x91\n");
        QTest::newRow("lead byte at the end") << QByteArray("ab\r\n\x82");
        QTest::newRow("bad bytes") << QByteArray("\x80\xa0\xfd\xfe\xff\r\n\x85\x40\r\n");
        QTest::newRow("no break at the end") << QByteArray("\x91\x8b\r\n\x91\x8b");
    }
    void decodeLinesAsEachLine()
    {
        QFETCH(QByteArray, bytes);
        QString lineByLine;
        qsizetype start = 0;
        // Runs one step past the last byte so that the piece after the last break is decoded too.
        // For "a\x82\r\nb\r\n" the pieces are "a\x82", "", "b", "" and "", with the four break
        // bytes put back between them.
        for (qsizetype i = 0; i <= bytes.size(); ++i) {
            if (i < bytes.size() && bytes.at(i) != '\r' && bytes.at(i) != '\n')
                continue;
            lineByLine += DecodeAnsi(QByteArrayView(bytes).sliced(start, i - start));
            if (i < bytes.size())
                lineByLine += QLatin1Char(bytes.at(i));
            start = i + 1;
        }
        QCOMPARE(DecodeAnsiLines(bytes), lineByLine);
    }

    void atomicWriteReplacesAndFailuresKeepOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.txt"_s);
        WriteFileAtomically(path, "one");
        WriteFileAtomically(path, "two");
        QCOMPARE(ReadAll(path), QByteArray("two"));

        // A hook that returns false makes the write fail just before the rename, when the new
        // bytes are ready but the old file is still in place.
        SetBeforeRenameHook([](const QString &) { return false; });
        QVERIFY_THROWS_EXCEPTION(SoramiError, WriteFileAtomically(path, "three"));
        SetBeforeRenameHook({});
        QCOMPARE(ReadAll(path), QByteArray("two"));
        // The hidden files are listed as well, because the writer's temporary names begin with a
        // dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"f.txt"_s});

        // A rename needs only a writable folder, so the writer has to respect the file's own
        // read-only mode by itself.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QVERIFY_THROWS_EXCEPTION(SoramiError, WriteFileAtomically(path, "four"));
        QCOMPARE(ReadAll(path), QByteArray("two"));

        QDir(dir.path()).mkdir(u"sub"_s);
        try {
            WriteFileAtomically(dir.filePath(u"sub"_s), "x");
            QFAIL("no error");
        } catch (const SoramiError &e) {
            QCOMPARE(e.message(), u"ファイル \""_s + QDir::toNativeSeparators(dir.filePath(u"sub"_s))
                                      + u"\" を作成できません。アクセスが拒否されました。"_s);
        }
    }

    // Readers take regular files only, and only up to the limit, which is
    // checked before anything is read.
    void readerRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << u"fifo"_s << u"通常のファイルではありません。"_s;
        QTest::newRow("device") << u"device"_s << u"通常のファイルではありません。"_s;
        QTest::newRow("link to a device") << u"link to device"_s << u"通常のファイルではありません。"_s;
        // A folder is reported as access denied, not as something other than a regular file.
        QTest::newRow("folder") << u"folder"_s << u"アクセスが拒否されました。"_s;
        QTest::newRow("one byte over the limit") << u"large"_s << u"ファイルが大きすぎます (上限 8 MB)。"_s;
        QTest::newRow("missing") << u"missing"_s << u"指定されたファイルが見つかりません。"_s;
        // Read up to the limit, whatever the file's stat size said.
        QTest::newRow("over the limit, stat size 0") << u"understated"_s << u"ファイルが大きすぎます (上限 8 MB)。"_s;
    }

    void readerRefusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(u"te.txt"_s);
        if (kind == u"device")
            path = u"/dev/null"_s;
        if (kind == u"understated")
            path = u"/proc/self/maps"_s;
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        if (kind == u"link to device")
            QVERIFY(QFile::link(u"/dev/null"_s, path));
        if (kind == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(u"te.txt"_s));
        if (kind == u"large") {
            QFile f(path);
            // Resizing sets the length without writing any data, so a file one byte over the limit
            // costs next to nothing to make.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(kReadLimit + 1));
        }
        // Declared outside the block below so that the mappings last until ReadFileBytes has run;
        // released earlier, the listing would shrink again.
        std::unique_ptr<TLongMapsListing> listing;
        if (kind == u"understated") {
            if (!QFileInfo::exists(path))
                QSKIP("no /proc");
            listing = std::make_unique<TLongMapsListing>(dir.path());
            // The size reported is 0, so a check of the size before reading lets this file
            // through, and only counting the bytes while reading can refuse it.
            QCOMPARE(QFileInfo(path).size(), 0);
            QFile whole(path);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            // Makes sure the mappings did bring the listing over the limit; otherwise the refusal
            // expected below would have no cause.
            QVERIFY(whole.readAll().size() > kReadLimit);
        }
        // Only the pipe can block its reader, so only that row needs the helper with the second
        // thread.
        const QString message = kind == u"fifo" ? ReadPipeMessage(path) : ErrorOf([&] { ReadFileBytes(path); });
        QCOMPARE(message, OpenError(path, reason));
    }

    void readerTakesAFileAtTheLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"big.srm"_s);
        QFile f(path);
        // The limit itself is still allowed: this file has exactly kReadLimit bytes, one fewer
        // than the refused one.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(kReadLimit));
        f.close();
        QCOMPARE(ReadFileBytes(path).size(), kReadLimit);
    }

    void inputExcerpt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        const QString two00 = QString(200, u'x');
        QTest::newRow("short") << u"abc"_s << u"abc"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("200 characters") << two00 << two00;
        // The mark comes after the first 200 characters, so the quoted text is 201 long and
        // replaces the last character here.
        QTest::newRow("201 characters") << two00 + u'y' << two00 + u'…';
        QTest::newRow("100000 characters") << QString(100000, u'7') << QString(200, u'7') + u'…';
        // 199 characters and a pair: the pair is not cut in half.
        QTest::newRow("pair on the edge") << QString(199, u'x') + u"😀😀"_s << QString(199, u'x') + u'…';
    }

    void inputExcerpt()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(InputExcerpt(text), quoted);
    }

    void cleanDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clean");
        QTest::newRow("code page 932") << QByteArray("W1,\x91\x8B") << u"W1,窓"_s << true;
        // The literal is split because a hex escape takes every hex digit that follows: "\xFF2"
        // would be one escape, not a byte and a '2'.
        QTest::newRow("stray byte") << QByteArray("W\xFF" "2") << u"W\uFFFD2"_s << false;
        QTest::newRow("lead byte at the end") << QByteArray("W\x91") << u"W\uFFFD"_s << false;
        // Without a mark the bytes are read as code page 932: E7 AA is a valid pair, 93 is a lead
        // byte that ',' cannot complete, so it becomes U+FFFD and the comma stays.
        QTest::newRow("UTF-8 without mark") << QByteArray("\xE7\xAA\x93,1") << u"\u906F\uFFFD,1"_s << false;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xE7\xAA\x93,1") << u"窓,1"_s << true;
        QTest::newRow("UTF-8 with mark, broken") << QByteArray("\xEF\xBB\xBF\xE7\xAA,1") << u"\uFFFD\uFFFD,1"_s << false;
        // The length is given because the data holds zero bytes, at which the constructor would
        // otherwise stop.
        QTest::newRow("UTF-16LE with mark") << QByteArray("\xFF\xFEW\0" "1\0", 6) << u"W1"_s << true;
        // The lone surrogate is kept in the text as it is, and only the flag tells that the
        // decoding was not clean.
        QTest::newRow("UTF-16LE with mark, lone surrogate")
            << QByteArray("\xFF\xFE\x00\xD8" "A\0", 6) << QString(QChar(0xD800)) + u'A' << false;
        // The odd last byte is no character; string lists drop it.
        QTest::newRow("UTF-16BE with mark, odd byte") << QByteArray("\xFE\xFF\0W\0", 5) << u"W"_s << false;
    }

    void cleanDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, clean);
        // Starts as the opposite of what is expected, so the test fails if DecodeTextFile leaves
        // the flag unset.
        bool decodedCleanly = !clean;
        QCOMPARE(DecodeTextFile(bytes, &decodedCleanly), text);
        QCOMPARE(decodedCleanly, clean);
    }

    // Without its converter the code page cannot be written or read: that
    // is an error, never an empty text.
    void missingConverterFails()
    {
        QStringList messages;
        QByteArray ascii;
        // The code page name is set for one thread only, so a thread of its own keeps the change
        // from the other tests; the last check confirms that this thread still converts.
        std::thread other([&] {
            SetAnsiCodePageNameForThisThread("NO-SUCH-CODE-PAGE");
            messages << ErrorOf([] { EncodeAnsi(u"窓"_s); }) << ErrorOf([] { DecodeAnsi(QByteArray("\x91\x8B")); });
            // ASCII needs no converter.
            ascii = EncodeAnsi(u"W1,1.8"_s);
        });
        // The strings are filled by the other thread and may be read only after it has ended.
        other.join();
        const QString failed = u"コードページ 932 の文字変換を開けません"_s;
        QCOMPARE(messages, QStringList({failed, failed}));
        QCOMPARE(ascii, QByteArray("W1,1.8"));
        QCOMPARE(EncodeAnsi(u"窓"_s), QByteArray("\x91\x8B"));
    }

    // A write through a symbolic link replaces the link's final target and
    // leaves the link; the target's permission bits are kept.
    void writeThroughLinks_data()
    {
        // An '@' at the start of a target stands for the temporary folder, whose path is not known
        // when the rows are made.
        QTest::addColumn<QStringList>("links"); // each "name>target", made in order
        QTest::addColumn<QString>("written");    // the name written to
        QTest::addColumn<QString>("target");     // the regular file that must hold the bytes
        QTest::newRow("absolute link") << QStringList{u"te.txt>@/real/te.txt"_s} << u"te.txt"_s << u"real/te.txt"_s;
        QTest::newRow("relative link") << QStringList{u"te.txt>real/te.txt"_s} << u"te.txt"_s << u"real/te.txt"_s;
        QTest::newRow("link to a link")
            << QStringList{u"mid.txt>real/te.txt"_s, u"te.txt>mid.txt"_s} << u"te.txt"_s << u"real/te.txt"_s;
        QTest::newRow("relative link in a subfolder")
            << QStringList{u"real/a.srm>../other/b.srm"_s} << u"real/a.srm"_s << u"other/b.srm"_s;
        // The target does not exist yet: the write must create it where the link points and not
        // put a file in the link's place.
        QTest::newRow("dangling link") << QStringList{u"te.txt>real/new.txt"_s} << u"te.txt"_s << u"real/new.txt"_s;
    }

    void writeThroughLinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, written);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QDir root(dir.path());
        QVERIFY(root.mkdir(u"real"_s) && root.mkdir(u"other"_s));
        const bool targetExists = !target.endsWith(u"new.txt"_s);
        if (targetExists) {
            QVERIFY(WriteAll(root.filePath(target), "old"));
            // Owner read and write plus group read is 0640, the mode looked for after the write.
            QVERIFY(QFile::setPermissions(root.filePath(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                     | QFileDevice::ReadGroup));
        }
        for (const QString &link : links) {
            const QStringList parts = link.split(u'>');
            QString to = parts.at(1);
            if (to.startsWith(u'@'))
                to = dir.path() + to.mid(1);
            // The target text is stored as given, so a relative one counts from the link's own
            // folder: "../other/b.srm" in real/a.srm leads to other/b.srm.
            QCOMPARE(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(root.filePath(parts.at(0))).constData()),
                     0);
        }
        WriteFileAtomically(root.filePath(written), "new");
        QCOMPARE(ReadAll(root.filePath(target)), QByteArray("new"));
        QVERIFY(!QFileInfo(root.filePath(target)).isSymLink());
        for (const QString &link : links)
            QVERIFY(QFileInfo(root.filePath(link.split(u'>').at(0))).isSymLink());
        if (targetExists)
            QCOMPARE(ModeOf(root.filePath(target)), 0640u);
        // Subfolders are searched as well, because a temporary file could be left beside the
        // target as well as beside the link.
        QDirIterator all(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        while (all.hasNext())
            QVERIFY2(!IsWriterTemporaryName(all.nextFileInfo().fileName()), qPrintable(all.filePath()));
    }

    void writerRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << u"fifo"_s;
        QTest::newRow("link to a device") << u"link to device"_s;
    }

    void writerRefusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.srm"_s);
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else
            QVERIFY(QFile::link(u"/dev/null"_s, path));
        QCOMPARE(ErrorOf([&] { WriteFileAtomically(path, "x"); }), CreateError(path, u"通常のファイルではありません。"_s));
        struct stat st {};
        // lstat looks at the name itself and does not follow it, so it shows that the pipe or the
        // link was not replaced by a regular file.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(kind == u"fifo" ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
        // The device behind the link must still be a character device, not a file renamed over it.
        QCOMPARE(::stat("/dev/null", &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{u"out.srm"_s});
    }

    // The temporary file's name is short, whatever the target's.
    void longestNameIsWritten()
    {
        QTemporaryDir dir;
        // 251 + 4 = 255 characters, the usual limit for one name; a temporary name made by adding
        // to it would be too long.
        const QString name = QString(251, u'a') + u".srm"_s;
        WriteFileAtomically(dir.filePath(name), "one");
        WriteFileAtomically(dir.filePath(name), "two");
        QCOMPARE(ReadAll(dir.filePath(name)), QByteArray("two"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
    }

    // What a killed write left behind goes at the next write into that
    // folder, once nobody can still be writing it; other files stay.
    void staleTemporariesAreRemoved()
    {
        QTemporaryDir dir;
        QDir folder(dir.path());
        // Only the first name is both old and of the writer's form. The second has the form but is
        // fresh, the third is old but its middle part is too short, and the last is an ordinary
        // file.
        const QStringList names{u".sorami-Ab3dE9.tmp"_s, u".sorami-fresh1.tmp"_s, u".sorami-x.tmp"_s, u"notes.txt"_s};
        for (const QString &name : names)
            QVERIFY(WriteAll(folder.filePath(name), "left"));
        for (const QString &name : {names.at(0), names.at(2), names.at(3)}) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Twice the waiting time puts the files well past it, however slowly the test runs.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * kStaleTemporarySeconds),
                                  QFileDevice::FileModificationTime));
        }
        WriteFileAtomically(folder.filePath(u"te.txt"_s), "new");
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({u".sorami-fresh1.tmp"_s, u".sorami-x.tmp"_s, u"notes.txt"_s, u"te.txt"_s}));
    }

    // The replaced file keeps its owner where the system allows it.
    void ownerIsKept()
    {
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a file to another owner");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"te.txt"_s);
        QVERIFY(WriteAll(path, "old"));
        // Any ids will do if they differ from the running user's, since a file newly made by the
        // superuser would not have them.
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 4321, 4322), 0);
        WriteFileAtomically(path, "new");
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_uid, uid_t(4321));
        QCOMPARE(st.st_gid, gid_t(4322));
        QCOMPARE(ReadAll(path), QByteArray("new"));
    }

    void goBackToMissingFolder()
    {
        const QString here = QDir::currentPath();
        QString gone;
        {
            // The folder is deleted when `dir` goes out of scope, which leaves `gone` as a path
            // that did exist and no longer does.
            QTemporaryDir dir;
            gone = dir.path();
        }
        try {
            GoBackToFolder(gone);
            QFAIL("no error");
        } catch (const SoramiError &e) {
            // The 2 is the system's error number for a missing file or folder, ENOENT.
            QCOMPARE(e.message(), u"I/O エラー (2)"_s);
        }
        // A failed change of folder must leave the process where it was.
        QCOMPARE(QDir::currentPath(), here);
    }
};

// No application object is created, so these tests must not depend on one.
QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"
