// The law basis's share of a summary, for an instruction counter
// (valgrind --tool=callgrind): both runs read the rooms and check them in the
// classic basis; with "law" each room's ticked checks are also computed in
// the law basis from the same snapshot and compared, as the summary does
// when it keeps results. Arguments: rooms (default 10000), classic|law
// (default law).
#include "platform/prompter.h"
#include "project/project_file.h"
#include "summary/room_totals.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sorami;

namespace {

class SilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    const int rooms = argc > 1 ? std::atoi(argv[1]) : 10000;
    const bool law = argc <= 2 || std::strcmp(argv[2], "law") == 0;

    const QDir cases(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases"));
    QByteArrayList examples;
    for (const QString &name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(cases.filePath(name + QStringLiteral("/project.srm")));
        if (f.open(QIODevice::ReadOnly))
            examples.append(f.readAll());
    }
    if (examples.isEmpty())
        return 1;

    int differs = 0;
    for (int i = 0; i < rooms; ++i) {
        TRoomProject doc = ParseProjectFile(examples.at(i % examples.size()), StartupProject());
        TCalcLog log;
        SilentPrompter prompter;
        // Only a caller that keeps results has the law basis computed and compared.
        QVector<TCheckResult> results;
        try {
            RunTickedChecks(doc, log, prompter, law ? &results : nullptr);
        } catch (const std::exception &) {
            continue;
        }
        for (const TCheckResult &result : results)
            differs += result.lawDifference.differs;
    }
    std::printf("%d rooms, %d checks differ\n", rooms, differs);
    return 0;
}
