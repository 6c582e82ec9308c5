#include "fittings/text_pool.h"

#include <algorithm>
#include <cstring>

namespace sorami {
namespace {

// References taken at a time from a buffer's count; the ones left over are
// given back when the pool goes.
constexpr int kReferenceBatch = 4096;
// Buffers start small, so a short list wastes little, and grow up to this.
constexpr qsizetype kFirstBuffer = 256;
constexpr qsizetype kLargestBuffer = qsizetype(1) << 20;

} // namespace

TTextPool::TTextPool(QString &&text)
{
    const qsizetype size = text.size();
    StartBuffer(std::move(text), size + 1);
}

TTextPool::~TTextPool()
{
    // The storage's own reference is still held, so the count stays above 0.
    for (Buffer &buffer : m_buffers) {
        if (buffer.spareReferences > 0)
            buffer.storage.data_ptr().d_ptr()->ref_.fetchAndSubOrdered(buffer.spareReferences);
    }
}

void TTextPool::TakeReferences(Buffer &buffer)
{
    buffer.storage.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(kReferenceBatch);
    buffer.spareReferences = kReferenceBatch;
}

TTextPool::Buffer &TTextPool::StartBuffer(QString &&storage, qsizetype used)
{
    Buffer &buffer = m_buffers.emplace_back();
    buffer.storage = std::move(storage);
    // The only reference yet, so this does not copy; the pool writes
    // through this pointer from now on.
    buffer.data = reinterpret_cast<char16_t *>(buffer.storage.data());
    buffer.used = used;
    buffer.capacity = buffer.storage.size();
    m_newest = &buffer;
    return buffer;
}

QStringView TTextPool::Characters() const
{
    if (m_buffers.empty())
        return {};
    const Buffer &text = m_buffers.front();
    return QStringView(text.data, text.capacity);
}

QString TTextPool::Cut(qsizetype at, qsizetype length)
{
    Buffer &text = m_buffers.front();
    Q_ASSERT(at >= 0 && length >= 0 && at + length <= text.capacity);
    if (length == 0)
        return QString();
    // At the very end this is the storage's own '\0'.
    text.data[at + length] = u'\0';
    return Handout(text, text.data + at, length);
}

QString TTextPool::TextInNewBuffer(QStringView text)
{
    const qsizetype length = text.size();
    const qsizetype previous = m_newest ? m_newest->capacity : 0;
    const qsizetype capacity = std::max(length + 1, std::min(kLargestBuffer, std::max(kFirstBuffer, previous * 2)));
    Buffer &buffer = StartBuffer(QString(capacity, Qt::Uninitialized), 0);
    std::memcpy(buffer.data, text.utf16(), static_cast<size_t>(length) * sizeof(char16_t));
    buffer.data[length] = u'\0';
    buffer.used = length + 1;
    return Handout(buffer, buffer.data, length);
}

} // namespace sorami
