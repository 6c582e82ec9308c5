#include "app/window/save_path.h"

#include "platform/room_paths.h"

#include <QDir>
#include <QFileInfo>

namespace sorami {

QString FilterSuffix(const QString &filter)
{
    const QString pattern = filter.section(QLatin1Char('|'), -1);
    if (!pattern.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = pattern.mid(2);
    return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
}

std::optional<QString> ChooseSavePath(Platform &platform, QWidget *parent, TFileDialogState &state,
                                      const QString &never)
{
    const QString suffix = FilterSuffix(state.filter);
    state.defaultSuffix = suffix;
    for (;;) {
        const std::optional<QString> chosen = platform.SaveFileDialog(parent, state);
        if (!chosen)
            return std::nullopt;
        QString path = *chosen;
        // "洋室6.5畳" has a suffix too, but not one 開く lists.
        if (!suffix.isEmpty() && !path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
            path += QLatin1Char('.') + suffix;
        if (!never.isEmpty() && SameFile(path, never)) {
            platform.InformationBox(parent, QDir::toNativeSeparators(path)
                                                + QStringLiteral(" は建具リストのファイルです。別の名前を選んでください。"));
            state.fileName = path;
            continue;
        }
        if (!QFileInfo::exists(path) || platform.ConfirmReplace(parent, path))
            return path;
        state.fileName = path;
    }
}

} // namespace sorami
