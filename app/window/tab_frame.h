#pragma once

#include <QString>
#include <QStringList>

#include <array>

class QPushButton;
class QWidget;

namespace sorami {

// Tops of the ten input rows, shared by the three tab pages.
inline constexpr std::array<int, 10> kRowTops = {108, 134, 160, 187, 213, 240, 266, 293, 319, 346};

// The control names of the parts every tab page has.
struct TTabFrameNames
{
    QString inputShape;
    QString resultShape;
    QStringList separators;  // ten, may be empty
    QString verdictPanel;
    QString verdictCaption;
    QString sumPanel;
    QString sumLabel;
    QString calculateButton; // 計　算
    QString commitButton;    // 決　定
    QString clearButton;     // クリア
    QString headingLabel;
    QString headingText;
    QStringList rowLabels;   // ten
    QStringList rowLabelTexts;
};

// The buttons every tab page has.
struct TTabButtons
{
    QPushButton *calculate = nullptr; // 計　算
    QPushButton *commit = nullptr;    // 決　定
    QPushButton *clear = nullptr;     // クリア
};

// The shared layout: light green input area, green result band, verdict
// and sum panels, the three buttons, row marks and separator lines.
TTabButtons BuildTabFrame(QWidget *page, const TTabFrameNames &names);

} // namespace sorami
