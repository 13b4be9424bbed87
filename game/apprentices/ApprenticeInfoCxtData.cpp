/*
 * Works out what the apprentice panel shows for one seat record and sends the panel's training,
 * graduation and energy requests. Init loads the texts, registers for VIP level and privilege
 * changes, and then derives progress, energy and the recovery timer. Training without energy, and
 * quick training, first open a confirm window for energy items, whose callbacks hold the model
 * weakly. Replies return by name through the method table and lead to tips, effects or a window;
 * they do not change the level, experience or energy held here. Dispose ends both timers.
 */
#include "game/apprentices/ApprenticeInfoCxtData.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeConfig.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "game/apprentices/TravelFontEffect.h"
#include "game/items/ItemsLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowArgs.h"

using vell::core::Language;

namespace apprentices {

// Rounds up, so the smallest gain is visible: 1 of 1000 is 0.1 percent and shows 1. For the same
// reason 995 of 1000 already shows 100. The clamp holds negative values at 0 and an excess such as
// 1200 of 1000 at 100.
std::int32_t expProgress(std::int64_t exp, std::int64_t nextExp) {
    // A need of 0 means there is no further level. It shows a full bar and avoids the division.
    if (nextExp == 0) return 100;
    const float ratio = static_cast<float>(exp) / static_cast<float>(nextExp) * 100.0f;
    return static_cast<std::int32_t>(std::clamp(std::ceil(ratio), 0.0f, 100.0f));
}

// Trainings needed to gain the experience still missing, rounded up because a part of a training
// cannot be done. With sum 250, curExp 30 and 25 per training, 220 / 25 is 8.8, so the result is
// 9.
std::optional<std::int64_t> quickTrainCount(std::int64_t sum, std::int64_t curExp,
                                            const std::string& cultureExp) {
    const auto each = vell::content::parseDouble(cultureExp);
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers,
    // any of which would spoil the division below.
    if (!each || !(*each > 0)) {
        vell::core::DebugTool::LogError(
            "apprentices: \"apprentice_culture_exp\" is not a positive number: \"" + cultureExp + "\"");
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(sum - curExp) / static_cast<float>(*each)));
}

// Offers the items that fill an empty bar, or all owned ones if they are too few. With a limit of
// 5 and 2 energy per item, a full bar takes 3 items. Owning 10 gives count 3 and target 5, not 6,
// while owning 2 gives count 2 and target 4.
EnergyOffer energyOffer(std::int32_t maxEnergy, std::int64_t perItem, std::int64_t owned) {
    // An item that yields no energy cannot be divided by. Owning 4 of them gives count 0 and
    // target 0.
    if (perItem <= 0) return {std::min<std::int64_t>(owned, 0), 0};
    const auto forFull =
        static_cast<std::int64_t>(std::ceil(static_cast<float>(maxEnergy) / static_cast<float>(perItem)));
    if (owned < forFull) return {owned, owned * perItem};
    return {forFull, maxEnergy};
}

}  // namespace apprentices

const vell::core::MethodTable& ApprenticeInfoCxtData::eventMethods() const {
    using vell::core::method;
    // The strings are the keys by which replies find their handlers, so a changed key cuts off its
    // reply. The table is built once and shared by all instances.
    static const vell::core::MethodTable table(
        baseMethods(), {method("ApprenticeTrainResp", &ApprenticeInfoCxtData::ApprenticeTrainResp),
                        method("ApprenticeQuickTrainResp", &ApprenticeInfoCxtData::ApprenticeQuickTrainResp),
                        method("ApprenticeGraduationResp", &ApprenticeInfoCxtData::ApprenticeGraduationResp),
                        method("QuickRecoverEnergyResp", &ApprenticeInfoCxtData::QuickRecoverEnergyResp)});
    return table;
}

std::shared_ptr<ApprenticeInfoCxtData> ApprenticeInfoCxtData::Init(const ApprenticeData& record) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, Init, record);
    txt_level = Language::getText("txt_dengji_zw");
    txt_fashion = Language::getText("txt_shishangli");
    txt_teacher = Language::getText("travel_txt_sf");
    txt_energy = Language::getText("apprentice_txt_hl");
    txt_giveNameOn = Language::getText("apprentice_txt_ddqm1");
    btn_py = Language::getText("apprentice_btn_py");
    btn_qm = Language::getText("apprentice_btn_qm");
    txt_graduation = Language::getText("apprentice_txt_bydb");
    txt_yjpy = Language::getText("apprentice_txt_yjpy");
    txt_tips = Language::getText("apprentice_txt_yjpyts");
    txt_title = Language::getText("apprentice_txt_sydj");
    txt_tipsRecover = Language::getText("apprentice_txt_hfhltsy");
    txt_fastRecover = Language::getText("apprentice_txt_hfsyhltsy");
    currentItemId = kEnergyItem;
    const auto& d = record.data;
    curID = d.apprenticeid();
    curNum = d.apprenticeno();
    // Registered ahead of the energy clamp further down, because the handler sets value_maxEnergy,
    // which that clamp reads.
    addPropertyChange<int>("vipLevel",
                           [this](int last, int level, bool first) { onVipChange(last, level, first); });
    using Msg = std::shared_ptr<moraline::SyncPrivilegeMsg>;
    addPropertyChange<Msg>("privilege_card_info", [this](const Msg& last, const Msg& current, bool first) {
        onSyncProvilegeTime(last, current, first);
    });
    // Needs the object to be owned by a shared_ptr already, so Init cannot be called on a stack
    // object or from a constructor.
    auto self = std::static_pointer_cast<ApprenticeInfoCxtData>(shared_from_this());
    const auto* star = record.starData();
    // Without a star row there is no top level to measure against. The model is still returned,
    // with its labels, id and seat number but none of the values below.
    if (!star) return self;
    // Turns a value that counts from 1 into a page index that counts from 0, so 1 selects page 0.
    gender = JourneyDataMgr::getApprenticeGender(curNum) - 1;
    // Experience is a count: a negative one is refused and counts as none.
    const std::int32_t exp = vell::core::server::inRange("ApprenticeDataMsg.exp", d.exp(), 0,
                                                         std::numeric_limits<std::int32_t>::max())
                                 .value_or(0);
    // The need is stored under the level to be reached: at level 4 the row for level 5 is read. At
    // the top level no such row is asked for, and the bar is simply full.
    if (d.lv() < star->max_level()) {
        value_nextExp = ApprenticeDataMgr::getApprenticeUpGradeNeedExp(d.lv() + 1);
        value_progess = apprentices::expProgress(exp, value_nextExp);
    } else {
        value_nextExp = 0;
        value_progess = 100;
    }
    curExp = exp;
    needExp = value_nextExp;
    // Energy above the limit is cut, so 7 with a limit of 5 shows 5. The upper bound must not fall
    // below 0, which onVipChange ensures whenever it sets the limit.
    value_energyNum = std::clamp(d.energy(), 0, value_maxEnergy);
    value_levelNum = d.lv();
    value_maxLevleNum = star->max_level();
    txt_levelNum = std::to_string(d.lv()) + "/" + std::to_string(star->max_level());
    // A fashion value is a count: one outside 0..int32 max is refused and shows 0.
    txt_fashionNum = vell::core::server::countText("ApprenticeDataMsg.curFashion", d.curfashion());
    // Teacher id 0 means no teacher, so the lookup is skipped and the name stays empty.
    const auto* teacher = d.teacherid() != 0 ? HeroDataMgr::getHeroDataT(d.teacherid()) : nullptr;
    txt_teacherName = teacher ? vellGameData::realName(*teacher) : std::string();
    auto* heroes = HeroDataMgr::getInstance();
    txt_Intimacy = std::to_string(heroes ? heroes->getHeroIntimacy(d.teacherid()) : 0) + ")";
    txt_apprenticeName = d.name();
    recoverEnergrTime = d.recoverenergytime();
    // The record gives a point in time, the timer wants the time left: a recovery at 1000 seen at
    // 940 runs for 60. A point already passed makes no timer, and the panel then leaves the
    // countdown blank.
    const auto left = recoverEnergrTime - vell::core::TimeCounter::now();
    if (recoverEnergrTime > 0 && left > 0) energrTimer = vell::core::TimeCounter::CreateTimer(left);
    return self;
}

void ApprenticeInfoCxtData::onVipChange(int last, int level, bool first) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, onVipChange, last, level, first);
    const auto* row = vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_VIP>(level);
    if (!row)
        vell::core::DebugTool::LogError("apprentices: VIP level " + std::to_string(level) + " has no row");
    // No row, or a level that lists no energy limit, shows an empty bar: no pip and no VIP slot.
    value_maxEnergy = row ? std::max(row->max_vitality_num(), 0) : 0;
    // The first two pips belong to everyone and only those beyond them count as VIP slots: a limit
    // of 5 gives 3, a limit of 1 gives 0.
    value_slotNum = std::max(value_maxEnergy - 2, 0);
}

void ApprenticeInfoCxtData::onSyncProvilegeTime(const std::shared_ptr<moraline::SyncPrivilegeMsg>& last,
                                                const std::shared_ptr<moraline::SyncPrivilegeMsg>& current,
                                                bool first) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, onSyncProvilegeTime, last, current, first);
    // A null message changes nothing, so a timer already running goes on.
    if (!current) return;
    const auto now = vell::core::TimeCounter::now();
    const auto& db = vell::content::ProtoDatabase::getInstance();
    for (const auto& p : current->privilegedata()) {
        // A privilege that expires exactly now counts as expired, so the time passed to the timer
        // below is above zero.
        if (!(now < p.expiretime())) continue;
        const auto* row = db.GetTypeAndId<vellGameData::TC_PRIVILEGE>(p.id());
        if (!row) {
            vell::core::DebugTool::LogError("apprentices: privilege " + std::to_string(p.id()) +
                                            " has no row");
            // One unknown privilege is logged and skipped, so that the rest of the message still
            // counts.
            continue;
        }
        // The text holds entries split by semicolons, each with fields split by commas, of which
        // only the first is read. From "7,1;9,2" the kinds are 7 and 9. A field that is not a
        // number yields no kind and matches nothing.
        for (const auto& piece : vell::content::splitText(row->privilege_type(), ';')) {
            const auto parts = vell::content::splitText(piece, ',');
            const auto kind = parts.empty() ? std::nullopt : vell::content::parseInt32(parts[0]);
            if (kind != static_cast<std::int32_t>(vellGameData::PrivilegeType::QuickTrain)) continue;
            // The timer is made once and then reset, so a later message moves the same timer on
            // instead of leaving two running.
            if (!cdTime) cdTime = vell::core::TimeCounter::CreateTimer(0);
            cdTime->resetTime(p.expiretime() - now);
        }
    }
}

void ApprenticeInfoCxtData::ApprenticeTrainReq() {
    SCRIPT_HOOK(ApprenticeInfoCxtData, ApprenticeTrainReq);
    // With at least one energy the request goes out at once. Only an empty bar leads to the item
    // offer, which is why energyOffer reckons from zero.
    if (value_energyNum >= 1) {
        moraline::ApprenticeTrainReq msg;
        msg.set_apprenticeid(curID);
        sendMsg(ProtoColID::S_APPRENTICE_TRAIN, &msg, true);
        return;
    }
    auto* ui = vell::ui::UIMgr::getInstance();
    // Without a single energy item there is nothing to offer, so no confirm window opens.
    if (!ui || !ui->hasEngoughItem(kEnergyItem, "1", true, {})) return;
    const auto* item = BagDataMgr::getConfig(kEnergyItem);
    // A missing item row or an unreadable yield becomes 0, which energyOffer answers with an empty
    // offer.
    const auto perItem = item ? vell::content::parseInt32(item->open_get()).value_or(0) : 0;
    const auto offer =
        apprentices::energyOffer(value_maxEnergy, perItem, BagDataMgr::getItemNums(kEnergyItem));
    // The confirm window may stay open after the panel has closed. The weak pointer does not keep
    // the model alive, and the disposed test below stops a late confirm from using up items.
    std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
    const auto count = offer.count;
    showSureUseItemVeiw(*ui, kEnergyItem, std::to_string(count), txt_title, txt_tipsRecover,
                        std::to_string(offer.target), vell::core::Callback<>([weak, count] {
                            auto self = std::static_pointer_cast<ApprenticeInfoCxtData>(weak.lock());
                            if (self && !self->disposed()) self->ApprenticeTrainUseItem(count);
                        }));
}

void ApprenticeInfoCxtData::ApprenticeTrainUseItem(std::int64_t count) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, ApprenticeTrainUseItem, count);
    if (auto* bag = BagDataMgr::getInstance())
        bag->UseItemReq(kEnergyItem, count, curID, UseItemType::ApprenticeTrain, nullptr);
}

void ApprenticeInfoCxtData::ApprenticeQuickTrainReq(std::int64_t id) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, ApprenticeQuickTrainReq, id);
    std::int64_t sum = 0;
    // Adds the needs of all levels still to come: at level 3 of 5 those of levels 4 and 5.
    // Experience already gained toward level 4 is taken off in quickTrainCount.
    for (auto level = value_levelNum + 1; level <= value_maxLevleNum; ++level)
        sum += ApprenticeDataMgr::getApprenticeUpGradeNeedExp(level);
    std::string cultureExp;
    // An exception is logged here so that it does not escape into the click handler. The text then
    // stays as declared and is left to quickTrainCount to judge.
    try {
        cultureExp = ApprenticeConfig::Apprentice_culture_exp();
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("apprentices: ") + e.what());
    }
    const auto trainings = apprentices::quickTrainCount(sum, curExp, cultureExp);
    if (!trainings) {
        // With no usable count there is no item number to ask for, so the click falls back to one
        // ordinary training.
        ApprenticeTrainReq();
        return;
    }
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // Energy in hand pays for the first trainings: 9 trainings with 3 energy ask for 6 items. If
    // the energy covers them all, the result is held at 0 instead of going negative.
    const auto need = std::max<std::int64_t>(*trainings - value_energyNum, 0);
    std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
    showSureUseItemVeiw(*ui, kEnergyItem, std::to_string(need), txt_title, txt_fastRecover,
                        vell::core::Callback<>([weak, id, need] {
                            auto self = std::static_pointer_cast<ApprenticeInfoCxtData>(weak.lock());
                            auto* ui = vell::ui::UIMgr::getInstance();
                            if (!self || self->disposed() || !ui) return;
                            // The stock is tested on the confirm, since it can change while the
                            // window is open. The number is the one worked out when the window
                            // opened; the request itself carries only the id.
                            if (!ui->hasEngoughItem(kEnergyItem, std::to_string(need), true, {})) return;
                            moraline::ApprenticeQuickTrainReq msg;
                            msg.set_id(id);
                            self->sendMsg(ProtoColID::S_APPRENTICE_QUICK_TRAIN, &msg, true);
                        }));
}

void ApprenticeInfoCxtData::ApprenticeGraduationReq(std::int64_t id) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, ApprenticeGraduationReq, id);
    moraline::ApprenticeGraduationReq msg;
    msg.set_apprenticeid(id);
    sendMsg(ProtoColID::S_APPRENTICE_GRADUATE, &msg, true);
}

void ApprenticeInfoCxtData::QuickRecoverEnergyReq() {
    SCRIPT_HOOK(ApprenticeInfoCxtData, QuickRecoverEnergyReq);
    moraline::QuickRecoverEnergyReq msg;
    sendMsg(ProtoColID::S_APPRENTICE_QUICK_RECOVER, &msg, true);
}

void ApprenticeInfoCxtData::ApprenticeTrainResp(const moraline::ApprenticeTrainResp& reply) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, ApprenticeTrainResp, reply);
    // A failed training, or one without a fashion gain, passes without a tip or an effect.
    if (reply.ret() != 0 || reply.addfashion() < 1) return;
    // A gain past a count's range is refused: no tip, no effect.
    const auto gain = vell::core::server::inRange("ApprenticeTrainResp.addFashion", reply.addfashion(), 1,
                                                  std::numeric_limits<std::int32_t>::max());
    if (!gain) return;
    if (auto* ui = vell::ui::UIMgr::getInstance())
        ui->showTipBox(Language::getText("txt_shishangli") + "[color=24]+" + std::to_string(*gain), nullptr);
    if (auto* effects = vell::ui::EffectMgr::getInstance()) effects->showApprenticeLevelUpEffect();
}

void ApprenticeInfoCxtData::ApprenticeQuickTrainResp(const moraline::ApprenticeQuickTrainResp& reply) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, ApprenticeQuickTrainResp, reply);
    if (reply.ret() != 0) return;
    if (auto* effects = vell::ui::EffectMgr::getInstance()) effects->showApprenticeLevelUpEffect();
}

void ApprenticeInfoCxtData::ApprenticeGraduationResp(const moraline::ApprenticeGraduationResp& reply) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, ApprenticeGraduationResp, reply);
    if (reply.ret() != 0) return;
    // The graduation window is given the whole reply, so one that lacks its data is logged and not
    // shown.
    if (!reply.has_data()) {
        vell::core::DebugTool::LogError("apprentices: a graduation was accepted without its data");
        return;
    }
    if (auto* ui = vell::ui::UIMgr::getInstance()) showApprenticeGraduation(*ui, reply);
}

void ApprenticeInfoCxtData::QuickRecoverEnergyResp(const moraline::QuickRecoverEnergyResp& reply) {
    SCRIPT_HOOK(ApprenticeInfoCxtData, QuickRecoverEnergyResp, reply);
    if (reply.ret() != 0) return;
    msg = Language::getText("apprentice_txt_syhlhfts");
    auto* ui = vell::ui::UIMgr::getInstance();
    auto* window =
        ui ? ui->GetGameWindowUI<engine::ui::Component>(vell::ui::ViewType::ApprenticeTrain) : nullptr;
    // The floating text is placed over the training window, which is looked up anew because the
    // reply may come after it has closed.
    TravelFontEffect::showTravelFont({251, 637}, 0, msg, window);
    vell::core::AudioMgr::playSound("spec_award_min", 0, 1);
}

void ApprenticeInfoCxtData::dispose() {
    SCRIPT_HOOK(ApprenticeInfoCxtData, dispose);
    BaseWindowContextData::dispose();
    // The timers are ended explicitly before their pointers are dropped. The null tests cover a
    // model that never had them, and the resets keep a second call from ending them again.
    if (energrTimer) energrTimer->dispose();
    if (cdTime) cdTime->dispose();
    energrTimer.reset();
    cdTime.reset();
}
