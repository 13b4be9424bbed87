/*
 * Plays a short badge with an item's icon, quality and gained amount, together with a sound.
 * showItemAddEffect packs the values into a context object and gives it to the effect manager;
 * play reads that object and takes a badge from the pool under kPoolUrl, and disposeEffect
 * releases the icon and gives up the badge under the same key.
 */
#include "game/items/ItemAddEffect.h"

#include "content/resources/CreateObj.h"
#include "content/resources/ResMgr.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"

// The amount is passed as text and gets its sign here, so "5" is shown as "+5".
ItemAddEffectCxtData::ItemAddEffectCxtData(const std::string& info, std::int32_t id, engine::ui::Vec2 pos)
    : msg("+" + info),
      icon(vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(id))),
      m_pos(pos) {
    // An id without an item row keeps quality 0, so the badge shows the first page of its quality
    // controller.
    if (const auto* row = BagDataMgr::getConfig(id)) quality = row->quality();
}

ItemAddEffectCxtData::~ItemAddEffectCxtData() {
    vell::core::DebugTool::Log("~ItemAddEffectCxtData==================");
}

void ItemAddEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ItemAddEffect, play, data);
    auto info = std::dynamic_pointer_cast<ItemAddEffectCxtData>(data);
    auto* effects = vell::ui::EffectMgr::getInstance();
    if (!info || !effects) return;
    initPos = info->m_pos;
    auto* badge = effects->playEffect<Bnd::common::UIItemAddEffect>(
        kPoolUrl, initPos, [] { return Bnd::common::UIItemAddEffect::CreateInstance(); });
    // Stored before the null check, so a failed play leaves `effect` empty and not pointing at an
    // earlier badge.
    effect = badge;
    if (!badge) return;
    if (auto* icon = badge->itemMc) {
        if (icon->loader_img) vell::content::CreateObj::loadImage(icon->loader_img, info->icon);
        if (icon->quality) icon->quality->setSelectedIndex(info->quality);
    }
    if (badge->txt_msg) vell::ui::GameTool::setTextLabel(*badge->txt_msg, info->msg);
    vell::core::AudioMgr::playSound(vell::content::ResMgr::gameSpecAwardMinSoundURL, 0, 1);
}

void ItemAddEffect::disposeEffect() {
    SCRIPT_HOOK(ItemAddEffect, disposeEffect);
    // The image is released while the badge can still be reached, hence before DestroyEffect.
    if (auto* badge = effect.get(); badge && badge->itemMc && badge->itemMc->loader_img)
        vell::content::CreateObj::disposeImage(badge->itemMc->loader_img);
    vell::ui::EffectMgr::DestroyEffect<Bnd::common::UIItemAddEffect>(kPoolUrl);
    effect = {};
}

void ItemAddEffect::showItemAddEffect(const std::string& msg, std::int32_t id, engine::ui::Vec2 pos) {
    SCRIPT_HOOK_STATIC(ItemAddEffect, showItemAddEffect, msg, id, pos);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->showEffect(vell::ui::EffectType::ItemAdd, nullptr,
                            std::make_shared<ItemAddEffectCxtData>(msg, id, pos));
}
