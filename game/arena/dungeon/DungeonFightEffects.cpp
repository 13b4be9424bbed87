/*
 * Animates dungeon fights in two styles: streams of pooled bullets, and an exchange of beam shots
 * between hero and boss. SkillUIView reads launch and hit points from a layout group, plans a
 * volley and runs one routine per bullet; BattleBullet runs two such views together and reports
 * when the time is up. BossShotsEffect chains its shots with coroutines and finally calls the
 * data's callBack(). Since the view can close during a wait, objects are held weakly or looked up
 * again afterwards. InitSkills() has to precede Play(), which fires nothing without hit points.
 */
#include "game/arena/dungeon/DungeonFightEffects.h"

#include <cmath>
#include <string>

#include "content/resources/ResMgr.h"
#include "core/EngineAccess.h"
#include "core/GameCore.h"
#include "engine/script/MethodHooks.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "game/arena/FightPlayback.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using engine::ui::UiObject;
using engine::ui::Vec2;
using vell::ui::EffectMgr;

namespace {

float distance(Vec2 a, Vec2 b) {
    return fight::bulletPath(a, b, 1).distance;
}

void playSpine(UiObject* loader, std::string_view name) {
    // A null loader or one of another type is skipped. The skeleton is tested after the load, and
    // the false makes the animation play once.
    auto* s = Bnd::as<vell::ui::SpineLoader>(loader);
    if (!s) return;
    s->loadSpine(vell::content::ResMgr::getSpineEffectAssetsPath(name));
    if (s->skeleton2) s->skeleton2->setAnimation(0, "animation", false);
}

}  // namespace

void SkillUIView::InitSkills(engine::ui::Group* g) {
    SCRIPT_HOOK(SkillUIView, InitSkills, g);
    group = g;
    hitList.clear();
    endPosList.clear();
    // A fresh vector instead of a cleared one: callbacks of bullets still in flight share the old
    // one and cannot disturb the new counts.
    flashes_ = std::make_shared<std::vector<int>>();
    atkItem = nullptr;
    auto* parent = g ? g->parent() : nullptr;
    area_ = rt::Weak<engine::ui::Component>(parent);
    if (!parent) return;
    for (int i = 0; i < parent->numChildren(); ++i) {
        auto* child = parent->getChildAt(i);
        // Members of a group are siblings under its parent, so the parent's children are walked
        // and filtered by group.
        if (!child || child->group() != g || child->name().size() <= 2) continue;
        const std::string_view name = child->name();
        if (name.starts_with("att")) {
            // If several children start with "att", the last one sets the launch point.
            startPos = child->position();
            atkItem = child;
            child->setVisible(false);
        } else if (name.starts_with("hit")) {
            // endPosList, hitList and flashes_ grow together, so one index addresses the same hit
            // point in all three.
            endPosList.push_back(child->position());
            hitList.push_back(child);
            flashes_->push_back(0);
            child->setVisible(false);
        }
    }
}

std::vector<SkillUIView::Shot> SkillUIView::volley(double time, double& moveTime) const {
    SCRIPT_HOOK(SkillUIView, volley, time, moveTime);
    std::vector<Shot> shots;
    moveTime = 0;
    // A time of zero would divide by zero below, and an empty list would break the modulo.
    if (time <= 0 || endPosList.empty()) return shots;
    const double interval = time / 20;
    const double speed = bulletSpeed / time * 100;
    std::size_t k = 0;
    double launched = 0;
    // Shots go round the hit points until a further one could no longer land in time. With time 2,
    // bulletSpeed 8 and a distance of 220, the interval is 0.1, the speed 400 and moveTime 0.55,
    // so 15 shots start from 0 to 1.4 and the last lands at 1.95. At least one shot is made, and
    // moveTime leaves with the value of the last.
    for (int i = 0;; ++i) {
        moveTime = distance(startPos, endPosList[k]) / speed;
        shots.push_back({static_cast<int>(k), interval * i});
        launched += interval;
        k = (k + 1) % endPosList.size();
        if (!(time - moveTime > launched)) break;
    }
    return shots;
}

void SkillUIView::Play(double time) {
    SCRIPT_HOOK(SkillUIView, Play, time);
    double moveTime = 0;
    auto* host = vell::core::GameCore::It();
    if (!host) return;
    // The volley is complete before the first routine starts, so all bullets share the final
    // moveTime. The token ties the waiting routines to volleys_, which dispose() ends.
    for (const auto& shot : volley(time, moveTime))
        host->startRoutine(fire(shot, moveTime), volleys_.token());
}

int SkillUIView::RadomNum(int min, int max) {
    SCRIPT_HOOK(SkillUIView, RadomNum, min, max);
    auto& random = vell::core::engineRandom();
    int n = random.range(min, max);
    // Repeats are redrawn: after a 4, the draws 4, 4, 7 return 7. A temp of 0 counts as no
    // previous number, and the span must exceed 1 so that a different number exists and the loop
    // can end.
    if (temp != 0 && max - min > 1)
        while (n == temp) n = random.range(min, max);
    temp = n;
    return n;
}

rt::Routine SkillUIView::fire(Shot shot, double moveTime) {
    co_await rt::waitSeconds(shot.delay);
    auto* area = area_.get();
    auto* ui = engine::ui::Ui::current();
    // Checked after the delay, since the area may be gone or InitSkills() may have found fewer hit
    // points by then.
    if (!area || !ui || shot.hit >= static_cast<int>(hitList.size())) co_return;
    const int picture = RadomNum(1, 10);
    auto* bullet = EffectMgr::createEffect<Bnd::fight::UIBulletItem>(
        kPool, [] { return Bnd::fight::UIBulletItem::CreateInstance(); });
    if (!bullet) co_return;
    // The pool is shared between views, so a reused bullet may still hang under another area; it
    // is passed from its old parent straight to the new one.
    if (bullet->parent() != area) {
        if (auto* from = bullet->parent()) area->addChild(from->removeChild(*bullet));
    }
    if (bullet->loader_img) bullet->loader_img->setUrl("ui://fight/bullet_" + std::to_string(picture));
    bullet->setVisible(true);
    bullet->setPosition(startPos.x, startPos.y);
    const Vec2 end = endPosList[static_cast<std::size_t>(shot.hit)];
    // The landing callback captures weak handles and a shared counter but not this view, so it
    // does not depend on the view still existing.
    rt::Weak<UiObject> hit(hitList[static_cast<std::size_t>(shot.hit)]);
    rt::Weak<Bnd::fight::UIBulletItem> self(bullet);
    const auto flashes = flashes_;
    const auto k = static_cast<std::size_t>(shot.hit);
    ui->tweens()
        .move(*bullet, end, moveTime)
        .setEase(engine::ui::Ease::Linear)
        .setLifetime(*bullet)
        .onComplete([self, hit, flashes, k] {
            if (auto* b = self.get()) {
                // Hidden before it returns to the pool, so an idle bullet does not stay on screen.
                b->setVisible(false);
                EffectMgr::reclaimObject<Bnd::fight::UIBulletItem>(kPool, b);
            }
            if (auto* h = hit.get()) {
                // Each landing flashes for its own 0.1 s: an earlier landing's end leaves it shown.
                h->setVisible(true);
                // Landings at 0 s and 0.05 s get numbers 1 and 2. At 0.1 s the first timer finds 2
                // and does nothing; at 0.15 s the second finds its own number and hides the flash.
                const int landing = ++(*flashes)[k];
                if (auto* u = engine::ui::Ui::current())
                    u->tweens()
                        .delayedCall(0.1,
                                     [hit, flashes, k, landing] {
                                         auto* again = hit.get();
                                         if (again && (*flashes)[k] == landing) again->setVisible(false);
                                     })
                        .setLifetime(*h);
            }
        });
}

void SkillUIView::dispose() {
    SCRIPT_HOOK(SkillUIView, dispose);
    // Ended before the pool is destroyed, so that no delayed shot asks for a bullet afterwards.
    volleys_.end();
    EffectMgr::DestroyEffect<Bnd::fight::UIBulletItem>(kPool);
    hitList.clear();
    endPosList.clear();
    atkItem = nullptr;
}

BattleBullet::BattleBullet(Bnd::fight::UIDungonFightMotion* area) : area_(area) {
    // With no area both views stay without hit points, and PlayEffect() goes straight to its
    // callback.
    if (!area) return;
    player.InitSkills(area->bullet_skill1);
    boss.InitSkills(area->bullet_skill2);
}

void BattleBullet::PlayEffect(double playTime, std::function<void()> callback) {
    SCRIPT_HOOK(BattleBullet, PlayEffect, playTime, callback);
    player.Play(playTime);
    boss.Play(playTime);
    auto* ui = engine::ui::Ui::current();
    // The callback still runs when nothing can be timed, so a caller waiting for the end of the
    // effect is not left hanging.
    if (!ui || !area_) {
        if (callback) callback();
        return;
    }
    ui->tweens().delayedCall(playTime, std::move(callback)).setLifetime(*area_.get());
}

void BattleBullet::dispose() {
    SCRIPT_HOOK(BattleBullet, dispose);
    player.dispose();
    boss.dispose();
}

void BossShotsEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BossShotsEffect, play, data);
    startCoroutine(playEffect(std::move(data)));
}

// Both directions share this routine, with shooter and target swapped. The area is fetched again
// after the half second because pointers taken before the wait may no longer be valid.
rt::Routine BossShotsEffect::shot(bool heroShoots) {
    const auto shots = area();
    auto* from = heroShoots ? shots.heroShot : shots.bossShot;
    auto* to = heroShoots ? shots.bossShot : shots.heroShot;
    if (!from || !to) co_return;
    playSpine(from->start, "Bullet_start");
    playSpine(from->line, "Bullet_red_line");
    if (from->line) fight::aimBeam(*from->line, *from, *to, kLineBase);
    co_await rt::waitSeconds(0.5);
    const auto now = area();
    auto* target = heroShoots ? now.bossShot : now.heroShot;
    auto* figure = heroShoots ? now.boss : now.hero;
    if (!target) co_return;
    playSpine(target->end, "Bullet_yellow_end");
    if (figure) fight::shake(*figure, 5, 0.8);
}

rt::Routine BossShotsEffect::playEffect1() {
    return shot(true);
}

rt::Routine BossShotsEffect::playEffect2() {
    return shot(false);
}

// The shots are started, not awaited, so the timing is fixed: the hero fires at 0 s and hits at
// 0.5, the boss fires at 1 and hits at 1.5, and callBack() follows at 2. A missing heroShot after
// any wait means the view is gone, and the sequence stops without the callback.
rt::Routine BossShotsEffect::playEffect(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    if (!area().heroShot) co_return;
    startCoroutine(playEffect1());
    co_await rt::waitSeconds(1);
    if (!area().heroShot) co_return;
    startCoroutine(playEffect2());
    co_await rt::waitSeconds(1);
    if (!area().heroShot) co_return;
    if (data) data->callBack();
}

// Called anew around each wait instead of being stored, which is what lets the routines above
// notice a closed view.
BossShotsEffect::Area DungeonBossFightBulletEffect::area() const {
    return areaOf<Bnd::fight::UIBossFightViewUI>(vell::ui::ViewType::DungeoBossFight);
}

void DungeonFightBulletEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(DungeonFightBulletEffect, play, data);
    startCoroutine([]() -> rt::Routine { co_await rt::nextFrame(); }());
}
