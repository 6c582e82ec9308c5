#include "cli/sheet_loader.h"

#include "platform/sorami_error.h"
#include "sheet/sheet_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace sorami {
namespace {

// Only the folders of the checker's own installation are searched, never
// the current folder or a library path from the environment.
QStringList ModuleCandidates()
{
    const QString exeDir = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return {exeDir + u'/' + QLatin1String(kSheetModuleName),
            QDir::cleanPath(exeDir + QStringLiteral("/../") + QStringLiteral(SORAMI_SHEET_MODULE_DIR) + u'/'
                            + QLatin1String(kSheetModuleName))};
}

} // namespace

void WriteSheetThroughModule(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise,
                             const QString &path)
{
    TSheetOptions options;
    options.moment = moment;
    options.advise = advise;
    WriteSheetThroughModule(rooms, options, path);
}

void WriteSheetThroughModule(const QVector<TRoomResult> &rooms, const TSheetOptions &options, const QString &path)
{
    for (const QString &candidate : ModuleCandidates()) {
        if (!QFileInfo::exists(candidate + QStringLiteral(".so")))
            continue;
        QLibrary module(candidate);
        const auto write = reinterpret_cast<SoramiWriteCalculationSheetFunction>(module.resolve(kSheetEntryName));
        if (!write)
            throw SoramiError(QStringLiteral("計算書のモジュールを読み込めません: ") + module.errorString());
        QString error;
        if (write(&rooms, &options, &path, &error) != 0)
            throw SoramiError(error);
        return;
    }
    throw SoramiError(QStringLiteral("計算書のモジュール %1 が見つかりません").arg(ModuleCandidates().constFirst()));
}

} // namespace sorami
