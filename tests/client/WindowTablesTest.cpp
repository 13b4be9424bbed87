// The client's two window tables, whole: the dispatcher by id and the launchers by name, each
// against its fixture file, over the areas the client installs and a game-state root.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/ClientSetUp.h"
#include "client/GameViewScript.h"
#include "client/LuaBindings.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_DUNGEON.pb.h"
#include "core/EngineFixture.h"
#include "engine/script/LuaState.h"
#include "game/activities/ranks/HallRankViews.h"
#include "game/arena/dungeon/RewardPreview.h"
#include "game/heroes/HeroDispatchView.h"
#include "game/heroes/HeroItemUseViewCxtData.h"
#include "game/items/BagPackCxtData.h"
#include "game/items/ExtendRewardData.h"
#include "game/items/ItemDialogsCxtData.h"
#include "game/items/ItemInfoViewCxtData.h"
#include "game/items/ItemsLaunchers.h"
#include "model/Data.h"
#include "net/messages/activities.pb.h"
#include "net/messages/apprentices.pb.h"
#include "net/messages/login.pb.h"
#include "tests/client/FixtureRows.h"
#include "tests/content/TableFixture.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowDispatch.h"
#include "ui/widgets/MessageBoxCxtData.h"

namespace vell::ui::test {
namespace {

using vell::test::fixtureRows;

// A window manager that records each show request instead of showing a window.
class RecordingManager : public UICenterMasterManager {
  public:
    struct Shown {
        int id;
        std::string model;
        // Holds the view-model through contextData, so a test can still inspect it after the call
        // that opened the window has returned.
        ShowWindowData data;
    };
    void ShowWindow(int id, ShowWindowData data) override {
        // Braced initialisers are evaluated from left to right, so modelName reads contextData
        // before data is moved from. Putting the move ahead of it would make the name come from a
        // moved-from object.
        shown.push_back({id, modelName(data.contextData.get()), std::move(data)});
    }
    // Requests in the order they came. The opened helper clears the list before each call; tests
    // that call ShowWindow themselves rely on a new fixture or clear it first.
    std::vector<Shown> shown;

  private:
    static std::string modelName(const BaseWindowContextData* model) {
        // A request without a view-model reads as "none", which differs from the "-" that opened
        // gives when no window was requested.
        if (!model) return "none";
        int status = 0;
        // typeid on the dereferenced pointer gives the dynamic class, so the name is that of the
        // concrete view-model. The demangler allocates its result with malloc, hence the free
        // below, which accepts null when demangling failed.
        char* text = abi::__cxa_demangle(typeid(*model).name(), nullptr, nullptr, &status);
        std::string name = status == 0 ? text : typeid(*model).name();
        std::free(text);
        // Keeps what follows the last colon: "a::b::Name" becomes "Name", and a name without a
        // colon stays whole. The fixture files can then list bare class names.
        return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    }
};

std::shared_ptr<RewardPreViewCxtData> preview() {
    // Each call makes a new object, so a test that keeps the pointer can tell the caller's own
    // view-model from another with the same contents.
    return std::make_shared<RewardPreViewCxtData>("title", "sub", std::vector<std::string>{}, std::nullopt);
}

// An empty record, message or view-model of a fixture's class, boxed as a caller boxes it.
std::any recordOf(const std::string& name) {
    using Message = std::shared_ptr<const google::protobuf::Message>;
    // The map stores makers, not values, so each lookup gives a fresh record. std::any remembers
    // the exact type put into it, and a cast to a related type fails; messages are therefore boxed
    // as a shared pointer to the const base Message, while the plain structs are boxed by value.
    static const std::map<std::string, std::function<std::any()>> made = {
        {"RewardPreViewCxtData", [] { return preview(); }},
        {"ExtendRewardData", [] { return ExtendRewardData{}; }},
        {"BagItemHeroCxtData", [] { return BagItemHeroCxtData{}; }},
        {"HeroUseItemCxtData", [] { return HeroUseItemCxtData{}; }},
        {"HallRankItemCxtData", [] { return HallRankItemCxtData{}; }},
        {"Vec2",
         [] {
             return engine::runtime::Vec2{1, 2};
         }},
        {"RewardListMsg", [] { return Message(std::make_shared<moraline::RewardListMsg>()); }},
        {"TravelResultMsg", [] { return Message(std::make_shared<moraline::TravelResultMsg>()); }},
        {"ApprenticeGraduationResp",
         [] { return Message(std::make_shared<moraline::ApprenticeGraduationResp>()); }},
        {"WorshipPlayerData", [] { return Message(std::make_shared<moraline::WorshipPlayerData>()); }},
        {"UserShowData", [] { return Message(std::make_shared<moraline::UserShowData>()); }},
        {"CooperationRecordData",
         [] { return Message(std::make_shared<moraline::CooperationRecordData>()); }},
        {"ActivityInfo", [] { return Message(std::make_shared<moraline::ActivityInfo>()); }},
    };
    const auto it = made.find(name);
    if (it == made.end()) ADD_FAILURE() << "no record " << name;
    // ADD_FAILURE marks the test as failed without leaving the function, so an unknown name still
    // has to return something: an empty std::any, the same value that "nil" gives.
    return it == made.end() ? std::any() : it->second();
}

// A fixture's argument array: "-" none, "[]" empty, else its items (see the fixture's header).
WindowArgs argsOf(const std::string& spec) {
    // No array and an empty array stay different values, because rows may take one and refuse the
    // other: ApprenticeTrain opens for "-" and is refused for "[]".
    if (spec == "-") return std::nullopt;
    std::vector<std::any> items;
    // Items are split at whitespace, so a text argument in a fixture cannot contain a space. For
    // "[]" the stream is empty and the loop body does not run.
    std::istringstream in(spec == "[]" ? "" : spec);
    for (std::string item; in >> item;) {
        if (item == "nil") {
            // An empty std::any stands for a nil that still takes up its place in the array, so
            // the items after it keep their positions.
            items.emplace_back();
        } else if (item == "cb") {
            // The lambda is wrapped explicitly: std::any would otherwise hold the closure's own
            // type, and a cast to std::function<void()> would fail.
            items.emplace_back(std::function<void()>([] {}));
        } else if (item == "cc") {
            items.emplace_back(core::Callback<>([] {}));
        } else if (item.rfind("s:", 0) == 0) {
            items.emplace_back(item.substr(2));
        } else if (item.rfind("rec:", 0) == 0) {
            items.push_back(recordOf(item.substr(4)));
        } else if (item[0] == 'i') {
            // The width is part of the test. "i8" boxes 8 as a 32-bit integer and "l8" boxes the
            // same 8 as a 64-bit one, and std::any keeps the two apart.
            items.emplace_back(static_cast<std::int32_t>(std::stoi(item.substr(1))));
        } else if (item[0] == 'l') {
            items.emplace_back(static_cast<std::int64_t>(std::stoll(item.substr(1))));
        } else if (item[0] == 'b') {
            // "b1" is true; any other word starting with b, such as "b0", is false.
            items.emplace_back(item == "b1");
        } else if (item[0] == 'e') {
            // Boxes the enum type itself, so "e1" and "i1" carry the same number in two different
            // types.
            items.emplace_back(static_cast<vellGameData::ItemType>(std::stoi(item.substr(1))));
        } else if (item[0] == 'd') {
            items.emplace_back(std::stod(item.substr(1)));
        } else {
            // The unknown word is reported and left out, so the array that comes back is shorter
            // than the text.
            ADD_FAILURE() << "no argument kind " << item;
        }
    }
    return items;
}

// The options of a fixture row as the show request carries them.
std::string optionsOf(const ShowWindowData& data) {
    std::string out;
    auto add = [&](bool on, const char* name) {
        if (on) out += (out.empty() ? "" : ",") + std::string(name);
    };
    // The names are joined in this order, so a fixture must list them the same way, for example
    // "ignoreAddNavData,checkNavigation". executeNavLogic is the one reported when it is off; "-"
    // therefore means that it is on and the other three are off.
    add(data.ignoreAddNavData, "ignoreAddNavData");
    add(data.forceClearBackSeqData, "forceClearBackSeqData");
    add(!data.executeNavLogic, "!executeNavLogic");
    add(data.checkNavigation, "checkNavigation");
    return out.empty() ? "-" : out;
}

// Builds the window layer without the rest of the client: the installed features, a root object
// with UIMgr, a recording manager in the place of the real one, and Data. Launchers and dispatcher
// rows run their own code, and what they would show ends up in mgr->shown.
struct WindowTablesTest : EngineFixture {
    WindowTablesTest() {
        FeatureModules::install(client::features());
        auto& core = engine().createObject("vellGameCore");
        ui = &core.addComponent<UIMgr>();
        // RecordingManager derives from the master manager and overrides ShowWindow, so a request
        // ends in its list and no window is built.
        mgr = &core.addComponent<RecordingManager>();
        core.addComponent<Data>();
        // Called once the features are installed and the managers and Data are on the object.
        ui->regisiterDispatch();
        // Every feature open, so that no unlock tip takes a launcher's place.
        FeatureHooks::current().openedByServer = [](GameSystem) { return true; };
        vellGameData::TC_DUNGEON stage;
        stage.set_id(7);
        stage.set_stage_type(2);
        vell::test::putTable(vell::test::tableOf<vellGameData::TC_DUNGEON_ARRAY>(stage));
        // The tunables the windows' view-models read when they are made.
        vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
        // Only the first entry spells out std::pair; it fixes the element type of the list, and
        // the braces after it are converted to that type.
        for (auto [key, value] : {std::pair{"pvp_battle_hero_level", "1"},
                                  {"recharge_reward_first", "4001,10;2,100"},
                                  {"recharge_reward_first_special", "501"},
                                  {"recharge_reward_second", "2,200"},
                                  {"recharge_reward_second_special", "901"},
                                  {"star_diamond_exchange_ratio", "10"},
                                  {"lucky_turntable_1", "6067,1;1,50"},
                                  {"lucky_turntable_10", "6067,10;1,450"},
                                  {"star_diamond_turntable_1", "18,10"},
                                  {"star_diamond_turntable_10", "18,90"},
                                  {"activity_cut_pet_strength_recover", "600,2"},
                                  {"activity_2048_strength_recover", "600,2"}}) {
            auto* row = config.add_items();
            row->set_env_key(key);
            row->set_env_value(value);
        }
        vell::test::putTable(config);
    }

    // What one call opened: "window | view-model", or "- | -" when nothing.
    std::string opened(const std::function<void()>& call) {
        // Cleared first, so that a request left by an earlier call cannot pass for the result of
        // this one.
        mgr->shown.clear();
        call();
        if (mgr->shown.empty()) return "- | -";
        // When a call makes several requests the last one is compared. For ComposeItem the text is
        // "53 | ComposeItemCxtData".
        const auto& last = mgr->shown.back();
        return std::to_string(last.id) + " | " + last.model;
    }

    // The engine's root object owns both components; these are plain pointers for the tests' use
    // and must not be deleted.
    UIMgr* ui = nullptr;
    RecordingManager* mgr = nullptr;
};

// An item of another kind than a row reads: a 64-bit integer where a 32-bit one is read, a text where
// a 64-bit one is (a 32-bit integer is also a 64-bit one), a number where a text, record or reference
// is read, a text that is no number where one is parsed.
std::string dispatchWrongKind(const std::string& item, char read) {
    if (read == 'p' || read == 'w') return "s:x";
    // For a token starting with v, "i8" turns into "l8", which no longer counts as a 32-bit
    // integer, and "l8" turns into "s:x". Widening the second again would prove nothing, as a
    // 32-bit integer is accepted where a 64-bit one is read.
    if (read == 'v' && item[0] == 'i') return "l" + item.substr(1);
    if (read == 'v' && item[0] == 'l') return "s:x";
    // Reached by the remaining tokens, where a plain number is the wrong kind.
    return "i7";
}

// The fixture's argument text of the first `count` items ("[]" for none).
std::string firstDispatchItems(const std::vector<std::string>& items, std::size_t count) {
    if (count == 0) return "[]";
    std::string out;
    // Joins with single spaces, the form argsOf splits again: the first two of i1, s:2 and i5 give
    // "i1 s:2".
    for (std::size_t i = 0; i < count; ++i) out += (i ? " " : "") + items[i];
    return out;
}

std::vector<std::string> dispatchItems(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // Neither "-" nor "[]" is special here; each comes out as a list of one word.
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// A fixture row has six columns: the id, a label used in messages, the arguments, the expected
// window, the expected view-model and what the row reads from its array.
TEST_F(WindowTablesTest, TheDispatcherOpensForEveryIdWhatItsTableSays) {
    const auto rows = fixtureRows("window_dispatch.txt");
    // The exact count catches a fixture that was read short, which the loop alone would pass
    // without complaint.
    ASSERT_EQ(rows.size(), 225u);
    std::set<int> known;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 6u) << row[0];
        const int id = std::stoi(row[0]);
        SCOPED_TRACE(row[0] + " " + row[1]);
        // insert reports false for an id that is already in the set, so a duplicated fixture row
        // fails here.
        EXPECT_TRUE(known.insert(id).second);
        const bool opens = row[3] != "-";
        // An id has a dispatcher row exactly when the fixture names a window for it. Id 15 is the
        // exception: it has a row although it opens nothing here.
        EXPECT_EQ(WindowDispatch::find(static_cast<ViewType>(id)) != nullptr, opens || id == 15);
        // Emptied for each row, so that the error printed with a mismatch comes from this id.
        errors.clear();
        // The building jump scrolls the main window's street, which this test has not: it fails.
        const bool streetless = id == 15;
        EXPECT_EQ(opened([&] {
                      // The result must be true even for an id that the fixture lists with "-" and
                      // that opens nothing; false is expected for id 15 alone.
                      EXPECT_EQ(ui->ShowWindow(static_cast<ViewType>(id), argsOf(row[2])), !streetless);
                  }),
                  row[3] + " | " + row[4])
            << (errors.empty() ? "" : errors.back());
        if (row[5] == "-") {
            // The array is not looked at: any array opens the same.
            EXPECT_EQ(opened([&] { ui->ShowWindow(static_cast<ViewType>(id), argsOf("s:x l8")); }),
                      row[3] + " | " + row[4]);
        }
    }
    // No other number has a row.
    for (int id = 0; id <= 20000; ++id)
        if (!known.count(id)) {
            // The cast also makes ViewType values that the fixture does not name, and the lookup
            // must answer null for them.
            EXPECT_EQ(WindowDispatch::find(static_cast<ViewType>(id)), nullptr) << id;
        }
}

TEST_F(WindowTablesTest, ARowThatReadsItsArrayRefusesAMissingArrayItemOrKindAndOpensNothing) {
    for (const auto& row : fixtureRows("window_dispatch.txt")) {
        ASSERT_EQ(row.size(), 6u) << row[0];
        if (row[5] == "-") continue;
        const auto type = static_cast<ViewType>(std::stoi(row[0]));
        std::string reads = row[5];
        // A leading ~ in the last column marks a row that also accepts a call without an array. It
        // is cut off before the column is split into one token per item.
        const bool mayBeMissing = reads[0] == '~';
        const auto tokens = dispatchItems(mayBeMissing ? reads.substr(1) : reads);
        const auto items = dispatchItems(row[2]);
        // Tokens and items are paired by index below, so a fixture row with unequal numbers of
        // them must stop the test here.
        ASSERT_EQ(tokens.size(), items.size()) << row[0] << " " << row[1];
        auto refused = [&](const std::string& args, const std::string& what) {
            errors.clear();
            // Starts as true, so the later check passes only if ShowWindow really returned false.
            bool shown = true;
            EXPECT_EQ(opened([&] { shown = ui->ShowWindow(type, argsOf(args)); }), "- | -")
                << row[0] << " " << row[1] << " " << what;
            EXPECT_FALSE(shown) << row[0] << " " << row[1] << " " << what;
            EXPECT_FALSE(errors.empty()) << row[0] << " " << row[1] << " " << what << ": no error logged";
        };
        if (!mayBeMissing) refused("-", "without an array");
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::string& read = tokens[k];
            const bool optional = read == "-" || read.back() == '?';
            // Passing the first k items makes the array end just before item k. With the items i1
            // and s:2, k = 0 gives "[]" and k = 1 gives "i1".
            if (!optional) refused(firstDispatchItems(items, k), "without item " + std::to_string(k));
            // A token of "-" is an item the row does not look at, so no kind is wrong for it. A
            // token ending in ? may be left out, but if present it must still be of the right
            // kind.
            if (read == "-") continue;
            // Copied afresh for each k, so that exactly one item is wrong and a refusal can be put
            // down to it.
            auto wrong = items;
            wrong[k] = dispatchWrongKind(items[k], read[0]);
            refused(firstDispatchItems(wrong, wrong.size()), "item " + std::to_string(k) + " as " + wrong[k]);
        }
    }
}

TEST_F(WindowTablesTest, TheRowsArgumentsAreReadAsTheirOwnFormsSay) {
    struct Case {
        ViewType id;
        std::string args;
        std::string opens;  // "- | -": refused
    };
    // The long numbers sit on both sides of a limit. A slot text counts from 1, so -2147483647
    // becomes -2147483648, the lowest 32-bit value, and a text one lower no longer fits.
    // 9223372036854775807 is 2^63 - 1, the highest 64-bit value, and the next number is refused.
    // 9007199254740992 is 2^53; the double two above it is a whole number as well, but lies
    // outside the accepted range.
    const Case cases[] = {
        // Two texts: the slot number counts from 1; three values: the slot index itself.
        {ViewType::HeroDispatch, "s:1001 s:-2147483648", "- | -"},
        {ViewType::HeroDispatch, "s:1001 s:-2147483647", "31 | HeroDispatchViewCxtData"},
        {ViewType::HeroDispatch, "i1001 i2 i5", "31 | HeroDispatchViewCxtData"},
        {ViewType::HeroDispatch, "s:1001 s:2 s:5", "- | -"},
        {ViewType::RankingActivityDetail, "l8", "- | -"},
        {ViewType::LimitTimeActivityDetail, "s:8", "- | -"},
        {ViewType::TaskInfo, "[]", "114 | TaskInfoViewCxtData"},
        {ViewType::RechargeVIP, "[]", "133 | VipViewCxtData"},
        {ViewType::ApprenticeTrain, "-", "76 | ApprenticeTrainCxtData"},
        {ViewType::ApprenticeTrain, "[]", "- | -"},
        {ViewType::GameRankUI, "-", "79 | GameRankViewCxtData"},
        {ViewType::GameRankUI, "[]", "- | -"},
        {ViewType::BuildeCreate, "[]", "19 | BuildeCreateCxtData"},
        {ViewType::Welfare, "-", "136 | WelfareViewCxtData"},
        // A 64-bit id as a script holds it: any integer, its decimal text, a number exact within 2^53.
        {ViewType::ComposeItem, "i8", "53 | ComposeItemCxtData"},
        {ViewType::ComposeItem, "s:9223372036854775807", "53 | ComposeItemCxtData"},
        {ViewType::ComposeItem, "s:9223372036854775808", "- | -"},
        {ViewType::ComposeItem, "d9007199254740992", "53 | ComposeItemCxtData"},
        {ViewType::ComposeItem, "d-9007199254740992", "53 | ComposeItemCxtData"},
        {ViewType::ComposeItem, "d9007199254740994", "- | -"},
        {ViewType::ComposeItem, "d1.5", "- | -"},
        {ViewType::PetStarUpGrade, "s:8", "58 | PetUpGradeStarCxtData"},
        {ViewType::RecruitPartners, "d8", "85 | RecruitPartnersCxtData"},
        {ViewType::EntrepreneurshipSure, "i8 s:12345678901234567", "90 | EntrepreneurshipSureCxtData"},
        {ViewType::ArenaPursuit, "i1 s:12345678901234567", "103 | ArenaPursuitViewCxtData"},
        {ViewType::ArenaPursuit, "i1 d1e300", "- | -"},
        // An item type as the enum or as its 32-bit integer.
        {ViewType::HeroItemUse, "rec:BagItemHeroCxtData e1", "183 | HeroItemUseViewCxtData"},
        {ViewType::HeroItemUse, "rec:BagItemHeroCxtData i1", "183 | HeroItemUseViewCxtData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.id)) + " " + c.args);
        // The result of ShowWindow is not looked at here; a refusal shows as "- | -".
        EXPECT_EQ(opened([&] { ui->ShowWindow(c.id, argsOf(c.args)); }), c.opens);
    }
    // The slot number's text counts from 1; three values give the slot index.
    auto slotOf = [&](const std::string& args) {
        mgr->shown.clear();
        ui->ShowWindow(ViewType::HeroDispatch, argsOf(args));
        auto model =
            mgr->shown.empty()
                ? nullptr
                : std::dynamic_pointer_cast<HeroDispatchViewCxtData>(mgr->shown.back().data.contextData);
        // Gives nothing when no window was requested or its view-model is of another class, so the
        // comparison below fails instead of reading through a null pointer.
        return model ? std::optional<std::pair<int, int>>({model->pos, model->heroId}) : std::nullopt;
    };
    // The text "2" is slot number 2, hence index 1, and heroId is 0 when no third item is given.
    // In the three-value form 2 is already the index and 5 the hero.
    EXPECT_EQ(slotOf("s:1001 s:2"), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(slotOf("i1001 i2 i5"), (std::pair<int, int>{2, 5}));
    // The honour tip shows no horn whatever a fifth item says.
    mgr->shown.clear();
    ui->ShowWindow(ViewType::HonorDetail, argsOf("i7 i7 rec:Vec2 nil i1"));
    // Stops the test before shown[0] is read from an empty list.
    ASSERT_EQ(mgr->shown.size(), 1u);
    auto tip = std::dynamic_pointer_cast<ItemInfoViewCxtData>(mgr->shown[0].data.contextData);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->m_hornDisplay, 0);
}

TEST_F(WindowTablesTest, TheRewardPreviewOpensWithTheCallersOwnViewModel) {
    auto given = preview();
    ui->ShowWindow(ViewType::Reward, std::vector<std::any>{given});
    ASSERT_EQ(mgr->shown.size(), 1u);
    // Comparing shared pointers compares addresses, so an equal copy of the view-model would fail.
    EXPECT_EQ(mgr->shown[0].data.contextData, given);
}

TEST_F(WindowTablesTest, TheLevelUpWindowByIdKeepsTheCallbackItHasBeenGiven) {
    int calls = 0;
    ui->ShowWindow(ViewType::MainRolerUpGrade,
                   std::vector<std::any>{std::function<void()>([&] { ++calls; })});
    ASSERT_EQ(mgr->shown.size(), 1u);
    ASSERT_NE(mgr->shown[0].data.contextData, nullptr);
    // Runs the stored callback by hand. The count of exactly 1 afterwards also shows that opening
    // the window did not call it.
    mgr->shown[0].data.contextData->callBack();
    EXPECT_EQ(calls, 1);
}

// A launcher row has five columns: the launcher's name, its arguments as script source, the
// window, the view-model and the options. Each row is turned into a small script, so the
// conversion of script values is exercised along with the launcher.
TEST_F(WindowTablesTest, EveryLauncherCalledFromAScriptOpensItsWindowWithItsViewModelAndOptions) {
    const auto rows = fixtureRows("window_launchers.txt");
    engine::script::LuaState env;
    // Fills the state with the game's tables; the scripts below reach vell.ui.UIMgr through it.
    core::openGameLibrary(env);
    std::set<std::string> names;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u) << row[0];
        SCOPED_TRACE(row[0] + " " + row[1]);
        names.insert(row[0]);
        errors.clear();
        EXPECT_EQ(opened([&] {
                      // For a launcher without arguments the script reads
                      // assert(vell.ui.UIMgr.showMain()). The assert turns a false or nil result
                      // into a failed run, whose text lastError returns.
                      EXPECT_TRUE(env.run("assert(vell.ui.UIMgr." + row[0] + "(" + row[1] + "))", "launcher"))
                          << env.lastError();
                  }),
                  row[2] + " | " + row[3])
            << (errors.empty() ? "" : errors.back());
        // Options belong to a request, so a row that opens nothing has none to compare.
        if (!mgr->shown.empty()) {
            EXPECT_EQ(optionsOf(mgr->shown.back().data), row[4]);
        }
    }
    // Every name of the launcher table has its row, and no other.
    std::set<std::string> bound;
    // The insert must succeed for each launcher, so one name may not be bound twice, not even by
    // two different modules.
    for (const FeatureModule* module : FeatureModules::all())
        for (const LauncherRow& launcher : module->launchers) EXPECT_TRUE(bound.insert(launcher.name).second);
    // Equal sets work both ways: a launcher without a fixture row fails, and so does a row whose
    // launcher is not bound.
    EXPECT_EQ(bound, names);
    // Names are counted once even when several rows call the same launcher with different
    // arguments.
    EXPECT_EQ(names.size(), 216u);
}

// The launcher interface scripts see: its forms in its order, each with its number of arguments, and
// each opening what the launcher of its name opens.
TEST_F(WindowTablesTest, TheLauncherInterfaceOffersItsFormsInOrderAndOpensWhatItsLaunchersOpen) {
    engine::script::LuaState env;
    core::openGameLibrary(env);
    // Each entry is a name and the number of arguments a script passes. An overloaded name has one
    // entry per form, side by side, as showHeroInfoView has for 1 and 2.
    const std::vector<std::string> interface = {"showEnter 0",
                                                "showLogin 0",
                                                "showMain 0",
                                                "showMyHome 0",
                                                "showShopDetailInfo 1",
                                                "showHeroList 0",
                                                "showHeroDetailInfo 1",
                                                "showUpLevelIntimacy 1",
                                                "showDriverSeat 1",
                                                "showItemPack 0",
                                                "showMainHero 0",
                                                "showSkinPeeler 0",
                                                "showTravel 0",
                                                "showDungeon 0",
                                                "showDungeonFight 0",
                                                "showBuildeInfo 1",
                                                "showNotEnoughRes 1",
                                                "showMessageBox 1",
                                                "showBuildeCreate 1",
                                                "showBuildeUpStar 1",
                                                "showMainTopBar 0",
                                                "showHeroStarUpGrade 1",
                                                "showHeroStarUpGradeSuccess 3",
                                                "showHeroInfoView 1",
                                                "showHeroInfoView 2",
                                                "showHeroHaloView 1",
                                                "showHeroDispatchView 3",
                                                "showHeroTalentView 3",
                                                "showHistoryReplayView 0",
                                                "showRewardView 1",
                                                "showHelp 1",
                                                "showPlotPlayer 2",
                                                "showFightResultWin 3",
                                                "showFightResultLose 3",
                                                "showUnLockNewFeaterVeiw 2",
                                                "showSureUseItemVeiw 5",
                                                "showTipBox 2",
                                                "showRewardsItemView 2",
                                                "showGiftPackPopupView 1",
                                                "showComposeItemView 1",
                                                "showMainRolerView 0",
                                                "showMainRolerUpGradeView 1",
                                                "showClothesItemDetailView 2",
                                                "showClothesSuitView 1",
                                                "showJourneyView 0",
                                                "showPetCottage 1",
                                                "showRarePetCottage 1",
                                                "showGetNewPet 1",
                                                "showPetAdot 0",
                                                "showPetIllustrated 0",
                                                "showPetDetail 1",
                                                "showSelecteItem 2",
                                                "showUseItemView 2",
                                                "showGameRankMain 0",
                                                "showGameRankUI 2",
                                                "showWorshipUI 2",
                                                "showPlayerInfoUI 1",
                                                "showRecruitPartnersView 1",
                                                "showPusherEntrepreneurship 1",
                                                "showEntrepreneurshipRequestView 1",
                                                "showEntrepreneurshipRequestFaileView 0",
                                                "showArenaHome 1",
                                                "showArenaFindPlayer 0",
                                                "showArenaEnterRound 0",
                                                "showArenaFight 1",
                                                "showGetNewHeroView 3",
                                                "showTalkSys 1",
                                                "showRechargeSuccess 1"};
    // The lister collects the declaration of the class as data, so the order of members and their
    // parameters can be compared without calling anything.
    engine::script::DeclarationLister<IGameView> lister;
    engine::script::ScriptClass<IGameView>::members(lister);
    const engine::script::DeclaredClass interfaceDeclared = lister.take();
    const engine::script::DeclaredClass* declared = &interfaceDeclared;
    // Each operation's form of the interface's arity, first in the interface's order (a launcher may
    // have more forms than the interface names).
    std::vector<std::string> offered;
    // Walks the expected list in step with the declared members and moves on only at a match. A
    // member out of its place leaves it standing, so offered comes out different from interface.
    std::size_t next = 0;
    for (const auto& member : declared->members) {
        EXPECT_EQ(member.kind, std::string("packed")) << member.name;
        // The key names the launcher under UIMgr, the same form of name that hotfix.replace takes
        // in the last test.
        EXPECT_EQ(member.key, "UIMgr." + member.name);
        std::set<std::size_t> arities;
        // One parameter is not counted: launchers take the manager ahead of the caller's
        // arguments, so showRewardsItemView(*ui, rewards, text) has 2.
        for (const auto& form : member.forms) arities.insert(form.params.size() - 1);
        // The space after the name keeps showMain from also taking the entries of showMainHero and
        // showMainTopBar.
        while (next < interface.size() && interface[next].starts_with(member.name + " ")) {
            const std::size_t arity = std::stoul(interface[next].substr(member.name.size() + 1));
            // An arity that the member does not offer is written as "?", so the mismatch printed
            // below points at the entry concerned.
            offered.push_back(member.name + " " + (arities.contains(arity) ? std::to_string(arity) : "?"));
            ++next;
        }
    }
    EXPECT_EQ(offered, interface);
    // Called through the interface, each opens what its launcher's row says.
    for (const auto& row : fixtureRows("window_launchers.txt")) {
        // The fixture covers every launcher, while the interface offers a part of them; rows for
        // the others are passed over.
        if (std::none_of(declared->members.begin(), declared->members.end(),
                         [&](const auto& m) { return m.name == row[0]; }))
            continue;
        SCOPED_TRACE(row[0] + " " + row[1]);
        EXPECT_EQ(opened([&] {
                      EXPECT_TRUE(env.run("assert(vell.ui.IGameView." + row[0] + "(" + row[1] + "))", "view"))
                          << env.lastError();
                  }),
                  row[2] + " | " + row[3]);
    }
}

// A script's list holding what the launcher does not read, or holding itself, opens nothing and says
// which item it wanted.
TEST_F(WindowTablesTest, AScriptsListOfOtherItemsOpensNothingAndNamesWhatItWanted) {
    engine::script::LuaState env;
    core::openGameLibrary(env);
    // A text, a number that is not whole, and a table that contains itself. A reader that followed
    // the last one without a limit would not come to an end.
    for (const char* list : {"{'x'}", "{2.5}", "(function() local t = {} t[1] = t return t end)()"}) {
        SCOPED_TRACE(list);
        errors.clear();
        EXPECT_EQ(
            opened([&] {
                // The assert on "not" requires a false result and no script error, so the script
                // can carry on after the refusal. Items are counted from 0: 901 is item 0 and the
                // inner list is item 1.
                EXPECT_TRUE(env.run(
                    std::string("assert(not vell.ui.UIMgr.showGetNewSuitView({901, ") + list + "}))", "suit"))
                    << env.lastError();
            }),
            "- | -");
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("item 1 is not a list whose items are each a 32-bit integer"),
                  std::string::npos)
            << errors.back();
    }
}

TEST_F(WindowTablesTest, TheOfflineGoldLauncherWritesItsLogLineFirst) {
    engine::script::LuaState env;
    core::openGameLibrary(env);
    // The arguments come as one script list of a text, a number and a function. The result of the
    // launcher is not asserted, only that the script runs.
    ASSERT_TRUE(env.run("vell.ui.UIMgr.showLoginAddGold({'120', 60, function() end})", "launcher"));
    EXPECT_TRUE(logged("showLoginAddGold========================"));
}

TEST_F(WindowTablesTest, AScriptFunctionHandedToALauncherIsTheBoxsCallback) {
    engine::script::LuaState env;
    core::openGameLibrary(env);
    ASSERT_TRUE(env.run(
        "pressed = 0; vell.ui.UIMgr.showMessageBox({'m', function() pressed = pressed + 1 end, true})",
        "launcher"))
        << env.lastError();
    ASSERT_EQ(mgr->shown.size(), 1u);
    auto box = std::dynamic_pointer_cast<MessageBoxCxtData>(mgr->shown[0].data.contextData);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->msg, "m");
    // Both are checked before they are called, since one function in the script's list has to
    // serve the centre button and the closing of the box.
    ASSERT_TRUE(box->centerCallBack && box->closeCallBack);
    box->centerCallBack();
    box->closeCallBack();
    // Run in the same state, where pressed is a global of the first script. It was 0, and each of
    // the two callbacks added 1.
    EXPECT_TRUE(env.run("assert(pressed == 2)", "check")) << env.lastError();
}

TEST_F(WindowTablesTest, AScriptOpensWindowsByIdWithTheValuesItHolds) {
    engine::script::LuaState env;
    core::openGameLibrary(env);
    // Both are globals, so the scripts run later in this state can pass press to a window and read
    // pressed at the end.
    ASSERT_TRUE(env.run("pressed = 0; press = function() pressed = pressed + 1 end", "setup"));
    struct Case {
        std::string call;
        std::string opens;  // "- | -": refused with a logged error naming the item
    };
    // In Lua the ^ operator gives a float, so 2.0 ^ 53 tests a float holding a whole number at the
    // accepted limit. 2.0 ^ 60 is held exactly too, but lies beyond that limit and is refused.
    const Case cases[] = {
        {"ShowWindow(53, {8})", "53 | ComposeItemCxtData"},
        {"ShowWindow(53, {'12345678901234567'})", "53 | ComposeItemCxtData"},
        {"ShowWindow(53, {2.0 ^ 53})", "53 | ComposeItemCxtData"},
        {"ShowWindow(53, {2.0 ^ 60})", "- | -"},
        {"ShowWindow(53, {'12x'})", "- | -"},
        {"ShowWindow(58, {8})", "58 | PetUpGradeStarCxtData"},
        {"ShowWindow(85, {8})", "85 | RecruitPartnersCxtData"},
        {"ShowWindow(90, {8, '9'})", "90 | EntrepreneurshipSureCxtData"},
        {"ShowWindow(103, {1, 8})", "103 | ArenaPursuitViewCxtData"},
        // A script's integer that fits 32 bits is a 64-bit item too.
        {"ShowWindow(17, {8})", "17 | NoEnoughItemCxtData"},
        {"ShowWindow(59, {8})", "59 | PetUpGradeSuccessStarCxtData"},
        {"ShowWindow(76, {8})", "76 | ApprenticeTrainCxtData"},
        {"ShowWindow(77, {1, 8, 2})", "77 | ApprentNamingCxtData"},
        {"ShowWindow(86, {8})", "86 | PusherEntrepreneurshipCxtData"},
        {"ShowWindow(59, {'x'})", "- | -"},
        {"ShowWindow(42, {1001, '2', 't', 'tips', press})", "42 | SureUseItemCxtData"},
        {"ShowWindow(92, {1001, '2', 't', 'tips', press})", "92 | ReturnItemCxtData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        errors.clear();
        // A refusal is not a script error: the run itself must succeed for each case, including
        // those that open nothing.
        EXPECT_EQ(
            opened([&] { EXPECT_TRUE(env.run("vell.ui.UIMgr." + c.call, "dispatch")) << env.lastError(); }),
            c.opens);
        if (c.opens == "- | -") {
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors.back().find("item 0"), std::string::npos) << errors.back();
            // For this window the full wording is checked, which shows that the row wanted a
            // 64-bit integer.
            if (c.call.starts_with("ShowWindow(59"))
                EXPECT_NE(errors.back().find("item 0 is not a 64-bit integer"), std::string::npos)
                    << errors.back();
            // Nothing was shown for a refused call, so reading the last request below would reach
            // into an empty list.
            continue;
        }
        // The two dialogs call the script's function when confirmed.
        const auto& model = mgr->shown.back().data.contextData;
        // The cast gives null for any other view-model, so just windows 42 and 92 press their
        // button. That makes the two calls counted after the loop.
        if (auto sure = std::dynamic_pointer_cast<SureUseItemCxtData>(model)) sure->clickok();
        if (auto back = std::dynamic_pointer_cast<ReturnItemCxtData>(model)) back->clickok();
    }
    // The second argument of assert becomes the error value, so a failure carries the count
    // actually reached.
    EXPECT_TRUE(env.run("assert(pressed == 2, pressed)", "check")) << env.lastError();
}

// A hot fix replaces every form of an overloaded launcher under its one name, the replacement telling
// the forms apart by their arguments; while it stands the window does not open, and once restored
// each form opens it again.
TEST_F(WindowTablesTest, AHotFixReplacesEveryFormOfAnOverloadedLauncher) {
    engine::script::LuaState env;
    core::openGameLibrary(env);
    // The replacement notes how many arguments came and the type of the third. The manager counts
    // as the first, so the form with rewards alone gives "2:nil" and the one with a text gives
    // "3:string". The extra parentheses cut select down to a single value.
    ASSERT_TRUE(env.run(R"(
        heard = {}
        hotfix.replace("UIMgr.showRewardsItemView", function(...)
            local n = select("#", ...)
            table.insert(heard, n .. ":" .. (n >= 3 and type((select(3, ...))) or "nil"))
        end)
    )",
                        "fix"))
        << env.lastError();
    moraline::RewardListMsg rewards;
    auto* reward = rewards.add_reward();
    reward->set_itemid(2);
    reward->set_value("10");
    // The three forms are called directly from C++, which shows that a replacement made by a
    // script also takes effect for native callers.
    const std::function<void()> forms[] = {
        [&] { showRewardsItemView(*ui, rewards); },
        [&] { showRewardsItemView(*ui, rewards, std::function<void()>([] {})); },
        [&] { showRewardsItemView(*ui, rewards, std::string("msg")); },
    };
    // Called in the order of the array, which is also the order of the entries in heard.
    for (const auto& form : forms) EXPECT_EQ(opened(form), "- | -");
    lua_State* L = env.raw();
    ASSERT_TRUE(env.run("result = table.concat(heard, ',')", "read")) << env.lastError();
    lua_getglobal(L, "result");
    // Copied into a std::string before the pop, because Lua keeps the text valid only while its
    // value is on the stack or otherwise referenced.
    const std::string heard = lua_tostring(L, -1);
    lua_pop(L, 1);
    // "2:nil," is six characters and "3:string" is eight, so these two checks compare the first
    // and the last entry of the joined text.
    EXPECT_EQ(heard.substr(0, 6), "2:nil,");
    EXPECT_EQ(heard.substr(heard.size() - 8), "3:string");
    ASSERT_TRUE(env.run("hotfix.restore('UIMgr.showRewardsItemView')", "restore")) << env.lastError();
    // The same callables run again, so the difference from the earlier loop comes from the restore
    // alone.
    for (const auto& form : forms) EXPECT_NE(opened(form), "- | -");
}

}  // namespace
}  // namespace vell::ui::test
