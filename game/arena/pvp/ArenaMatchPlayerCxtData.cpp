/*
 * Turns the server's match answer into the rows and texts that the match window shows, and sends
 * the player's choice back. Constructing the model runs initData(), which ends in OnUIEnable() and
 * so asks for an opponent at once. The opponent arrives as a property change, is converted by
 * onArenPlayerDataChange() and leads to a redraw. The window stores the picked id in curHeroId,
 * reqFight() sends it, and EnterRoundResp() closes the match once the entry is accepted.
 */
#include "game/arena/pvp/ArenaMatchPlayerCxtData.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/StreetRows.h"
#include "content/tables/TC_BUILD_BASE.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "model/ArenaText.h"
#include "model/BuildeDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/Event.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

const vell::core::MethodTable& ArenaMatchPlayerCxtData::eventMethods() const {
    using vell::core::method;
    // Built once on first use and shared by the instances. The name here must equal the last
    // argument of registerOut() and deregisterOut(), which refer to the handler by that text.
    static const vell::core::MethodTable table(
        baseMethods(), {method("EnterRoundResp", &ArenaMatchPlayerCxtData::EnterRoundResp)});
    return table;
}

void ArenaMatchPlayerCxtData::initData() {
    SCRIPT_HOOK(ArenaMatchPlayerCxtData, initData);
    descriptLabel = Language::getText("street_txt_qxzywrctz");
    fightButtonLabel = Language::getText("street_btn_tz");
    OnUIEnable();
}

void ArenaMatchPlayerCxtData::OnUIEnable() {
    SCRIPT_HOOK(ArenaMatchPlayerCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    if (auto* mgr = ArenaDataMgr::getInstance()) mgr->MatchReq();
    addPropertyChange<std::shared_ptr<moraline::FinderPlayerData>>(
        std::string(ArenaDataMgr::ARENA_MATCH_PLAYER_DATA),
        [this](const auto& last, const auto& current, bool first) {
            onArenPlayerDataChange(last, current, first);
        });
    vell::core::Event::registerOut("EnterRoundResp", *this, "EnterRoundResp");
}

void ArenaMatchPlayerCxtData::OnUIDisEnable() {
    SCRIPT_HOOK(ArenaMatchPlayerCxtData, OnUIDisEnable);
    vell::core::Event::deregisterOut("EnterRoundResp", *this, "EnterRoundResp");
}

void ArenaMatchPlayerCxtData::onArenPlayerDataChange(
    const std::shared_ptr<moraline::FinderPlayerData>& last,
    const std::shared_ptr<moraline::FinderPlayerData>& current, bool isFirst) {
    SCRIPT_HOOK(ArenaMatchPlayerCxtData, onArenPlayerDataChange, last, current, isFirst);
    // A call flagged as first is skipped, so heroList stays unset until a later change brings an
    // opponent; the view takes unset to mean there are no cards to draw yet.
    if (!current || isFirst) return;
    // emplace() also throws away the rows of an earlier opponent, so a second change does not
    // append to them.
    heroList.emplace();
    // The name belongs to another player, so it is escaped before it goes into a text that may
    // carry UBB markup.
    fightMsgLabel =
        arena::text("street_txt_zbxsfqtz", {vell::ui::UBBParser::escapePlayerText(current->defendername())});
    auto* heroes = HeroDataMgr::getInstance();
    for (std::int32_t id : current->herolist()) {
        auto hero = heroes ? heroes->getHeroById(id) : nullptr;
        const auto* config = hero ? hero->config() : nullptr;
        // One test covers a missing manager, a hero the player does not own and a hero without
        // config. The offer is skipped, so the list can end up shorter than herolist(), even
        // empty.
        if (!config) {
            vell::core::DebugTool::LogError("ArenaMatchPlayerCxtData: hero " + std::to_string(id) +
                                            " offered for the match is not the player's; skipped");
            continue;
        }
        ArenaHeroCxtData row;
        row.name = vellGameData::realName(*config);
        row.thumb = vellGameData::heroThumb(*config);
        row.fashionValue = hero->fashionValue();
        row.fashion = vell::core::StringFormat::getFashionFormat(row.fashionValue);
        row.qualityIcon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Quality,
                                                               std::to_string(hero->data.starlevel()));
        row.heroId = id;
        heroList->push_back(std::move(row));
    }
    // Sorts by the number, not by the formatted text. Values 300, 500, 300 become 500, 300, 300,
    // and the two equal heroes keep the order in which the server sent them.
    std::stable_sort(heroList->begin(), heroList->end(),
                     [](const auto& a, const auto& b) { return a.fashionValue > b.fashionValue; });
    buildeDatas = parseBudileDatas(current->buildingdata());
    // Comes last, so the redraw finds both the heroes and the shops of the new opponent.
    reDrawUI();
}

std::optional<ArenaMatchPlayerCxtData::BuildeList> ArenaMatchPlayerCxtData::parseBudileDatas(
    const google::protobuf::RepeatedPtrField<moraline::ArenaBuildingDataMsg>& buildingData) {
    SCRIPT_HOOK_STATIC(ArenaMatchPlayerCxtData, parseBudileDatas, buildingData);
    if (buildingData.empty()) return std::nullopt;
    BuildeList list;
    auto* shops = BuildeDataMgr::getInstance();
    for (const auto& shop : buildingData) {
        auto item = std::make_shared<BuildeCxtData>(shop.buildingid(), false);
        item->buidleType = BuidleType::Store;
        item->id = shop.buildingid();
        item->level = shop.level();
        item->levelLabel = std::to_string(shop.level());
        // A shop without a table row still gets an item; just its name is left unset here.
        if (const auto* row = shops ? shops->getBudilerDataT(shop.buildingid()) : nullptr)
            item->name = vellGameData::realName(*row);
        item->status = shop.isbeat() ? BuildeData::StatusType::OFF : BuildeData::StatusType::OPEN;
        list.push_back(std::move(item));
    }
    return list;
}

void ArenaMatchPlayerCxtData::reqFight() {
    SCRIPT_HOOK(ArenaMatchPlayerCxtData, reqFight);
    // 0 stands for no hero picked yet: it is the initial value and the one dispose() restores.
    if (curHeroId == 0) return;
    if (auto* mgr = ArenaDataMgr::getInstance()) mgr->EnterRoundReq(curHeroId);
}

void ArenaMatchPlayerCxtData::EnterRoundResp(const moraline::EnterRoundResp& answer) {
    SCRIPT_HOOK(ArenaMatchPlayerCxtData, EnterRoundResp, answer);
    // A refused entry keeps the match open: the server's text tells why.
    if (answer.ret() != 0) {
        vell::ui::BaseWindowContextData::LogError(answer.ret());
        return;
    }
    // Deregistering before the window closes keeps a second answer from opening the round again.
    vell::core::Event::deregisterOut("EnterRoundResp", *this, "EnterRoundResp");
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    ui->closeWindow(vell::ui::ViewType::ArenaMatch);
    showArenaEnterRound(*ui);
}

void ArenaMatchPlayerCxtData::dispose() {
    SCRIPT_HOOK(ArenaMatchPlayerCxtData, dispose);
    // An accepted entry or OnUIDisEnable() may have done this already; it is repeated for a model
    // that is dropped without either.
    vell::core::Event::deregisterOut("EnterRoundResp", *this, "EnterRoundResp");
    curHeroId = 0;
    heroList.reset();
    buildeDatas.reset();
    BaseWindowContextData::dispose();
}
