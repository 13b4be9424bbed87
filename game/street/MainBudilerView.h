#pragma once
// The street of shops: three scrolling layers in parallax, a function view per shop, the scrollable
// width up to just past the first shop still to be built, centring a touched shop and then building
// it or opening its detail window, and the position queries of the guide, windows and effects.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/Subscription.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "game/street/BudilerFuncView.h"
#include "game/street/BuildeCxtData.h"
#include "net/EventHandler.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class MainBudilerView : public vell::ui::BaiscViewController<Bnd::game::UISceneBg>,
                        public vell::core::EventHandler {
  public:
    using List = std::vector<std::shared_ptr<BuildeBasicCxtData>>;

    static constexpr int builderWidth = 6000;
    static constexpr float kMinWidth = 1235;
    static constexpr float kDesignWidth = 750;

    MainBudilerView(Bnd::game::UISceneBg* street, List list);
    ~MainBudilerView() override;

    List buildeList;
    std::map<std::int32_t, std::unique_ptr<BudilerFuncView>> budileItemList;
    float contentWidth = 0;
    std::int32_t currentId = 0;
    bool canUnlock = false;

    // The component that runs the delayed steps (the home window); the core object without one.
    void setRoutineHost(engine::runtime::Component* host) { host_ = engine::runtime::Weak(host); }

    engine::ui::UiObject* getBuildItem(std::int32_t id);
    Bnd::game::UIBuidleLevelItem* getBuildNameItem(std::int32_t id) const;
    Bnd::game::UILockIconItem* getBuildLockItem(std::int32_t id) const;
    void movetoBuilde(std::int32_t bid, bool move);
    void movetoBuilde(std::int32_t bid, std::function<void()> callback);
    bool hasBuildItemInView(std::int32_t bid);
    virtual void checkScrollRect();
    void BuildBuildingResp(const moraline::BuildBuildingResp& info);
    void onScrollEnd();
    void redraw();
    // The pane x that centres a shop at x with width w in a view of width V.
    static int centreTarget(float x, float w, float V);

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override {}
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    struct Deferred {};
    // Keeps the list only; the derived view runs its own initUI and initEvent.
    MainBudilerView(Bnd::game::UISceneBg* street, List list, Deferred);
    engine::ui::Component* builder() const;
    engine::ui::ScrollPane* pane() const;
    void enableLayers();
    // Moves the two back layers to the street's scroll position over a scroll span.
    void followScroll(float span);
    void onTouch(engine::ui::UiObject& shop);
    void moveEffectPos(engine::ui::UiObject& shop);
    void later(double seconds, std::function<void()> step);
    // The objects whose click and scroll handlers dispose clears.
    std::vector<engine::runtime::Weak<engine::ui::UiObject>> listened_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  private:
    std::map<std::int32_t, engine::runtime::Weak<engine::ui::UiObject>> buildList;
    engine::runtime::Weak<engine::runtime::Component> host_;
    engine::runtime::Lifetime delayed_;  // the delayed steps end with dispose or destruction
};
