// Object creation for windows and widgets: pooled objects and skeletons by name, and the image
// loading pair that keeps one counted texture reference per loader widget.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/resources/ImageTarget.h"
#include "core/ObjectPool.h"

namespace vell::content {

class TextureCache;

class CreateObj {
  public:
    struct NTextureResInfo {
        std::string url;   // the path whose reference the loader holds
        ImageTarget* img;  // observed; the owner calls disposeImage before it goes
    };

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
    static const NTextureResInfo* getResInfo(const ImageTarget* go);
    // Shows the counted texture of `url` in the loader ("ui://" addresses are set as they are and take
    // no reference); switching paths gives the old reference back first.
    static void loadImage(ImageTarget* gloader, std::string_view url, TextureCache& cache);
    // Gives the loader's reference back; its texture stays shown.
    static void disposeImage(ImageTarget* gloader, TextureCache* cache);

    static const std::vector<NTextureResInfo>& records() { return NtextureList(); }

  private:
    static std::vector<NTextureResInfo>& NtextureList();
};

}  // namespace vell::content
