#include "summary/check_rooms.h"

#include "summary/room_paths.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace sorami {

QVector<TRoomResult> CheckRooms(const QStringList &files, int jobs)
{
    QVector<TRoomResult> results(files.size());
    // Each room is checked in a state of its own and written to its own
    // slot, so the workers share nothing but the next index.
    TRoomResult *out = results.data(); // detached once, before any worker starts
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < files.size(); i = next++)
            out[i] = CheckRoomFile(files.at(i));
    };
    const int workers = static_cast<int>(std::clamp<qsizetype>(jobs, 1, std::max<qsizetype>(files.size(), 1)));
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(workers - 1));
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread &t : threads)
        t.join();
    return results;
}

QVector<TRoomResult> CheckRoomPaths(const QStringList &paths, int jobs)
{
    QStringList emptyFolders;
    QVector<TRoomResult> rooms = CheckRooms(ExpandRoomPaths(paths, &emptyFolders), jobs);
    for (const QString &folder : emptyFolders) {
        TRoomResult room;
        room.file = folder;
        room.error = QStringLiteral("フォルダ %1 にプロジェクトファイル (*.srm) がありません").arg(folder);
        room.status = TRoomStatus::Error;
        rooms.append(room);
    }
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const TRoomResult &a, const TRoomResult &b) { return PathOrderLess(a.file, b.file); });
    return rooms;
}

} // namespace sorami
