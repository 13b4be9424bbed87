/*
 * Counts the users of UI packages and checks that a package is added to the toolkit on first use
 * and removed when its last counted user goes. Most tests run the manager against a fake host that
 * records each call; the toolkit tests attach ResMgr to a real engine UI instead. Package content
 * comes from an in-memory store, either as a description text or as a hot-fix bundle, which the
 * manager holds as long as the package is in use. ResMgr is global, so a test that attaches a host
 * or UI has to detach it before that object is destroyed.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/resources/CreateObj.h"
#include "content/resources/ResMgr.h"
#include "content/resources/UIPackageMgr.h"
#include "core/DebugTool.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Component.h"
#include "engine/ui/Ui.h"

using namespace vell::content;
using engine::assets::AssetKind;
using vell::core::DebugTool;

namespace {

// A toolkit that keeps packages by path: adding a path already added loads nothing.
class FakeHost : public UiPackageHost {
  public:
    void addPackage(std::string_view path, const ItemLoader& loader) override {
        if (!loaded.insert(std::string(path)).second) return;
        ++loads[std::string(path)];
        auto description = loader(std::string(path) + "_fui");
        descriptions.push_back(description ? std::string(description->as<engine::assets::TextAsset>()->text())
                                           : "<none>");
    }
    // Unlike the other overload this one doesn't skip a path already present, so a repeated call
    // would show up in `loads` and `fromBundle`.
    void addPackage(std::string_view path, engine::assets::AssetBundle& bundle) override {
        loaded.insert(std::string(path));
        ++loads[std::string(path)];
        fromBundle.push_back(bundle.assetNames().empty() ? "" : bundle.assetNames().front());
    }
    // Every call is noted, even for a path that was not loaded, so the tests can see surplus
    // removals.
    void removePackage(std::string_view path) override {
        loaded.erase(std::string(path));
        removed.emplace_back(path);
    }

    std::set<std::string> loaded;
    std::map<std::string, int> loads;
    std::vector<std::string> descriptions;
    std::vector<std::string> fromBundle;
    std::vector<std::string> removed;
};

class UiPackageCountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        store = owned.get();
        ResMgr::setStore(std::move(owned));
        DebugTool::isOpen() = true;
        // Lines of every level are kept, not just errors, and `logged` searches them for a part of
        // the text.
        DebugTool::setSink([this](auto, std::string_view line, std::string_view) { log.emplace_back(line); });
    }
    void TearDown() override { DebugTool::setSink({}); }
    bool logged(std::string_view text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    engine::assets::MemoryAssetStore* store = nullptr;
    // `host` has to be declared before `packages`, which is built with a reference to it: members
    // are constructed in this order and destroyed in reverse.
    FakeHost host;
    UIPackageMgr packages{host};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(UiPackageCountTest, TwoWindowsOfOnePackageShareItUntilTheLastGoes) {
    store->addText("bnd/union_fui", "union description");
    packages.AddPackage("bnd/union", true);
    packages.AddPackage("bnd/union", true);
    EXPECT_EQ(packages.useCount("bnd/union"), 2);
    // The second window raised the count to 2 without another load.
    EXPECT_EQ(host.loads["bnd/union"], 1);
    EXPECT_EQ(host.descriptions, std::vector<std::string>{"union description"});  // read through the lookup

    packages.removePackResCount("bnd/union");
    EXPECT_TRUE(host.loaded.count("bnd/union"));
    packages.removePackResCount("bnd/union");
    EXPECT_FALSE(host.loaded.count("bnd/union"));
    EXPECT_EQ(packages.useCount("bnd/union"), 0);  // the entry stays at 0
    EXPECT_TRUE(logged("removePackage=====bnd/union"));

    // The entry left at 0 must not be taken for a loaded package: the host is asked again, and the
    // count goes from 0 to 1.
    packages.AddPackage("bnd/union", true);  // a third window loads it again, counting from 0
    EXPECT_EQ(host.loads["bnd/union"], 2);
    EXPECT_EQ(packages.useCount("bnd/union"), 1);
}

TEST_F(UiPackageCountTest, CountingRulesForUncountedAndUnknownPaths) {
    packages.AddPackage("bnd/effects", false);
    // No value means the path was never counted, while 0 means it was counted and all its users
    // are gone. Releases act on a counted path only.
    EXPECT_EQ(packages.useCount("bnd/effects"), std::nullopt);
    packages.removePackResCount("bnd/effects");  // never counted: no change, no removal
    packages.removePackResCount("bnd/never");
    EXPECT_TRUE(host.removed.empty());
    EXPECT_TRUE(host.loaded.count("bnd/effects"));

    // Counts a use without adding the package to the host. The first release takes the count from
    // 1 to 0 and triggers the removal; the second finds 0 and must neither go negative nor remove
    // again.
    packages.addPackResCount("bnd/x");
    packages.removePackResCount("bnd/x");
    packages.removePackResCount("bnd/x");  // more releases than uses: removed once, stays at 0
    EXPECT_EQ(host.removed, std::vector<std::string>{"bnd/x"});
    EXPECT_EQ(packages.useCount("bnd/x"), 0);

    packages.AddPackage("nopath", true);  // refused: no package name
    EXPECT_EQ(packages.useCount("nopath"), std::nullopt);
    EXPECT_FALSE(host.loaded.count("nopath"));
    // The name is the part between the first and the second slash, so a path without a slash has
    // none, which is why "nopath" was refused above.
    EXPECT_EQ(UIPackageMgr::packageNameOf("bnd/union"), "union");
    EXPECT_EQ(UIPackageMgr::packageNameOf("bnd/union/extra"), "union");
    EXPECT_EQ(UIPackageMgr::packageNameOf("bnd"), "");
}

TEST_F(UiPackageCountTest, AHotFixBundleIsReadOnceWhileHeldAndUnloadedWithThePackage) {
    store->addBundle("bnd/union", {{"union_fui", AssetKind::Text, "downloaded"}});
    // The manager looks for the bundle below the store's persistent folder, here "/p", before it
    // turns to the built-in description.
    const std::string file = "/p/Assets/Resources/bnd/union.assetbundle";
    packages.AddPackage("bnd/union", true);
    packages.AddPackage("bnd/union", true);
    EXPECT_EQ(std::count(store->opened.begin(), store->opened.end(), file), 1);
    EXPECT_EQ(host.fromBundle, std::vector<std::string>{"union_fui"});
    // Held bundles are looked up by package name, "union", while use counts are looked up by the
    // full path.
    EXPECT_TRUE(packages.holdsBundle("union"));

    packages.removePackResCount("bnd/union");
    EXPECT_TRUE(packages.holdsBundle("union"));
    packages.removePackResCount("bnd/union");
    EXPECT_FALSE(packages.holdsBundle("union"));
    EXPECT_FALSE(host.loaded.count("bnd/union"));

    // The bundle was let go with the package, so using it again has to open the file a second
    // time.
    packages.AddPackage("bnd/union", true);
    EXPECT_EQ(std::count(store->opened.begin(), store->opened.end(), file), 2);
    EXPECT_TRUE(packages.holdsBundle("union"));
}

TEST_F(UiPackageCountTest, AnInvalidHotFixBundleIsLoggedAndAddsNothing) {
    store->files["/p/Assets/Resources/bnd/shop.assetbundle"] = "not a bundle";
    packages.AddPackage("bnd/shop", true);
    // The fake host marks a path as loaded even without a description, so an absent path proves
    // that the host was not called at all.
    EXPECT_FALSE(host.loaded.count("bnd/shop"));
    EXPECT_FALSE(packages.holdsBundle("shop"));
    EXPECT_TRUE(logged("invalid hot-fix bundle of bnd/shop"));
}

TEST_F(UiPackageCountTest, ResMgrAddsPackagesOnceTheUiIsAttached) {
    ResMgr::AddPackage("bnd/common", true);  // before: logged only
    EXPECT_TRUE(host.loaded.empty());
    ResMgr::setPackageHost(&host);
    ResMgr::AddPackage("bnd/common", true);
    EXPECT_TRUE(host.loaded.count("bnd/common"));
    // The count is 1 and not 2: the call made before the host was attached is neither counted nor
    // repeated later.
    EXPECT_EQ(ResMgr::packages()->useCount("bnd/common"), 1);
    // The host is a member of the fixture, so ResMgr has to let go of it before the test object is
    // destroyed.
    ResMgr::setPackageHost(nullptr);
    EXPECT_EQ(ResMgr::packages(), nullptr);
}

namespace {

constexpr const char* kUnion = R"({"id": "pkgu0001", "name": "union",
  "items": [{"id": "it01", "name": "Main", "size": [100, 50],
             "children": [{"kind": "text", "name": "txt_title", "size": [100, 20]}]}]})";

// The real toolkit: an engine with a UI, the resource manager attached to its packages.
class UiPackageToolkitTest : public UiPackageCountTest {
  protected:
    void SetUp() override {
        // The base SetUp comes first because it installs the store that the packages are read
        // from.
        UiPackageCountTest::SetUp();
        engine = std::make_unique<engine::runtime::Engine>();
        ui = &engine->createObject("ui").addComponent<engine::ui::Ui>();
        ui->setInputEnabled(false);
        ResMgr::attachUi(&ui->packages());
    }
    void TearDown() override {
        // ResMgr is detached while the UI still exists, since the packages it was given belong to
        // a component of the engine destroyed on the next line.
        ResMgr::attachUi(nullptr);
        engine.reset();
        UiPackageCountTest::TearDown();
    }

    std::unique_ptr<engine::runtime::Engine> engine;
    engine::ui::Ui* ui = nullptr;
};

}  // namespace

TEST_F(UiPackageToolkitTest, PackagesReachTheToolkitByPathOrFromTheirBundle) {
    store->addText(engine::ui::Packages::descriptionName("bnd/union"), kUnion);
    ResMgr::AddPackage("bnd/union", true);
    ResMgr::AddPackage("bnd/union", true);
    ASSERT_NE(ui->packages().byPath("bnd/union"), nullptr);
    // Objects are made by package name and item name, not by the path the package was added under.
    auto made = CreateObj::createNewObject("union", "Main");
    ASSERT_TRUE(made);
    EXPECT_NE(made->as<engine::ui::Component>(), nullptr);
    EXPECT_NE(made->as<engine::ui::Component>()->getChild("txt_title"), nullptr);
    EXPECT_TRUE(CreateObj::createNewObject(engine::ui::Kind::Loader));
    ResMgr::packages()->removePackResCount("bnd/union");
    EXPECT_NE(ui->packages().byPath("bnd/union"), nullptr);
    ResMgr::packages()->removePackResCount("bnd/union");
    EXPECT_EQ(ui->packages().byPath("bnd/union"), nullptr);
    EXPECT_FALSE(CreateObj::createNewObject("union", "Main"));

    // From a hot-fix bundle: its main asset, else the asset named like the description file.
    store->addBundle("bnd/shop", {{"x", AssetKind::Text, "?"},
                                  {"shop.ui.json", AssetKind::Text,
                                   R"({"id": "pkgs0001", "name": "shop", "items": []})"}});
    ResMgr::AddPackage("bnd/shop", true);
    ASSERT_NE(ui->packages().byPath("bnd/shop"), nullptr);
    EXPECT_EQ(ui->packages().byPath("bnd/shop")->name(), "shop");
    ResMgr::packages()->removePackResCount("bnd/shop");
    EXPECT_EQ(ui->packages().byName("shop"), nullptr);
    EXPECT_FALSE(ResMgr::packages()->holdsBundle("shop"));
}

TEST_F(UiPackageToolkitTest, PanelsGoOnAGivenOrANewSceneObject) {
    auto& window = engine->createObject("window");
    auto& panel = CreateObj::createPanel(&window);
    EXPECT_EQ(&panel.gameObject(), &window);
    // Without a scene object to sit on, the panel gets a new one, which has no parent.
    auto& fresh = CreateObj::createPanel(nullptr);
    EXPECT_NE(&fresh.gameObject(), &window);
    EXPECT_EQ(fresh.gameObject().parent(), nullptr);
}

TEST_F(UiPackageCountTest, ClearBundleUnloadsAGroupWithItsObjects) {
    store->addBundle("ui/login", {{"bg", AssetKind::Text, "x"}});
    auto bundle = ResMgr::getBundleRes("/p/Assets/Resources/ui/login.assetbundle");
    ASSERT_TRUE(bundle);
    auto asset = bundle->load("bg");
    // The bundle is moved into the group below, so this plain pointer is kept to ask for its
    // state. It is not used after the group is cleared, as the group owned the bundle.
    auto* held = bundle.get();
    ResMgr::assetsBundles()["LOGIN"].push_back(std::move(bundle));
    ResMgr::clearBundle("Enter");  // another group: nothing
    EXPECT_FALSE(held->unloaded());
    ResMgr::clearBundle("LOGIN");
    // The test still shares ownership of the asset, so the object exists, but its content was
    // released along with the bundle.
    EXPECT_TRUE(asset->released());
    EXPECT_FALSE(ResMgr::assetsBundles().count("LOGIN"));
    ResMgr::clearBundle("LOGIN");  // twice: harmless

    // This asset was made by hand and did not come from a lookup, so there are no other holds and
    // a single clearRes releases it.
    auto other = std::make_shared<engine::assets::TextAsset>("t", "text");
    ResMgr::clearRes(other);
    EXPECT_TRUE(other->released());
    ResMgr::clearRes(nullptr);
}
