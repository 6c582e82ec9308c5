#pragma once

#include <QPushButton>

namespace sorami {

// A push button that Enter presses while it has the focus, as Space does;
// a held key presses it once.
class TPushButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPushButton)

public:
    TPushButton(const QString &caption, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace sorami
