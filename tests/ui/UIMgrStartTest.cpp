#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/resources/ResMgr.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/ObjectFactory.h"
#include "engine/ui/Ui.h"
#include "tests/ui/WindowFixture.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/SpineLoader.h"

using namespace vell::ui;
using namespace vell::ui::test;
using vell::content::ResMgr;

namespace {

struct UIMgrStartTest : WindowFixture {
    UIMgrStartTest() {
        auto owned = std::make_unique<engine::assets::MemoryAssetStore>();
        store = owned.get();
        ResMgr::setStore(std::move(owned));
    }
    ~UIMgrStartTest() override {
        ResMgr::attachUi(nullptr);
        ResMgr::setStore(nullptr);
    }
    engine::assets::MemoryAssetStore* store = nullptr;
};

TEST_F(UIMgrStartTest, ComponentRegistrationBindsEveryPackageAndAttachesTheUi) {
    EXPECT_EQ(ResMgr::packages(), nullptr);
    ui->regisiterComponents();
    const auto& factory = engine::ui::Ui::get().factory();
    for (const auto& binder : Bnd::startupBinders())
        for (const auto& info : binder.classes())
            ASSERT_TRUE(factory.hasExtension(info.url)) << info.className;
    // The framework's own subclasses replace the generated classes of their items.
    engine::ui::Ui::get().packages().addFromText("bnd/common", *Bnd::builtinPackage("bnd/common"));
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
    ui->DestroyHero();
    EXPECT_EQ(window(ViewType::Hero), nullptr);
    EXPECT_EQ(cache.entry("ui/bg/gone"), nullptr);
    ASSERT_NE(cache.entry("ui/bg/kept"), nullptr);
    EXPECT_EQ(cache.entry("ui/bg/kept")->count, 1);
    cache.disposeNTexture("ui/bg/kept");
}

}  // namespace
