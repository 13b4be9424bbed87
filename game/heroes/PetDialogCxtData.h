#pragma once
// The models of the pet detail dialog and of the new-pet pop-up: their captions and the card of one
// pet number.

#include <cstdint>
#include <string>

#include "model/PetData.h"
#include "ui/framework/BaseWindowContextData.h"

class PetDetailCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit PetDetailCxtData(std::int32_t petNo);
    ~PetDetailCxtData() override;
    using BaseWindowContextData::initData;
    void initData(std::int32_t petNo);

    std::string title;
    std::string label1;
    std::string label2;
    std::string buttonLabel;
    PetCxtData data;
};

class Reward_GePetCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit Reward_GePetCxtData(std::int32_t petNo);
    ~Reward_GePetCxtData() override;
    using BaseWindowContextData::initData;
    void initData(std::int32_t petNo);

    std::string title;
    std::string label1;
    std::string label2;
    std::string buttonLabel;
    std::string buttonLabel2;
    PetCxtData data;
};
