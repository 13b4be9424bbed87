/*
 * Turns the player's travel data into texts, numbers and timers for the map, sends travel requests
 * and takes in their answers. The listeners set in OnUIEnable lead to onUpdateData, which rereads
 * the manager, refreshes the cached numbers and asks for a redraw. Travel requests are checked
 * against those cached numbers before they are sent. A plain travel answer is stored for the
 * window to present, while a quick one is split into a reward summary and a queue of apprentices
 * opened one after another.
 */
#include "game/apprentices/JourneyViewCxtData.h"

#include <cmath>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_TRAVEL_BUILD.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/commerce/VipDataMgr.h"
#include "model/BagDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/street.pb.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::core::TimeCounter;

// Positions run from 0.0 for motianlun to 1.0 for pifacheng; the table is searched by id, so its
// order is free. Each button is a dotted path that starts at an image layer, so it must follow the
// node names of the layout.
const std::array<JourneyViewCxtData::Building, 12> JourneyViewCxtData::kBuildings{{
    {BuildId::yule, "img_build1.com_build1.btn_yule", "hmyl", 0.3767f},
    {BuildId::company, "img_build2.com_build2.btn_company", "fullmoon", 0.4712f},
    {BuildId::jiutian, "img_build1.com_build1.btn_jiutian", "zhjt", 0.5793f},
    {BuildId::seabuild, "img_sea.btn_seaBuild", "build_4", 0.5119f},
    {BuildId::yishuguan, "img_build1.com_build1.btn_yishuguan", "xhysg", 0.1641f},
    {BuildId::daxue, "img_build1.com_build1.btn_daxue", "xhdx", 0.7987f},
    {BuildId::suit, "img_build2.com_build2.btn_suit", "brille", 0.0922f},
    {BuildId::fashion, "img_build2.com_build2.btn_Fashion", "jim", 0.2587f},
    {BuildId::motianlun, "img_build1.com_build1.btn_motianlun", "beach", 0.0f},
    {BuildId::times, "img_build2.com_build2.btn_times", "times", 0.7575f},
    {BuildId::pifacheng, "img_build1.com_build1.btn_pifacheng", "xypfc", 1.0f},
    {BuildId::center, "img_build2.com_build2.btn_center", "center", 0.9791f},
}};

const vell::core::MethodTable& JourneyViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built on the first call and shared by all instances, since the entries hold member function
    // pointers and not an object.
    static const vell::core::MethodTable table(
        baseMethods(), {method("TravelResp", &JourneyViewCxtData::TravelResp),
                        method("QuickTravekResp", &JourneyViewCxtData::QuickTravekResp)});
    return table;
}

void JourneyViewCxtData::initData() {
    SCRIPT_HOOK(JourneyViewCxtData, initData);
    // The maximum strength follows the VIP level; a level without a table row gives 0.
    addPropertyChange<int>("vipLevel", [this](int, int level, bool) {
        const auto* row =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_VIP>(level);
        maxStrength = row ? row->max_strength_num() : 0;
    });
    fortuneId = kFortuneItem;
    strengthId = kStrengthItem;
    txt_strength = Language::getText("item_name_7") + ":";
    txt_fortune = Language::getText("item_name_6") + ":";
    const auto data =
        JourneyDataMgr::getInstance() ? JourneyDataMgr::getInstance()->TData() : JourneyDataMgr::TravelData{};
    txt_strengthNum = std::to_string(data._strength) + "/" + std::to_string(maxStrength);
    txt_fortuneNum = std::to_string(data._fortune) + "/100";
    freeTurnTimes = data._vipFreeRecoverTimes;
    canTravel = data._strength == 0 ? 1 : 0;
    txt_title = Language::getText("txt_chuyou");
    txt_travel = Language::getText("txt_chuyou");
    txt_recover = Language::getText("travel_txt_hf");
    txt_viptravel = Language::getText("travel_txt_yjcy");
    seaList->assign(5, SeaItem{GetBuildUrl("ocean")});
    OnUIEnable();
}

void JourneyViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(JourneyViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    using Privileges = std::shared_ptr<moraline::SyncPrivilegeMsg>;
    using ItemEntry = std::shared_ptr<ItemData>;
    // The changed values are ignored because onUpdateData reads everything afresh; the generic
    // parameters let one lambda serve both the item entries and the travel data.
    auto changed = [this](const auto&, const auto&, bool) { onUpdateData(); };
    addPropertyChange<ItemEntry>(std::string(BagDataMgr::kItemKey) + std::to_string(kStrengthItem), changed);
    addPropertyChange<ItemEntry>(std::string(BagDataMgr::kItemKey) + std::to_string(kFortuneItem), changed);
    addPropertyChange<JourneyDataMgr::TravelData>(JourneyDataMgr::PropertyType::JourneyData, changed);
    addPropertyChange<Privileges>("privilege_card_info", [this](const Privileges&, const Privileges& cur,
                                                                bool) { onSyncProvilegeTime(cur); });
}

// per_ keeps the result between calls: 100007 gives 0.0922, and an id outside the table after that
// gives 0.0922 again. Before the first match it is 0.
float JourneyViewCxtData::GetPosByBuildId(std::int32_t buildId) {
    SCRIPT_HOOK(JourneyViewCxtData, GetPosByBuildId, buildId);
    for (const auto& b : kBuildings)
        if (static_cast<std::int32_t>(b.id) == buildId) per_ = b.position;
    return per_;
}

std::string JourneyViewCxtData::GetBuildName(std::int32_t buildId) {
    SCRIPT_HOOK_STATIC(JourneyViewCxtData, GetBuildName, buildId);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TRAVEL_BUILD>(buildId);
    return row ? Language::getText(row->key_name()) : std::string();
}

std::string JourneyViewCxtData::GetBuildUrl(std::string_view picture) {
    SCRIPT_HOOK_STATIC(JourneyViewCxtData, GetBuildUrl, picture);
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::JourneyImage, picture);
}

// Fortune is tested first, so fortune 1 with strength 0 gives 182 and not 181; fortune 2 with
// strength 1 is the least that passes.
std::int32_t JourneyViewCxtData::travelRefusal(std::int32_t fortune, std::int32_t strength) {
    SCRIPT_HOOK_STATIC(JourneyViewCxtData, travelRefusal, fortune, strength);
    if (fortune < 2) return 182;
    if (strength < 1) return 181;
    return 0;
}

bool JourneyViewCxtData::sendTravel(std::int32_t msgId, const google::protobuf::Message& msg) {
    SCRIPT_HOOK(JourneyViewCxtData, sendTravel, msgId, msg);
    // The numbers are those cached by onUpdateData and start at 0, so a travel tried before the
    // first update is refused with 182.
    if (const auto code = travelRefusal(curfortuneNum, curstrengthNum); code != 0) {
        LogError(code);
        return false;
    }
    sendMsg(msgId, &msg, true);
    return true;
}

void JourneyViewCxtData::TravelReq() {
    SCRIPT_HOOK(JourneyViewCxtData, TravelReq);
    moraline::TravelReq msg;
    sendTravel(ProtoColID::S_TRAVEL, msg);
}

void JourneyViewCxtData::QuickTravekReq() {
    SCRIPT_HOOK(JourneyViewCxtData, QuickTravekReq);
    moraline::QuickTravekReq msg;
    sendTravel(ProtoColID::S_QUICK_TRAVEL, msg);
}

void JourneyViewCxtData::SyncTravelReq() {
    SCRIPT_HOOK(JourneyViewCxtData, SyncTravelReq);
    sendMsg(ProtoColID::S_GET_TRAVEL_DATA, nullptr, false);
}

void JourneyViewCxtData::onTravelClick(bool fast) {
    SCRIPT_HOOK(JourneyViewCxtData, onTravelClick, fast);
    auto* vip = VipDataMgr::getInstance();
    // A fast click without the privilege, or without a VIP manager, falls back to the normal
    // travel instead of being refused.
    if (fast && vip && vip->hasPrivilege(static_cast<int>(VipDataMgr::PrivilegeType::QuickJoury)))
        QuickTravekReq();
    else
        TravelReq();
}

void JourneyViewCxtData::RecoveryStrength() {
    SCRIPT_HOOK(JourneyViewCxtData, RecoveryStrength);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    if (BagDataMgr::getItemNums(kStrengthItem) < 1) {
        ui->showTipBox(Language::getText("travel_tip_tldbz"), nullptr);
        return;
    }
    showUseMedicineView(*ui, kStrengthItem, 0);
}

void JourneyViewCxtData::AddFortune() {
    SCRIPT_HOOK(JourneyViewCxtData, AddFortune);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (ui && ui->hasEngoughItem(kFortuneItem, "1", true, {}))
        showUseMedicineView(*ui, kFortuneItem, freeTurnTimes);
}

// An answer with a non-zero ret is dropped and changes nothing here. Otherwise the flag and the
// answer are stored before onUpdateData, so that the redraw it asks for already finds both.
void JourneyViewCxtData::TravelResp(const moraline::TravelResp& msg) {
    SCRIPT_HOOK(JourneyViewCxtData, TravelResp, msg);
    if (msg.ret() != 0) return;
    doneTravel = true;
    respInfo = msg;
    onUpdateData();
}

void JourneyViewCxtData::QuickTravekResp(const moraline::QuickTravekResp& msg) {
    SCRIPT_HOOK(JourneyViewCxtData, QuickTravekResp, msg);
    std::vector<moraline::TravelResultMsg> shown;
    // Cleared first so that apprentices left from an earlier quick travel do not join this queue.
    // Types 1 and 2 go to the summary, 3 to the queue, others to neither: types 1, 3, 2, 3 give
    // two results in each.
    apprenticeInfo.clear();
    for (const auto& result : msg.result()) {
        if (result.eventtype() == 1 || result.eventtype() == 2)
            shown.push_back(result);
        else if (result.eventtype() == 3)
            apprenticeInfo.push_back(result);
    }
    if (msg.result().empty()) return;
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // Stays empty when no apprentice was met. The weak pointer keeps the callback from prolonging
    // this object's life or using it once it is gone.
    std::function<void()> next;
    if (!apprenticeInfo.empty()) {
        std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
        next = [weak] {
            if (auto self = std::static_pointer_cast<JourneyViewCxtData>(weak.lock()))
                self->rewardShowCallback();
        };
    }
    showQuickTravelRewardView(*ui, shown, next);
}

// Each call takes one apprentice off the queue and hands over a close callback that calls this
// method again, so the chain runs until the queue is empty.
void JourneyViewCxtData::rewardShowCallback() {
    SCRIPT_HOOK(JourneyViewCxtData, rewardShowCallback);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (apprenticeInfo.empty() || !ui) return;
    // Must be a copy, since the erase on the next line would invalidate a reference to the front
    // element.
    const auto first = apprenticeInfo.front();
    apprenticeInfo.erase(apprenticeInfo.begin());
    std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
    showApprenticeRewardsView(*ui, first, [weak] {
        if (auto self = std::static_pointer_cast<JourneyViewCxtData>(weak.lock())) self->rewardShowCallback();
    });
}

void JourneyViewCxtData::onUpdateData() {
    SCRIPT_HOOK(JourneyViewCxtData, onUpdateData);
    const auto data =
        JourneyDataMgr::getInstance() ? JourneyDataMgr::getInstance()->TData() : JourneyDataMgr::TravelData{};
    txt_strengthNum = std::to_string(data._strength) + "/" + std::to_string(maxStrength);
    txt_fortuneNum = std::to_string(data._fortune) + "/100";
    curfortuneNum = data._fortune;
    curstrengthNum = data._strength;
    freeTurnTimes = data._vipFreeRecoverTimes;
    canTravel = data._strength == 0 ? 1 : 0;
    status = data._strength < 1 ? TravelStatus::NO : TravelStatus::YES;
    getCountDownTime(data._nextRecoverStrengthTime);
    reDrawUI();
}

void JourneyViewCxtData::getCountDownTime(std::int32_t time) {
    SCRIPT_HOOK(JourneyViewCxtData, getCountDownTime, time);
    // The given time is a point on the scale of TimeCounter::now(): 1000 at a now of 940 leaves
    // 60. The cast makes the subtraction run in 64 bits.
    const std::int64_t left = static_cast<std::int64_t>(time) - TimeCounter::now();
    if (time >= 1 && left > 0) {
        // An existing timer is reset rather than replaced, so the object that strengthTimer points
        // to stays the same.
        if (strengthTimer)
            strengthTimer->resetTime(left);
        else
            strengthTimer = TimeCounter::CreateTimer(left);
        return;
    }
    // Reached for a time of 0 or one already past: the old countdown is stopped and the pointer
    // becomes null.
    if (strengthTimer) strengthTimer->dispose();
    strengthTimer.reset();
}

void JourneyViewCxtData::onSyncProvilegeTime(const std::shared_ptr<moraline::SyncPrivilegeMsg>& info) {
    SCRIPT_HOOK(JourneyViewCxtData, onSyncProvilegeTime, info);
    const std::int64_t now = TimeCounter::now();
    if (info)
        for (const auto& card : info->privilegedata()) {
            if (card.expiretime() <= now) continue;
            const auto* row =
                vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PRIVILEGE>(
                    card.id());
            if (!row) continue;
            // Entries are split by ';' and the kind stands before the first ','. For instance
            // "3,5;7" yields the kinds 3 and 7, the second being parsed whole for lack of a comma.
            // A piece that does not parse matches nothing and is skipped.
            for (auto piece : vell::content::splitText(row->privilege_type(), ';')) {
                const auto kind = vell::content::parseInt32(piece.substr(0, piece.find(',')));
                if (kind != static_cast<std::int32_t>(VipDataMgr::PrivilegeType::QuickJoury)) continue;
                if (cdTime)
                    cdTime->resetTime(card.expiretime() - now);
                else
                    cdTime = TimeCounter::CreateTimer(card.expiretime() - now);
            }
        }
    reDrawUI();
}

void JourneyViewCxtData::EndProvilegeTime() {
    SCRIPT_HOOK(JourneyViewCxtData, EndProvilegeTime);
    if (cdTime) cdTime->dispose();
    cdTime.reset();
    reDrawUI();
}

// The list is emptied in place, so other holders of the shared vector see it empty too. The timers
// may be null already and end before the base class cleans up.
void JourneyViewCxtData::dispose() {
    SCRIPT_HOOK(JourneyViewCxtData, dispose);
    seaList->clear();
    respInfo.reset();
    if (strengthTimer) strengthTimer->dispose();
    strengthTimer.reset();
    if (cdTime) cdTime->dispose();
    cdTime.reset();
    BaseWindowContextData::dispose();
}
