#include "cli/save_target.h"

#include "platform/room_paths.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QFile>

#include <sys/stat.h>

namespace sorami {

QString SaveTargetRefusal(const QString &path, const QString &projectPath)
{
    struct stat st {};
    // A new file, or a folder or device, which the writer refuses itself.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    if (FileIdOf(projectPath) == FileIdOf(st))
        return QStringLiteral("--save に指定した %1 は確認するプロジェクトファイルです（上書きしません）").arg(path);
    try {
        TRoomProject scratch = StartupProject();
        ReadProjectFile(scratch, path);
    } catch (const SoramiError &error) {
        return QStringLiteral("--save に指定した %1 は Sorami のプロジェクトファイルとして読めません（上書きしません）: %2")
            .arg(path, error.message());
    }
    return {};
}

} // namespace sorami
