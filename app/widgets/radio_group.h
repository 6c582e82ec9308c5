#pragma once

#include <QGroupBox>

class QButtonGroup;

namespace sorami {

// A captioned group of radio items with one selected index, -1 for none.
// The caption sits on the frame's top line and the items share the space
// below it evenly, one per line, so that four fit the designed 80 pixels.
class TRadioGroup final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TRadioGroup)

public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent);

    int itemIndex() const;
    // Below -1 counts as -1, beyond the last item as the last item.
    void setItemIndex(int index);
    int itemCount() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutItems();
    // Only the checked item (the first while none is) is a Tab stop, so Tab
    // enters the group on its choice and leaves it in one step; the arrow
    // keys move between the items.
    void updateTabStop();
    // The caption's place, the frame line left open behind it.
    QRect captionRect() const;

    QButtonGroup *m_buttons;
};

} // namespace sorami
