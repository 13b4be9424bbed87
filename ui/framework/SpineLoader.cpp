/*
 * Dresses and places skeletons drawn on one canvas object, which sits in a wrapper object shown by
 * the graph. The main path is resetSkin: it splits the entries into effects and skins, gives back
 * the old outfit, takes a matching one from skinDict or composes a new one, then runs applyStencil
 * and wear. Loaders share outfits and count their holds in SkinData::count, so a hold taken in
 * resetSkin has to be ended by removeLastSkin. Graphics and objects are kept as Weak handles that
 * can turn null. setMask reads the canvas's place and scale, so it belongs after the steps that
 * set them.
 */
#include "ui/framework/SpineLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/resources/CreateObj.h"
#include "content/resources/ResMgr.h"
#include "content/resources/SkeletonResources.h"
#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/skeleton/SkinComposer.h"
#include "engine/ui/Component.h"
#include "ui/framework/GameTool.h"

namespace vell::ui {

using core::DebugTool;
using engine::runtime::GameObject;
using engine::runtime::Weak;
using engine::skeleton::Material;
using engine::skeleton::SkeletonGraphic;
using engine::skeleton::Skin;

namespace {

// applyStencil and loadEffect choose between these two by a mask flag; setMask writes the masked
// one whatever the loader is called.
constexpr float kMaskedStencil = 2.5f;
constexpr float kPlainStencil = 8.0f;

// Both lists hold the same entries (in any order).
bool sameEntries(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // With equal sizes and no repeated entries, a one-way search is enough: {"a","b"} matches
    // {"b","a"}, while {"a","b"} and {"a","c"} differ at "c".
    if (a.size() != b.size()) return false;
    return std::all_of(b.begin(), b.end(),
                       [&](const std::string& e) { return std::find(a.begin(), a.end(), e) != a.end(); });
}

// A copy of the graphic's material with the stencil setting.
void setStencil(SkeletonGraphic& graphic, float value) {
    const Material* material = graphic.material();
    if (!material) return;
    // The graphic gets its own copy because the material is held by shared pointer: writing the
    // float in place would change every other holder of it too.
    auto copy = std::make_shared<Material>(*material);
    copy->setFloat("_StencilComp", value);
    graphic.setMaterial(std::move(copy));
}

}  // namespace

// A key keeps the entry order of the loader that composed the outfit, so a plain map lookup would
// miss the same outfit listed in another order. resetSkin therefore walks the values and compares
// them with sameEntries.
std::map<SpineLoader::SkinKey, std::shared_ptr<SpineLoader::SkinData>>& SpineLoader::skinDict() {
    return core::Run::state<std::map<SkinKey, std::shared_ptr<SkinData>>>();
}

// The component's name is the switch: a loader named "mask_play" is masked and keeps animating,
// one named "mask" is masked and frozen by applyStencil.
bool SpineLoader::masked() const {
    SCRIPT_HOOK(SpineLoader, masked);
    return name().find("mask") != std::string::npos;
}

// Can be called again at any time: objects that still exist are reused. The two are tested
// separately because dispose(true) destroys the canvas but keeps the wrapper, so a later call puts
// a new canvas into the old wrapper.
void SpineLoader::initUGUICanvs() {
    SCRIPT_HOOK(SpineLoader, initUGUICanvs);
    setVisible(true);
    auto* engine = engine::runtime::Engine::current();
    if (!engine) {
        DebugTool::LogError("SpineLoader: no engine to make the canvas in");
        return;
    }
    if (!wrapper) wrapper = Weak<GameObject>(&engine->createObject("wrapper"));
    if (!canvs) canvs = Weak<GameObject>(&engine->createObject("canvs"));
    canvs->setParent(wrapper.get());
    if (spine_roler) spine_roler->setNativeObject(wrapper.get());
}

// The new object is a child of the canvas. Callers get a plain pointer and store it only as a Weak
// handle, since the object can be destroyed through the canvas or effectObjs.
SkeletonGraphic* SpineLoader::spawn(const std::string& path, const std::string& objectName) {
    SCRIPT_HOOK(SpineLoader, spawn, path, objectName);
    if (!canvs) initUGUICanvs();
    GameObject* canvas = canvs.get();
    if (!canvas) return nullptr;
    GameObject& made = canvas->engine().createObject(objectName, canvas);
    auto& graphic = made.addComponent<SkeletonGraphic>();
    if (!graphic.load(content::skeletonLibrary(), path)) {
        DebugTool::LogError("SpineLoader: no skeleton " + path);
        // Without this an empty object would stay on the canvas, as the caller receives null and
        // has nothing to remove it by.
        made.destroy();
        return nullptr;
    }
    return &graphic;
}

// Moves the canvas, not the graphic, so everything else on the same canvas is scaled and shifted
// with it. The graphic's own position is part of the sum, but its own scale is not.
void SpineLoader::fit(SkeletonGraphic& graphic) {
    SCRIPT_HOOK(SpineLoader, fit, graphic);
    GameObject* canvas = canvs.get();
    const auto bounds = graphic.bounds();
    if (!canvas || !spine_roler || !bounds) return;
    const auto& at = graphic.gameObject().localPosition();
    const float width = bounds->right - bounds->left, height = bounds->top - bounds->bottom;
    // The loader's box in the graph's space (y down), cut to the widget it sits in when that is
    // smaller; the canvas's y goes up from the graph's origin.
    auto boxOf = [this](const engine::ui::UiObject& object) {
        // Two opposite corners go through root space into the graph's space. Taking the minimum
        // and the absolute difference keeps the box's size positive even when a flip swaps the
        // corners.
        const auto a = spine_roler->rootToLocal(object.localToRoot({0, 0}));
        const auto b = spine_roler->rootToLocal(object.localToRoot({object.width(), object.height()}));
        return engine::ui::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                                std::fabs(b.y - a.y)};
    };
    engine::ui::Rect box = boxOf(*this);
    if (const auto* holder = parent(); holder && holder->width() > 0 && holder->height() > 0) {
        const engine::ui::Rect outer = boxOf(*holder);
        const float left = std::max(box.x, outer.x), top = std::max(box.y, outer.y);
        // The overlap of both boxes. When they do not meet, width or height comes out negative,
        // which the check below catches before it can turn into a negative scale.
        box = {left, top, std::min(box.right(), outer.right()) - left,
               std::min(box.bottom(), outer.bottom()) - top};
    }
    if (width <= 0 || height <= 0 || box.width <= 0 || box.height <= 0) {
        DebugTool::LogError("SpineLoader: " + name() + " has no room for " + graphic.path());
        return;
    }
    // The smaller factor keeps the whole figure inside. A 200 x 400 figure in a 100 x 100 box
    // gives min(0.5, 0.25) = 0.25 and is drawn 50 x 100.
    const float scale = std::min(box.width / width, box.height / height);
    const float centreX = box.x + box.width / 2, centreY = box.y + box.height / 2;
    // Puts the middle of the bounds on the middle of the box. With that figure at the origin,
    // bounds x -100..100 and y 0..400, and the box at 0,0, the position is x = 50 - 0.25 * 0 = 50
    // and y = -50 - 0.25 * 200 = -100, so it spans y -100..0, the box with y up.
    canvas->setLocalScale({scale, scale, 1});
    canvas->setLocalPosition({centreX - scale * (at.x + (bounds->left + bounds->right) / 2),
                              -centreY - scale * (at.y + (bounds->bottom + bounds->top) / 2), 0});
}

void SpineLoader::load() {
    SCRIPT_HOOK(SpineLoader, load);
    initUGUICanvs();
    GameObject* canvas = canvs.get();
    if (!canvas) return;
    sign = content::ResMgr::getSpineAssetsPath("woman") + "SpineGraphic";
    auto avatar = content::CreateObj::CreateSpine<Weak<SkeletonGraphic>>(sign, [&] {
        // Made without a parent here; the object is put under the canvas below, once the avatar is
        // known to exist.
        GameObject& made = canvas->engine().createObject("woman");
        auto& graphic = made.addComponent<SkeletonGraphic>();
        if (graphic.load(content::skeletonLibrary(), sign)) return Weak<SkeletonGraphic>(&graphic);
        made.destroy();
        return Weak<SkeletonGraphic>();
    });
    // A skeleton that cannot be loaded leaves the loader without an avatar (never a retry loop).
    if (!avatar) {
        DebugTool::LogError("SpineLoader: no avatar skeleton " + sign);
        return;
    }
    skeleton = avatar;
    avatar->gameObject().setParent(canvas);
    avatar->gameObject().setActive(true);
}

// Works on the avatar's current material and replaces it with a copy, so it has to run again
// whenever the outfit changes; both dressing paths of resetSkin call it just before wear.
void SpineLoader::applyStencil() {
    SCRIPT_HOOK(SpineLoader, applyStencil);
    SkeletonGraphic* avatar = skeleton.get();
    if (!avatar) return;
    const bool mask = masked();
    setStencil(*avatar, mask ? kMaskedStencil : kPlainStencil);
    if (mask && name().find("play") == std::string::npos) {
        // A step of zero time brings the pose up to date before the freeze stops further movement.
        avatar->advance(0);
        avatar->setFrozen(true);
    }
}

// The fit comes after the skin is set, because the bounds it measures depend on the attachments
// being worn.
void SpineLoader::wear() {
    SCRIPT_HOOK(SpineLoader, wear);
    SkeletonGraphic* avatar = skeleton.get();
    if (!avatar) return;
    avatar->setSkin(customSkin);
    fit(*avatar);
}

void SpineLoader::resetSkin(const std::vector<std::string>& skinListEx) {
    SCRIPT_HOOK(SpineLoader, resetSkin, skinListEx);
    std::vector<std::string> effects;
    std::vector<std::string> skins;
    for (const auto& entry : skinListEx)
        (entry.find("effect") != std::string::npos ? effects : skins).push_back(entry);
    // loadEffect also clears old effects, but it is skipped when the new list has none, so they
    // have to go here. This drops the second skeleton as well.
    removeEffects();
    if (!skeleton) load();
    if (!effects.empty()) loadEffect(effects, masked());
    // Added after the split, so the list to compose is never empty and the body takes part in
    // every comparison with a stored skinList.
    skins.emplace_back(kBodySkin);
    // The outfit is unchanged, so its hold stays as it is; only the effects were rebuilt.
    if (currentSkinData && sameEntries(currentSkinData->skinList, skins)) return;
    // The old hold ends before the search. An outfit this loader wore alone is gone from skinDict
    // by then, so a match below is one that another loader still wears.
    removeLastSkin();

    for (auto& [key, data] : skinDict()) {
        if (data->count < 1 || !sameEntries(data->skinList, skins)) continue;
        customSkin = std::make_shared<Skin>("customSkin");
        // customSkin is this loader's own Skin object, filled from the shared one, so the entry in
        // the dictionary is not itself handed to the avatar.
        customSkin->addSkin(*data->skin);
        applyStencil();
        currentSkinData = data;
        // This hold is what removeLastSkin later takes back; without it, the other wearer leaving
        // would free an atlas still drawn here.
        ++data->count;
        wear();
        return;
    }
    // The avatar may still draw it (its slots point into it): only this hold ends.
    customSkin.reset();

    SkeletonGraphic* avatar = skeleton.get();
    if (!avatar || !avatar->skeleton()) return;
    for (auto& material : MaterialList) material->mainTexture.reset();
    MaterialList.clear();
    Material source;
    // The part materials below and the composed one start from the avatar's present material, so
    // its settings carry over; with no material a default one serves.
    if (const Material* shown = avatar->material()) source = *shown;
    source.name = "spine_Graphics";
    std::vector<engine::skeleton::SkinEntry> entries;
    for (const auto& entry : skins) {
        DebugTool::Log("skinName=" + entry);
        // "coat/long#red" becomes skin "coat/long" with texture "red"; "coat/long" alone gets an
        // empty texture name.
        const auto hash = entry.find('#');
        if (hash == std::string::npos)
            entries.push_back({entry, {}});
        else
            entries.push_back({entry.substr(0, hash), entry.substr(hash + 1)});
    }
    // Called by composeSkin for a part's texture. MaterialList remembers what was loaded, so the
    // textures can be released after composing, whether or not it succeeded.
    auto parts = [this, &source](std::string_view textureName) {
        auto texture = content::ResMgr::loadResource<engine::skeleton::Texture>(
            std::string(kPartTexturePath) + std::string(textureName));
        auto material = std::make_shared<Material>(source);
        material->mainTexture = texture;
        MaterialList.push_back(material);
        return texture;
    };
    auto composed = engine::skeleton::composeSkin(avatar->skeleton()->data(), entries, parts, &source,
                                                  engine::skeleton::RepackOptions{1024, 2});
    // The part textures are not needed once the outfit has its own atlas.
    for (auto& material : MaterialList) {
        if (material->mainTexture) content::ResMgr::clearRes(material->mainTexture);
        material->mainTexture.reset();
    }
    MaterialList.clear();
    if (!composed) {
        DebugTool::LogError("SpineLoader: the outfit could not be composed");
        return;
    }
    auto data =
        std::make_shared<SkinData>(SkinData{composed->skin, 1, skins, composed->atlas, composed->material});
    skinDict()[skins] = data;
    currentSkinData = data;
    customSkin = std::make_shared<Skin>("customSkin");
    customSkin->addSkin(*composed->skin);
    applyStencil();
    wear();
}

void SpineLoader::loadSpine(const std::string& url) {
    SCRIPT_HOOK(SpineLoader, loadSpine, url);
    if (url == lastPetURL) return;
    removeEffects();
    // Stored before the load, so a path that fails is not tried again on every call with the same
    // url.
    lastPetURL = url;
    SkeletonGraphic* graphic = spawn(url, url);
    if (!graphic) return;
    // The second skeleton's object is listed with the effects, which lets removeEffects destroy
    // it; skeleton2 itself is only a handle to it.
    effectObjs.emplace_back(&graphic->gameObject());
    skeleton2 = Weak<SkeletonGraphic>(graphic);
    // An effect plays at its own size about its point, the loader's origin: a beam is aimed and
    // stretched by the loader's turn and scale. A figure fills the loader.
    if (!url.starts_with(content::ResMgr::getSpineEffectAssetsPath(""))) {
        fit(*graphic);
    } else if (GameObject* canvas = canvs.get()) {
        // An earlier fit may have left the canvas scaled and moved, which would distort the
        // effect's own size and point.
        canvas->setLocalScale({1, 1, 1});
        canvas->setLocalPosition({0, 0, 0});
    }
}

bool SpineLoader::setAnimationDuration(float seconds) {
    SCRIPT_HOOK(SpineLoader, setAnimationDuration, seconds);
    SkeletonGraphic* graphic = skeleton2.get();
    const engine::skeleton::Skeleton* pose = graphic ? graphic->skeleton() : nullptr;
    if (!pose || pose->data().animations.empty()) return false;
    const auto& animation = pose->data().animations.front();
    engine::skeleton::TrackEntry* entry = graphic->setAnimation(0, animation.name, false);
    if (!entry) return false;
    // An animation of 2 seconds asked to last 4 runs at 2 / 4 = 0.5 speed. With zero or negative
    // seconds, or an animation of no length, the speed stays as it was.
    if (seconds > 0 && animation.duration > 0) entry->timeScale = animation.duration / seconds;
    return true;
}

void SpineLoader::loadEffect(const std::vector<std::string>& urls, bool mask) {
    SCRIPT_HOOK(SpineLoader, loadEffect, urls, mask);
    removeEffects();
    for (const auto& entry : urls) {
        const auto hash = entry.find('#');
        // Only the part after '#' names the effect: "effect/glow#fire" loads "fire". An effect
        // that fails to load is skipped and the rest still appear.
        const std::string effectName = hash == std::string::npos ? std::string() : entry.substr(hash + 1);
        SkeletonGraphic* graphic = spawn(content::ResMgr::getSpineEffectAssetsPath(effectName), effectName);
        if (!graphic) continue;
        effectObjs.emplace_back(&graphic->gameObject());
        setStencil(*graphic, mask ? kMaskedStencil : kPlainStencil);
    }
}

void SpineLoader::removeEffects() {
    SCRIPT_HOOK(SpineLoader, removeEffects);
    // The second skeleton's page texture is shared through the skeleton library: only this loader's
    // hold on it ends.
    if (SkeletonGraphic* second = skeleton2.get()) {
        // The material and skeleton are let go before the loop below destroys the object they
        // belong to.
        second->setMaterial(nullptr);
        second->clear();
    }
    skeleton2.reset();
    for (auto& object : effectObjs)
        if (GameObject* o = object.get()) o->destroy();
    effectObjs.clear();
}

void SpineLoader::removeLastSkin() {
    SCRIPT_HOOK(SpineLoader, removeLastSkin);
    if (!currentSkinData) return;
    // The member is emptied first, so a second call finds nothing and cannot lower the count
    // twice. With two wearers the count goes 2 to 1 and everything stays; the next one brings it
    // to 0 and the outfit is freed.
    std::shared_ptr<SkinData> data = std::move(currentSkinData);
    currentSkinData.reset();
    if (--data->count > 0) return;
    // Emptied before clearSkin runs: a page that uses this same material is then passed over
    // there, and the atlas is not cleared a second time.
    if (data->runtimeMaterial) data->runtimeMaterial->mainTexture.reset();
    data->runtimeMaterial.reset();
    // The last wearer frees the outfit's atlas.
    if (data->runtimeAtlas) content::ResMgr::clearRes(data->runtimeAtlas);
    data->runtimeAtlas.reset();
    auto& dict = skinDict();
    for (auto it = dict.begin(); it != dict.end(); ++it) {
        // Found by identity, not by key, as the loader's own list may order the entries
        // differently.
        if (it->second == data) {
            dict.erase(it);
            break;
        }
    }
    clearSkin(data->skin, true);
    data->skin.reset();
}

void SpineLoader::clearSkin(const std::shared_ptr<const Skin>& skin, bool removeTexture) {
    SCRIPT_HOOK_STATIC(SpineLoader, clearSkin, skin, removeTexture);
    if (!skin || !removeTexture) return;
    for (const auto& [key, attachment] : skin->attachments()) {
        if (!attachment.region || !attachment.region->page) continue;
        const auto& material = attachment.region->page->material;
        if (!material || !material->mainTexture) continue;
        content::ResMgr::clearRes(material->mainTexture);
        // Many attachments can share one page; once its texture is dropped, the check above skips
        // the others.
        material->mainTexture.reset();
    }
}

void SpineLoader::setMask() {
    SCRIPT_HOOK(SpineLoader, setMask);
    // The mask of the component the loader sits in, on the canvas: its graph's origin, y up.
    std::optional<engine::skeleton::ClipRect> area;
    if (const auto mask = engine::ui::Component::maskAbove(*this); mask && spine_roler) {
        const auto a = spine_roler->rootToLocal({mask->area.x, mask->area.y});
        const auto b = spine_roler->rootToLocal({mask->area.right(), mask->area.bottom()});
        // The y axis is turned over: a mask from y 10 to 60 in the graph becomes y = -60 with
        // height 50, covering -60..-10 on the canvas.
        area = engine::skeleton::ClipRect{std::min(a.x, b.x), -std::max(a.y, b.y), std::fabs(b.x - a.x),
                                          std::fabs(b.y - a.y), mask->inverted};
    }
    for (SkeletonGraphic* graphic : {skeleton.get(), skeleton2.get()}) {
        if (!graphic || !graphic->material()) continue;
        setStencil(*graphic, kMaskedStencil);
        if (!area) {
            graphic->redraw();
            continue;
        }
        // In the skeleton's own space: from its place and scale on the canvas, and the canvas's in the
        // graph.
        const GameObject& object = graphic->gameObject();
        const auto& own = object.localPosition();
        const auto& ownScale = object.localScale();
        const GameObject* canvas = canvs.get();
        const engine::runtime::Vector3 place = canvas ? canvas->localPosition() : engine::runtime::Vector3{};
        const engine::runtime::Vector3 placeScale =
            canvas ? canvas->localScale() : engine::runtime::Vector3{1, 1, 1};
        const engine::runtime::Vector3 at{place.x + placeScale.x * own.x, place.y + placeScale.y * own.y, 0};
        const engine::runtime::Vector3 scale{placeScale.x * ownScale.x, placeScale.y * ownScale.y, 1};
        // The next lines divide by the scale; a skeleton flattened to zero has no area to clip.
        if (scale.x == 0 || scale.y == 0) continue;
        // Undoes place and scale: an area from x 30, 100 wide, with the skeleton at 10 and scale
        // 0.5, runs from 40 to 240 in its own space. A negative scale swaps the ends, hence the
        // minimum and absolute value below.
        const float x0 = (area->x - at.x) / scale.x, x1 = (area->x + area->width - at.x) / scale.x;
        const float y0 = (area->y - at.y) / scale.y, y1 = (area->y + area->height - at.y) / scale.y;
        graphic->setClip(engine::skeleton::ClipRect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0),
                                                    std::fabs(y1 - y0), area->inverted});
    }
}

void SpineLoader::taskShotToMainRoler() {
    SCRIPT_HOOK(SpineLoader, taskShotToMainRoler);
    if (SkeletonGraphic* avatar = skeleton.get()) avatar->advance(0);
    if (GameObject* canvas = canvs.get()) GameTool::taskShotMainRolerSpine(wrapper.get(), *canvas);
}

void SpineLoader::dispose(bool remove) {
    SCRIPT_HOOK_FORM(SpineLoader, dispose, remove);
    // The outfit is given back while the avatar still exists, before the canvas goes.
    if (remove) removeLastSkin();
    removeEffects();
    // Forgetting the path lets the next loadSpine show the same url again instead of returning
    // early.
    lastPetURL.clear();
    if (!remove) return;
    if (GameObject* canvas = canvs.get()) canvas->destroy();
    canvs.reset();
    if (SkeletonGraphic* avatar = skeleton.get()) avatar->clear();
    skeleton.reset();
    customSkin.reset();
}

void SpineLoader::dispose() {
    SCRIPT_HOOK_FORM(SpineLoader, dispose);
    dispose(true);
    // The wrapper outlives dispose(true) and is destroyed only here, after the canvas inside it
    // and before the base class is disposed.
    if (GameObject* holder = wrapper.get()) holder->destroy();
    wrapper.reset();
    Bnd::common::UISpineLoader::dispose();
}

}  // namespace vell::ui
