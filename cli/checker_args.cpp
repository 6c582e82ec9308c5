#include "cli/checker_args.h"

#include "platform/sorami_error.h"

namespace sorami {

QString CheckerUsage()
{
    return QStringLiteral("usage: sorami-check [--save OUT.srm] PROJECT.srm");
}

TCheckerArgs ParseCheckerArgs(const QStringList &args)
{
    TCheckerArgs parsed;
    bool haveProject = false;
    bool haveSave = false;
    bool optionsEnded = false;
    const auto takeSavePath = [&](const QString &path) {
        if (haveSave)
            throw SoramiError(QStringLiteral("--save is given more than once"));
        if (path.isEmpty())
            throw SoramiError(QStringLiteral("--save needs the name of the file to write"));
        parsed.savePath = path;
        haveSave = true;
    };

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            if (arg == u"--") {
                optionsEnded = true;
            } else if (arg == u"--help" || arg == u"-h") {
                parsed.help = true;
            } else if (arg == u"--save") {
                if (i + 1 >= args.size())
                    throw SoramiError(QStringLiteral("--save needs the name of the file to write"));
                takeSavePath(args.at(++i));
            } else if (arg.startsWith(QLatin1String("--save="))) {
                takeSavePath(arg.mid(7));
            } else {
                throw SoramiError(QStringLiteral("unknown option ") + arg);
            }
            continue;
        }
        if (haveProject)
            throw SoramiError(QStringLiteral("only one project file can be checked at a time"));
        if (arg.isEmpty())
            throw SoramiError(QStringLiteral("the project file name is empty"));
        parsed.projectPath = arg;
        haveProject = true;
    }
    if (!haveProject && !parsed.help)
        throw SoramiError(QStringLiteral("no project file given"));
    return parsed;
}

} // namespace sorami
