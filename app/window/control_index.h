#pragma once

#include <QHash>
#include <QString>

class QObject;
class QWidget;

namespace sorami {

// The window's named controls by objectName, gathered in one walk of its
// widget tree (the first of a name wins), so that finding two hundred of
// them is not two hundred walks.
using TControlIndex = QHash<QString, QObject *>;
TControlIndex IndexControls(const QWidget &window);

} // namespace sorami
