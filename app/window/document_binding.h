#pragma once

#include "app/window/control_index.h"

#include "project/document_fields.h"
#include "project/room_project.h"

#include <functional>
#include <vector>

class QObject;
class QStringListModel;

namespace sorami {

// The room document and the window's controls: every field of the field
// table is read from and written to the control it names, of the widget
// type its kind gives. Writing sets exactly the document's selection and
// text on each box.
class TDocumentBinding final
{
public:
    // Finds every bound control among the window's named controls; a
    // missing one, or one of another type, ends the program (the window is
    // built wrong).
    explicit TDocumentBinding(const TControlIndex &controls);

    TRoomProject Read() const;
    void Write(const TRoomProject &doc);
    // Calls `edited` whenever a bound control may have changed, by the user
    // or by Write; the panels change only by commands, which write them.
    void WatchEdits(QObject *context, const std::function<void()> &edited) const;

private:
    // The control of one field in one tab row.
    struct TBoundControl
    {
        const TDocumentField *field;
        size_t row;
        QObject *control;
    };

    void ReadControl(const TBoundControl &bound, TRoomProject &doc) const;
    void WriteControl(const TBoundControl &bound, const TRoomProject &doc);

    QStringListModel *m_pickModel = nullptr; // the symbol boxes' entries, owned by the window
    std::vector<TBoundControl> m_controls;
};

} // namespace sorami
