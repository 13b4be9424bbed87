/*
 * Shows or hides a badge as the records behind its keys change. setName and setNames drop the old
 * subscriptions and call starListener, which subscribes to each key's property. Changes then
 * arrive in onRedPointChanged, which reduces them to one yes or no plus a count for
 * setRedPointVisible. A badge named for its key binds itself on reaching the stage unless it is
 * already bound.
 */
#include "model/RedPointUI.h"

#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"

RedPointUI* RedPointUI::of(engine::ui::UiObject* holder) {
    SCRIPT_HOOK_STATIC(RedPointUI, of, holder);
    if (!holder) return nullptr;
    if (auto* badge = holder->as<RedPointUI>()) return badge;
    if (auto* box = holder->as<Bnd::common::UIredPointItemMc>()) return Bnd::as<RedPointUI>(box->mc);
    Bnd::reportWrongClass(*holder, "RedPointUI");
    return nullptr;
}

void RedPointUI::handleAddedToStage() {
    SCRIPT_HOOK(RedPointUI, handleAddedToStage);
    Bnd::common::UIRedPointItem::handleAddedToStage();
    if (isInited || name().find("red") == std::string::npos) return;
    std::string bound = name();
    for (auto at = bound.find("red_"); at != std::string::npos; at = bound.find("red_", at))
        bound.erase(at, 4);
    setName(bound);
}

void RedPointUI::setName(const std::string& n) {
    SCRIPT_HOOK(RedPointUI, setName, n);
    if (isInited) removeListener();
    keyName = n;
    starListener();
}

void RedPointUI::setNames(const std::vector<std::string>& param) {
    SCRIPT_HOOK(RedPointUI, setNames, param);
    if (param.empty()) {
        setRedPointVisible(false, 0);
        return;
    }
    // Unsubscribing must come before the assignment, because removeListener also resets keyNames
    // and would wipe the new list.
    if (isInited) removeListener();
    keyNames = param;
    starListener();
}

void RedPointUI::starListener() {
    SCRIPT_HOOK(RedPointUI, starListener);
    // The listener holds the badge weakly, so a call that arrives after the badge is gone does
    // nothing.
    engine::runtime::Weak<RedPointUI> self(this);
    RedPointSys::Entry::onPropertyChanged listener(
        [self](const RedPointData& last, const RedPointData& current, bool first) {
            if (self) self->onRedPointChanged(last, current, first);
        });
    const std::vector<std::string> keys = keyNames ? *keyNames : std::vector<std::string>{keyName};
    for (const auto& k : keys)
        listeners_.add(k, [&] {
            return RedPointSys::Entry::onProperValueChanged(RedPointSys::propertyKey(k), listener);
        });
    isInited = true;
}

void RedPointUI::removeListener() {
    SCRIPT_HOOK(RedPointUI, removeListener);
    listeners_.clear();
    keyNames.reset();
}

void RedPointUI::onRedPointChanged(const RedPointData& lastValue, const RedPointData& currentValue,
                                   bool isFirst) {
    SCRIPT_HOOK(RedPointUI, onRedPointChanged, lastValue, currentValue, isFirst);
    if (!keyNames) {
        setRedPointVisible(currentValue.status == RedPointStatus::Show, currentValue.redPointNum);
        return;
    }
    // Listeners run before the store keeps the new value: the changed key is judged by it.
    const RedPointSys* store = RedPointSys::getInstance();
    bool shown = false;
    for (const auto& k : *keyNames) {
        // With Mail and Task bound, Mail turning to Hide still leaves the badge lit if the store
        // has Task shown. A list passes no count, since the counts of several keys are not
        // combined.
        shown = k == currentValue.type ? currentValue.status == RedPointStatus::Show
                                       : store && store->getValue(std::string_view(k));
        if (shown) break;
    }
    setRedPointVisible(shown, 0);
}

void RedPointUI::setRedPointVisible(bool b, int num) {
    SCRIPT_HOOK(RedPointUI, setRedPointVisible, b, num);
    // The count goes and comes with the dot; the package shows it on the count page only.
    if (!b) {
        if (effect) effect->setVisible(false);
        if (img_red) img_red->setVisible(false);
        if (txt_num) txt_num->setVisible(false);
        return;
    }
    // A count of 1 or more switches to page 1 before the page is read; 0 leaves the page alone.
    // Pages 0 and 1 show the image, 2 the effect, later pages both; without a controller page 0 is
    // assumed.
    if (num >= 1 && cType) cType->setSelectedIndex(1);
    const int page = cType ? cType->selectedIndex() : 0;
    if (page >= 2 && effect) effect->setVisible(true);
    if (page != 2 && img_red) img_red->setVisible(true);
    if (txt_num) {
        txt_num->setText(std::to_string(num));
        txt_num->setVisible(true);
    }
}

void RedPointUI::updateRes() {
    SCRIPT_HOOK(RedPointUI, updateRes);
    const std::string& n = name();
    const auto hash = n.find('#');
    keyName = n.substr(0, hash);
    effectName.clear();
    // "Mail#glow" gives key "Mail" and effect "glow"; a second '#' ends the effect name, and
    // without one the oversized length is cut at the end of the string.
    if (hash != std::string::npos) effectName = n.substr(hash + 1, n.find('#', hash + 1) - hash - 1);
    if (!effectName.empty() && effect) effect->setURL(effectName, 0, false);
}

void RedPointUI::dispose() {
    SCRIPT_HOOK(RedPointUI, dispose);
    removeListener();
    Bnd::common::UIRedPointItem::dispose();
}
