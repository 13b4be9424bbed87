/*
 * Checks that failed UI lookups leave one warning and that successful ones leave none. The fixture
 * builds a panel from the common test package and turns logged warnings into strings. The first
 * test runs a table of faulty lookups through Bnd, GameTool and the controllers and compares the
 * whole text; the second runs good lookups, and lookups on null, and expects silence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The common test package, its panel built, with every warning kept as "text @context".
class LookupReportTest : public engine::ui::testing::UiTest {
  protected:
    LookupReportTest() {
        addCommon();
        // Ownership moves from the factory's pointer to one typed Component, the type the lookups
        // here start from.
        panel.reset(static_cast<engine::ui::Component*>(ui->factory().create("common", "Panel").release()));
        listening = engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
            if (m.level == engine::runtime::LogLevel::Warning)
                warnings.push_back(std::string(m.text) + " @" + std::string(m.context));
        });
    }
    std::unique_ptr<engine::ui::Component> panel;
    std::vector<std::string> warnings;
    // Declared last, so it is destroyed first, while the warnings the listener writes to still
    // exist.
    engine::runtime::Subscription listening;
};

TEST_F(LookupReportTest, EachFaultOfALookupIsOneWarningNamingComponentPathAndWhatWasExpected) {
    struct Case {
        const char* what;
        std::function<void(engine::ui::Component&)> lookup;
        // The whole expected line, context included; one that ends in @ has an empty context.
        const char* warning;
    };
    const Case cases[] = {
        {"a missing step",
         [](auto& p) { EXPECT_EQ(Bnd::child<engine::ui::TextField>(&p, "btn_ok.nope"), nullptr); },
         "common/Panel: \"btn_ok.nope\" is missing, expected TextField @"},
        {"a step below a leaf", [](auto& p) { EXPECT_EQ(Bnd::child(&p, "txt_msg.title"), nullptr); },
         "common/Panel: \"txt_msg.title\" is missing, below a text, expected UiObject @"},
        {"another class",
         [](auto& p) { EXPECT_EQ(Bnd::as<engine::ui::List>(p.getChild("btn_ok")), nullptr); },
         "common/Panel: \"btn_ok\" is a common/Item, expected List @"},
        {"a missing controller", [](auto& p) { EXPECT_EQ(Bnd::controller(&p, "cNope"), nullptr); },
         "common/Panel: \"controller cNope\" is missing, expected a controller @"},
        {"a page by name", [](auto& p) { p.getController("cType")->setSelectedPage("three"); },
         "common/Panel: \"controller cType\" is of the pages \"one\", \"two\", expected page \"three\" @"},
        {"a page by index", [](auto& p) { p.getController("cType")->setSelectedIndex(2); },
         "common/Panel: \"controller cType\" is of the pages \"one\", \"two\", expected page 2 @"},
        {"a variable no place shows",
         [](auto& p) {
             // The text has a place for label only, so value finds nowhere to show its 3.
             vell::ui::GameTool::setText(*Bnd::child<engine::ui::TextField>(&p, "txt_msg"), "value", "3");
         },
         "common/Panel: \"txt_msg\" is the text \"{label=hello}\", expected a place {value=} @"},
        {"inside an item, the window as context",
         [](auto& p) { EXPECT_EQ(Bnd::child<engine::ui::Loader>(p.getChild("btn_left"), "title"), nullptr); },
         "common/Item: \"title\" is a text, expected Loader @common/Panel"},
    };
    for (const auto& c : cases) {
        // The same lookup runs twice and must still leave a single line; clearing first keeps the
        // cases apart.
        warnings.clear();
        c.lookup(*panel);
        c.lookup(*panel);
        EXPECT_THAT(warnings, ElementsAre(c.warning)) << c.what;
    }
}

TEST_F(LookupReportTest, WhatIsThereIsFoundWithoutAWord) {
    EXPECT_NE(Bnd::child<engine::ui::Loader>(panel.get(), "btn_ok.icon"), nullptr);
    EXPECT_NE(Bnd::as<engine::ui::Button>(panel->getChild("btn_ok")), nullptr);
    // Null in gives null out without a warning, so in a chain of lookups the step that failed is
    // reported and not the ones after it.
    EXPECT_EQ(Bnd::as<engine::ui::Button>(nullptr), nullptr);
    EXPECT_EQ(Bnd::child(nullptr, "btn_ok"), nullptr);
    EXPECT_EQ(Bnd::controller(panel.get(), "cType"), panel->getController("cType"));
    EXPECT_EQ(Bnd::controller(nullptr, "cType"), nullptr);
    panel->getController("cType")->setSelectedPage("two");
    vell::ui::GameTool::setTextLabel(*Bnd::child<engine::ui::TextField>(panel.get(), "txt_msg"), "hi");
    EXPECT_THAT(warnings, IsEmpty());
    // Pages count from 0, so "two" is index 1; the index 2 in the faulty cases is the first past
    // the end.
    EXPECT_EQ(panel->getController("cType")->selectedIndex(), 1);
}

}  // namespace
