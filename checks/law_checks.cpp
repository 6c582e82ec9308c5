#include "checks/law_checks.h"

#include <utility>

namespace sorami {
namespace {

// Built in place: an empty std::optional of this size costs a clear of all
// its bytes.
template <typename Result>
std::optional<Result> Computed(bool wanted, Result (*compute)(const TRoomProject &), const TRoomProject &doc)
{
    if (!wanted)
        return std::nullopt;
    return std::optional<Result>(std::in_place, compute(doc));
}

} // namespace

TLawChecks ComputeLawChecks(const TRoomProject &doc, bool onlyTicked)
{
    return TLawChecks{Computed(!onlyTicked || doc.selectDaylight, LawDaylight, doc),
                      Computed(!onlyTicked || doc.selectVentilation, LawVent, doc),
                      Computed(!onlyTicked || doc.selectSmoke, LawSmoke, doc)};
}

} // namespace sorami
