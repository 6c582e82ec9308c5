#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace sorami {

// Short texts kept in a few large buffers and handed out as QStrings that
// share them: a catalogue of 100,000 rows then holds its lines and cells in
// a few allocations instead of one each. Every text is followed by a '\0'
// in its buffer, as the characters of any QString are, so the texts serve
// every use of a QString; changing one gives it storage of its own, as for
// any shared QString, and a buffer lives as long as any text taken from it.
// A buffer's reference count is raised in batches, so handing out a text
// costs no atomic operation. Not for use from two threads at once.
class TTextPool final
{
public:
    // A pool that copies the texts it is given into buffers of its own.
    TTextPool() = default;
    // A pool over the characters of `text`, which Cut hands out in place.
    explicit TTextPool(QString &&text);
    ~TTextPool();
    TTextPool(const TTextPool &) = delete;
    TTextPool &operator=(const TTextPool &) = delete;

    // The characters of the text the pool was made over.
    QStringView Characters() const;
    // The `length` characters from `at` of the text the pool was made over;
    // the one after them is made '\0', so it must belong to no text.
    QString Cut(qsizetype at, qsizetype length);
    // `text` as a QString: sharing its characters when they lie in the
    // pool's newest buffer followed by '\0' (a text the pool handed out),
    // else a copy of them in the pool. An empty text gives a null QString.
    QString Text(QStringView text);
    // Another copy of a text this pool's newest buffer handed out, made
    // without an atomic operation; any other text is copied as QStrings are.
    QString Again(const QString &text);

private:
    struct Buffer
    {
        QString storage;
        char16_t *data = nullptr;
        // Characters written, each text's '\0' included: for the text of
        // the pool, all of them and the storage's own '\0'.
        qsizetype used = 0;
        qsizetype capacity = 0; // characters there is room for
        int spareReferences = 0;
    };

    static QString Handout(Buffer &buffer, const char16_t *begin, qsizetype length);
    static void TakeReferences(Buffer &buffer);
    Buffer &StartBuffer(QString &&storage, qsizetype used);
    QString TextInNewBuffer(QStringView text);

    std::vector<Buffer> m_buffers;
    Buffer *m_newest = nullptr;
};

inline QString TTextPool::Handout(Buffer &buffer, const char16_t *begin, qsizetype length)
{
    if (buffer.spareReferences == 0)
        TakeReferences(buffer);
    --buffer.spareReferences;
    // Takes one of the references counted in advance.
    return QString(QStringPrivate(buffer.storage.data_ptr().d_ptr(), const_cast<char16_t *>(begin), length));
}

inline QString TTextPool::Text(QStringView text)
{
    const qsizetype length = text.size();
    if (length == 0)
        return QString();
    const char16_t *begin = text.utf16();
    if (m_newest) {
        Buffer &newest = *m_newest;
        if (begin >= newest.data && begin + length < newest.data + newest.used && begin[length] == u'\0')
            return Handout(newest, begin, length);
        if (newest.capacity - newest.used > length) {
            char16_t *copy = newest.data + newest.used;
            for (qsizetype i = 0; i < length; ++i)
                copy[i] = begin[i];
            copy[length] = u'\0';
            newest.used += length + 1;
            return Handout(newest, copy, length);
        }
    }
    return TextInNewBuffer(text);
}

inline QString TTextPool::Again(const QString &text)
{
    if (m_newest && !text.isEmpty() && text.data_ptr().d == m_newest->storage.data_ptr().d)
        return Handout(*m_newest, reinterpret_cast<const char16_t *>(text.constData()), text.size());
    return text;
}

} // namespace sorami
