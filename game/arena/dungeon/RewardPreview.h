#pragma once
// The reward preview dialog: groups of the ordinary items, of each hero item and of each feature a
// stage unlocks; and the builder that turns a dungeon stage into the dialog's input.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"
#include "ui/widgets/BasicMotionUIView.h"

enum class RewardType : std::int32_t { Normal = 0, Builde = 1, Hero = 2 };

struct RewardItemInfo {
    std::vector<vell::ui::RewardItemCxtData> rewardList;
    RewardType type = RewardType::Normal;
    std::string name;
    std::string title;
};

class RewardPreViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // itemList: [item id, count, ...] as texts; specialList: [system id, id, ...].
    RewardPreViewCxtData(std::string _title, std::string _subTitle, const std::vector<std::string>& itemList,
                         const std::optional<std::vector<std::int32_t>>& specialList);
    ~RewardPreViewCxtData() override;

    std::string title;
    std::string subTitle;
    std::vector<RewardItemInfo> rewardList;

    static std::string getSpecialThumb(std::int32_t sysId, std::int32_t itemId);
    static std::string getSpecialName(std::int32_t sysId, std::int32_t itemId);
    static bool hasInSpecialItem(std::int32_t type);
    void dispose() override;
};

// Builds the preview of a dungeon stage.
class RewardDungeonCxtData : public vell::ui::BaseWindowContextData {
  public:
    ~RewardDungeonCxtData() override;
    using BaseWindowContextData::initData;
    std::shared_ptr<RewardPreViewCxtData> initData(std::int32_t id);
};

class RewardPreViewUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<RewardPreViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onItemRenderGroup(int index, Bnd::common::UIRewardItemGroup* item, const RewardItemInfo& group);
    void onRewardItemRender(int index, Bnd::common::UINeedItemMc* item,
                            const vell::ui::RewardItemCxtData& cell);
    void HideWindow(std::function<void()> action) override;
    void DestroyWindow() override;
};
