#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace sorami {

// Reads a whole file; throws SoramiError "ファイル %s は開けません。 %s "
// (full path, reason) when it cannot be opened or read.
QByteArray ReadFileBytes(const QString &path);

// Writes a whole file atomically: a temporary file in the same folder is
// renamed over the target, so a failed write leaves the old file whole.
// Throws SoramiError "ファイル "%s" を作成できません。%s" (full path, reason).
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Test seam: called after the temporary file is written and before it is
// renamed; returning false makes the write fail there.
using BeforeRenameHook = std::function<bool(const QString &targetPath)>;
void SetBeforeRenameHook(BeforeRenameHook hook);

// Makes `folder` the current folder; throws the I/O error when it cannot.
void GoBackToFolder(const QString &folder);

// The full path of a name relative to the current folder, as messages show it.
QString FullPath(const QString &path);

} // namespace sorami
