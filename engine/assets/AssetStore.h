// The engine's resource system as the game sees it: files of the persistent folder, bundles opened
// from files, and built-in resources by extensionless path, each at once or over frames. The game
// uses FileAssetStore; tests replace it with a fake.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"

namespace engine::assets {

// Whether a resource path may be looked up: relative, "/"-separated, no ".." part, no "\\" or NUL.
bool isSafeResourcePath(std::string_view path);

class AssetStore {
  public:
    virtual ~AssetStore() = default;

    virtual const std::filesystem::path& persistentFolder() const = 0;
    // The built-in folder (the application's data path).
    virtual const std::filesystem::path& builtinFolder() const = 0;

    virtual bool fileExists(const std::filesystem::path& file) = 0;
    // What tells this version of the file from any other (see fileVersion); none when it is missing.
    virtual std::optional<std::string> fileVersion(const std::filesystem::path& file) = 0;
    // A bundle file at once; none when missing or invalid.
    virtual std::unique_ptr<AssetBundle> openBundle(const std::filesystem::path& file) = 0;
    // The same over later frames: `done` runs from update(), never from inside this call.
    virtual void openBundleAsync(const std::filesystem::path& file,
                                 std::function<void(std::unique_ptr<AssetBundle>)> done) = 0;
    // A built-in resource ("data/tc_item", "ui/bags/icon/1001") at once; none when missing.
    virtual AssetPtr loadBuiltin(std::string_view resourcePath) = 0;
    // What tells this version of a built-in resource's file from any other; none when it is missing.
    virtual std::optional<std::string> builtinVersion(std::string_view resourcePath) = 0;
    // The same over later frames: `done` runs from update().
    virtual void loadBuiltinAsync(std::string resourcePath, std::function<void(AssetPtr)> done) = 0;

    // Advances the loads by one frame and runs the completions of those that ended.
    virtual void update() = 0;
};

// Built-in resources are the files below the built-in folder: the resource path names the folder and
// the file's stem (the file "data/tc_item", or "data/tc_item.bytes"; an image extension makes a
// texture, ".wav" or ".ogg" a sound, ".mat" a material, ".prefab" an object template, ".anim" an
// animation clip). Paths with "..", "\\" or an absolute start find nothing.
class FileAssetStore : public AssetStore {
  public:
    FileAssetStore(std::filesystem::path builtin, std::filesystem::path persistent);
    ~FileAssetStore() override;

    const std::filesystem::path& persistentFolder() const override { return persistent_; }
    const std::filesystem::path& builtinFolder() const override { return builtin_; }
    bool fileExists(const std::filesystem::path& file) override;
    std::optional<std::string> fileVersion(const std::filesystem::path& file) override;
    std::unique_ptr<AssetBundle> openBundle(const std::filesystem::path& file) override;
    void openBundleAsync(const std::filesystem::path& file,
                         std::function<void(std::unique_ptr<AssetBundle>)> done) override;
    AssetPtr loadBuiltin(std::string_view resourcePath) override;
    std::optional<std::string> builtinVersion(std::string_view resourcePath) override;
    void loadBuiltinAsync(std::string resourcePath, std::function<void(AssetPtr)> done) override;
    void update() override;

    // The file of a built-in resource path; none when absent or refused.
    std::optional<std::filesystem::path> builtinFile(std::string_view resourcePath) const;

  private:
    struct Pending;
    std::filesystem::path builtin_;
    std::filesystem::path persistent_;
    std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine::assets
