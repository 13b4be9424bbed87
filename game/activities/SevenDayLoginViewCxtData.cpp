/*
 * Turns the login reward table into day cards and keeps their states in step with the seven-day
 * state from the server. initData builds the cards and a first preview, then subscribes;
 * onSyncSevenDayData marks the cards and moves the preview on. A click on a claimable card sends a
 * request, and the answer opens the reward window without touching the cards, whose states change
 * only when new state is pushed. The row list and the card list are filled in the same order, so
 * one index serves both.
 */
#include "game/activities/SevenDayLoginViewCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ProgressRows.h"
#include "content/tables/RewardText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/PropertyType.h"
#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/LimitedRecruitmentView.h"
#include "game/items/ItemsLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/CommerceText.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::DebugTool;
using vell::core::Language;

namespace {

using SevenPtr = std::shared_ptr<moraline::SyncSevenLoginMsg>;

// An id without an item row gives 0, which matches no kind and sends callers to their default
// branch.
std::int32_t itemTypeOf(std::int32_t itemId) {
    const auto* row = BagDataMgr::getConfig(itemId);
    return row ? row->item_type() : 0;
}

// A card's kind: heroes, pets and apparel have their own; every other item is drawn as an item.
SevenDayLoginViewCxtData::RewardType cardType(const vellGameData::TC_ITEM& item) {
    using RewardType = SevenDayLoginViewCxtData::RewardType;
    // The table's type numbers equal the RewardType values for hero, pet and apparel. Anything
    // else becomes Item, so Other is never returned.
    switch (item.item_type()) {
        case 2:
            return RewardType::Hero;
        case 3:
            return RewardType::Pet;
        case 4:
            return RewardType::Apparel;
        default:
            return RewardType::Item;
    }
}

// The card icon of a reward by its kind.
std::string cardIcon(const vellGameData::TC_ITEM& item, const vell::content::RewardItemData& reward) {
    const std::string id = std::to_string(item.id());
    // Heroes and pets are found by the item's id alone. Apparel needs its own row for the icon
    // name and gives an empty path without one; the rest use the item's own icon.
    switch (cardType(item)) {
        case SevenDayLoginViewCxtData::RewardType::Hero:
            return ResMgr::getAssetsPath(ResIconType::Hero_Icon, id);
        case SevenDayLoginViewCxtData::RewardType::Pet:
            return ResMgr::getAssetsPath(ResIconType::PetImage, id);
        case SevenDayLoginViewCxtData::RewardType::Apparel: {
            const auto* apparel = MainRolerDataMgr::getApparelData(reward.itemId);
            return apparel ? ResMgr::getAssetsPath(ResIconType::ApparelIcon, apparel->icon()) : std::string();
        }
        default:
            return vellGameData::itemIcon(item);
    }
}

}  // namespace

const vell::core::MethodTable& SevenDayLoginViewCxtData::eventMethods() const {
    // Built once, on the first call, and shared by all instances. It extends the base's table with
    // the claim answer's handler under its name, so renaming the method means changing the string
    // too.
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("GetSevenLoginRewardResp", &SevenDayLoginViewCxtData::GetSevenLoginRewardResp)});
    return table;
}

SevenDayLoginViewCxtData::SevenDayLoginViewCxtData(std::function<void()> callback) {
    closeCallBack = std::move(callback);
    // Called from the constructor, the virtual call runs this class's initData even when a derived
    // class overrides it. The callback is stored before that, as initData already subscribes.
    initData();
}

void SevenDayLoginViewCxtData::showPreview(const vellGameData::TC_LOGIN_REWARD& row, bool talentAlways) {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, showPreview, row, talentAlways);
    curShowImg = vellGameData::ShowImg(row);
    // Set before the lines below, which read the type, name and talent from it.
    // ShowCurrentShowRewardWindow uses the same id later, so the detail button follows the
    // preview.
    curShowId = row.show_reward();
    const bool hero = itemTypeOf(curShowId) == 2;
    std::string name = commerce::itemNameOf(curShowId);
    // A missing item row is only logged: the preview is still filled, and the item then does not
    // count as a hero.
    if (!BagDataMgr::getConfig(curShowId))
        DebugTool::LogError("seven-day day " + std::to_string(row.login_days()) + ": featured item " +
                            std::to_string(curShowId) + " has no item row");
    curLabel = talentAlways || hero
                   ? commerce::format(row.key_show_text(),
                                      {name, std::to_string(HeroDataMgr::getHeroTalentValue(curShowId))})
                   : commerce::format(row.key_show_text(), {name});
    curInfo = Language::getText(row.key_show_detail());
}

void SevenDayLoginViewCxtData::initData() {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, initData);
    txt_title = Language::getText("login_txt_qrdl");
    // Both lists are emptied first, so another call rebuilds the cards and does not double them.
    rows_.clear();
    sevenDayItems.clear();
    auto* table = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_LOGIN_REWARD>();
    // The rows are kept as pointers into the loaded table and are not owned, so they are valid
    // only as long as that table is. The loop has to go by reference; pointers to copies would
    // dangle. Without a table there are no cards, and the rest still runs.
    if (table)
        for (const auto& row : *table) rows_.push_back(&row);
    // The first row is the preview until a pushed state lists a claimed day.
    if (!rows_.empty()) showPreview(*rows_.front(), true);
    for (const auto* row : rows_) {
        // Only the first reward of a row is drawn on its card. An empty reward gives a default
        // entry, whose item lookup decides below whether the card shows one.
        const auto rewards = vell::content::rewardEntries(row->reward());
        const vell::content::RewardItemData first =
            rewards.empty() ? vell::content::RewardItemData{} : rewards.front();
        const auto* item = BagDataMgr::getConfig(first.itemId);
        auto card = std::make_shared<SevenDayItemData>();
        card->title = "Day" + std::to_string(row->login_days());
        card->day = row->login_days();
        card->num = first.itemNums;
        card->id = first.itemId;
        // A card without its item keeps its place, drawn without a reward.
        if (item) {
            card->rewardName = vellGameData::realName(*item);
            card->type = cardType(*item);
            card->icon = cardIcon(*item, first);
        } else {
            DebugTool::LogError("seven-day day " + std::to_string(row->login_days()) + ": reward \"" +
                                row->reward() + "\" names no item");
        }
        card->show_img = vellGameData::ShowImg(*row);
        card->des = Language::getText(row->key_show_text());
        card->showReward = row->show_reward();
        sevenDayItems.push_back(std::move(card));
    }
    // Comes last, so a state delivered during the subscription finds its cards already built.
    subscribe();
}

void SevenDayLoginViewCxtData::subscribe() {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, subscribe);
    // The lambda holds a bare this, so the subscription must end before the model does.
    addPropertyChange<SevenPtr>(std::string(PropertyType::SevenDayData),
                                [this](const SevenPtr& last, const SevenPtr& current, bool first) {
                                    onSyncSevenDayData(last, current, first);
                                });
}

void SevenDayLoginViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    subscribe();
}

void SevenDayLoginViewCxtData::onSyncSevenDayData(const SevenPtr& lastValue, const SevenPtr& curValue,
                                                  bool isFirst) {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, onSyncSevenDayData, lastValue, curValue, isFirst);
    // Two passes, in this order: first the days reached become claimable, then the claimed ones
    // are overwritten. With 3 login days and days 1 and 2 claimed, cards 1 to 3 turn CanGet, then
    // 1 and 2 turn AlreadyGet, leaving day 3 to claim. A null state changes no card but still
    // redraws.
    if (curValue) {
        curDay = curValue->logindays();
        for (auto& card : sevenDayItems) {
            if (card->day <= curDay) {
                card->status = RewardStatus::CanGet;
                card->select = RewardSelect::Sel;
            } else {
                card->status = RewardStatus::CanNotGet;
            }
        }
        const int claimed = curValue->rewarddays_size();
        for (std::int32_t d : curValue->rewarddays()) {
            for (auto& card : sevenDayItems)
                if (card->day == d) {
                    card->status = RewardStatus::AlreadyGet;
                    card->select = RewardSelect::NotSel;
                }
            // Rows count from 0, so index d is the row after day d: claimed day 2 previews
            // rows_[2], day 3. Day 7 has no following row, so the count is used: 7 claimed days
            // give rows_[6], the last. The last day in the message decides what stays on view.
            const int at = d == 7 ? claimed - 1 : d;
            // An index outside the table leaves the earlier preview in place.
            if (at >= 0 && at < static_cast<int>(rows_.size()))
                showPreview(*rows_[static_cast<std::size_t>(at)], false);
        }
    }
    reDrawUI();
}

// Only sends the request. The card stays claimable until the server pushes a state that lists the
// day.
void SevenDayLoginViewCxtData::GetSevenLoginRewardReq(std::int32_t day) {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, GetSevenLoginRewardReq, day);
    moraline::GetSevenLoginRewardReq req;
    req.set_day(day);
    sendMsg(ProtoColID::S_SEVEN_LOGIN_GET_REWARD, &req, true);
}

void SevenDayLoginViewCxtData::GetSevenLoginRewardResp(const moraline::GetSevenLoginRewardResp& msg) {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, GetSevenLoginRewardResp, msg);
    // A refusal was shown as the server's error: no reward window.
    if (msg.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, msg.reward());
}

void SevenDayLoginViewCxtData::ShowCurrentShowRewardWindow() {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, ShowCurrentShowRewardWindow);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // Type 0, from an id without an item row, takes the default branch along with apparel.
    switch (itemTypeOf(curShowId)) {
        case 2:
            showLimitedRecruitHeroDetailView(*ui, curShowId,
                                             static_cast<std::int32_t>(RecruitConditionType::SevenDay));
            break;
        case 3:
            showPetDetail(*ui, curShowId);
            break;
        default:
            showClothesSuitView(*ui, curShowId);
            break;
    }
}

void SevenDayLoginViewCxtData::onClickDay(const SevenDayItemData& item) {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, onClickDay, item);
    // The claim comes before the window manager is looked up, as it needs none. A locked or
    // already claimed day goes on to the detail windows.
    if (item.status == RewardStatus::CanGet) return GetSevenLoginRewardReq(item.day);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    switch (item.type) {
        case RewardType::Pet:
            showPetDetail(*ui, item.id);
            break;
        case RewardType::Hero:
            showGetNewHeroView(*ui, item.id, RewardWindowType::HeroInfo, nullptr);
            break;
        // Apparel and plain items share this window.
        default:
            showClothesItemDetailView(*ui, item.id, false);
            break;
    }
}

// rows_ needs no freeing here, since the table owns the rows.
void SevenDayLoginViewCxtData::dispose() {
    SCRIPT_HOOK(SevenDayLoginViewCxtData, dispose);
    BaseWindowContextData::dispose();
}
