/*
 * Turns extensionless resource paths into loaded assets, and asset kinds into such paths.
 * loadResourceAsset, loadAssetsAsset and LoadAsync refuse unsafe paths, then prefer the hot-fix
 * bundle in the persistent folder over the data shipped with the program; files are reached
 * through the one store behind store(). Source keys built from file versions tie the blocking
 * lookups and loadBuiltinAsync to the asset registry, so an asset that is still loaded is shared
 * instead of read again. Asynchronous results arrive in callbacks while onUpdate advances the
 * store. The path builders at the end only join strings, apart from one item table lookup.
 */
#include "content/resources/ResMgr.h"

#include <charconv>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

using engine::assets::AssetBundle;
using engine::assets::AssetStore;
using engine::assets::FileAssetStore;
using engine::assets::isSafeResourcePath;
using vell::core::DebugTool;

// The item_type of a TC_ITEM row that makes the ItemIcon case of getAssetsPath use the hero icon
// folder.
constexpr int kItemTypeHero = 2;

// Returns the slot by reference because store() fills it on first use and setStore() replaces its
// content; the slot owns the store.
std::unique_ptr<AssetStore>& storeSlot() {
    return core::Run::state<std::unique_ptr<AssetStore>>();
}

// Takes views and returns a fresh string, so calls can be nested: the inner result lives until the
// outer call has copied it. Reserving the full length first avoids growing the buffer between the
// two appends.
std::string cat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
}

}  // namespace

// Gives "a" for "ui/bg/a", the whole path when it has no slash, and an empty view when it ends in
// one. The result points into `path`, so the caller's characters must outlive it.
std::string_view ResMgr::bundleAssetName(std::string_view path) {
    SCRIPT_HOOK_STATIC(ResMgr, bundleAssetName, path);
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

AssetStore& ResMgr::store() {
    auto& slot = storeSlot();
    // Built on first use, so a store set through setStore() beforehand is kept and the
    // environment's folders are not consulted.
    if (!slot) {
        auto folders = engine::assets::AssetFolders::fromEnvironment();
        slot = std::make_unique<FileAssetStore>(folders.builtin(), folders.persistent());
    }
    return *slot;
}

// Destroys the previous store, so references obtained from store() earlier must not be used
// afterwards. Setting none makes the next store() call build the file store again.
void ResMgr::setStore(std::unique_ptr<AssetStore> store) {
    SCRIPT_HOOK_STATIC(ResMgr, setStore, store);
    storeSlot() = std::move(store);
}

// With the persistent folder "/data", the url "ui/bg/a" gives
// "/data/Assets/Resources/ui/bg/a.assetbundle" as Resource and
// "/data/StreamAssets/ui/bg/a.assetbundle" as StreamAssets. The url is pasted in unchecked, so
// callers holding an untested path must run isSafeResourcePath first.
std::string ResMgr::getHotFixPath(std::string_view url, ResType resType) {
    SCRIPT_HOOK_STATIC(ResMgr, getHotFixPath, url, resType);
    const std::string persistent = store().persistentFolder().string();
    std::string_view middle = resType == ResType::StreamAssets ? "/StreamAssets/" : "/Assets/Resources/";
    return persistent + std::string(middle) + std::string(url) + ".assetbundle";
}

bool ResMgr::hasFile(const std::string& filePath) {
    SCRIPT_HOOK_STATIC(ResMgr, hasFile, filePath);
    return store().fileExists(filePath);
}

// The second parameter is unnamed because it has no effect: passing StreamAssets still tests the
// file under "/Assets/Resources/".
bool ResMgr::hasHoxFile(std::string_view url, ResType) {
    return hasFile(getHotFixPath(url, ResType::Resource));
}

// Forms a URL into an Android package: the builtin folder is taken as the archive and "!/assets/"
// leads to the entries inside it. It ends in a slash, so callers append a relative path directly.
std::string ResMgr::getStreamingAssetsPath() {
    SCRIPT_HOOK_STATIC(ResMgr, getStreamingAssetsPath);
    return "jar:file://" + store().builtinFolder().string() + "!/assets/";
}

std::unique_ptr<AssetBundle> ResMgr::getBundleRes(const std::string& url) {
    SCRIPT_HOOK_STATIC(ResMgr, getBundleRes, url);
    return store().openBundle(url);
}

namespace {

// The asset handed to one more holder.
AssetPtr held(AssetPtr asset) {
    // Each successful lookup adds one hold, which the receiver gives back through
    // ResMgr::clearRes. None passes through, so callers can wrap a failed result without testing
    // it.
    if (asset) asset->hold();
    return asset;
}

// The loaded asset made from `source` when it is of the class asked for; none otherwise.
AssetPtr loaded(const std::optional<std::string>& source,
                const std::function<bool(const AssetPtr&)>& accept) {
    // Without a known file version there is no key to search by, and the caller goes on to read
    // the file.
    if (!source) return nullptr;
    AssetPtr asset = engine::assets::AssetRegistry::instance().fromSource(*source);
    return asset && accept(asset) ? asset : nullptr;
}

// Links the asset to its source key so that a later loaded() call with the same key can find it.
// Without a version nothing is recorded, and the next lookup reads the file again.
void noteSource(const AssetPtr& asset, const std::optional<std::string>& source) {
    if (source) engine::assets::AssetRegistry::instance().addSource(asset, *source);
}

// What names a built-in resource's origin: its path and its file's version.
std::optional<std::string> builtinSource(std::string_view filePath) {
    std::optional<std::string> source = ResMgr::store().builtinVersion(filePath);
    // The prefix sets these keys apart from bundle keys, which begin with the version itself: a
    // version "v1" becomes "builtin\nv1" here, but "v1\n" for a bundle's main asset.
    if (source) source->insert(0, "builtin\n");
    return source;
}

}  // namespace

// One rule for bundle and built-in assets: while an asset made from a file is loaded, every lookup of
// the same path with the file unchanged hands out that asset (nothing is read or decoded again), each
// time with a hold of its own.
AssetPtr ResMgr::getBundleAsset(const std::string& path, std::string_view assetsName, const Accept& accept) {
    // `accept` may be called with none, since a bundle can lack a main asset or the named one; the
    // predicates made by isA test for that first.
    SCRIPT_HOOK_STATIC(ResMgr, getBundleAsset, path, assetsName, accept);
    const std::optional<std::string> version = store().fileVersion(path);
    std::optional<std::string> mainSource, namedSource;
    if (version) {
        // The main asset's key ends at the newline and the named asset's key continues with its
        // name: version "v1" and name "icon" give "v1\n" and "v1\nicon". A changed file has
        // another version, hence other keys, and is read afresh.
        mainSource = *version + "\n";
        namedSource = *mainSource + std::string(assetsName);
    }
    // Same order as when reading the bundle below, main asset before named one, so a cached answer
    // matches what a fresh read would choose.
    if (AssetPtr main = loaded(mainSource, accept)) return held(main);
    if (AssetPtr named = loaded(namedSource, accept)) return held(named);
    auto bundle = getBundleRes(path);
    if (!bundle) {
        DebugTool::LogError("cannot open bundle " + path);
        return nullptr;
    }
    AssetPtr asset = bundle->mainAsset();
    // Recorded before the class is checked: a main asset of the wrong class for this caller can
    // still serve a later one that asks for its class.
    noteSource(asset, mainSource);
    if (!accept(asset)) {
        asset = bundle->load(assetsName);
        noteSource(asset, namedSource);
    }
    if (!accept(asset)) asset = nullptr;
    // Reached whether or not an asset was accepted, so the bundle is closed in both cases; false
    // leaves the objects loaded from it usable. The hold is added only to what is returned.
    bundle->unload(false);
    return held(asset);
}

AssetPtr ResMgr::loadResourceAsset(std::string_view filePath, const Accept& accept) {
    SCRIPT_HOOK_STATIC(ResMgr, loadResourceAsset, filePath, accept);
    // Must come before getHotFixPath, which would otherwise join the unchecked path to the
    // persistent folder.
    if (!isSafeResourcePath(filePath)) {
        DebugTool::LogError("refused resource path \"" + std::string(filePath) + "\"");
        return nullptr;
    }
    const std::string bundlePath = getHotFixPath(filePath, ResType::Resource);
    // The return is unconditional: once a hot-fix file exists, its failure to open or to hold a
    // matching asset gives none, not the built-in version.
    if (hasFile(bundlePath)) return getBundleAsset(bundlePath, bundleAssetName(filePath), accept);
    const std::optional<std::string> source = builtinSource(filePath);
    if (AssetPtr asset = loaded(source, accept)) return held(asset);
    AssetPtr asset = store().loadBuiltin(filePath);
    // Noted even when `accept` then refuses the asset, so a request for its actual class can reuse
    // it while it stays loaded.
    noteSource(asset, source);
    return accept(asset) ? held(asset) : nullptr;
}

AssetPtr ResMgr::loadAssetsAsset(std::string_view filePath, const Accept& accept) {
    SCRIPT_HOOK_STATIC(ResMgr, loadAssetsAsset, filePath, accept);
    if (!isSafeResourcePath(filePath)) {
        DebugTool::LogError("refused resource path \"" + std::string(filePath) + "\"");
        return nullptr;
    }
    std::string path = getHotFixPath(filePath, ResType::Resource);
    // The fallback carries no ".assetbundle" ending: "a/b" becomes the streaming prefix followed
    // by "a/b". It is still opened as a bundle, not through loadBuiltin.
    if (!hasFile(path)) path = getStreamingAssetsPath() + std::string(filePath);
    // The asset name is the last part of the path, as in loadResource.
    return getBundleAsset(path, bundleAssetName(filePath), accept);
}

void ResMgr::LoadAsync(std::string_view url, TextCallback callback) {
    SCRIPT_HOOK_STATIC(ResMgr, LoadAsync, url, callback);
    if (!isSafeResourcePath(url)) {
        DebugTool::LogError("refused resource path \"" + std::string(url) + "\"");
        // Still answered in a later frame, like every asynchronous load.
        store().loadBuiltinAsync("", [callback = std::move(callback)](AssetPtr) {
            if (callback) callback(nullptr);
        });
        return;
    }
    // The route is chosen now, at the call, from whether the hot-fix file exists; a bundle that
    // later fails to open answers with none and does not fall back to the built-in text.
    const std::string bundlePath = getHotFixPath(url, ResType::Resource);
    if (hasFile(bundlePath))
        LoadBundleRes(bundlePath, std::move(callback));
    else
        LoadResAsync(url, std::move(callback));
}

void ResMgr::LoadBundleRes(const std::string& url, TextCallback callback) {
    SCRIPT_HOOK_STATIC(ResMgr, LoadBundleRes, url, callback);
    // `url` is captured by copy because the callback runs after this call has returned, when the
    // caller's string may be gone.
    store().openBundleAsync(url, [url, callback = std::move(callback)](std::unique_ptr<AssetBundle> bundle) {
        std::shared_ptr<TextAsset> text;
        if (!bundle) {
            DebugTool::LogError("cannot open bundle " + url);
        } else {
            // Only the first listed asset is considered; an empty bundle, or a first asset that is
            // not text, leaves `text` as none.
            if (!bundle->assetNames().empty()) {
                AssetPtr first = bundle->load(bundle->assetNames().front());
                text = first ? first->as<TextAsset>() : nullptr;
            }
            bundle->unload(false);
        }
        // Runs after the unload and on the failure path too, so a waiting caller gets exactly one
        // answer per completed open.
        if (callback) callback(std::move(text));
    });
}

// The parameters are taken by value because a coroutine outlives the call that made it: references
// would dangle after the first suspension.
engine::runtime::Routine ResMgr::loadBundleAsset(std::string path, Accept accept,
                                                 std::function<void(const AssetPtr&)> handler) {
    SCRIPT_HOOK_ROUTINE(ResMgr, loadBundleAsset, path, accept, handler);
    // `done` is separate from `bundle` because a failed open also completes, with none; waiting
    // for the bundle alone would then never end.
    struct Request {
        bool done = false;
        std::unique_ptr<AssetBundle> bundle;
    };
    // Shared with the store's callback, so a completion arriving after the routine has been
    // destroyed still writes to live memory.
    auto request = std::make_shared<Request>();
    store().openBundleAsync(path, [request](std::unique_ptr<AssetBundle> bundle) {
        request->bundle = std::move(bundle);
        request->done = true;
    });
    // The frame keeps `request` alive; the condition only observes it.
    co_await engine::runtime::waitUntil([r = request.get()] { return r->done; });
    AssetPtr asset;
    if (auto& bundle = request->bundle) {
        asset = bundle->mainAsset();
        // The first listed asset is tried only when the main asset is missing or of another class.
        // If neither is accepted the handler receives none.
        if (!accept(asset) && !bundle->assetNames().empty())
            asset = bundle->load(bundle->assetNames().front());
        if (!accept(asset)) asset = nullptr;
        bundle->unload(false);
    } else {
        DebugTool::LogError("cannot open bundle " + path);
    }
    // Called without a test for an empty function, so callers must supply one; loadAssetBunle
    // wraps its optional handler for this reason.
    handler(held(asset));
}

void ResMgr::loadBuiltinAsync(std::string_view url, std::function<void(AssetPtr)> done) {
    SCRIPT_HOOK_STATIC(ResMgr, loadBuiltinAsync, url, done);
    const std::optional<std::string> source = builtinSource(url);
    const auto any = [](const AssetPtr& a) { return a != nullptr; };
    // The hold is taken while the callback is being built, not when it runs, so UnloadUnusedAssets
    // in a frame between the two cannot unload the asset.
    if (AssetPtr asset = loaded(source, any)) {
        // Still answered in a later frame, like every asynchronous load.
        store().loadBuiltinAsync("", [asset = held(asset), done = std::move(done)](AssetPtr) {
            if (done) done(asset);
        });
        return;
    }
    // Two requests made before either finishes both reach the store. The first to complete records
    // its asset under `source`; the second finds it there and hands out that one, so both callers
    // share one asset, each with its own hold.
    store().loadBuiltinAsync(std::string(url), [source, done = std::move(done)](AssetPtr asset) {
        // Another request of the same file may have finished first.
        if (AssetPtr first = loaded(source, [](const AssetPtr& a) { return a != nullptr; })) asset = first;
        noteSource(asset, source);
        if (done) done(held(asset));
    });
}

void ResMgr::LoadResAsync(std::string_view url, TextCallback callback) {
    SCRIPT_HOOK_STATIC(ResMgr, LoadResAsync, url, callback);
    // The view is copied into a string for the load to use after this call returns. An asset that
    // is not text is reported as none, just like a missing one.
    store().loadBuiltinAsync(std::string(url), [callback = std::move(callback)](AssetPtr asset) {
        if (callback) callback(asset ? asset->as<TextAsset>() : nullptr);
    });
}

// The switch has no default, so a compiler with enum warnings on can point out a kind without a
// case. Most cases only prepend a prefix and do not check that the asset exists.
std::string ResMgr::getAssetsPath(ResIconType type, std::string_view url) {
    SCRIPT_HOOK_FORM_STATIC(ResMgr, getAssetsPath, type, url);
    switch (type) {
        case ResIconType::Hero_Image:
            return cat(heroImageURL, url);
        case ResIconType::Hero_ImageBg:
            return cat(heroImageBgURL, url);
        case ResIconType::Hero_Spine:
            return cat(heroSpineURL, url);
        case ResIconType::Hero_Thumb:
            return cat(heroThumbURL, url);
        case ResIconType::Hero_Icon:
            return cat(heroIconURL, url);
        case ResIconType::Hero_Quality:
            return cat(heroQualityURL, url);
        case ResIconType::HeroTalentIcon:
            return cat(talentIconURL, url);
        case ResIconType::HeroHaloIcon:
            return cat(haloIconURL, url);
        case ResIconType::ItemIcon: {
            std::int64_t id = 0;
            auto [end, ec] = std::from_chars(url.data(), url.data() + url.size(), id);
            // Only a url that is a number to its last character is looked up: "12" is, while
            // "12a", an empty url or a number too large for 64 bits keeps the item folder.
            if (ec == std::errc() && end == url.data() + url.size()) {
                // An id whose row has the hero type is redirected, so "1001" gives
                // "ui/hero/icon/1001"; with another type or no row it gives "ui/bags/icon/1001".
                auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(id);
                if (row && row->item_type() == kItemTypeHero)
                    return getAssetsPath(ResIconType::Hero_Icon, url);
            }
            return cat(itemIconURL, url);
        }
        case ResIconType::BuildeImage:
            return cat(buildIconURL, url);
        case ResIconType::ProductIcon:
            return cat(productIconURL, url);
        case ResIconType::MainRolerIcon:
            return cat(mainRolerIconURL, url);
        case ResIconType::DungeonBg:
            return cat(dungeonBgURL, url);
        case ResIconType::DungeonIcon:
            return cat(dungeonIconURL, url);
        case ResIconType::ComposeIcon:
            return cat(itemIconURL, url);
        case ResIconType::ApparelIcon:
            return cat(ApparelIconURL, url);
        case ResIconType::ApparelMenuIcon:
            return cat(ApparelMenuIconURL, url);
        case ResIconType::ApparelTypeIcon:
            return cat(ApparelTypeIconURL, url);
        // This prefix ends in a slash, unlike heroQualityURL, which ends in "quality": "3" gives
        // "ui/apparel/quality/3" here but "ui/hero/quality/quality3" for Hero_Quality.
        case ResIconType::Apparel_Quality:
            return cat(ApparelQualityURL, url);
        case ResIconType::SuitIcon:
            return cat(SuitIconURL, url);
        case ResIconType::SuitBg:
            return cat(SuitBgURL, url);
        case ResIconType::PetImage:
            return cat(PetImageURL, url);
        case ResIconType::PetSpine:
            return cat(PetSpineURL, url);
        case ResIconType::JourneyImage:
            return cat(JourneyURL, url);
        case ResIconType::JourneyBg:
            return cat(JourneyBgURL, url);
        case ResIconType::MainRolerSpineTexture:
            return cat(cat(RolerSpineURL, "mainroler/woman/ReferenceAssets/"), url);
        case ResIconType::SkillIcon:
            return cat(SkillIconURL, url);
        case ResIconType::SystemIcon:
            return cat(SystemIconURL, url);
        case ResIconType::RankingBg:
            return cat(RankingBgURL, url);
        case ResIconType::ApprenticeBg:
            return cat(ApprenticeBgURL, url);
        case ResIconType::MainScene:
            return cat(MainSceneUrl, url);
        case ResIconType::ArenaBuffIcon:
            return cat(ArenaBuffUrl, url);
        case ResIconType::ArenaBg:
            return cat(ArenaBgUrl, url);
        // Inside the call, EffectUrl is ResMgr's prefix constant, since enumerators of an enum
        // class need their scope. The result keeps its capitals, as in "Effects/Prefabs/hit".
        case ResIconType::EffectUrl:
            return cat(EffectUrl, url);
        case ResIconType::Enter_Image:
            return cat(EnterImageURL, url);
        case ResIconType::Enter_Bg:
            return cat(EnterBgURL, url);
        case ResIconType::Task_Image:
            return cat(TaskImageURL, url);
        case ResIconType::Activity_Thumb:
            return cat(ActivityUrl, url);
        case ResIconType::Activity_MenuIcon:
            return cat(ActivityIconUrl, url);
        case ResIconType::VipIcon:
            return cat(cat(VipIconUrl, "vip"), url);
        case ResIconType::BuyMoneyIcon:
            return cat(VipItemIconUrl, url);
        case ResIconType::UnionBanner:
            return cat(UnionBannerIconUrl, url);
        case ResIconType::UnionBg:
            return cat(UnionBgUrl, url);
        case ResIconType::UnionConstruct:
            return cat(UnionConstructIconUrl, url);
        case ResIconType::UnionPostIcon:
            return cat(UnionPostIconUrl, url);
        case ResIconType::UnionCreatIcon:
            return cat(UnionCreatIconUrl, url);
        case ResIconType::Bg:
            return std::string(url);
        case ResIconType::ThumbImage:
            return cat(ThumbImageUrl, url);
        case ResIconType::PetParadise:
            return cat(PetParadiseUrl, url);
        // MergeUrl ends in the start of a file name, so "2" gives
        // "ui/activity/piece/piece_type_img_2".
        case ResIconType::Merge:
            return cat(MergeUrl, url);
        case ResIconType::ChannelIcon:
            return cat(ChannelIconUrl, url);
    }
    // Reached only by a value outside the enum, for instance a number cast to it.
    return std::string(url);
}

// Expects a bare sound name: BG with "bg_pet" gives "audio/bg/bg_pet". A kind outside the three
// cases returns the name unchanged.
std::string ResMgr::getAssetsPath(ResSoundType type, std::string_view url) {
    SCRIPT_HOOK_FORM_STATIC(ResMgr, getAssetsPath, type, url);
    switch (type) {
        case ResSoundType::BG:
            return cat(BgSoundRoot, url);
        case ResSoundType::EFFECT:
            return cat(EffectSoundRoot, url);
        case ResSoundType::HUMAN:
            return cat(HumanSoundRoot, url);
    }
    return std::string(url);
}

// The name serves as both folder and asset: "woman" gives "spine/mainroler/woman/woman".
std::string ResMgr::getSpineAssetsPath(std::string_view name) {
    SCRIPT_HOOK_STATIC(ResMgr, getSpineAssetsPath, name);
    return cat(cat(cat(cat(RolerSpineURL, "mainroler/"), name), "/"), name);
}

// Effects lie in one shared folder, so the name appears once: "glow" gives
// "spine/effects/prefabs/glow".
std::string ResMgr::getSpineEffectAssetsPath(std::string_view name) {
    SCRIPT_HOOK_STATIC(ResMgr, getSpineEffectAssetsPath, name);
    return cat(cat(RolerSpineURL, "effects/prefabs/"), name);
}

}  // namespace vell::content
