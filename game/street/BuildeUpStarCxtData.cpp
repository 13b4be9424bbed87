/*
 * Prepares the comparison between a shop's current star and the next one, with the item cost, and
 * sends the star-up request. Everything is worked out once in initData from a copy of the record,
 * with no subscription to later changes. A shop with no next star, or no readable cost, is marked
 * IsFULL, and that mark is what stops the request. A successful answer closes the window and
 * starts the effect.
 */
#include "game/street/BuildeUpStarCxtData.h"

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/street/StreetEffects.h"
#include "model/BagDataMgr.h"
#include "model/BuildeDataMgr.h"
#include "model/StreetText.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;

const vell::core::MethodTable& BuildeUpStarCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("UpBuildingStarResp", &BuildeUpStarCxtData::UpBuildingStarResp)});
    return table;
}

BuildeUpStarCxtData::BuildeUpStarCxtData(std::int32_t bId) {
    initData(bId);
}

BuildeUpStarCxtData::~BuildeUpStarCxtData() {
    DebugTool::Log("BuildeUpStarCxtData===========");
}

void BuildeUpStarCxtData::initData(std::int32_t bId) {
    SCRIPT_HOOK(BuildeUpStarCxtData, initData, bId);
    title = vell::core::Language::getText("build_txt_dpsx");
    buildId = bId;
    auto* mgr = BuildeDataMgr::getInstance();
    if (!mgr) return;
    buildeData = mgr->getBudilerData(bId);
    curStar = buildeData.star;
    nextStar = curStar + 1;
    const auto* cur = mgr->getBuildUpStarGradeData(bId, curStar);
    const auto* next = mgr->getBuildUpStarGradeData(bId, nextStar);
    // A missing row for the current star is only logged: its three texts stay unset, and the next
    // star is still prepared.
    if (!cur)
        DebugTool::LogError("BuildeUpStarCxtData: shop " + std::to_string(bId) + " has no row for star " +
                            std::to_string(curStar));
    if (cur) {
        txt_buildPer = street::format("build_txt_dpjzjc", street::bonusPercent(cur->gold_speed_add()) + "%");
        txt_buildLimitLv = street::format("build_txt_dpdjsx", std::to_string(cur->max_level()));
        txt_buildHeroNum = street::format("build_txt_rcrzsl", std::to_string(cur->unlock_hero_slot_num()));
    }
    if (!next) {
        DebugTool::Log("BuildeUpStarCxtData: shop " + std::to_string(bId) + " is at its top star " +
                       std::to_string(curStar));
        starStatus = StarStaus::IsFULL;
        // Steps back to the current star, since the one after it does not exist. The texts for the
        // next star stay unset.
        nextStar = curStar;
        return;
    }
    // The cost is an item id and a count: "1001,5" gives item 1001 and the text "5". "1001" alone
    // or "x,5" gives no item and ends in the error branch below.
    const auto parts = vell::content::splitText(next->need_item(), ',');
    const auto item = parts.size() == 2 ? vell::content::parseInt64(parts[0]) : std::nullopt;
    if (!item) {
        DebugTool::LogError("BuildeUpStarCxtData: shop " + std::to_string(bId) + " star " +
                            std::to_string(nextStar) + " has no cost in \"" + next->need_item() + "\"");
        // The full mark is used here too, so a star whose cost cannot be read cannot be requested.
        starStatus = StarStaus::IsFULL;
        return;
    }
    costItemId = *item;
    costItemImg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                       std::to_string(costItemId));
    // Held amount against needed amount: 3 held with a cost of 5 reads "3/5".
    costItemNum = std::to_string(BagDataMgr::getItemNums(costItemId)) + "/" + std::string(parts[1]);
    txt_upPer = street::bonusPercent(next->gold_speed_add()) + "%";
    txt_upLv = "Lv." + std::to_string(next->max_level());
    txt_upHeroNum = std::to_string(next->unlock_hero_slot_num());
}

void BuildeUpStarCxtData::UpBuildingStarReq() {
    SCRIPT_HOOK(BuildeUpStarCxtData, UpBuildingStarReq);
    if (starStatus == StarStaus::IsFULL) return;
    moraline::UpBuildingStarReq req;
    req.set_buildingid(buildId);
    sendMsg(ProtoColID::S_UP_BUILDING_STAR, playerID(), &req, true);
}

void BuildeUpStarCxtData::UpBuildingStarResp(const moraline::UpBuildingStarResp& info) {
    SCRIPT_HOOK(BuildeUpStarCxtData, UpBuildingStarResp, info);
    // A refused star-up leaves the window open with its values unchanged.
    if (info.ret() != 0) return;
    // The window is closed first, and the effect starts even if there is no window manager.
    if (auto* windows = vell::ui::UIMgr::getInstance())
        windows->closeWindow(vell::ui::ViewType::BuildeUpStar);
    street::showBuildStarUplEffect();
}
