// An in-memory asset store: files of the persistent folder (bundles) and built-in resources, with
// asynchronous loads that complete on update().
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"

namespace engine::assets {

class MemoryAssetStore : public AssetStore {
  public:
    std::filesystem::path persistent = "/p";
    std::filesystem::path builtin = "/app";
    std::map<std::string, std::string> files;   // full path -> bytes
    std::map<std::string, AssetPtr> resources;  // resource path -> asset
    std::vector<std::string> opened;            // bundle files opened, in order

    const std::filesystem::path& persistentFolder() const override { return persistent; }
    const std::filesystem::path& builtinFolder() const override { return builtin; }
    bool fileExists(const std::filesystem::path& file) override { return files.count(file.string()) > 0; }
    // A file's version is its content.
    std::optional<std::string> fileVersion(const std::filesystem::path& file) override {
        auto it = files.find(file.string());
        if (it == files.end()) return std::nullopt;
        return it->first + '\n' + std::to_string(std::hash<std::string>{}(it->second));
    }
    std::unique_ptr<AssetBundle> openBundle(const std::filesystem::path& file) override {
        opened.push_back(file.string());
        auto it = files.find(file.string());
        if (it == files.end()) return nullptr;
        return AssetBundle::fromBytes(it->second);
    }
    void openBundleAsync(const std::filesystem::path& file,
                         std::function<void(std::unique_ptr<AssetBundle>)> done) override {
        pending.push_back([this, file, done = std::move(done)] { done(openBundle(file)); });
    }
    // The resource stored for the path. One whose content its last holder let go is loaded again, as
    // a file would be: a copy of what it held when this store first handed it out (texts and
    // pictures); without such a copy it is missing, never handed out unloaded.
    AssetPtr loadBuiltin(std::string_view path) override {
        auto it = resources.find(std::string(path));
        if (it == resources.end() || !it->second) return nullptr;
        AssetPtr& asset = it->second;
        auto source = sources_.find(it->first);
        const bool copied = source != sources_.end() && source->second.from == asset.get();
        if (asset->released()) {
            if (!copied) return nullptr;
            asset = source->second.make();
            source->second.from = asset.get();
        } else if (!copied) {
            if (auto make = maker(*asset)) sources_[it->first] = {asset.get(), std::move(make)};
        }
        return asset;
    }
    // A resource's version is the object stored for it.
    std::optional<std::string> builtinVersion(std::string_view path) override {
        auto it = resources.find(std::string(path));
        if (it == resources.end()) return std::nullopt;
        return it->first + '\n' + std::to_string(reinterpret_cast<std::uintptr_t>(it->second.get()));
    }
    void loadBuiltinAsync(std::string path, std::function<void(AssetPtr)> done) override {
        pending.push_back([this, path, done = std::move(done)] { done(loadBuiltin(path)); });
    }
    void update() override {
        auto now = std::move(pending);
        pending.clear();
        for (auto& f : now) f();
    }

    void addBundle(const std::string& resourcePath, std::vector<BundleEntry> entries,
                   std::optional<std::string> main = {}) {
        files[persistent.string() + "/Assets/Resources/" + resourcePath + ".assetbundle"] =
            encodeBundle(entries, std::move(main));
    }
    void addText(const std::string& resourcePath, std::string text) {
        auto name = resourcePath.substr(resourcePath.rfind('/') + 1);
        resources[resourcePath] = std::make_shared<TextAsset>(name, std::move(text));
    }

    std::deque<std::function<void()>> pending;

  private:
    struct Source {
        const Asset* from = nullptr;  // the asset the copy was taken of
        std::function<AssetPtr()> make;
    };
    static std::function<AssetPtr()> maker(Asset& asset) {
        if (auto text = asset.as<TextAsset>())
            return [name = text->name(), bytes = text->bytes()] {
                return std::make_shared<TextAsset>(name, bytes);
            };
        if (auto texture = asset.as<Texture>())
            return [name = texture->name(), w = texture->width(), h = texture->height(),
                    rgba = texture->rgba()] { return std::make_shared<Texture>(name, w, h, rgba); };
        return {};
    }
    std::map<std::string, Source> sources_;
};

}  // namespace engine::assets
