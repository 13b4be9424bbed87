/*
 * Drives the donation window and its data model with pushed server messages. The model tests keep
 * one UnionConstructCxtData through a series of pushes, read its fields after each, and dispose it
 * at the end. The window tests push the union and the member first, then open the window and check
 * its widgets, what is drawn, the request sent and the gains that float up after a reply. Time
 * moves only as frames are run, so the checks on the gains count frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/StringFormat.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/construct/UnionConstructView.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/union/UnionBuildingsFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/common/commonBindings.h"

namespace {

using vell::ui::ViewType;

class UnionConstructTest : public uniontest::UnionBuildingsFixture {
  protected:
    // The qualified name is the launcher function, the plain one the window class. Thirty frames,
    // half a second, pass before the window is looked up, and the result is null if it isn't
    // showing by then.
    UnionConstructView* openConstruction() {
        vell::ui::UnionConstructView(*ui);
        frames(30);
        return window<UnionConstructView>(ViewType::UnionConstruct);
    }
    // Gives the states in row order, so one comparison checks both the number of rows and each
    // state.
    static std::vector<ConstructStatus> statuses(const UnionConstructCxtData& d) {
        std::vector<ConstructStatus> out;
        for (const auto& r : *d.constructItemList) out.push_back(r.status);
        return out;
    }
    // The reward effects on the UI root, by their value text, where each was first seen.
    void watchGains(std::vector<std::pair<std::string, engine::ui::Vec2>>& seen) {
        auto& root = engine::ui::Ui::get().root();
        for (int i = 0; i < root.numChildren(); ++i) {
            auto* item = dynamic_cast<Bnd::common::UIGetRewardEffect*>(root.getChildAt(i));
            if (!item || !item->visible() || !item->txt_value) continue;
            const auto value = item->txt_value->var("value").value_or("");
            // A gain is known by its text alone, so two equal amounts would count as one. The
            // third way suits this, as its 300, 310 and 350 all differ.
            const bool known =
                std::any_of(seen.begin(), seen.end(), [&](const auto& s) { return s.first == value; });
            if (!known) seen.emplace_back(value, item->position());
        }
    }
};

// With 0 used, every row is open. With 2 used, the row with that id is marked and the others
// close. The 9 matches no row, yet it still counts as a donation made, so all three close and none
// is marked.
TEST_F(UnionConstructTest, EachRowTakesItsStateFromTheWayTheMemberUsed) {
    using S = ConstructStatus;
    pushGuild(1, 0);
    const struct {
        std::int32_t used;
        std::vector<S> rows;
    } cases[] = {{0, {S::CanBuild, S::CanBuild, S::CanBuild}},
                 {2, {S::None, S::Builded, S::None}},
                 {9, {S::None, S::None, S::None}}};
    // The same model takes all the pushes, so its rows have to be worked out again on each one.
    auto model = std::make_shared<UnionConstructCxtData>();
    for (const auto& c : cases) {
        pushUser(c.used);
        EXPECT_EQ(statuses(*model), c.rows) << c.used;
    }
    const auto& rows = *model->constructItemList;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "Silk bale");
    EXPECT_EQ(rows[1].constructIcon, "ui/union/icon/construct_2");
    EXPECT_EQ((std::vector<std::int32_t>{rows[2].exp, rows[2].wealth, rows[2].contribution}),
              (std::vector<std::int32_t>{300, 310, 350}));
    // A currency shows what it costs, an item what the bag holds of what it needs.
    EXPECT_EQ(constructCostText(rows[0].costItem), "[color=12]100");
    EXPECT_EQ(constructCostText(rows[1].costItem), "[color=12]0/3");
    model->dispose();
}

// A refused value shows 0, not the last good one: after 300, a pushed -1 reads "0". Each field is
// judged alone, so the history of 50 in that same message is still taken. History may pass 32
// bits, as 2147483648 shows, but stops at 2^53-1, the end of the range in which a double holds
// every whole number exactly.
TEST_F(UnionConstructTest, AContributionOrHistoryOutsideItsRangeIsRefusedAndShowsZero) {
    pushGuild(1, 0);
    const struct {
        std::int32_t contribution;
        std::int64_t history;
        const char *shown, *historyShown;
        const char* refusal;  // empty: none
    } cases[] = {
        {300, 2147483647, "300", "2147483647", ""},
        {-1, 50, "0", "50", "UnionUserData.contribution -1 is outside 0..2147483647; refused"},
        {std::numeric_limits<std::int32_t>::min(), 50, "0", "50", "contribution -2147483648 is outside"},
        {10, -1, "10", "0", "UnionUserData.historyTotalContribution -1 is negative; refused"},
        {10, 2147483648, "10", "2147483648", ""},
        {10, std::int64_t{1} << 53, "10", "0",
         "historyTotalContribution 9007199254740992 is outside 0..9007199254740991"},
        {10, std::numeric_limits<std::int64_t>::max(), "10", "0",
         "historyTotalContribution 9223372036854775807 is outside"}};
    auto model = std::make_shared<UnionConstructCxtData>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.contribution) + " " + std::to_string(c.history));
        // Errors pile up across pushes. Without this, an earlier refusal could satisfy a later
        // case, and the cases that expect no error would fail.
        errors.clear();
        pushUser(0, c.contribution, c.history);
        EXPECT_EQ(model->personalContribution, c.shown);
        EXPECT_EQ(model->historyTotalConstrut, c.historyShown);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
    model->dispose();
}

// The label keeps the raw numbers while the bar is capped: 50 of 200 fills 0.25, and 250 of 200
// still reads "250/200" but fills 1.0.
TEST_F(UnionConstructTest, TheUnionShowsItsExperienceTowardsTheNextLevel) {
    auto model = std::make_shared<UnionConstructCxtData>();
    const struct {
        std::int32_t level, exp;
        const char* label;
        float fill;
    } cases[] = {{1, 50, "50/200", 0.25F}, {1, 0, "0/200", 0.0F}, {2, 250, "250/200", 1.0F}};
    for (const auto& c : cases) {
        pushGuild(c.level, c.exp, 1234567, "[b]Loom[/b]");
        EXPECT_EQ(model->constructLabel, c.label) << c.level << " " << c.exp;
        EXPECT_FLOAT_EQ(model->constructProgress, c.fill) << c.level << " " << c.exp;
        EXPECT_EQ(model->unionLevel, c.level);
    }
    EXPECT_EQ(model->wealth, vell::core::StringFormat::getMoneyFormat(1234567.0));
    // The name was pushed with markup in it, and the opening tag must not reach the model's text.
    EXPECT_EQ(model->unionName.find("[b]"), std::string::npos) << model->unionName;
    EXPECT_EQ(model->bannerImage, UnionDataMgr::getBannerIcon(2));

    // Outside any union the values stay as they were.
    deliver(ProtoColID::S_SYNC_UNION_DATA, moraline::SyncUnionDataMsg());
    deliver(ProtoColID::S_SYNC_USER_UNION_DATA, moraline::SyncUnionUserDataMsg());
    EXPECT_EQ(model->constructLabel, "250/200");
    // The rows are the exception to values staying: outside a union the list is emptied, while the
    // label keeps its last text.
    EXPECT_TRUE(model->constructItemList->empty());
    model->dispose();
}

// The union's level has a next one and its wealth is an amount (0..2^53-1): a value outside its range is
// refused and the window keeps the union's last good one.
TEST_F(UnionConstructTest, TheUnionKeepsItsLevelAndWealthOverValuesOutsideTheirRange) {
    auto model = std::make_shared<UnionConstructCxtData>();
    // Level and wealth are judged apart: level 3 with the largest 64-bit wealth gives level 3 and
    // the old 900. Level 0 is accepted, while the largest 32-bit level is refused. Wealth of
    // 2^53-1 is the last accepted amount, and 2^53 falls back to 900.
    const struct {
        std::int32_t level;
        std::int64_t wealth;
        std::int32_t levelShown;
        double wealthShown;
    } cases[] = {{-1, -1, 2, 900},
                 {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::min(), 2, 900},
                 {0, 0, 0, 0},
                 {3, 5000, 3, 5000},
                 {3, std::numeric_limits<std::int64_t>::max(), 3, 900},
                 {3, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1, 3, 2147483648.0},
                 {3, (std::int64_t{1} << 53) - 1, 3, 9007199254740991.0},
                 {3, std::int64_t{1} << 53, 3, 900}};
    for (const auto& c : cases) {
        // Level 2 and wealth 900 are put back before each case, so a refusal has a known value to
        // fall back to. The errors are cleared after this push, so only the case's own push is
        // judged.
        pushGuild(2, 50, 900);
        errors.clear();
        pushGuild(c.level, 50, c.wealth);
        EXPECT_EQ(model->unionLevel, c.levelShown) << c.level;
        EXPECT_EQ(model->wealth, vell::core::StringFormat::getMoneyFormat(c.wealthShown)) << c.wealth;
        // An error is expected exactly when the shown value differs from the pushed one. A new
        // case that must be refused therefore can't push 2 or 900 itself, or the refusal would go
        // unnoticed here.
        EXPECT_EQ(loggedError("UnionData.unionLv"), c.level != c.levelShown) << c.level;
        EXPECT_EQ(loggedError("UnionData.wealth"), c.wealth != static_cast<std::int64_t>(c.wealthShown))
            << c.wealth;
    }
    model->dispose();
}

TEST_F(UnionConstructTest, ADonationSendsTheRowAndOnlyAnAcceptedOneFloatsItsGains) {
    pushGuild(1, 50, 900);
    pushUser(0, 40, 120);
    auto* w = openConstruction();
    ASSERT_NE(w, nullptr);
    auto* b = w->view();
    EXPECT_EQ(b->txt_exp->var("value").value_or(""), "50/200");
    EXPECT_FLOAT_EQ(b->image_progress->fillAmount(), 0.25F);
    // The bar reads as a share of its track: a quarter of the grey track is filled.
    const auto width = [](engine::ui::UiObject* part) {
        // Measures the first thing drawn for the part, which for the bar is its filled piece and
        // not the widget's full width. A missing or undrawn part gives 0.
        const auto drawn = part ? engine::ui::probe::drawnOf(*part) : engine::ui::DrawnList{};
        return drawn.empty() ? 0.0 : static_cast<double>(drawn.front().rect.width);
    };
    EXPECT_EQ(width(b->getChild("track")), b->image_progress->width()) << "the bar has no track";
    EXPECT_NEAR(width(b->image_progress), b->image_progress->width() * 0.25, 1);
    EXPECT_EQ(b->txt_construt->var("value").value_or(""), "40");
    EXPECT_EQ(b->txt_his_construt->var("value").value_or(""), "120");
    EXPECT_EQ(b->txt_name->var("level").value_or(""), "1");
    ASSERT_EQ(b->list_item->numChildren(), 3);

    // The guide names the rows' cost buttons by index.
    auto* third = row<Bnd::union_::UIConstructItem>(b->list_item, 2);
    ASSERT_NE(third, nullptr);
    // The index counts from zero, so "item2" is the third row, and "item7" lies past the three
    // rows and finds nothing.
    EXPECT_EQ(w->getButton("item2"), third->btn_use);
    EXPECT_EQ(w->getButton("item7"), nullptr);
    EXPECT_EQ(w->getButton("btn_back"), b->btn_back);
    EXPECT_EQ(third->txt_value3->var("value").value_or(""), "350");

    ASSERT_TRUE(engine::ui::probe::press(*w->getButton("item2")));
    auto sent = lastSent<moraline::ConstructUnionReq>(ProtoColID::S_CONSTRUCT_UNION);
    ASSERT_TRUE(sent);
    // The request carries the row's table id, 3, not its index, 2.
    EXPECT_EQ(sent->itemid(), 3);
    moraline::ConstructUnionResp reply;
    // Any code but 0 stands for a refusal here. The 60 frames that follow last a second, longer
    // than the 0.7 s at which the last gain would start, so a late sound would be caught too.
    reply.set_ret(12);
    deliver(ProtoColID::S_CONSTRUCT_UNION, reply);
    frames(60);
    EXPECT_EQ(awardSounds(), 0);

    ASSERT_TRUE(engine::ui::probe::press(*w->getButton("item2")));
    reply.set_ret(0);
    deliver(ProtoColID::S_CONSTRUCT_UNION, reply);
    std::vector<std::pair<std::string, engine::ui::Vec2>> seen;
    // 1/60 s a frame: the gains start at 0, 0.35 and 0.7 s.
    const struct { int frames, sounds; } steps[] = {{1, 1}, {17, 1}, {6, 2}, {16, 2}, {6, 3}, {30, 3}};
    // The steps add up to 1, 18, 24, 40, 46 and 76 frames. The second gain is due at frame 21
    // (0.35 s) and the third at frame 42 (0.7 s), so the sounds are counted shortly before and
    // after each start. The last step shows that no fourth follows.
    for (const auto& s : steps) {
        for (int i = 0; i < s.frames; ++i) {
            // Looking before every single frame records each gain's place close to the moment it
            // appears; looking once per step could find it somewhere else.
            watchGains(seen);
            frames(1);
        }
        EXPECT_EQ(awardSounds(), s.sounds) << "after " << s.frames;
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "+300");
    EXPECT_EQ(seen[1].first, "+310");
    EXPECT_EQ(seen[2].first, "+350");
    // The first stands at the middle, each later one under the one still showing there.
    for (const auto& [value, pos] : seen) EXPECT_FLOAT_EQ(pos.x, b->width() / 2) << value;
    EXPECT_FLOAT_EQ(seen[0].second.y, b->height() / 2);
    EXPECT_GT(seen[1].second.y, seen[0].second.y);
    EXPECT_GT(seen[2].second.y, seen[1].second.y);
}

// The three gains of a donation show at once: each stands apart, and what the player sees at the
// middle of each gain's amount is that amount.
TEST_F(UnionConstructTest, GainsShownTogetherEachReadAsThemselves) {
    pushGuild(1, 50, 900);
    pushUser(0, 40, 120);
    auto* w = openConstruction();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*w->getButton("item2")));
    moraline::ConstructUnionResp reply;
    reply.set_ret(0);
    deliver(ProtoColID::S_CONSTRUCT_UNION, reply);
    frames(50);  // all three are showing from 0.7 s
    // One snapshot serves all the checks below, so each gain's text and whatever lies on top of it
    // come from the same frame.
    const auto screen = engine::ui::probe::drawn();
    auto& root = engine::ui::Ui::get().root();
    std::vector<std::string> amounts;
    for (int i = 0; i < root.numChildren(); ++i) {
        auto* gain = dynamic_cast<Bnd::common::UIGetRewardEffect*>(root.getChildAt(i));
        if (!gain || !gain->visible()) continue;
        for (const auto& e : engine::ui::probe::drawnOf(*gain, screen)) {
            if (e.kind != engine::ui::Kind::Text || e.text.empty()) continue;
            amounts.push_back(e.text);
            const engine::ui::Vec2 middle{e.rect.x + e.rect.width / 2.0f, e.rect.y + e.rect.height / 2.0f};
            // Takes the topmost thing drawn at the middle of the amount. If another gain or a
            // panel covered it, the object found would differ from the text's own.
            const auto* top = engine::ui::probe::seenAt(screen, middle);
            ASSERT_NE(top, nullptr) << e.text;
            EXPECT_EQ(top->object, e.object)
                << e.text << ": the player sees " << top->path << " " << top->text;
        }
    }
    // Order among the root's children doesn't matter here. Sorting as text works because the
    // amounts are equally long.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<std::string>{"+300", "+310", "+350"}));
}

// The player reads the union's wealth and their own contribution each just after its caption, on
// the caption's line.
TEST_F(UnionConstructTest, EachAmountReadsJustAfterItsCaption) {
    // The captions are set before the window opens, so the boxes measured below are those of these
    // words.
    texts({{"union_txt_cf", "財富"}, {"union_txt_gx", "貢獻"}});
    pushGuild(1, 40, 1234);
    pushUser(0, 300, 50);
    auto* w = openConstruction();
    ASSERT_NE(w, nullptr);
    auto* b = w->view();
    const auto screen = engine::ui::probe::drawn();
    // The first pair is spelled out because the list takes its element type from it; the second,
    // in bare braces, is converted to that type.
    for (const auto& [caption, amount] :
         {std::pair{b->txt_Label1, b->txt_wealth}, {b->txt_Label2, b->txt_construt}}) {
        ASSERT_TRUE(caption && amount);
        const auto c = drawnlayout::drawnBox(*caption, screen), a = drawnlayout::drawnBox(*amount, screen);
        const auto seen = drawnlayout::describe({caption->name(), c}) + " and " +
                          drawnlayout::describe({amount->name(), a});
        // The centres may differ by 4 in height, and the amount must start 0 to 60 past the
        // caption's right edge. A caption ending at 100 allows a start from 100 to 160.
        EXPECT_NEAR(a.y + a.height / 2, c.y + c.height / 2, 4) << seen;
        EXPECT_GE(a.x, c.right()) << seen;
        EXPECT_LE(a.x, c.right() + 60) << seen;
    }
}

// A type of its own gives the sweep a separate suite name while keeping the fixture's helpers and
// tables.
struct UnionConstructSweepTest : windowsweep::WindowSweep<UnionConstructTest> {};

TEST_F(UnionConstructSweepTest, TheConstructionsLookUpNothingTheirPackageLacks) {
    // Each entry pairs a window and a label with the steps that set its state and open it. The
    // first state shows rows open for donating, the second a used row beside closed ones, so the
    // looks of all three states are loaded.
    const windowsweep::Shown shown[] = {
        {ViewType::UnionConstruct, "three ways, none used",
         [this] {
             pushGuild(1, 40);
             pushUser(0, 100);
             vell::ui::UnionConstructView(*ui);
         }},
        {ViewType::UnionConstruct, "the second way used",
         [this] {
             pushGuild(2, 150);
             pushUser(2, 100);
             vell::ui::UnionConstructView(*ui);
         }},
    };
    openShown(shown);
    // Comes after the windows were opened, since the warnings to judge are those that opening them
    // raised.
    failOnWarnings();
}

}  // namespace
