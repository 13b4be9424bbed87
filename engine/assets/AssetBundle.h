// Asset bundles: the ".assetbundle" files of the hot update, opened from a file at once or over
// frames, listing their assets, loading one by name, and unloading.
//
// File format: the protobuf (proto2) wire encoding of
//   message Bundle {
//     required string format = 1;    // "vell.assetbundle.1"
//     optional string main = 2;      // name of the main asset; absent when the bundle has none
//     repeated Entry entries = 3;    // in the order of the asset-name list
//   }
//   message Entry {
//     required string name = 1;      // asset name, unique in the bundle (a later duplicate is ignored)
//     optional uint32 kind = 2;      // AssetKind: 0 text or bytes, 1 image, 2 sound, 3 material,
//                                    // 4 prefab, 5 animation clip
//     required bytes data = 3;
//   }
// Unknown fields are skipped. No compression and no checksum of its own: the hot update checks files.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine::assets {

inline constexpr std::string_view kBundleFormat = "vell.assetbundle.1";

struct BundleEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::string data;
};

// The file content of a bundle made of the entries (main: the name of the main asset, if any).
std::string encodeBundle(const std::vector<BundleEntry>& entries, std::optional<std::string> main = {});

class AssetBundle {
  public:
    // Opens a bundle file at once; none (with `error` set) when it is missing or not a valid bundle.
    static std::unique_ptr<AssetBundle> open(const std::filesystem::path& file, std::string* error = nullptr);
    // A bundle over the bytes of a bundle file; none (with `error` set) when they are invalid.
    static std::unique_ptr<AssetBundle> fromBytes(std::string bytes, std::string* error = nullptr);

    // Asset names in file order.
    const std::vector<std::string>& assetNames() const { return names_; }
    bool contains(std::string_view name) const;
    const std::optional<std::string>& mainAssetName() const { return main_; }

    // The main asset; none when the bundle has none, it is invalid or the bundle was unloaded.
    AssetPtr mainAsset();
    // The asset of that name; none when absent, invalid or unloaded. Each call makes a new object.
    AssetPtr load(std::string_view name);

    // Drops the bundle's data; with `unloadAllLoadedObjects` also releases every asset loaded from it
    // (they stay valid objects with no content). Later loads give none.
    void unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return unloaded_; }

  private:
    struct Entry {
        std::string name;
        AssetKind kind;
        std::size_t offset;
        std::size_t size;
    };
    AssetBundle() = default;
    const Entry* find(std::string_view name) const;

    std::string bytes_;
    std::vector<Entry> entries_;
    std::vector<std::string> names_;
    std::optional<std::string> main_;
    std::vector<std::weak_ptr<Asset>> loaded_;
    bool unloaded_ = false;
};

// Opening a bundle file over frames: each step() reads one chunk; the last one parses the bundle.
class BundleLoad {
  public:
    explicit BundleLoad(std::filesystem::path file, std::size_t chunkBytes = 1 << 20);
    ~BundleLoad();
    BundleLoad(const BundleLoad&) = delete;
    BundleLoad& operator=(const BundleLoad&) = delete;

    // Advances the load by one chunk; returns isDone().
    bool step();
    bool isDone() const { return done_; }
    // The bundle once done; none when the file was missing or invalid (see error()).
    std::unique_ptr<AssetBundle> take() { return std::move(bundle_); }
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path file_;
    std::size_t chunk_;
    struct Reader;
    std::unique_ptr<Reader> reader_;
    std::string bytes_;
    std::optional<std::size_t> expected_;  // the file's size when it was opened
    std::unique_ptr<AssetBundle> bundle_;
    std::string error_;
    bool done_ = false;
};

}  // namespace engine::assets
