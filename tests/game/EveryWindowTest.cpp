// Every window the window table knows, opened over the shipped built-in packages, the shipped tables and
// the shipped language table: no lookup of a window or widget into its package misses (a missing child,
// a child of another class, a controller page or a text place the package lacks), with no data and with
// the local server's scenario player for each branch that draws other children (owned and unowned
// heroes, each tab, filled lists); in each shipped language every window passes the layout check.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "core/Language.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "model/RedPointSys.h"
#include "net/messages/activities.pb.h"
#include "net/messages/login.pb.h"
#include "tests/content/TableFixture.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "tools/devserver/DevServer.h"
#include "ui/framework/WindowNetUi.h"
#include "ui/framework/WindowRegistry.h"

namespace {

using vell::ui::ViewType;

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

// The ids name what the shipped tables and the scenario's player hold: heroes 1 (with a pet, talent
// 101 and skills 201 and 202 learned) and 2401 (skill 202 not learned) owned, 1001 the main role, 1002
// a hero nobody owns; pet 9001 of kind 2001 on hero 1.
const windowsweep::Branch kBranches[] = {
    {ViewType::HeroInfo, "an owned hero, each tab", {1}, "cType"},
    {ViewType::HeroInfo, "the main role, each tab", {1001}, "cType"},
    {ViewType::HeroInfo, "a hero nobody owns, each tab", {1002}, "cType"},
    {ViewType::HeroDetailInfo, "an owned hero", {1}},
    {ViewType::HeroDetailInfo, "a hero nobody owns", {1002}},
    {ViewType::HeroTalent, "an owned hero's learned talent", {int32_t{1}, int32_t{1}, int32_t{101}}},
    {ViewType::HeroSkillLevelUp, "a learned skill", {int32_t{1}, int32_t{201}, std::any()}},
    {ViewType::HeroSkillLevelUp, "a locked skill", {int32_t{2401}, int32_t{202}, std::any()}},
    {ViewType::HeroHalo, "an owned hero", {1}},
    {ViewType::HeroStarUpGrade, "an owned hero", {1}},
    {ViewType::HeroStarUpGradeSuccess,
     "an owned hero from two stars to three",
     {int32_t{1}, int32_t{2}, int32_t{3}}},
    {ViewType::HeroPetEquip, "an owned hero's first pet slot", {int32_t{1}, int32_t{0}}},
    {ViewType::HeroDispatch, "a slot with a hero", {int32_t{1001}, int32_t{0}, int32_t{1}}},
    {ViewType::HeroDispatch, "an empty slot", {std::string("1001"), std::string("1")}},
    {ViewType::PetStarUpGrade, "a pet on a hero", {std::int64_t{9001}}},
    {ViewType::PetDetail, "a pet kind", {2001}},
    {ViewType::Hero, "each sort tab", {}, "cType"},
    {ViewType::Bag, "each tab, the recipes' among them", {}, "cType"},
    {ViewType::GetReward, "gold and an item", {goldAndItem()}},
    {ViewType::RechargeSucess, "gold and an item", {goldAndItem()}},
    {ViewType::PlayerInfoView, "another player's card", {anotherPlayer()}},
};

class EveryWindowTest : public windowsweep::WindowSweep<heroestest::HeroGrowthFixture> {
  protected:
    // What players wrote, as the local server's scenario sends it: the values of its names and
    // manifestos, the longest first, so that a name inside a longer one goes with it.
    std::string withoutPlayersWords(std::string text) const override {
        static const std::vector<std::string> words = [] {
            std::vector<std::string> found;
            const std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
                for (auto it = j.begin(); j.is_structured() && it != j.end(); ++it) {
                    std::string key = j.is_object() ? it.key() : std::string();
                    std::transform(key.begin(), key.end(), key.begin(),
                                   [](unsigned char c) { return std::tolower(c); });
                    const bool written = key.ends_with("name") || key.ends_with("manifesto");
                    if (written && it->is_string() && !it->template get<std::string>().empty())
                        found.push_back(it->template get<std::string>());
                    else
                        visit(*it);
                }
            };
            visit(devserver::DevServer::defaultScenario());
            std::sort(found.begin(), found.end(),
                      [](const auto& a, const auto& b) { return a.size() > b.size(); });
            return found;
        }();
        for (const auto& word : words)
            for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at))
                text.erase(at, word.size());
        return text;
    }

    // The windows read the shipped tables and the shipped language table, as the game does.
    EveryWindowTest() {
        // The pictures are the built-in ones the build makes; a persistent folder named apart from every
        // picture path keeps them so (a folder "/p" reads ui/pet/... as a download and refuses it).
        dynamic_cast<engine::assets::MemoryAssetStore&>(vell::content::ResMgr::store()).persistent =
            "/persistent";
        EXPECT_TRUE(vell::test::loadDevTables());
        useLanguage(vell::core::Language::langType());
        // The network layer's waits and boxes are drawn in the windows, as in the game.
        vell::core::NetServices::setUi(std::make_unique<vell::ui::WindowNetUi>());
        netUi = nullptr;
    }

    // The language the windows are drawn in, with its language table.
    static void useLanguage(vell::core::LanguageType language) {
        const std::string suffix(vell::core::Language::tableSuffix(language));
        vell::core::Language::langType() = language;
        if (auto* ui = engine::ui::Ui::current()) ui->setLanguage(suffix);
        vell::content::ProtoDatabase::getInstance().setLanguageSuffix(suffix);
        EXPECT_TRUE(vell::test::loadDevTable("tc_language_" + suffix, "TC_LANGUAGE")) << suffix;
    }

    // The player of the local server's scenario, its parts joined as the server joins them: each push
    // its login sends, built as the server builds it, as the client gets it.
    void pushScenarioPlayer() {
        int pushed = 0;
        for (const auto& push : replies.scenario()["login"]["pushes"]) {
            // Pushes go out under the id modulo 10000, as the client's registry keys them.
            const int id = push.value("id", 0) % 10000;
            const auto message = replies.build(id, push.value("body", nlohmann::json::object()));
            ASSERT_TRUE(message) << "push " << id;
            deliver(id, *message);
            ++pushed;
        }
        EXPECT_GT(pushed, 0);
        frames(2);
    }

    // Each request the client has sent since the last answers gets the scenario's answer, as the local
    // server chooses and builds it, arriving on the connection it came by; then the requests those
    // answers lead to, until none is new.
    void answerFor(int id) override {
        for (int round = 0; round < 8; ++round) {
            bool any = false;
            for (auto* connection : sockets->live()) {
                for (const auto& bytes : std::exchange(connection->sent, {})) {
                    const auto request = readSent(bytes);
                    if (!request) continue;
                    any = true;
                    const devserver::ReceivedFrame frame{request->id, socket->playerID, request->body};
                    for (const auto& answer : replies.framesFor(frame, socket->playerID))
                        connection->raiseBinary(std::vector<std::uint8_t>(answer.begin(), answer.end()));
                }
            }
            if (!any) return closeTheDailyOffer(id);
            frames(5);
        }
        ADD_FAILURE() << vell::ui::WindowRegistry::find(id)->className << " keeps sending requests";
    }

    // The activity's offer, shown over its window on the first showing of the day, closed as the
    // player closes it: a tap on its close button (none reaches it while the loading veil is up).
    void closeTheDailyOffer(int id) {
        const auto* veil = ui->GetGameWindow(ViewType::NetLoading);
        if (veil && veil->isShown) return;
        auto* offer = ui->GetGameWindow(ViewType::PetSpecialReward);
        if (!offer || !offer->isShown || id == static_cast<int>(ViewType::PetSpecialReward)) return;
        auto* content = offer->getUI<engine::ui::Component>();
        ASSERT_NE(content, nullptr) << "the offer's content";
        auto* close = content->getChild("btn_close");
        ASSERT_NE(close, nullptr) << "the offer's close button";
        const auto tap = engine::ui::probe::tap(*close);
        ASSERT_TRUE(tap) << tap.fault;
        frames(5);
    }

    // A window whose sample arguments name nothing the tables hold (a star or a pet kind beyond them)
    // opens in every pass as its first branch does.
    static vell::ui::WindowArgs firstBranchArguments(int id) {
        return WindowSweep::firstBranchArguments(kBranches, id);
    }

    // What the branches draw from: the player of the local server's scenario.
    void fill() { pushScenarioPlayer(); }

    // The windows the window table knows, the enter screen last: it waits for the channel information
    // and the login, which no answer of the game connection brings, and while that wait stands the
    // game shows none of its windows.
    std::vector<int> windowIds() const {
        auto ids = mgr->managedWindowIds;
        std::stable_partition(ids.begin(), ids.end(),
                              [](int id) { return id != static_cast<int>(ViewType::Enter); });
        return ids;
    }

    // The branches, then every window, as drawn over the scenario's player.
    void sweepOverData() {
        fill();
        openBranches(kBranches);
        for (int id : windowIds())
            openAndClose(id, vell::ui::WindowRegistry::find(id)->className, firstBranchArguments(id));
    }

    // Every window and branch as drawn, through the layout check.
    void sweepTheLayout() {
        checkLayout = true;
        sweepOverData();
        EXPECT_FALSE(layout.empty());
    }

    // The local server's answers, each command's played in order across the windows of a test.
    devserver::ScenarioReplies replies{devserver::DevServer::defaultScenario()};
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
    // The branches that need their own arguments, then every window again, its lists now filled.
    sweepOverData();
    failOnWarnings();
}

// In each shipped language, over data, every window and branch as drawn passes the layout check, but
// for the findings known to stand.
class EveryWindowInEachLanguage : public EveryWindowTest,
                                  public ::testing::WithParamInterface<vell::core::LanguageType> {
  protected:
    EveryWindowInEachLanguage() { useLanguage(GetParam()); }
};

TEST_P(EveryWindowInEachLanguage, EveryWindowAsDrawnPassesTheLayoutCheck) {
    sweepTheLayout();
    failOnLayoutFindings(
        ("every window, in " + std::string(vell::core::Language::tableSuffix(GetParam()))).c_str());
}

// A suite a language, so that the four run side by side.
INSTANTIATE_TEST_SUITE_P(Cn, EveryWindowInEachLanguage, ::testing::Values(vell::core::LanguageType::CN));
INSTANTIATE_TEST_SUITE_P(Hk, EveryWindowInEachLanguage, ::testing::Values(vell::core::LanguageType::HK));
INSTANTIATE_TEST_SUITE_P(Kro, EveryWindowInEachLanguage, ::testing::Values(vell::core::LanguageType::KRO));
INSTANTIATE_TEST_SUITE_P(En, EveryWindowInEachLanguage, ::testing::Values(vell::core::LanguageType::EN));

// Over data, every window as drawn: no two of its texts share more than a quarter of the smaller one's
// box, and none lies outside the window.
TEST_F(EveryWindowTest, NoTwoTextsOfAWindowAreDrawnOverEachOtherOrOutsideIt) {
    fill();
    std::string faults;
    for (int id : windowIds()) {
        const std::string name = vell::ui::WindowRegistry::find(id)->className;
        openAndClose(id, name, firstBranchArguments(id), nullptr, [&] {
            auto* window = ui->GetGameWindow(static_cast<ViewType>(id));
            auto* content = window ? window->getUI<engine::ui::Component>() : nullptr;
            if (!content) return;
            for (const auto& fault :
                 drawnlayout::faults(drawnlayout::drawnTexts(*content), drawnlayout::rootBox(*content)))
                faults += name + ": " + fault + "\n";
        });
    }
    EXPECT_EQ(faults, "");
}

// Over data, every button a window draws as a face tells the player what it does: a caption or a
// picture is drawn on it, its own or a text its holder lays over it (a tab's caption beside it,
// drawn after it, its middle inside the button's box). A see-through tap area draws nothing and is
// left alone, and so is a button of a scrolling list whose middle the list's edge cuts off (the
// third row of a list showing two and a half, the fifth reward of a row of four): that is scrolling,
// its caption or picture lies across its middle, out of view with it, and the player scrolls it in.
TEST_F(EveryWindowTest, EveryButtonAWindowDrawsShowsACaptionOrAPicture) {
    fill();
    std::string faults;
    std::set<std::string> seen;
    const auto known = layoutcheck::known();
    int faces = 0;
    for (int id : windowIds()) {
        const std::string name = vell::ui::WindowRegistry::find(id)->className;
        openAndClose(id, name, firstBranchArguments(id), nullptr, [&] {
            const auto screen = engine::ui::probe::drawn();
            // Whether an element or one under it draws a text or a picture, and whether it draws at all.
            std::vector<char> tells(screen.size(), 0), draws(screen.size(), 0);
            for (std::size_t i = screen.size(); i-- > 0;) {
                const auto& e = screen[i];
                if (!e.text.empty() || !e.picture.empty()) tells[i] = 1;
                if (e.kind != engine::ui::Kind::Button && e.kind != engine::ui::Kind::Component) draws[i] = 1;
                if (e.parent >= 0) {
                    tells[e.parent] = tells[e.parent] || tells[i];
                    draws[e.parent] = draws[e.parent] || draws[i];
                }
            }
            // A text drawn after a button with its middle on the button's box reads as its caption
            // too (a tab's caption laid over it).
            auto captionedOver = [&](std::size_t i) {
                const auto box = drawnlayout::rectOf(screen[i].rect);
                for (std::size_t j = i + 1; j < screen.size(); ++j) {
                    const auto& t = screen[j];
                    if (t.text.empty()) continue;
                    const auto r = drawnlayout::rectOf(t.rect);
                    if (box.contains({r.x + r.width / 2, r.y + r.height / 2})) return true;
                }
                return false;
            };
            // Whether a scroll view above the button cuts its middle out of sight.
            auto scrolledOut = [&](const engine::ui::DrawnElement& e) {
                if (!e.object) return false;
                bool scrolls = false;
                for (const auto* p = e.object->parent(); p && !scrolls; p = p->parent())
                    scrolls = p->scrollPane() != nullptr;
                const auto a = e.object->localToGlobal({0, 0});
                const auto b = e.object->localToGlobal({e.object->width(), e.object->height()});
                return scrolls && !drawnlayout::rectOf(e.rect).contains({(a.x + b.x) / 2, (a.y + b.y) / 2});
            };
            for (std::size_t i = 0; i < screen.size(); ++i) {
                const auto& e = screen[i];
                if (e.kind != engine::ui::Kind::Button || !draws[i] || scrolledOut(e)) continue;
                ++faces;
                // The layout check's known list holds those still to mend.
                if (!tells[i] && !captionedOver(i) && seen.insert(e.path).second &&
                    !known.contains(e.window + " | button without caption or picture | " + e.window + "/" +
                                    e.path))
                    faults += e.path + " draws a face with neither caption nor picture\n";
            }
        });
    }
    EXPECT_GT(faces, 100);
    EXPECT_EQ(faults, "");
}

// The top bar stays over every window of the groups under its own. Each such window keeps its header
// (title, back, close and help) out from under the bar, drawn where the player sees it, and a tap at
// a header button's centre reaches that button.
TEST_F(EveryWindowTest, EveryWindowUnderTheTopBarKeepsItsHeaderInSightAndReach) {
    fill();
    ui->ShowWindow(ViewType::GameTopBar);
    frames(5);
    auto* topBar = ui->GetGameWindow(ViewType::GameTopBar);
    ASSERT_TRUE(topBar && topBar->isShown);
    auto* barContent = topBar->getUI<engine::ui::Component>();
    ASSERT_NE(barContent, nullptr);
    const auto bar = drawnlayout::rootBox(*barContent);
    ASSERT_GT(bar.height, 0);
    std::string faults;
    int headers = 0;
    for (int id : windowIds()) {
        if (id == static_cast<int>(ViewType::GameTopBar)) continue;
        const std::string name = vell::ui::WindowRegistry::find(id)->className;
        openAndClose(id, name, firstBranchArguments(id), nullptr, [&] {
            auto* window = ui->GetGameWindow(static_cast<ViewType>(id));
            auto* content = window ? window->getUI<engine::ui::Component>() : nullptr;
            if (!content || window->windowData.windowGroup >= vell::ui::UIWindowGroup::Mid3) return;
            const auto screen = engine::ui::probe::drawn();
            for (const char* part : {"txt_title", "btn_back", "btn_close", "btn_help"}) {
                auto* child = content->getChild(part);
                if (!child || !child->displayed()) continue;
                ++headers;
                const auto drawn = engine::ui::probe::drawnOf(*child, screen);
                std::vector<engine::ui::Rect> boxes;
                for (const auto& d : drawn)
                    boxes.push_back({static_cast<float>(d.rect.x), static_cast<float>(d.rect.y),
                                     static_cast<float>(d.rect.width), static_cast<float>(d.rect.height)});
                if (boxes.empty()) boxes.push_back(drawnlayout::rootBox(*child));
                for (const auto& box : boxes) {
                    const auto under = drawnlayout::intersection(box, bar);
                    if (under.width * under.height > 0) {
                        faults +=
                            name + ": " + drawnlayout::describe({part, box}) + " lies under the top bar\n";
                        break;
                    }
                }
                // While the loading veil is up nothing is meant to be reached.
                const auto* veil = ui->GetGameWindow(ViewType::NetLoading);
                if (child->as<engine::ui::Button>() && !(veil && veil->isShown)) {
                    auto* reached = engine::ui::Ui::get().root().hitTest(
                        child->localToRoot({child->width() / 2, child->height() / 2}));
                    std::string what = reached ? reached->name() : "nothing";
                    for (auto* p = reached ? reached->parent() : nullptr; p; p = p->parent())
                        what = p->name() + "/" + what;
                    while (reached && reached != child) reached = reached->parent();
                    if (!reached) faults += name + ": a tap on " + part + " reaches " + what + "\n";
                }
            }
        });
        ASSERT_TRUE(topBar->isShown) << name << " hid the top bar";
    }
    EXPECT_GT(headers, 50);
    EXPECT_EQ(faults, "");
}

}  // namespace

// Every tab of every window (a button that selects a page of its window's controller), tapped through
// the hit test as a player does: the tap reaches it, it selects its page, it draws its caption inside
// its own box, and it alone of its row draws the selected look.
TEST_F(EveryWindowTest, EveryTabTappedDrawsItsCaptionAndStandsOutFromItsRow) {
    fill();
    std::string faults;
    int tabs = 0;
    for (int id : windowIds()) {
        const std::string name = vell::ui::WindowRegistry::find(id)->className;
        openAndClose(id, name, firstBranchArguments(id), nullptr, [&] {
            auto* window = ui->GetGameWindow(static_cast<ViewType>(id));
            auto* content = window ? window->getUI<engine::ui::Component>() : nullptr;
            const auto* veil = ui->GetGameWindow(ViewType::NetLoading);
            if (!content || (veil && veil->isShown)) return;
            std::vector<engine::ui::Button*> row;
            for (int i = 0; i < content->numChildren(); ++i)
                if (auto* b = content->getChildAt(i)->as<engine::ui::Button>(); b && b->relatedController())
                    row.push_back(b);
            // A tab shown only on another tab's page takes its turn once that page is up.
            std::set<engine::ui::Button*> tapped;
            for (bool more = true; more;) {
                more = false;
                for (auto* tab : row) {
                    if (tapped.count(tab) || !tab->displayed()) continue;
                    tapped.insert(tab);
                    more = true;
                    ++tabs;
                    const std::string where = name + "/" + tab->name();
                    if (auto tap = engine::ui::probe::tap(*tab); !tap) {
                        faults += where + ": " + tap.fault + "\n";
                        continue;
                    }
                    frames(2);
                    answerFor(id);
                    const auto* controller = tab->relatedController();
                    if (controller->selectedPage() != tab->relatedPage())
                        faults += where + ": its page " + tab->relatedPage() + " is not selected\n";
                    const auto screen = engine::ui::probe::drawn();
                    const auto box = drawnlayout::rootBox(*tab);
                    const auto own = engine::ui::probe::drawnOf(*tab, screen);
                    const std::string tabWindow = own.empty() ? std::string() : own.front().window;
                    bool caption = false;
                    for (const auto& e : screen) {
                        const bool inside = e.rect.x >= box.x - 1 && e.rect.y >= box.y - 1 &&
                                            e.rect.x + e.rect.width <= box.x + box.width + 1 &&
                                            e.rect.y + e.rect.height <= box.y + box.height + 1;
                        if (inside && !e.text.empty() && e.window == tabWindow) caption = true;
                    }
                    if (!caption) faults += where + ": no caption drawn inside its box\n";
                    for (auto* other : row) {
                        if (other->relatedController() != controller || !other->displayed()) continue;
                        if (drawsSelectedLook(*other) != (other == tab))
                            faults += where + " tapped: " + other->name() +
                                      (other == tab ? " draws no selected look\n"
                                                    : " draws the selected look too\n");
                    }
                }
            }
        });
    }
    EXPECT_GT(tabs, 0);
    EXPECT_EQ(faults, "");
}

// A window's red dot stands on what it marks: lit through the red-dot store, each draws its disc on
// the top right corner of the button it marks, and nowhere while dark. A dot on a tab of a page shows
// once the player has tapped that page open.
TEST_F(EveryWindowTest, AWindowsRedDotsStandOnTheCornersOfWhatTheyMark) {
    fill();
    const auto light = [](RedPointType type, std::int64_t id, RedPointStatus status) {
        auto* dots = RedPointSys::getInstance();
        ASSERT_NE(dots, nullptr);
        if (id < 0)
            dots->updata(type, status);
        else
            dots->updata(type, id, status);
    };
    const struct {
        ViewType id;
        const char* dot;
        std::vector<const char*> holders;
        RedPointType type;
        std::int64_t key = -1;
        const char* tapFirst = nullptr;
    } cases[] = {
        {ViewType::MainRoler, "redPointMc", {"CurrentIcon"}, RedPointType::HeadFrame},
        {ViewType::UnionManagement, "red_UnionApply", {"btn_pageManagement"}, RedPointType::UnionApply},
        {ViewType::UnionManagement,
         "red_UnionApply",
         {"btn_pageManagement", "btn_tab2"},
         RedPointType::UnionApply,
         -1,
         "btn_pageManagement"},
    };
    for (const auto& c : cases) {
        const int id = static_cast<int>(c.id);
        const std::string name = vell::ui::WindowRegistry::find(id)->className;
        const std::string where = name + "/" + c.dot;
        bool checked = false;
        const auto check = [&] {
            auto* window = ui->GetGameWindow(c.id);
            auto* content = window ? window->getUI<engine::ui::Component>() : nullptr;
            ASSERT_NE(content, nullptr) << name;
            std::vector<engine::ui::UiObject*> dots;
            for (int i = 0; i < content->numChildren(); ++i)
                if (content->getChildAt(i)->name() == c.dot) dots.push_back(content->getChildAt(i));
            ASSERT_FALSE(dots.empty()) << where;
            const auto discs = [&](const engine::ui::DrawnList& screen) {
                std::vector<engine::ui::Rect> out;
                for (auto* dot : dots)
                    for (const auto& disc : drawnlayout::drawnPictures(*dot, screen)) out.push_back(disc);
                return out;
            };
            EXPECT_TRUE(discs(engine::ui::probe::drawn()).empty()) << where << ": nothing is lit yet";
            light(c.type, c.key, RedPointStatus::Show);
            frames(2);
            if (c.tapFirst) {
                auto* tab = content->getChild(c.tapFirst);
                ASSERT_NE(tab, nullptr) << name << "/" << c.tapFirst;
                const auto tap = engine::ui::probe::tap(*tab);
                ASSERT_TRUE(tap) << tap.fault;
                frames(2);
            }
            const auto screen = engine::ui::probe::drawn();
            auto lit = discs(screen);
            for (const char* holderName : c.holders) {
                auto* holder = content->getChild(holderName);
                ASSERT_NE(holder, nullptr) << name << "/" << holderName;
                const auto corner = drawnlayout::drawnBox(*holder, screen);
                const auto on = std::find_if(lit.begin(), lit.end(), [&](const engine::ui::Rect& d) {
                    return drawnlayout::onTopRightCorner(d, corner);
                });
                EXPECT_NE(on, lit.end()) << where << " draws no disc on the top right corner of "
                                         << holderName << " " << drawnlayout::describe({holderName, corner});
                if (on != lit.end()) lit.erase(on);
            }
            for (const auto& stray : lit)
                ADD_FAILURE() << where << " draws a disc on nothing it marks at "
                              << drawnlayout::describe({c.dot, stray});
            checked = true;
        };
        openAndClose(id, name, firstBranchArguments(id), nullptr, check);
        light(c.type, c.key, RedPointStatus::Hide);
        EXPECT_TRUE(checked) << where << ": the window did not open";
    }
}
