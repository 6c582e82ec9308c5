#pragma once

#include <QByteArray>

#include <functional>

namespace sorami {

// The lock that writers of one file take while they compare, back up and
// replace it, so that two windows closing at once never lose a list: the
// second waits, then sees the first one's file. An advisory lock (flock)
// on a hidden file beside the target, ".NAME.sorami-lock", which the
// system releases when its holder dies; the file itself means nothing. Its
// holder removes it when done, and a writer that was waiting on a removed
// one takes the new one. A folder or file system that has no such locks
// is written as before, unlocked.
class TWriteLock final
{
public:
    // Waits for the lock of `target`, a full path in the system's encoding
    // with its links resolved.
    explicit TWriteLock(const QByteArray &target);
    ~TWriteLock();
    TWriteLock(const TWriteLock &) = delete;
    TWriteLock &operator=(const TWriteLock &) = delete;

    // Whether it is held (false: the write goes on unlocked).
    bool held() const { return m_fd >= 0; }

    // The lock file's name beside `fileName`.
    static QByteArray FileName(const QByteArray &fileName);

private:
    QByteArray m_path;
    int m_fd = -1;
};

// Test seam: called when a writer finds the lock held by another and is
// about to wait for it.
using LockWaitHook = std::function<void()>;
void SetLockWaitHook(LockWaitHook hook);

} // namespace sorami
