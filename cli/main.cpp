#include "cli/checker.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    // No application object: the checker needs none, and the sheet module
    // makes the one it needs for drawing.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return sorami::RunChecker(args);
}
