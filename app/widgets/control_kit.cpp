#include "app/widgets/control_kit.h"

#include "app/widgets/pick_box.h"
#include "app/widgets/push_button.h"
#include "app/widgets/single_line_validator.h"
#include "app/widgets/spaced_label.h"
#include "report/font_families.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace sorami {
namespace {

constexpr int kControlHeight = 21;

QFont JapaneseFont(int pixels)
{
    QFont font(InstalledTextFamilies());
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void Fill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

QFont WindowFont()
{
    return JapaneseFont(11);
}

QFont CompactFont()
{
    return JapaneseFont(10);
}

QLineEdit *MakeEdit(QWidget *parent, const QString &name, int x, int y, int width)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, width, kControlHeight);
    edit->setValidator(new TSingleLineValidator(edit));
    return edit;
}

TPickBox *MakePickBox(QWidget *parent, const QString &name, int x, int y, int width)
{
    auto *box = new TPickBox(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, width, kControlHeight);
    return box;
}

TPickBox *MakeSymbolBox(QWidget *parent, const QString &name, int x, int y, int width)
{
    TPickBox *box = MakePickBox(parent, name, x, y, width);
    box->setMarksUnpickedText(true);
    return box;
}

QCheckBox *MakeCheckBox(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                        int height)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(x, y, width, height);
    return box;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                        int height)
{
    auto *button = new TPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, width, height);
    button->setAutoDefault(false);
    return button;
}

QLabel *MakePanel(QWidget *parent, const QString &name, int x, int y, int width, int height, const QColor &face,
                  Bevel bevel)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(x, y, width, height);
    if (bevel == Bevel::Raised) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
    }
    Fill(panel, face);
    return panel;
}

QFrame *MakeShape(QWidget *parent, const QString &name, int x, int y, int width, int height, const QColor &fill)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setFrameStyle(QFrame::NoFrame);
    shape->setGeometry(x, y, width, height);
    Fill(shape, fill);
    return shape;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int x, int y, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel *MakeSpacedLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                        const QColor &colour)
{
    auto *label = new TSpacedLabel(text, parent);
    label->setObjectName(name);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    label->move(x, y);
    label->adjustSize();
    return label;
}

QString SpacedLine(const QList<QPair<int, QString>> &words)
{
    const QFont font = WindowFont();
    QString line;
    qreal end = 0;
    for (const auto &[x, word] : words) {
        const int least = line.isEmpty() ? 0 : 1;
        const int blanks =
            std::max(least, static_cast<int>(std::lround((x - end) / TSpacedLabel::kBlankWidth)));
        line += QString(blanks, QLatin1Char(' ')) + word;
        TSpacedLabel::WordStarts(font, line, &end);
    }
    return line;
}

} // namespace sorami
