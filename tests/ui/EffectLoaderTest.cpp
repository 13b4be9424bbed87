/*
 * Drives the effect loader through its URL, visibility, group and dispose calls and checks what it
 * asks of the effect service. The fake service and the effect objects it hands out write to one
 * shared list, so a single ordered expectation covers creating, playing, stopping and destroying.
 * The loader class holds the service in a static setting, so the fixture installs the fake before
 * it builds a loader and takes it back at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/UiFixture.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/bindings/common/commonBindings.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Records what the loader asks of the effect service and of its effect objects.
class FakeEffects : public Bnd::common::LoaderEffects {
  public:
    class Effect : public Bnd::common::LoaderEffect {
      public:
        explicit Effect(std::vector<std::string>& calls) : calls_(calls) {}
        void play(float seconds) override {
            // std::to_string writes six decimals, so 2.5 becomes "2.500000" and the first three
            // characters give "2.5".
            calls_.push_back("play " + std::to_string(seconds).substr(0, 3));
        }
        void playLoop() override { calls_.push_back("loop"); }
        void stop() override { calls_.push_back("stop"); }

      private:
        std::vector<std::string>& calls_;
    };

    Bnd::common::LoaderEffect* CreateEffect(engine::ui::Graph& parent, const std::string& url) override {
        // The suffix appears only if the loader passed its graph named mc, so the expected strings
        // check the parent too.
        calls.push_back("create " + url + (parent.name() == "mc" ? " in mc" : ""));
        effects.push_back(std::make_unique<Effect>(calls));
        // The loader gets a borrowed pointer. It stays valid for the whole test, because
        // DestroyEffect here notes the call and frees nothing.
        return effects.back().get();
    }
    void DestroyEffect(const std::string& url) override { calls.push_back("destroy " + url); }

    std::vector<std::string> calls;
    // Declared after the list its effects refer to, so the effects are destroyed first.
    std::vector<std::unique_ptr<Effect>> effects;
};

class EffectLoaderTest : public engine::ui::testing::UiTest {
  protected:
    EffectLoaderTest() {
        ui->packages().addFromText("bnd/common", *Bnd::builtinPackage("bnd/common"));
        Bnd::common::commonBinder::BindAll();
        Bnd::common::UIEffectLoader::setEffects(&effects);
        loader = Bnd::common::UIEffectLoader::CreateInstance();
    }
    // Runs before the members are destroyed, so the static setting does not keep a pointer to a
    // dead service.
    ~EffectLoaderTest() override { Bnd::common::UIEffectLoader::setEffects(nullptr); }

    FakeEffects effects;
    std::unique_ptr<Bnd::common::UIEffectLoader> loader;
};

TEST_F(EffectLoaderTest, PlaysWhileDisplayedAndStopsWhenHidden) {
    struct Case {
        const char* name;
        float time;
        std::vector<bool> shown;  // the visible flag, set in turn
        std::vector<std::string> calls;
    };
    const std::string path = "Effects/Prefabs/role_btn_tips_up";
    // A hide before the first showing makes no call. In the third case the first show creates and
    // loops, the hide stops, and the second show only loops again: the object is kept.
    const std::vector<Case> cases = {
        {"hidden before ever shown", 0, {false}, {}},
        {"loops until hidden", 0, {false, true, false}, {"create " + path + " in mc", "loop", "stop"}},
        {"one object played twice, stopped once",
         0,
         {false, true, false, true},
         {"create " + path + " in mc", "loop", "stop", "loop"}},
        {"a play time plays once per showing",
         2.5f,
         {false, true, false, true},
         {"create " + path + " in mc", "play 2.5", "stop", "play 2.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effects.calls.clear();
        // The assignment destroys the previous loader after the list was cleared, so the exact
        // lists also show that this makes no calls.
        loader = Bnd::common::UIEffectLoader::CreateInstance();
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(loader->mc, nullptr);
        loader->setURL("role_btn_tips_up", c.time, false);
        EXPECT_EQ(loader->url, path);
        for (bool shown : c.shown) loader->setVisible(shown);
        EXPECT_THAT(effects.calls, ElementsAreArray(c.calls));
        EXPECT_EQ(loader->isInit, c.calls.size() > 0);
    }
}

TEST_F(EffectLoaderTest, AGroupHoldingTheLoaderShowsAndHidesItsEffect) {
    engine::ui::Component holder;
    auto& group = holder.add(std::make_unique<engine::ui::Group>());
    // The holder owns the loader from here on and the fixture's pointer is null.
    auto& held = holder.add(std::move(loader));
    held.setURL("glow", 0, true);
    held.setGroup(&group);
    group.setVisible(false);
    group.setVisible(true);
    group.setVisible(false);
    EXPECT_THAT(effects.calls, ElementsAre("create Effects/Prefabs/glow in mc", "loop", "stop"));
}

TEST_F(EffectLoaderTest, DisposeStopsAndDropsThePooledEffectsOnlyAfterAShowing) {
    loader->setURL("glow", 0, false);
    loader->dispose();
    EXPECT_THAT(effects.calls, IsEmpty());

    auto shown = Bnd::common::UIEffectLoader::CreateInstance();
    shown->setURL("glow", 0, false);
    shown->setVisible(false);
    shown->setVisible(true);
    // Leaves just the calls that dispose itself makes.
    effects.calls.clear();
    shown->dispose();
    EXPECT_THAT(effects.calls, ElementsAre("stop", "destroy Effects/Prefabs/glow"));
    EXPECT_TRUE(shown->isInit);
}

TEST_F(EffectLoaderTest, WithoutTheEffectServiceShowingDoesNothing) {
    Bnd::common::UIEffectLoader::setEffects(nullptr);
    loader->setURL("glow", 0, false);
    loader->setVisible(false);
    loader->setVisible(true);
    loader->setVisible(false);
    EXPECT_THAT(effects.calls, IsEmpty());
    EXPECT_FALSE(loader->effectObj);
}

}  // namespace
