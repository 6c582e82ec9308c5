#pragma once

#include <QString>
#include <QStringList>

namespace sorami {

// An editable drop-down box is a selection (index into its items, or -1)
// and a text that may differ from every item.

// Setting the selection: the position it already has does nothing; an item
// position selects it and shows its text; any other position (-1 included)
// takes the selection away and empties the text only when there was one.
void SelectPosition(int &index, QString &text, int position, const QStringList &items);

// Setting the text: the text of the selected item keeps the selection, any
// other text leaves the box without one.
void SetBoxText(int &index, QString &text, const QString &newText, const QStringList &items);

} // namespace sorami
