/*
 * Mirrors the player's bag and runs item use. SyncBagMsg writes each pushed count into that item's
 * store entry and then refreshes the head-frame dots, which read the count back through
 * getItemNums. Lookups and lists all work on itemDataList, whose entries stay in the order the
 * items first arrived. UseItemReq keeps a use type and a callback, and UseItemResp reads them to
 * choose the feedback for a successful answer, so the two methods depend on that shared state.
 */
#include "model/BagDataMgr.h"

#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_ROLE_HEAD_FRAME.pb.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/AreaHooks.h"
#include "model/Data.h"
#include "model/HeroEffects.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;

namespace {

// Bag ids are 64-bit while table ids and the use request have 32 bits. Without this test a cast
// could wrap: 4294967297 would become 1 and stand for another item.
bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

void showTip(const std::string& text) {
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->showTipBox(text, nullptr);
    vell::core::AudioMgr::playSound(vell::content::ResMgr::gameSpecAwardMinSoundURL, 0, 1);
}

}  // namespace

const vell::core::MethodTable& BagDataMgr::eventMethods() const {
    using vell::core::method;
    // The names here are the strings handlers are looked up by; initEvent registers "SyncBagMsg"
    // with the same spelling, so a rename has to change both.
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(),
        {method("SyncBagMsg", &BagDataMgr::SyncBagMsg), method("UseItemResp", &BagDataMgr::UseItemResp)});
    return table;
}

void BagDataMgr::onCreate() {
    SCRIPT_HOOK(BagDataMgr, onCreate);
    // The overall dot starts hidden and is decided again with each item that SyncBagMsg accepts.
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::HeadFrame, RedPointStatus::Hide);
    BaseNetSingleton<BagDataMgr>::onCreate();
}

void BagDataMgr::initEvent() {
    SCRIPT_HOOK(BagDataMgr, initEvent);
    vell::core::Event::registerIn("SyncBagMsg", *this, "SyncBagMsg");
}

const vellGameData::TC_ITEM* BagDataMgr::getConfig(std::int64_t itemId) {
    SCRIPT_HOOK_STATIC(BagDataMgr, getConfig, itemId);
    if (!fitsInt32(itemId)) return nullptr;
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(
        static_cast<std::int32_t>(itemId));
}

std::shared_ptr<ItemData> BagDataMgr::getItemData(std::int64_t id) const {
    SCRIPT_HOOK(BagDataMgr, getItemData, id);
    // A found record is the stored one itself, shared with the bag, so a later push shows through
    // a pointer the caller still holds.
    for (const auto& entry : itemDataList)
        if (entry->Value() && entry->Value()->itemId() == id) return entry->Value();
    auto none = std::make_shared<ItemData>();
    none->data.set_itemid(id);
    none->data.set_num(0);
    return none;
}

std::int64_t BagDataMgr::getItemNums(std::int64_t id) {
    SCRIPT_HOOK_FORM_STATIC(BagDataMgr, getItemNums, id);
    const auto* row = getConfig(id);
    // Items of this type are account values kept in the user data, so the bag is not asked for
    // them. An id without a table row falls through to the bag's count.
    if (row && row->item_type() == static_cast<std::int32_t>(vellGameData::ItemType::UserValue)) {
        const Data* data = Data::getInstance();
        return data ? data->userData().getUserValue(id) : 0;
    }
    const BagDataMgr* bag = getInstance();
    return bag ? bag->getItemData(id)->itemNums() : 0;
}

std::string BagDataMgr::getItemNums(std::string_view id) {
    SCRIPT_HOOK_FORM_STATIC(BagDataMgr, getItemNums, id);
    const auto value = vell::content::parseInt64(id);
    if (!value) {
        DebugTool::LogError("getItemNums: \"" + std::string(id) + "\" is no item id");
        return "0";
    }
    return std::to_string(getItemNums(*value));
}

std::vector<std::shared_ptr<ItemData>> BagDataMgr::getItemList(BagPackTabType type) const {
    SCRIPT_HOOK(BagDataMgr, getItemList, type);
    std::vector<std::shared_ptr<ItemData>> list;
    for (const auto& entry : itemDataList) {
        const auto& item = entry->Value();
        const auto* row = item ? item->config() : nullptr;
        if (!row) continue;
        const std::int32_t tab = row->show_tab_id();
        // Tabs 1 to 3 belong to Prop, 4 and 5 to the other type, and an item with another tab
        // number appears in neither list. Items with a count of 0 stay in, unlike in
        // getItemListByType.
        const bool in = type == BagPackTabType::Prop ? (tab >= 1 && tab <= 3) : (tab == 4 || tab == 5);
        if (in) list.push_back(item);
    }
    return list;
}

std::vector<std::shared_ptr<ItemData>> BagDataMgr::getItemListByType(vellGameData::ItemType type) const {
    SCRIPT_HOOK(BagDataMgr, getItemListByType, type);
    std::vector<std::shared_ptr<ItemData>> list;
    for (const auto& entry : itemDataList) {
        const auto& item = entry->Value();
        const auto* row = item ? item->config() : nullptr;
        // The count has to be tested because SyncBagMsg keeps the entry of an item whose count has
        // dropped to 0.
        if (row && row->item_type() == static_cast<std::int32_t>(type) && item->itemNums() > 0)
            list.push_back(item);
    }
    return list;
}

std::int64_t BagDataMgr::getDefaultSkillItemId() const {
    SCRIPT_HOOK(BagDataMgr, getDefaultSkillItemId);
    // The first owned skill item wins, in order of arrival. Without one, the table's first skill
    // item is returned although the player holds none, and 0 means the table has none either.
    const auto owned = getItemListByType(vellGameData::ItemType::Skill);
    if (!owned.empty()) return owned.front()->itemId();
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>())
        for (const auto& row : *rows)
            if (row.item_type() == static_cast<std::int32_t>(vellGameData::ItemType::Skill)) return row.id();
    return 0;
}

bool BagDataMgr::UseItemReq(std::int64_t itemId, std::int64_t itemNum, std::int64_t targetId,
                            UseItemType type, std::function<void()> callback) {
    SCRIPT_HOOK(BagDataMgr, UseItemReq, itemId, itemNum, targetId, type, callback);
    // Checked before anything is stored, so a refused call leaves the type and callback of an
    // earlier request as they were.
    if (!fitsInt32(itemId) || !fitsInt32(itemNum)) {
        DebugTool::LogError("UseItemReq: item " + std::to_string(itemId) + " count " +
                            std::to_string(itemNum) + " does not fit the request; not sent");
        return false;
    }
    // Stored before sending, because UseItemResp has nothing but these two to tell it what the
    // answer is for. The next request replaces both.
    useType = type;
    m_callback = std::move(callback);
    moraline::UseItemReq req;
    req.set_itemid(static_cast<std::int32_t>(itemId));
    req.set_num(static_cast<std::int32_t>(itemNum));
    req.set_target(targetId);
    sendMsg(ProtoColID::S_USE_ITEM, &req, true);
    return true;
}

void BagDataMgr::UseItemResp(const moraline::UseItemResp& info) {
    SCRIPT_HOOK(BagDataMgr, UseItemResp, info);
    if (info.ret() != 0) return;  // shown by the server-error road; nothing else runs
    // The cases below read reward(0), which needs at least one entry; an answer without rewards
    // shows nothing there.
    const bool hasReward = info.has_reward() && info.reward().reward_size() > 0;
    switch (useType) {
        case UseItemType::ApprenticeTrain: {
            std::string text = vell::core::Language::getText("apprentice_txt_hlhfts");
            // Replaces the first "{0}" only, 3 being its length: "+{0} points" with an added value
            // of 25 becomes "+25 points". A text without the mark is shown unchanged.
            if (auto at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(info.addvalue()));
            showTip(text);
            break;
        }
        case UseItemType::BagPack:
            // The hook is tested first because calling an empty std::function throws.
            if (hasReward)
                if (const auto& show = AreaHooks::current().showRewards) show(info.reward());
            break;
        case UseItemType::HeroAddIntimacy:
            if (hasReward) showHeroAddIntimacy(info.reward().reward(0).value());
            break;
        case UseItemType::SelectNumForHero:
        case UseItemType::HeroUseItem:
        case UseItemType::TravelItem:
        case UseItemType::HeroIntimacyGive:
            if (hasReward) {
                // Only the first reward is named in the tip. An item without a table row leaves
                // the name empty and still shows the amount.
                const auto& first = info.reward().reward(0);
                const auto* row = getConfig(first.itemid());
                showTip((row ? vellGameData::realName(*row) : std::string()) + "[clr=24]+" + first.value());
            }
            break;
    }
    if (m_callback) {
        // A callback that calls UseItemReq assigns m_callback, which would destroy the function
        // while it is running; the local copy keeps it alive until it returns.
        auto callback = m_callback;  // the callback may send the next request
        callback();
    }
}

void BagDataMgr::SyncBagMsg(const moraline::SyncBagMsg& info) {
    SCRIPT_HOOK(BagDataMgr, SyncBagMsg, info);
    // A pushed count is the new total, not a difference: 5 held and 8 pushed makes 8.
    for (const auto& item : info.items()) {
        // A count of items is never negative: such an entry is refused and the bag keeps what it had.
        if (!vell::core::server::count("BagMsg.num", item.num())) continue;
        bool found = false;
        for (const auto& entry : itemDataList) {
            if (!entry->Value() || entry->Value()->itemId() != item.itemid()) continue;
            // The record is changed in place, so pointers handed out by getItemData stay current.
            // That write bypasses the store, so the same pointer is then set again to take the
            // change through the entry's setter.
            entry->Value()->data = item;
            entry->Value(entry->Value());
            found = true;
            break;
        }
        if (!found) {
            auto entry = ItemEntry::getProperty(std::string(kItemKey) + std::to_string(item.itemid()));
            auto record = std::make_shared<ItemData>();
            record->data = item;
            entry->Value(std::move(record));
            itemDataList.push_back(std::move(entry));
        }
        // Has to follow the write above, since the dots compare the count now in the bag.
        updateHeadFrameRedPoint(item.itemid());
    }
}

void BagDataMgr::updateHeadFrameRedPoint(std::int64_t itemId) {
    int shown = 0;
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_ROLE_HEAD_FRAME>()) {
        for (const auto& row : *rows) {
            if (row.unlock2() == "-1") continue;
            // unlock2 holds an item id and a needed count: with "1001,3" the frame's dot is lit
            // from 3 pieces of item 1001 on. "-1" was skipped above as a frame without such a
            // condition.
            const auto parts = vell::content::splitText(row.unlock2(), ',');
            const auto id = parts.size() == 2 ? vell::content::parseInt64(parts[0]) : std::nullopt;
            const auto need = parts.size() == 2 ? vell::content::parseInt32(parts[1]) : std::nullopt;
            if (!id || !need) {
                DebugTool::LogError("head frame " + std::to_string(row.id()) + ": unlock2 \"" +
                                    row.unlock2() + "\" is no item and count");
                continue;
            }
            if (*id != itemId) continue;
            const bool lit = getItemNums(itemId) >= *need;
            if (auto* dots = RedPointSys::getInstance())
                dots->updata(RedPointType::HeadFrame, itemId, toStatus(lit));
            if (lit) ++shown;
        }
    }
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::HeadFrame, toStatus(shown > 0));
}

void BagDataMgr::clear() {
    SCRIPT_HOOK(BagDataMgr, clear);
    // The entries live in the store under their keys, so each is disposed before the list lets go
    // of it.
    for (const auto& entry : itemDataList) entry->dispose();
    itemDataList.clear();
    BaseNet::clear();
}
