#pragma once
// Who can be met at one building: its heroes, NPCs and apprentices with picture, name, title and
// description, and whether the player owns that hero.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

class JourneyBuildInfoCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct infoItem {
        std::int32_t offset = 0;
        std::string img;
        std::string name;
        std::string feature;
        std::string desc;
        std::int32_t type = 0;
        std::int32_t has = 0;
    };

    explicit JourneyBuildInfoCxtData(std::int32_t buildId);

    std::string txt_buildName;
    std::shared_ptr<std::vector<infoItem>> infoList = std::make_shared<std::vector<infoItem>>();

    using BaseWindowContextData::initData;
    void initData(std::int32_t buildId);
    // Whether the player owns a hero (the store holds its record).
    static bool ownsHero(std::int32_t heroId);
};
