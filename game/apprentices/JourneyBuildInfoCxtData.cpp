/*
 * Builds the list of characters for one building from the content tables. The constructor runs
 * initData, which finds the building row and walks its hero, NPC and student id lists in that
 * order, so the items keep this grouping. Each id is joined with its character and picture rows,
 * and ownsHero adds the state of the player's heroes. The result is a snapshot: a hero gained
 * later shows up only after another initData.
 */
#include "game/apprentices/JourneyBuildInfoCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_TRAVEL_BUILD.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "game/apprentices/JourneyEventCxtData.h"
#include "model/HeroDataMgr.h"

using vell::content::ProtoDatabase;
using vell::core::Language;

JourneyBuildInfoCxtData::JourneyBuildInfoCxtData(std::int32_t buildId) {
    initData(buildId);
}

// Hero 12 is looked up as "HeroData12". An existing key is not enough, since its property may hold
// null; both tests must pass.
bool JourneyBuildInfoCxtData::ownsHero(std::int32_t heroId) {
    SCRIPT_HOOK_STATIC(JourneyBuildInfoCxtData, ownsHero, heroId);
    const std::string key = "HeroData" + std::to_string(heroId);
    return HeroDataMgr::HeroEntry::ContainsKey(key) &&
           HeroDataMgr::HeroEntry::getProperty(key)->Value() != nullptr;
}

void JourneyBuildInfoCxtData::initData(std::int32_t buildId) {
    SCRIPT_HOOK(JourneyBuildInfoCxtData, initData, buildId);
    // Emptied in place, so a repeated call does not double the items and holders of the shared
    // pointer see the new ones. An unknown building therefore leaves an empty list.
    infoList->clear();
    const auto* build = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TRAVEL_BUILD>(buildId);
    if (!build) {
        vell::core::DebugTool::LogError("JourneyBuildInfoCxtData: no building " + std::to_string(buildId));
        return;
    }
    txt_buildName = Language::getText(build->key_name());
    enum class Pass { Hero, Npc, Student };
    // Handles one comma-separated id list. With "3,7" where 7 has no character row, 3 is added, 7
    // is logged and skipped, and the walk goes on.
    auto walk = [this](const std::string& ids, Pass pass) {
        if (vell::content::isNoneText(ids)) return;
        for (auto text : vell::content::splitText(ids, ',')) {
            const auto id = vell::content::parseInt32(text);
            const auto* character = id ? JourneyDataMgr::getApprenticeData(*id) : nullptr;
            const auto* res =
                id ? ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_CHARACTER_RES>(*id) : nullptr;
            // Text that is not a number ends here too, because both lookups give null without an
            // id.
            if (!character || !res) {
                vell::core::DebugTool::LogError("JourneyBuildInfoCxtData: character \"" + std::string(text) +
                                                "\" has no travel or picture row; skipped");
                continue;
            }
            infoItem item;
            item.offset = vell::content::parseInt32(res->ui_offset()).value_or(0);
            item.feature = Language::getText(character->key_title());
            item.desc = Language::getText(character->key_hero_desc());
            item.type = character->type();
            const std::string name = Language::getText(character->key_name());
            switch (pass) {
                case Pass::Hero: {
                    // A hero's picture comes from the hero table, unlike the other two passes,
                    // which use the character row. Without a hero row the picture name is empty
                    // but the item is still listed.
                    const auto* hero = HeroDataMgr::getHeroDataT(*id);
                    item.img = hero ? JourneyEventCxtData::characterPicture(hero->res_id()) : std::string();
                    item.name = name + "【" + Language::getText("btn_rencai") + "】";
                    item.has = ownsHero(*id) ? 1 : 0;
                    break;
                }
                case Pass::Npc:
                    item.img = JourneyEventCxtData::characterPicture(character->res_id());
                    item.name = name + "【NPC】";
                    // Ownership is a question for heroes only; NPCs and students always count as
                    // present.
                    item.has = 1;
                    break;
                case Pass::Student:
                    // Students use the picture name with "_1" appended.
                    item.img = JourneyEventCxtData::characterPicture(character->res_id()) + "_1";
                    item.name = name + "【" + Language::getText("apprentice_txt_xt") + "】";
                    item.has = 1;
                    break;
            }
            infoList->push_back(std::move(item));
        }
    };
    walk(build->hero_id(), Pass::Hero);
    walk(build->npc_id(), Pass::Npc);
    walk(build->student_id(), Pass::Student);
}
