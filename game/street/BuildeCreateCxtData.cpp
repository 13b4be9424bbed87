/*
 * Turns a shop's record into the ready-made texts, flags and slot list that its detail window
 * shows, and carries the level-up exchange with the server. Construction stores the id, loads the
 * fixed labels and subscribes to the record; each change then runs update and asks for a redraw.
 * The level-up answer only starts an effect, because new numbers come in through the record. The
 * shop's star row sets the level cap, the bonus and the number of open hero slots.
 */
#include "game/street/BuildeCreateCxtData.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/Messenger.h"
#include "core/StringFormat.h"
#include "core/UIEvent.h"
#include "engine/script/MethodHooks.h"
#include "game/street/StreetEffects.h"
#include "model/BuildeDataMgr.h"
#include "model/Data.h"
#include "model/HeroDataMgr.h"
#include "model/StreetText.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/ViewType.h"

using vell::core::DebugTool;
using vell::core::Language;

const vell::core::MethodTable& BuildeCreateCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by all instances. It extends the base table, so
    // handlers declared there stay reachable.
    static const vell::core::MethodTable table(
        baseMethods(), {method("UpBuildingLevelResp", &BuildeCreateCxtData::UpBuildingLevelResp),
                        method("NoticeBuildLevelUpMsg", &BuildeCreateCxtData::NoticeBuildLevelUpMsg)});
    return table;
}

BuildeCreateCxtData::BuildeCreateCxtData(std::int32_t bId) {
    initData(bId);
}

void BuildeCreateCxtData::initData(std::int32_t bId) {
    SCRIPT_HOOK(BuildeCreateCxtData, initData, bId);
    // The id must be stored before OnUIEnable runs, since the subscription key is made from it.
    _buildId = bId;
    txt_xhjb = Language::getText("build_txt_xhjb") + ":";
    fullLabel = Language::getText("hero_txt_ymj");
    buttonLabel = Language::getText("hero_btn_sx");
    hero_addtion = Language::getText("build_txt_rcjc");
    OnUIEnable();
}

void BuildeCreateCxtData::OnUIEnable() {
    SCRIPT_HOOK(BuildeCreateCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<BuildeData>(BuildeDataMgr::keyOf(_buildId),
                                  [this](const BuildeData& last, const BuildeData& cur, bool first) {
                                      // The callback holds a bare pointer to this model, so the
                                      // subscription must end before the model does.
                                      onChangeBuildData(last, cur, first);
                                  });
}

void BuildeCreateCxtData::onChangeBuildData(const BuildeData& last, const BuildeData& cur, bool isfirst) {
    SCRIPT_HOOK(BuildeCreateCxtData, onChangeBuildData, last, cur, isfirst);
    // All fields are refilled before the redraw is requested, so the view does not paint a mix of
    // old and new values.
    update(cur);
    reDrawUI();
}

void BuildeCreateCxtData::update(const BuildeData& bd) {
    SCRIPT_HOOK(BuildeCreateCxtData, update, bd);
    auto* mgr = BuildeDataMgr::getInstance();
    // Without the manager the previous values stay as they are.
    if (!mgr) return;
    buildeData = bd;
    buildeName = Language::getBuidlerName(bd.Id);
    level = bd.level;
    starNum = bd.star;
    // A gold speed is a decimal amount: one that is no amount shows 0.
    shop_profitSpeed = street::format(
        "build_txt_dpzs", vell::core::server::amount("BuildingDataMsg.baseGoldSpeed", bd.baseGoldSpeed)
                              ? bd.baseGoldSpeed
                              : "0");
    total_profitSpeed = street::format("build_txt_dpzzs", bd.totalGoldSpeed);

    const auto* star = mgr->getBuildUpStarGradeData(bd.Id, bd.star);
    // A missing star row is logged but does not stop the update: the bonus shows 0, no slot counts
    // as opened by stars, and neither a level-up nor a star-up is offered.
    if (!star)
        DebugTool::LogError("BuildeCreateCxtData: shop " + std::to_string(bd.Id) + " has no row for star " +
                            std::to_string(bd.star));
    star_profitSpeed = Language::getText("build_txt_xjzsjc") + "[color=24]" +
                       street::bonusPercent(star ? star->gold_speed_add() : 0) + "%";

    hero_profitSpeed =
        street::format("build_txt_rczs", std::to_string(HeroDataMgr::getProfitSpeeds(bd.hero)));
    const std::int32_t addtion = HeroDataMgr::getAddtions(bd.hero);
    hero_addtionValue = std::to_string(addtion);
    // With no bonus a different text replaces the usual label. The view makes the same choice of
    // page by comparing hero_addtionValue with "0".
    hero_addtion = Language::getText(addtion == 0 ? "build_txt_rcjcts" : "build_txt_rcjc");

    // The absence of a row for the next level is what marks the shop as fully levelled.
    const auto* next = mgr->getBuildUpGradeData(_buildId, level + 1);
    const Data* data = Data::getInstance();
    const std::string gold = data ? data->userData().gold->Value() : std::string("0");
    if (next) {
        isFullMax = false;
        needGold = std::to_string(next->need_gold());
        levelExp = gold + "/" + needGold;
        // Gold is a decimal text that may pass 64 bits: compared by its digits.
        const auto digits = [](const std::string& t) {
            // Leading zeros are dropped so that length can stand for size: "007" becomes "7", and
            // "000" becomes an empty text because the npos result is capped at the length.
            return t.substr(std::min(t.find_first_not_of('0'), t.size()));
        };
        const std::string have = digits(gold), need = digits(needGold);
        // The longer number is the larger, and for equal lengths text order is number order.
        // "1000" against "999" is enough by length; "250" against "300" is not, by the first
        // digit.
        const bool enough = have.size() != need.size() ? have.size() > need.size() : have >= need;
        levelProgress = enough ? 100.0f : 0.0f;
        if (!star)
            levelStatus = UpLevelStatus::None;
        else if (level >= star->max_level())
            levelStatus = UpLevelStatus::Star;
        else {
            const float held = static_cast<float>(vell::content::parseInt64(gold).value_or(0));
            const float need = static_cast<float>(next->need_gold());
            // A next level without a cost counts as affordable, and testing that first keeps zero
            // out of the division.
            levelStatus = (need <= 0 || held / need >= 1.0f) ? UpLevelStatus::Level : UpLevelStatus::None;
        }
    } else {
        isFullMax = true;
        levelProgress = 100;
        levelStatus = UpLevelStatus::None;
    }

    // A fresh vector is filled and swapped in at the end, so a list handed out earlier is not
    // altered while someone still reads it.
    auto slots = std::make_shared<std::vector<BuildeHeroSlotInfo>>();
    const std::int32_t open = star ? star->unlock_hero_slot_num() : 0;
    for (std::int32_t i = 0; i < vell::core::GameConfig::Max_BuildeHeroSlotNums(); ++i) {
        BuildeHeroSlotInfo slot;
        slot.pos = i;
        // Hero id 0 means an empty slot, and positions past the end of the record's list read as 0
        // too. With four slots, heroes {12, 0} and three open slots, the result is HasHero,
        // UnLock, UnLock, Lock.
        const std::int32_t hero = bd.hero && i < static_cast<std::int32_t>(bd.hero->size())
                                      ? (*bd.hero)[static_cast<std::size_t>(i)]
                                      : 0;
        // The hero is tested before the open count, so an occupied slot shows its hero even if its
        // position lies beyond that count.
        if (hero != 0) {
            slot.status = BuildeHeroSlotStatus::HasHero;
            slot.heroId = hero;
            if (const auto* row = HeroDataMgr::getHeroDataT(hero)) slot.icon = vellGameData::heroIcon(*row);
        } else if (i < open) {
            slot.status = BuildeHeroSlotStatus::UnLock;
        } else {
            slot.status = BuildeHeroSlotStatus::Lock;
            // Positions count from 0 but this lookup counts from 1, so position 3 asks for slot 4.
            slot.lockDes =
                street::format("build_txt_jzjjjs", std::to_string(mgr->getHeroSoltUnLockLevel(bd.Id, i + 1)));
        }
        slots->push_back(std::move(slot));
    }
    slotList = std::move(slots);
}

void BuildeCreateCxtData::UpBuildingLevelReq() {
    SCRIPT_HOOK(BuildeCreateCxtData, UpBuildingLevelReq);
    moraline::UpBuildingLevelReq req;
    req.set_buildingid(_buildId);
    sendMsg(ProtoColID::S_UP_BUILDING_LEVEL, &req, true);
}

void BuildeCreateCxtData::UpBuildingLevelResp(const moraline::UpBuildingLevelResp& info) {
    SCRIPT_HOOK(BuildeCreateCxtData, UpBuildingLevelResp, info);
    // A non-zero result ends here without an effect, and the shown values are left alone.
    if (info.ret() != 0) return;
    street::showBuildLevelUplEffect();
}

void BuildeCreateCxtData::NoticeBuildLevelUpMsg(const moraline::NoticeBuildLevelUpMsg& info) {
    SCRIPT_HOOK(BuildeCreateCxtData, NoticeBuildLevelUpMsg, info);
    // Opens the window by broadcast, using the id carried in the message. The arguments go by
    // position: shop, previous level, current level.
    vell::core::Messenger<vell::ui::ViewType, std::vector<std::any>>::Broadcast(
        ::toString(::UIEvent::ShowWindow), vell::ui::ViewType::BuildeUpStar,
        std::vector<std::any>{info.buildingid(), info.prelv(), info.curlv()});
}

void BuildeCreateCxtData::dispose() {
    SCRIPT_HOOK(BuildeCreateCxtData, dispose);
    BaseWindowContextData::dispose();
    // Takes down a level-up effect that is still showing, so it does not outlast this model.
    street::removeEffect(vell::ui::EffectType::BuildLevelUp);
    vell::core::Event::deregisterIn("NoticeBuildLevelUpMsg", *this, "NoticeBuildLevelUpMsg");
}
