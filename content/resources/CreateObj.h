// Object creation for windows and widgets: scene objects, render panels, package objects, assets,
// pooled objects and skeletons by name, and the image loading pair that keeps one counted texture reference
// per loader widget.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/resources/ResMgr.h"
#include "content/resources/TextureCache.h"
#include "core/ObjectPool.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Material.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Panel.h"

namespace vell::content {

class CreateObj {
  public:
    struct NTextureResInfo {
        std::string url;          // the path whose reference the loader holds
        engine::ui::Loader* img;  // observed; the owner calls disposeImage before it goes
    };

    // A new object by its default constructor.
    template <class T>
    static T createObject() {
        return T();
    }
    // An asset by resource path (ResMgr::loadRes).
    template <class T>
    static std::shared_ptr<T> createObject(std::string_view url, ResType resType) {
        return ResMgr::loadRes<T>(resType, url);
    }
    static std::shared_ptr<engine::assets::Texture> createTexture2D(std::string_view url) {
        return createObject<engine::assets::Texture>(url, ResType::Resource);
    }
    static std::shared_ptr<engine::assets::Texture> createTexture(std::string_view url) {
        return createTexture2D(url);
    }
    static std::shared_ptr<engine::audio::AudioClip> createAudio(std::string_view url) {
        return createObject<engine::audio::AudioClip>(url, ResType::Resource);
    }
    static std::shared_ptr<engine::runtime::Material> createMaterial(std::string_view url) {
        return createObject<engine::runtime::Material>(url, ResType::Resource);
    }
    // A copy of the object template at url at the top level of the scene; none (logged) when it is
    // missing.
    static engine::runtime::GameObject* createPrefab(std::string_view url);

    // Adds the UI's render panel to `sceneObject`, or to a new empty top-level object when none.
    static engine::ui::Panel& createPanel(engine::runtime::GameObject* sceneObject);
    // The component `resName` of the loaded package `pkgName`; none (logged) when missing.
    static std::unique_ptr<engine::ui::UiObject> createNewObject(std::string_view pkgName,
                                                                 std::string_view resName);
    // A bare object of a kind.
    static std::unique_ptr<engine::ui::UiObject> createNewObject(engine::ui::Kind type);

    // A pooled object of that name, or the factory's new one.
    template <class T>
    static T createObject(std::string_view sign,
                          const typename core::ObjectPool<T>::DelegateCreateObject& create) {
        return core::ObjectPool<T>::createObject(sign, create);
    }
    // The same, pooled under the skeleton's resource path.
    template <class T>
    static T CreateSpine(std::string_view url,
                         const typename core::ObjectPool<T>::DelegateCreateObject& create) {
        return core::ObjectPool<T>::createObject(url, create);
    }
    template <class T>
    static void reclaimObject(std::string_view sign, T obj) {
        core::ObjectPool<T>::reclaimObject(sign, std::move(obj));
    }

    // The first record of that loader, or none.
    static const NTextureResInfo* getResInfo(const engine::ui::UiObject* go);
    // Shows the counted texture of `url` in the loader ("ui://" addresses are set as they are and take
    // no reference); switching paths gives the old reference back first.
    static void loadImage(engine::ui::Loader* gloader, std::string_view url) {
        loadImage(gloader, url, ResMgr::textures());
    }
    static void loadImage(engine::ui::Loader* gloader, std::string_view url, TextureCache& cache);
    // Gives the loader's reference back; its texture stays shown.
    static void disposeImage(engine::ui::Loader* gloader) { disposeImage(gloader, &ResMgr::textures()); }
    static void disposeImage(engine::ui::Loader* gloader, TextureCache* cache);

    static const std::vector<NTextureResInfo>& records() { return NtextureList(); }

  private:
    static std::vector<NTextureResInfo>& NtextureList();
};

}  // namespace vell::content
