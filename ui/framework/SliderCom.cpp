#include "ui/framework/SliderCom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

using engine::ui::EventContext;

namespace {

std::string whole(double v) {
    return std::to_string(static_cast<long long>(std::floor(v)));
}

}  // namespace

void SliderCom::setMax(double max) {
    SCRIPT_HOOK(SliderCom, setMax, max);
    if (max == _max) return;
    _max = max;
    Update();
}

void SliderCom::setValue(double value) {
    SCRIPT_HOOK(SliderCom, setValue, value);
    if (value == _value) return;
    _value = value;
    Update();
}

void SliderCom::init(double max, double current, core::Callback<long> callback) {
    SCRIPT_HOOK(SliderCom, init, max, current, callback);
    if (isFirstInit) {
        Init();
        isFirstInit = false;
    }
    if (callback) {
        OnChange([this, callback](EventContext&) {
            if (_value < 1 && _max != 0) _value = 1;
            callback(static_cast<long>(std::floor(_value)));
        });
    }
    _max = max;
    _value = current;
    Update();
}

void SliderCom::Init() {
    SCRIPT_HOOK(SliderCom, Init);
    if (!slider || !slider->bar || !slider->txt_title || !slider->btn_grip) {
        core::DebugTool::LogError("SliderCom: the slider lacks its bar, title or grip");
        return;
    }
    _title = slider->txt_title;
    _bar = slider->bar;
    _grip = slider->btn_grip;
    slider->setEnabled(true);
    _grip->setEnabled(true);
    _barMaxWidth = _bar->width();
    _barMaxWidthDelta = slider->width() - _bar->width();
    wiring_.push_back(_grip->onTouchBegin().add([this](EventContext& c) { gripTouchBegin(c); }));
    wiring_.push_back(_grip->onTouchMove().add([this](EventContext& c) { gripTouchMove(c); }));
    wiring_.push_back(_grip->onTouchEnd().add([this](EventContext& c) { gripTouchEnd(c); }));
    if (btn_cut)
        wiring_.push_back(btn_cut->onClick().add([this](EventContext&) {
            if (_value > 1) setValue(_value - 1);
        }));
    if (btn_add)
        wiring_.push_back(btn_add->onClick().add([this](EventContext&) {
            if (_value < _max) setValue(_value + 1);
        }));
    slider->onTouchBegin().set([this](EventContext& c) { barTouchBegin(c); });
}

void SliderCom::OnChange(engine::ui::EventHandler handler) {
    SCRIPT_HOOK(SliderCom, OnChange, handler);
    // One change handler at a time on the buttons as well, however often the owner sets it up.
    changeHandlers_.clear();
    if (btn_add) changeHandlers_.push_back(btn_add->onClick().add(handler));
    if (btn_cut) changeHandlers_.push_back(btn_cut->onClick().add(handler));
    onChanged().set(std::move(handler));
}

void SliderCom::Update() {
    SCRIPT_HOOK(SliderCom, Update);
    float percent = _max == 0 ? 0.0f : static_cast<float>(_value / _max);
    if (percent != 0) percent = std::min(percent, 1.0f);
    UpdateWidthPercent(percent);
}

void SliderCom::UpdateWidthPercent(float percent) {
    SCRIPT_HOOK(SliderCom, UpdateWidthPercent, percent);
    if (_value < 1 && _max != 0) {
        setValue(1);  // redraws the whole slider for the raised value
        return;
    }
    if (_title) _title->setText(whole(_value) + "/" + whole(_max));
    if (!_bar || !_grip) return;
    const bool active = _max != 1 && _max > 0;
    float fill = 0;
    if (_max == 1)
        fill = 1;
    else if (_max > 0)
        fill = std::max(percent, 0.01f);
    _grip->setEnabled(active);
    if (slider) slider->setEnabled(active);
    _bar->setFillAmount(fill);
    _grip->setX(fill * _barMaxWidth - 5);
}

void SliderCom::gripTouchBegin(EventContext& context) {
    SCRIPT_HOOK(SliderCom, gripTouchBegin, context);
    canDrag = true;
    context.stopPropagation();
    if (context.touchId != 0) return;
    context.captureTouch();
    _clickPos = rootToLocal(context.position);
    _clickPercent = _max == 0 ? 0.0f : static_cast<float>(_value / _max);
}

void SliderCom::gripTouchMove(EventContext& context) {
    SCRIPT_HOOK(SliderCom, gripTouchMove, context);
    if (!canDrag) return;
    const float x = rootToLocal(context.position).x;
    if (!std::isfinite(x) || _barMaxWidth <= 0) return;
    dragTo(std::clamp(_clickPercent + (x - _clickPos.x) / _barMaxWidth, 0.0f, 1.0f));
}

void SliderCom::gripTouchEnd(EventContext& context) {
    SCRIPT_HOOK(SliderCom, gripTouchEnd, context);
    emit(engine::ui::events::kGripTouchEnd);
}

void SliderCom::barTouchBegin(EventContext& context) {
    SCRIPT_HOOK(SliderCom, barTouchBegin, context);
    if (!changeOnClick || !_grip || _barMaxWidth <= 0 || _max == 0) return;
    const float x = _grip->rootToLocal(context.position).x;
    if (!std::isfinite(x)) return;
    const float start = static_cast<float>(_value / _max);
    dragTo(std::clamp(start + (x - _grip->width() / 2) / _barMaxWidth, 0.0f, 1.0f));
}

void SliderCom::dragTo(float percent) {
    SCRIPT_HOOK(SliderCom, dragTo, percent);
    const double next = _max * percent;
    if (next == _value) return;
    _value = next;
    if (!emit(engine::ui::events::kChanged)) UpdateWidthPercent(percent);
}

void SliderCom::onConstructed() {
    SCRIPT_HOOK(SliderCom, onConstructed);
    Bnd::common::UISlider::onConstructed();
    constructed_ = true;
    Update();
}

void SliderCom::handleSizeChanged() {
    SCRIPT_HOOK(SliderCom, handleSizeChanged);
    Bnd::common::UISlider::handleSizeChanged();
    if (isFirstInit) return;
    _barMaxWidth = width() - _barMaxWidthDelta;
    if (constructed_) Update();
}

}  // namespace vell::ui
