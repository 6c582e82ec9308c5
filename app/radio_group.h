#pragma once

#include <QGroupBox>

class QButtonGroup;

namespace sorami {

// A captioned group of radio items with one selected index, -1 for none.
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
    void resizeEvent(QResizeEvent *event) override;

private:
    QButtonGroup *m_buttons;
};

} // namespace sorami
