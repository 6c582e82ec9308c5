// Many rooms in one process, against fair floors, in-process:
//   checking N rooms with one worker vs reading and splitting the same files
//   checking them with 8 workers vs with 1
//   the sheet of 100 rooms vs checking them plus an empty 101-page PDF
// The rooms are copies of the example projects. Arguments: rooms (default
// 10000), rounds (default 5); prints medians of the rounds.
#include "sheet/calc_sheet.h"
#include "summary/check_rooms.h"

#include <QByteArrayList>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace sorami;

namespace {

// Runs the work once on the calling thread and returns elapsed wall time in fractional
// milliseconds, from a clock that does not jump when the system time is set.
double Ms(const std::function<void()> &run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Works on its own copy, so sorting leaves the caller's round order alone. An even count gives the
// upper of the two middle values: 1, 2, 3, 4 gives 3. At least one value is required.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Collects a size from each timed job, so that the work has a visible result and cannot be
// optimised away. main also bases its exit code on it.
qsizetype g_sink = 0;

// The floor: every file's bytes read and split into lines, nothing else.
void ReadAndSplit(const QStringList &files)
{
    for (const QString &path : files) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            g_sink += f.readAll().split('\n').size();
    }
}

// Painting starts on a first page that is already there, so only the others are added: 101 pages
// take 100 newPage calls.
QByteArray EmptyPdf(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int i = 1; i < pages; ++i)
        writer.newPage();
    // The document is finished when painting ends, so this must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while the application object is built, so this has to be set
    // first. It lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rooms = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;

    QTemporaryDir dir;
    const QDir cases(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases"));
    QByteArrayList examples;
    for (const QString &name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(cases.filePath(name + QStringLiteral("/project.srm")));
        if (f.open(QIODevice::ReadOnly))
            examples.append(f.readAll());
    }
    QStringList files;
    for (int i = 0; i < rooms; ++i) {
        // Zero-padding to five digits, as in room00042.srm, keeps name order equal to number order
        // up to 99999.
        const QString path = dir.filePath(QStringLiteral("room%1.srm").arg(i, 5, 10, QLatin1Char('0')));
        QFile f(path);
        // The examples are dealt out in turn: with three of them, room 4 gets example 1.
        if (!f.open(QIODevice::WriteOnly) || f.write(examples.at(i % examples.size())) < 0)
            return 1;
        files.append(path);
    }

    // Ratios are taken within a round, so a slow spell of the machine affects both sides. Their
    // median can therefore differ slightly from the quotient of the two printed medians.
    std::vector<double> floor, one, eight, ratioOne, ratioJobs;
    for (int r = 0; r < rounds; ++r) {
        const double f = Ms([&] { ReadAndSplit(files); });
        const double a = Ms([&] { g_sink += CheckRooms(files, 1).size(); });
        const double b = Ms([&] { g_sink += CheckRooms(files, 8).size(); });
        floor.push_back(f);
        one.push_back(a);
        eight.push_back(b);
        ratioOne.push_back(a / f);
        ratioJobs.push_back(a / b);
    }
    std::printf("%d rooms: check, 1 job %.1f ms vs read and split %.1f ms: x%.2f (goal <= 3)\n", rooms,
                Median(one), Median(floor), Median(ratioOne));
    std::printf("%d rooms: check, 8 jobs %.1f ms: %.2f times faster than 1 job (goal >= 4 with 8+ processors)\n",
                rooms, Median(eight), Median(ratioJobs));

    // With fewer than 100 rooms this holds just those there are, while the labels and the empty
    // PDF keep their fixed sizes.
    const QStringList hundred = files.mid(0, 100);
    std::vector<double> sheet, base, ratioSheet;
    for (int r = 0; r < rounds; ++r) {
        QVector<TRoomResult> checked;
        const double s = Ms([&] {
            g_sink += CalculationSheetPdf(CheckRooms(hundred, 1), QDateTime::currentDateTime(), false).size();
        });
        // The sheet's time includes its own check of the rooms, so the base has to include one
        // too.
        const double c = Ms([&] { checked = CheckRooms(hundred, 1); }) + Ms([&] { g_sink += EmptyPdf(101).size(); });
        sheet.push_back(s);
        base.push_back(c);
        ratioSheet.push_back(s / c);
    }
    std::printf("sheet of 100 rooms %.1f ms vs checking them and an empty 101-page PDF %.1f ms: x%.2f (goal < 2)\n",
                Median(sheet), Median(base), Median(ratioSheet));
    return g_sink == 0 ? 1 : 0;
}
