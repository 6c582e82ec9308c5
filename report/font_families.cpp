/*
 * Chooses the font families for the program's texts by checking a fixed preference list against
 * the installed fonts.
 */
#include "report/font_families.h"

#include <QFontDatabase>

namespace sorami {

QStringList JapaneseFaceFamilies()
{
    return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),    QStringLiteral("IPAPGothic"),
            QStringLiteral("IPAexGothic"),      QStringLiteral("TakaoGothic"),  QStringLiteral("TakaoPGothic"),
            QStringLiteral("VL Gothic"),        QStringLiteral("VL PGothic"),   QStringLiteral("Sawarabi Gothic"),
            QStringLiteral("UmePlus Gothic"),   QStringLiteral("Droid Sans Fallback")};
}

QStringList SignFaceFamilies()
{
    return {QStringLiteral("DejaVu Sans")};
}

QStringList InstalledTextFamilies()
{
    // Worked out once, on the first call, so fonts installed while the program runs are not
    // noticed. The font database needs a QGuiApplication by then.
    static const QStringList families = [] {
        const QStringList wanted = JapaneseFaceFamilies() + SignFaceFamilies();
        const QStringList installed = QFontDatabase::families();
        QStringList present;
        // Going through the wanted names, not the installed ones, keeps the order of preference.
        for (const QString &family : wanted) {
            if (installed.contains(family))
                present.append(family);
        }
        return present.isEmpty() ? wanted : present;
    }();
    return families;
}

} // namespace sorami
