#include "game/arena/FightPlayback.h"

#include <cmath>
#include <string>

#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Root.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/EffectMgr.h"

using engine::ui::Component;
using engine::ui::UiObject;
using engine::ui::Vec2;
using vell::ui::EffectMgr;

namespace fight {

namespace {

constexpr std::string_view kDamagePool = Bnd::common::UIDamageEffectText::URL;
constexpr std::string_view kFlashPool = Bnd::fight::UICriptEffect::URL;
constexpr float kDamageRise = 200;
constexpr double kDamageSeconds = 0.8;

engine::ui::Image* fillImage(const UiObject* bar) {
    if (!bar) return nullptr;
    if (auto* image = dynamic_cast<engine::ui::Image*>(const_cast<UiObject*>(bar))) return image;
    auto* loader = dynamic_cast<const engine::ui::Loader*>(bar);
    return loader ? dynamic_cast<engine::ui::Image*>(loader->content()) : nullptr;
}

// Puts `item` last in `target`, taking it from where it is.
void moveInto(UiObject& item, Component& target) {
    if (item.parent() == &target) {
        target.setChildIndex(item, target.numChildren() - 1);
    } else if (Component* from = item.parent()) {
        target.addChild(from->removeChild(item));
    }
}

// The item hidden, back on the UI root and in its pool.
template <class T>
void giveBack(std::string_view pool, T* item) {
    if (!item) return;
    item->setVisible(false);
    if (auto* ui = engine::ui::Ui::current()) moveInto(*item, ui->root());
    EffectMgr::reclaimObject<T>(pool, item);
}

}  // namespace

BulletPath bulletPath(Vec2 start, Vec2 end, float base) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    BulletPath path;
    path.angle = std::atan2(dy, dx) * 180.0f / 3.14159265358979f;
    path.distance = std::sqrt(dx * dx + dy * dy);
    path.scale = base > 0 ? path.distance / base : 0;
    return path;
}

void aimBeam(UiObject& line, const UiObject& from, const UiObject& to, float base) {
    const auto path = bulletPath(from.position(), to.position(), base);
    line.setRotation(path.angle);
    line.setScale(path.scale, path.scale);
}

float clampDamageX(float x, float width, float designWidth) {
    if (x < width / 2) return width / 2;
    if (x > designWidth - width / 2) return designWidth - width / 2;
    return x;
}

// A loader showing a picture fills it itself.
engine::ui::Loader* fillLoader(const UiObject* bar) {
    auto* loader = dynamic_cast<engine::ui::Loader*>(const_cast<UiObject*>(bar));
    return loader && !loader->content() ? loader : nullptr;
}

void setBarFill(UiObject* bar, float progress) {
    if (auto* loader = fillLoader(bar))
        loader->setFillAmount(progress);
    else if (auto* image = fillImage(bar))
        image->setFillAmount(progress);
}

float barFill(const UiObject& bar) {
    if (const auto* loader = fillLoader(&bar)) return loader->fillAmount();
    const auto* image = fillImage(&bar);
    return image ? image->fillAmount() : 1.0f;
}

void tweenBarFill(UiObject& bar, float progress, double seconds) {
    auto* ui = engine::ui::Ui::current();
    if (!ui) {
        setBarFill(&bar, progress);
        return;
    }
    engine::runtime::Weak<UiObject> weak(&bar);
    ui->tweens()
        .to(barFill(bar), progress, seconds)
        .setLifetime(bar)
        .onUpdate([weak](engine::ui::Tweener& tween) {
            if (weak) setBarFill(weak.get(), tween.value());
        });
}

void shake(UiObject& figure, float amplitude, double seconds) {
    auto* ui = engine::ui::Ui::current();
    if (!ui) return;
    const Vec2 home = figure.position();
    engine::runtime::Weak<UiObject> weak(&figure);
    ui->tweens().shake(figure, amplitude, seconds).setLifetime(figure).onComplete([weak, home] {
        if (weak) weak->setPosition(home.x, home.y);
    });
}

UiObject* showDamageNumber(Component& root, Vec2 at, std::int64_t damage) {
    auto* item = EffectMgr::createEffect<Bnd::common::UIDamageEffectText>(
        kDamagePool, [] { return Bnd::common::UIDamageEffectText::CreateInstance(); });
    auto* ui = engine::ui::Ui::current();
    if (!item || !ui) return nullptr;
    moveInto(*item, root);
    if (item->txt_damage) item->txt_damage->setText("-" + std::to_string(damage));
    item->setPosition(clampDamageX(at.x, item->width()), at.y);
    item->setVisible(true);
    engine::runtime::Weak<Bnd::common::UIDamageEffectText> weak(item);
    ui->tweens()
        .move(*item, {item->x(), at.y - kDamageRise}, kDamageSeconds)
        .setLifetime(*item)
        .onComplete([weak] {
            if (weak) giveBack(kDamagePool, weak.get());
        });
    return item;
}

UiObject* showCriticalFlash(Component& root, float y) {
    auto* item = EffectMgr::createEffect<Bnd::fight::UICriptEffect>(
        kFlashPool, [] { return Bnd::fight::UICriptEffect::CreateInstance(); });
    if (!item) return nullptr;
    moveInto(*item, root);
    item->setVisible(true);
    item->setPosition(0, y);
    engine::runtime::Weak<Bnd::fight::UICriptEffect> weak(item);
    auto done = [weak] {
        if (weak) giveBack(kFlashPool, weak.get());
    };
    auto* ani = item->mc_ani ? item->mc_ani->getTransition("ChuFaBaoJi_animation") : nullptr;
    if (ani)
        ani->play(done);
    else
        done();
    return item;
}

void disposePools() {
    EffectMgr::DestroyEffect<Bnd::common::UIDamageEffectText>(kDamagePool);
    EffectMgr::DestroyEffect<Bnd::fight::UICriptEffect>(kFlashPool);
}

}  // namespace fight
