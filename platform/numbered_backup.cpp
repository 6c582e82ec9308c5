#include "platform/numbered_backup.h"

#include <algorithm>
#include <dirent.h>
#include <unistd.h>

namespace sorami {
namespace {

// Decimal numbers of any length, compared as numbers.
bool NumberLess(const QByteArray &a, const QByteArray &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The number of a backup's name, or empty when the name is none.
QByteArray NumberOf(const QByteArray &name, const QByteArray &fileName)
{
    const QByteArray prefix = fileName + ".~";
    if (!name.startsWith(prefix) || !name.endsWith('~') || name.size() < prefix.size() + 2)
        return {};
    const QByteArray digits = name.mid(prefix.size(), name.size() - prefix.size() - 1);
    if (digits.front() < '1' || digits.front() > '9')
        return {};
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return digits;
}

} // namespace

QByteArrayList BackupNumbers(const QByteArray &folder, const QByteArray &fileName)
{
    QByteArrayList numbers;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return numbers;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray number = NumberOf(QByteArray(entry->d_name), fileName);
        if (!number.isEmpty())
            numbers.append(number);
    }
    ::closedir(dir);
    std::sort(numbers.begin(), numbers.end(), NumberLess);
    return numbers;
}

QByteArray NextBackupNumber(const QByteArrayList &numbers)
{
    if (numbers.isEmpty())
        return QByteArrayLiteral("1");
    QByteArray next = numbers.back();
    qsizetype at = next.size() - 1;
    while (at >= 0 && next[at] == '9')
        next[at--] = '0';
    if (at < 0)
        next.prepend('1');
    else
        ++next[at];
    return next;
}

QByteArray BackupName(const QByteArray &fileName, const QByteArray &number)
{
    return fileName + ".~" + number + '~';
}

QByteArrayList PruneBackups(const QByteArray &folder, const QByteArray &fileName, int keep)
{
    const QByteArrayList numbers = BackupNumbers(folder, fileName);
    QByteArrayList removed;
    if (keep < 1 || numbers.size() <= keep)
        return removed;
    // The newest is the one just made, which always stays.
    const qsizetype oldest = std::min(kOldestBackupsKept, keep - 1);
    const qsizetype newest = keep - oldest;
    for (qsizetype k = oldest; k < numbers.size() - newest; ++k) {
        const QByteArray path = folder + '/' + BackupName(fileName, numbers.at(k));
        if (::unlink(path.constData()) == 0)
            removed.append(path);
    }
    return removed;
}

} // namespace sorami
