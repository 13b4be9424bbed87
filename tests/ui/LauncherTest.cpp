/*
 * Checks how windows are opened: directly, by an event, by a script, by a jump text and through
 * the message and tip boxes. A request runs through checks such as unlock and union membership,
 * then through the row that WindowDispatch holds for the window, which reads the argument array,
 * builds a view-model and shows the window. Rows and FeatureHooks are static, so the fixture
 * clears them before it adds its own. Many tests loop over cases on one fixture and call reset()
 * after each, so that no window or dialog carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/TC_LANGUAGE.pb.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/Messenger.h"
#include "core/UIEvent.h"
#include "net/NetServices.h"
#include "net/messages/activities.pb.h"
#include "tests/content/TableFixture.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UIMgrScript.h"
#include "ui/framework/WindowDispatch.h"
#include "ui/widgets/MessageBoxUIView.h"
#include "ui/widgets/TipsWindowUIView.h"

using namespace vell::ui;
using namespace vell::ui::test;
using vellGameData::TC_LANGUAGE;
using vellGameData::TC_LANGUAGE_ARRAY;
using vellGameData::TC_SYSTEM_UNLOCK;
using vellGameData::TC_SYSTEM_UNLOCK_ARRAY;

namespace {

using ArenaWin = FakeWindow<ViewType::ArenaHome, Type::Normal, Mode::HideOtherWindow, Nav::NormalNavigation>;
using ActivityWin = FakeWindow<ViewType::LimitTimeActivity>;

// A feature's view-model: what its row read from the argument array.
struct ReadCxtData : BaseWindowContextData {
    std::vector<int> values;
};

// A feature's window that keeps the view-model it was given.
template <ViewType Id>
struct FeatureWin : FakeWindow<Id> {
    void ShowWindow(std::shared_ptr<BaseWindowContextData> model) override {
        // Taken before the model is moved on in the next line. A model of another class leaves
        // `given` null.
        given = std::dynamic_pointer_cast<ReadCxtData>(model);
        FakeWindow<Id>::ShowWindow(std::move(model));
    }
    std::shared_ptr<ReadCxtData> given;
};
using DispatchWin = FeatureWin<ViewType::HeroDispatch>;
using TalentWin = FeatureWin<ViewType::HeroTalent>;

// A feature launcher as the areas write them: the feature's unlock, then the window, as the root of
// navigation when asked.
void openArenaHome(UIMgr& ui, bool ignoreAddNavData) {
    // With true the test itself shows the tip that explains the lock, so the launcher has nothing
    // more to do.
    if (!ui.checkUnLockSys(GameSystem::ArenaSys, true)) return;
    ShowWindowData data;
    // One flag drives both settings: the window stays out of the navigation history and the
    // existing history is dropped.
    data.ignoreAddNavData = ignoreAddNavData;
    data.forceClearBackSeqData = ignoreAddNavData;
    ui.ShowWindow(ViewType::ArenaHome, std::move(data));
}

// Counts back requests and does not pass them on, so the window stays open and can be asked again.
struct BackCountingWin : ActivityWin {
    void uiBack() override { ++backs; }
    int backs = 0;
};

// A row whose first condition is `unlock1`; "-1" there stands for no condition. `prompt` is a key
// of the language table, not the text shown.
TC_SYSTEM_UNLOCK unlockRow(GameSystem id, std::string unlock1, std::string prompt = "") {
    TC_SYSTEM_UNLOCK row;
    row.set_id(static_cast<int32_t>(id));
    row.set_unlock1(std::move(unlock1));
    row.set_unlock2("-1");
    row.set_key_prompt_text(std::move(prompt));
    return row;
}

TC_LANGUAGE text(const std::string& key, const std::string& value) {
    TC_LANGUAGE row;
    row.set_key_language(key);
    row.set_value(value);
    return row;
}

struct LauncherTest : WindowFixture {
    LauncherTest() {
        // Both are shared by the whole process, so rows and hooks of an earlier test would still
        // answer here. Clearing has to come before regisiterDispatch and addFeatureRows, or it
        // would remove their rows.
        WindowDispatch::clear();
        FeatureHooks::current() = {};
        reg<MessageBoxUIView>(ViewType::MessageBox);
        reg<TipsWindowUIView>(ViewType::TipsWindow);
        reg<MainWin>(ViewType::Main);
        reg<HeroWin>(ViewType::Hero);
        reg<SceneWin>(ViewType::MainScene);
        reg<TopBar>(ViewType::GameTopBar);
        reg<ArenaWin>(ViewType::ArenaHome);
        reg<FakeWindow<ViewType::ArenaEnterRound>>(ViewType::ArenaEnterRound);
        reg<FakeWindow<ViewType::Login>>(ViewType::Login);
        reg<DispatchWin>(ViewType::HeroDispatch);
        reg<TalentWin>(ViewType::HeroTalent);
        reg<BackCountingWin>(ViewType::LimitTimeActivity);
        ui->regisiterDispatch();
        addFeatureRows();
        vell::test::putTable(vell::test::tableOf<TC_LANGUAGE_ARRAY>(
            text("txt_tishi", "Notice"), text("btn_queding", "OK"),
            text("chat_txt_swjslmgn", "Join a union first"), text("arena_lock", "Arena opens with 3 heroes"),
            text("shop_txt_zsbzts", "Not enough diamonds")));
        vell::test::putTable(vell::test::tableOf<TC_SYSTEM_UNLOCK_ARRAY>(
            unlockRow(GameSystem::ArenaSys, "hero_num>=3", "arena_lock"),
            unlockRow(GameSystem::HeroDispatch, "-1"), unlockRow(GameSystem::HeroTalent, "-1"),
            unlockRow(GameSystem::UnionShop, "-1"), unlockRow(GameSystem::BuildeSys, "-1")));
        frames(1);  // the manager subscribes to the "ShowWindow" event on its first frame
    }

    // Two rows the way the hero feature writes them: the dispatch window reads parsed texts (its
    // slot counts from 1), the talent window three 32-bit integers.
    void addFeatureRows() {
        WindowDispatch::add(ViewType::HeroDispatch, [](UIMgr& ui, const WindowArgs& args) {
            // The array is read completely before ShowWindow is called. A missing or wrong item
            // throws here, so a bad request opens nothing.
            auto model = std::make_shared<ReadCxtData>();
            // Two items mean texts: "1001" and "2" become {1001, 1, 0}. Another count takes the
            // integer form, which hands 1001, 2, 5 on as they are.
            if (args && args->size() == 2)
                model->values = {argParsed(args, 0), argParsed(args, 1) - 1, 0};
            else
                model->values = {argValue<int32_t>(args, 0), argValue<int32_t>(args, 1),
                                 argValue<int32_t>(args, 2)};
            ShowWindowData data;
            data.contextData = model;
            ui.ShowWindow(ViewType::HeroDispatch, std::move(data));
        });
        WindowDispatch::add(ViewType::HeroTalent, [](UIMgr& ui, const WindowArgs& args) {
            auto model = std::make_shared<ReadCxtData>();
            model->values = {argValue<int32_t>(args, 0), argValue<int32_t>(args, 1),
                             argValue<int32_t>(args, 2)};
            ShowWindowData data;
            data.contextData = model;
            ui.ShowWindow(ViewType::HeroTalent, std::move(data));
        });
    }

    // Asks the list of windows on display, so a window that exists but is hidden counts as not
    // shown.
    bool isShown(ViewType id) const {
        const auto ids = shown();
        return std::find(ids.begin(), ids.end(), static_cast<int>(id)) != ids.end();
    }
    // Destroys the feature windows, closes the rest.
    void reset() {
        ui->DestroyWindow({ViewType::HeroDispatch, ViewType::HeroTalent, ViewType::ArenaHome});
        for (int id : shown()) ui->closeWindow(static_cast<ViewType>(id));
        closeDialogs();
    }
    // Null while there is no message box, which the tests use to prove that none was opened.
    MessageBoxUIView* box() { return ui->GetGameWindow<MessageBoxUIView>(ViewType::MessageBox); }
    TipsWindowUIView* tip() { return ui->GetGameWindow<TipsWindowUIView>(ViewType::TipsWindow); }
    // Empty when the window does not exist or got no model, so comparing with an empty list means
    // "nothing was opened".
    std::vector<int> dispatched() {
        auto* w = ui->GetGameWindow<DispatchWin>(ViewType::HeroDispatch);
        return w && w->given ? w->given->values : std::vector<int>{};
    }
    void closeDialogs() {
        // Closing this way runs the box's close callback, if it has one.
        if (box()) box()->closeClick();
        if (tip()) tip()->timeOut();
        // Closing takes some frames; after these the dialogs can no longer be looked up.
        frames(30);
    }
    // Sets the number of heroes that unlock rules see. The arena's rule is hero_num>=3, so 3 opens
    // it and 2 does not.
    void heroes(int n) {
        FeatureHooks::current().unlockValues = [n] {
            vellGameData::UnlockValues v;
            v.heroNum = n;
            return v;
        };
    }
};

TEST_F(LauncherTest, MessageAndTipBoxesCarryTheirTextsAndCallbacks) {
    // One row for each way to open a dialog. `open` receives the manager and one counting
    // callback, which it may hand over for several buttons.
    struct Case {
        const char* name;
        std::function<void(UIMgr&, std::function<void()>)> open;
        ViewType window;
        std::string title, center, left, right;
        int buttonNum;
        // Which callbacks of the box are the given one: centre, left, right, close.
        bool centerSet, leftSet, rightSet, closeSet;
    } cases[] = {
        {"message", [](UIMgr& u, auto) { u.showMessageBox("m"); }, ViewType::MessageBox, "Notice", "OK", "",
         "", 1, false, false, false, false},
        {"message, callback", [](UIMgr& u, auto cb) { u.showMessageBox("m", cb, false); },
         ViewType::MessageBox, "Notice", "OK", "", "", 1, true, false, false, false},
        {"message, callback, must be", [](UIMgr& u, auto cb) { u.showMessageBox("m", cb, true); },
         ViewType::MessageBox, "Notice", "OK", "", "", 1, true, false, false, true},
        {"message, centre text", [](UIMgr& u, auto cb) { u.showMessageBox("m", "Go", cb); },
         ViewType::MessageBox, "Notice", "Go", "", "", 1, true, false, false, false},
        {"two buttons", [](UIMgr& u, auto cb) { u.showMessageBox("m", "No", cb, "Yes", cb); },
         ViewType::MessageBox, "Notice", "", "No", "Yes", 2, false, true, true, false},
        {"titled, two buttons",
         [](UIMgr& u, auto cb) { u.showMessageBox("Title", "m", "No", cb, "Yes", cb, cb); },
         ViewType::MessageBox, "Title", "", "No", "Yes", 2, false, true, true, true},
        {"tip box", [](UIMgr& u, auto cb) { u.showTipBox("m", cb); }, ViewType::TipsWindow, "", "", "", "", 1,
         false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // The same callback goes to every place that takes one, so what matters below is which
        // places received it.
        c.open(*ui, [&] { ++calls; });
        auto* window = ui->GetGameWindow(c.window);
        ASSERT_NE(window, nullptr);
        // Read from the window itself, so the check covers what arrived there and not just what
        // was sent.
        auto model = std::dynamic_pointer_cast<MessageBoxCxtData>(window->data);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->msg, "m");
        EXPECT_EQ(model->txt_title, c.title);
        EXPECT_EQ(model->centerBtnText, c.center);
        EXPECT_EQ(model->leftBtnText, c.left);
        EXPECT_EQ(model->rightBtnText, c.right);
        EXPECT_EQ(model->buttonNum, c.buttonNum);
        // Two std::function objects cannot be compared, so the callback is recognised by its
        // effect: the counter must rise by exactly one. An empty function leaves it alone and
        // gives false.
        auto runs = [&](const std::function<void()>& f) {
            const int before = calls;
            if (f) f();
            return calls == before + 1;
        };
        EXPECT_EQ(runs(model->centerCallBack), c.centerSet);
        EXPECT_EQ(runs(model->leftCallBack), c.leftSet);
        EXPECT_EQ(runs(model->rightCallBack), c.rightSet);
        // With "must be" the close runs the same callback as the button, so the player cannot get
        // past the box without it.
        EXPECT_EQ(runs(model->closeCallBack), c.closeSet);
        closeDialogs();
        EXPECT_EQ(ui->GetGameWindow(c.window), nullptr);
    }
    // Dialogs leave no trace in the navigation history, or going back would reopen them.
    EXPECT_TRUE(history().empty());
}

TEST_F(LauncherTest, UnlockTestGuardsTheLauncher) {
    // The server's word is stronger than the table: it opens the feature with 0 heroes and even
    // with no row at all.
    struct Case {
        const char* name;
        int heroes;
        bool serverOpened;
        bool removeRow;
        bool open;
        std::string tip;
    } cases[] = {
        {"rule holds", 3, false, false, true, ""},
        {"rule fails: tip with the unlock text", 2, false, false, false, "Arena opens with 3 heroes"},
        {"opened by the server", 0, true, false, true, ""},
        {"no unlock row: closed, nothing shown", 9, false, true, false, ""},
        {"no row but opened by the server", 0, true, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors pile up over the cases, so the list is emptied before each.
        errors.clear();
        heroes(c.heroes);
        FeatureHooks::current().openedByServer = [&c](GameSystem id) {
            return c.serverOpened && id == GameSystem::ArenaSys;
        };
        // Putting a table replaces the old one, so a table with nothing but the Pet row leaves the
        // arena without a row.
        if (c.removeRow)
            vell::test::putTable(
                vell::test::tableOf<TC_SYSTEM_UNLOCK_ARRAY>(unlockRow(GameSystem::Pet, "-1")));
        openArenaHome(*ui, false);
        EXPECT_EQ(isShown(ViewType::ArenaHome), c.open);
        // A failed rule explains itself with a tip. A missing row shows nothing, because there is
        // no text to show.
        EXPECT_EQ(tip() ? tip()->text() : "", c.tip);
        const bool rowMissingLogged = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("no unlock row") != std::string::npos;
        });
        // When the server has opened the feature, the missing row is not reported.
        EXPECT_EQ(rowMissingLogged, c.removeRow && !c.serverOpened);
        // Without the tip flag the answer must be the same.
        EXPECT_EQ(ui->checkUnLockSys(GameSystem::ArenaSys, false), c.open);
        reset();
        // Puts the arena's row back for the next case, since a case may have removed it.
        vell::test::putTable(vell::test::tableOf<TC_SYSTEM_UNLOCK_ARRAY>(
            unlockRow(GameSystem::ArenaSys, "hero_num>=3", "arena_lock")));
    }
}

TEST_F(LauncherTest, ArenaHomeFlagSkipsAndClearsTheHistory) {
    heroes(3);
    show(ViewType::Main);
    show(ViewType::Hero);
    const auto before = history().size();
    openArenaHome(*ui, false);
    ASSERT_TRUE(isShown(ViewType::ArenaHome));
    // Opened normally, the arena adds one step to the history.
    EXPECT_EQ(history().size(), before + 1);

    ui->DestroyWindow({ViewType::ArenaHome});
    show(ViewType::Hero);
    // Makes sure there is something to clear; otherwise the empty history below would prove
    // nothing.
    ASSERT_FALSE(history().empty());
    openArenaHome(*ui, true);
    ASSERT_TRUE(isShown(ViewType::ArenaHome));
    EXPECT_TRUE(history().empty());
}

TEST_F(LauncherTest, FeatureAndWindowTables) {
    // From window to feature. Several windows may share one: UnionHome, Enter and
    // UnionSelecteBanner answer MainScene.
    struct ToFeature {
        ViewType window;
        GameSystem feature;
    } toFeature[] = {
        {ViewType::Main, GameSystem::MainHome},
        {ViewType::Hero, GameSystem::HeorSys},
        {ViewType::HeroHalo, GameSystem::Halo},
        {ViewType::UnLockNewFeater, GameSystem::UnlockBuidler},
        {ViewType::ArenaEnterRound, GameSystem::ArenaEnter},
        {ViewType::GameMainMerge, GameSystem::MergeGame},
        {ViewType::HeroIntimacyGiveTo, GameSystem::HeroIntimacyGiveTo},
        {ViewType::UnionHome, GameSystem::MainScene},
        {ViewType::Enter, GameSystem::MainScene},
        {ViewType::UnionSelecteBanner, GameSystem::MainScene},
    };
    for (const auto& c : toFeature) {
        SCOPED_TRACE(static_cast<int>(c.window));
        EXPECT_EQ(UIMgr::getSystemType(c.window), c.feature);
    }
    // From feature number to window. This is not the reverse of the table above: 100, 103 and 106
    // lead to Hero, and numbers without a window of their own, such as 0, 803 or -1, lead to Main.
    // Feature numbers and window ids are separate: feature 201 opens HeroDispatch, while 31 as a
    // feature number is just Main.
    struct ToWindow {
        int feature;
        ViewType window;
    } toWindow[] = {
        {100, ViewType::Hero},          {103, ViewType::Hero},         {106, ViewType::Hero},
        {104, ViewType::Main},          {200, ViewType::BuildeCreate}, {1000, ViewType::AchievementTask},
        {1400, ViewType::GiftShopMall}, {1600, ViewType::Welfare},     {1700, ViewType::Welfare},
        {1701, ViewType::MonthCard},    {2800, ViewType::GameRankUI},  {3100, ViewType::MainScene},
        {3400, ViewType::MergeMain},    {0, ViewType::Main},           {2900, ViewType::Main},
        {3401, ViewType::Main},         {803, ViewType::Main},         {31, ViewType::Main},
        {-1, ViewType::Main},
    };
    for (const auto& c : toWindow) {
        SCOPED_TRACE(c.feature);
        EXPECT_EQ(UIMgr::getViewType(c.feature), c.window);
    }
}

TEST_F(LauncherTest, ArgumentReading) {
    enum class Sort : int32_t { Default = 0, Level = 1 };
    using List = std::vector<std::any>;
    // No array at all, which is different from an empty one.
    const WindowArgs none;
    // The cases below pick from this list by index, counted from 0: 2 is the number text, 3 the
    // empty item, 5 the word and 6 the number too large for 32 bits.
    const WindowArgs items = List{int32_t{12}, int64_t{12},        std::string("1001"), std::any{},
                                  Sort::Level, std::string("abc"), int64_t{5000000000}, true};
    auto model = std::make_shared<ReadCxtData>();
    model->values = {1, 2};
    // Both are stored as pointers to the base class. std::any remembers that exact type, so
    // reading one as ReadCxtData has to go through the base and cast down.
    const WindowArgs models =
        List{std::shared_ptr<BaseWindowContextData>(model),
             std::shared_ptr<BaseWindowContextData>(std::make_shared<CountingCxtData>())};
    auto modelSize = [&](std::size_t k) {
        return static_cast<int64_t>(argRef<std::shared_ptr<ReadCxtData>>(models, k)->values.size());
    };
    // Each read is a function, so that it runs inside the check and its exception can be caught
    // there. Widening is accepted and narrowing is not: a 64-bit 12 is refused as a 32-bit integer
    // although it would fit. argParsed is more lenient and takes that 12, but 5000000000 lies past
    // 2147483647 and raises.
    struct Case {
        const char* name;
        std::function<int64_t()> read;
        std::optional<int64_t> value;  // none: raises
    } cases[] = {
        {"view-model boxed as its base", [&] { return modelSize(0); }, 2},
        {"view-model of another class", [&] { return modelSize(1); }, std::nullopt},
        {"int from int", [&] { return argValue<int32_t>(items, 0); }, 12},
        {"int from long", [&] { return argValue<int32_t>(items, 1); }, std::nullopt},
        {"long from long", [&] { return argValue<int64_t>(items, 1); }, 12},
        {"long from int", [&] { return argValue<int64_t>(items, 0); }, 12},
        {"long from text", [&] { return argValue<int64_t>(items, 2); }, std::nullopt},
        {"enum from int", [&] { return static_cast<int64_t>(argValue<Sort>(items, 0)); }, 12},
        {"enum from enum", [&] { return static_cast<int64_t>(argValue<Sort>(items, 4)); }, 1},
        {"bool from text", [&] { return int64_t{argValue<bool>(items, 2)}; }, std::nullopt},
        {"text as reference", [&] { return static_cast<int64_t>(argRef<std::string>(items, 2).size()); }, 4},
        {"null reference", [&] { return static_cast<int64_t>(argRef<std::string>(items, 3).size()); }, 0},
        {"text from int", [&] { return static_cast<int64_t>(argRef<std::string>(items, 0).size()); },
         std::nullopt},
        {"parsed text", [&] { return int64_t{argParsed(items, 2)}; }, 1001},
        {"parsed int", [&] { return int64_t{argParsed(items, 0)}; }, 12},
        {"parsed long", [&] { return int64_t{argParsed(items, 1)}; }, 12},
        {"parsed word", [&] { return int64_t{argParsed(items, 5)}; }, std::nullopt},
        {"parsed long beyond 32 bits", [&] { return int64_t{argParsed(items, 6)}; }, std::nullopt},
        {"parsed bool", [&] { return int64_t{argParsed(items, 7)}; }, std::nullopt},
        {"past the end", [&] { return int64_t{argValue<int32_t>(items, 8)}; }, std::nullopt},
        {"missing array", [&] { return int64_t{argParsed(none, 0)}; }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An expected value of 0, as for the null reference, is still a value; only an empty
        // optional asks for the exception.
        if (c.value) {
            EXPECT_EQ(c.read(), *c.value);
        } else {
            EXPECT_THROW(c.read(), WindowArgError);
        }
    }
    // A refusal names the kind it wanted in words.
    try {
        // The "long from text" case above already proves that this read throws; here the wording
        // matters, with the item's index counted from 0.
        argValue<int64_t>(items, 2);
    } catch (const WindowArgError& e) {
        EXPECT_STREQ(e.what(), "item 2 is not a 64-bit integer");
    }
}

TEST_F(LauncherTest, DispatchOfTheFrameworkRows) {
    // Meets the arena's rule, so that ArenaHome staying shut below is due to the missing row and
    // not to its lock.
    heroes(3);
    // A window id and the windows expected on display after asking for it without arguments.
    struct Case {
        ViewType id;
        std::vector<ViewType> opens;
    } cases[] = {
        {ViewType::Main, {ViewType::Main}},
        // No row of the framework's: the areas' windows (their rows are tested with the areas),
        // registered windows that open only through their launchers, and unregistered ids.
        {ViewType::Login, {}},
        {ViewType::GameTopBar, {}},
        {ViewType::ArenaHome, {}},
        {ViewType::MessageBox, {}},
        {ViewType::TipsWindow, {}},
        {ViewType::ResUpdate, {}},
        {static_cast<ViewType>(16), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // A window without a row is no error: the call still answers true and opens nothing. False
        // is kept for arguments that a row refuses.
        EXPECT_TRUE(ui->ShowWindow(c.id, std::nullopt));
        for (ViewType id : c.opens) EXPECT_TRUE(isShown(id));
        if (c.opens.empty()) {
            EXPECT_TRUE(shown().empty());
        }
        reset();
    }
}

TEST_F(LauncherTest, MalformedArraysOpenNothingAtEveryBoundary) {
    using List = std::vector<std::any>;
    // `read` is both the expected result and the sign of success, so the checks below derive from
    // whether it is empty.
    struct Case {
        const char* name;
        ViewType id;
        WindowArgs args;
        std::vector<int> read;  // empty: nothing opens
    } cases[] = {
        {"two texts", ViewType::HeroDispatch, List{std::string("1001"), std::string("2")}, {1001, 1, 0}},
        {"three integers", ViewType::HeroDispatch, List{int32_t{1001}, int32_t{2}, int32_t{5}}, {1001, 2, 5}},
        {"a text that is no number",
         ViewType::HeroDispatch,
         List{std::string("1001"), std::string("abc")},
         {}},
        {"too few items", ViewType::HeroTalent, List{int32_t{1}}, {}},
        {"a 64-bit item for a 32-bit one",
         ViewType::HeroTalent,
         List{int64_t{1}, int32_t{2}, int32_t{3}},
         {}},
        {"no array", ViewType::HeroTalent, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same array goes in by a direct call and by the "ShowWindow" event. Neither may let
        // the row's exception out, and both must log it.
        for (const char* boundary : {"call", "event"}) {
            SCOPED_TRACE(boundary);
            errors.clear();
            if (std::string(boundary) == "call") {
                // The call reports the refusal in its result; the event has no result to check.
                EXPECT_EQ(ui->ShowWindow(c.id, c.args), !c.read.empty());
            } else if (c.args) {
                vell::core::Messenger<ViewType, List>::Broadcast(::toString(::UIEvent::ShowWindow), c.id,
                                                                 *c.args);
            } else {
                // The event carries a list by value and cannot express "no array", so that case is
                // tested through the call alone.
                continue;
            }
            EXPECT_EQ(isShown(c.id), !c.read.empty());
            if (c.id == ViewType::HeroDispatch && !c.read.empty()) {
                EXPECT_EQ(dispatched(), c.read);
            }
            // One refusal gives one error, so it is neither lost nor logged twice on its way.
            EXPECT_EQ(errors.size(), c.read.empty() ? 1u : 0u);
            if (!errors.empty()) {
                // The message must contain the window's number, so that the log shows which
                // request failed.
                EXPECT_NE(errors[0].find(std::to_string(static_cast<int>(c.id))), std::string::npos);
            }
            reset();
        }
    }
}

TEST_F(LauncherTest, ScriptsGetFalseNotAnErrorForMalformedArraysAndJumps) {
    // A fresh script state with the window library opened in it. Results are stored in globals so
    // that they can be read after the run.
    engine::script::LuaState env;
    openWindowLibrary(env);
    const bool ran = env.run(R"(
        local UIMgr = vell.ui.UIMgr
        bad = UIMgr.ShowWindow(31, {"1001", "abc"})
        missing = UIMgr.ShowWindow(30)
        badJump = UIMgr.gotoPlace("abc,1")
        good = UIMgr.ShowWindow(31, {1001, 2, 5})
    )",
                             "launchers");
    // The script must run to its end: a malformed array shows as a false result and not as a
    // script error.
    ASSERT_TRUE(ran) << env.lastError();
    // Reads a global as a boolean and pops it again, so the script stack is as deep afterwards as
    // before.
    auto global = [&](const char* name) {
        lua_getglobal(env.raw(), name);
        const bool value = lua_toboolean(env.raw(), -1) != 0;
        lua_pop(env.raw(), 1);
        return value;
    };
    EXPECT_FALSE(global("bad"));
    EXPECT_FALSE(global("missing"));
    EXPECT_FALSE(global("badJump"));
    EXPECT_TRUE(global("good"));
    EXPECT_EQ(dispatched(), (std::vector<int>{1001, 2, 5}));  // script integers read as 32-bit ones
    // Two malformed window requests and one malformed jump, each logged once.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(LauncherTest, JumpTexts) {
    // A jump text is a feature number and up to two parameters, separated by commas. `hasParam` is
    // kept apart from `param`, because no parameters means no array rather than an empty one.
    struct Case {
        const char* text;
        bool parses;
        ViewType type;
        int sysType;
        std::vector<std::string> param;
        bool hasParam;
    } cases[] = {
        {"-1", true, ViewType::Main, 0, {}, false},
        {"600", true, ViewType::ArenaHome, 600, {}, false},
        {"201,1001", true, ViewType::HeroDispatch, 201, {"1001"}, true},
        {"201,1001,2", true, ViewType::HeroDispatch, 201, {"1001", "2"}, true},
        {"201,1001,2,3", true, ViewType::HeroDispatch, 201, {}, false},
        {"31,abc", true, ViewType::Main, 31, {"abc"}, true},
        {"abc,1", false, ViewType::Main, 0, {}, false},
        {"", false, ViewType::Main, 0, {}, false},
    };
    // With three parameters, as in "201,1001,2,3", the text still parses but has no parameter
    // array. An unknown number such as 31 keeps its number and parameters while its window falls
    // back to Main. "-1" gives feature 0, and a first part that is no number does not parse.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto command = GotoCommand::parse(c.text);
        ASSERT_EQ(command.has_value(), c.parses);
        if (!command) continue;
        EXPECT_EQ(command->type, c.type);
        EXPECT_EQ(static_cast<int>(command->sysType), c.sysType);
        EXPECT_EQ(command->weakGuideId, 0);
        ASSERT_EQ(command->param.has_value(), c.hasParam);
        if (!command->param) continue;
        std::vector<std::string> texts;
        // Parameters stay texts, even "1001". A row that wants numbers has to read them with
        // argParsed; argValue would refuse them.
        for (const auto& item : *command->param) texts.push_back(std::any_cast<std::string>(item));
        EXPECT_EQ(texts, c.param);
    }
}

TEST_F(LauncherTest, GotoPlaceTestsUnlockAndUnionThenJumps) {
    // `read` is what the dispatch window received, `tip` the text shown to the player, and
    // `guidePlayed` whether the weak guide started.
    struct Case {
        const char* text;
        bool inUnion;
        int weakGuide;
        bool result;
        std::vector<int> read;
        std::string tip;
        bool guidePlayed;
    } cases[] = {
        {"201,1001,2", false, 7, true, {1001, 1, 0}, "", true},
        {"201,1001", false, 7, false, {}, "", false},  // one text: the row's three-integer form fails
        {"201,abc,2", false, 7, false, {}, "", false},
        {"600", false, 7, false, {}, "Arena opens with 3 heroes", false},
        {"1301", false, 0, false, {}, "Join a union first", false},
        {"1301", true, 0, true, {}, "", false},      // the union shop has no row yet: nothing opens
        {"31,abc", false, 0, false, {}, "", false},  // no unlock row for 31
        {"-1", false, 3, true, {}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        errors.clear();
        // The guide numbers used are above 0, so 0 here means that no guide played.
        int guide = 0;
        FeatureHooks::current().hasJoinInUnion = [&c] { return c.inUnion; };
        FeatureHooks::current().playWeakGuide = [&guide](int32_t id, const std::string& param) {
            EXPECT_EQ(param, "p");
            guide = id;
        };
        auto command = GotoCommand::parse(c.text);
        ASSERT_TRUE(command);
        // Parsing leaves the guide at 0, so the guide and its parameter are set on the command
        // afterwards.
        command->weakGuideId = c.weakGuide;
        command->guideParamm = "p";
        EXPECT_EQ(ui->gotoPlace(*command), c.result);
        EXPECT_EQ(dispatched(), c.read);
        EXPECT_EQ(tip() ? tip()->text() : "", c.tip);
        // A guide plays after a successful jump only. With number 0 there is none to play, even
        // when the jump succeeds.
        EXPECT_EQ(guide != 0, c.guidePlayed);
        reset();
    }
}

TEST_F(LauncherTest, BuildingJumpOpensTheBuildingAfterTheScroll) {
    // Scroll, window and guide write into one list, so the test can check their order and not just
    // that they happened.
    std::vector<std::string> order;
    std::function<void()> scrolled;
    FeatureHooks::current().moveToBuilding = [&](int32_t building, std::function<void()> done) {
        order.push_back("scroll to " + std::to_string(building));
        // The callback is stored and not run, which leaves the end of the scroll in the test's
        // hands.
        scrolled = std::move(done);
        return true;
    };
    FeatureHooks::current().playWeakGuide = [&](int32_t id, const std::string&) {
        order.push_back("guide " + std::to_string(id));
    };
    // The row gets the building as text, "1003", hence argParsed.
    WindowDispatch::add(ViewType::Builder, [&](UIMgr&, const WindowArgs& args) {
        order.push_back("building window " + std::to_string(argParsed(args, 0)));
    });
    auto command = GotoCommand::parse("200,1003");
    ASSERT_TRUE(command);
    command->weakGuideId = 4;
    EXPECT_TRUE(ui->gotoPlace(*command));
    EXPECT_NE(window(ViewType::Main), nullptr);
    // While the scroll is under way, neither the building's window nor the guide may appear,
    // although the jump has already answered true.
    EXPECT_EQ(order, (std::vector<std::string>{"scroll to 1003"}));
    ASSERT_TRUE(scrolled);
    // Ends the scroll by hand: the window opens first and the guide follows, so it can point at
    // something inside that window.
    scrolled();
    EXPECT_EQ(order, (std::vector<std::string>{"scroll to 1003", "building window 1003", "guide 4"}));

    // Without parameters the main window opens and the guide plays at once.
    order.clear();
    command = GotoCommand::parse("200");
    command->weakGuideId = 4;
    EXPECT_TRUE(ui->gotoPlace(*command));
    EXPECT_EQ(order, (std::vector<std::string>{"guide 4"}));

    // Without a street view the jump is refused and logged.
    order.clear();
    FeatureHooks::current().moveToBuilding = nullptr;
    command = GotoCommand::parse("200,1003");
    EXPECT_FALSE(ui->gotoPlace(*command));
    // The guide stays silent too, since the jump did not take place.
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(errors.empty());
}

TEST_F(LauncherTest, ItemSufficiency) {
    std::vector<std::any> notEnough;
    bool opened = false;
    // Stands in for the real window and keeps the array it would have received.
    WindowDispatch::add(ViewType::NotEnoughRes, [&](UIMgr&, const WindowArgs& args) {
        opened = true;
        notEnough = *args;
    });
    // Amounts are texts and are compared as numbers: 99 is less than 100, though as text "99"
    // would sort after "100". 12345678901 does not fit in 32 bits and still counts as enough. An
    // amount that is no plain number, "lots" or "1e3", counts as not enough, is logged, and opens
    // no window.
    struct Case {
        std::string owned, need;
        bool showWindow;
        bool enough, opens, logs;
    } cases[] = {
        {"100", "100", true, true, false, false},  {"99", "100", true, false, true, false},
        {"99", "100", false, false, false, false}, {"12345678901", "100", true, true, false, false},
        {"lots", "100", true, false, false, true}, {"5", "1e3", true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned + " of " + c.need);
        opened = false;
        errors.clear();
        FeatureHooks::current().ownedAmount = [&c](int64_t item) {
            EXPECT_EQ(item, 2);
            return c.owned;
        };
        EXPECT_EQ(ui->hasEngoughItem(2, c.need, c.showWindow, std::vector<std::any>{std::string("extra")}),
                  c.enough);
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(!errors.empty(), c.logs);
        if (!opened) continue;
        // The item and the needed amount come first, and the caller's extra items are appended
        // behind them.
        ASSERT_EQ(notEnough.size(), 3u);
        // The item is boxed as a 64-bit integer and the amount as text; any_cast throws on another
        // type, so this fixes the types a row may rely on.
        EXPECT_EQ(std::any_cast<int64_t>(notEnough[0]), 2);
        EXPECT_EQ(std::any_cast<std::string>(notEnough[1]), c.need);
        EXPECT_EQ(std::any_cast<std::string>(notEnough[2]), "extra");
    }
}

TEST_F(LauncherTest, ClosedActivityBacksOutAfterTheBoxIsConfirmed) {
    moraline::ActivityInfo info;
    show(ViewType::LimitTimeActivity);
    auto* activity = ui->GetGameWindow<BackCountingWin>(ViewType::LimitTimeActivity);
    ASSERT_NE(activity, nullptr);

    // An activity that still has its record is open, so the answer is false and no box appears.
    EXPECT_FALSE(ui->checkCloseActivityView(&info, ViewType::LimitTimeActivity));
    EXPECT_EQ(box(), nullptr);

    EXPECT_TRUE(ui->checkCloseActivityView(nullptr, ViewType::LimitTimeActivity));
    ASSERT_NE(box(), nullptr);
    // The box alone does not send the player back; that waits for the confirmation.
    EXPECT_EQ(activity->backs, 0);
    box()->okClick();
    frames(30);
    EXPECT_EQ(activity->backs, 1);

    // The window is gone before the player confirms: nothing happens.
    EXPECT_TRUE(ui->checkCloseActivityView(nullptr, ViewType::LimitTimeActivity));
    // From here on `activity` points to a destroyed window, so the test looks the window up again.
    // The box's callback has to cope with the same situation.
    ui->DestroyWindow({ViewType::LimitTimeActivity});
    frames(1);
    ASSERT_NE(box(), nullptr);
    box()->okClick();
    frames(30);
    EXPECT_EQ(window(ViewType::LimitTimeActivity), nullptr);
}

// A script looks a window up by its id (nil for one never created) and, for an activity that is gone,
// gets true and a box whose confirmation backs out of the window; a record of another kind is refused
// and shows nothing.
TEST_F(LauncherTest, ScriptsLookUpAWindowAndBackOutOfAGoneActivity) {
    engine::script::LuaState env;
    openWindowLibrary(env);
    show(ViewType::LimitTimeActivity);
    auto* activity = ui->GetGameWindow<BackCountingWin>(ViewType::LimitTimeActivity);
    ASSERT_NE(activity, nullptr);
    // 125 is the activity window's id. pcall returns a success flag and then the message, and
    // select(2, ...) keeps the message.
    ASSERT_TRUE(env.run(R"(
        local UIMgr = vell.ui.UIMgr
        found = UIMgr.GetGameWindow(125)
        missing = UIMgr.GetGameWindow(127) == nil
        refused = select(2, pcall(UIMgr.checkCloseActivityView, 5, 125))
    )",
                        "windows"))
        << env.lastError();
    lua_State* L = env.raw();
    lua_getglobal(L, "found");
    // The script gets the window itself, so converting it back must give the same pointer.
    EXPECT_EQ(engine::script::get<UIWindowBase*>(L, -1), activity);
    lua_getglobal(L, "missing");
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_getglobal(L, "refused");
    EXPECT_NE(std::string(lua_tostring(L, -1)).find("expected an ActivityInfo message"), std::string::npos);
    // Drops the three values read above, so that the later read starts from an empty stack.
    lua_settop(L, 0);
    EXPECT_EQ(box(), nullptr);

    // nil stands for the missing record, as nullptr does in the C++ call, while a number such as 5
    // is refused.
    ASSERT_TRUE(env.run("gone = vell.ui.UIMgr.checkCloseActivityView(nil, 125)", "windows"))
        << env.lastError();
    lua_getglobal(L, "gone");
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_settop(L, 0);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(activity->backs, 0);
    box()->okClick();
    frames(30);
    EXPECT_EQ(activity->backs, 1);
}

TEST_F(LauncherTest, NetworkTipsAndBoxesUseTheDialogs) {
    int closed = 0;
    // Goes through the network layer's own interface, to show that it is connected to this
    // manager's dialogs.
    vell::core::NetServices::ui().showTipBox("Saved", [&] { ++closed; });
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->text(), "Saved");
    EXPECT_EQ(closed, 0);  // runs when the toast times out, not at once
    // Long enough for the toast to time out and close by itself.
    frames(120);
    EXPECT_EQ(closed, 1);

    // Without mustbe the callback is the button's only; with it the close runs it too.
    for (const bool mustbe : {false, true}) {
        SCOPED_TRACE(mustbe);
        int pressed = 0;
        vell::core::NetServices::ui().showMessageBox(
            "Server busy", [&] { ++pressed; }, mustbe);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->contextData->msg, "Server busy");
        // Closes without pressing the button, so a call counted here can come from the close
        // alone.
        box()->closeClick();
        EXPECT_EQ(pressed, mustbe ? 1 : 0);
        frames(30);
        // Opened a second time for the button. `pressed` is not reset, so the next check adds to
        // the first: 1 + 1 = 2 with mustbe, 0 + 1 = 1 without.
        vell::core::NetServices::ui().showMessageBox(
            "Server busy", [&] { ++pressed; }, mustbe);
        box()->okClick();
        // With mustbe the callback sits on both the button and the close, but one press must still
        // run it just once.
        EXPECT_EQ(pressed, mustbe ? 2 : 1);
        frames(30);
    }
}

TEST_F(LauncherTest, NotEnoughDiamondsOffersTheVipWindow) {
    // Starts without an array, so an array in it later shows that the row was called.
    WindowArgs vipArgs;
    WindowDispatch::add(ViewType::RechargeVIP, [&](UIMgr&, const WindowArgs& args) { vipArgs = args; });
    ui->showNoEnoughBlueDiamonNum();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->contextData->msg, "Not enough diamonds");
    EXPECT_EQ(box()->contextData->centerBtnText, "OK");
    // The offer must wait for the player's confirmation; opening the box is not enough.
    EXPECT_FALSE(vipArgs);
    box()->okClick();
    ASSERT_TRUE(vipArgs);  // the first page: an empty array
    EXPECT_TRUE(vipArgs->empty());
}

}  // namespace
