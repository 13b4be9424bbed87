/*
 * Maps extensionless resource paths to files below the built-in folder and queues asynchronous
 * loads until update() is called. A bundle load advances one step per update, while a resource
 * load is only a stored path that is read whole when its turn comes. Completions run inside
 * update() on the caller's thread, after every running load has been stepped.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/Files.h"

namespace engine::assets {

namespace fs = std::filesystem;

namespace {

AssetKind kindOf(const fs::path& file) {
    std::string ext = file.extension().string();
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* image : {".png", ".jpg", ".jpeg", ".bmp", ".tga", ".gif"})
        if (ext == image) return AssetKind::Texture;
    if (ext == ".wav" || ext == ".ogg") return AssetKind::AudioClip;
    if (ext == ".mat") return AssetKind::Material;
    if (ext == ".prefab") return AssetKind::Prefab;
    if (ext == ".anim") return AssetKind::AnimationClip;
    // Everything else, such as ".bytes" or no extension, is handed over as text.
    return AssetKind::Text;
}

}  // namespace

bool isSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole parts, so "a/../b" is refused but "a..b/c" passes. With a trailing "/" start
    // equals the size once, which gives a harmless empty part, and the next start ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    return true;
}

// One queued load of either sort: a set bundle marks a bundle load, a null one a resource load
// that uses the last two fields.
struct FileAssetStore::Pending {
    std::unique_ptr<BundleLoad> bundle;
    std::function<void(std::unique_ptr<AssetBundle>)> bundleDone;
    std::string resource;
    std::function<void(AssetPtr)> resourceDone;
};

FileAssetStore::FileAssetStore(fs::path builtin, fs::path persistent)
    : builtin_(std::move(builtin)), persistent_(std::move(persistent)) {}

// Defined here because destroying pending_ needs the complete Pending type. Completions still
// queued are dropped without being called.
FileAssetStore::~FileAssetStore() = default;

bool FileAssetStore::fileExists(const fs::path& file) {
    return isFile(file);
}

std::optional<std::string> FileAssetStore::fileVersion(const fs::path& file) {
    // The qualifier picks the free function; the bare name would find this member and recurse.
    return assets::fileVersion(file);
}

std::unique_ptr<AssetBundle> FileAssetStore::openBundle(const fs::path& file) {
    return AssetBundle::open(file);
}

void FileAssetStore::openBundleAsync(const fs::path& file,
                                     std::function<void(std::unique_ptr<AssetBundle>)> done) {
    auto p = std::make_unique<Pending>();
    p->bundle = std::make_unique<BundleLoad>(file);
    p->bundleDone = std::move(done);
    pending_.push_back(std::move(p));
}

std::optional<fs::path> FileAssetStore::builtinFile(std::string_view resourcePath) const {
    if (!isSafeResourcePath(resourcePath)) return std::nullopt;
    fs::path exact = builtin_ / fs::path(std::string(resourcePath));
    // An exact file wins over a stem match, so a path that already has its extension works too.
    if (isFile(exact)) return exact;
    const fs::path folder = exact.parent_path();
    const std::string stem = exact.filename().string();
    std::error_code ec;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().stem().string() == stem) matches.push_back(it->path());
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified, so the smallest path is taken to make the choice repeatable:
    // "icon.bmp" wins over "icon.png".
    return *std::min_element(matches.begin(), matches.end());
}

AssetPtr FileAssetStore::loadBuiltin(std::string_view resourcePath) {
    auto file = builtinFile(resourcePath);
    if (!file) return nullptr;
    auto bytes = readFile(*file);
    if (!bytes) return nullptr;
    // Without a "/" rfind gives npos, and adding 1 wraps to 0, which keeps the whole path as the
    // name; "ui/bags/icon/1001" gives "1001".
    std::string name(resourcePath.substr(resourcePath.rfind('/') + 1));
    return makeAsset(kindOf(*file), std::move(name), std::move(*bytes));
}

std::optional<std::string> FileAssetStore::builtinVersion(std::string_view resourcePath) {
    auto file = builtinFile(resourcePath);
    return file ? fileVersion(*file) : std::nullopt;
}

void FileAssetStore::loadBuiltinAsync(std::string resourcePath, std::function<void(AssetPtr)> done) {
    auto p = std::make_unique<Pending>();
    p->resource = std::move(resourcePath);
    p->resourceDone = std::move(done);
    pending_.push_back(std::move(p));
}

void FileAssetStore::update() {
    // Loads started by a completion wait for the next frame.
    std::vector<std::unique_ptr<Pending>> running;
    // Leaves pending_ empty, so unfinished loads and those queued by completions can be appended
    // without disturbing the loops below.
    running.swap(pending_);
    std::vector<std::unique_ptr<Pending>> finished;
    for (auto& p : running) {
        if (p->bundle && !p->bundle->step()) {
            pending_.push_back(std::move(p));
            continue;
        }
        finished.push_back(std::move(p));
    }
    for (auto& p : finished) {
        if (p->bundle) {
            if (p->bundleDone) p->bundleDone(p->bundle->take());
        } else if (p->resourceDone) {
            p->resourceDone(loadBuiltin(p->resource));
        }
    }
}

}  // namespace engine::assets
