#include "app/system/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sorami {

bool InstallQtJapanese(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    // By name, not by QLocale(): the user's locale must not choose.
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace sorami
