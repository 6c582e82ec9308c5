// Texts that share a few buffers must behave as QStrings of their own: the
// same characters, a '\0' after them, alive after the pool, and a change to
// one copy leaves every other text as it was.
#include "fittings/text_pool.h"

#include <QtTest>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

// The characters a C interface reading to the '\0' sees.
QString UpToTerminator(const QString &text)
{
    const ushort *p = text.utf16();
    qsizetype n = 0;
    while (p[n] != 0)
        ++n;
    return QString(reinterpret_cast<const QChar *>(p), n);
}

} // namespace

class TestTextPool final : public QObject
{
    Q_OBJECT

private slots:
    void textsAreCopiesEndedByNul()
    {
        QStringList given, taken;
        {
            TTextPool pool;
            // Enough texts for several buffers, some longer than the first.
            for (int i = 0; i < 5000; ++i) {
                given << u"W%1"_s.arg(i) + QString(i % 700, u'x');
                taken << pool.Text(given.last());
            }
            QVERIFY(pool.Text(QStringView()).isNull());
        }
        // The pool is gone; its texts are not.
        QCOMPARE(taken, given);
        for (const QString &text : std::as_const(taken))
            QCOMPARE(UpToTerminator(text), text);
    }

    void changedCopyLeavesTheOthers()
    {
        QString first, second, again;
        {
            TTextPool pool;
            first = pool.Text(u"1.8");
            second = pool.Text(u"1.69");
            again = pool.Again(first);
        }
        QCOMPARE(again, u"1.8"_s);
        QCOMPARE(again.constData(), first.constData());
        again.append(u"0000"_s);
        first[0] = u'7';
        second.chop(1);
        QCOMPARE(first, u"7.8"_s);
        QCOMPARE(again, u"1.80000"_s);
        QCOMPARE(second, u"1.6"_s);
        QCOMPARE(UpToTerminator(first), first);
        QCOMPARE(UpToTerminator(second), second);
        QCOMPARE(UpToTerminator(again), again);

        // The last text of a buffer changed in place, nothing else left in it.
        QString last;
        {
            TTextPool pool;
            pool.Text(u"gone");
            last = pool.Text(u"bc");
        }
        last.append(u"dd"_s);
        QCOMPARE(last, u"bcdd"_s);
        QCOMPARE(UpToTerminator(last), last);
    }

    void textOfThePoolIsSharedNotCopied()
    {
        TTextPool pool;
        const QString text = pool.Text(u"AW1");
        const QString shared = pool.Text(text);
        QCOMPARE(shared.constData(), text.constData());
        const QString foreign = u"AW1"_s;
        QCOMPARE(pool.Again(foreign).constData(), foreign.constData());
        // A view into the middle of a text is not followed by a '\0': copied.
        const QString middle = pool.Text(QStringView(text).first(2));
        QCOMPARE(middle, u"AW"_s);
        QVERIFY(middle.constData() != text.constData());
        QCOMPARE(UpToTerminator(middle), middle);
    }

    void cutLinesOfAText()
    {
        QString source = u"A,1\r\nBB\n\nC"_s;
        QStringList lines;
        {
            TTextPool pool(std::move(source));
            const QStringView all = pool.Characters();
            QCOMPARE(all.size(), 10);
            lines << pool.Cut(0, 3) << pool.Cut(5, 2) << pool.Cut(8, 0) << pool.Cut(9, 1);
            // A text ending where a cut put its '\0' is shared too.
            QCOMPARE(pool.Text(all.sliced(6, 1)).constData(), lines.at(1).constData() + 1);
        }
        QCOMPARE(lines, (QStringList{u"A,1"_s, u"BB"_s, QString(), u"C"_s}));
        QVERIFY(lines.at(2).isNull());
        for (const QString &line : std::as_const(lines))
            QCOMPARE(UpToTerminator(line), line);
        lines[0] += u",2"_s;
        QCOMPARE(lines, (QStringList{u"A,1,2"_s, u"BB"_s, QString(), u"C"_s}));
    }
};

QTEST_GUILESS_MAIN(TestTextPool)
#include "tst_text_pool.moc"
