#pragma once
// The halo dialog of a hero, owned or not: the personal halo, raised level by level for a fixed item
// cost, and the combination halo, whose level counts the owned heroes of its group.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/items/NeedItemCxtData.h"
#include "model/HeroData.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroHaloCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class StatusType : std::int32_t { Lock = 0, Open = 1, CanUpLevel = 2, FullLevel = 3 };

    struct HeroImageCxtData {
        std::string heroImage;
        bool hased = false;
        std::int32_t offset = 0;
    };

    struct HaloCxtData {
        StatusType status = StatusType::Lock;
        std::vector<HeroImageCxtData> heroImages;
        NeedItemCxtData needItemData;
        std::string name, curLevel, nextLevel, curAddtion, nextAddtion;
        std::int32_t haloId = 0;
        std::string unLockDescript;
        std::string heroImageBg;
        std::string sign;
    };

    explicit HeroHaloCxtData(std::int32_t heroid);
    ~HeroHaloCxtData() override;

    std::string label1, label2, label3, label4, title;
    std::int32_t heroID = 0;
    std::vector<HaloCxtData> haloCxtData;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroid);
    void OnUIEnable() override;
    void onUpdate(const HeroData& hero);
    void initDataEx();
    void UpHeroHaloReq(std::int32_t haloId);
    void UpHeroHaloResp(const moraline::UpHeroHaloResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    // The combination entry of halo `id` at level `cur`; `capped` tests the halo's maximum.
    HaloCxtData combination(std::int32_t id, int cur, bool capped, bool withOffsets) const;
};

class HeroHaloView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroHaloCxtData> contextData;
    // The level-up click handler of the entries' buttons.
    std::function<void(const HeroHaloCxtData::HaloCxtData&)> onClickUp;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onRenderItem(int index, Bnd::game::UIHaloItemMc* item, const HeroHaloCxtData::HaloCxtData& data);
    void onClickCB(const HeroHaloCxtData::HaloCxtData& entry);
    void onCloseClick();

  private:
    Bnd::game::UIHeroHaloUI* view() const { return getUI<Bnd::game::UIHeroHaloUI>(); }
};
