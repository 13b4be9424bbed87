/*
 * Describes two C++ types to the script layer: the random-name row as a value scripts can build,
 * and the configuration class as named variables and functions. Each description is a template
 * over the receiver D, which members() calls once per exposed name. Variables are registered
 * through accessors that return references into one shared set of values, so a script write is
 * what C++ code reads on its next call. Functions are registered by address and keep their C++
 * names.
 */
#pragma once
// What scripts see of the constants and tunables: the constants are read and written, every getter
// is called and replaced as GameConfig.<name> (getDungeonScale gives the scale and then the level).
// A feature area's own tunables join the same class through their own declarations.

#include <cstdint>
#include <memory>
#include <string>

#include "core/ContentHooks.h"
#include "core/GameConfig.h"
#include "engine/script/ScriptClass.h"

// A row of the random-name table as a script value: RandomNameRow(id, lastName, maleName, femaleName).
template <>
struct engine::script::ScriptClass<vell::core::RandomNameRow> {
    static constexpr const char* name = "vell.core.RandomNameRow";
    template <class D>
    static void members(D& d) {
        using R = vell::core::RandomNameRow;
        // Each argument is optional: a missing id becomes 0 and a missing name becomes empty text.
        // RandomNameRow(5, "Li") therefore gives id 5, lastName "Li" and two empty given names.
        // The values are passed by position, so their order here must follow the row's own field
        // order.
        d.constructor([](std::optional<std::int32_t> id, std::optional<std::string> lastName,
                         std::optional<std::string> maleName, std::optional<std::string> femaleName) {
            return std::make_unique<R>(
                R{id.value_or(0), lastName.value_or(""), maleName.value_or(""), femaleName.value_or("")});
        });
        d.field("id", &R::id);
        d.field("lastName", &R::lastName);
        d.field("maleName", &R::maleName);
        d.field("femaleName", &R::femaleName);
    }
};

// The variable entries take accessors, not data members, because the values live in a private
// struct that the accessors alone reach.
template <>
struct engine::script::ScriptClass<vell::core::GameConfig> {
    static constexpr const char* name = "vell.core.GameConfig";
    // The same word as the first argument of the SCRIPT_HOOK_STATIC lines in the class; change
    // both together, or replacements by name no longer line up.
    static constexpr const char* hook = "GameConfig";
    template <class D>
    static void members(D& d) {
        using G = vell::core::GameConfig;
        d.variable("channelType", &G::channelType);
        d.variable("platType", &G::platType);
        d.variable("smallVersion", &G::smallVersion);
        // Feeds the built addresses. With "1.0", getResUrl ends in "/1.0" and getServerVersionUrl
        // in "/1.0/version.txt"; after a script writes "1.1" the next calls end in "/1.1" and
        // "/1.1/version.txt".
        d.variable("serverVersion", &G::serverVersion);
        d.variable("hotFixResUrl", &G::hotFixResUrl);
        d.variable("VERSION_FILE_NAME", &G::VERSION_FILE_NAME);
        // A variable despite its name: scripts read it without calling it. canPlayGuide looks at
        // the same pointer and answers false while it is null.
        d.variable("getInstance", &G::getInstance);
        d.variable("BudilerLevelAddtionBaseNum", &G::BudilerLevelAddtionBaseNum);
        d.variable("NetOutTime", &G::NetOutTime);
        d.variable("IgnoreNetLoaingTime", &G::IgnoreNetLoaingTime);
        d.variable("Max_BuildeHeroSlotNums", &G::Max_BuildeHeroSlotNums);
        d.variable("Max_HeroPetSlotNums", &G::Max_HeroPetSlotNums);
        d.variable("MaxOutLineTime", &G::MaxOutLineTime);
        d.variable("heartTime", &G::heartTime);
        d.variable("Rate", &G::Rate);
        d.variable("UITimeOut", &G::UITimeOut);
        d.variable("TalentNeedItemNum", &G::TalentNeedItemNum);
        d.variable("heroTalentExpItemID", &G::heroTalentExpItemID);
        d.variable("heroExpItemID", &G::heroExpItemID);
        d.variable("MaxStageNum", &G::MaxStageNum);
        d.variable("ItemID_BuyFightTime", &G::ItemID_BuyFightTime);
        d.variable("ItemID_Pet", &G::ItemID_Pet);
        d.variable("PetNums", &G::PetNums);
        d.variable("MAX_MSG_NUM", &G::MAX_MSG_NUM);
        d.variable("RANK_FRESH_TIME", &G::RANK_FRESH_TIME);
        d.variable("tempId", &G::tempId);
        // Holds no list at first, which is different from holding an empty one. The name differs
        // from the function Formula_hero_talent only in its first letter, and Lua tells the two
        // apart.
        d.variable("formula_hero_talent", &G::formula_hero_talent);
        d.function("channelHttpServerURL", &G::channelHttpServerURL);
        d.function("resUpdateURL", &G::resUpdateURL);
        d.function("getResUrl", &G::getResUrl);
        // Built on getResUrl, which has its own hook, so replacing getResUrl changes this address
        // too.
        d.function("getServerVersionUrl", &G::getServerVersionUrl);
        d.function("getLocaVersionTxt", &G::getLocaVersionTxt);
        d.function("canPlayGuide", &G::canPlayGuide);
        // From here to AdName the setting's text is returned as it stands, so a script has to
        // split any list itself.
        d.function("getFirstChargeRewardList", &G::getFirstChargeRewardList);
        d.function("getSecondChargeRewardList", &G::getSecondChargeRewardList);
        d.function("Formula_intimacy_upgrade", &G::Formula_intimacy_upgrade);
        d.function("lucky_turntable_1", &G::lucky_turntable_1);
        d.function("lucky_turntable_10", &G::lucky_turntable_10);
        d.function("star_diamond_turntable_1", &G::star_diamond_turntable_1);
        d.function("star_diamond_turntable_10", &G::star_diamond_turntable_10);
        d.function("AdName", &G::AdName);
        d.function("HERO_HALO_MAXLEVEL", &G::HERO_HALO_MAXLEVEL);
        d.function("FirstChargeHeroId", &G::FirstChargeHeroId);
        d.function("SecondChargeSuitID", &G::SecondChargeSuitID);
        d.function("ExchangeDiamonNum", &G::ExchangeDiamonNum);
        d.function("Single_investment_recover_num", &G::Single_investment_recover_num);
        // This and the next getter read the same key, "player_edit_name", at parts 0 and 1:
        // "13,200" gives the id 13 and the count 200. With "13" alone the first still works and
        // the second throws ConfigError.
        d.function("PlayerEditNameCostID", &G::PlayerEditNameCostID);
        d.function("PlayerEditNameCostNum", &G::PlayerEditNameCostNum);
        d.function("Formula_hero_talent", &G::Formula_hero_talent);
        d.function("getDefaultApparelList", &G::getDefaultApparelList);
        d.function("getOutDefaultApparelList", &G::getOutDefaultApparelList);
        d.function("getDefaultApparelTypeList", &G::getDefaultApparelTypeList);
        d.function("getOutDefaultApparelTypeList", &G::getOutDefaultApparelTypeList);
        d.function("getInitApparel", &G::getInitApparel);
        d.function("getLoginApparel", &G::getLoginApparel);
        d.function("getLossNum", &G::getLossNum);
        // The level is a reference parameter in C++; a Lua number cannot be changed in place, so
        // it comes back as a second result.
        d.function("getDungeonScale", &G::getDungeonScale);
        d.function("getDungeonScaleText", &G::getDungeonScaleText);
        d.function("getAdReward", &G::getAdReward);
        d.function("GetRanDomName", &G::GetRanDomName);
        // Takes the rows as an argument, as does GetNameMaxCount, so a script can pass rows it
        // made with the constructor above.
        d.function("GetSurnameMaxCount", &G::GetSurnameMaxCount);
        d.function("GetNameMaxCount", &G::GetNameMaxCount);
        d.function("RandomSurname", &G::RandomSurname);
        d.function("RandomName", &G::RandomName);
        // The one raw key reader exposed here; the integer, part and float readers stay on the C++
        // side.
        d.function("value", &G::value);
    }
};
