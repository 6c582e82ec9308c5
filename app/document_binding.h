#pragma once

#include "app/control_index.h"

#include "project/room_project.h"

#include <QHash>
#include <QString>

#include <array>

class QCheckBox;
class QObject;
class QLabel;
class QLineEdit;
class QStringListModel;
class QWidget;

namespace sorami {

class TFittingGridModel;
class TPickBox;
class TRadioGroup;

// The room document and the window's controls: every field of TRoomProject
// is read from and written to the control its row of the control-name tables
// names. Writing sets exactly the document's selection and text on each box.
class TDocumentBinding final
{
public:
    // Finds every bound control among the window's named controls; a
    // missing one ends the program (the window is built wrong).
    explicit TDocumentBinding(const TControlIndex &controls);

    TRoomProject Read() const;
    void Write(const TRoomProject &doc);

private:
    struct DaylightRow
    {
        TPickBox *symbol;
        QLineEdit *horizontal;
        QLineEdit *vertical;
        TPickBox *spec;
        QCheckBox *road;
        QLineEdit *quantity;
        QLabel *result;
    };
    struct VentRow
    {
        TPickBox *symbol;
        QLineEdit *quantity;
        QLabel *result;
    };
    struct SmokeRow
    {
        TPickBox *symbol;
        QLineEdit *effectiveHeight;
        QLineEdit *quantity;
        QLabel *result;
    };

    QStringListModel *m_pickModel = nullptr; // the symbol boxes' entries, owned by the window
    QLineEdit *m_buildingName;
    QLineEdit *m_roomName;
    QLineEdit *m_floorArea;
    QCheckBox *m_selectDaylight;
    QCheckBox *m_selectVentilation;
    QCheckBox *m_selectSmoke;
    TRadioGroup *m_zoning;
    TRadioGroup *m_ratio;
    std::array<DaylightRow, kTabRows> m_daylight;
    QLabel *m_daylightVerdict;
    QLabel *m_daylightSum;
    QCheckBox *m_fireRoom;
    std::array<VentRow, kTabRows> m_vent;
    QLabel *m_ventVerdict;
    QLabel *m_ventSum;
    std::array<SmokeRow, kTabRows> m_smoke;
    QLabel *m_smokeVerdict;
    QLabel *m_smokeSum;
    TFittingGridModel *m_fittings;
};

} // namespace sorami
