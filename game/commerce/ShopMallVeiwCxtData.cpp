/*
 * Holds the state behind the shop mall window and carries out its purchases. The constructor
 * builds the goods from the shop table, then OnUIEnable subscribes to the purchase counts, the
 * discount activity and the diamond balance. Each change is written into the public fields, and
 * those that affect the lists end in reDrawUI. buySingle and buyPackage check the balance kept by
 * DiamondNum before they send a request; the replies come in through the handlers listed in
 * eventMethods. dispose removes the subscriptions and empties the lists.
 */
#include "game/commerce/ShopMallVeiwCxtData.h"

#include <fmt/format.h>

#include <chrono>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/TC_SHOP.pb.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/ShopDataMgr.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/CommerceText.h"
#include "model/UserData.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

namespace {

// The number of parameters that package reads, in this order: name, purchase limit, cost item id,
// original price, discounted price. Further ones are ignored.
constexpr int kPackageParams = 5;

// Splits the local time at midnight, so that the part before gives the calendar day and the rest
// the clock. Seconds are cut off, not rounded: 09:07:42 becomes "09:07".
std::string dateText(std::int32_t stamp) {
    using namespace std::chrono;
    const auto local = vell::core::kpUtility::StampToDateTime(std::to_string(stamp));
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<minutes>(local - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count());
}

}  // namespace

ShopMallVeiwCxtData::ShopMallVeiwCxtData(ShopType type) {
    curType = static_cast<std::int32_t>(type);
    txt_single1 = txt_single2 = Language::getText("shop_txt_dp");
    txt_package1 = txt_package2 = Language::getText("shop_txt_thlb");
    txt_title = Language::getText("shop_txt_sc");
    leftTimeLabel = Language::getText("shop_txt_sysj");
    timeLabel = Language::getText("shop_txt_hdsj");
    // Table rows for which singleItem gives nothing are skipped. No purchase counts are known at
    // this point, so each good starts with its full limit.
    if (const auto* all = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_SHOP>())
        for (const auto& row : *all)
            if (auto item = singleItem(row.id(), std::nullopt)) singleItemInfos.push_back(*item);
    // This comes last because onItemData only updates goods already in the list, and because
    // OnUIEnable may put curType back to the single page. Called from a constructor, it runs this
    // class's version even if a subclass overrides it.
    OnUIEnable();
}

// Covers an object that is destroyed without dispose; after dispose the pointer is null and
// nothing is left to do here.
ShopMallVeiwCxtData::~ShopMallVeiwCxtData() {
    if (leftTimer) leftTimer->dispose();
}

const vell::core::MethodTable& ShopMallVeiwCxtData::eventMethods() const {
    using vell::core::method;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and no object. The entries of the base class stay included through baseMethods().
    static const vell::core::MethodTable table(
        baseMethods(), {method("BuyShopResp", &ShopMallVeiwCxtData::BuyShopResp),
                        method("GetActivityRewardResp", &ShopMallVeiwCxtData::GetActivityRewardResp)});
    return table;
}

void ShopMallVeiwCxtData::OnUIEnable() {
    SCRIPT_HOOK(ShopMallVeiwCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    using Shop = std::shared_ptr<moraline::SyncShopDataMsg>;
    // The callbacks registered in this method capture a plain this pointer, so they must not
    // outlive the object; dispose drops them through removeAllProperty.
    addPropertyChange<Shop>(ShopDataMgr::kShopData,
                            [this](const Shop&, const Shop& current, bool) { onItemData(current); });
    auto* activities = ActivityDataMgr::getInstance();
    activityData = activities ? activities->getActivityInfoByType(kDiscountActivityType) : nullptr;
    if (activityData) {
        activityId = activityData->id();
        using User = std::shared_ptr<moraline::UserActivityData>;
        // The key carries the id of the activity found, not its type: an id of 42 listens to
        // "ActivityMSG42". This is why the activity has to be looked up first.
        addPropertyChange<User>(
            "ActivityMSG" + std::to_string(activityId),
            [this](const User&, const User& current, bool) { onActivtyDataChange(current); });
    } else {
        // Without the activity there is no package page to open, so a window asked for with
        // ShopType::Discount starts on the single goods.
        curType = static_cast<std::int32_t>(ShopType::Single);
        curStatus = NotShow;
    }
    using Value = std::shared_ptr<UserValue>;
    addPropertyChange<Value>("UserValue" + std::to_string(diamonId),
                             [this](const Value&, const Value& current, bool) { DiamondNum(current); });
}

std::optional<SingleItemInfoData> ShopMallVeiwCxtData::singleItem(std::int32_t shopId,
                                                                  std::optional<std::int32_t> bought) {
    SCRIPT_HOOK_STATIC(ShopMallVeiwCxtData, singleItem, shopId, bought);
    const auto* row = ShopDataMgr::getConfig(shopId);
    if (!row) return std::nullopt;
    SingleItemInfoData item;
    item.id = row->id();
    item.itemId = row->item_id();
    item.needDiamond = row->need_diamond();
    item.vipLevel = "VIP" + std::to_string(row->vip_level());
    item.itemName = commerce::itemNameOf(row->item_id());
    // A value of -1 in the row selects state 0 of the controller; any other value, 0 included,
    // selects state 1. The VIP level below follows the same rule.
    item.cLimit = row->max_buy_num() != -1 ? 1 : 0;
    item.cIsVIP = row->vip_level() != -1 ? 1 : 0;
    item.itemImg = commerce::itemIconOf(row->item_id());
    // Item 1 is also the default of diamonId, whose balance buySingle compares with the price.
    item.diamonImg = commerce::itemIconOf(1);
    const std::string limit = std::to_string(row->max_buy_num());
    // With no purchase count the limit stands on both sides of the slash, so a limit of 5 ends in
    // "5/5".
    item.buyNum = bought ? commerce::limitLabel(*bought, row->max_buy_num(), false)
                         : "[color=24]" + Language::getText("shop_txt_xg2") + limit + "/" + limit;
    return item;
}

void ShopMallVeiwCxtData::onItemData(const std::shared_ptr<moraline::SyncShopDataMsg>& current) {
    SCRIPT_HOOK(ShopMallVeiwCxtData, onItemData, current);
    if (current) {
        for (const auto& pushed : current->data()) {
            // Goods are replaced in place, which keeps the order of the table. A pushed id that is
            // not in the list is ignored, and a good whose row can no longer be read keeps its old
            // entry.
            for (auto& good : singleItemInfos) {
                if (good.id != pushed.id()) continue;
                if (auto item = singleItem(pushed.id(), pushed.buynum())) good = *item;
                break;
            }
        }
    }
    reDrawUI();
}

std::optional<DisCountShopItemCxtData> ShopMallVeiwCxtData::package(
    const moraline::ActivityConditionInfo& condition, const moraline::UserActivityData* user) {
    SCRIPT_HOOK_STATIC(ShopMallVeiwCxtData, package, condition, user);
    const auto& params = condition.paramlist();
    std::int64_t limit = 0;
    std::int64_t costItem = 0;
    // The size is tested before any parameter is read by index.
    if (params.size() < kPackageParams) {
        vell::core::DebugTool::LogError("ShopMallVeiwCxtData: package " + std::to_string(condition.id()) +
                                        " has " + std::to_string(params.size()) + " parameters, not 5");
        return std::nullopt;
    }
    if (!commerce::parseInt(params[1], limit, "shop package limit") ||
        !commerce::parseInt(params[2], costItem, "shop package cost item"))
        return std::nullopt;
    // The limit and the two prices are shown: a package whose limit is no count or price no amount is
    // left out.
    if (!vell::core::server::count("shop package limit", limit) ||
        !vell::core::server::amount("shop package price", params[3]) ||
        !vell::core::server::amount("shop package price", params[4]))
        return std::nullopt;
    // The count stays 0 when there is no user data, no record for this condition or a value that
    // does not parse, so the package is still offered.
    std::int64_t bought = 0;
    if (user)
        for (const auto& c : user->conditiondata())
            if (c.id() == condition.id()) {
                if (!commerce::parseInt(c.value(), bought, "shop package bought count")) bought = 0;
                break;
            }
    DisCountShopItemCxtData item;
    item.id = condition.id();
    item.name = params[0];
    item.costItemId = static_cast<std::int32_t>(costItem);
    item.costItemNums_Original = params[3];
    item.costItemNums_Discount = params[4];
    item.itemList = vell::ui::GameTool::RewardItemDataToCxt(condition.reward());
    item.costItemIcon = commerce::itemIconOf(costItem);
    item.numLabel = commerce::limitLabel(bought, limit, true);
    return item;
}

void ShopMallVeiwCxtData::onActivtyDataChange(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(ShopMallVeiwCxtData, onActivtyDataChange, current);
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfoByType(kDiscountActivityType) : nullptr;
    // An activity that is gone or hidden leaves list, status and timer as they were, and no redraw
    // follows.
    if (!info || !info->show()) return;
    activityData = info;
    if (!discountShopItemList)
        discountShopItemList = std::make_shared<std::vector<DisCountShopItemCxtData>>();
    // The list is rebuilt from the conditions on each update, so it is emptied first; otherwise
    // every package would appear again.
    discountShopItemList->clear();
    if (current) {
        curStatus = Show;
        timeValue = dateText(info->starttime()) + " - " + dateText(info->endtime());
        // The end time is widened to 64 bits before the subtraction. An end of 5000 at time 4400
        // leaves 600, and an end already past gives a negative value.
        const std::int64_t left = static_cast<std::int64_t>(info->endtime()) - vell::core::TimeCounter::now();
        // An existing timer is reset, not replaced, so it remains the object to which onDisplayUI
        // has added its label.
        if (!leftTimer)
            leftTimer = vell::core::TimeCounter::CreateTimer(left);
        else
            leftTimer->resetTime(left);
        for (const auto& condition : info->condition())
            if (auto item = package(condition, current.get()))
                discountShopItemList->push_back(std::move(*item));
    } else {
        curType = static_cast<std::int32_t>(ShopType::Single);
        curStatus = NotShow;
    }
    reDrawUI();
}

// The balance is 0 until the first value arrives and whenever it is null, so purchases with a
// price above 0 are refused then.
void ShopMallVeiwCxtData::DiamondNum(const std::shared_ptr<UserValue>& current) {
    SCRIPT_HOOK(ShopMallVeiwCxtData, DiamondNum, current);
    blueDiamonNum = current ? current->itemNums() : 0;
}

bool ShopMallVeiwCxtData::buySingle(const SingleItemInfoData& item, engine::runtime::Vec2 pos) {
    SCRIPT_HOOK(ShopMallVeiwCxtData, buySingle, item, pos);
    // A balance equal to the price is enough: 50 diamonds buy a good for 50, while 49 open the
    // box.
    if (blueDiamonNum < item.needDiamond) {
        if (auto* windows = vell::ui::UIMgr::getInstance()) windows->showNoEnoughBlueDiamonNum();
        return false;
    }
    // There is one slot for the position, so the reply to an earlier purchase uses the place of
    // the latest one. It is set before the request goes out because BuyShopResp reads it.
    curBtnPos = pos;
    moraline::BuyShopReq req;
    req.set_id(item.id);
    req.set_num(1);
    sendMsg(ProtoColID::S_SHOP_BUY_ITEM, &req, true);
    // True means that the request was sent, not that the purchase succeeded.
    return true;
}

bool ShopMallVeiwCxtData::buyPackage(const DisCountShopItemCxtData& item) {
    SCRIPT_HOOK(ShopMallVeiwCxtData, buyPackage, item);
    // Compared with the blue diamonds whatever the cost item; the server decides for other items.
    std::int64_t price = 0;
    // A price that does not parse also returns false, but without opening the not-enough box.
    if (!commerce::parseInt(item.costItemNums_Discount, price, "shop package price")) return false;
    if (blueDiamonNum < price) {
        if (auto* windows = vell::ui::UIMgr::getInstance()) windows->showNoEnoughBlueDiamonNum();
        return false;
    }
    moraline::GetActivityRewardReq req;
    req.set_activityid(activityId);
    req.add_param("1");
    // The second parameter is the condition id that package stored, sent as text.
    req.add_param(std::to_string(item.id));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, &req, true);
    return true;
}

void ShopMallVeiwCxtData::BuyShopResp(const moraline::BuyShopResp& resp) {
    SCRIPT_HOOK(ShopMallVeiwCxtData, BuyShopResp, resp);
    // The size test protects the read of the first reward below. Only that reward gets the effect;
    // the bought counts are not changed here but by onItemData.
    if (resp.ret() != 0 || resp.reward().reward_size() == 0) return;
    const auto& first = resp.reward().reward(0);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->playGetRewardEffect(first.itemid(), first.value(), curBtnPos);
    vell::core::AudioMgr::playSound(vell::content::ResMgr::gameSpecAwardMinSoundURL, 0, 1);
}

void ShopMallVeiwCxtData::GetActivityRewardResp(const moraline::GetActivityRewardResp& resp) {
    SCRIPT_HOOK(ShopMallVeiwCxtData, GetActivityRewardResp, resp);
    if (resp.ret() != 0) return;
    if (auto* windows = vell::ui::UIMgr::getInstance()) showRewardsItemView(*windows, resp.reward());
}

void ShopMallVeiwCxtData::dispose() {
    SCRIPT_HOOK(ShopMallVeiwCxtData, dispose);
    // The subscriptions go first, so no update can refill the fields that are cleared next.
    removeAllProperty();
    singleItemInfos.clear();
    if (discountShopItemList) discountShopItemList->clear();
    discountShopItemList.reset();
    if (leftTimer) leftTimer->dispose();
    // The reset keeps the destructor from disposing the timer a second time.
    leftTimer.reset();
    BaseWindowContextData::dispose();
}
