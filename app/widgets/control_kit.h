#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sorami {

class TPickBox;

// Colours of the designed window.
namespace colours {
inline const QColor kTopBar(179, 255, 179);
inline const QColor kSilver(192, 192, 192);
inline const QColor kGray(128, 128, 128);
inline const QColor kInputArea(193, 255, 193);
inline const QColor kResultBand(128, 255, 128);
inline const QColor kVerdict(255, 255, 128);
inline const QColor kSeparator(0, 128, 0);
inline const QColor kWhite(255, 255, 255);
} // namespace colours

// The window font: a Japanese UI font at the pixel size the designed
// controls were laid out for.
QFont WindowFont();
// The smaller size for the few captions that would not fit their control.
QFont CompactFont();

// Controls at their designed place; each carries its name as objectName.
QLineEdit *MakeEdit(QWidget *parent, const QString &name, int x, int y, int width);
TPickBox *MakePickBox(QWidget *parent, const QString &name, int x, int y, int width);
// A fitting symbol box: a text that is not a pick from the list shows so.
TPickBox *MakeSymbolBox(QWidget *parent, const QString &name, int x, int y, int width);
QCheckBox *MakeCheckBox(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                        int height = 18);
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                        int width = 60, int height = 28);
// A panel: a plain-text caption centred on a coloured face, raised or flat.
enum class Bevel { None, Raised };
QLabel *MakePanel(QWidget *parent, const QString &name, int x, int y, int width, int height, const QColor &face,
                  Bevel bevel);
// A filled rectangle without border (backgrounds, separator lines).
QFrame *MakeShape(QWidget *parent, const QString &name, int x, int y, int width, int height, const QColor &fill);
// A transparent plain-text label sized to its text.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                  const QColor &colour = QColor());

// Captions that place words with runs of blanks were counted for a blank
// of 3 pixels; such a label draws its blanks that wide whatever the font.
QLabel *MakeSpacedLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                        const QColor &colour = QColor());
// A line of words each starting as near as such blanks allow to its x
// (relative to the label's left edge), for headings and row marks.
QString SpacedLine(const QList<QPair<int, QString>> &words);

} // namespace sorami
