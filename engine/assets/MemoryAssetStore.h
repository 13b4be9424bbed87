// An in-memory asset store: files of the persistent folder (bundles) and built-in resources, with
// asynchronous loads that complete on update().
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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
    AssetPtr loadBuiltin(std::string_view path) override {
        auto it = resources.find(std::string(path));
        return it == resources.end() ? nullptr : it->second;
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
};

}  // namespace engine::assets
