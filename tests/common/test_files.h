#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace sorami::test {

// A file's bytes; a file that cannot be read gives a marker no test expects,
// so it is never mistaken for an empty file.
inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Writes a fixture file; false when it could not be written whole.
inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Writes a fixture file the test cannot go on without; aborts the test
// program when it could not be written whole.
inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    if (!WriteAll(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
}

#ifdef SORAMI_ACCEPTANCE_DIR
// The project file of one of the example cases, by its folder's name.
inline QByteArray CaseFile(const QString &name)
{
    return ReadAll(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases/") + name + QStringLiteral("/project.srm"));
}
#endif

} // namespace sorami::test
