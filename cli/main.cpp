#include "cli/checker.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return sorami::RunChecker(QCoreApplication::arguments().mid(1));
}
