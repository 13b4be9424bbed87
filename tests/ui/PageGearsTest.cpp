// Items of the shipped packages whose controller pages show different children: on each page the
// player sees the texts of that page only, never those of the other pages over them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/UiFixture.h"
#include "ui/bindings/BuiltinPackages.h"

namespace {

using engine::ui::Component;
using engine::ui::UiObject;

struct PageCase {
    const char* package;
    const char* item;
    // The children given a text (each its own name), by path from the item.
    std::vector<std::string> texts;
    // The controllers set, in order, and the texts then drawn.
    std::vector<std::pair<std::string, int>> pages;
    std::set<std::string> shown;
};

class PageGearsTest : public engine::ui::testing::UiTest {
  protected:
    PageGearsTest() {
        for (auto path : Bnd::builtinPackagePaths())
            EXPECT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
        warnings = engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
            if (m.level == engine::runtime::LogLevel::Warning) logged.emplace_back(m.text);
        });
    }

    std::vector<std::string> logged;
    engine::runtime::Subscription warnings;
};

// The texts of `names` that `item` draws.
std::set<std::string> drawnOfThese(const UiObject& item, const std::vector<std::string>& names) {
    std::set<std::string> out;
    for (const auto& element : engine::ui::probe::drawnOf(item))
        for (const auto& name : names)
            if (element.text == name) out.insert(name);
    return out;
}

TEST_F(PageGearsTest, EachPageDrawsTheTextsOfThatPageOnly) {
    const std::vector<std::string> talk = {"txt_msg1", "txt_msg2", "txt_msg3",
                                           "txt_msg4", "txt_name", "txt_name2"};
    const std::vector<std::string> task = {"btn_get", "btn_goto", "txt_alreadyGet", "txt_TaskName"};
    const std::vector<std::string> pet = {"btn_choose", "btn_change", "txt_AlreadyGive", "txt_petName1"};
    const std::vector<std::string> sum = {"txt_label", "txt_intimacy", "txt_itemNum"};
    const std::vector<std::string> seat = {"txt_empty", "txt_waitName", "txt_level", "txt_graduation"};
    // A wheel cell's badge shows on the page its prize asks for; the union home shows the join menu
    // to a player outside a union and the buildings to a member, the ranking to both; a boss row offers its
    // button while the boss can be opened or fought; a union row offers to join while it takes applications.
    const std::vector<std::string> prize = {"txt_name", "txt_vip"};
    const std::vector<std::string> home = {"btn_create",       "btn_randomJoin",     "btn_search",
                                           "btn_rank",         "txt_dialog",         "txt_time",
                                           "mc_info.btn_talk", "mc_budiler.btn_shop"};
    const std::set<std::string> outside = {"btn_create", "btn_randomJoin", "btn_search", "btn_rank",
                                           "txt_dialog"};
    std::set<std::string> waiting = outside;
    waiting.insert("txt_time");
    const std::vector<std::string> boss = {"txt_name", "btn_ok"};
    const std::vector<std::string> ranked = {"txt_name", "btn_join"};
    const std::vector<PageCase> cases = {
        {"enter", "TalkItem", talk, {{"cType", 0}}, {"txt_msg1", "txt_name"}},
        {"enter", "TalkItem", talk, {{"cType", 1}}, {"txt_msg2", "txt_name2"}},
        {"enter", "TalkItem", talk, {{"cType", 2}}, {"txt_msg3"}},
        {"enter", "TalkItem", talk, {{"cType", 3}}, {"txt_msg4"}},
        {"enter", "TaskDailyItem", task, {{"cStatus", 0}}, {"btn_get", "txt_TaskName"}},
        {"enter", "TaskDailyItem", task, {{"cStatus", 1}}, {"btn_goto", "txt_TaskName"}},
        {"enter", "TaskDailyItem", task, {{"cStatus", 2}}, {"txt_alreadyGet", "txt_TaskName"}},
        {"game", "HeroPetItem", pet, {{"cHasHero", 1}, {"cGiveOrNot", 0}}, {"btn_choose", "txt_petName1"}},
        {"game", "HeroPetItem", pet, {{"cHasHero", 1}, {"cGiveOrNot", 1}}, {"btn_change", "txt_petName1"}},
        {"game",
         "HeroPetItem",
         pet,
         {{"cHasHero", 0}, {"cGiveOrNot", 1}},
         {"btn_change", "txt_AlreadyGive", "txt_petName1"}},
        {"common", "QuickTravelItemMc", sum, {{"cType", 0}, {"cItem", 0}}, {"txt_label"}},
        {"common", "QuickTravelItemMc", sum, {{"cType", 1}, {"cItem", 1}}, {"txt_intimacy"}},
        {"common", "QuickTravelItemMc", sum, {{"cType", 1}, {"cItem", 0}}, {"txt_itemNum"}},
        {"apprentice", "ApprentIconItem", seat, {{"cIconStatus", 0}}, {"txt_empty"}},
        {"apprentice", "ApprentIconItem", seat, {{"cIconStatus", 1}}, {"txt_waitName"}},
        {"apprentice", "ApprentIconItem", seat, {{"cIconStatus", 2}}, {"txt_level"}},
        {"apprentice", "ApprentIconItem", seat, {{"cIconStatus", 3}}, {"txt_graduation"}},
        {"apprentice", "ApprentIconItem", seat, {{"cIconStatus", 4}}, {}},
        {"turntable", "TurnLuckItem", prize, {{"cVip", 0}}, {"txt_name"}},
        {"turntable", "TurnLuckItem", prize, {{"cVip", 1}}, {"txt_name", "txt_vip"}},
        {"turntable", "TurnStarItem", prize, {{"cVip", 0}}, {"txt_name"}},
        {"turntable", "TurnStarItem", prize, {{"cVip", 1}}, {"txt_name", "txt_vip"}},
        {"union", "UnionMainUI", home, {{"cStatus", 0}}, outside},
        {"union", "UnionMainUI", home, {{"cStatus", 1}}, waiting},
        {"union",
         "UnionMainUI",
         home,
         {{"cStatus", 2}},
         {"mc_info.btn_talk", "mc_budiler.btn_shop", "btn_rank"}},
        {"union", "UnionDungeonOpenItem", boss, {{"cStatus", 0}}, {"txt_name"}},
        {"union", "UnionDungeonOpenItem", boss, {{"cStatus", 1}}, {"txt_name", "btn_ok"}},
        {"union", "UnionDungeonOpenItem", boss, {{"cStatus", 2}}, {"txt_name", "btn_ok"}},
        {"union", "UnionDungeonOpenItem", boss, {{"cStatus", 3}}, {"txt_name"}},
        {"rank", "UnionRandItem", ranked, {{"cStatus", 0}}, {"txt_name"}},
        {"rank", "UnionRandItem", ranked, {{"cStatus", 1}}, {"txt_name", "btn_join"}},
        {"rank", "UnionRandItem", ranked, {{"cStatus", 2}}, {"txt_name"}},
    };
    for (const auto& c : cases) {
        std::string where = std::string(c.package) + "/" + c.item;
        for (const auto& [controller, page] : c.pages) where += " " + controller + "=" + std::to_string(page);
        auto object = ui->factory().create(c.package, c.item);
        ASSERT_NE(object, nullptr) << where;
        auto& item = ui->root().addChild(std::move(object)).cast<Component>();
        for (const auto& name : c.texts) {
            auto* child = engine::ui::probe::find(item, name);
            ASSERT_NE(child, nullptr) << where << ": no " << name;
            if (auto* button = child->as<engine::ui::Button>())
                button->setTitle(name);
            else if (auto* text = child->as<engine::ui::TextField>())
                text->setText(name);
            else
                ADD_FAILURE() << where << ": " << name << " is no text";
        }
        for (const auto& [controller, page] : c.pages) {
            auto* control = item.getController(controller);
            ASSERT_NE(control, nullptr) << where;
            // As the row's code sets it from its data (a claimed task, a seat's status); no tap does.
            control->setSelectedIndex(page);
        }
        EXPECT_EQ(drawnOfThese(item, c.texts), c.shown) << where;
        item.dispose();
    }
    for (const auto& w : logged) ADD_FAILURE() << w;
}

}  // namespace
