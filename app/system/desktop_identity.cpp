#include "app/system/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>

namespace sorami {

void SetDesktopIdentity(QGuiApplication &app)
{
    // Also the AppStream component's identifier.
    app.setDesktopFileName(QStringLiteral("invalid.sorami.sorami"));
    // The rendered sizes of the installed icon, built in: the program finds
    // them whether it runs installed or from the build folder.
    QIcon icon;
    for (const int size : {48, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/sorami.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

} // namespace sorami
