/*
 * Loads pictures through a counted texture cache and checks who still holds what after every
 * release. The fixture installs an in-memory asset store in ResMgr and keeps a plain pointer to
 * it, so a test first seeds the store, then loads through the cache, and last compares counts,
 * `released()` flags and collected error lines. Built-in asynchronous loads finish when the test
 * calls `store->update()`, so checks before and after that call mean different things. The last
 * tests take the same store through image loaders, the object pool and the skeleton library.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/resources/CreateObj.h"
#include "content/resources/ResMgr.h"
#include "content/resources/SkeletonResources.h"
#include "content/resources/TextureCache.h"
#include "core/DebugTool.h"
#include "engine/assets/Files.h"
#include "engine/assets/MemoryAssetStore.h"

using namespace vell::content;
using engine::assets::AssetKind;
using engine::assets::encodePng;
using vell::core::DebugTool;

namespace {

// Makes a new object on each call, four bytes for one RGBA pixel, so comparing pointers tells a
// shared texture from a reloaded one even when name and content are equal.
std::shared_ptr<Texture> pixel(std::string name) {
    return std::make_shared<Texture>(std::move(name), 1, 1, std::vector<std::uint8_t>{1, 2, 3, 255});
}

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests of one process reuse the name one after another, which is why TearDown deletes the
        // whole tree.
        folder = std::filesystem::temp_directory_path() / ("vell-textures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "thumbs");
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        // The plain pointer has to be taken before `owned` is moved into ResMgr; afterwards
        // `owned` is null.
        store = owned.get();
        store->persistent = folder;
        ResMgr::setStore(std::move(owned));
        // The sink captures `this`, so TearDown has to replace it before the fixture is destroyed,
        // or a later log line would write into a dead vector.
        DebugTool::setSink([this](auto kind, std::string_view line, std::string_view) {
            if (kind == engine::runtime::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        DebugTool::setSink({});
        std::filesystem::remove_all(folder);
    }
    // Returns the full path, which is also the key the cache files the picture under. The
    // temporary stream closes at the end of its statement, so the file is complete when the caller
    // loads it.
    std::string writeImage(const std::string& name) {
        auto path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << encodePng(1, 1, {9, 9, 9, 255});
        return path;
    }
    // Gives -1 when there is no entry, so a dropped or never cached path can't be mistaken for an
    // entry whose count is 0.
    int count(std::string_view path) const {
        auto* e = cache.entry(path);
        return e ? e->count : -1;
    }

    std::filesystem::path folder;
    engine::assets::MemoryAssetStore* store = nullptr;
    TextureCache cache;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(TextureCacheTest, OneWrapperPerPathCountedAndFreedAtTheLastRelease) {
    auto native = pixel("1001");
    store->resources["ui/bags/icon/1001"] = native;
    auto a = cache.loadResource("ui/bags/icon/1001");
    auto b = cache.loadResource("ui/bags/icon/1001");
    auto c = cache.loadResource("ui/bags/icon/1001");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(a->native(), native);
    EXPECT_EQ(count("ui/bags/icon/1001"), 3);
    // `outRes` is false for a picture found through the resource lookup; the image file and the
    // thumbnail tested further down have it true.
    EXPECT_FALSE(cache.entry("ui/bags/icon/1001")->outRes);
    // Three loads gave a count of 3, so these two releases leave 1 and the texture must still be
    // usable. The third brings it to 0, which drops the entry and unloads the texture.
    cache.disposeNTexture("ui/bags/icon/1001");
    cache.disposeNTexture("ui/bags/icon/1001");
    EXPECT_FALSE(native->released());
    cache.disposeNTexture("ui/bags/icon/1001");
    EXPECT_TRUE(native->released());  // the engine resource was unloaded
    EXPECT_EQ(cache.entry("ui/bags/icon/1001"), nullptr);
    cache.disposeNTexture("ui/bags/icon/1001");  // a fourth release does nothing
    cache.disposeNTexture("");
    cache.disposeNTexture("never/loaded");

    // A missing picture is one error naming its path, and is never cached.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(cache.loadResource("ui/missing"), nullptr);
    EXPECT_EQ(cache.entry("ui/missing"), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"loadResource: no built-in picture ui/missing"});
}

// Two holders of one loaded picture through the real store, built-in and from a hot-fix bundle: a
// plain loader's lookup and the counted cache of a pop-up. The pop-up's release gives back its own
// hold and the plain loader still draws; the last hold frees the picture; a changed file loads anew.
TEST_F(TextureCacheTest, EachHolderGivesBackOnlyItsOwnHold) {
    namespace va = engine::assets;
    const auto app = folder / "app";
    // This replaces the store made in SetUp, so the fixture's `store` no longer stands for the
    // installed one. The test works through real files from here on.
    ResMgr::setStore(std::make_unique<va::FileAssetStore>(app, folder));
    const auto bundleOf = [](const std::string& name, int width) {
        return va::encodeBundle(
            {{name, AssetKind::Texture, encodePng(width, 1, std::vector<std::uint8_t>(width * 4, 7))}});
    };
    // `bytes` builds the file content for a picture of the given width, so the width read back
    // shows which version of the file was loaded.
    struct Case {
        const char* path;
        std::filesystem::path file;
        std::function<std::string(int width)> bytes;
    };
    // Both cases use the same steps on different files: a plain png below the app folder, and a
    // bundle below `Assets/Resources` of the persistent folder whose inner asset carries the last
    // part of the path.
    const Case cases[] = {
        {"ui/union/icon/shop_1", app / "ui/union/icon/shop_1.png",
         [](int w) { return encodePng(w, 1, std::vector<std::uint8_t>(w * 4, 7)); }},
        {"ui/union/icon/shop_2", folder / "Assets/Resources/ui/union/icon/shop_2.assetbundle",
         [&](int w) { return bundleOf("shop_2", w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(va::writeFileAtomic(c.file, c.bytes(1)));
        auto shop = ResMgr::loadResource<Texture>(c.path);  // the shop's plain loader
        ASSERT_TRUE(shop);
        auto popup = cache.loadResource(c.path);  // the reward pop-up's counted texture
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->native(), shop) << "the same loaded picture, not read again";
        // Holds on the picture run like this: the plain lookup makes 1, the cache 2, this release
        // 1, the lookup below 2 again, and the two clearRes calls 1 and then 0, where it is freed.
        cache.disposeNTexture(c.path);
        EXPECT_FALSE(shop->released());
        EXPECT_EQ(shop->width(), 1);
        EXPECT_EQ(shop->rgba().size(), 4u);
        EXPECT_EQ(ResMgr::loadResource<Texture>(c.path), shop) << "still the loaded picture";
        ResMgr::clearRes(shop);
        EXPECT_FALSE(shop->released()) << "the second lookup's hold remains";
        ResMgr::clearRes(shop);
        EXPECT_TRUE(shop->released()) << "the last hold freed it";

        auto again = ResMgr::loadResource<Texture>(c.path);
        ASSERT_TRUE(again);
        EXPECT_NE(again, shop);
        std::filesystem::remove(c.file);
        ASSERT_TRUE(va::writeFileAtomic(c.file, c.bytes(2)));
        // The path is the same but the file now holds a picture two pixels wide, so handing out
        // the earlier object would show stale content.
        auto changed = ResMgr::loadResource<Texture>(c.path);
        ASSERT_TRUE(changed);
        EXPECT_NE(changed, again);
        EXPECT_EQ(changed->width(), 2);
        EXPECT_FALSE(again->released()) << "a new file leaves the old picture to its holder";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextureCacheTest, ADeadEntryIsReloadedAndDestroyIgnoresTheCount) {
    store->resources["ui/bg/1"] = pixel("1");
    auto first = cache.loadResource("ui/bg/1");
    // Releasing the native texture directly leaves the cache entry in place with a count of 1 and
    // a dead texture. The next load has to notice this instead of counting up to 2.
    cache.entry("ui/bg/1")->native->release();  // freed behind the cache's back
    // The store still lists the released object, so a fresh one must take its place before the
    // reload.
    store->resources["ui/bg/1"] = pixel("1");
    auto second = cache.loadResource("ui/bg/1");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(count("ui/bg/1"), 1);
    cache.loadResource("ui/bg/1");
    auto native = cache.entry("ui/bg/1")->native;
    // The count is 2 here, one from the reload and one from the load after it, so a single counted
    // release would have kept the texture.
    cache.DestroyNTexture("ui/bg/1");
    EXPECT_TRUE(native->released());
    EXPECT_EQ(cache.entry("ui/bg/1"), nullptr);
}

TEST_F(TextureCacheTest, ImageFilesOfThePersistentFolderAreDecodedAndTheThumbnailIsNeverFreed) {
    const std::string file = writeImage("head.png");
    auto image = cache.loadResource(file);
    ASSERT_TRUE(image);
    EXPECT_TRUE(cache.entry(file)->outRes);
    EXPECT_EQ(image->width(), 1);
    auto decoded = cache.entry(file)->native;
    cache.disposeNTexture(file);
    EXPECT_FALSE(image->alive());  // the wrapper is disposed with its texture
    EXPECT_TRUE(decoded->released());

    auto thumb = pixel("thumb");
    const std::string thumbPath = (folder / "thumbs" / "me.png").string();  // no file: in memory
    // The thumbnail is given as two callbacks, one for its path and one for its texture. A load of
    // that path is answered from the second, so no file has to exist.
    cache.setThumbnail({[=] { return thumbPath; }, [=] { return thumb; }});
    auto shown = cache.loadResource(thumbPath);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->native(), thumb);
    EXPECT_TRUE(cache.entry(thumbPath)->outRes);
    // The last release drops the entry but leaves the texture alive, because the cache did not
    // create it.
    cache.disposeNTexture(thumbPath);
    EXPECT_EQ(cache.entry(thumbPath), nullptr);
    EXPECT_FALSE(thumb->released());

    // Missing, undecodable and escaping files give none, each with an error naming its path.
    std::ofstream((folder / "bad.png").string()) << "not an image";
    const std::string missing = (folder / "none.png").string();
    const std::string bad = (folder / "bad.png").string();
    // This path starts with the persistent folder's own text and leaves it through "..", so
    // comparing prefixes without resolving the dots would let it in.
    const std::string outside = (folder / ".." / "outside.png").string();
    EXPECT_EQ(cache.loadResource(missing), nullptr);
    EXPECT_EQ(cache.loadResource(bad), nullptr);
    EXPECT_EQ(cache.loadResource(outside), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "loadResource: no picture file " + missing, "loadResource: not an image: " + bad,
                          "loadResource: refused a path outside the persistent folder: " + outside}));
}

TEST_F(TextureCacheTest, AsyncLoadsShareOneEntryAndAMissingResourceNeverCallsBack) {
    store->resources["ui/hero/image/7"] = pixel("7");
    std::vector<std::shared_ptr<NTexture>> got;
    // Both requests start before either is done. They must still end in one wrapper with a count
    // of 2, not in two entries where the later one replaces the earlier.
    cache.loadResourceAsync("ui/hero/image/7", [&](auto t) { got.push_back(t); });
    cache.loadResourceAsync("ui/hero/image/7", [&](auto t) { got.push_back(t); });
    bool missingCalled = false;
    cache.loadResourceAsync("ui/hero/image/none", [&](auto) { missingCalled = true; });
    EXPECT_TRUE(got.empty());  // built-in resources arrive in a later frame
    store->update();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(count("ui/hero/image/7"), 2);
    EXPECT_FALSE(missingCalled);
    // The missing picture is one error naming its path; the found one none.
    EXPECT_EQ(errors, std::vector<std::string>{"loadResourceAsync: no built-in picture ui/hero/image/none"});
    EXPECT_EQ(count("ui/hero/image/none"), -1);
    // An asset of another class under a picture's path: the completion gets none, and an error.
    store->addText("ui/hero/image/text", "not a picture");
    // The flag turns true only if the callback runs and receives null, which separates this case
    // from the missing picture, whose callback is not run.
    bool calledEmpty = false;
    cache.loadResourceAsync_Enumerator("ui/hero/image/text", [&](auto t) { calledEmpty = !t; });
    store->update();
    EXPECT_TRUE(calledEmpty);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "loadResourceAsync: not an image: ui/hero/image/text");
    errors.clear();

    // A cached path and a hot-fix bundle answer at once.
    cache.loadResourceAsync("ui/hero/image/7", [&](auto t) { got.push_back(t); });
    EXPECT_EQ(got.size(), 3u);
    store->addBundle("ui/hero/image/8", {{"8", AssetKind::Texture, encodePng(1, 1, {1, 1, 1, 255})}});
    cache.loadResourceAsync("ui/hero/image/8", [&](auto t) { got.push_back(t); });
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[3]);
    EXPECT_EQ(count("ui/hero/image/8"), 1);

    // A cache gone before the load ends is not touched.
    {
        // This cache has no entry for the path, so the request waits for the store although the
        // fixture's cache already holds the picture. The cache is destroyed first, and the update
        // after the block must then skip the callback.
        TextureCache shortLived;
        shortLived.loadResourceAsync("ui/hero/image/7", [&](auto) { missingCalled = true; });
    }
    store->update();
    EXPECT_FALSE(missingCalled);
}

TEST_F(TextureCacheTest, LoadImageKeepsOneReferencePerLoader) {
    store->resources["ui/a"] = pixel("a");
    store->resources["ui/b"] = pixel("b");
    engine::ui::Loader loader, other;
    CreateObj::loadImage(&loader, "ui/a", cache);
    // The loader already has a record for this path, so the repeated call must not take a second
    // reference; `disposeImage` later gives back just one.
    CreateObj::loadImage(&loader, "ui/a", cache);  // already shown
    EXPECT_EQ(count("ui/a"), 1);
    CreateObj::loadImage(&other, "ui/a", cache);
    EXPECT_EQ(count("ui/a"), 2);
    CreateObj::loadImage(&loader, "ui/b", cache);  // switching gives the first back
    EXPECT_EQ(count("ui/a"), 1);
    EXPECT_EQ(count("ui/b"), 1);
    EXPECT_EQ(loader.texture()->name(), "ui/b");
    EXPECT_EQ(CreateObj::getResInfo(&loader)->url, "ui/b");

    // The record of "ui/b" stays while the loader shows a package item, and so does its reference.
    // An empty path behaves the same way; the reference goes back at `disposeImage` or on a switch
    // to another counted picture.
    CreateObj::loadImage(&loader, "ui://common/icon", cache);  // a package item takes none
    EXPECT_EQ(loader.url(), "ui://common/icon");
    EXPECT_EQ(CreateObj::getResInfo(&loader)->url, "ui/b");
    CreateObj::loadImage(&loader, "", cache);
    EXPECT_EQ(count("ui/b"), 1);

    CreateObj::disposeImage(&loader, &cache);
    EXPECT_EQ(cache.entry("ui/b"), nullptr);
    CreateObj::loadImage(&loader, "ui/a", cache);
    // One reference belongs to `other` and one to `loader`, so the next dispose leaves 1.
    EXPECT_EQ(count("ui/a"), 2);
    CreateObj::disposeImage(&loader, &cache);
    EXPECT_TRUE(loader.texture());  // the texture property itself is not cleared
    EXPECT_EQ(CreateObj::getResInfo(&loader), nullptr);
    // The first dispose removed the loader's record, so this one finds nothing to give back and
    // the reference of `other` stays until the next line.
    CreateObj::disposeImage(&loader, &cache);  // a double release is harmless
    CreateObj::disposeImage(&other, &cache);
    EXPECT_EQ(cache.entry("ui/a"), nullptr);
    // The records are reached through a static call, not through the fixture, so one left behind
    // would outlive this test.
    EXPECT_TRUE(CreateObj::records().empty());
}

TEST_F(TextureCacheTest, PooledObjectsAndSkeletonsComeBackByName) {
    int made = 0;
    // Counts how often a new object had to be made. The objects are shared pointers, so the
    // comparisons below test identity, not the number inside.
    auto make = [&] {
        ++made;
        return std::make_shared<int>(made);
    };
    auto spine = CreateObj::CreateSpine<std::shared_ptr<int>>("spine/pet/prefabs/cat", make);
    CreateObj::reclaimObject("spine/pet/prefabs/cat", spine);
    // The reclaimed object is handed out again without calling `make`. The other name has nothing
    // pooled and makes the second object, hence a final count of 2.
    EXPECT_EQ(CreateObj::CreateSpine<std::shared_ptr<int>>("spine/pet/prefabs/cat", make), spine);
    EXPECT_NE(CreateObj::createObject<std::shared_ptr<int>>("petItem", make), spine);
    EXPECT_EQ(made, 2);
}

TEST_F(TextureCacheTest, SkeletonsAndTheirPageTexturesComeThroughTheResourceLookup) {
    // The skeleton text comes from a bundle while the page texture it names comes from the
    // built-in resources, so one load has to go through both kinds of lookup.
    store->addBundle("spine/pet/prefabs/cat",
                     {{"cat", AssetKind::Text,
                       R"({"name": "cat", "pages": [{"name": "cat.png", "width": 4, "height": 4,
                           "texture": "spine/pet/prefabs/cat_tex"}], "bones": [{"name": "root"}]})"}});
    store->resources["spine/pet/prefabs/cat_tex"] = pixel("cat_tex");
    auto data = skeletonLibrary().load("spine/pet/prefabs/cat");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "cat");
    EXPECT_EQ(data->pages[0]->material->mainTexture, store->resources["spine/pet/prefabs/cat_tex"]);
    EXPECT_EQ(skeletonLibrary().load("spine/pet/prefabs/none"), nullptr);
    // The library is reached through a free function and not owned by the fixture, so the skeleton
    // is unloaded here instead of staying loaded for later tests.
    skeletonLibrary().unload("spine/pet/prefabs/cat");
}
