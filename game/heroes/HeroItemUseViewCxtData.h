#pragma once
// The items of the hero item-use window, as its count dialog receives them.

#include <cstdint>
#include <string>

struct HeroUseItemCxtData {
    std::int32_t id = 0;
    std::string name;
    std::string desc;
    std::string icon;
};

class HeroItemUseViewCxtData {
  public:
    using ItemCxtData = HeroUseItemCxtData;
};
