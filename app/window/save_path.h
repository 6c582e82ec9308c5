#pragma once

#include "app/system/platform.h"

#include <QString>

#include <optional>

class QWidget;

namespace sorami {

// The suffix a filter's pattern gives its files: "srm" for
// "Sorami(*.srm)|*.srm"; empty for a filter without one.
QString FilterSuffix(const QString &filter);

// The save dialog of every command that writes a file the user names: a
// name that does not end in the filter's suffix gets it (a file 開く would
// not list is no file the user can find again), and an existing file is
// replaced only when the user says so; いいえ shows the dialog again at that
// name. `state` keeps what the dialog was last shown with. Nothing when the
// user cancels.
std::optional<QString> ChooseSavePath(Platform &platform, QWidget *parent, TFileDialogState &state);

} // namespace sorami
