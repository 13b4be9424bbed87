// The parsers of config-table list texts fed arbitrary text: none may crash, and what they accept
// must survive a round trip through its text form.

#include "content/tables/ListText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/UnlockRule.h"
#include "core/StringUtils.h"
#include "ui/framework/GameTool.h"

namespace {

using namespace vell::content;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// Puts the separator only between pieces, so it undoes a split that keeps empty pieces: "a,,b" cut
// at commas gives "a", "" and "b", and joins back to "a,,b".
std::string joined(const std::vector<std::string_view>& pieces, char sep) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += sep;
        out.append(pieces[i]);
    }
    return out;
}

// Each accepted list is written out again and parsed a second time, and both results must be
// equal. A refused text skips its block.
void itemLists(const std::string& text) {
    if (const auto list = parseItemList(text)) {
        std::string again;
        for (const auto& e : *list)
            again += (again.empty() ? "" : ";") + std::to_string(e.itemId) + "," + std::to_string(e.itemNums);
        check(parseItemList(again) == list);
        // Every piece between semicolons must give one entry, so none is dropped silently:
        // "1,2;3,4" has two pieces and needs two entries.
        check(list->size() == splitText(text, ';').size());
    }
    if (const auto list = parseRewardItemList(text)) {
        std::string again;
        // The count of a reward item is already text here, so it is appended as it stands, without
        // std::to_string.
        for (const auto& e : *list)
            again += (again.empty() ? "" : ";") + std::to_string(e.itemId) + "," + e.itemNums;
        check(parseRewardItemList(again) == list);
    }
    if (const auto flat = parseRewardItems(text)) {
        // Ids and counts share one flat list, two values to a piece: "1,2;3,4" must give four. A
        // none text must give an empty list, however many pieces it splits into.
        check(flat->size() % 2 == 0);
        check(isNoneText(text) ? flat->empty() : flat->size() == 2 * splitText(text, ';').size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // FuzzedDataProvider takes integers from the end of the input, so the text that remains is a
    // plain prefix of it and seed files stay readable.
    const char sep = input.PickValueInArray({',', ';', '|'});
    const int limit = input.ConsumeIntegralInRange(0, 40);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const auto pieces = splitText(text, sep);
    // The split must lose nothing, whatever the text; the counts below rely on these pieces.
    check(joined(pieces, sep) == text);

    itemLists(text);
    if (const auto ints = toIntList(text, sep))
        check(isNoneText(text) ? ints->empty() : ints->size() == pieces.size());
    if (const auto floats = toFloatList(text, sep))
        check(isNoneText(text) ? floats->empty() : floats->size() == pieces.size());
    check(toList(text, sep).size() == (isNoneText(text) ? 0 : pieces.size()));
    if (const auto points = toVector2List(text, sep))
        check(isNoneText(text) ? points->empty() : points->size() == pieces.size());

    if (const auto rule = vellGameData::parseUnlockRule(text)) {
        for (const auto& condition : *rule) check(!condition.name.empty());
    }
    vellGameData::UnlockValues values;
    values.heroNum = limit;
    (void)vellGameData::unlockRuleHolds(text, values);

    const std::string kept = vell::ui::GameTool::checkInputTextLimit(text, limit);
    check(vell::core::StringUtils::getStrLength(kept) <= limit || kept == text);
    return 0;
}
