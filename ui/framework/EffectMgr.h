#pragma once
// The effect service: effect components by effect type (one instance per type, created on first
// show), floating UI items and particle effects taken from pools by name, and the fashion-value
// effect shown whenever the player's fashion value changes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/BasicMgr.h"
#include "core/ObjectPool.h"
#include "core/Subscription.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Component.h"
#include "engine/ui/Loader.h"
#include "ui/bindings/common/UIEffectLoader.h"
#include "ui/framework/EffectObj.h"
#include "ui/framework/UIEffectBase.h"

namespace vell::ui {

enum class EffectType : int {
    PlayGold = 0,
    GoldFly = 1,
    GoldAdd = 2,
    CollectGold = 3,
    HeroTalentUpLevel = 4,
    HeroUpLevel = 5,
    TravelFont = 6,
    HeroTitleLevelUp = 7,
    BuildLevelUp = 8,
    BuildStarUp = 9,
    UnlockBuild = 10,
    GetReward = 11,
    ApprenticeLevelUp = 12,
    CandyClear = 13,
    ClearColor = 14,
    BigFlash = 15,
    HeroStarUp = 16,
    HeroAddIntimacy = 17,
    BudilerAddGold = 18,
    FashionAddtion = 19,
    ItemAdd = 20,
    PetUpStar = 21,
    HeroHaloUpLevel = 22,
    DungeonFightBullet = 23,
    DungeonBossFightBullet = 24,
    ArenaFightBullet = 25,
    UnionFightBullet = 26,
    MainTaskFinish = 27,
    MergeAddScore = 28,
    MergeUpgrade = 29,
    MergeClear = 30,
};

// The type's name ("HeroStarUp"); the decimal value for a value outside the enum.
std::string toString(EffectType type);

// The icon pages of the floating text-and-icon item.
enum class EffectIconType : int {
    Gold = 0,
    Strength = 1,
    StarDiamon = 2,
    BlueDiamon = 3,
    Intimacy = 4,
    IntimacySkill = 5
};

// The view-model of the fashion-value effect: the value before and after the change.
class FashionAddtionEffectCxtData : public EffectCxtData {
  public:
    FashionAddtionEffectCxtData(std::int64_t last, std::int64_t current)
        : lastValue(last), currentValue(current) {}
    std::int64_t lastValue;
    std::int64_t currentValue;
};

class EffectMgr : public BasicMgr<EffectMgr>, public Bnd::common::LoaderEffects {
  public:
    using EffectClass = std::function<std::unique_ptr<UIEffectBase>()>;
    // Floating UI items are pooled as observed objects: each stays in the UI tree (hidden when idle).
    using UiItem = engine::runtime::Weak<engine::ui::UiObject>;
    using UiPool = core::ObjectPool<UiItem>;

    // The registry: effect type -> class, filled once. A type registered twice keeps its first class
    // (the second is a logged fault).
    static void addEffectDefined(EffectType id, EffectClass type);
    template <class T>
    static void addEffectDefined(EffectType id) {
        addEffectDefined(id, [] { return UIEffectBase::create<T>(); });
    }
    // The registered class; throws std::out_of_range "没有注册 EffectType===" + the type's name.
    static const EffectClass& getEffectClass(EffectType id);
    static bool hasEffectDefined(EffectType id);
    // Empties the registry and the cache (a new start of the client inside one process).
    static void clearEffectDefined();
    // The rows of the effect classes; run by init when the registry is empty.
    static void registerEffects();

    // The cached instance of the type (none before its first show and after removeEffect).
    static UIEffectBase* getEffect(EffectType type);
    // Creates the type's instance on first use (none, logged, for an unregistered type), moves it to
    // the end of `parent` (the UI root when none), names it after the type and plays it with `data`.
    UIEffectBase* showEffect(EffectType type, engine::ui::Component* parent = nullptr,
                             std::shared_ptr<BaseWindowContextData> data = nullptr);
    // Takes the cached instance off the stage (its disposeEffect runs), disposes it and forgets it.
    void removeEffect(EffectType type);
    engine::ui::Vec2 getCenterPos() const;

    // Launchers of the effects whose view-model needs nothing of a feature.
    void showUnlockBuildEffect();
    void showApprenticeLevelUpEffect();
    void showPetUpStarEffect();
    void showHeroHaloUpLevelEffect();
    void showDungeonFightBulletEffect(std::function<void()> onComplete);
    void showDungeonBossFightBulletEffect(std::function<void()> onComplete);
    void showUnionDungeonFightBulletEffect(std::function<void()> onComplete);
    // One hit of the arena fight whose view-model is `data`.
    void showArenaFightBulletEffect(std::shared_ptr<BaseWindowContextData> data);

    // Shows the fashion effect on the UI root when the value really changed, neither value is 0 and
    // it is not the first notification.
    void onFashionChanged(std::int64_t lastValue, std::int64_t currentValue, bool isFirst);

    // Generic pools of UI items (T: the item's class; `url`: the pool's name).
    using Factory = std::function<std::unique_ptr<engine::ui::UiObject>()>;
    // An idle T of the pool, or a new one from `createCallBack` (kept as a hidden child of the root);
    // none when the factory gives none or no T.
    template <class T>
    static T* createEffect(std::string_view url, const Factory& createCallBack) {
        return takeItem<T>(url, createCallBack);
    }
    template <class T>
    static void reclaimObject(std::string_view url, T* obj) {
        if (obj) UiPool::reclaimObject(url, UiItem(static_cast<engine::ui::UiObject*>(obj)));
    }
    // Disposes every idle item of the pool and empties it.
    template <class T>
    static void DestroyEffect(std::string_view url) {
        destroyItems(url);
    }
    // Shows a pooled component at `pos` on the UI root (or in `container`) and plays its transition
    // "ani"; at its end the item is hidden (taken out of `container` to the root) and returned.
    template <class T>
    T* playEffect(std::string_view url, engine::ui::Vec2 pos, const Factory& createCallBack) {
        return static_cast<T*>(playItem(takeItem<T>(url, createCallBack), url, pos, nullptr, {}));
    }
    template <class T>
    T* playEffect(std::string_view url, engine::ui::Vec2 pos, engine::ui::Component& container,
                  const Factory& createCallBack) {
        return static_cast<T*>(playItem(takeItem<T>(url, createCallBack), url, pos, &container, {}));
    }
    template <class T>
    T* playEffectInstance(std::string_view name, engine::ui::Vec2 pos, const Factory& callback) {
        return playEffect<T>(name, pos, callback);
    }

    // Floating UI items of package "common" and of the merge game.
    engine::ui::Component* playTextIconEffect(const std::string& label, const std::string& value,
                                              EffectIconType iconType, engine::ui::Vec2 pos);
    // "+" and the value beside the item's icon; items 14 and 15 show their name first on page 0.
    engine::ui::Component* playGetRewardEffect(int itemId, const std::string& value, engine::ui::Vec2 pos);
    engine::ui::Component* playGetRewardEffect(const std::string& url, const std::string& value,
                                               engine::ui::Vec2 pos);
    engine::ui::Component* playGlodEffect(const std::string& value, engine::ui::Vec2 pos,
                                          engine::ui::Component& parent);
    // Score pop-ups: `score` is the text shown ("+30", "X2").
    engine::ui::Component* playAddScore(const std::string& score, const std::string& name,
                                        engine::ui::Vec2 pos);
    engine::ui::Component* playMergeAddScore(const std::string& score, engine::ui::Vec2 pos);
    engine::ui::Component* playAddGamePower(std::int64_t power, const std::string& name,
                                            engine::ui::Vec2 pos);
    engine::ui::Component* playMergeClear(engine::ui::Component& parent, engine::ui::Vec2 pos,
                                          std::function<void()> callback = {});
    engine::ui::Component* playMergeUpgrade(engine::ui::Component& parent, engine::ui::Vec2 pos,
                                            std::function<void()> callback = {});

    // Particle effects: an effect object of the pool `url` (or a new one) shown in `parent`.
    EffectObj* CreateEffect(engine::ui::Graph& parent, const std::string& url) override;
    // Destroys the idle effect objects of the pool `url`.
    void DestroyEffect(const std::string& url) override;

  protected:
    void init() override;
    void onDestroy() override;

  private:
    using End = std::function<void(engine::ui::Component&)>;

    static std::map<EffectType, EffectClass>& effectDefinedClass();
    static std::map<EffectType, engine::runtime::Weak<UIEffectBase>>& effectMap();

    void initEffect();
    static void destroyItems(std::string_view url);
    // A new object of the pool made by `create`, kept hidden on the UI root.
    static UiItem adopt(std::unique_ptr<engine::ui::UiObject> made);
    // An idle item that passes `isT` (idle ones that do not are skipped), else a new one; none when
    // the new one does not pass.
    static engine::ui::UiObject* takeAny(std::string_view url, const Factory& create,
                                         const std::function<bool(engine::ui::UiObject&)>& isT);
    template <class T>
    static T* takeItem(std::string_view url, const Factory& create) {
        auto* item =
            takeAny(url, create, [](engine::ui::UiObject& o) { return o.template as<T>() != nullptr; });
        return item ? item->template as<T>() : nullptr;
    }
    // Plays the pooled item's transition "ani" at `pos`; `onEnd` runs before it goes back.
    engine::ui::Component* playItem(engine::ui::UiObject* item, std::string_view url, engine::ui::Vec2 pos,
                                    engine::ui::Component* container, End onEnd);
    // The merge items: shown in `parent`, playing the transition of their child `childName`.
    engine::ui::Component* playBoardItem(std::string_view url, std::string_view component,
                                         engine::ui::Component& parent, engine::ui::Vec2 pos,
                                         std::string_view childName, std::string_view transition,
                                         std::function<void()> callback);
    engine::ui::Component* playRewardItem(const std::string& icon, const std::string& text, int page,
                                          engine::ui::Vec2 pos);
    // Gives a reward item's icon reference back, at once or after the delay.
    void releaseRewardIcon(const engine::ui::UiObject& item);
    // Bound to the item: it ends when the item goes.
    engine::runtime::Routine releaseRewardIconLater(const engine::ui::UiObject& item, double seconds);
    void showPlain(EffectType type, std::shared_ptr<BaseWindowContextData> data);
    // Pop-ups shown at once stand apart: a new one in the same parent stands under the ones still
    // showing where it would cover them.
    void standApart(engine::ui::Component& item);

    core::Subscription fashionWatch_;
    // Pending icon releases of reward items, by item.
    std::map<const engine::ui::UiObject*, engine::runtime::RoutineHandle> pendingRelease_;
    // The floating pop-ups playing now.
    std::vector<engine::runtime::Weak<engine::ui::Component>> showing_;
};

}  // namespace vell::ui
