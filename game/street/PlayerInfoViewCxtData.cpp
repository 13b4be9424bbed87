/*
 * Turns the server's record of a player into the texts, image paths and ids that the card draws.
 * initData() does all the formatting and table look-ups in one pass over info_, and a row that is
 * not found leaves its field empty instead of stopping the pass. dispose() empties the title list
 * and leaves the other fields as they are.
 */
#include "game/street/PlayerInfoViewCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/RoleRows.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "model/FormulaUtils.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/framework/UBBParser.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;
using vell::core::StringFormat;

void PlayerInfoViewCxtData::initData() {
    SCRIPT_HOOK(PlayerInfoViewCxtData, initData);
    const moraline::UserShowData& info = info_;
    titleLabel = Language::getText("role_txt_wjxx");
    // The nickname and the union name come from players, so they go through the escape before they
    // reach a text field. The fallback for an empty union name is the game's own text and needs
    // none.
    name = vell::ui::UBBParser::escapePlayerText(info.nickname());
    unionLabel = Language::getText("role_txt_lm");
    unionName = info.unionname().empty() ? Language::getText("role_txt_w")
                                         : vell::ui::UBBParser::escapePlayerText(info.unionname());
    IDLabel = Language::getText("role_txt_bh");
    id = info.userid();
    // A level without a table row gives an empty levelName; the number itself is still shown.
    const auto* title = MainRolerDataMgr::getLevelData(info.level());
    levelName = title ? vellGameData::realName(*title) : std::string();
    level = info.level();
    vipLevel = info.viplevel();
    totalFashionLabel = Language::getText("role_txt_zssl");
    // Fashion values are counts: a negative one is refused and counts as 0.
    const std::int64_t heroFashion =
        vell::core::server::count("UserShowData.heroFashion", info.herofashion()).value_or(0);
    const std::int64_t apprenticeFashion =
        vell::core::server::count("UserShowData.apprenticeFashion", info.apprenticefashion()).value_or(0);
    // The total adds the two checked counts: 1200 and 300 give 1500, and 1200 with a refused -5
    // gives 1200. If the sum yields no value, the total shows as 0 while the two parts keep their
    // own figures.
    totalFashionValue = StringFormat::getFashionFormat(
        vell::core::server::sum("RoleInfo fashion", heroFashion, apprenticeFashion).value_or(0));
    heroFashionValue = StringFormat::getFashionFormat(heroFashion);
    apprenticeFashionLabel = Language::getText("role_txt_xtssl");
    apprenticeFashionValue = StringFormat::getFashionFormat(apprenticeFashion);
    profitSpeedLabel = Language::getText("txt_zqsd");
    profitSpeedValue = StringFormat::getMoneyFormat(info.goldspeed());
    // The background stays an empty path when the manager is absent or its mainRolerId() has no
    // TC_HERO row.
    if (auto* mgr = MainRolerDataMgr::getInstance())
        if (const auto* hero =
                vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO>(
                    mgr->mainRolerId()))
            heroImageBg = vellGameData::heroImageBg(*hero);
    spineSkins = MainRolerDataMgr::getFullSkin(
        std::vector<std::int32_t>(info.apparel().begin(), info.apparel().end()));
    unionFashionLabel = Language::getText("rank_txt_lmssl");
    unionFashionValue = StringFormat::getFashionFormat(info.unionfashion());
    dungeonLabel = Language::getText("rank_txt_jq");
    dungeonValue = FormulaUtils::parseRankDungeonValue(HeadIconLoader::parseId(info.dungeon(), "dungeon"));
    intimacyLabel = Language::getText("task_type_name_5");
    intimacyValue = vell::core::server::countText("UserShowData.intimacy", info.intimacy());
    copySuccess = Language::getText("role_txt_bhfzcg");
    // petImage needs a TC_PET row, whereas petNo takes the raw id either way.
    if (const auto* pet =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PET>(info.pet()))
        petImage = ResMgr::getAssetsPath(ResIconType::PetSpine, pet->spine());
    petNo = info.pet();
    headId = HeadIconLoader::parseId(info.headid(), "headId");
    headFrameId = HeadIconLoader::parseId(info.headframeid(), "headFrameId");
    if (vipLevel > 0) vipIcon = ResMgr::getAssetsPath(ResIconType::VipIcon, std::to_string(vipLevel));
    // Clearing first keeps a second initData() from listing the titles twice. A title id of 12
    // becomes the item icon named "12", id 12 and status 1.
    titleList->clear();
    for (std::int32_t titleId : info.title())
        titleList->push_back(
            {ResMgr::getAssetsPath(ResIconType::ItemIcon, std::to_string(titleId)), titleId, 1});
}

// Clears the vector in place and keeps the pointer, so whoever shares titleList sees it empty and
// can still dereference it.
void PlayerInfoViewCxtData::dispose() {
    SCRIPT_HOOK(PlayerInfoViewCxtData, dispose);
    BaseWindowContextData::dispose();
    titleList->clear();
}
