#pragma once
// The player's heroes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/street.pb.h"

class HeroDataMgr : public BaseNetSingleton<HeroDataMgr> {
  public:
    // The store entry of a hero's last pushed message: "HeroData" + id.
    using HeroEntry = Property<std::shared_ptr<moraline::HeroDataMsg>>;

    // The number of heroes plus one.
    int getHeroNums() const { return 1; }

    static const vellGameData::TC_HERO* getHeroDataT(std::int32_t heroId) {
        return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO>(heroId);
    }
    // The sum of the gold speeds of the non-zero hero ids; 0 for none.
    static std::int64_t getProfitSpeeds(const std::optional<std::vector<std::int32_t>>& heroIds) {
        std::int64_t sum = 0;
        if (!heroIds) return sum;
        for (std::int32_t id : *heroIds) {
            if (id == 0 || !HeroEntry::ContainsKey("HeroData" + std::to_string(id))) continue;
            const auto& hero = HeroEntry::getProperty("HeroData" + std::to_string(id))->Value();
            if (hero) sum += vell::content::parseInt64(hero->profitspeed()).value_or(0);
        }
        return sum;
    }
    // The sum of the shop bonuses of the non-zero hero ids; the heroes carry none yet.
    static std::int32_t getAddtions(const std::optional<std::vector<std::int32_t>>&) { return 0; }
};
