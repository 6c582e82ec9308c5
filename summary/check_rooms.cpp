#include "summary/check_rooms.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace sorami {
namespace {

template <typename Check>
QVector<TRoomResult> CheckEach(qsizetype count, int jobs, Check check)
{
    QVector<TRoomResult> results(count);
    // Each room is checked in a state of its own and written to its own
    // slot, so the workers share nothing but the next index.
    TRoomResult *out = results.data(); // detached once, before any worker starts
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            out[i] = check(i);
    };
    const int workers = static_cast<int>(std::clamp<qsizetype>(jobs, 1, std::max<qsizetype>(count, 1)));
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(workers - 1));
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread &t : threads)
        t.join();
    return results;
}

} // namespace

QVector<TRoomResult> CheckRooms(const QStringList &files, int jobs, TBasis basis)
{
    return CheckEach(files.size(), jobs, [&](qsizetype i) { return CheckRoomFile(files.at(i), basis); });
}

QVector<TRoomResult> CheckRooms(const QVector<TRoomPath> &lines, int jobs, TBasis basis)
{
    return CheckEach(lines.size(), jobs, [&](qsizetype i) {
        const TRoomPath &line = lines.at(i);
        if (line.error.isEmpty())
            return CheckRoomFile(line.path, line.shown, basis);
        TRoomResult room;
        room.file = line.shown;
        room.basis = basis;
        room.error = line.error;
        room.status = TRoomStatus::Error;
        return room;
    });
}

} // namespace sorami
