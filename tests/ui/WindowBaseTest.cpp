/*
 * Creates windows and sub-views on engine objects and checks their root component, scaling, notch
 * offset, first frame and resource use. addComponent sets up the window, so gui() can be read as
 * soon as it returns, while frames(n) is needed for per-frame work. The resource tests put an
 * in-memory store and the UI packages behind ResMgr, then compare reference counts before and
 * after a window is destroyed or a sub-view disposed. The widgets are locals of the test, so the
 * counts drop while the widgets themselves still exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/resources/ResMgr.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Ui.h"
#include "tests/engine/UiFixture.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/BaiscViewController.h"
#include "ui/framework/GameTool.h"

using namespace vell::ui;
using namespace vell::ui::test;

namespace {

// The collider mode is a template argument, so one definition gives a separate window type for
// each mode. The package and component names must match a loaded package, which WindowBaseTest
// adds before a window is created.
template <UIWindowColliderMode M>
struct PanelWindow : UIWindowBase {
    void SetWindowId() override { setID(ViewType::Bag); }
    void InitWindowData() override {
        packageName = "common";
        componentName = "Panel";
        windowData.colliderMode = M;
    }
    void initWindowStyles() override { ++styles; }
    int styles = 0;
};

struct WindowBaseTest : WindowFixture {
    WindowBaseTest() {
        engine::ui::Ui::get().packages().addFromText("bnd/common", engine::ui::testing::kCommonPackage);
    }
};

TEST_F(WindowBaseTest, RootComponentWithAndWithoutBackground) {
    auto& plain = engine().createObject("a").addComponent<PanelWindow<UIWindowColliderMode::None>>();
    ASSERT_NE(plain.gui(), nullptr);
    // Without a background the component is itself the panel's content and initWindowStyles is not
    // called. With one, the content is something else, the component is still named Panel, and the
    // styles hook runs once.
    EXPECT_EQ(plain.gui(), plain.originPanel()->content());
    EXPECT_EQ(plain.styles, 0);

    auto& backed = engine().createObject("b").addComponent<PanelWindow<UIWindowColliderMode::WithBg>>();
    EXPECT_EQ(backed.styles, 1);
    ASSERT_NE(backed.gui(), nullptr);
    EXPECT_EQ(backed.gui()->name(), "Panel");
    EXPECT_NE(backed.gui(), backed.originPanel()->content());
}

TEST_F(WindowBaseTest, ThePanelIsScaledBackToOneEveryFrame) {
    auto& window = engine().createObject("a").addComponent<PanelWindow<UIWindowColliderMode::None>>();
    ASSERT_NE(window.originPanel(), nullptr);
    auto& object = window.originPanel()->gameObject();
    object.setLocalScale({2, 2, 1});
    frames(1);
    EXPECT_FLOAT_EQ(object.localScale().x, 1);
    EXPECT_FLOAT_EQ(object.localScale().y, 1);
}

TEST_F(WindowBaseTest, NotchAdaptationOnlyAboveTheDesignHeight) {
    // Heights on both sides of the limit: 1349 leaves the component at y 0, 1350 puts it at
    // TopFilletHeight().
    struct Case {
        int height;
        bool moved;
    } cases[] = {{1334 + 15, false}, {1334 + 16, true}};
    for (const auto& c : cases) {
        // Set before the window is created, because the offset is applied during setup and no
        // frame runs before y is read.
        UIWindowBase::screen().heightPixels = c.height;
        auto& w = engine().createObject("w").addComponent<PanelWindow<UIWindowColliderMode::None>>();
        ASSERT_NE(w.gui(), nullptr);
        EXPECT_EQ(w.gui()->y() != 0, c.moved) << c.height;
        if (c.moved) {
            EXPECT_EQ(w.gui()->y(), static_cast<float>(GameTool::TopFilletHeight()));
        }
    }
}

// A window that holds one use of the common package.
struct PackageWindow : PanelWindow<UIWindowColliderMode::None> {
    void InitWindowData() override {
        // The base call must stay, since it sets the package and component names. resURL is what
        // makes creation take a use of the package.
        PanelWindow::InitWindowData();
        resURL = "bnd/common";
    }
};

struct WindowResourcesTest : WindowBaseTest {
    WindowResourcesTest() {
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        // Taken before the move, because ResMgr then owns the store and this pointer only borrows
        // it.
        store = owned.get();
        vell::content::ResMgr::setStore(std::move(owned));
        vell::content::ResMgr::attachUi(&engine::ui::Ui::get().packages());
        for (const char* path : {"ui/bg/a", "ui/bg/b", "ui/bg/c"}) {
            auto native =
                std::make_shared<engine::assets::Texture>(path, 1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
            store->resources[path] = native;
            // A second reference, so released() can still be asked after the cache has let the
            // texture go.
            natives.push_back(native);
        }
    }
    static int count(std::string_view path) {
        const auto* e = vell::content::ResMgr::textures().entry(path);
        return e ? e->count : 0;
    }

    engine::assets::MemoryAssetStore* store = nullptr;
    std::vector<std::shared_ptr<engine::assets::Texture>> natives;
};

TEST_F(WindowResourcesTest, LoaderKeepsOneReferencePerWidget) {
    auto& w = engine().createObject("w").addComponent<PanelWindow<UIWindowColliderMode::None>>();
    engine::ui::Loader loader;
    // The steps share one loader, so each starts from what the previous one left. Going from a to
    // b turns the counts 1, 0 into 0, 1. The package item leaves both the counts and the record
    // ui/bg/b unchanged, so the empty url can still find that reference and give it back.
    struct Step {
        const char* url;
        int a, b;              // references held afterwards
        const char* recorded;  // the loader's record, or none
    } steps[] = {
        {"ui/bg/a", 1, 0, "ui/bg/a"},
        {"ui/bg/a", 1, 0, "ui/bg/a"},           // live already: nothing loaded
        {"ui/bg/b", 0, 1, "ui/bg/b"},           // the old path is given back first
        {"ui://common/Item", 0, 1, "ui/bg/b"},  // a package item takes no reference
        {"", 0, 0, nullptr},                    // gives the reference back and clears the loader
    };
    for (const auto& step : steps) {
        w.loadImge(loader, step.url);
        EXPECT_EQ(count("ui/bg/a"), step.a) << step.url;
        EXPECT_EQ(count("ui/bg/b"), step.b) << step.url;
        const auto* record = w.getResInfo(&loader);
        EXPECT_EQ(record ? record->url : "none", step.recorded ? step.recorded : "none") << step.url;
    }
    EXPECT_EQ(loader.texture(), nullptr);
    EXPECT_EQ(loader.url(), "ui://common/Item");

    engine::ui::Image image;
    w.loadImge(image, "ui://common/Item");
    EXPECT_EQ(image.url(), "ui://common/Item");
    EXPECT_EQ(w.getResInfo(&image), nullptr);
    w.loadImge(image, "ui/bg/c");
    ASSERT_NE(image.texture(), nullptr);
    EXPECT_EQ(count("ui/bg/c"), 1);
    w.DestroyWindow();
    EXPECT_EQ(count("ui/bg/c"), 0);
    EXPECT_TRUE(natives[2]->released());
}

TEST_F(WindowResourcesTest, DestroyGivesBackThePackageUseAndEveryTexture) {
    auto* packages = vell::content::ResMgr::packages();
    ASSERT_NE(packages, nullptr);
    auto& w = engine().createObject("w").addComponent<PackageWindow>();
    EXPECT_EQ(packages->useCount("bnd/common"), 1);
    engine::ui::Loader loader;
    engine::ui::Image image;
    w.loadImge(loader, "ui/bg/a");
    w.loadImge(image, "ui/bg/b");
    EXPECT_EQ(count("ui/bg/a"), 1);
    EXPECT_EQ(count("ui/bg/b"), 1);
    w.DestroyWindow();
    w.DestroyWindowEx();  // once only
    EXPECT_EQ(packages->useCount("bnd/common"), 0);
    // The window held the only use, so giving it back also unloads the package that the fixture
    // added.
    EXPECT_EQ(engine::ui::Ui::get().packages().byPath("bnd/common"), nullptr);
    EXPECT_EQ(count("ui/bg/a"), 0);
    EXPECT_EQ(count("ui/bg/b"), 0);
    EXPECT_TRUE(natives[0]->released());
    EXPECT_TRUE(natives[1]->released());
}

struct InfoPanel : BaiscViewController<engine::ui::Loader> {
    explicit InfoPanel(engine::ui::Loader* binding) : BaiscViewController(binding) {
        initData({});
        initUI();
        initEvent();
    }
    void initData(std::vector<std::any>) override {}
    void initUI() override {}
    void initEvent() override {}
};

TEST_F(WindowResourcesTest, SubViewGivesItsTexturesBackOnDispose) {
    engine::ui::Loader loader;
    engine::ui::Image image;
    InfoPanel view(&loader);
    view.loadImge(loader, "ui/bg/a");
    // The same path on the same widget takes no second reference, so the count stays 1 and a
    // single dispose brings it to 0.
    view.loadImge(loader, "ui/bg/a");
    view.loadImge(image, "ui/bg/b");
    EXPECT_EQ(count("ui/bg/a"), 1);
    EXPECT_EQ(count("ui/bg/b"), 1);
    ASSERT_NE(view.getResInfo(&image), nullptr);
    EXPECT_EQ(view.getResInfo(&image)->url, "ui/bg/b");
    view.dispose();
    EXPECT_EQ(count("ui/bg/a"), 0);
    EXPECT_EQ(count("ui/bg/b"), 0);
    EXPECT_EQ(view.getResInfo(&image), nullptr);
}

TEST_F(WindowBaseTest, FirstFrameAsksForTheSystemGuideOnce) {
    std::vector<ViewType> asked;
    // The hook is static and this lambda captures the local asked, so it is set back to nullptr
    // before the test ends.
    UIWindowBase::checkPlaySystemGuide() = [&](ViewType id) {
        asked.push_back(id);
        return false;
    };
    auto& w = engine().createObject("w").addComponent<PanelWindow<UIWindowColliderMode::None>>();
    EXPECT_TRUE(asked.empty());
    // Creation alone asks nothing. Three frames give one question, and an answer of false does not
    // make later frames ask again.
    frames(3);
    EXPECT_EQ(asked, std::vector<ViewType>{ViewType::Bag});
    EXPECT_FALSE(w.isfirstInit);
    UIWindowBase::checkPlaySystemGuide() = nullptr;
    auto& other = engine().createObject("o").addComponent<PanelWindow<UIWindowColliderMode::None>>();
    frames(1);  // without a guide manager nothing is asked
    EXPECT_FALSE(other.isfirstInit);
}

TEST_F(WindowBaseTest, BackgroundClicksAndWindowSize) {
    auto& w = engine().createObject("w").addComponent<PanelWindow<UIWindowColliderMode::WithBg>>();
    int clicks = 0;
    w.OnMouseClick([&](engine::ui::EventContext&) { ++clicks; });
    engine::ui::EventContext click;
    // Fires the container's click by hand and expects it to reach the handler given to
    // OnMouseClick.
    w.originPanel()->container().onClick().call(click);
    EXPECT_EQ(clicks, 1);

    auto& root = engine::ui::Ui::get().root();
    w.setWindowSize();
    ASSERT_NE(w.gui(), nullptr);
    EXPECT_EQ(w.gui()->width(), root.width());
    EXPECT_EQ(w.gui()->height(), root.height());
}

}  // namespace
