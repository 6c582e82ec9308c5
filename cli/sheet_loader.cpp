#include "cli/sheet_loader.h"

#include "platform/sorami_error.h"
#include "sheet/sheet_module.h"
#include "sorami_version.h"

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
    const QString file = QLatin1String(kSheetModuleName) + QStringLiteral(".so");
    return {exeDir + u'/' + file,
            QDir::cleanPath(exeDir + QStringLiteral("/../") + QStringLiteral(SORAMI_SHEET_MODULE_DIR) + u'/' + file)};
}

// The module of this checker's installation; throws SoramiError when there
// is none, or it cannot be loaded or belongs to another version.
const TSheetModule &SheetModule()
{
    for (const QString &candidate : ModuleCandidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary library(candidate);
        // Every symbol bound now: a module that needs what this checker
        // lacks fails here, not halfway through a sheet.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto entry = reinterpret_cast<SoramiSheetModuleFunction>(library.resolve(kSheetEntryName));
        if (!entry)
            throw SoramiError(QStringLiteral("計算書のモジュールを読み込めません: ") + library.errorString());
        const TSheetModule *module = entry(kVersionText);
        if (!module)
            throw SoramiError(QStringLiteral("計算書のモジュール %1 は sorami-check %2 のものではありません。"
                                             "%3 パッケージを sorami-check と同じ版で入れてください")
                                  .arg(candidate, QLatin1String(kVersionText), QLatin1String(kSheetPackageName)));
        return *module;
    }
    throw SoramiError(QStringLiteral("計算書を書くには %1 パッケージを入れてください").arg(QLatin1String(kSheetPackageName)));
}

} // namespace

void WriteSheetThroughModule(const QVector<TRoomResult> &rooms, const TSheetOptions &options, const QString &path)
{
    QString error;
    if (SheetModule().writeSheet(rooms, options, path, error) != 0)
        throw SoramiError(error);
}

} // namespace sorami
