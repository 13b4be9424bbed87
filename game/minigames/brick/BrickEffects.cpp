/*
 * Plays three effects in the open brick game window: a flash that flies to one brick, a colour
 * token that flies to a brick, and a burst over each cell of a brick. A launcher wraps the targets
 * in context data and passes it to `EffectMgr`; `play` takes items from a pool, places them in
 * window coordinates and uses `after` to hide and return them. The waits are kept in the base
 * class, and `disposeEffect` stops them before destroying the pools.
 */
#include "game/minigames/brick/BrickEffects.h"

#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using Bnd::activitygame::UIBigFlashItem;
using Bnd::activitygame::UIColorItem;
using vell::core::DebugTool;
using vell::ui::EffectMgr;

namespace {

constexpr std::string_view kFlashPool = "ui://o9edvjdm8radoce";
constexpr std::string_view kColorPool = "ui://o9edvjdm8radocd";
constexpr std::string_view kBoom = "spine/effects/prefabs/boom";
constexpr std::string_view kFlashing = "spine/effects/prefabs/flashing";

// The origin of `object` in the coordinates of `into`.
engine::ui::Vec2 originIn(const engine::ui::UiObject& object, const engine::ui::UiObject& into) {
    return into.rootToLocal(object.localToRoot({0, 0}));
}

// Takes null because the delayed steps pass a weak reference that may have died by then. The item
// is hidden before it returns to the pool, so it does not stay on screen while unused.
void hideInto(engine::ui::UiObject* item, std::string_view pool) {
    if (!item) return;
    item->setVisible(false);
    EffectMgr::reclaimObject(pool, item);
}

}  // namespace

BigFlashEffectCxtData::~BigFlashEffectCxtData() {
    DebugTool::Log("~BigFlashEffectCxtData==================");
}
// Drops the shared brick pointer, so that spent effect data does not keep a removed brick alive.
void BigFlashEffectCxtData::dispose() {
    SCRIPT_HOOK(BigFlashEffectCxtData, dispose);
    m_targetItem.reset();
    btnItem = {};
    BaseWindowContextData::dispose();
}
ClearColorEffectCxtData::~ClearColorEffectCxtData() {
    DebugTool::Log("~ClearColorEffectCxtData==================");
}
void ClearColorEffectCxtData::dispose() {
    SCRIPT_HOOK(ClearColorEffectCxtData, dispose);
    candyItem = {};
    btnItem = {};
    BaseWindowContextData::dispose();
}
CandyClearEffectCxtData::~CandyClearEffectCxtData() {
    DebugTool::Log("~CandyClearEffectCxtData==================");
}
void CandyClearEffectCxtData::dispose() {
    SCRIPT_HOOK(CandyClearEffectCxtData, dispose);
    item = {};
    BaseWindowContextData::dispose();
}

// `effect` serves only as the prefix of the log line. Null is a normal result that each caller has
// to check.
engine::ui::Component* BrickEffectBase::gameWindow(const char* effect) {
    SCRIPT_HOOK_STATIC(BrickEffectBase, gameWindow, effect);
    auto* windows = vell::ui::UIMgr::getInstance();
    auto* window = windows ? windows->GetGameWindowUI<Bnd::activitygame::UIPetOfParadiseGameView>(
                                 vell::ui::ViewType::PetOfParadiseGame)
                           : nullptr;
    if (!window) DebugTool::LogError(std::string(effect) + ": the brick game window is not open");
    return window;
}

// The step runs only if both the effect and the game window still exist when the wait ends.
// Handles stay in `steps_` after their wait has run, until `stopSteps` empties the list.
void BrickEffectBase::after(double seconds, std::function<void()> step) {
    SCRIPT_HOOK(BrickEffectBase, after, seconds, step);
    engine::runtime::Weak<BrickEffectBase> self(this);
    steps_.push_back(startCoroutine(vell::core::kpUtility::DelayCallBack(seconds, [self, step] {
        // A step whose window has closed does nothing.
        if (self && gameWindow("BrickEffect")) step();
    })));
}

void BrickEffectBase::stopSteps() {
    SCRIPT_HOOK(BrickEffectBase, stopSteps);
    // Without a running `GameCore` there is nothing to stop the routines on, but the handles are
    // still forgotten.
    if (auto* host = vell::core::GameCore::It())
        for (auto handle : steps_) host->stopRoutine(handle);
    steps_.clear();
}

void BigFlashEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BigFlashEffect, play, data);
    auto info = std::dynamic_pointer_cast<BigFlashEffectCxtData>(data);
    auto* window = gameWindow("BigFlashEffect");
    auto* tweens = engine::ui::Ui::current();
    // Data of another type, a dead button or a missing brick ends the effect quietly. The brick
    // rules do not depend on it, since the view times the removal by its own wait.
    if (!info || !window || !tweens || !info->m_targetItem || !info->btnItem) return;
    auto* ui = static_cast<Bnd::activitygame::UIPetOfParadiseGameView*>(window);
    targetItem = info->m_targetItem;
    auto* target = targetItem->squareItem.get();
    if (!target || !ui->mc_container) return;
    // Both end points are measured now; the second flight uses this stored `to` even if the
    // brick's item has moved or gone by then.
    const auto to = originIn(*target, *window);
    const auto from = originIn(*info->btnItem, *window);
    auto* flash =
        EffectMgr::createEffect<UIBigFlashItem>(kFlashPool, [] { return UIBigFlashItem::CreateInstance(); });
    if (!flash) return;
    // Subtracting half the flash's size puts its middle, not its corner, on the middle of the
    // board: a container at x 60 and 600 wide with a flash 100 wide gives 60 + 300 - 50 = 310.
    const engine::ui::Vec2 middle{
        ui->mc_container->x() + ui->mc_container->width() / 2 - flash->width() / 2,
        ui->mc_container->y() + ui->mc_container->height() / 2 - flash->height() / 2};
    flash->setVisible(true);
    flash->setPosition(from.x, from.y);
    // The positions are in the window's coordinates, so an item hanging under another parent has
    // to be moved under the window.
    if (flash->parent() != window) {
        if (auto* parent = flash->parent()) window->addChild(parent->removeChild(*flash));
    }
    if (flash->anim) flash->anim->play();
    engine::runtime::Weak<UIBigFlashItem> weak(flash);
    engine::runtime::Weak<BigFlashEffect> self(this);
    tweens->tweens().move(*flash, middle, 0.75).setLifetime(*window);
    // The flash reaches the middle at 0.75 s, rests until 1.5 s, arrives at the brick at 2.0 s and
    // is hidden at 2.3 s. `PlayUsePropEffect` starts the removal 2 s after launch, so a change to
    // these times must be made there too.
    after(1.5, [self, weak, to] {
        auto* tw = engine::ui::Ui::current();
        if (!self || !weak || !tw) return;
        tw->tweens().move(*weak, to, 0.5).setLifetime(*weak);
        self->after(0.8, [weak] { hideInto(weak.get(), kFlashPool); });
    });
}

void BigFlashEffect::disposeEffect() {
    SCRIPT_HOOK(BigFlashEffect, disposeEffect);
    // Stopping the waits comes first; a late step could otherwise hand an item back to a pool that
    // has just been destroyed.
    stopSteps();
    targetItem.reset();
    EffectMgr::DestroyEffect<UIBigFlashItem>(kFlashPool);
}

// Handles one brick per call. The view calls the launcher once for each brick of the colour, so
// several tokens can be in flight at the same time, each with its own wait.
void ClearColorEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ClearColorEffect, play, data);
    auto info = std::dynamic_pointer_cast<ClearColorEffectCxtData>(data);
    auto* window = gameWindow("ClearColorEffect");
    auto* tweens = engine::ui::Ui::current();
    if (!info || !window || !tweens || !info->candyItem || !info->btnItem) return;
    const auto from = originIn(*info->btnItem, *window);
    const auto to = originIn(*info->candyItem, *window);
    auto* token =
        EffectMgr::createEffect<UIColorItem>(kColorPool, [] { return UIColorItem::CreateInstance(); });
    if (!token) return;
    token->setVisible(true);
    // The token copies the colour page from the brick's item, so both controllers need their pages
    // in the same order.
    if (token->cType && info->candyItem->cColor)
        token->cType->setSelectedIndex(info->candyItem->cColor->selectedIndex());
    token->setPosition(from.x, from.y);
    if (token->parent() != window)
        if (auto* parent = token->parent()) window->addChild(parent->removeChild(*token));
    engine::runtime::Weak<UIColorItem> weak(token);
    tweens->tweens().move(*token, to, 1.5).setLifetime(*window);
    // The flight takes 1.5 s, and the extra 0.3 s lets the token rest on the brick while its
    // removal begins.
    after(1.8, [weak] { hideInto(weak.get(), kColorPool); });
}

void ClearColorEffect::disposeEffect() {
    SCRIPT_HOOK(ClearColorEffect, disposeEffect);
    stopSteps();
    EffectMgr::DestroyEffect<UIColorItem>(kColorPool);
}

void CandyClearEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(CandyClearEffect, play, data);
    auto info = std::dynamic_pointer_cast<CandyClearEffectCxtData>(data);
    auto* window = gameWindow("CandyClearEffect");
    if (!info || !window || !info->item) return;
    // Type 1 picks the flashing animation for 0.8 s; any other value gives the boom for 0.5 s. The
    // view passes its `Look` value cast to an integer.
    const bool flashing = info->type == 1;
    const std::string_view url = flashing ? kFlashing : kBoom;
    const double time = flashing ? 0.8 : 0.5;
    // The page of `cType` is the brick's size minus one, as `takeItem` sets it, so the loop below
    // runs to `cells` inclusive: a three-cell brick has page 2 and gets three bursts.
    const int cells = info->item->cType ? info->item->cType->selectedIndex() : 0;
    const auto p = originIn(*info->item, *window);
    std::vector<engine::runtime::Weak<engine::ui::UiObject>> shown;
    for (int i = 0; i <= cells; ++i) {
        // The same string is the pool's key and the path of the animation, so loaders of the two
        // looks never mix.
        auto* loader = EffectMgr::createEffect<vell::ui::SpineLoader>(
            url, [] { return Bnd::common::UISpineLoader::CreateInstance(); });
        if (!loader) continue;
        loader->setVisible(true);
        loader->loadSpine(std::string(url));
        loader->setAnimationDuration(static_cast<float>(time));
        // The step of 70 + 7 = 77 equals the cell width of the board. With the brick at x 154 the
        // bursts stand at 144, 221 and 298.
        loader->setPosition((candyWidth + offset) * static_cast<float>(i) + p.x - 10, p.y - 10);
        if (loader->parent() != window)
            if (auto* parent = loader->parent()) window->addChild(parent->removeChild(*loader));
        shown.emplace_back(loader);
    }
    const std::string pool(url);
    // One wait returns all the bursts of this brick; a loader that has died meanwhile is skipped.
    after(time, [shown, pool] {
        for (const auto& weak : shown) hideInto(weak.get(), pool);
    });
}

void CandyClearEffect::disposeEffect() {
    SCRIPT_HOOK(CandyClearEffect, disposeEffect);
    stopSteps();
    EffectMgr::DestroyEffect<vell::ui::SpineLoader>(kBoom);
    EffectMgr::DestroyEffect<vell::ui::SpineLoader>(kFlashing);
}

// The data shares ownership of the brick but holds the button weakly, so the effect never keeps a
// closed window's button alive.
void showBigFlashEffect(EffectMgr& effects, brick::Square target, Bnd::activitygame::UIbtn_tool& btn) {
    effects.showEffect(vell::ui::EffectType::BigFlash, nullptr,
                       std::make_shared<BigFlashEffectCxtData>(std::move(target), btn));
}

void showClearColorEffect(EffectMgr& effects, Bnd::activitygame::UICandyItem& item,
                          Bnd::activitygame::UIbtn_tool& btn) {
    effects.showEffect(vell::ui::EffectType::ClearColor, nullptr,
                       std::make_shared<ClearColorEffectCxtData>(item, btn));
}

void showCandyClearEffect(EffectMgr& effects, Bnd::activitygame::UICandyItem& item, std::int32_t type) {
    effects.showEffect(vell::ui::EffectType::CandyClear, nullptr,
                       std::make_shared<CandyClearEffectCxtData>(type, item));
}
