// Panels and rows of the shipped packages (the bag's detail panel, the count slider, a task row, a
// shop card): on every page of their controller, each text shown is drawn at its own size inside the
// panel and apart from the others, and no button shown lies over another one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/UiFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/BuiltinPackages.h"

namespace {

struct PagedPanel {
    const char* package;
    const char* component;
    const char* controller;  // "" for a panel of one page
};

const PagedPanel kPagedPanels[] = {
    {"bagpack", "PacksItemDetail", "cType"},     {"common", "Slider", ""},
    {"enter", "TaskDailyItem", "cStatus"},       {"shop", "ShopItem", "cLimit"},
    {"dungeon", "ArenaFightInfoPanel", "cType"}, {"enter", "TalkItem", "cType"},
};

// Every text gets a few words, so that each one draws something.
void fillPanelTexts(engine::ui::UiObject& object) {
    if (auto* text = object.as<engine::ui::TextField>()) text->setText("一二三 45");
    if (auto* component = object.as<engine::ui::Component>())
        for (const auto& child : component->children()) fillPanelTexts(*child);
}

// The texts drawn smaller than their own box, and the shown buttons that lie over one another.
void smallTextsAndCoveredButtons(const engine::ui::UiObject& object, const std::string& path,
                                 std::vector<std::string>& faults,
                                 std::vector<drawnlayout::TextBox>& buttons) {
    if (!object.displayed()) return;
    const auto box = drawnlayout::rootBox(object);
    if (object.as<engine::ui::TextField>() && box.height + 0.5f < object.height())
        faults.push_back(drawnlayout::describe({path, box}) + " is drawn smaller than its " +
                         std::to_string(static_cast<int>(object.height())) + " pixels");
    if (object.as<engine::ui::Button>()) {
        for (const auto& other : buttons) {
            const auto shared = drawnlayout::intersection(box, other.box);
            if (shared.width > 0 && shared.height > 0)
                faults.push_back(drawnlayout::describe({path, box}) + " lies over " +
                                 drawnlayout::describe(other));
        }
        buttons.push_back({path, box});
        return;
    }
    if (const auto* component = object.as<engine::ui::Component>())
        for (const auto& child : component->children())
            smallTextsAndCoveredButtons(*child, path + "/" + child->name(), faults, buttons);
}

class PanelPages : public engine::ui::testing::UiTest, public ::testing::WithParamInterface<PagedPanel> {};

TEST_P(PanelPages, EveryPageDrawsItsTextsWholeAndApartAndItsButtonsUncovered) {
    const PagedPanel& panel = GetParam();
    for (auto path : Bnd::builtinPackagePaths())
        ASSERT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
    auto built = ui->factory().create(panel.package, panel.component);
    ASSERT_NE(built, nullptr) << panel.package << "/" << panel.component;
    auto& object = ui->root().addChild(std::move(built));
    auto& component = object.cast<engine::ui::Component>();
    fillPanelTexts(component);
    auto* pages = *panel.controller ? component.getController(panel.controller) : nullptr;
    if (*panel.controller) ASSERT_NE(pages, nullptr) << panel.component << " has no " << panel.controller;
    const int count = pages ? pages->pageCount() : 1;
    std::string faults;
    for (int page = 0; page < count; ++page) {
        // The window's code sets the page (from an item's kind, a task's state, a press of another
        // button): these panels have no tab of their own to tap.
        if (pages) pages->setSelectedIndex(page);
        std::vector<std::string> found =
            drawnlayout::faults(drawnlayout::drawnTexts(component), drawnlayout::rootBox(component));
        std::vector<drawnlayout::TextBox> buttons;
        smallTextsAndCoveredButtons(component, component.name(), found, buttons);
        for (const auto& fault : found) faults += "page " + std::to_string(page) + ": " + fault + "\n";
    }
    EXPECT_EQ(faults, "") << panel.package << "/" << panel.component;
}

INSTANTIATE_TEST_SUITE_P(Shipped, PanelPages, ::testing::ValuesIn(kPagedPanels),
                         [](const ::testing::TestParamInfo<PagedPanel>& info) {
                             return std::string(info.param.package) + "_" + info.param.component;
                         });

}  // namespace
