#include "engine/assets/Asset.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Animation.h"
#include "engine/runtime/Material.h"
#include "engine/runtime/Prefab.h"

namespace engine::assets {

namespace {

AssetPtr decode(AssetKind kind, std::string name, std::string bytes) {
    switch (kind) {
        case AssetKind::Text:
            return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
        case AssetKind::Texture:
            return Texture::decode(std::move(name), bytes);
        case AssetKind::AudioClip:
            return audio::AudioClip::decode(std::move(name), bytes);
        case AssetKind::Material:
            return runtime::Material::parse(std::move(name), bytes);
        case AssetKind::Prefab:
            return runtime::Prefab::parse(std::move(name), bytes);
        case AssetKind::AnimationClip:
            return runtime::AnimationClip::parse(std::move(name), bytes);
    }
    return nullptr;
}

}  // namespace

AssetPtr makeAsset(AssetKind kind, std::string name, std::string bytes) {
    AssetPtr asset = decode(kind, std::move(name), std::move(bytes));
    if (asset && kind != AssetKind::Text) AssetRegistry::instance().add(asset);
    return asset;
}

}  // namespace engine::assets
