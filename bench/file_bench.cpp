// Project-file speed against its floor, and the three checks on a full room.
//
// For 10,000, 100,000 and 300,000 fitting rows: building the file's bytes, writing
// it (atomically, as the program does) and reading it back, each against
// the floor of reading the same bytes and splitting them into lines, and
// the write also against writing the same bytes plainly. The steps take
// turns, one of each per round, over `repeats` rounds (first argument,
// default 31); times are medians, ratios the median of each round's ratio.
//
// For peak memory, which only a whole process shows, one run does one step:
//   file_bench make ROWS PATH   writes a project file of ROWS fitting rows
//   file_bench read PATH        reads it as the program does; a file the
//                               reader refuses (too large) exits with 2,
//                               the message on stderr
//   file_bench floor PATH       reads the same bytes and splits them into lines
//   file_bench idle             starts and stops, for the process's own share
//   file_bench catalogue-floor TE_TXT
//                               what any catalogue of the list's type holds,
//                               without a cell: te.txt's bytes read, decoded
//                               and split into line views, and as many empty
//                               rows, snapshot lines and pick entries
#include "checks/daylight_check.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "fittings/fitting_list.h"
#include "platform/file_io.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"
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

// Times every step once per round, a warm-up round first and then
// `repeats` rounds, so a change in the machine's speed falls on all steps
// of a round alike; times[step][round] in ms.
std::vector<std::vector<double>> Rounds(int repeats, const std::vector<std::function<void()>> &steps)
{
    std::vector<std::vector<double>> times(steps.size());
    for (int round = 0; round <= repeats; ++round) {
        for (size_t k = 0; k < steps.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            steps[k]();
            const auto end = std::chrono::steady_clock::now();
            if (round > 0)
                times[k].push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    return times;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median over rounds of a[round] / b[round].
double MedianRatio(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return Median(ratios);
}

void FileFigures(int fittingRows, int repeats, const QString &folder)
{
    const TRoomProject doc = RoomWithRows(fittingRows);
    const QString path = folder + QStringLiteral("/room.srm");
    const QString plainPath = folder + QStringLiteral("/plain.srm");
    const QByteArray bytes = ProjectFileBytes(doc);
    // Written from its bytes: the program refuses to save a file over the
    // readers' limit, but such a file can still reach the reader.
    WriteFileAtomically(path, bytes);
    TRoomProject opened = StartupProject();
    // A file the reader refuses is a figure too, not the end of the run.
    try {
        ReadProjectFile(opened, path);
    } catch (const SoramiError &error) {
        std::printf("%7d rows, %8.2f MB: refused: %s\n", fittingRows, bytes.size() / 1e6,
                    qPrintable(error.message()));
        return;
    }

    // Each step next to its floor.
    enum Step { FloorRead, Read, Build, FloorWrite, Write };
    const std::vector<std::vector<double>> ms = Rounds(repeats, {
        [&] {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                std::abort();
            g_sink = f.readAll().split('\n').size();
        },
        [&] {
            opened = StartupProject();
            ReadProjectFile(opened, path);
            g_sink = opened.fittings.rows.size();
        },
        [&] { g_sink = ProjectFileBytes(doc).size(); },
        [&] {
            QFile f(plainPath);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
                std::abort();
        },
        [&] { WriteProjectFile(doc, path); },
    });
    if (CatalogueLines(opened.fittings) != CatalogueLines(doc.fittings))
        std::abort();
    // Apart, so its memory does not change what the steps above find: the
    // floor plus the empty rows the list's type holds for as many lines,
    // which no reader of this type goes below.
    const auto readAndSplit = [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        return f.readAll().split('\n');
    };
    const std::vector<std::vector<double>> typeFloor = Rounds(repeats, {
        [&] { g_sink = readAndSplit().size(); },
        [&] {
            const QList<QByteArray> lines = readAndSplit();
            const QVector<TFittingRow> rows(lines.size());
            g_sink = lines.size() + rows.size();
        },
    });

    std::printf("%7d rows, %8.2f MB: floor read+split %8.3f ms, plain write %8.3f ms\n", fittingRows,
                bytes.size() / 1e6, Median(ms[FloorRead]), Median(ms[FloorWrite]));
    std::printf("    ProjectFileBytes %8.3f ms (%5.2fx floor)\n", Median(ms[Build]),
                MedianRatio(ms[Build], ms[FloorRead]));
    std::printf("    WriteProjectFile %8.3f ms (%5.2fx floor, %5.2fx plain write)\n", Median(ms[Write]),
                MedianRatio(ms[Write], ms[FloorRead]), MedianRatio(ms[Write], ms[FloorWrite]));
    std::printf("    ReadProjectFile  %8.3f ms (%5.2fx floor)\n", Median(ms[Read]), MedianRatio(ms[Read], ms[FloorRead]));
    std::printf("    floor with as many empty rows as lines %8.3f ms (%5.2fx floor)\n", Median(typeFloor[1]),
                MedianRatio(typeFloor[1], typeFloor[0]));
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
        WriteFileAtomically(QString::fromLocal8Bit(argv[3]), ProjectFileBytes(RoomWithRows(std::atoi(argv[2]))));
        return 0;
    }
    if (step == "read" && argc == 3) {
        TRoomProject opened = StartupProject();
        try {
            ReadProjectFile(opened, QString::fromLocal8Bit(argv[2]));
        } catch (const SoramiError &error) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(error.message()));
            return 2;
        }
        g_sink = opened.fittings.rows.size();
        return 0;
    }
    if (step == "catalogue-floor" && argc == 3) {
        const QByteArray bytes = ReadFileBytes(QString::fromLocal8Bit(argv[2]));
        const QString text = DecodeTextFile(bytes);
        const QList<QStringView> lines = SplitLineViews(text);
        TFittingList list;
        list.rows.resize(lines.size());
        list.snapshot.resize(lines.size());
        list.pickList.resize(lines.size());
        list.pickRows.resize(lines.size());
        g_sink = list.rows.size() + lines.size() + bytes.size();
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
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    FileFigures(10000, repeats, folder.path());
    FileFigures(100000, repeats, folder.path());
    FileFigures(300000, repeats, folder.path());
    CheckFigures(repeats);
    return 0;
}
