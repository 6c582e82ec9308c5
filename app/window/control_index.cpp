#include "app/window/control_index.h"

#include <QWidget>

namespace sorami {

TControlIndex IndexControls(const QWidget &window)
{
    TControlIndex index;
    const QList<QObject *> all = window.findChildren<QObject *>();
    for (QObject *object : all) {
        if (!object->objectName().isEmpty() && !index.contains(object->objectName()))
            index.insert(object->objectName(), object);
    }
    return index;
}

} // namespace sorami
