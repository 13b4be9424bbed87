/*
 * Plays the street's coin flights, amount and message pop-ups, and the bursts for upgrades and
 * unlocks. The functions in namespace street pack their arguments into a context object and hand
 * it to EffectMgr under an effect type; the play() methods that need those arguments cast the
 * object back and stop if it is of another type. Transitions and tweens end after play() has
 * returned, so their callbacks hold widgets weakly and test them before use.
 */
#include "game/street/StreetEffects.h"

#include <random>

#include "content/resources/CreateObj.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/StringFormat.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Ui.h"
#include "game/street/GameUIView.h"
#include "game/street/HeroTitleLevelUpEffect.h"
#include "game/street/LoginAddGoldCxtData.h"
#include "model/BuildeDataMgr.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using engine::ui::Component;
using engine::ui::UiObject;
using engine::ui::Vec2;
using vell::core::DebugTool;
using vell::ui::EffectMgr;
using vell::ui::EffectType;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The pooled coin, amount text and message pop-up, by their package items' addresses.
constexpr std::string_view kCoin = Bnd::common::UIGoldItem::URL;
constexpr std::string_view kAmount = Bnd::common::UIGoldAddEffect::URL;
constexpr std::string_view kMessage = Bnd::bagpack::UIGiftPackPopViewUi::URL;
// Shared by the shop upgrade bursts and the unlock burst.
constexpr const char* kBuildUp = "Effects/Prefabs/build_up";

// The returned factory keeps its own copy of the address, so it can outlive the view it was given.
// It yields null when there is no current UI.
EffectMgr::Factory fromUrl(std::string_view url) {
    return [url = std::string(url)]() -> std::unique_ptr<UiObject> {
        auto* ui = engine::ui::Ui::current();
        return ui ? ui->factory().createFromUrl(url) : nullptr;
    };
}

void show(EffectType type, std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    if (auto* effects = EffectMgr::getInstance()) effects->showEffect(type, nullptr, std::move(data));
}

// An item without a text field named txt_msg is left as it is.
void setLabel(Component& item, const std::string& value) {
    auto* text = item.getChild("txt_msg");
    if (auto* field = text ? text->as<engine::ui::TextField>() : nullptr)
        vell::ui::GameTool::setTextLabel(*field, value);
}

}  // namespace

namespace street {

void showHeroTitleLevelUp(const moraline::UpTitleResp& info) {
    show(EffectType::HeroTitleLevelUp, std::make_shared<HeroTitleLevelUpCxtData>(info));
}

void showBuildLevelUplEffect() {
    show(EffectType::BuildLevelUp, std::make_shared<BuildLevelUpEffectCxtData>());
}
void showBuildStarUplEffect() {
    show(EffectType::BuildStarUp, std::make_shared<BuildStarUpEffectCxtData>());
}
void showBudilerAddGold(std::int32_t buildId) {
    show(EffectType::BudilerAddGold, std::make_shared<BudileAddGoldEffectCxtData>(buildId));
}
// The group is held weakly, so it may vanish before the effect plays; CollectGoldEffect then skips
// the coins and still shows the amount.
void showCollectGold(Component* group, std::shared_ptr<LoginAddGoldCxtData> contextData) {
    auto data = std::make_shared<CollectGoldCxtData>();
    data->group = engine::runtime::Weak<Component>(group);
    data->contextData = std::move(contextData);
    show(EffectType::CollectGold, std::move(data));
}
// Pass msg without a sign: GoldAddEffect::play() puts the "+" in front, so "500" shows as "+500".
void showGlodAdd(const std::string& msg, Vec2 pos, std::int64_t itemId) {
    auto data = std::make_shared<GoldAddCxtData>();
    data->value = msg;
    data->pos_x = pos.x;
    data->pos_y = pos.y;
    data->itemId = itemId;
    show(EffectType::GoldAdd, std::move(data));
}
// pos is a global point, as GoldFlyEffect::play() converts it to its own coordinates.
void showGlodFly(Vec2 pos, Component* parent) {
    auto data = std::make_shared<GoldFlyCxtData>();
    data->pos_x = pos.x;
    data->pos_y = pos.y;
    data->parent = engine::runtime::Weak<Component>(parent);
    show(EffectType::GoldFly, std::move(data));
}
void showGlodEffect(const std::string& msg) {
    SCRIPT_HOOK_STATIC_AS(EffectMgr, street, showGlodEffect, msg);
    auto data = std::make_shared<GlodEffectCxtData>();
    data->msg = msg;
    show(EffectType::PlayGold, std::move(data));
}
void removeEffect(EffectType type) {
    if (auto* effects = EffectMgr::getInstance()) effects->removeEffect(type);
}

// The icon's position is relative to the bar, so the bar does the conversion to global
// coordinates. The result is empty when the top bar or its n85 child is absent, and the caller has
// to test for that.
std::optional<Vec2> goldIconGlobal() {
    auto* windows = UIMgr::getInstance();
    auto* bar = windows ? windows->GetGameWindowUI<Bnd::common::UITopBarMc>(ViewType::GameTopBar) : nullptr;
    auto* icon = bar ? bar->getChild("n85") : nullptr;
    if (!icon) return std::nullopt;
    return bar->localToGlobal(icon->position());
}

}  // namespace street

// Works out text and place at once, so the street window must exist when this is built. Otherwise
// parent stays empty and BudileAddGoldEffect::play() shows nothing.
BudileAddGoldEffectCxtData::BudileAddGoldEffectCxtData(std::int32_t buidleId) {
    auto* mgr = BuildeDataMgr::getInstance();
    if (mgr)
        value = "+" + vell::core::StringFormat::getMoneyFormat(mgr->getBudilerData(buidleId).totalGoldSpeed);
    auto* windows = UIMgr::getInstance();
    auto* home = windows ? windows->GetGameWindow<GameUIView>(ViewType::Main) : nullptr;
    auto* shop = home && home->mainBudilerView ? home->mainBudilerView->getBuildItem(buidleId) : nullptr;
    if (!shop) return;
    parent = engine::runtime::Weak<Component>(shop->parent());
    // The point is the shop's middle across and a quarter of its height down, in its parent's
    // coordinates: a shop at 200, 300 that is 100 wide and 80 high gives 250, 320.
    pos = {shop->x() + shop->width() * 0.5f, shop->y() + shop->height() * 0.25f};
}

BuildLevelUpEffectCxtData::~BuildLevelUpEffectCxtData() {
    DebugTool::Log("~BuildLevelUpEffectCxtData==================");
}
BuildStarUpEffectCxtData::~BuildStarUpEffectCxtData() {
    DebugTool::Log("~BuildStarUpEffectCxtData==================");
}
GlodEffectCxtData::~GlodEffectCxtData() {
    DebugTool::Log("~GlodEffectCxtData==================");
}
GoldFlyCxtData::~GoldFlyCxtData() {
    DebugTool::Log("~GoldFlyCxtData==================");
}
GoldAddCxtData::~GoldAddCxtData() {
    DebugTool::Log("~GoldAddCxtData==================");
}
CollectGoldCxtData::~CollectGoldCxtData() {
    DebugTool::Log("~CollectGoldCxtData==================");
}

// Plays the burst over the open shop detail window, with the sound, and on request runs the
// experience bar once to full. Without that window it logs an error and plays neither burst nor
// sound.
void BuildUpEffectBase::burst(bool refillBar) {
    SCRIPT_HOOK(BuildUpEffectBase, burst, refillBar);
    auto* windows = UIMgr::getInstance();
    auto* detail =
        windows ? windows->GetGameWindowUI<Bnd::game::UICreateBuildeUI>(ViewType::BuildeCreate) : nullptr;
    if (!detail || !detail->buildupEffect) {
        DebugTool::LogError("BuildUpEffect: the shop detail window is not open");
        return;
    }
    detail->buildupEffect->setVisible(true);
    auto* effects = EffectMgr::getInstance();
    // The effect object is created once and replayed on later bursts; held_ is weak, so an object
    // destroyed in the meantime is created anew.
    if (!held_ && effects)
        held_ = engine::runtime::Weak(effects->CreateEffect(*detail->buildupEffect, kBuildUp));
    obj = held_.get();
    if (obj) obj->play(3);
    if (refillBar && detail->progress_exp) {
        auto* bar = detail->progress_exp;
        // The fill is only for show: a bar at 40 drops to 0, runs up to 100 and is set back to 40
        // when the tween ends. The bar is held weakly because the window may close before that.
        const double kept = bar->value();
        bar->setValue(0);
        engine::runtime::Weak<engine::ui::ProgressBar> weak(bar);
        bar->tweenValue(100, 0.5).onComplete([weak, kept] {
            if (auto* b = weak.get()) b->setValue(kept);
        });
    }
    vell::core::AudioMgr::playSound("spec_build_lvup", 0, 1);
}

// held_ is emptied so that the next burst creates a new object, and the raw obj is cleared so that
// it does not point at the disposed one.
void BuildUpEffectBase::disposeEffect() {
    SCRIPT_HOOK(BuildUpEffectBase, disposeEffect);
    if (auto* o = held_.get()) o->dispose();
    held_ = {};
    obj = nullptr;
}

void BuildLevelUpEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BuildLevelUpEffect, play, data);
    // A level-up also runs the experience bar; a star-up leaves it alone.
    burst(true);
}

void BuildStarUpEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BuildStarUpEffect, play, data);
    burst(false);
}

void BudileAddGoldEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BudileAddGoldEffect, play, data);
    auto gold = std::dynamic_pointer_cast<BudileAddGoldEffectCxtData>(data);
    auto* effects = EffectMgr::getInstance();
    // parent is empty when the shop was not found or has since been destroyed.
    if (!gold || !effects || !gold->parent) return;
    effects->playGlodEffect(gold->value, gold->pos, *gold->parent.get());
}

void GoldEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GoldEffect, play, data);
    auto message = std::dynamic_pointer_cast<GlodEffectCxtData>(data);
    auto* effects = EffectMgr::getInstance();
    if (!message || !effects) return;
    constexpr Vec2 at{375, 675};
    // An item whose position already means its pivot needs no correction. Otherwise the pivot's
    // offset is taken off: with a pivot of 0.5, 0.5 and a size of 750 by 1334, the corner goes to
    // 375 - 375 = 0 and 675 - 667 = 8.
    auto* item = effects->playEffect<Component>(kMessage, at, fromUrl(kMessage));
    // The pop-up spans the screen: its pivot goes to the point, so that its message shows.
    if (item && !item->pivotAsAnchor())
        item->setPosition(at.x - item->pivot().x * item->width(), at.y - item->pivot().y * item->height());
    effect = engine::runtime::Weak<Component>(item);
    if (item) setLabel(*item, message->msg);
}

void GoldEffect::disposeEffect() {
    SCRIPT_HOOK(GoldEffect, disposeEffect);
    if (auto* item = effect.get()) item->dispose();
    effect = {};
}

// Sends one pooled coin from near the given point to the top bar's gold icon. The coin first plays
// its own pos1 transition, then moves to the icon, and is hidden and returned to the pool on
// arrival.
void GoldFlyEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GoldFlyEffect, play, data);
    auto fly = std::dynamic_pointer_cast<GoldFlyCxtData>(data);
    const auto target = street::goldIconGlobal();
    if (!fly || !target) {
        DebugTool::LogError("GoldFlyEffect: no top bar to fly to");
        return;
    }
    const Vec2 to = globalToLocal(*target);
    const float x = fly->pos_x, y = fly->pos_y;
    // One of five starts is picked at random so that repeated coins spread out sideways; for x =
    // 300 they are 390, 358, 246, 218 and 300, all at the same y.
    const Vec2 starts[] = {{x + 90, y}, {x + 58, y}, {x - 54, y}, {x - 82, y}, {x, y}};
    // Static, so the generator is seeded once and each later play continues its sequence.
    static std::mt19937 random{std::random_device{}()};
    const Vec2 start = starts[std::uniform_int_distribution<int>(0, 4)(random)];
    auto* coin = EffectMgr::createEffect<Component>(kCoin, fromUrl(kCoin));
    if (!coin || !coin->parent()) return;
    coin->setVisible(true);
    // The coin leaves its present parent for this effect before it is placed, because both its
    // start and its target are in this effect's local coordinates.
    addChild(coin->parent()->removeChild(*coin));
    const Vec2 local = globalToLocal(start);
    coin->setPosition(local.x, local.y);
    engine::runtime::Weak<Component> weak(coin);
    if (auto* pos1 = coin->getTransition("pos1")) {
        // A pooled coin may still be in this transition from an earlier use, so it is stopped and
        // started again.
        pos1->stop();
        pos1->play([weak, to] {
            auto* c = weak.get();
            if (!c) return;
            c->tweenMove(to, 1).setEase(engine::ui::Ease::ExpoOut).onComplete([weak] {
                if (auto* done = weak.get()) {
                    done->setVisible(false);
                    EffectMgr::reclaimObject(kCoin, done);
                }
            });
        });
    }
}

void GoldAddEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GoldAddEffect, play, data);
    auto add = std::dynamic_pointer_cast<GoldAddCxtData>(data);
    auto* effects = EffectMgr::getInstance();
    if (!add || !effects) return;
    if (auto* item = effects->playEffect<Component>(kAmount, {add->pos_x, add->pos_y}, fromUrl(kAmount)))
        setLabel(*item, "+" + add->value);
}

// Nothing is kept by play(), so the amount item is found again by its package address.
void GoldAddEffect::disposeEffect() {
    SCRIPT_HOOK(GoldAddEffect, disposeEffect);
    EffectMgr::DestroyEffect<Component>(kAmount);
}

// Flies one coin for each child of the group, then shows the collected amount after a delay of
// 1.5. The amount does not depend on the coins: it is still scheduled when the group is gone.
void CollectGoldEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(CollectGoldEffect, play, data);
    auto collect = std::dynamic_pointer_cast<CollectGoldCxtData>(data);
    if (!collect) return;
    auto* windows = UIMgr::getInstance();
    auto* bar = windows ? windows->GetGameWindowUI<Bnd::common::UITopBarMc>(ViewType::GameTopBar) : nullptr;
    auto* icon = bar ? bar->getChild("n85") : nullptr;
    if (auto* group = collect->group.get()) {
        group->setVisible(true);
        const Vec2 to = icon ? icon->position() : Vec2{};
        // The children serve as markers: each gives its coin a starting position.
        for (const auto& child : group->children()) {
            auto* coin = EffectMgr::createEffect<Component>(kCoin, fromUrl(kCoin));
            if (!coin || !coin->parent()) continue;
            coin->setVisible(true);
            addChild(coin->parent()->removeChild(*coin));
            coin->setPosition(child->x(), child->y());
            engine::runtime::Weak<Component> weak(coin);
            if (auto* fade = coin->getTransition("Alpha0"))
                fade->play([weak, to] {
                    if (auto* c = weak.get())
                        c->tweenMove(to, 1).setEase(engine::ui::Ease::ExpoOut).onComplete([weak] {
                            if (auto* done = weak.get()) done->setVisible(false);
                        });
                });
        }
    }
    // The text is copied out now, so the delayed callback needs neither the context object nor
    // this effect.
    const std::string amount = collect->contextData ? collect->contextData->moneyLabel : std::string();
    if (auto* core = vell::core::GameCore::It())
        core->startRoutine(vell::core::kpUtility::DelayCallBack(1.5, [amount] {
            street::showGlodAdd(amount, {400, 588}, 0);
            vell::core::AudioMgr::playSound("spec_build_getmaxgold", 0, 1);
        }));
    else
        DebugTool::LogError("CollectGoldEffect: no core object runs the amount's delay");
}

// The amount was shown as a separate GoldAdd effect, so it has to be removed under that type.
void CollectGoldEffect::disposeEffect() {
    SCRIPT_HOOK(CollectGoldEffect, disposeEffect);
    street::removeEffect(EffectType::GoldAdd);
}

// Plays the burst on two holders of the street. A holder that cannot be found loses only its own
// burst; the other one and the sound still play.
void UnlockBuildEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UnlockBuildEffect, play, data);
    auto* windows = UIMgr::getInstance();
    auto* home = windows ? windows->GetGameWindowUI<Bnd::game::UIGame>(ViewType::Main) : nullptr;
    auto* effects = EffectMgr::getInstance();
    if (!home || !home->mc_budiler1 || !effects) {
        DebugTool::LogError("UnlockBuildEffect: the street home window does not exist");
        return;
    }
    // The street lifts its two holders to the scene root at set-up.
    auto holder = [&](const char* name) -> engine::ui::Graph* {
        // The scene root is searched first, where the holders are after set-up; the builder
        // container is the fallback for holders that have not been lifted.
        auto* found = home->mc_budiler1->getChild(name);
        if (!found && home->mc_budiler1->mc_container && home->mc_budiler1->mc_container->mc_builder)
            found = home->mc_budiler1->mc_container->mc_builder->getChild(name);
        return found ? found->as<engine::ui::Graph>() : nullptr;
    };
    // The two arrays go together by index, so obj1 belongs to heroUpEffect1 and obj2 to
    // heroUpEffect2.
    engine::runtime::Weak<vell::ui::EffectObj>* objs[] = {&obj1, &obj2};
    const char* names[] = {"heroUpEffect1", "heroUpEffect2"};
    for (int i = 0; i < 2; ++i) {
        auto* graph = holder(names[i]);
        if (!graph) continue;
        graph->setVisible(true);
        // A live object from an earlier play is reused, so repeated unlocks do not stack effects
        // on one holder.
        if (!*objs[i]) *objs[i] = engine::runtime::Weak(effects->CreateEffect(*graph, kBuildUp));
        if (auto* o = objs[i]->get()) o->play(3);
    }
    vell::core::AudioMgr::playSound("spec_build_lvup", 1, 1);
}

void UnlockBuildEffect::disposeEffect() {
    SCRIPT_HOOK(UnlockBuildEffect, disposeEffect);
    for (auto* o : {&obj1, &obj2}) {
        // An object may already be gone, so it is tested first; both handles are emptied either
        // way, and the next play() creates new objects.
        if (auto* effect = o->get()) effect->dispose();
        *o = {};
    }
}
