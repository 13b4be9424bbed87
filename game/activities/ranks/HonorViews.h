#pragma once
// Honour titles: the dialog listing every title of the item table with the held ones marked, and
// the tip of one title with its remaining time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "engine/runtime/Subscription.h"
#include "game/items/ItemInfoViewCxtData.h"
#include "net/messages/login.pb.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/widgets/BasicMotionUIView.h"

class HonorDetailCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kTitleItemType = 5;

    struct TitleCxtData {
        std::string icon;
        std::int32_t id = 0;
        std::int32_t status = 1;  // 0 held, 1 not held
        vell::core::TimeCounter::Ptr leftTime;
    };

    HonorDetailCxtData();

    std::vector<TitleCxtData> titleList;

    void onTitleData(const std::shared_ptr<const std::vector<moraline::TitleData>>& current);
    void dispose() override;
};

class HonorDetailView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HonorDetailCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::game::UIHonorDetailView* view() const { return getUI<Bnd::game::UIHonorDetailView>(); }
};

class HonorDetailInfoView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<ItemInfoViewCxtData> contextData;
    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;
    // Where the panel goes for a point in the window's coordinates; y never above the top.
    static engine::ui::Vec2 panelPlace(engine::ui::Vec2 p, float panelWidth, bool hornDisplay);

  private:
    Bnd::common::UIHonorDetailInfoView* view() const { return getUI<Bnd::common::UIHonorDetailInfoView>(); }
    engine::runtime::Subscription touchEnd_;
};
