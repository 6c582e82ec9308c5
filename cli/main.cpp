#include "cli/checker.h"

#include <QByteArrayList>

int main(int argc, char *argv[])
{
    // No application object: the checker needs none, and the sheet module
    // makes the one it needs for drawing.
    QByteArrayList args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    return sorami::RunChecker(args);
}
