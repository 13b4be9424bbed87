/*
 * Builds scene objects, prefab copies and UI objects by handing each request to the engine or the
 * UI factory, and tracks which texture path each image loader holds. loadImage, disposeImage and
 * getResInfo share one list of records, kept in core::Run state and searched by the loader's
 * address. loadImage adds or rewrites a loader's record and disposeImage removes it, so both must
 * be given the same cache for a loader.
 */
#include "content/resources/CreateObj.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Prefab.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"

namespace vell::content {

using vell::core::DebugTool;

std::vector<CreateObj::NTextureResInfo>& CreateObj::NtextureList() {
    SCRIPT_HOOK_STATIC(CreateObj, NtextureList);
    return core::Run::state<std::vector<NTextureResInfo>>();
}

engine::ui::Panel& CreateObj::createPanel(engine::runtime::GameObject* sceneObject) {
    if (!sceneObject) {
        auto* engine = engine::runtime::Engine::current();
        if (!engine) throw std::logic_error("createPanel without an engine");
        sceneObject = &engine->createObject("GameObject");
    }
    return sceneObject->addComponent<engine::ui::Panel>();
}

engine::runtime::GameObject* CreateObj::createPrefab(std::string_view url) {
    SCRIPT_HOOK_STATIC(CreateObj, createPrefab, url);
    auto* engine = engine::runtime::Engine::current();
    auto prefab = createObject<engine::runtime::Prefab>(url, ResType::Resource);
    if (!prefab || !engine) {
        DebugTool::LogError("createPrefab: no object template " + std::string(url));
        return nullptr;
    }
    return prefab->instantiate(*engine);
}

std::unique_ptr<engine::ui::UiObject> CreateObj::createNewObject(std::string_view pkgName,
                                                                 std::string_view resName) {
    SCRIPT_HOOK_FORM_STATIC(CreateObj, createNewObject, pkgName, resName);
    return engine::ui::Ui::get().factory().create(pkgName, resName);
}

std::unique_ptr<engine::ui::UiObject> CreateObj::createNewObject(engine::ui::Kind type) {
    SCRIPT_HOOK_FORM_STATIC(CreateObj, createNewObject, type);
    return engine::ui::Ui::get().factory().newObject(type);
}

// The result points into the shared list, so it must not be kept across a later loadImage or
// disposeImage, which can move or remove records.
const CreateObj::NTextureResInfo* CreateObj::getResInfo(const engine::ui::UiObject* go) {
    SCRIPT_HOOK_STATIC(CreateObj, getResInfo, go);
    for (const auto& record : NtextureList())
        if (record.img == go) return &record;
    return nullptr;
}

void CreateObj::loadImage(engine::ui::Loader* gloader, std::string_view url, TextureCache& cache) {
    if (!gloader || url.empty()) return;
    if (url.find("ui://") != std::string_view::npos) {
        gloader->setUrl(std::string(url));
        return;
    }
    auto& list = NtextureList();
    auto record = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.img == gloader; });
    if (record != list.end()) {
        const auto& shown = gloader->texture();
        // The same path is skipped only while its texture is still alive; otherwise the reference
        // is given back and the path loaded again.
        if (record->url == url && shown && shown->alive()) return;
        // Copied because the next line overwrites the path. Going from "a" to "b" records "b",
        // gives back "a", then loads "b".
        std::string old = record->url;
        record->url = std::string(url);
        cache.disposeNTexture(old);
    } else {
        list.push_back({std::string(url), gloader});
    }
    try {
        gloader->setTexture(cache.loadResource(url));
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("CreateObject loadImage=") + e.what());
    }
}

void CreateObj::disposeImage(engine::ui::Loader* gloader, TextureCache* cache) {
    auto& list = NtextureList();
    auto record = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.img == gloader; });
    if (record == list.end() || !cache) return;
    // The path is read from the record, so the reference goes back before erase destroys it. A
    // null cache leaves the record in place.
    cache->disposeNTexture(record->url);
    list.erase(record);
}

}  // namespace vell::content
