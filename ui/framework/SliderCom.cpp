/*
 * Turns button steps, grip drags and bar touches into one value, and draws title, fill and grip
 * position from it. The first init wires the parts and measures the bar, which drags and resizes
 * rely on afterwards. Setters and buttons redraw through Update, while drags go through dragTo,
 * which emits the change event first. The value may be fractional during a drag; the title and
 * init's callback use it rounded down. With a non-zero maximum, a value below 1 is raised to 1
 * when drawn.
 */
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

// Fits the parts of `c`, placed for a width and height that changed by `dx` and by the factor `ky`:
// a part in the left half stays, one in the right half keeps its distance from the right edge, one
// across the middle stretches with the width; every part keeps its share of the height. What lies
// across the middle of a component stretches inside it too, down to the slider's bar and track.
void fitParts(engine::ui::Component& c, float was, float dx, float ky) {
    for (int i = 0; i < c.numChildren(); ++i) {
        auto& part = *c.getChildAt(i);
        const float left = part.x(), right = part.x() + part.width(), width = part.width();
        const bool across = left < was / 2 && right > was / 2;
        // With an old width of 400 and dx 100, a part spanning 150 to 250 becomes 200 wide, while
        // one starting at 300 keeps its width and moves to 400.
        part.setSize(across ? std::max(width + dx, 0.0f) : width, std::round(part.height() * ky));
        part.setPosition(left >= was / 2 ? left + dx : left, std::round(part.y() * ky));
        // A button fits its own parts.
        auto* inner = part.as<engine::ui::Component>();
        // The part has already been resized, so its old width is passed down as the reference for
        // its children. A part that did not stretch passes 0, so its children change only in
        // height.
        if (inner && !inner->as<engine::ui::Button>()) fitParts(*inner, width, across ? dx : 0, ky);
    }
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
    // Without a callback, the handlers from an earlier init stay in place.
    if (callback) {
        OnChange([this, callback](EventContext&) {
            // A drag can end below 1: a maximum of 10 at 5% gives 0.5, which would reach the
            // callback as 0 after rounding down.
            if (_value < 1 && _max != 0) _value = 1;
            callback(static_cast<long>(std::floor(_value)));
        });
    }
    // Both fields are assigned directly so that the slider is drawn once, with the new pair, and
    // even when neither changed.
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
    // The part of the slider's width the bar does not cover: a slider of 300 with a bar of 280
    // gives 20, so at a width of 360 the full bar is 340.
    _barMaxWidthDelta = slider->width() - _bar->width();
    wiring_.push_back(_grip->onTouchBegin().add([this](EventContext& c) { _gripTouchBegin(c); }));
    wiring_.push_back(_grip->onTouchMove().add([this](EventContext& c) { _gripTouchMove(c); }));
    wiring_.push_back(_grip->onTouchEnd().add([this](EventContext& c) { _gripTouchEnd(c); }));
    if (btn_cut)
        wiring_.push_back(btn_cut->onClick().add([this](EventContext&) {
            if (_value > 1) setValue(_value - 1);
        }));
    if (btn_add)
        wiring_.push_back(btn_add->onClick().add([this](EventContext&) {
            if (_value < _max) setValue(_value + 1);
        }));
    slider->onTouchBegin().set([this](EventContext& c) { _barTouchBegin(c); });
}

void SliderCom::OnChange(engine::ui::EventHandler handler) {
    SCRIPT_HOOK(SliderCom, OnChange, handler);
    // One change handler at a time on the buttons as well, however often the owner sets it up.
    changeHandlers_.clear();
    if (btn_add) changeHandlers_.push_back(btn_add->onClick().add(handler));
    if (btn_cut) changeHandlers_.push_back(btn_cut->onClick().add(handler));
    // Moved last, because the buttons above need their own copies.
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
    // The nested call arrives here with the value 1, so it passes this test and draws; the outer
    // call must return, as its percent is out of date.
    if (_value < 1 && _max != 0) {
        setValue(1);  // redraws the whole slider for the raised value
        return;
    }
    if (_title) _title->setText(whole(_value) + "/" + whole(_max));
    if (!_bar || !_grip) return;
    // A maximum of 1 leaves nothing to choose: the bar is drawn full and the grip is disabled. A
    // maximum of 0 draws it empty, also disabled.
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

void SliderCom::_gripTouchBegin(EventContext& context) {
    SCRIPT_HOOK(SliderCom, _gripTouchBegin, context);
    canDrag = true;
    context.stopPropagation();
    if (context.touchId != 0) return;
    context.captureTouch();
    // Moves are measured from this point and share, so the grip does not jump to the finger.
    // Starting at 0.5 on a bar of 200, a move of 30 to the right gives 0.65.
    _clickPos = rootToLocal(context.position);
    _clickPercent = _max == 0 ? 0.0f : static_cast<float>(_value / _max);
}

void SliderCom::_gripTouchMove(EventContext& context) {
    SCRIPT_HOOK(SliderCom, _gripTouchMove, context);
    if (!canDrag) return;
    const float x = rootToLocal(context.position).x;
    if (!std::isfinite(x) || _barMaxWidth <= 0) return;
    dragTo(std::clamp(_clickPercent + (x - _clickPos.x) / _barMaxWidth, 0.0f, 1.0f));
}

void SliderCom::_gripTouchEnd(EventContext& context) {
    SCRIPT_HOOK(SliderCom, _gripTouchEnd, context);
    emit(engine::ui::events::kGripTouchEnd);
}

void SliderCom::_barTouchBegin(EventContext& context) {
    SCRIPT_HOOK(SliderCom, _barTouchBegin, context);
    if (!changeOnClick || !_grip || _barMaxWidth <= 0 || _max == 0) return;
    const float x = _grip->rootToLocal(context.position).x;
    if (!std::isfinite(x)) return;
    const float start = static_cast<float>(_value / _max);
    // The touch is in the grip's own coordinates, so subtracting half its width gives the distance
    // from its centre. At 5 of 10, a grip 40 wide touched at x 60 on a bar of 200 gives 0.5 + 40 /
    // 200 = 0.7.
    dragTo(std::clamp(start + (x - _grip->width() / 2) / _barMaxWidth, 0.0f, 1.0f));
}

void SliderCom::dragTo(float percent) {
    SCRIPT_HOOK(SliderCom, dragTo, percent);
    const double next = _max * percent;
    if (next == _value) return;
    _value = next;
    // Redrawn here only when emit returns false; otherwise drawing is left to the handling of the
    // event.
    if (!emit(engine::ui::events::kChanged)) UpdateWidthPercent(percent);
}

void SliderCom::onConstructed() {
    SCRIPT_HOOK(SliderCom, onConstructed);
    Bnd::common::UISlider::onConstructed();
    constructed_ = true;
    partsSize_ = size();
    Update();
}

void SliderCom::handleSizeChanged() {
    SCRIPT_HOOK(SliderCom, handleSizeChanged);
    Bnd::common::UISlider::handleSizeChanged();
    // Size changes before onConstructed has recorded a size have nothing to be compared with.
    if (!partsSize_) return;
    const engine::ui::Vec2 from = *partsSize_;
    partsSize_ = size();
    if (from.x > 0 && from.y > 0) fitParts(*this, from.x, width() - from.x, height() / from.y);
    // Must follow fitParts, which gives the inner slider its new width; Update then places the
    // grip by the new bar length.
    if (!isFirstInit && slider) _barMaxWidth = slider->width() - _barMaxWidthDelta;
    Update();
}

}  // namespace vell::ui
