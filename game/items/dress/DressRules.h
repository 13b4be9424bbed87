#pragma once
// The dressing rules shared by the dress-up and try-on windows: one piece per apparel type, the types
// a piece rules out, whole suits, and the comparison of an edited set with the worn one.

#include <cstdint>
#include <vector>

namespace dress {

bool holds(const std::vector<std::int32_t>& set, std::int32_t id);
// Puts `id` on: the first piece of its type leaves, then every piece of a type that `id` rules out;
// `id` is appended. Only the new piece's own exclusions apply.
void wear(std::vector<std::int32_t>& set, std::int32_t id);
// Takes `id` off; false when the set did not hold it.
bool takeOff(std::vector<std::int32_t>& set, std::int32_t id);
// Whether the edited set differs from the worn one, order ignored.
bool differs(const std::vector<std::int32_t>& edited, const std::vector<std::int32_t>& worn);
// The suit's pieces; empty for a suit without a row or without pieces.
std::vector<std::int32_t> suitPieces(std::int32_t suitId);
// Every suit id in table order that has pieces and whose pieces all pass `has`.
template <class Has>
std::vector<std::int32_t> completeSuits(const std::vector<std::int32_t>& suitIds, Has has) {
    std::vector<std::int32_t> out;
    for (std::int32_t suit : suitIds) {
        const auto pieces = suitPieces(suit);
        bool all = !pieces.empty();
        for (std::int32_t id : pieces) all = all && has(id);
        if (all) out.push_back(suit);
    }
    return out;
}
// The ids of the suit table, in table order.
std::vector<std::int32_t> suitIds();
// The pieces hidden from the lists ("init_apparel_not_show"); empty, logged, when unreadable.
std::vector<std::int32_t> hiddenPieces();

}  // namespace dress
