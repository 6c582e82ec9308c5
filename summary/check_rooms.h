#pragma once

#include "summary/room_totals.h"
#include "platform/room_paths.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <thread>
#include <type_traits>
#include <vector>

namespace sorami {

// Checks every file in `basis` with `jobs` worker threads (at least one);
// the results are in the order of `files` whatever the number of workers.
QVector<TRoomResult> CheckRooms(const QStringList &files, int jobs, TBasis basis = TBasis::Classic);

// The same for the summary's lines (see ExpandRoomPaths); a line with an
// error is a room with that error.
QVector<TRoomResult> CheckRooms(const QVector<TRoomPath> &lines, int jobs, TBasis basis = TBasis::Classic);

// One of the summary's lines checked.
TRoomResult CheckRoomLine(const TRoomPath &line, TBasis basis);

// `count` items worked out by `make` (given the index) with `jobs` worker
// threads; each lands in its own slot, so the results are in index order
// whatever the number of workers and the workers share nothing but the
// next index.
template <typename Make>
auto MakeInParallel(qsizetype count, int jobs, Make make) -> QVector<std::invoke_result_t<Make, qsizetype>>
{
    QVector<std::invoke_result_t<Make, qsizetype>> results(count);
    auto *out = results.data(); // detached once, before any worker starts
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            out[i] = make(i);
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

// The summary's lines checked, each room handed to `keep` in its worker as
// soon as it is checked; only what `keep` returns is kept, in line order.
template <typename Keep>
auto CheckRoomsKeeping(const QVector<TRoomPath> &lines, int jobs, TBasis basis, Keep keep)
{
    return MakeInParallel(lines.size(), jobs, [&](qsizetype i) { return keep(CheckRoomLine(lines.at(i), basis)); });
}

} // namespace sorami
