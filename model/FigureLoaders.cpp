/*
 * Shows hero and pet figures in UI loaders, choosing between an animated spine, a still image and
 * the player's own skin set. An id is resolved through the tables to a url or skin list, which the
 * lower setters hand to the matching child loader. HeroPetLoader pairs one hero with one pet and
 * forwards each call to them. Child loaders are cast before use, and a call is skipped when the
 * cast gives null. Release frees what the children loaded and has to come before the base dispose.
 */
#include "model/FigureLoaders.h"

#include "content/tables/HeroRows.h"
#include "content/tables/PetRows.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "model/PetDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/ImageLoader.h"
#include "ui/framework/SpineLoader.h"

using vell::ui::ImageLoader;
using vell::ui::SpineLoader;

namespace {

SpineLoader* spineOf(Bnd::common::UISpineLoader* loader) {
    return Bnd::as<SpineLoader>(loader);
}

}  // namespace

void PetLoader::setData(std::int32_t petNo) {
    // Overloaded methods take SCRIPT_HOOK_FORM and the others SCRIPT_HOOK, so adding an overload
    // to a method means changing its hook as well.
    SCRIPT_HOOK_FORM(PetLoader, setData, petNo);
    if (petNo == 0) {
        setVisible(false);
        return;
    }
    const auto* row = PetDataMgr::getConfig(petNo);
    // An unknown number leaves the loader as it was: the earlier pet and its visibility stay.
    if (!row) {
        vell::core::DebugTool::LogError("PetLoader: pet number " + std::to_string(petNo) +
                                        " has no table row");
        return;
    }
    setData(vellGameData::spineUrl(*row));
}

void PetLoader::setData(const std::string& url) {
    SCRIPT_HOOK_FORM(PetLoader, setData, url);
    if (auto* s = spineOf(this->spine)) s->loadSpine(url);
    // Needed because pet number 0 hides the loader; without it, a pet set after a 0 would stay
    // hidden.
    setVisible(true);
}

void PetLoader::release() {
    SCRIPT_HOOK(PetLoader, release);
    if (auto* s = spineOf(this->spine)) s->dispose(true);
}

void PetLoader::dispose() {
    SCRIPT_HOOK(PetLoader, dispose);
    // The spine is released while the child pointer is still usable, before the base class tears
    // the component down.
    release();
    UIPetBigLoader::dispose();
}

void HeroLoader::setData(std::int32_t heroId) {
    SCRIPT_HOOK(HeroLoader, setData, heroId);
    // Unlike pet number 0, hero id 0 hides nothing: the figure shown before stays.
    if (heroId == 0) return;
    const auto* row = HeroDataMgr::getHeroDataT(heroId);
    // An id without a hero row is tried as an art row, so callers may pass either kind of id. A
    // hero row wins when both exist.
    if (!row) {
        setDataRes(heroId);
        return;
    }
    // The player's own figure has no fixed art here: it is put together from the current skin
    // list, which is empty while the manager does not exist.
    if (row->hero_type() == static_cast<std::int32_t>(vellGameData::HeroType::MainRoler)) {
        const auto* roles = MainRolerDataMgr::getInstance();
        setSkinList(roles ? roles->getMainRolerSkinList() : std::vector<std::string>{});
        return;
    }
    const std::string spineUrl = vellGameData::heroSpineUrl(*row);
    // The text "-1" in the table marks a figure without a spine, which is then shown as a still
    // image. setDataRes follows the same rule.
    if (spineUrl != "-1")
        setSpine(spineUrl);
    else
        setImage(vellGameData::heroImage(*row));
}

void HeroLoader::setDataRes(std::int32_t resId) {
    SCRIPT_HOOK(HeroLoader, setDataRes, resId);
    const auto* res = HeroDataMgr::getResConfig(resId);
    if (!res) {
        vell::core::DebugTool::LogError("HeroLoader: " + std::to_string(resId) +
                                        " is neither a hero nor an art row");
        return;
    }
    const std::string spineUrl = vellGameData::heroSpineUrl(*res);
    if (spineUrl != "-1")
        setSpine(spineUrl);
    else
        setImage(vellGameData::heroImage(*res));
}

void HeroLoader::setSpine(const std::string& spineUrl) {
    SCRIPT_HOOK(HeroLoader, setSpine, spineUrl);
    // The controller page has to match the child that is filled: 0 for the image, 1 for the
    // skinned player, 2 for the spine. Changing the page does not unload what the other children
    // hold.
    if (cType) cType->setSelectedIndex(2);
    if (auto* s = spineOf(mc_spine)) s->loadSpine(spineUrl);
}

void HeroLoader::setImage(const std::string& url) {
    SCRIPT_HOOK(HeroLoader, setImage, url);
    if (cType) cType->setSelectedIndex(0);
    if (auto* image = Bnd::as<ImageLoader>(mc_img)) image->loadImg(url);
}

void HeroLoader::setSkinList(const std::vector<std::string>& skinList) {
    SCRIPT_HOOK(HeroLoader, setSkinList, skinList);
    if (cType) cType->setSelectedIndex(1);
    if (auto* s = spineOf(player_self)) s->resetSkin(skinList);
}

void HeroLoader::setMask() {
    SCRIPT_HOOK(HeroLoader, setMask);
    // The mask goes to both spine children whichever page is selected; the still image gets none.
    if (auto* s = spineOf(mc_spine)) s->setMask();
    if (auto* s = spineOf(player_self)) s->setMask();
}

void HeroLoader::release() {
    SCRIPT_HOOK(HeroLoader, release);
    // All three children are freed and not just the visible one, because a loader that was reused
    // may have filled several of them in turn.
    if (auto* s = spineOf(mc_spine)) s->dispose(true);
    if (auto* s = spineOf(player_self)) s->dispose(true);
    if (auto* image = Bnd::as<ImageLoader>(mc_img)) image->removeAllTexture();
}

HeroLoader* HeroPetLoader::hero() const {
    // Null when the child is not a HeroLoader, which is why the forwarding methods test the result
    // first.
    return Bnd::as<HeroLoader>(mc_hero);
}

PetLoader* HeroPetLoader::pet() const {
    return Bnd::as<PetLoader>(mc_pet);
}

void HeroPetLoader::setData(std::int32_t heroId, std::int32_t petNo) {
    SCRIPT_HOOK_FORM(HeroPetLoader, setData, heroId, petNo);
    // The two halves are independent, so a failed hero lookup does not stop the pet. With heroId 0
    // and petNo 0 the old hero stays while the pet is hidden.
    setHero(heroId);
    setPet(petNo);
}

void HeroPetLoader::setData(const std::vector<std::string>& skinList, std::int32_t petNo) {
    SCRIPT_HOOK_FORM(HeroPetLoader, setData, skinList, petNo);
    setSkins(skinList);
    setPet(petNo);
}

void HeroPetLoader::setData(const std::string& heroSpineURL, const std::string& petSpineURL) {
    SCRIPT_HOOK_FORM(HeroPetLoader, setData, heroSpineURL, petSpineURL);
    setHeroSpine(heroSpineURL);
    setPet(petSpineURL);
}

void HeroPetLoader::setHero(std::int32_t heroId) {
    SCRIPT_HOOK(HeroPetLoader, setHero, heroId);
    if (auto* h = hero()) h->setData(heroId);
}

void HeroPetLoader::setSkins(const std::vector<std::string>& skinList) {
    SCRIPT_HOOK(HeroPetLoader, setSkins, skinList);
    if (auto* h = hero()) h->setSkinList(skinList);
}

void HeroPetLoader::setHeroSpine(const std::string& url) {
    SCRIPT_HOOK(HeroPetLoader, setHeroSpine, url);
    if (auto* h = hero()) h->setSpine(url);
}

void HeroPetLoader::setHeroImage(const std::string& url) {
    SCRIPT_HOOK(HeroPetLoader, setHeroImage, url);
    if (auto* h = hero()) h->setImage(url);
}

void HeroPetLoader::setHeroMask() {
    SCRIPT_HOOK(HeroPetLoader, setHeroMask);
    if (auto* h = hero()) h->setMask();
}

void HeroPetLoader::setPet(std::int32_t petNo) {
    SCRIPT_HOOK_FORM(HeroPetLoader, setPet, petNo);
    if (auto* p = pet()) p->setData(petNo);
}

void HeroPetLoader::setPet(const std::string& url) {
    SCRIPT_HOOK_FORM(HeroPetLoader, setPet, url);
    if (auto* p = pet()) p->setData(url);
}

void HeroPetLoader::release() {
    SCRIPT_HOOK(HeroPetLoader, release);
    if (auto* p = pet()) p->release();
    if (auto* h = hero()) h->release();
}

void HeroPetLoader::dispose() {
    SCRIPT_HOOK(HeroPetLoader, dispose);
    // Both children are reached through members of the base component, so they are released before
    // its dispose runs.
    release();
    UIHeroPetLoaderMc::dispose();
}
