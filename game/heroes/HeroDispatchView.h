/*
 * Declares a model that holds everything the window shows as finished texts and enum states, and a
 * view that owns this model through a shared pointer. Constructing the model already fills it; the
 * view then only copies its values into widgets and passes choices back to it.
 */
#pragma once
// The dispatch window: the owned heroes offered for one hero slot of a shop, marked better or worse
// than the slot's hero; a choice or a recall sends one request.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Subscription.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroDispatchViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class DispatchType : std::int32_t { Instead = 0, New = 1 };
    // Result of comparing a candidate with the slot's hero; None is kept when the slot is empty.
    enum class Status : std::int32_t { Up = 0, Down = 1, None = 2 };
    // Dispatch marks a hero already working in some building. The order of the values is also the
    // sort order of the list.
    enum class StatusType : std::int32_t { None = 0, Dispatch = 1 };

    // The slot's present hero. Raw speed and addtion are kept beside their labels because
    // candidates are compared with the numbers.
    struct EntryHeroData {
        std::string name;
        std::string icon;
        std::int64_t speed = 0;
        std::int32_t addtion = 0;
        std::string speedLabel;
        std::string addtionLabel;
        std::int32_t heroId = 0;
    };

    struct HeroItemInfo {
        std::string buildeName;
        std::string name;
        std::string addtion;
        std::string speed;
        std::string thumb;
        std::string qualityIcon;
        std::int32_t id = 0;
        Status status = Status::None;
        StatusType type = StatusType::None;
        std::vector<std::string> skins;
        std::int64_t fashionValue = 0;
    };

    // Three plain integers, easy to swap: building, slot index, then the hero in the slot or 0 for
    // none.
    HeroDispatchViewCxtData(std::int32_t bId, std::int32_t idx, std::int32_t hId);

    std::int32_t pos = 0;
    std::int32_t heroId = 0;
    std::int32_t buildeId = 0;
    std::string title, title2, buttonLabel;
    // Filled only when a hero is being replaced.
    EntryHeroData heroData;
    std::vector<HeroItemInfo> heroList;
    DispatchType type = DispatchType::New;
    std::string txtLabel1, txtLabel2, txtLabel3, txtLabel4, txtLabel5;

    void update();
    void SendHeroIntoBuildingReq(std::int32_t heroid);
    void SendHeroIntoBuildingResp(const moraline::SendHeroIntoBuildingResp& result);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class HeroDispatchView : public vell::ui::BasicMotionUIView {
  public:
    using Info = HeroDispatchViewCxtData::HeroItemInfo;
    // Empty before the first ShowWindow with a fitting model and again after DestroyWindow.
    std::shared_ptr<HeroDispatchViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    engine::ui::UiObject* getButton(const std::string& name) const override;
    void onHeroItemClick(engine::ui::EventContext& context);

  private:
    Bnd::game::UIHeroDispatchViewUI* view() const { return getUI<Bnd::game::UIHeroDispatchViewUI>(); }
    bool shownOnce_ = false;
    // Kept so that DestroyWindow can drop the scroll listener.
    vell::core::Subscription scrolled_;
};
