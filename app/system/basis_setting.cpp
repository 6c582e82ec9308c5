#include "app/system/basis_setting.h"

#include "platform/sorami_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace sorami {
namespace {

const QString kBasisKey = QStringLiteral("calculation/basis");
const QString kClassicValue = QStringLiteral("classic");
const QString kLawValue = QStringLiteral("law");

} // namespace

QString BasisSettingsPath()
{
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is to be ignored, as the base directory rules say.
    if (home.isEmpty() || QDir::isRelativePath(home))
        home = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(home + QStringLiteral("/sorami/sorami.conf"));
}

TBasis LoadBasis(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return TBasis::Classic;
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(kBasisKey).toString() == kLawValue ? TBasis::Law : TBasis::Classic;
}

void SaveBasis(const QString &path, TBasis basis)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kBasisKey, basis == TBasis::Law ? kLawValue : kClassicValue);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw SoramiError(QStringLiteral("計算基準を設定ファイル ") + QDir::toNativeSeparators(path)
                          + QStringLiteral(" に保存できませんでした。次に起動したときは以前の計算基準になります"));
}

} // namespace sorami
