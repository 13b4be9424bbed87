#pragma once
// What scripts see of the hero info window's tab models: a script makes one (no panel of the window
// calls these) and sends its request. HeroSkillInfoCxtData():setDefaultItem(id) picks the item that
// HeroInfoUseItem(nums) gives the hero of `heroId`; HeroPetInfoCxtData():EquipPetReq(petId) takes the
// pet off its hero. Each request is replaceable under "<class>.<member>".

#include <memory>

#include "engine/script/ScriptClass.h"
#include "game/heroes/HeroInfoViewCxtData.h"

template <>
struct engine::script::ScriptClass<HeroInfoViewCxtData::HeroSkillInfoCxtData> {
    static constexpr const char* name = "HeroSkillInfoCxtData";
    static constexpr const char* hook = "HeroSkillInfoCxtData";
    template <class D>
    static void members(D& d) {
        using T = HeroInfoViewCxtData::HeroSkillInfoCxtData;
        d.constructor([] { return std::make_shared<T>(); });
        d.field("heroId", &T::heroId);
        d.method("setDefaultItem", &T::setDefaultItem);
        d.method("HeroInfoUseItem", &T::HeroInfoUseItem);
    }
};

template <>
struct engine::script::ScriptClass<HeroInfoViewCxtData::HeroPetInfoCxtData> {
    static constexpr const char* name = "HeroPetInfoCxtData";
    static constexpr const char* hook = "HeroPetInfoCxtData";
    template <class D>
    static void members(D& d) {
        using T = HeroInfoViewCxtData::HeroPetInfoCxtData;
        d.constructor([] { return std::make_shared<T>(); });
        d.method("EquipPetReq", &T::EquipPetReq);
    }
};
