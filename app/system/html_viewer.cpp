#include "app/system/html_viewer.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace sorami {
namespace {

// xdg-mime is a shell script that reads a few small files.
constexpr int kQueryMilliseconds = 5000;

// The entry's file: its identifier is its path below an applications
// folder with each "/" made "-", so "kde4-konqbrowser.desktop" may be
// kde4/konqbrowser.desktop.
QString FindDesktopEntry(const QString &id)
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : folders) {
        const QString direct = folder + u'/' + id;
        if (QFileInfo(direct).isFile())
            return direct;
    }
    for (const QString &folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QString(path.mid(folder.size() + 1)).replace(u'/', u'-') == id)
                return path;
        }
    }
    return QString();
}

} // namespace

THtmlViewer QueryHtmlViewer()
{
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    const QString id = QString::fromUtf8(query.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    // Only a plain entry name is looked up, never a path.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(u'/') || id.startsWith(u'.'))
        return {};
    QFile entry(FindDesktopEntry(id));
    if (entry.fileName().isEmpty() || !entry.open(QIODevice::ReadOnly))
        return {};

    THtmlViewer viewer;
    viewer.kind = THtmlViewer::Kind::NotBrowser;
    QString name;
    QString japaneseName;
    bool inMainGroup = false;
    const QStringList lines = QString::fromUtf8(entry.read(1 << 20)).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"Categories" && value.split(u';').contains(QLatin1String("WebBrowser")))
            viewer.kind = THtmlViewer::Kind::Browser;
        else if (key == u"Name")
            name = value;
        else if (key == u"Name[ja]")
            japaneseName = value;
    }
    viewer.name = !japaneseName.isEmpty() ? japaneseName : !name.isEmpty() ? name : id.chopped(8);
    return viewer;
}

} // namespace sorami
