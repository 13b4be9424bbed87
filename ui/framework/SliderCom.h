#pragma once
// The count picker of package "common": a bar with a draggable grip, a title "value/max" and minus
// and plus buttons; owners set it up with init on every redraw.

#include <optional>
#include <vector>

#include "core/Callback.h"
#include "core/Subscription.h"
#include "engine/ui/Events.h"
#include "ui/bindings/common/commonBindings.h"

namespace vell::ui {

class SliderCom : public Bnd::common::UISlider {
  public:
    double _max = 100;
    double _value = 50;
    float _barMaxWidth = 0;
    float _barMaxWidthDelta = 0;
    engine::ui::Image* _bar = nullptr;
    engine::ui::Button* _grip = nullptr;
    engine::ui::TextField* _title = nullptr;
    engine::ui::Vec2 _clickPos;
    float _clickPercent = 0;
    bool changeOnClick = true;
    bool canDrag = true;
    bool isFirstInit = true;

    double max() const { return _max; }
    void setMax(double max);
    double value() const { return _value; }
    void setValue(double value);
    engine::ui::EventListener& onChanged() { return on(engine::ui::events::kChanged); }
    engine::ui::EventListener& onGripTouchEnd() { return on(engine::ui::events::kGripTouchEnd); }

    // Wires the parts on the first call; with a callback, it receives the whole value (at least 1
    // when the maximum is not 0) on every change and button click, replacing an earlier callback.
    void init(double max, double current, core::Callback<long> callback = {});
    void Init();
    // Makes `handler` the change handler: the only one of "onChanged" and the one of the buttons.
    void OnChange(engine::ui::EventHandler handler);
    void Update();
    void UpdateWidthPercent(float percent);

    void onConstructed() override;

  protected:
    void handleSizeChanged() override;

  private:
    void _gripTouchBegin(engine::ui::EventContext& context);
    void _gripTouchMove(engine::ui::EventContext& context);
    void _gripTouchEnd(engine::ui::EventContext& context);
    void _barTouchBegin(engine::ui::EventContext& context);
    // The value for `percent` as a drag sets it.
    void dragTo(float percent);

    std::vector<core::Subscription> wiring_;
    std::vector<core::Subscription> changeHandlers_;
    bool constructed_ = false;
    // The size the parts are placed for; none until the component is built.
    std::optional<engine::ui::Vec2> partsSize_;
};

}  // namespace vell::ui
