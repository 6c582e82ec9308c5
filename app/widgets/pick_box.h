#pragma once

#include <QComboBox>

class QLabel;

namespace sorami {

// An editable drop-down box whose selection and text are one document
// pair (index, text). Only picking an item, or a command setting the pair,
// selects; typing never does. When the text becomes different from the
// selected item's text the box has no selection, keeping the typed text.
class TPickBox final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPickBox)

public:
    explicit TPickBox(QWidget *parent = nullptr);

    int selection() const;
    QString text() const;
    // Sets exactly the pair, without the typing rule.
    void setState(int index, const QString &text);

    QStringList entries() const;
    // New entries: no selection afterwards, the shown text stays.
    void setEntries(const QStringList &entries);
    // The entries of `model`, shared with other boxes; the owner of the
    // model sets each box's pair again after changing it.
    void shareEntries(QAbstractItemModel *model);

    // A box whose text stands for an entry shows a text that is not its
    // selected entry in red, with a hint to pick from the list.
    void setMarksUnpickedText(bool marks);

    void showPopup() override;

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void onTextEdited(const QString &text);
    void updateUnpickedMark();
    // The hint to pick from the list, shown while the pointer rests on a
    // box with an unpicked text: beside the box's row, right of its last
    // input, where it covers no input, and passing every click through.
    void showHint();
    void hideHint();

    bool m_marksUnpicked = false;
    bool m_unpickedShown = false;
    QLabel *m_hint = nullptr; // made when first shown
};

} // namespace sorami
