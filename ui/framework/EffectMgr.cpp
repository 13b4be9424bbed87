/*
 * Plays short visual effects over the UI along three separate paths. Typed effects go through
 * showEffect, which finds or builds the one instance of a type, places it in the tree and plays
 * it. Floating items are taken by takeAny, animated by playItem or playBoardItem, and handed back
 * to their pool when the transition ends. Particle objects come from their own pool in
 * CreateEffect. The UI tree owns typed effects and floating items, while the maps and pools hold
 * weak references that have to be checked before use. init fills an empty registry and starts the
 * fashion watch.
 */
#include "ui/framework/EffectMgr.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "content/ProtoDatabase.h"
#include "content/resources/CreateObj.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Property.h"
#include "core/PropertyType.h"
#include "core/Run.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

namespace vell::ui {

using core::DebugTool;
using engine::runtime::Weak;
using UiComp = engine::ui::Component;
using engine::ui::UiObject;
using engine::ui::Vec2;

namespace {

// toString indexes this table with the enum value, so the order must follow EffectType exactly:
// BigFlash is 15 and stands at index 15. The size is fixed, so a forgotten name would still
// compile and leave an empty string at the end.
constexpr std::array<std::string_view, 31> kEffectNames = {"PlayGold",
                                                           "GoldFly",
                                                           "GoldAdd",
                                                           "CollectGold",
                                                           "HeroTalentUpLevel",
                                                           "HeroUpLevel",
                                                           "TravelFont",
                                                           "HeroTitleLevelUp",
                                                           "BuildLevelUp",
                                                           "BuildStarUp",
                                                           "UnlockBuild",
                                                           "GetReward",
                                                           "ApprenticeLevelUp",
                                                           "CandyClear",
                                                           "ClearColor",
                                                           "BigFlash",
                                                           "HeroStarUp",
                                                           "HeroAddIntimacy",
                                                           "BudilerAddGold",
                                                           "FashionAddtion",
                                                           "ItemAdd",
                                                           "PetUpStar",
                                                           "HeroHaloUpLevel",
                                                           "DungeonFightBullet",
                                                           "DungeonBossFightBullet",
                                                           "ArenaFightBullet",
                                                           "UnionFightBullet",
                                                           "MainTaskFinish",
                                                           "MergeAddScore",
                                                           "MergeUpgrade",
                                                           "MergeClear"};

// Upper limit on how long a reward item keeps its icon when its transition has not ended by then.
constexpr double kRewardIconSeconds = 2.0;
constexpr std::string_view kRewardPool = "UIGetRewardEffect";
constexpr std::string_view kRewardIconPath = "iconTextMc.itemMc.loader_img";

using EffectObjPool = core::ObjectPool<Weak<EffectObj>>;

// Looked up again on each call and null while there is no current UI, so users of the result must
// be ready for null.
UiComp* uiRoot() {
    auto* ui = engine::ui::Ui::current();
    return ui ? &ui->root() : nullptr;
}

// Moves `item` to the end of `target`; false when nothing owns it.
bool moveTo(UiObject& item, UiComp& target) {
    // An item already in the target only changes its index and is never detached. With four
    // children the last index is 3.
    if (item.parent() == &target) {
        target.setChildIndex(item, target.numChildren() - 1);
        return true;
    }
    UiComp* from = item.parent();
    if (!from) return false;
    // removeChild hands over ownership and addChild takes it at once, so the object survives the
    // move and pointers to it stay valid.
    target.addChild(from->removeChild(item));
    return true;
}

// The names are copied into the lambda because the views passed in may end before the factory is
// called.
EffectMgr::Factory packageItem(std::string_view package, std::string_view component) {
    return [package = std::string(package), component = std::string(component)] {
        return content::CreateObj::createNewObject(package, component);
    };
}

EffectMgr::Factory itemAt(std::string_view url) {
    return [url = std::string(url)]() -> std::unique_ptr<UiObject> {
        auto* ui = engine::ui::Ui::current();
        // Without a UI the factory gives null, which adopt turns into an empty item and takeAny
        // logs.
        return ui ? ui->factory().createFromUrl(url) : nullptr;
    };
}

// Sets a template variable of the named text child, when there is one.
void setVar(UiComp& item, std::string_view path, const std::string& key, const std::string& value) {
    UiObject* child = item.getChildByPath(path);
    auto* text = child ? child->as<engine::ui::TextField>() : nullptr;
    if (!text) {
        // A missing text is logged and skipped, so the rest of the pop-up still plays.
        DebugTool::LogError("EffectMgr: no text " + std::string(path) + " in " + item.name());
        return;
    }
    GameTool::setText(*text, key, value);
}

// An empty path selects the controller of the item itself, as playRewardItem does. Unlike setVar,
// a missing child or controller is passed over without a log line.
void selectPage(UiComp& item, std::string_view path, std::string_view controller, int page) {
    UiObject* child = path.empty() ? &item : item.getChildByPath(path);
    auto* holder = child ? child->as<UiComp>() : nullptr;
    engine::ui::Controller* c = holder ? holder->getController(controller) : nullptr;
    if (c) c->setSelectedIndex(page);
}

engine::ui::Loader* rewardIcon(const UiObject& item) {
    const auto* component = item.as<UiComp>();
    UiObject* icon = component ? component->getChildByPath(kRewardIconPath) : nullptr;
    return icon ? icon->as<engine::ui::Loader>() : nullptr;
}

}  // namespace

std::string toString(EffectType type) {
    // A negative value becomes a huge index in the unsigned cast, so one comparison covers both
    // ends: -1 and 31 both fail it and give "-1" and "31".
    const auto index = static_cast<std::size_t>(type);
    if (index < kEffectNames.size()) return std::string(kEffectNames[index]);
    return std::to_string(static_cast<int>(type));
}

// Held through core::Run and not in a member, so the static methods work without a manager and
// onDestroy leaves the registry filled.
std::map<EffectType, EffectMgr::EffectClass>& EffectMgr::effectDefinedClass() {
    return core::Run::state<std::map<EffectType, EffectClass>>();
}

// The entries are weak because the effect's parent owns it. An entry can outlast its effect, and
// getEffect then gives null just as for a type that has no entry.
std::map<EffectType, Weak<UIEffectBase>>& EffectMgr::effectMap() {
    return core::Run::state<std::map<EffectType, Weak<UIEffectBase>>>();
}

void EffectMgr::addEffectDefined(EffectType id, EffectClass type) {
    // An empty function is refused here, since calling it later in showEffect would throw
    // std::bad_function_call, which is not caught there.
    if (!type) {
        DebugTool::LogError("EffectMgr: no class given for EffectType " + toString(id));
        return;
    }
    // emplace leaves an existing entry untouched and reports false, which is how a duplicate is
    // noticed.
    if (!effectDefinedClass().emplace(id, std::move(type)).second)
        DebugTool::LogError("EffectMgr: EffectType " + toString(id) +
                            " is registered twice; the first class stays");
}

const EffectMgr::EffectClass& EffectMgr::getEffectClass(EffectType id) {
    auto it = effectDefinedClass().find(id);
    if (it == effectDefinedClass().end()) throw std::out_of_range("没有注册 EffectType===" + toString(id));
    return it->second;
}

bool EffectMgr::hasEffectDefined(EffectType id) {
    SCRIPT_HOOK_STATIC(EffectMgr, hasEffectDefined, id);
    return effectDefinedClass().contains(id);
}

void EffectMgr::clearEffectDefined() {
    SCRIPT_HOOK_STATIC(EffectMgr, clearEffectDefined);
    effectDefinedClass().clear();
    effectMap().clear();
}

UIEffectBase* EffectMgr::getEffect(EffectType type) {
    SCRIPT_HOOK_STATIC(EffectMgr, getEffect, type);
    auto it = effectMap().find(type);
    return it == effectMap().end() ? nullptr : it->second.get();
}

void EffectMgr::init() {
    SCRIPT_HOOK(EffectMgr, init);
    // The registry can still be filled from an earlier manager. Registering again would log every
    // type as a duplicate.
    if (effectDefinedClass().empty()) registerEffects();
    initEffect();
    // From here on UIEffectLoader can reach CreateEffect and DestroyEffect through the
    // LoaderEffects interface.
    Bnd::common::UIEffectLoader::setEffects(this);
}

void EffectMgr::onDestroy() {
    SCRIPT_HOOK(EffectMgr, onDestroy);
    // The watch is bound to this object, so it must end before the object does.
    fashionWatch_.reset();
    // The loader's pointer is cleared only while it still names this manager, so one that has been
    // set since then is kept.
    if (Bnd::common::UIEffectLoader::effects() == this) Bnd::common::UIEffectLoader::setEffects(nullptr);
    DebugTool::Log("~EffectMgr=============");
}

void EffectMgr::initEffect() {
    SCRIPT_HOOK(EffectMgr, initEffect);
    // The subscription is kept in a member because its lifetime is the lifetime of the watch.
    fashionWatch_ = Property<std::int64_t>::onProperValueChanged(
        PropertyType::fashion,
        Property<std::int64_t>::onPropertyChanged::bind(this, &EffectMgr::onFashionChanged));
}

void EffectMgr::onFashionChanged(std::int64_t lastValue, std::int64_t currentValue, bool isFirst) {
    SCRIPT_HOOK(EffectMgr, onFashionChanged, lastValue, currentValue, isFirst);
    // A change from 120 to 150 shows the effect, while 0 to 120 and 120 to 0 do not.
    if (isFirst || lastValue == currentValue || lastValue == 0 || currentValue == 0) return;
    showEffect(EffectType::FashionAddtion, uiRoot(),
               std::make_shared<FashionAddtionEffectCxtData>(lastValue, currentValue));
}

UIEffectBase* EffectMgr::showEffect(EffectType type, UiComp* parent,
                                    std::shared_ptr<BaseWindowContextData> data) {
    SCRIPT_HOOK(EffectMgr, showEffect, type, parent, data);
    if (!parent) parent = uiRoot();
    if (!parent) {
        DebugTool::LogError("EffectMgr: no UI to show " + toString(type) + " on");
        return nullptr;
    }
    // One type has one instance, so a second call reuses the object even if the first showing has
    // not finished, and play is called on it again with the new data.
    UIEffectBase* effect = getEffect(type);
    if (effect) {
        // The cached effect moves to the requested parent, which may differ from the last one, and
        // to the end of its children.
        if (!moveTo(*effect, *parent)) {
            DebugTool::LogError("EffectMgr: the instance of " + toString(type) + " is in no tree");
            return nullptr;
        }
    } else {
        // A type's instance is made once; one whose parent was destroyed is made again.
        std::unique_ptr<UIEffectBase> made;
        try {
            // The try covers the lookup and the factory call, so a std::out_of_range thrown while
            // the effect is being built is logged in the same way as an unregistered type.
            made = getEffectClass(type)();
        } catch (const std::out_of_range& e) {
            DebugTool::LogError(e.what());
            return nullptr;
        }
        if (!made) {
            DebugTool::LogError("EffectMgr: the class of " + toString(type) + " made no effect");
            return nullptr;
        }
        // Drawn over the windows, an effect takes no tap: it is seen, and the windows under it stay
        // in reach.
        made->setTouchable(false);
        // The parent takes ownership. The raw pointer stays usable because the object itself does
        // not move.
        effect = &parent->add(std::move(made));
        // Assignment instead of emplace, because a dead entry for this type may still be in the
        // map and must be replaced.
        effectMap()[type] = Weak<UIEffectBase>(effect);
    }
    effect->setName(toString(type));
    // Played last, when the effect is in the tree and has its name.
    effect->play(std::move(data));
    return effect;
}

void EffectMgr::removeEffect(EffectType type) {
    SCRIPT_HOOK(EffectMgr, removeEffect, type);
    auto it = effectMap().find(type);
    if (it == effectMap().end()) return;
    UIEffectBase* effect = it->second.get();
    // The entry goes before the effect is disposed, so code run by the disposal already finds no
    // cached instance. It also clears an entry whose effect is gone.
    effectMap().erase(it);
    if (!effect) return;
    if (UiComp* parent = effect->parent()) {
        // The parent gives up ownership first. After dispose the object passes to retire and is
        // not deleted at the end of this block.
        auto owned = parent->removeChild(*effect);
        owned->dispose();
        engine::ui::retire(std::move(owned));
    } else {
        effect->dispose();
    }
}

Vec2 EffectMgr::getCenterPos() const {
    SCRIPT_HOOK(EffectMgr, getCenterPos);
    UiComp* root = uiRoot();
    // Without a UI the result is a default Vec2. A root of 1280 by 720 gives 640 and 360.
    if (!root) return {};
    return {root->width() * 0.5f, root->height() * 0.5f};
}

// The null parent makes showEffect fall back to the UI root. The returned effect is dropped, so a
// failure shows only in the log.
void EffectMgr::showPlain(EffectType type, std::shared_ptr<BaseWindowContextData> data) {
    SCRIPT_HOOK(EffectMgr, showPlain, type, data);
    showEffect(type, nullptr, std::move(data));
}

void EffectMgr::showUnlockBuildEffect() {
    SCRIPT_HOOK(EffectMgr, showUnlockBuildEffect);
    showPlain(EffectType::UnlockBuild, nullptr);
}

void EffectMgr::showApprenticeLevelUpEffect() {
    SCRIPT_HOOK(EffectMgr, showApprenticeLevelUpEffect);
    showPlain(EffectType::ApprenticeLevelUp, nullptr);
}

void EffectMgr::showPetUpStarEffect() {
    SCRIPT_HOOK(EffectMgr, showPetUpStarEffect);
    // play receives an empty EffectCxtData here, not null as in showUnlockBuildEffect. Keep that
    // difference unless the effect's class accepts both.
    showPlain(EffectType::PetUpStar, std::make_shared<EffectCxtData>());
}

void EffectMgr::showHeroHaloUpLevelEffect() {
    SCRIPT_HOOK(EffectMgr, showHeroHaloUpLevelEffect);
    showPlain(EffectType::HeroHaloUpLevel, std::make_shared<EffectCxtData>());
}

namespace {
// onComplete is only stored as closeCallBack. The manager never calls it, so when it runs is up to
// the effect.
std::shared_ptr<EffectCxtData> closing(std::function<void()> onComplete) {
    auto data = std::make_shared<EffectCxtData>();
    data->closeCallBack = std::move(onComplete);
    return data;
}
}  // namespace

void EffectMgr::showDungeonFightBulletEffect(std::function<void()> onComplete) {
    SCRIPT_HOOK(EffectMgr, showDungeonFightBulletEffect, onComplete);
    showPlain(EffectType::DungeonFightBullet, closing(std::move(onComplete)));
}

void EffectMgr::showDungeonBossFightBulletEffect(std::function<void()> onComplete) {
    SCRIPT_HOOK(EffectMgr, showDungeonBossFightBulletEffect, onComplete);
    showPlain(EffectType::DungeonBossFightBullet, closing(std::move(onComplete)));
}

void EffectMgr::showUnionDungeonFightBulletEffect(std::function<void()> onComplete) {
    SCRIPT_HOOK(EffectMgr, showUnionDungeonFightBulletEffect, onComplete);
    showPlain(EffectType::UnionFightBullet, closing(std::move(onComplete)));
}

void EffectMgr::showArenaFightBulletEffect(std::shared_ptr<BaseWindowContextData> data) {
    SCRIPT_HOOK(EffectMgr, showArenaFightBulletEffect, data);
    showEffect(EffectType::ArenaFightBullet, nullptr, std::move(data));
}

// The root becomes the owner and the pool gets only a weak reference, so a pooled item lives as
// long as its place in the tree. It stays hidden until playItem or playBoardItem shows it.
EffectMgr::UiItem EffectMgr::adopt(std::unique_ptr<UiObject> made) {
    SCRIPT_HOOK_STATIC(EffectMgr, adopt, made);
    if (!made) return {};
    UiComp* root = uiRoot();
    if (!root) {
        DebugTool::LogError("EffectMgr: no UI to keep a pooled item on");
        return {};
    }
    made->setVisible(false);
    return UiItem(&root->addChild(std::move(made)));
}

UiObject* EffectMgr::takeAny(std::string_view url, const Factory& create,
                             const std::function<bool(UiObject&)>& isT) {
    SCRIPT_HOOK_STATIC(EffectMgr, takeAny, url, create, isT);
    for (;;) {
        // The flag tells a new item from an idle one. Only a new item proves the factory at fault,
        // and only an idle one is worth another try.
        bool made = false;
        UiItem item = UiPool::createObject(url, [&] {
            made = true;
            return adopt(create ? create() : nullptr);
        });
        UiObject* object = item.get();
        if (!object) {
            if (made) DebugTool::LogError("EffectMgr: the factory of " + std::string(url) + " made nothing");
            return nullptr;
        }
        // This test is what allows the casts in takeItem and playEffect: an object that fails it
        // never reaches them.
        if (isT(*object)) return object;
        if (made) {
            DebugTool::LogError("EffectMgr: the factory of " + std::string(url) +
                                " made an item of another class");
            object->dispose();
            // Stopping here keeps the loop finite, because the same factory would go on making
            // items of the wrong class.
            return nullptr;
        }
        // An idle item of another class is skipped.
    }
}

void EffectMgr::destroyItems(std::string_view url) {
    SCRIPT_HOOK_STATIC(EffectMgr, destroyItems, url);
    // The list is copied before the pool is emptied, as the pool could not supply it afterwards.
    // Disposal comes last, when the pool can no longer hand out these items.
    auto items = UiPool::getAllObjects(url);
    UiPool::removePoolObject(url);
    for (auto& item : items)
        if (UiObject* object = item.get()) object->dispose();
}

UiComp* EffectMgr::playItem(UiObject* item, std::string_view url, Vec2 pos, UiComp* container, End onEnd) {
    SCRIPT_HOOK(EffectMgr, playItem, item, url, pos, container, onEnd);
    // A null item is accepted, so playEffect can pass on the result of takeItem without testing
    // it.
    auto* component = item ? item->as<UiComp>() : nullptr;
    if (!component) return nullptr;
    UiComp* target = container ? container : uiRoot();
    if (!target || !moveTo(*component, *target)) {
        DebugTool::LogError("EffectMgr: cannot place the item of " + std::string(url));
        return nullptr;
    }
    component->setVisible(true);
    // A floating pop-up is read, never tapped: taps reach the windows under it while it shows.
    component->setTouchable(false);
    component->setPosition(pos.x, pos.y);
    // Runs after the position and parent are set, because it compares both with the other pop-ups
    // and may move the item down.
    standApart(*component);
    // The callback can run long after this call, so it holds weak references to the manager and
    // the item and its own copy of the pool name. A missing manager skips only the showing_
    // update; a missing item skips everything.
    auto finish = [self = Weak<EffectMgr>(this), weak = Weak<UiComp>(component), name = std::string(url),
                   inContainer = container != nullptr, onEnd = std::move(onEnd)] {
        UiComp* c = weak.get();
        if (!c) return;
        if (EffectMgr* mgr = self.get())
            std::erase_if(mgr->showing_, [c](const Weak<UiComp>& s) { return !s || s.get() == c; });
        // An idle item left in the container would be destroyed with it, so it goes back to the
        // root.
        if (UiComp* root = uiRoot(); inContainer && root) moveTo(*c, *root);
        c->setVisible(false);
        // onEnd comes before the item is reclaimed, so its cleanup cannot touch an item already
        // taken for another showing.
        if (onEnd) onEnd(*c);
        UiPool::reclaimObject(name, UiItem(c));
    };
    engine::ui::Transition* ani = component->getTransition("ani");
    if (!ani) {
        DebugTool::LogError("EffectMgr: no transition ani in " + std::string(url));
        // Without the transition nothing would ever end the showing, so the item is hidden and
        // returned to its pool at once. The caller still gets the pointer.
        finish();
        return component;
    }
    ani->play(std::move(finish));
    return component;
}

void EffectMgr::standApart(UiComp& item) {
    SCRIPT_HOOK(EffectMgr, standApart, item);
    // Dead and hidden entries are dropped first, since the loop below uses the remaining pointers
    // without a null test.
    std::erase_if(showing_, [](const Weak<UiComp>& s) { return !s || !s->visible(); });
    // Each pass moves it under one it covers; a stack of n takes n passes at most.
    for (std::size_t pass = 0; pass <= showing_.size(); ++pass) {
        const UiComp* covered = nullptr;
        for (const auto& s : showing_) {
            const UiComp* other = s.get();
            // Positions are relative to the parent, so only siblings can be compared.
            if (other == &item || other->parent() != item.parent()) continue;
            // Two items overlap when the distance between their positions is below half the sum of
            // their sizes on both axes. Items that just touch do not count.
            if (std::abs(other->x() - item.x()) < (other->width() + item.width()) / 2 &&
                std::abs(other->y() - item.y()) < (other->height() + item.height()) / 2) {
                covered = other;
                break;
            }
        }
        if (!covered) break;
        // Only y changes, and it always grows from the covered item. With heights 40 and 60 and
        // that item at y 100, the new one goes to 150; the distance of 50 is then not below 50, so
        // the next pass leaves this pair alone.
        item.setPosition(item.x(), covered->y() + (covered->height() + item.height()) / 2);
    }
    // Listed only after it is placed, so the next pop-up avoids its final position. The callback
    // in playItem takes it off the list.
    showing_.emplace_back(&item);
}

UiComp* EffectMgr::playBoardItem(std::string_view url, std::string_view component, UiComp& parent, Vec2 pos,
                                 std::string_view childName, std::string_view transition,
                                 std::function<void()> callback) {
    SCRIPT_HOOK(EffectMgr, playBoardItem, url, component, parent, pos, childName, transition, callback);
    auto* item = takeItem<UiComp>(url, packageItem("activitygame", component));
    if (!item || !moveTo(*item, parent)) return nullptr;
    item->setVisible(true);
    item->setPosition(pos.x, pos.y);
    // callback runs first and does not depend on the item still existing. It may also destroy the
    // item, which is why the weak reference is read only afterwards.
    auto finish = [weak = Weak<UiComp>(item), name = std::string(url), callback = std::move(callback)] {
        if (callback) callback();
        UiComp* c = weak.get();
        if (!c) return;
        // The item stays a hidden child of its parent here. The next showing moves it to the
        // parent then given.
        c->setVisible(false);
        UiPool::reclaimObject(name, UiItem(c));
    };
    auto* child = item->getChild(childName);
    auto* holder = child ? child->as<UiComp>() : nullptr;
    engine::ui::Transition* played = holder ? holder->getTransition(transition) : nullptr;
    if (!played) {
        DebugTool::LogError("EffectMgr: no transition " + std::string(transition) + " in " +
                            std::string(url));
        // A missing child or transition still counts as a finished showing, so callback runs and a
        // caller waiting for it can go on.
        finish();
        return item;
    }
    played->play(std::move(finish));
    return item;
}

UiComp* EffectMgr::playTextIconEffect(const std::string& label, const std::string& value,
                                      EffectIconType iconType, Vec2 pos) {
    SCRIPT_HOOK(EffectMgr, playTextIconEffect, label, value, iconType, pos);
    auto* item = playEffect<UiComp>("UITextIconEffect", pos, packageItem("common", "TextIconEffect"));
    // The texts are set after the transition has started, because playEffect is what supplies the
    // item.
    if (!item) return nullptr;
    setVar(*item, "txt_label", "label", label);
    setVar(*item, "txt_value", "value", value);
    // The enum value is used directly as the page index, so Intimacy selects page 4.
    selectPage(*item, "mc_icon", "cType", static_cast<int>(iconType));
    return item;
}

UiComp* EffectMgr::playGetRewardEffect(int itemId, const std::string& value, Vec2 pos) {
    SCRIPT_HOOK_FORM(EffectMgr, playGetRewardEffect, itemId, value, pos);
    // With value "5" most items show "+5" on page 1. Items 14 and 15 put the row's name in front
    // of it on page 0; if the row is missing, they keep "+5" on page 0.
    std::string text = "+" + value;
    int page = 1;
    if (itemId == 14 || itemId == 15) {
        page = 0;
        const auto* row =
            content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(int64_t{itemId});
        if (row)
            text = vellGameData::realName(*row) + text;
        else
            DebugTool::LogError("EffectMgr: no TC_ITEM row for item " + std::to_string(itemId));
    }
    return playRewardItem(
        content::ResMgr::getAssetsPath(content::ResIconType::ItemIcon, std::to_string(itemId)), text, page,
        pos);
}

UiComp* EffectMgr::playGetRewardEffect(const std::string& url, const std::string& value, Vec2 pos) {
    SCRIPT_HOOK_FORM(EffectMgr, playGetRewardEffect, url, value, pos);
    return playRewardItem(url, "+" + value, 1, pos);
}

UiComp* EffectMgr::playRewardItem(const std::string& icon, const std::string& text, int page, Vec2 pos) {
    SCRIPT_HOOK(EffectMgr, playRewardItem, icon, text, page, pos);
    auto* taken = takeItem<UiComp>(kRewardPool, packageItem("common", "GetRewardEffect"));
    if (!taken) return nullptr;
    releaseRewardIcon(*taken);  // whatever an earlier showing still holds
    Weak<EffectMgr> self(this);
    // The manager is held weakly because the transition may end after it is gone.
    auto* item = playItem(taken, kRewardPool, pos, nullptr, [self](UiComp& c) {
        if (EffectMgr* mgr = self.get()) mgr->releaseRewardIcon(c);
    });
    if (!item) return nullptr;
    selectPage(*item, "", "cType", page);
    // Two events can release the icon: the end of the transition through onEnd, or this timer. The
    // handle is stored by item so that releaseRewardIcon can find and stop the timer.
    pendingRelease_[item] =
        startRoutine(releaseRewardIconLater(*item, kRewardIconSeconds), item->lifeToken());
    if (auto* loader = rewardIcon(*item)) content::CreateObj::loadImage(loader, icon);
    // Both text children get the same string, whichever page is selected.
    setVar(*item, "txt_value", "value", text);
    setVar(*item, "iconTextMc.txt_value", "value", text);
    return item;
}

void EffectMgr::releaseRewardIcon(const UiObject& item) {
    SCRIPT_HOOK(EffectMgr, releaseRewardIcon, item);
    if (auto it = pendingRelease_.find(&item); it != pendingRelease_.end()) {
        // A timer left running from a finished showing could dispose the icon that the next
        // showing of the same pooled item has loaded.
        stopRoutine(it->second);
        pendingRelease_.erase(it);
    }
    if (auto* loader = rewardIcon(item)) content::CreateObj::disposeImage(loader);
}

engine::runtime::Routine EffectMgr::releaseRewardIconLater(const UiObject& item, double seconds) {
    SCRIPT_HOOK_ROUTINE(EffectMgr, releaseRewardIconLater, item, seconds);
    co_await engine::runtime::waitSeconds(seconds);
    // The routine removes its own entry once the wait is over, so a later releaseRewardIcon does
    // not try to stop it.
    pendingRelease_.erase(&item);
    if (auto* loader = rewardIcon(item)) content::CreateObj::disposeImage(loader);
}

UiComp* EffectMgr::playGlodEffect(const std::string& value, Vec2 pos, UiComp& parent) {
    SCRIPT_HOOK(EffectMgr, playGlodEffect, value, pos, parent);
    // The item plays inside the given parent, and playItem takes it back to the root at the end.
    auto* item = playEffect<UiComp>("UIGoldText", pos, parent, packageItem("common", "GoldText"));
    if (item) setVar(*item, "txt_msg", "label", value);
    return item;
}

UiComp* EffectMgr::playAddScore(const std::string& score, const std::string& name, Vec2 pos) {
    SCRIPT_HOOK(EffectMgr, playAddScore, score, name, pos);
    const auto url = Bnd::common::UIAddScoreEffect::URL;
    // The component's URL serves both as the pool's name and as the address the factory creates
    // from, so a pool cannot mix components. The other pop-ups made with itemAt do the same.
    auto* item = playEffect<UiComp>(url, pos, itemAt(url));
    if (!item) return nullptr;
    item->setTouchable(false);
    // Both values are template variables of one text child, so each call fills its own
    // placeholder.
    setVar(*item, "txt_des", "label", name);
    setVar(*item, "txt_des", "value", score);
    return item;
}

UiComp* EffectMgr::playMergeAddScore(const std::string& score, Vec2 pos) {
    SCRIPT_HOOK(EffectMgr, playMergeAddScore, score, pos);
    const auto url = Bnd::common::UIMergeAddEffect::URL;
    auto* item = playEffect<UiComp>(url, pos, itemAt(url));
    if (!item) return nullptr;
    item->setTouchable(false);
    setVar(*item, "txt_des", "value", score);
    return item;
}

UiComp* EffectMgr::playAddGamePower(std::int64_t power, const std::string& name, Vec2 pos) {
    SCRIPT_HOOK(EffectMgr, playAddGamePower, power, name, pos);
    const auto url = Bnd::common::UIAddPowerTxt::URL;
    auto* item = playEffect<UiComp>(url, pos, itemAt(url));
    // A name of "Power" and a power of 30 give "Power+30".
    if (item) setVar(*item, "txt_msg", "value", name + "+" + std::to_string(power));
    return item;
}

UiComp* EffectMgr::playMergeClear(UiComp& parent, Vec2 pos, std::function<void()> callback) {
    SCRIPT_HOOK(EffectMgr, playMergeClear, parent, pos, callback);
    // The URL only names the pool. The item itself is created by component name from the package
    // that playBoardItem uses.
    return playBoardItem(Bnd::activitygame::UIclearItem::URL, "clearItem", parent, pos, "clearCom",
                         "ui_eliminate_01", std::move(callback));
}

UiComp* EffectMgr::playMergeUpgrade(UiComp& parent, Vec2 pos, std::function<void()> callback) {
    SCRIPT_HOOK(EffectMgr, playMergeUpgrade, parent, pos, callback);
    return playBoardItem(Bnd::activitygame::UIupgradeItem::URL, "upgradeItem", parent, pos, "upgradeCom",
                         "upgrade", std::move(callback));
}

EffectObj* EffectMgr::CreateEffect(engine::ui::Graph& parent, const std::string& url) {
    SCRIPT_HOOK(EffectMgr, CreateEffect, parent, url);
    // The lambda runs only when the pool has no idle object. The pool is named after the effect's
    // URL, so a reused object already carries the right effect and setEffect is not repeated.
    Weak<EffectObj> taken = EffectObjPool::createObject(url, [&] {
        auto& made = engine().createObject("EffectObj").addComponent<EffectObj>();
        made.setEffect(url);
        return Weak<EffectObj>(&made);
    });
    EffectObj* effect = taken.get();
    if (!effect) return nullptr;
    effect->setParent(&parent);
    // Activated after it has its parent, and on every call, for new and reused objects alike.
    effect->gameObject().setActive(true);
    return effect;
}

void EffectMgr::DestroyEffect(const std::string& url) {
    EffectObjPool::removePoolObject(url);
}

}  // namespace vell::ui
