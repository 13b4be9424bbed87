#pragma once
// The count dialog of using an item on a hero: the chosen count kept within the bag's count.

#include <cstdint>
#include <string>

#include "core/Subscription.h"
#include "game/heroes/HeroItemUseViewCxtData.h"
#include "ui/framework/BaseWindowContextData.h"

class SelectNumForHeroViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    SelectNumForHeroViewCxtData(const HeroItemUseViewCxtData::ItemCxtData& item, std::int32_t heroId);

    std::string title;
    std::string useLabel;
    std::string icon;
    std::string name;
    std::string desc;
    std::int32_t id = 0;
    std::int32_t curHeroId = 0;
    std::int64_t currentNums = 1;
    std::int64_t composeMaxNums = 1;

    // Takes the bag's count as the maximum and num, held within 1 and that maximum, as the count.
    void setComposeNums(std::int64_t num);
    // Sends the use request for the count, never more than the bag holds now; nothing (logged) when
    // the bag holds none or the count does not fit the request. False when nothing was sent.
    bool SelectNumUseItem();
    void dispose() override;

  private:
    vell::core::Subscription itemChanged_;
};
