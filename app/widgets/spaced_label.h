#pragma once

#include <QLabel>

namespace sorami {

// A one-line label whose runs of blanks place words under or beside other
// controls. The blanks were counted for a font whose blank is 3 pixels
// wide, so the label draws every blank that wide, whatever the font's own
// blank; the words themselves are drawn in the label's font.
class TSpacedLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSpacedLabel)

public:
    static constexpr qreal kBlankWidth = 3.0;

    explicit TSpacedLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where each word of `text` starts in `font`, and where the line ends.
    static QList<qreal> WordStarts(const QFont &font, const QString &text, qreal *end = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sorami
