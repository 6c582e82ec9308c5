// Project-file speed against its floor, and the three checks on a full room.
//
// For 10,000 and 100,000 fitting rows: building the file's bytes, writing
// it (atomically, as the program does) and reading it back, each against
// the floor of reading the same bytes and splitting them into lines, and
// the write also against writing the same bytes plainly. Each figure is
// the median of `repeats` runs (first argument, default 15).
//
// For peak memory, which only a whole process shows, one run does one step:
//   file_bench make ROWS PATH   writes a project file of ROWS fitting rows
//   file_bench read PATH        reads it as the program does
//   file_bench floor PATH       reads the same bytes and splits them into lines
//   file_bench idle             starts and stops, for the process's own share
#include "checks/daylight_check.h"
#include "checks/prompter.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "fittings/fitting_list.h"
#include "project/combo_rules.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace sorami;

namespace {

double MedianMs(int repeats, const std::function<void()> &run)
{
    std::vector<double> ms;
    run(); // warm-up: page cache, allocator
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

TRoomProject RoomWithRows(int fittingRows)
{
    QStringList lines;
    lines.reserve(fittingRows);
    for (int k = 1; k <= fittingRows; ++k)
        lines << QStringLiteral("AW%1,1.8,1.69,1").arg(k);
    TRoomProject doc = StartupProject();
    FillFromCatalogueLines(doc.fittings, lines);
    doc.buildingName = QStringLiteral("〇〇邸新築工事");
    doc.roomName = QStringLiteral("洋室1");
    doc.floorAreaText = QStringLiteral("12.5");
    return doc;
}

// Keeps a result alive so the compiler cannot drop the work.
volatile qsizetype g_sink = 0;

void FileFigures(int fittingRows, int repeats, const QString &folder)
{
    const TRoomProject doc = RoomWithRows(fittingRows);
    const QString path = folder + QStringLiteral("/room.srm");
    const QString plainPath = folder + QStringLiteral("/plain.srm");
    WriteProjectFile(doc, path);
    const QByteArray bytes = ProjectFileBytes(doc);

    const double floorRead = MedianMs(repeats, [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        g_sink = f.readAll().split('\n').size();
    });
    const double floorWrite = MedianMs(repeats, [&] {
        QFile f(plainPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    });
    const double build = MedianMs(repeats, [&] { g_sink = ProjectFileBytes(doc).size(); });
    const double write = MedianMs(repeats, [&] { WriteProjectFile(doc, path); });
    TRoomProject opened = StartupProject();
    const double read = MedianMs(repeats, [&] {
        opened = StartupProject();
        ReadProjectFile(opened, path);
        g_sink = opened.fittings.rows.size();
    });
    if (CatalogueLines(opened.fittings) != CatalogueLines(doc.fittings))
        std::abort();

    std::printf("%7d rows, %8.2f MB: floor read+split %8.3f ms, plain write %8.3f ms\n", fittingRows,
                bytes.size() / 1e6, floorRead, floorWrite);
    std::printf("    ProjectFileBytes %8.3f ms (%5.2fx floor)\n", build, build / floorRead);
    std::printf("    WriteProjectFile %8.3f ms (%5.2fx floor, %5.2fx plain write)\n", write, write / floorRead,
                write / floorWrite);
    std::printf("    ReadProjectFile  %8.3f ms (%5.2fx floor)\n", read, read / floorRead);
}

class SilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

void CheckFigures(int repeats)
{
    TRoomProject doc = RoomWithRows(6);
    for (int r = 0; r < kTabRows; ++r) {
        const int pick = r % 6;
        TDaylightInputRow &day = doc.daylightRows[static_cast<size_t>(r)];
        SelectPosition(day.fittingIndex, day.symbol, pick, doc.fittings.pickList);
        day.horizontalDistanceText = QStringLiteral("1.5");
        day.verticalDistanceText = QStringLiteral("2.5");
        day.quantityText = QStringLiteral("2");
        TVentInputRow &vent = doc.ventRows[static_cast<size_t>(r)];
        SelectPosition(vent.fittingIndex, vent.symbol, pick, doc.fittings.pickList);
        vent.quantityText = QStringLiteral("2");
        TSmokeInputRow &smoke = doc.smokeRows[static_cast<size_t>(r)];
        SelectPosition(smoke.fittingIndex, smoke.symbol, pick, doc.fittings.pickList);
        smoke.effectiveHeightText = QStringLiteral("0.6");
        smoke.quantityText = QStringLiteral("2");
    }
    SilentPrompter prompter;
    TDaylightCalc day;
    TVentCalc vent;
    TSmokeCalc smoke;
    const double ms = MedianMs(repeats * 20, [&] {
        TRoomProject room = doc;
        CalculateDaylight(room, day, prompter);
        CalculateVent(room, vent, prompter);
        CalculateSmoke(room, smoke, prompter);
    });
    if (day.usedRows != kTabRows)
        std::abort();
    std::printf("three checks, ten rows each: %.4f ms\n", ms);
}

} // namespace

// One step for a process of its own; -1 when `argv` names none.
int RunStep(int argc, char *argv[])
{
    const QByteArray step = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (step == "idle")
        return 0;
    if (step == "make" && argc == 4) {
        WriteProjectFile(RoomWithRows(std::atoi(argv[2])), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (step == "read" && argc == 3) {
        TRoomProject opened = StartupProject();
        ReadProjectFile(opened, QString::fromLocal8Bit(argv[2]));
        g_sink = opened.fittings.rows.size();
        return 0;
    }
    if (step == "floor" && argc == 3) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QList<QByteArray> lines = f.readAll().split('\n');
        g_sink = lines.size();
        return 0;
    }
    return -1;
}

int main(int argc, char *argv[])
{
    if (const int status = RunStep(argc, argv); status >= 0)
        return status;
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    FileFigures(10000, repeats, folder.path());
    FileFigures(100000, repeats, folder.path());
    CheckFigures(repeats);
    return 0;
}
