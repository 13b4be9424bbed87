/*
 * Runs the toolkit's frame and holds the state its objects share. Each frame feeds pointer input
 * to the root, advances the tweens, runs the tickers and last frees the objects retired on the
 * way. Objects elsewhere reach all this through current(), which gives the instance built last.
 * Tickers, captions and the focus hold their objects weakly, while the retired list owns what it
 * holds.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// The last constructor to run wins; destroying an older UI leaves this alone, and destroying the
// current one leaves null, not the earlier UI.
Ui* g_current = nullptr;
}

Ui::Ui() : root_(std::make_unique<Root>()), parser_(std::make_unique<BracketParser>()) {
    g_current = this;
}

Ui::~Ui() {
    if (g_current == this) g_current = nullptr;
    tweens_.killAll();
    tickers_.clear();
    root_->dispose();
    retired_.clear();
}

Ui* Ui::current() {
    return g_current;
}

Ui& Ui::get() {
    if (!g_current) throw std::logic_error("no UI: add an engine::ui::Ui component first");
    return *g_current;
}

void Ui::setFocus(InputTextField* field) {
    focus_ = field;
}

void Ui::setBracketParser(std::unique_ptr<BracketParser> parser) {
    // A null parser is ignored, so bracketParser() can dereference the pointer without a test.
    if (parser) parser_ = std::move(parser);
}

void Ui::setSyntheticBold(std::string_view font, bool enabled) {
    if (enabled)
        syntheticBold_.emplace(font);
    else if (auto it = syntheticBold_.find(font); it != syntheticBold_.end())
        syntheticBold_.erase(it);
}

bool Ui::syntheticBold(std::string_view font) const {
    return syntheticBold_.find(font) != syntheticBold_.end();
}

void Ui::setSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Ui::playSound(std::string_view url) {
    if (url.empty() || soundVolume_ <= 0 || !soundPlayer_) return;
    soundPlayer_(url, soundVolume_);
}

void Ui::setDesignSize(float width, float height) {
    const auto& device = engine().device();
    root_->setScreenSize(static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight()));
    // A diagonal of exactly 7 inches already counts as a tablet.
    const bool tablet = device.screenDiagonalInches() >= 7;
    root_->setContentScale(width, height,
                           tablet ? ScreenMatchMode::MatchWidthOrHeight : ScreenMatchMode::MatchWidth);
}

void Ui::addTicker(UiObject& owner, Ticker ticker) {
    tickers_.push_back({runtime::Weak<UiObject>(owner), std::move(ticker)});
}

void Ui::retire(std::unique_ptr<UiObject> object) {
    if (object) retired_.push_back(std::move(object));
}

void Ui::setLanguage(std::string code) {
    if (code == language_) return;
    language_ = std::move(code);
    std::erase_if(captioned_, [](const runtime::Weak<UiObject>& o) { return !o; });
    // An object built while the captions are shown anew joins with the new language already.
    const std::vector<runtime::Weak<UiObject>> shown = captioned_;
    // Each entry is tested when its turn comes, as showing one caption may destroy an object
    // further down the list.
    for (const auto& object : shown)
        if (object) object->applyLanguage();
}

void Ui::addCaptioned(UiObject& object) {
    // Pruning only at twice the kept count spreads its cost over many additions. The first prune
    // comes at 512 entries: if 300 are alive the next comes at 600, if 100 are alive at 512 again.
    if (captioned_.size() >= 2 * captionedKept_) {
        std::erase_if(captioned_, [](const runtime::Weak<UiObject>& o) { return !o; });
        captionedKept_ = std::max<std::size_t>(captioned_.size(), 256);
    }
    captioned_.emplace_back(&object);
}

void Ui::update(double dt, double unscaledDt) {
    time_ += unscaledDt;
    tweens_.update(dt, unscaledDt);
    // Tickers added during this pass run from the next one.
    const std::size_t n = tickers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto& entry = tickers_[i];
        if (!entry.ticker) continue;
        if (!entry.owner || !entry.ticker(dt)) tickers_[i].ticker = nullptr;
    }
    std::erase_if(tickers_, [](const TickerEntry& e) { return !e.ticker; });
    // Cleared last, so an object disposed by a tween or ticker of this pass outlives the pass.
    retired_.clear();
}

void Ui::readInput() {
    auto& input = engine().input();
    // While there are touches the mouse is not read at all, so one finger cannot arrive a second
    // time as a mouse press.
    if (input.touchCount() > 0) {
        for (const auto& touch : input.touches()) {
            switch (touch.phase) {
                case runtime::TouchPhase::Began:
                    root_->touchBegin(touch.position, touch.fingerId);
                    break;
                case runtime::TouchPhase::Moved:
                    root_->touchMove(touch.position, touch.fingerId);
                    break;
                case runtime::TouchPhase::Stationary:
                    break;
                case runtime::TouchPhase::Ended:
                case runtime::TouchPhase::Canceled:
                    root_->touchEnd(touch.position, touch.fingerId);
                    break;
            }
        }
        return;
    }
    const Vec2 pointer = input.mousePosition();
    // A move is sent only while a press taken here is held and the pointer has changed place. The
    // release is tested separately, so a press and release within one frame still send both begin
    // and end.
    if (input.mouseButtonDown(0)) {
        pointerDown_ = true;
        root_->touchBegin(pointer);
    } else if (pointerDown_ && input.mouseButton(0) && !(pointer == lastPointer_)) {
        root_->touchMove(pointer);
    }
    if (pointerDown_ && input.mouseButtonUp(0)) {
        pointerDown_ = false;
        root_->touchEnd(pointer);
    }
    lastPointer_ = pointer;
}

void Ui::onUpdate() {
    // Input comes before the update, so what a touch handler disposes is freed at the end of this
    // same frame.
    if (inputEnabled_) readInput();
    const auto& time = engine().time();
    update(time.deltaTime(), time.unscaledDeltaTime());
}

}  // namespace engine::ui
