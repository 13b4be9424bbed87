#include "game/arena/dungeon/Bloodbar.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/DebugTool.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/bindings/Lookup.h"

Bloodbar::Segments Bloodbar::segmentsOf(double maximum, int segments, double value) {
    SCRIPT_HOOK_STATIC(Bloodbar, segmentsOf, maximum, segments, value);
    Segments s;
    if (segments <= 0) return s;
    const float segment = static_cast<float>(maximum) / static_cast<float>(segments);
    // A maximum of 0, or one past single precision, draws the lowest segment empty.
    if (!(segment > 0 && std::isfinite(segment))) return s;
    const double layers = std::trunc(value / segment);
    // A value past what any bar holds (or no number) from the server is logged.
    if (!(std::fabs(layers) <= std::numeric_limits<int>::max()))
        vell::core::DebugTool::LogError("Bloodbar: value " + vell::core::StringFormat::plainDecimal(value) +
                                        " of " + vell::core::StringFormat::plainDecimal(maximum) +
                                        " is outside any bar");
    // Below the bottom (or no number) the lowest segment is empty; past the top the top one is full.
    if (!(layers > -1)) return s;
    const int n = layers > segments ? segments : static_cast<int>(layers);
    const bool inside = n < segments;
    s.index = inside ? n : segments - 1;
    const double rest = inside ? value - static_cast<double>(segment) * s.index : segment;
    s.fill = static_cast<float>(rest / segment);
    return s;
}

void Bloodbar::Init(double totalHp, double curHp) {
    SCRIPT_HOOK(Bloodbar, Init, totalHp, curHp);
    const int style = Cstyless ? Cstyless->selectedIndex() : 0;
    setMax(totalHp);
    barList.clear();
    for (int i = 0; i < numChildren(); ++i) {
        auto* child = getChildAt(i);
        if (child && std::string_view(child->name()).starts_with("bar_")) {
            child->setVisible(false);
            barList.push_back(child);
        }
    }
    if (style == 1) {
        if (!barList.empty()) barList.erase(barList.begin());
        if (barList.size() > 1) barList.erase(barList.begin() + 1);
    }
    for (auto* bar : barList) {
        bar->setVisible(true);
        if (auto* image = Bnd::as<engine::ui::Image>(bar)) image->setFillAmount(1);
    }
    m_totalHp = totalHp;
    setValue(curHp);
    Update(curHp);
}

engine::ui::Tweener* Bloodbar::TweenTo(double currentHp, float duration, std::function<void(double)> onStep) {
    SCRIPT_HOOK(Bloodbar, TweenTo, currentHp, duration, onStep);
    auto* ui = engine::ui::Ui::current();
    const double target = currentHp <= 0 ? 0 : currentHp;
    m_duration = duration;
    if (!ui) {
        setValue(target);
        if (onStep) onStep(target);
        return nullptr;
    }
    engine::runtime::Weak<Bloodbar> self(this);
    tw = &ui->tweens()
              .to(static_cast<float>(value()), static_cast<float>(target), duration)
              .setLifetime(*this)
              .onUpdate([self, onStep](engine::ui::Tweener& t) {
                  if (!self) return;
                  self->setValue(t.value());
                  if (onStep) onStep(t.value());
              });
    return tw;
}

void Bloodbar::update() {
    Update(value());
}

void Bloodbar::Update(double newValue) {
    SCRIPT_HOOK(Bloodbar, Update, newValue);
    if (barList.empty()) return;
    const int n = static_cast<int>(barList.size());
    const auto s = segmentsOf(max(), n, newValue);
    if (auto* image = dynamic_cast<engine::ui::Image*>(barList[static_cast<std::size_t>(s.index)]))
        image->setFillAmount(s.fill);
    for (int i = 0; i < n; ++i)
        barList[static_cast<std::size_t>(i)]->setVisible(i == s.index || i == s.index - 1);
}

void Bloodbar::Dispose() {
    SCRIPT_HOOK(Bloodbar, Dispose);
    barList.clear();
}
