/*
 * Shows a short message, with an optional item icon, as a UI effect at a given position. The
 * static entry packs its arguments into a context object and hands it to EffectMgr under the
 * TravelFont type; play accepts only such an object, obtains the component and fills it in. A weak
 * reference to that component links play to disposeEffect, which clears the icon, disposes the
 * component and forgets it.
 */
#include "game/apprentices/TravelFontEffect.h"

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/EffectMgr.h"

using vell::ui::EffectMgr;

void TravelFontEffect::showTravelFont(engine::ui::Vec2 pos, std::int32_t itemId, const std::string& msg,
                                      engine::ui::Component* parent) {
    SCRIPT_HOOK_STATIC(TravelFontEffect, showTravelFont, pos, itemId, msg, parent);
    if (auto* effects = EffectMgr::getInstance())
        effects->showEffect(vell::ui::EffectType::TravelFont, nullptr,
                            std::make_shared<TravelFontEffectCxtData>(pos, itemId, msg, parent));
}

void TravelFontEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(TravelFontEffect, play, data);
    auto typed = std::dynamic_pointer_cast<TravelFontEffectCxtData>(data);
    auto* effects = EffectMgr::getInstance();
    if (!typed || !effects) return;
    using Item = Bnd::common::UITravelFontEffect;
    const EffectMgr::Factory create = []() -> std::unique_ptr<engine::ui::UiObject> {
        auto* ui = engine::ui::Ui::current();
        return ui ? ui->factory().createFromUrl(Item::URL) : nullptr;
    };
    // The parent is held weakly, so one that has gone since the request counts as none and the
    // effect plays without a parent.
    Item* item = typed->parent
                     ? effects->playEffect<Item>(Item::URL, typed->pos, *typed->parent.get(), create)
                     : effects->playEffect<Item>(Item::URL, typed->pos, create);
    if (!item) return;
    effect = engine::runtime::Weak<Item>(item);
    if (auto* tips = item->com_tips) {
        // Item id 0 selects page 1 and no icon path; any other id, say 6004, selects page 0 and an
        // icon looked up under "6004".
        if (tips->ctype) tips->ctype->setSelectedIndex(typed->itemId != 0 ? 0 : 1);
        if (tips->loader_itemImg)
            tips->loader_itemImg->setUrl(
                typed->itemId != 0 ? vell::content::ResMgr::getAssetsPath(
                                         vell::content::ResIconType::ItemIcon, std::to_string(typed->itemId))
                                   : std::string());
        if (tips->txt_msg) tips->txt_msg->setText(typed->msg);
    }
}

void TravelFontEffect::disposeEffect() {
    SCRIPT_HOOK(TravelFontEffect, disposeEffect);
    if (auto* item = effect.get()) {
        if (item->com_tips && item->com_tips->loader_itemImg) item->com_tips->loader_itemImg->setUrl("");
        item->dispose();
    }
    // After the reset item() returns null, and a second disposeEffect finds nothing to dispose.
    effect = {};
}
