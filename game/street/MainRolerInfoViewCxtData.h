/*
 * Holds display-ready state for the role window: the handlers write strings, ids and flags into
 * public fields, and the window copies them to its controls on each redraw.
 */
#pragma once
// The view-model of the role window: the player's card with name, id, union, role title and its
// experience, the fashion values, the honour titles, the head icon and frame and the avatar's skins.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "net/messages/login.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class MainRolerInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // One honour title held.
    struct TitleCxtData {
        std::string icon;
        std::int32_t id = 0;
        std::int32_t status = 0;
        // May be null. Copies of the entry share this timer, and clearTitles disposes it for all
        // of them.
        vell::core::TimeCounter::Ptr leftTime;
    };

    std::string fixClothesLabel, titleLabel, setLabel, accountLabel, mileLabel;
    std::string name;
    std::string unionLabel, unionName;
    std::string IDLabel;
    std::int64_t id = 0;
    std::string levelName;
    std::int32_t level = 0;
    std::int32_t vipLevel = 0;
    // A percentage, not a fraction: half of the needed experience is 50. It can pass 100 when more
    // than enough is held.
    float progress = 0;
    // Asset paths made from the ids below; headFrame is empty when the player has no frame.
    std::string headIcon, headFrame;
    std::string curHeadId, curFrameId;
    std::string titleEXPValue;
    std::string maxFashionLabel, maxFashionValue;
    std::string totalFashionLabel, totalFashionValue;
    std::string heroFashionLabel, heroFashionValue;
    std::string apprenticeFashionLabel, apprenticeFashionValue;
    std::string profitSpeedLabel, profitSpeedValue;
    std::string buttonLabel;
    std::string heroImage, heroImageBg;
    std::string copySuccess;
    std::vector<std::string> spineSkins;
    // Must stay non-null, since clearTitles and the window dereference it without a test. Change
    // its contents, not the pointer.
    std::shared_ptr<std::vector<TitleCxtData>> titleList = std::make_shared<std::vector<TitleCxtData>>();
    std::int32_t petId = 0;
    std::int32_t heroId = 0;
    bool canUpLevel = false;
    std::int64_t curTitleExp = 0;
    // The red point key, which the window gives to its badge once, in InitWindow.
    std::string headIconRed;

    void initData() override;
    void OnUIEnable() override;
    void onLevelChange(std::int32_t current);
    void onSyncTitleData(const std::shared_ptr<const std::vector<moraline::TitleData>>& list);
    void onApparelChange(const std::shared_ptr<const std::vector<std::int32_t>>& list);
    void dispose() override;

  private:
    void clearTitles();
};
