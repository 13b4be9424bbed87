/*
 * Holds the chosen count for using one item on one hero and keeps it between 1 and what the bag
 * holds, or at 0 when the bag holds none. The constructor copies the item's texts and listens to
 * that item's record, so a change in the bag corrects the maximum and the count and then redraws.
 * setComposeNums does the same for a count passed in, and SelectNumUseItem checks the count
 * against the bag once more before it sends.
 */
#include "game/heroes/SelectNumForHeroViewCxtData.h"

#include <algorithm>
#include <limits>

#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"

using vell::core::DebugTool;

namespace {

// The count held within 1 and the bag's count; 0 when the bag holds none.
std::int64_t heldWithin(std::int64_t num, std::int64_t bagCount) {
    // std::clamp needs a lower bound that is not above the upper one, so an empty bag is answered
    // first. With 5 held, 9 gives 5 and 0 gives 1.
    if (bagCount <= 0) return 0;
    return std::clamp<std::int64_t>(num, 1, bagCount);
}

}  // namespace

SelectNumForHeroViewCxtData::SelectNumForHeroViewCxtData(const HeroItemUseViewCxtData::ItemCxtData& item,
                                                         std::int32_t heroId)
    : title(vell::core::Language::getText("apprentice_txt_sydj")),
      useLabel(vell::core::Language::getText("btn_shiyong")),
      icon(item.icon),
      name(item.name),
      desc(item.desc),
      id(item.id),
      curHeroId(heroId) {
    // The store tells listeners before it keeps a new record, so the count comes from the record.
    itemChanged_ = BagDataMgr::ItemEntry::onProperValueChanged(
        std::string(BagDataMgr::kItemKey) + std::to_string(id),
        [this](const std::shared_ptr<ItemData>&, const std::shared_ptr<ItemData>& current, bool) {
            composeMaxNums = current ? current->itemNums() : BagDataMgr::getItemNums(id);
            currentNums = heldWithin(currentNums, composeMaxNums);
            if (onDisplayUI) onDisplayUI();
        });
}

void SelectNumForHeroViewCxtData::setComposeNums(std::int64_t num) {
    SCRIPT_HOOK(SelectNumForHeroViewCxtData, setComposeNums, num);
    composeMaxNums = BagDataMgr::getItemNums(id);
    currentNums = heldWithin(num, composeMaxNums);
    if (onDisplayUI) onDisplayUI();
}

bool SelectNumForHeroViewCxtData::SelectNumUseItem() {
    SCRIPT_HOOK(SelectNumForHeroViewCxtData, SelectNumUseItem);
    const std::int64_t count = heldWithin(currentNums, BagDataMgr::getItemNums(id));
    if (count == 0) {
        DebugTool::LogWarning("use on hero: the bag holds no item ", id, "; nothing is sent");
        return false;
    }
    if (count > std::numeric_limits<std::int32_t>::max()) {
        DebugTool::LogError("use on hero: count " + std::to_string(count) + " does not fit the request");
        return false;
    }
    auto* bag = BagDataMgr::getInstance();
    return bag && bag->UseItemReq(id, count, curHeroId, UseItemType::SelectNumForHero, nullptr);
}

void SelectNumForHeroViewCxtData::dispose() {
    SCRIPT_HOOK(SelectNumForHeroViewCxtData, dispose);
    // The listener captures this, so its subscription is dropped before the base part is disposed.
    itemChanged_ = {};
    BaseWindowContextData::dispose();
}
