// The calculation sheet alone, for a count of rooms or for one room with a
// very long building name; scripts/bench.sh runs it under callgrind, which
// counts only the sheet itself (the rooms are checked before it starts).
//   sheet_bench rooms N      the sheet of N rooms, copies of the examples
//   sheet_bench name LENGTH  the sheet of one room whose building name is
//                            LENGTH characters long
// Prints the milliseconds, pages and bytes of the sheet; a third argument
// names a file to write the sheet to, for looking at it.
#include "project/project_file.h"
#include "room/room_check.h"
#include "sheet/calc_sheet.h"
#include "summary/room_totals.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstring>

using namespace sorami;

namespace {

QByteArrayList Examples()
{
    const QDir cases(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases"));
    QByteArrayList examples;
    for (const QString &name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(cases.filePath(name + QStringLiteral("/project.srm")));
        if (f.open(QIODevice::ReadOnly))
            examples.append(f.readAll());
    }
    return examples;
}

// The room of `bytes` with its building and room names replaced, as the
// file 名前を付けて保存 would write holds them.
TRoomResult Room(const QByteArray &bytes, const QString &file, const QString &building, const QString &room)
{
    TRoomProject doc = CheckRoomBytes(bytes, file).document;
    doc.buildingName = building;
    doc.roomName = room;
    return CheckRoomBytes(ProjectFileBytes(doc), file);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc > 4 || (std::strcmp(argv[1], "rooms") != 0 && std::strcmp(argv[1], "name") != 0)) {
        std::fprintf(stderr, "usage: sheet_bench rooms N | name LENGTH [OUT.pdf]\n");
        return 2;
    }
    const bool byRooms = std::strcmp(argv[1], "rooms") == 0;
    const int count = std::atoi(argv[2]);
    const QByteArrayList examples = Examples();
    if (examples.isEmpty())
        return 1;

    QVector<TRoomResult> rooms;
    if (byRooms) {
        for (int i = 0; i < count; ++i)
            rooms.append(Room(examples.at(i % examples.size()),
                              QStringLiteral("house/%1F/room%2.srm").arg(i / 20 + 1).arg(i, 5, 10, QLatin1Char('0')),
                              QStringLiteral("見本邸"),
                              QStringLiteral("%1号室 洋室%2").arg(i + 1).arg(i % 10)));
    } else {
        QString name;
        name.reserve(count);
        const QString pattern = QStringLiteral("見本邸 Sorami 東棟、");
        while (name.size() < count)
            name += pattern.at(name.size() % pattern.size());
        QFile f(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases/ex_worked_all_three/project.srm"));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        rooms.append(Room(f.readAll(), QStringLiteral("house/洋室1.srm"), name, QStringLiteral("洋室1")));
    }

    const QDateTime moment(QDate(2026, 12, 24), QTime(9, 5, 3));
    const auto start = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    const QByteArray pdf = CalculationSheetPdf(rooms, moment, true);
    CALLGRIND_TOGGLE_COLLECT;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s %d: %.1f ms, %lld bytes, %lld pages\n", argv[1], count, ms, static_cast<long long>(pdf.size()),
                static_cast<long long>(pdf.count("/Type /Page") - pdf.count("/Type /Pages")));
    if (argc == 4) {
        QFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
            return 1;
    }
    return pdf.startsWith("%PDF-") ? 0 : 1;
}
