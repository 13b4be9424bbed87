// Every window the window table knows, opened over the shipped built-in packages: no lookup of a
// window or widget into its package misses (a missing child, a child of another class, a controller
// page or a text place the package lacks), with no data and with data for each branch that draws other
// children (owned and unowned heroes, each tab, filled lists).
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/resources/ResMgr.h"
#include "core/Callback.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/LookupReport.h"
#include "net/messages/activities.pb.h"
#include "net/messages/login.pb.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/WindowDispatch.h"
#include "ui/framework/WindowRegistry.h"

namespace {

using vell::ui::ViewType;

// A window opened with the arguments of one branch, and the controller whose pages it steps through.
struct Branch {
    ViewType id;
    const char* what;
    std::vector<std::any> args;
    const char* tabs = nullptr;
};

// A reward of gold and of an item, as the server lists one.
std::shared_ptr<const moraline::RewardListMsg> goldAndItem() {
    auto list = std::make_shared<moraline::RewardListMsg>();
    for (auto [id, value] : {std::pair{2, "100"}, {1001, "3"}}) {
        auto* reward = list->add_reward();
        reward->set_itemid(id);
        reward->set_value(value);
    }
    return list;
}

// Another player's card as the server sends it.
std::shared_ptr<const moraline::UserShowData> anotherPlayer() {
    auto info = std::make_shared<moraline::UserShowData>();
    info->set_userid(77);
    info->set_nickname("Eve");
    info->set_level(2);
    info->set_herofashion(1200);
    info->set_apprenticefashion(300);
    info->set_goldspeed("5000");
    info->set_dungeon("123");
    info->set_headid("1001");
    info->set_headframeid("1");
    return info;
}

const Branch kBranches[] = {
    {ViewType::HeroInfo, "an owned hero, each tab", {1}, "cType"},
    {ViewType::HeroInfo, "the main role, each tab", {1000}, "cType"},
    {ViewType::HeroInfo, "a hero nobody owns, each tab", {3}, "cType"},
    {ViewType::HeroDetailInfo, "an owned hero", {1}},
    {ViewType::HeroDetailInfo, "a hero nobody owns", {3}},
    {ViewType::HeroTalent, "an owned hero's learned talent", {int32_t{1}, int32_t{1}, int32_t{101}}},
    {ViewType::HeroSkillLevelUp, "a learned skill", {int32_t{1}, int32_t{201}}},
    {ViewType::HeroSkillLevelUp, "a locked skill", {int32_t{1}, int32_t{202}}},
    {ViewType::HeroHalo, "an owned hero", {1}},
    {ViewType::HeroStarUpGrade, "an owned hero", {1}},
    {ViewType::HeroStarUpGradeSuccess,
     "an owned hero from two stars to three",
     {int32_t{1}, int32_t{2}, int32_t{3}}},
    {ViewType::HeroPetEquip, "an owned hero's first pet slot", {int32_t{1}, int32_t{0}}},
    {ViewType::HeroDispatch, "a slot with a hero", {int32_t{1001}, int32_t{0}, int32_t{1}}},
    {ViewType::HeroDispatch, "an empty slot", {std::string("1001"), std::string("1")}},
    {ViewType::PetStarUpGrade, "a pet on a hero", {std::int64_t{11}}},
    {ViewType::PetDetail, "a pet kind", {2001}},
    {ViewType::Hero, "each sort tab", {}, "cType"},
    {ViewType::Bag, "each tab, the recipes' among them", {}, "cType"},
    {ViewType::GetReward, "gold and an item", {goldAndItem()}},
    {ViewType::RechargeSucess, "gold and an item", {goldAndItem()}},
    {ViewType::PlayerInfoView, "another player's card", {anotherPlayer()}},
};

class EveryWindowTest : public heroestest::HeroGrowthFixture {
  protected:
    EveryWindowTest() {
        engine::ui::forgetLookupReports();
        ui->regisiterComponents();
        // The packages the client holds from its start-up on, whatever windows come and go.
        for (const char* path : {"bnd/common", "bnd/sounds", "bnd/game", "bnd/effects"})
            vell::content::ResMgr::AddPackage(path, true);
        listening = engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
            const std::string_view text = m.text;
            // The form of the lookup reports: `owner: "path" is found, expected what`.
            if (m.level == engine::runtime::LogLevel::Warning &&
                text.find("\" is ") != std::string_view::npos &&
                text.find(", expected ") != std::string_view::npos)
                warnings[current].push_back(std::string(text) + " @" + std::string(m.context));
        });
    }

    // Opens the window as a jump does (its dispatch row, with `args`, or the row's plain sample
    // arguments when it has no `args`), or bare when it has no row, draws it, shows each page of its
    // content's controller `tabs`, closes it. Whether it opened.
    bool openAndClose(int id, const std::string& name, vell::ui::WindowArgs args = vell::ui::WindowArgs{},
                      const char* tabs = nullptr) {
        current = name;
        const auto type = static_cast<ViewType>(id);
        if (vell::ui::WindowDispatch::find(type))
            ui->ShowWindow(type, args ? args : plainArguments(id));
        else
            ui->ShowWindow(type);
        frames(30);
        auto* window = ui->GetGameWindow(type);
        if (window) {
            packages[name] = window->packageName;
            auto* content = window->getUI<engine::ui::Component>();
            if (auto* pages = tabs && content ? content->getController(tabs) : nullptr) {
                for (int page = 0; page < pages->pageCount(); ++page) {
                    pages->setSelectedIndex(page);
                    frames(5);
                }
            } else if (tabs) {
                ADD_FAILURE() << name << " has no controller " << tabs;
            }
        }
        ui->DestroyWindow({type});
        frames(2);
        current.clear();
        return window != nullptr;
    }

    // The arguments of the id's row in the dispatch table when each is a plain value (i7 a 32-bit 7,
    // l8 a 64-bit 8, b1 true, s:t the text t, nil none, cb and cc a callback that does nothing); no
    // array for a row with none, an empty one for a row with an empty one or a record.
    static vell::ui::WindowArgs plainArguments(int id) {
        std::ifstream in(std::string(VELL_FIXTURES) + "/window_dispatch.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#' || line.rfind(std::to_string(id) + " | ", 0) != 0) continue;
            const auto from = line.find(" | ", line.find(" | ") + 3) + 3;
            std::istringstream spec(line.substr(from, line.find(" | ", from) - from));
            std::vector<std::any> items;
            for (std::string item; spec >> item;) {
                if (item == "-") return std::nullopt;
                if (item == "[]" || item.rfind("rec:", 0) == 0) return std::vector<std::any>{};
                if (item == "nil")
                    items.emplace_back();
                else if (item == "cb")
                    items.emplace_back(std::function<void()>([] {}));
                else if (item == "cc")
                    items.emplace_back(vell::core::Callback<>([] {}));
                else if (item.rfind("s:", 0) == 0)
                    items.emplace_back(item.substr(2));
                else if (item[0] == 'i')
                    items.emplace_back(static_cast<std::int32_t>(std::stoi(item.substr(1))));
                else if (item[0] == 'l')
                    items.emplace_back(static_cast<std::int64_t>(std::stoll(item.substr(1))));
                else if (item[0] == 'b')
                    items.emplace_back(item == "b1");
            }
            return items;
        }
        return std::nullopt;
    }

    // The arguments of the id's first branch: a window whose sample arguments name nothing the tables
    // hold (a star or a pet kind beyond them) opens in every pass as one of its branches does.
    static vell::ui::WindowArgs firstBranchArguments(int id) {
        for (const auto& branch : kBranches)
            if (static_cast<int>(branch.id) == id) return branch.args;
        return std::nullopt;
    }

    // What the branches draw from: the main role and heroes 1 (grown, with a pet and a learned skill)
    // and 2 owned, hero 3 not; a bag of items of every tab with a recipe.
    void fill() {
        items({{2, 1}, {4004, 5}, {4006, 5}, {5001, 5}, {1001, 5}, {1002, 5}, {6002, 5}, {7001, 7}, {6, 1}});
        objectOfUse({{7001, 1}});
        recipe(6002, "1002,1;1001,3");
        petTable({{2001, 1, "1", "10", "0", "1"}, {2002, 2, "1", "10", "0", "1"}});
        auto first = grown(1, 3, 2, 1);
        auto* skill = first.add_skill();
        skill->set_skillid(201);
        skill->set_level(1);
        pushHeroes({hero(1000), first, hero(2, 3, 2)});
        pushPets({pet(11, 2001, 1), pet(12, 2002)});
        pushBag({{2, 100}, {4004, 5}, {4006, 5}, {5001, 5}, {1001, 3}, {1002, 1}, {7001, 2}});
        frames(2);
    }

    void failOnWarnings() {
        for (const auto& [window, lines] : warnings)
            for (const auto& line : lines)
                ADD_FAILURE() << window << " (" << packages[window] << "): " << line;
    }

    std::string current;
    std::map<std::string, std::vector<std::string>> warnings;
    std::map<std::string, std::string> packages;
    engine::runtime::Subscription listening;
};

TEST_F(EveryWindowTest, NoWindowLooksUpWhatItsPackageLacks) {
    const std::vector<int> ids = mgr->managedWindowIds;
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        const auto* entry = vell::ui::WindowRegistry::find(id);
        ASSERT_NE(entry, nullptr) << id;
        openAndClose(id, entry->className, firstBranchArguments(id));
    }
    failOnWarnings();
}

TEST_F(EveryWindowTest, EachBranchOverDataLooksUpNothingItsPackageLacks) {
    fill();
    // Every window again, its lists now filled; then the branches that need their own arguments.
    for (int id : mgr->managedWindowIds)
        openAndClose(id, vell::ui::WindowRegistry::find(id)->className, firstBranchArguments(id));
    for (const auto& branch : kBranches) {
        const auto* entry = vell::ui::WindowRegistry::find(static_cast<int>(branch.id));
        ASSERT_NE(entry, nullptr) << branch.what;
        EXPECT_TRUE(openAndClose(static_cast<int>(branch.id), entry->className, branch.args, branch.tabs))
            << entry->className << ", " << branch.what;
    }
    failOnWarnings();
}

}  // namespace
