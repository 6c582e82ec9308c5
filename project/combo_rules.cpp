/*
 * Applies a change of selection or of text to an index and a text that the caller holds.
 */
#include "project/combo_rules.h"

namespace sorami {

void SelectPosition(int &index, QString &text, int position, const QStringList &items)
{
    if (position == index)
        return;
    if (position >= 0 && position < items.size()) {
        index = position;
        text = items.at(position);
        return;
    }
    if (index != -1)
        text.clear();
    index = -1;
}

void SetBoxText(int &index, QString &text, const QString &newText, const QStringList &items)
{
    // An index past the end of the items loses its selection too, whatever the text.
    if (index >= 0 && (index >= items.size() || items.at(index) != newText))
        index = -1;
    text = newText;
}

} // namespace sorami
