/*
 * Checks the start of the UI manager and the stage it builds: component classes bound to package
 * items, the package owner attached to ResMgr, modal windows over their backgrounds, panels made
 * for scripts, and screen scaling. The first fixture gives ResMgr a memory store; the second also
 * registers the components and loads the built-in "common" package, in that order, so that items
 * are created with their bound classes. Several tests act through the manager and then read the
 * result from the engine's own root, factory or probe.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/ResMgr.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ObjectFactory.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "tests/ui/WindowFixture.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/framework/NetLoadingUIView.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgrScript.h"
#include "ui/widgets/MessageBoxUIView.h"

using namespace vell::ui;
using namespace vell::ui::test;
using vell::content::ResMgr;

namespace {

struct UIMgrStartTest : WindowFixture {
    UIMgrStartTest() {
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        // The raw pointer is taken before ownership moves to ResMgr. It is for filling the store
        // and must not be used once another store has been set.
        store = owned.get();
        ResMgr::setStore(std::move(owned));
    }
    engine::assets::MemoryAssetStore* store = nullptr;
};

TEST_F(UIMgrStartTest, ComponentRegistrationBindsEveryPackageAndAttachesTheUi) {
    // Empty until registration, so the non-null check further down shows that registration
    // attached it.
    EXPECT_EQ(ResMgr::packages(), nullptr);
    ui->regisiterComponents();
    const auto& factory = engine::ui::Ui::get().factory();
    for (const auto& binder : Bnd::startupBinders())
        for (const auto& info : binder.classes())
            ASSERT_TRUE(factory.hasExtension(info.url)) << info.className;
    // The framework's own subclasses replace the generated classes of their items.
    engine::ui::Ui::get().packages().addFromText("bnd/common", *Bnd::builtinPackage("bnd/common"));
    // An item can be created only once its package is loaded, hence the package added just before.
    auto slider = engine::ui::Ui::get().factory().createFromUrl(Bnd::common::UISlider::URL);
    EXPECT_NE(dynamic_cast<vell::ui::SliderCom*>(slider.get()), nullptr);
    auto spine = engine::ui::Ui::get().factory().createFromUrl(Bnd::common::UISpineLoader::URL);
    EXPECT_NE(dynamic_cast<vell::ui::SpineLoader*>(spine.get()), nullptr);
    ASSERT_NE(ResMgr::packages(), nullptr);
    ResMgr::AddPackage("bnd/common", true);
    EXPECT_EQ(ResMgr::packages()->useCount("bnd/common"), 1);
    ui->destroy();  // the stage goes: nothing may point at its packages any more
    EXPECT_EQ(ResMgr::packages(), nullptr);
}

TEST_F(UIMgrStartTest, DestroyGroupDropsTexturesThatAreGone) {
    reg<HeroWin>(ViewType::Hero);
    show(ViewType::Hero);
    // The test keeps its own reference, so it can release the texture while the cache still has an
    // entry for it.
    auto native =
        std::make_shared<engine::assets::Texture>("gone", 1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
    auto kept =
        std::make_shared<engine::assets::Texture>("kept", 1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
    store->resources["ui/bg/gone"] = native;
    store->resources["ui/bg/kept"] = kept;
    auto& cache = ResMgr::textures();
    ASSERT_NE(cache.loadResource("ui/bg/gone"), nullptr);
    ASSERT_NE(cache.loadResource("ui/bg/kept"), nullptr);
    native->release();  // unloaded with its bundle
    // Two of the three types were never registered here, and naming them must do no harm. The same
    // call also sweeps the texture cache.
    ui->DestroyWindow({ViewType::Hero, ViewType::HeroInfo, ViewType::HeroPetEquip});
    EXPECT_EQ(window(ViewType::Hero), nullptr);
    EXPECT_EQ(cache.entry("ui/bg/gone"), nullptr);
    ASSERT_NE(cache.entry("ui/bg/kept"), nullptr);
    // The single load above is the one use counted. A texture that is still alive keeps its entry
    // even though a window group was destroyed.
    EXPECT_EQ(cache.entry("ui/bg/kept")->count, 1);
    // Gives back that use, since the cache is reached through a static call and would carry the
    // entry past this test.
    cache.disposeNTexture("ui/bg/kept");
}

// The stage with the built-in "common" package: modal backgrounds, panels made for scripts, the
// screen helpers.
struct StageTest : UIMgrStartTest {
    StageTest() {
        ui->regisiterComponents();
        engine::ui::Ui::get().packages().addFromText("bnd/common", *Bnd::builtinPackage("bnd/common"));
    }
    // Gives an empty string for an unknown item. Callers comparing addresses should first check
    // that it is not empty, or two missing items would count as equal.
    static std::string itemUrl(std::string_view component) {
        const auto* item = engine::ui::Ui::get().packages().item("common", component);
        return item ? item->url() : "";
    }
    // Looks through both the game's and the engine's error lists, as a missing item may be
    // reported in either.
    bool loggedAnywhere(std::string_view text) const {
        for (const auto* log : {&errors, &engineErrors})
            for (const auto& line : *log)
                if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(StageTest, ModalWindowsShowTheirBackgroundUnderTheirOwnComponent) {
    reg<NetLoadingUIView>(ViewType::NetLoading);
    reg<MessageBoxUIView>(ViewType::MessageBox);
    ui->showNetLoading(true, false);
    ui->showMessageBox("saved");
    struct Case {
        ViewType id;
        const char* background;
        const char* own;
    };
    const Case cases[] = {
        {ViewType::NetLoading, "alphaBgWindow", "NetLoading"},
        {ViewType::MessageBox, "bgWindow", "MessageBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        ASSERT_NE(itemUrl(c.background), "") << "the built-in package has the item";
        auto* w = window(c.id);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->originPanel(), nullptr);
        const auto* background = w->originPanel()->content();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->resourceUrl(), itemUrl(c.background));
        // The background spans the full design width of 750, whatever the size of the window's own
        // component.
        EXPECT_EQ(background->width(), 750);
        ASSERT_NE(w->gui(), nullptr);
        EXPECT_EQ(w->gui()->resourceUrl(), itemUrl(c.own));
        EXPECT_EQ(w->gui()->parent(), background->parent()) << "above the background, in the same container";
    }
    EXPECT_FALSE(loggedAnywhere("no UI item"));
}

// What a modal window's background draws: the message box's one dark cover over the whole screen, the
// waiting spinner's nothing (the screen shows through until the spinner itself shows); no panel of its
// own. Both take a tap anywhere on the screen away from what lies under them.
TEST_F(StageTest, ModalBackgroundsDrawOnlyTheirCover) {
    reg<NetLoadingUIView>(ViewType::NetLoading);
    reg<MessageBoxUIView>(ViewType::MessageBox);
    ui->showNetLoading(false, false);
    ui->showMessageBox("saved");
    const struct {
        ViewType id;
        std::size_t covers;
    } cases[] = {{ViewType::NetLoading, 0}, {ViewType::MessageBox, 1}};
    for (const auto& c : cases) {
        auto* w = window(c.id);
        ASSERT_TRUE(w && w->originPanel() && w->originPanel()->content());
        auto& background = *w->originPanel()->content();
        // Component entries only group their children, so they are left out and what remains is
        // what actually puts ink on the screen.
        std::vector<engine::runtime::PixelRect> inked;
        for (const auto& e : engine::ui::probe::drawnOf(background))
            if (e.kind != engine::ui::Kind::Component) inked.push_back(e.rect);
        ASSERT_EQ(inked.size(), c.covers) << engine::ui::probe::dump(background);
        for (const auto& r : inked) EXPECT_TRUE(r.width == 750 && r.height == 1334);
        // A point near the lower left corner, far from a centred box. Either the background or a
        // direct child of it may take the tap.
        auto* hit = background.hitTest({10, 1300});
        EXPECT_TRUE(hit && (hit == &background || hit->parent() == &background)) << static_cast<int>(c.id);
    }
}

TEST_F(StageTest, PanelsForScriptsSitUnderTheStageWithTheirOwnOrder) {
    auto* low = ui->createPanelUI("guide", 5);
    auto* high = ui->createPanelUI("effect", 300);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    // The depths 5 and 300 show that each panel keeps the order it was given and does not get one
    // from the sequence of creation.
    for (auto [panel, name, depth] : {std::tuple{low, "guide", 5}, std::tuple{high, "effect", 300}}) {
        SCOPED_TRACE(name);
        auto& object = panel->gameObject();
        EXPECT_EQ(object.name(), name);
        EXPECT_EQ(object.parent(), ui->mainUI());
        EXPECT_EQ(object.layer(), engine::runtime::layerFromName("UI"));
        EXPECT_EQ(object.localScale().x, 1);
        EXPECT_EQ(panel->sortingOrder(), depth);
        EXPECT_EQ(panel->fitScreen(), engine::ui::FitScreen::None);
    }
}

TEST_F(StageTest, ScreenHelpersMatchTheScreenHeightOrEitherSide) {
    auto& root = engine::ui::Ui::get().root();
    root.setScreenSize(750, 2668);  // twice as tall as the design
    struct Case {
        bool horizontal;
        engine::ui::ScreenMatchMode mode;
        float scale;
    };
    // The screen is 750 x 2668 against a design of 750 x 1334, so the width ratio is 1 and the
    // height ratio 2. Matching the height gives scale 2 and a root height of 2668 / 2 = 1334.
    // Matching either side takes the smaller ratio, 1, and leaves the root 2668 high.
    const Case cases[] = {
        {true, engine::ui::ScreenMatchMode::MatchHeight, 2},
        {false, engine::ui::ScreenMatchMode::MatchWidthOrHeight, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.horizontal ? "horizontal" : "vertical");
        c.horizontal ? ui->setScreenHorizontal(750, 1334) : ui->setScreenVertical(750, 1334);
        EXPECT_EQ(root.designSize().x, 750);
        EXPECT_EQ(root.designSize().y, 1334);
        EXPECT_EQ(root.matchMode(), c.mode);
        EXPECT_FLOAT_EQ(root.contentScale(), c.scale);
        EXPECT_FLOAT_EQ(root.height(), 2668 / c.scale);
    }
}

TEST_F(StageTest, ScriptsScaleTheScreenAndMakePanels) {
    engine::script::LuaState env;
    // Has to come before the script runs, because it provides the vell.ui table used there.
    openWindowLibrary(env);
    ASSERT_TRUE(env.run(R"(
        local UIMgr = vell.ui.UIMgr
        UIMgr.setScreenHorizontal(1334, 750)
        panel = UIMgr.createPanelUI("story", 7)
    )",
                        "stage"))
        << env.lastError();
    auto& root = engine::ui::Ui::get().root();
    EXPECT_EQ(root.designSize().x, 1334);
    EXPECT_EQ(root.matchMode(), engine::ui::ScreenMatchMode::MatchHeight);
    lua_getglobal(env.raw(), "panel");
    // The script left the panel in a global, which is how it is reached here. The cast holds only
    // while the binding hands over the panel's own address and not a block that wraps a pointer to
    // it.
    auto* panel = static_cast<engine::ui::Panel*>(lua_touserdata(env.raw(), -1));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), "story");
    EXPECT_EQ(panel->sortingOrder(), 7);
    // Runs in the same Lua state and must undo the horizontal mode set by the first script.
    ASSERT_TRUE(env.run("vell.ui.UIMgr.setScreenVertical(750, 1334)", "stage"));
    EXPECT_EQ(root.matchMode(), engine::ui::ScreenMatchMode::MatchWidthOrHeight);
}

}  // namespace
