#pragma once

// A small room with a fitting list, for the check tests.

#include "fittings/fitting_list.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "project/combo_rules.h"
#include "project/room_project.h"

#include <QStringList>

#include <cstdio>
#include <functional>

namespace sorami::test {

// Collects the prompts in the order they arise.
class RecordingPrompter final : public Prompter
{
public:
    void Inform(const QString &text) override { prompts.append(text); }
    QStringList prompts;
};

// The start-up document with the catalogue lines loaded as te.txt would be.
inline TRoomProject RoomWithFittings(const QStringList &catalogueLines)
{
    TRoomProject doc = StartupProject();
    FillFromCatalogueLines(doc.fittings, catalogueLines);
    return doc;
}

// Picking the entry at `position` of a symbol box, as the user does.
template <typename Row>
void Pick(Row &row, const TRoomProject &doc, int position)
{
    SelectPosition(row.fittingIndex, row.symbol, position, doc.fittings.pickList);
}

// The message of the SoramiError the call throws; empty when it throws none.
inline QString ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const SoramiError &e) {
        return e.message();
    }
    return {};
}

// Exact text of a double, so a comparison never hides a last-bit difference.
inline QByteArray Exact(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

} // namespace sorami::test
