/*
 * Tests how assets are found, shared and unloaded, using an in-memory store in place of real
 * files. A load looks for a hot-fix bundle first and falls back to the built-in resource when
 * there is none; text can also be loaded asynchronously, with callbacks delivered by a later
 * update. The first fixture drives the static functions and calls update itself, while the second
 * runs the manager as a component, so engine frames do that work and drive its routines. The store
 * is shared static state, so both fixtures install a new one for every test.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "content/resources/CreateObj.h"
#include "content/resources/ResMgr.h"
#include "core/EngineFixture.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/runtime/Renderer.h"
#include "engine/script/LuaState.h"

using namespace vell::content;
using engine::assets::AssetKind;
using engine::assets::encodePng;

namespace {

class ResMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        // The raw pointer is taken before ownership moves to ResMgr. It stays usable until another
        // store is installed.
        store = owned.get();
        ResMgr::setStore(std::move(owned));
    }

    std::string text(const std::shared_ptr<TextAsset>& t) { return t ? std::string(t->text()) : "<none>"; }

    engine::assets::MemoryAssetStore* store = nullptr;
};

}  // namespace

TEST_F(ResMgrTest, HotFixBundleWinsOverTheBuiltinResource) {
    store->addText("lua/main", "built-in");
    EXPECT_EQ(text(ResMgr::loadResource<TextAsset>("lua/main")), "built-in");

    store->addBundle("lua/main", {{"main", AssetKind::Text, "downloaded"}});
    EXPECT_EQ(text(ResMgr::loadResource<TextAsset>("lua/main")), "downloaded");
    // The record of opened files shows that the text came from the bundle, at the path built from
    // the resource name.
    EXPECT_EQ(store->opened.back(), "/p/Assets/Resources/lua/main.assetbundle");

    // Just the bundle files are removed. The built-in text remains, so the next load must look for
    // the bundle again instead of remembering that it existed.
    store->files.clear();
    EXPECT_EQ(text(ResMgr::loadResource<TextAsset>("lua/main")), "built-in") << "deleting the bundle";
}

TEST_F(ResMgrTest, BundleLookupRules) {
    const std::string png = encodePng(1, 1, {9, 9, 9, 255});
    // Main asset first; else the asset named like the last path part; of the class asked for.
    store->addBundle("ui/icon/7", {{"other", AssetKind::Text, "o"}, {"7", AssetKind::Texture, png}});
    EXPECT_TRUE(ResMgr::loadResource<Texture>("ui/icon/7"));
    // The asset named "7" is a texture. The text asset in the same bundle is neither the main
    // asset nor named like the path, so it is not offered as a substitute.
    EXPECT_FALSE(ResMgr::loadResource<TextAsset>("ui/icon/7"));
    // The last argument names the main asset, which wins over "b" although "b" matches the path.
    store->addBundle("a/b", {{"x", AssetKind::Text, "main text"}, {"b", AssetKind::Text, "named"}}, "x");
    EXPECT_EQ(text(ResMgr::loadResource<TextAsset>("a/b")), "main text");
    store->addBundle("a/c", {{"x", AssetKind::Texture, png}, {"c", AssetKind::Text, "named"}}, "x");
    EXPECT_EQ(text(ResMgr::loadResource<TextAsset>("a/c")), "named") << "main asset of another class";
    // A bundle that exists but lacks the asset hides the built-in resource.
    store->addText("a/d", "built-in");
    store->addBundle("a/d", {{"zzz", AssetKind::Text, "?"}});
    EXPECT_FALSE(ResMgr::loadResource<TextAsset>("a/d"));
    // A path without '/' names the asset by the whole path.
    store->addBundle("single", {{"single", AssetKind::Text, "s"}});
    EXPECT_EQ(text(ResMgr::loadResource<TextAsset>("single")), "s");
    // Unsafe paths find nothing.
    store->addText("../x", "outside");
    // A text was stored under "../x" just before, so finding nothing there shows that the path was
    // refused and not merely absent.
    for (const char* bad : {"../x", "/abs", "a\\b", "a/../../x", ""})
        EXPECT_FALSE(ResMgr::loadResource<TextAsset>(bad));
    // A location value outside the enumerators finds nothing, even though the bundle "single"
    // exists.
    EXPECT_FALSE(ResMgr::loadRes<TextAsset>(static_cast<ResType>(5), "single"));
    EXPECT_EQ(text(ResMgr::loadRes<TextAsset>(ResType::Resource, "single")), "s");
}

// An unchanged bundle file's asset that is still loaded comes back as the same asset, unread; a
// changed file or a released asset is loaded anew.
TEST_F(ResMgrTest, AnUnchangedBundleGivesItsLoadedAssetAgain) {
    store->addBundle("ui/icon/7", {{"7", AssetKind::Texture, encodePng(1, 1, {9, 9, 9, 255})}});
    auto first = ResMgr::loadResource<Texture>("ui/icon/7");
    ASSERT_TRUE(first);
    // Getting the same pointer is not enough, since the file could still have been read again.
    // Comparing the number of opens before and after rules that out.
    const auto opens = store->opened.size();
    EXPECT_EQ(ResMgr::loadResource<Texture>("ui/icon/7"), first);
    EXPECT_EQ(store->opened.size(), opens);
    EXPECT_FALSE(ResMgr::loadResource<TextAsset>("ui/icon/7")) << "of another class";

    // The new image is two pixels wide, so the width check proves that the new content was
    // decoded.
    store->addBundle("ui/icon/7", {{"7", AssetKind::Texture, encodePng(2, 1, {1, 1, 1, 255, 2, 2, 2, 255})}});
    auto changed = ResMgr::loadResource<Texture>("ui/icon/7");
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->width(), 2);

    // The test still holds a pointer to the released asset, so being alive is not sufficient for
    // reuse: the cache must also check that the asset was not released.
    changed->release();
    auto reloaded = ResMgr::loadResource<Texture>("ui/icon/7");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, changed);
    EXPECT_FALSE(reloaded->released());

    // A main asset of another class leaves the named asset to be taken, and kept, as before.
    store->addBundle(
        "a/c", {{"x", AssetKind::Texture, encodePng(1, 1, {0, 0, 0, 255})}, {"c", AssetKind::Text, "named"}},
        "x");
    auto named = ResMgr::loadResource<TextAsset>("a/c");
    EXPECT_EQ(text(named), "named");
    // An asset found by name, after the main asset had the wrong class, is reused like a main
    // asset.
    EXPECT_EQ(ResMgr::loadResource<TextAsset>("a/c"), named);
    EXPECT_TRUE(ResMgr::loadResource<Texture>("a/c"));
}

TEST_F(ResMgrTest, AsynchronousTextLoads) {
    store->addText("data/tc_item", "built-in table");
    // The asset's name does not match the path and no main asset is given. loadResource would find
    // nothing in such a bundle, as with "a/d" above, but the asynchronous load takes the text.
    store->addBundle("data/tc_vip", {{"first", AssetKind::Text, "bundle table"}});
    store->addBundle("data/tc_png", {{"p", AssetKind::Texture, encodePng(1, 1, {1, 1, 1, 1})}});
    std::vector<std::string> got;
    auto record = [&](std::shared_ptr<TextAsset> t) { got.push_back(text(t)); };
    ResMgr::LoadAsync("data/tc_item", record);
    ResMgr::LoadAsync("data/tc_vip", record);
    ResMgr::LoadAsync("data/tc_png", record);
    ResMgr::LoadAsync("data/tc_none", record);
    // A refused path still gets its callback, with null, so a caller counting completions is not
    // left waiting.
    ResMgr::LoadAsync("../secret", record);
    EXPECT_TRUE(got.empty()) << "callbacks run in a later frame";
    store->update();
    // There is one result per request, in request order. The texture bundle, the missing file and
    // the refused path are indistinguishable to the callback.
    EXPECT_EQ(got,
              (std::vector<std::string>{"built-in table", "bundle table", "<none>", "<none>", "<none>"}));
    // The same bundle can be loaded again: it was unloaded after the first load.
    ResMgr::LoadAsync("data/tc_vip", record);
    store->update();
    EXPECT_EQ(got.back(), "bundle table");
}

TEST_F(ResMgrTest, PathForms) {
    EXPECT_EQ(ResMgr::getHotFixPath("ui/hero/icon/1001", ResType::Resource),
              "/p/Assets/Resources/ui/hero/icon/1001.assetbundle");
    EXPECT_EQ(ResMgr::getHotFixPath("x/y", ResType::StreamAssets), "/p/StreamAssets/x/y.assetbundle");
    EXPECT_EQ(ResMgr::getStreamingAssetsPath(), "jar:file:///app!/assets/");
    // The bundle is placed under the Resource form of the path, so it is found here although
    // StreamAssets is asked for.
    store->addBundle("x", {{"x", AssetKind::Text, "1"}});
    EXPECT_TRUE(ResMgr::hasHoxFile("x", ResType::StreamAssets)) << "always the Resource form";
}

TEST_F(ResMgrTest, AssetPathBuilder) {
    struct Case {
        int type;
        const char* url;
        const char* path;
    };
    // The types are plain integers so that values outside the enumerators can be tested too: 51
    // and -1 give back the name unchanged. Most types put a folder before the name, but some build
    // the last part as well, such as type 5, where "3" becomes "quality3", and type 39, where "3"
    // becomes "vip3". Type 8 also accepts a name that is not a number, although it can consult the
    // item table.
    const Case cases[] = {
        {0, "h1", "ui/hero/image/h1"},
        {1, "b", "ui/bg/b"},
        {2, "s", "spine/hero/prefabs/s"},
        {3, "t", "ui/hero/thumb/t"},
        {4, "1001", "ui/hero/icon/1001"},
        {5, "3", "ui/hero/quality/quality3"},
        {6, "x", "ui/hero/talent/x"},
        {7, "x", "ui/hero/halo/x"},
        {8, "4001", "ui/bags/icon/4001"},
        {8, "not a number", "ui/bags/icon/not a number"},
        {9, "shop1", "ui://game/shop1"},
        {10, "x", "ui/bags/icon/x"},
        {11, "x", "ui/hero/icon/x"},
        {12, "x", "ui/bg/x"},
        {13, "x", "ui/hero/icon/x"},
        {14, "x", "ui/bags/icon/x"},
        {15, "x", "ui/apparel/icon/x"},
        {16, "x", "ui/apparel/menu/x"},
        {17, "x", "ui/apparel/type/x"},
        {18, "x", "ui/apparel/quality/x"},
        {19, "x", "ui/apparel/thumb/x"},
        {20, "x", "ui/apparel/bg/x"},
        {21, "x", "ui/pet/image/x"},
        {22, "x", "spine/pet/prefabs/x"},
        {23, "x", "ui/journey/image/x"},
        {24, "x", "ui/journey/bg/x"},
        {25, "x", "spine/mainroler/woman/ReferenceAssets/x"},
        {26, "x", "ui/hero/skillIcon/x"},
        {27, "x", "ui/system/icon/x"},
        {28, "x", "ui/bg/x"},
        {29, "x", "ui/bg/x"},
        {30, "x", "ui/mainscene/x"},
        {31, "x", "ui/arena/buffIcon/x"},
        {32, "x", "ui/bg/x"},
        {33, "x", "Effects/Prefabs/x"},
        {34, "x", "ui/enter/image/x"},
        {35, "x", "ui/enter/bg/x"},
        {36, "x", "ui/task/image/x"},
        {37, "x", "ui/activity/x"},
        {38, "x", "ui/activity/x"},
        {39, "3", "ui://common/vip3"},
        {40, "x", "ui/activity/x"},
        {41, "x", "ui/union/icon/x"},
        {42, "x", "ui/union/bg/x"},
        {43, "x", "ui/union/icon/x"},
        {44, "x", "ui/union/icon/x"},
        {45, "x", "ui/union/icon/x"},
        {46, "any/name", "any/name"},
        {47, "x", "ui/thumb/x"},
        {48, "x", "ui/activity/move/x"},
        {49, "2", "ui/activity/piece/piece_type_img_2"},
        {50, "x", "ui/channel/x"},
        {51, "beyond", "beyond"},
        {-1, "below", "below"},
    };
    // The type is printed on failure because many rows share the name "x" and several share a
    // path.
    for (const auto& c : cases)
        EXPECT_EQ(ResMgr::getAssetsPath(static_cast<ResIconType>(c.type), c.url), c.path) << c.type;

    EXPECT_EQ(ResMgr::getAssetsPath(ResSoundType::BG, "bg_enter"), "audio/bg/bg_enter");
    EXPECT_EQ(ResMgr::getAssetsPath(ResSoundType::EFFECT, "btn_click"), "audio/effect/btn_click");
    EXPECT_EQ(ResMgr::getAssetsPath(ResSoundType::HUMAN, "h"), "audio/human/h");
    // An unknown sound type also gives back the name alone.
    EXPECT_EQ(ResMgr::getAssetsPath(static_cast<ResSoundType>(9), "h"), "h");
    // The name is used twice, once as the folder and once as the asset inside it.
    EXPECT_EQ(ResMgr::getSpineAssetsPath("woman"), "spine/mainroler/woman/woman");
    EXPECT_EQ(ResMgr::getSpineEffectAssetsPath("e"), "spine/effects/prefabs/e");
}

TEST_F(ResMgrTest, ItemIconOfAHeroItemIsTheHeroIcon) {
    // ItemIcon looks items up in the process-wide database and not in one owned by the fixture, so
    // the rows have to be stored there.
    auto& db = ProtoDatabase::getInstance();
    vell::test::registerTestTables(db.registry());
    vellGameData::TC_ITEM_ARRAY items;
    auto* hero = items.add_items();
    hero->set_id(1001);
    // The item_type of 2 sends this row to the hero icon folder; the other row, with type 1, stays
    // in the bag folder.
    hero->set_item_type(2);
    auto* coin = items.add_items();
    coin->set_id(4001);
    coin->set_item_type(1);
    db.store(*db.registry().find("TC_ITEM"), std::make_unique<vellGameData::TC_ITEM_ARRAY>(items));
    EXPECT_EQ(ResMgr::getAssetsPath(ResIconType::ItemIcon, "1001"), "ui/hero/icon/1001");
    EXPECT_EQ(ResMgr::getAssetsPath(ResIconType::ItemIcon, "4001"), "ui/bags/icon/4001");
    // No row has id 5, and the lookup falls back to the bag folder instead of failing.
    EXPECT_EQ(ResMgr::getAssetsPath(ResIconType::ItemIcon, "5"), "ui/bags/icon/5");
    // The database outlives this test, so an empty table is stored to keep these rows from
    // changing icon paths in later tests.
    db.store(*db.registry().find("TC_ITEM"), std::make_unique<vellGameData::TC_ITEM_ARRAY>());
}

namespace {

class ResMgrComponentTest : public EngineFixture {
  protected:
    ResMgrComponentTest() {
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        store = owned.get();
        ResMgr::setStore(std::move(owned));
        // The engine's object owns the component, and the fixture keeps a plain pointer to start
        // routines on.
        mgr = &engine().createObject("core").addComponent<ResMgr>();
    }

    engine::assets::MemoryAssetStore* store;
    ResMgr* mgr;
};

}  // namespace

TEST_F(ResMgrComponentTest, BundleRoutineAndFramePumpedLoads) {
    store->addBundle("lua/main", {{"first", AssetKind::Text, "script"}});
    store->addBundle("ui/x", {{"x", AssetKind::Texture, encodePng(1, 1, {0, 0, 0, 0})}});
    std::vector<std::string> got;
    auto record = [&](std::shared_ptr<TextAsset> t) { got.push_back(t ? std::string(t->text()) : "<none>"); };
    // The routine takes the full bundle path, not a resource name, so the path is built first.
    // Like the asynchronous load, it accepts an asset whose name differs from the path.
    mgr->startRoutine(
        mgr->loadAssetBunle<TextAsset>(ResMgr::getHotFixPath("lua/main", ResType::Resource), record));
    mgr->startRoutine(
        mgr->loadAssetBunle<TextAsset>(ResMgr::getHotFixPath("ui/x", ResType::Resource), record));
    mgr->startRoutine(mgr->loadAssetBunle<TextAsset>("/p/none.assetbundle", record));
    // The manager's per-frame step completes asynchronous text loads too.
    store->addText("data/tc_item", "table");
    // The test does not call update on the store, so this callback can arrive only if the manager
    // pumps the store in its frame step.
    ResMgr::LoadAsync("data/tc_item", record);
    frames(3);
    // The order is that of completion and not of request: the text load was asked for last and
    // arrives first, and the three routines follow in the order they were started.
    EXPECT_EQ(got, (std::vector<std::string>{"table", "script", "<none>", "<none>"}));
}

TEST_F(ResMgrComponentTest, CreatedAudioMaterialsAndTemplatesAreUnloadedOnceNothingHoldsThem) {
    // A 0.5 s silent WAV, a material and a template, each as a hot-fix bundle.
    std::string wav = "RIFF";
    // WAV header numbers are little-endian, so the lowest byte is written first whatever the
    // host's byte order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // The RIFF size leaves out the first 8 bytes of the file, so it is the remaining 36 header
    // bytes plus 8000 bytes of samples.
    u32(36 + 8000);
    wav += "WAVEfmt ";
    u32(16);
    // The length is passed because the text contains zero bytes, at which a plain C string would
    // end.
    wav += std::string("\x01\x00\x01\x00", 4);
    u32(8000);
    // Bytes per second are 8000 samples times 2 bytes, or 16000. The 8000 data bytes therefore
    // last 0.5 s, which the length check below expects.
    u32(16000);
    wav += std::string("\x02\x00\x10\x00", 4);
    wav += "data";
    u32(8000);
    wav.append(8000, '\0');
    store->addBundle("audio/effect/btn_click", {{"btn_click", AssetKind::AudioClip, wav}});
    store->addBundle("materials/glow",
                     {{"glow", AssetKind::Material, R"({"shader": "Particles/Additive"})"}});
    store->addBundle("Effects/Prefabs/spark",
                     {{"spark", AssetKind::Prefab, R"({"name": "spark", "renderer": {"materials": [{}]}})"}});

    auto clip = CreateObj::createAudio("audio/effect/btn_click");
    auto material = CreateObj::createMaterial("materials/glow");
    engine::runtime::GameObject* spark = CreateObj::createPrefab("Effects/Prefabs/spark");
    ASSERT_TRUE(clip && material && spark);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(material->shader()->name(), "Particles/Additive");
    EXPECT_EQ(spark->name(), "spark");
    EXPECT_EQ(CreateObj::createPrefab("Effects/Prefabs/none"), nullptr);
    auto sparkMaterial = spark->getComponent<engine::runtime::Renderer>()->materials.at(0);
    // A weak pointer observes the material without keeping it alive, so it can show later whether
    // the unload freed it.
    std::weak_ptr<engine::runtime::Material> weakSparkMaterial = sparkMaterial;

    // The first unload runs while everything is in use and must leave it alone. Without this step
    // the test could not tell a correct unload from one that drops assets too early.
    ResMgr::UnloadUnusedAssets();
    EXPECT_FALSE(clip->released());
    EXPECT_FALSE(material->released());
    EXPECT_FALSE(sparkMaterial->released());  // the object made from the template holds it

    std::weak_ptr<engine::audio::AudioClip> weakClip = clip;
    std::weak_ptr<engine::runtime::Material> weakMaterial = material;
    clip.reset();
    material.reset();
    // The test's own reference has to go as well, or it would keep the material alive after the
    // object is destroyed.
    sparkMaterial.reset();
    spark->destroy();
    // A frame is run so that the destruction takes effect and the object lets go of its material
    // before the unload looks for unused assets.
    frames(1);
    ResMgr::UnloadUnusedAssets();
    EXPECT_TRUE(weakClip.expired());
    EXPECT_TRUE(weakMaterial.expired());
    EXPECT_TRUE(weakSparkMaterial.expired());
}

TEST_F(ResMgrComponentTest, GcCollectsEveryScriptEnvironment) {
    // The environment is created on its own and not handed to ResMgr, so GC has to reach script
    // states it was not told about.
    engine::script::LuaState env;
    // The 20000 small tables become unreachable when the global is cleared, which leaves plenty
    // for a collection to free.
    ASSERT_TRUE(env.run("garbage = {} for i = 1, 20000 do garbage[i] = {i} end garbage = nil", "fill"));
    const int before = env.memoryKilobytes();
    ResMgr::GC();
    // Exact memory use depends on the interpreter, so the check asks for a drop below half and not
    // for a fixed figure.
    EXPECT_LT(env.memoryKilobytes(), before / 2);
}
