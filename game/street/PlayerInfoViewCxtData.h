/*
 * Keeps its own copy of one player's record beside the display fields that initData() derives from
 * it. Until initData() runs, those fields hold only their defaults.
 */
#pragma once
// The view-model of another player's card, built from the server's public data of that player.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class PlayerInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct TitleCxtData {
        std::string icon;
        std::int32_t id = 0;
        std::int32_t status = 1;
    };

    // Only stores the record; the message is copied, so the caller's may go away afterwards.
    explicit PlayerInfoViewCxtData(const moraline::UserShowData& info) : info_(info) {}

    std::string titleLabel, name, unionLabel, unionName, IDLabel;
    std::int64_t id = 0;
    std::string levelName;
    std::int32_t level = 0;
    std::int32_t vipLevel = 0;
    std::string totalFashionLabel, totalFashionValue;
    std::string heroFashionLabel, heroFashionValue;
    std::string apprenticeFashionLabel, apprenticeFashionValue;
    std::string profitSpeedLabel, profitSpeedValue;
    std::string heroImageBg;
    std::vector<std::string> spineSkins;
    std::string unionFashionLabel, unionFashionValue;
    std::string dungeonLabel, dungeonValue;
    std::string intimacyLabel, intimacyValue;
    std::string copySuccess;
    std::string petImage;
    std::int32_t petNo = 0;
    std::int32_t headId = 0;
    std::int32_t headFrameId = 0;
    std::string vipIcon;
    // Created with the object and dereferenced without a null check by initData(), dispose() and
    // the card window, so it has to stay non-null; empty it rather than reset it.
    std::shared_ptr<std::vector<TitleCxtData>> titleList = std::make_shared<std::vector<TitleCxtData>>();

    void initData() override;
    void dispose() override;

  private:
    moraline::UserShowData info_;
};
