/*
 * Tests the union boss feature from the pushed server data to the drawn windows: the boss list,
 * the opening dialog, the damage ranking, the fight and its two result dialogs. The fixture fills
 * the tables, and its helpers push union and boss state through the same message path a server
 * would use. Tests then either build a context model directly and read its fields, or show a
 * window, run frames and inspect the model and the drawn elements. State has to be pushed before
 * the model or window that reads it is made. UnionDataMgr is a singleton shared by all of them, so
 * loops that need a fresh start call its clear first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_UNION.pb.h"
#include "content/tables/TC_UNION_BOSS.pb.h"
#include "content/tables/TC_UNION_JOB.pb.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/boss/UnionDungeonFightBossView.h"
#include "game/union/boss/UnionDungeonFightResultViews.h"
#include "game/union/boss/UnionDungeonOpenViews.h"
#include "game/union/boss/UnionDungeonView.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WaysOut.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/BarSegments.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/union/unionBindings.h"

namespace {

using Status = UnionDungeonCxtData::UnionDungeonStatus;
using vell::ui::ViewType;

// The player's own user id. The constructor stores it in the user data, and the ranking tests give
// it to the entry that must fill the player's own line.
constexpr std::int64_t kSelf = 100001;

// Two bosses: boss 1 of 8 health at union level 1, boss 2 of 1000 at level 3; posts 1 to 4; the
// heroes 1 (fashion 500) and 2 (fashion 900).
class UnionBossTest : public heroestest::HeroesFixture {
  protected:
    UnionBossTest() {
        engine().createObject("unionCore").addComponent<vell::core::GameCore>();
        ui->regisiterComponents();
        vellGameData::TC_UNION_BOSS_ARRAY bosses;
        // The fashion column serves as the boss's full health. With 8 for boss 1, one point is
        // 12.5 per cent, which gives the list test exact halves to round.
        for (auto [id, fashion, level] : {std::tuple{1, 8, 1}, {2, 1000, 3}}) {
            auto* row = bosses.add_items();
            row->set_id(id);
            row->set_img("1");
            row->set_pet_id(0);
            row->set_fashion(fashion);
            row->set_unlock_union_level(level);
            // Equal to the default wealth of pushUnion, so the tests that open a boss meet the
            // exact limit of what the union can pay.
            row->set_need_wealth(100);
            row->set_need_diamond(20);
            row->set_union_exp(30);
            row->set_personal_contribution(5);
            row->set_key_name("boss_" + std::to_string(id));
        }
        vell::test::putTable(bosses);
        vellGameData::TC_UNION_JOB_ARRAY posts;
        for (int id : {1, 2, 3, 4}) posts.add_items()->set_id(id);
        vell::test::putTable(posts);
        vellGameData::TC_UNION_ARRAY levels;
        for (int lv : {1, 2, 3}) levels.add_items()->set_id(lv);
        vell::test::putTable(levels);
        data->userData().userId = kSelf;
        // Hero 2 is the stronger one, so the order by strength differs from the order by id and a
        // test can tell which of them was used.
        pushFashionHeroes({{1, 500}, {2, 900}});
        mgr = UnionDataMgr::getInstance();
    }

    // Sends two messages, the union's data and then the player's own membership with the post.
    // Posts 1 to 4 exist in the table; the opening test expects post 2 to be allowed to open a
    // boss and post 3 not.
    void pushUnion(std::int32_t level, std::int32_t post, std::int64_t wealth = 100) {
        moraline::SyncUnionDataMsg u;
        auto* d = u.mutable_data();
        d->set_unionid(7);
        d->set_unionname("Silk");
        d->set_unionlv(level);
        d->set_wealth(wealth);
        deliver(ProtoColID::S_SYNC_UNION_DATA, u);
        moraline::SyncUnionUserDataMsg m;
        m.set_nextjointime(0);
        m.mutable_data()->set_pos(post);
        deliver(ProtoColID::S_SYNC_USER_UNION_DATA, m);
    }
    // Pushes the state of a single boss. The status is the server's number, which the list shows
    // one step higher: 0 becomes CanOpen, 1 Open and 2 Faile.
    void pushBoss(std::int32_t id, std::int64_t blood, std::int32_t status) {
        moraline::SyncUnionBossMsg msg;
        auto* b = msg.add_data();
        b->set_bossid(id);
        b->set_curblood(blood);
        b->set_status(status);
        deliver(ProtoColID::S_SYNC_UNION_BOSS, msg);
    }
    // Gives null both for a window that does not exist and for one that exists but is not shown,
    // so a null result is enough to prove that the player does not see it.
    template <class W>
    W* shownWindow(ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // Runs 60 frames so that the entrance is over and the fight waits for the player; tests press
    // the fight button right after this call. Null means that the window did not show.
    UnionDungeonFightBossView* fight() {
        showUnionDungeonFightBossView(*ui, 1);
        frames(60);
        return shownWindow<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss);
    }
    // Builds an accepted answer (ret 0) to one attack. The healths travel as text, and the hero's
    // always go from 900 to 300, even in a lost fight, where the client is expected to run the
    // hero down to 0 all the same.
    static moraline::AttackUnionBossResp attack(bool win, const char* enemyPre, const char* enemyCur,
                                                std::initializer_list<std::pair<int, const char*>> rewards) {
        moraline::AttackUnionBossResp r;
        r.set_ret(0);
        r.set_win(win);
        r.set_enemypreblood(enemyPre);
        r.set_enemycurblood(enemyCur);
        r.set_mypreblood("900");
        r.set_mycurblood("300");
        for (auto [id, value] : rewards) {
            // The reward message comes into being with its first entry. With an empty list it
            // stays unset, which is how the tests make an answer without reward.
            auto* w = r.mutable_reward()->add_reward();
            w->set_itemid(id);
            w->set_value(value);
        }
        return r;
    }

    UnionDataMgr* mgr = nullptr;
};

// Progress is the share of the health left, in whole per cent with halves going to the even
// neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. Without a push the union
// level decides between CanOpen and EOF_; after a push only the status counts.
TEST_F(UnionBossTest, TheListTakesThePushedStatusPlusOneAndRoundsHalvesToEven) {
    const struct {
        std::int32_t level;
        std::optional<std::pair<std::int64_t, std::int32_t>> pushed;  // blood, server status
        Status status;
        float progress;
    } cases[] = {
        {1, std::nullopt, Status::CanOpen, 100},  // level equal to the unlock level
        {0, std::nullopt, Status::EOF_, 100},
        {0, std::pair{8, 0}, Status::CanOpen, 100},  // pushed: the level is not looked at
        {1, std::pair{1, 1}, Status::Open, 12},      // 12.5 -> 12
        {1, std::pair{3, 1}, Status::Open, 38},      // 37.5 -> 38
        {1, std::pair{0, 2}, Status::Faile, 0},
        // A status past 0..2 is refused before it meets the + 1.
        {1, std::pair{1, std::numeric_limits<std::int32_t>::max()}, Status::Faile, 12},
        {1, std::pair{1, 3}, Status::Faile, 12},
        {1, std::pair{1, -1}, Status::Faile, 12},
        {1, std::pair{1, std::numeric_limits<std::int32_t>::min()}, Status::Faile, 12},
    };
    for (const auto& c : cases) {
        // Drops what the previous case pushed. Otherwise a case without a push would still find
        // the boss state of an earlier one.
        mgr->clear();
        pushUnion(c.level, 4);
        if (c.pushed) pushBoss(1, c.pushed->first, c.pushed->second);
        UnionDungeonCxtData model;
        ASSERT_EQ(model.dungeonList->size(), 2u);
        const auto& row = model.dungeonList->front();
        EXPECT_EQ(row.status, c.status) << c.level;
        EXPECT_FLOAT_EQ(row.progress, c.progress) << c.level;
        // The lock text depends on whether the boss was pushed, not on its status: it is filled
        // even for the first case, whose boss can be opened.
        EXPECT_EQ(row.lockDes.empty(), c.pushed.has_value());
        EXPECT_EQ(model.dungeonList->back().status, Status::EOF_) << "boss 2 needs level 3";
    }
    EXPECT_FLOAT_EQ(UnionDungeonCxtData::progressOf(5, 0), 0) << "no division by a zero health";
}

// A refused amount reads as zero health, not as unknown. The bar shows 0 rather than 100, and the
// fight starts from 0 rather than from the 8 of the table.
TEST_F(UnionBossTest, ANegativeBloodIsRefusedAndCountsAsNone) {
    const struct {
        std::int64_t blood;
        float progress;      // the list row's bar; boss 1 has 8 in the table
        double fightHealth;  // the fight's boss health
        const char* refusal;
    } cases[] = {
        {4, 50, 4, ""},
        {-1, 0, 0, "UnionBossData.curBlood -1 is negative; refused"},
        {std::numeric_limits<std::int32_t>::min(), 0, 0, "UnionBossData.curBlood -2147483648 is negative"},
        {std::numeric_limits<std::int64_t>::min(), 0, 0, "curBlood -9223372036854775808 is negative"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blood);
        mgr->clear();
        pushUnion(1, 4);
        pushBoss(1, c.blood, 1);
        // Cleared after the push, so the refusal expected below has to be logged by a read: by
        // building the list or by asking the manager for the blood.
        errors.clear();
        UnionDungeonCxtData model;
        ASSERT_FALSE(model.dungeonList->empty());
        EXPECT_FLOAT_EQ(model.dungeonList->front().progress, c.progress);
        EXPECT_DOUBLE_EQ(mgr->getBossBoold(1), c.fightHealth);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        model.dispose();
    }
}

TEST_F(UnionBossTest, OnlyAnOpenableOrOpenBossLeadsOnAndTheRankingAlwaysOpens) {
    pushUnion(1, 4);
    // Server status 2 makes boss 2 a failed one, which may lead to its ranking but not into a
    // fight.
    pushBoss(2, 500, 2);
    showUnionDungeonView(*ui);
    frames(30);
    auto* list = shownWindow<UnionDungeonView>(ViewType::UnionDungeon);
    ASSERT_NE(list, nullptr);
    // Taken by value, so the row handed to both click handlers keeps its contents whatever happens
    // to the list in between.
    const auto failed = list->contextData->dungeonList->back();
    ASSERT_EQ(failed.status, Status::Faile);
    list->onEnterClick(failed);
    // Gives a wrongly opened fight window time to appear; checking at once could pass before it is
    // shown.
    frames(10);
    EXPECT_EQ(shownWindow<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss), nullptr);
    list->onRankClick(failed);
    frames(30);
    EXPECT_NE(shownWindow<UnionDungeonDmgRankView>(ViewType::UnionDungeonDmgRank), nullptr);
    // Showing the ranking asks the server for the records, and does so exactly once.
    EXPECT_EQ(sentCount(ProtoColID::S_LOOK_UNION_BOSS_ATTACK_RECORD), 1u);

    pushBoss(1, 8, 1);
    // No frame runs between the push and this check, so the model must take the new status while
    // the message is being delivered.
    ASSERT_EQ(list->contextData->dungeonList->front().status, Status::Open) << "the push redraws the list";
}

// As drawn: every boss row lies inside the list, and its button, captioned, shows while the boss can
// be opened or fought.
TEST_F(UnionBossTest, EachBossRowIsDrawnInsideTheListAndOffersItsButtonByItsStatus) {
    const struct {
        std::optional<std::pair<std::int64_t, std::int32_t>> pushed;  // boss 1's blood, server status
        Status status;
        bool offered;
    } cases[] = {
        {std::nullopt, Status::CanOpen, true},
        {std::pair{4, 1}, Status::Open, true},
        {std::pair{0, 2}, Status::Faile, false},
    };
    for (const auto& c : cases) {
        mgr->clear();
        pushUnion(1, 1);
        if (c.pushed) pushBoss(1, c.pushed->first, c.pushed->second);
        showUnionDungeonView(*ui);
        frames(30);
        auto* window = shownWindow<UnionDungeonView>(ViewType::UnionDungeon);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->contextData->dungeonList->front().status, c.status);
        auto* list = window->view()->list_info;
        ASSERT_EQ(list->numChildren(), 2);
        const auto box = drawnlayout::rootBox(*list);
        // One snapshot serves both rows, so their boxes are compared as of the same frame.
        const auto screen = engine::ui::probe::drawn();
        // Boss 1 as the case has it; boss 2 is locked below union level 3.
        for (auto [row, offered] :
             {std::pair{list->getChildAt(0), c.offered}, {list->getChildAt(1), false}}) {
            bool captioned = false;
            for (const auto& e : engine::ui::probe::drawnOf(*row, screen)) {
                const auto r = drawnlayout::rectOf(e.rect);
                // Edges that touch count as inside; only an element that reaches past the list
                // fails.
                EXPECT_TRUE(r.x >= box.x && r.y >= box.y && r.right() <= box.right() &&
                            r.bottom() <= box.bottom())
                    << e.path << " [" << r.x << ", " << r.y << ", " << r.width << ", " << r.height
                    << "] overhangs the list";
                // Looks for the caption among the drawn elements, so a button that is present but
                // hidden does not count as offered. The path keeps the same words elsewhere in the
                // row from being taken for the button's.
                if (e.text == "进入" && e.path.ends_with("btn_ok/title")) captioned = true;
            }
            EXPECT_EQ(captioned, offered) << static_cast<int>(c.status);
        }
        ui->closeWindow(ViewType::UnionDungeon);
        frames(10);
    }
}

// The player reads what each reward of a boss row is: the union's experience and their own
// contribution are named beside their amounts.
TEST_F(UnionBossTest, EachBossRowNamesItsRewardsBesideTheirAmounts) {
    pushUnion(1, 1);
    showUnionDungeonView(*ui);
    frames(30);
    auto* window = shownWindow<UnionDungeonView>(ViewType::UnionDungeon);
    ASSERT_NE(window, nullptr);
    auto* row = dynamic_cast<Bnd::union_::UIUnionDungeonOpenItem*>(window->view()->list_info->getChildAt(0));
    ASSERT_NE(row, nullptr);
    // The amounts are the union_exp and personal_contribution that the fixture gives boss 1.
    for (const auto& [text, amount] : {std::pair{row->txt_exp, "30"}, {row->txt_value, "5"}}) {
        const auto drawn = engine::ui::probe::drawnText(*text);
        // The two checks work together: the text must contain the amount and must not be the
        // amount alone. A bare "30" passes the first and fails the second.
        EXPECT_NE(drawn.find(amount), std::string::npos) << drawn;
        EXPECT_NE(drawn, amount) << text->name() << " draws a bare number";
    }
    // The boss's health bar reads as a share of a track as wide as the bar.
    auto* track = row->getChild("track");
    ASSERT_NE(track, nullptr) << "the bar has no track";
    const auto drawn = engine::ui::probe::drawnOf(*track);
    ASSERT_FALSE(drawn.empty()) << "the track is not drawn";
    // No blood was pushed, so the boss stands at 100 per cent and the bar is at its full width
    // here. The cast drops the fraction, as drawn boxes are measured in whole pixels.
    EXPECT_EQ(drawn.front().rect.width, static_cast<int>(row->img_progress->width()));
}

// As drawn: no text of a boss row lies under its ranking or enter button.
TEST_F(UnionBossTest, NoTextOfABossRowIsDrawnUnderItsButtons) {
    pushUnion(1, 1);
    // An open boss shows its enter button, so row 0 is checked against both buttons. Boss 2 stays
    // locked and has its ranking button only.
    pushBoss(1, 4, 1);
    showUnionDungeonView(*ui);
    frames(30);
    auto* window = shownWindow<UnionDungeonView>(ViewType::UnionDungeon);
    ASSERT_NE(window, nullptr);
    auto* list = window->view()->list_info;
    ASSERT_EQ(list->numChildren(), 2);
    const auto screen = engine::ui::probe::drawn();
    for (int i = 0; i < list->numChildren(); ++i) {
        auto* row = dynamic_cast<engine::ui::Component*>(list->getChildAt(i));
        ASSERT_NE(row, nullptr);
        std::vector<std::pair<std::string, engine::ui::Rect>> buttons;
        for (const char* name : {"btn_rank", "btn_ok"}) {
            auto* button = row->getChild(name);
            ASSERT_NE(button, nullptr) << name;
            // A hidden button covers nothing, so only the displayed ones are collected.
            if (button->displayed()) buttons.emplace_back(name, drawnlayout::drawnBox(*button, screen));
        }
        for (const auto& e : engine::ui::probe::drawnOf(*row, screen)) {
            // A button's own caption naturally lies within its box; skipping the paths below a
            // button leaves the texts of the row itself.
            if (e.text.empty() || e.path.find("/btn_") != std::string::npos) continue;
            const auto text = drawnlayout::rectOf(e.rect);
            for (const auto& [name, box] : buttons) {
                const auto shared = drawnlayout::intersection(text, box);
                // Both sides of the shared area must be positive. Boxes that merely touch share an
                // edge with no width or no height and are accepted.
                EXPECT_FALSE(shared.width > 0 && shared.height > 0)
                    << "row " << i << ": " << drawnlayout::describe({e.path, text}) << " lies under "
                    << drawnlayout::describe({name, box});
            }
        }
    }
}

// The player sees what each boss dialog is at the top of its panel.
TEST_F(UnionBossTest, EachBossDialogIsHeadedByItsTitleAtTheTopOfItsPanel) {
    // Level 3 unlocks both bosses of the table, and post 1 belongs to those that may open one.
    pushUnion(3, 1);
    pushBoss(1, 4, 1);
    moraline::RewardMsg gold;
    gold.set_itemid(2);
    gold.set_value("120");
    const struct {
        ViewType id;
        const char* title;
        // Kept as a function so that each dialog opens only when its turn comes, not while the
        // table of cases is built.
        std::function<void()> open;
    } cases[] = {
        {ViewType::UnionDungeon, "txt_title", [this] { showUnionDungeonView(*ui); }},
        {ViewType::UnionDungeonOpen, "txt_title", [this] { showUnionDungeonOpenView(*ui, 1); }},
        {ViewType::UnionDungeonDmgRank, "txt_title", [this] { showUnionDungeonDmgRankView(*ui, 1); }},
        {ViewType::UnionFightWin, "txt_win", [&] { showUnionFightWin(*ui, {gold}, "Boss", "42", nullptr); }},
        {ViewType::UnionFightLose, "txt_win", [&] { showUnionFightLose(*ui, {gold}, "Boss", "7", nullptr); }},
    };
    for (const auto& c : cases) {
        c.open();
        frames(30);
        auto* window = shownWindow<vell::ui::UIWindowBase>(c.id);
        ASSERT_NE(window, nullptr) << static_cast<int>(c.id);
        auto* content = window->gui() ? window->gui()->as<engine::ui::Component>() : nullptr;
        ASSERT_NE(content, nullptr);
        auto* title = content->getChild(c.title);
        auto* frame = content->getChild("frame");
        ASSERT_TRUE(title && frame) << static_cast<int>(c.id);
        const auto screen = engine::ui::probe::drawn();
        EXPECT_EQ(drawnlayout::headingFault(*title, drawnlayout::drawnBox(*frame, screen), screen),
                  std::nullopt)
            << static_cast<int>(c.id);
        // Closed and given time to go before the next case, so that the next snapshot holds no
        // elements of this dialog.
        ui->closeWindow(c.id);
        frames(30);
    }
}

// A refused push must leave the earlier amount in place, neither zero nor the refused value. The
// dialog then has to draw 30, which covers the 20 diamonds boss 1 costs.
TEST_F(UnionBossTest, TheOpenDialogShowsTheDiamondsKeptWhenAPushedAmountIsRefused) {
    pushUnion(1, 2, 100);
    auto diamonds = [this](std::int64_t value) {
        moraline::SyncCurrencyData push;
        auto* d = push.add_data();
        d->set_itemid(1);
        d->set_value(value);
        data->userData().updateData(push);
    };
    diamonds(30);
    // The upper limit in the expected message is 2^53 - 1, the end of the range in which a double
    // holds every whole number exactly. The largest 64-bit value lies far above it.
    diamonds(std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(loggedError("CurrencyMsg.value 9223372036854775807 is outside 0..9007199254740991; refused"));
    showUnionDungeonOpenView(*ui, 1);
    frames(30);
    auto* open = shownWindow<UnionDungeonOpenView>(ViewType::UnionDungeonOpen);
    ASSERT_NE(open, nullptr);
    auto* list = open->view() ? open->view()->list_info : nullptr;
    ASSERT_NE(list, nullptr);
    // The dialog lists two ways to pay, the union's wealth at index 0 and diamonds at index 1.
    auto* row = dynamic_cast<Bnd::union_::UIBuyUnionDungonItem*>(list->getChildAt(1));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->txt_current, nullptr);
    frames(2);
    EXPECT_EQ(engine::ui::probe::drawnText(*row->txt_current), "30");
    // Kept at 30 diamonds, the row is drawn as affordable: no dimmer and no "short" mark over it.
    for (const auto& e : engine::ui::probe::drawnOf(*row))
        EXPECT_TRUE(e.path.find("notEnough") == std::string::npos) << e.path;
}

// Post 2 goes through a refused and then an accepted answer, and the dialog closes after both.
// Post 3 sends nothing, so no answer can close the dialog and it stays until the test closes it.
TEST_F(UnionBossTest, OpeningNeedsLeaderOrDeputyAndAnyAnswerClosesTheDialog) {
    for (auto [post, allowed] : {std::pair{2, true}, {3, false}}) {
        pushUnion(1, post, 100);
        showUnionDungeonOpenView(*ui, 1);
        frames(30);
        auto* open = shownWindow<UnionDungeonOpenView>(ViewType::UnionDungeonOpen);
        ASSERT_NE(open, nullptr);
        const auto& rows = *open->contextData->buyItemList;
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].status, UnionDungeonOpenCxtData::ItemStatus::Enough) << "wealth equal to the need";
        // No diamonds were pushed in this test, so the 20 needed are not there.
        EXPECT_EQ(rows[1].status, UnionDungeonOpenCxtData::ItemStatus::NoEnough);
        // The sent messages add up over the whole test, so the request is recognised by the
        // difference from this count.
        const auto before = sentCount(ProtoColID::S_OPEN_UNION_BOSS);
        // The click is made on the row that cannot be paid. A permitted post still sends the
        // request, so the lack of diamonds is left for the server to refuse.
        open->onBuyClick(rows[1]);
        EXPECT_EQ(sentCount(ProtoColID::S_OPEN_UNION_BOSS), before + (allowed ? 1 : 0)) << post;
        if (!allowed) {
            frames(30);
            EXPECT_NE(shownWindow<UnionDungeonOpenView>(ViewType::UnionDungeonOpen), nullptr);
            ui->closeWindow(ViewType::UnionDungeonOpen);
            frames(30);
            continue;
        }
        // The type on the wire is the row's index plus one: 2 for the diamonds row and 1 for the
        // wealth row clicked further down.
        EXPECT_EQ(lastSent<moraline::OpenUnionBossReq>(ProtoColID::S_OPEN_UNION_BOSS)->type(), 2);
        // Gives the error code 5 a text, so that the refusal below shows up as a message box with
        // known words.
        netUi->prompts[5] = {"not enough diamonds", 0};
        moraline::OpenUnionBossResp refused;
        refused.set_ret(5);
        deliver(ProtoColID::S_OPEN_UNION_BOSS, refused);
        frames(30);
        ASSERT_FALSE(netUi->boxes.empty());
        EXPECT_EQ(netUi->boxes.back().text, "not enough diamonds");
        EXPECT_EQ(shownWindow<UnionDungeonOpenView>(ViewType::UnionDungeonOpen), nullptr)
            << "refused: closes";
        showUnionDungeonOpenView(*ui, 1);
        frames(30);
        // Looked up again because the refusal closed the dialog; the pointer from before belongs
        // to the earlier showing.
        open = shownWindow<UnionDungeonOpenView>(ViewType::UnionDungeonOpen);
        ASSERT_NE(open, nullptr);
        open->onBuyClick((*open->contextData->buyItemList)[0]);
        EXPECT_EQ(lastSent<moraline::OpenUnionBossReq>(ProtoColID::S_OPEN_UNION_BOSS)->type(), 1);
        moraline::OpenUnionBossResp done;
        done.set_ret(0);
        deliver(ProtoColID::S_OPEN_UNION_BOSS, done);
        frames(30);
        EXPECT_EQ(shownWindow<UnionDungeonOpenView>(ViewType::UnionDungeonOpen), nullptr);
    }
}

// Works on the model alone, without a window, by handing it the reply directly. The first reply
// ranks the player and names no killer; the second names a killer and leaves the player out.
TEST_F(UnionBossTest, TheRankingFillsTheOwnLineAndTheKillersSentence) {
    UnionDungeonDmgRankCxtData model(1);
    moraline::LookUnionBossRecordResp reply;
    for (auto [id, rank] : {std::pair<std::int64_t, int>{200, 1}, {kSelf, 4}}) {
        auto* e = reply.add_data();
        e->set_userid(id);
        e->set_username(id == kSelf ? "Me" : "[b]Ada[/b]");
        // Damage and contribution follow from the rank, so the player's rank 4 must give 4000 and
        // 4. The other entry would give 1000 and 1, which shows at once if the wrong line was
        // taken.
        e->set_damage(rank * 1000);
        e->set_contribution(rank);
        e->set_rank(rank);
    }
    model.LookUnionBossRecordResp(reply);
    EXPECT_EQ(model.myRank, "4");
    EXPECT_EQ(model.myDmg, "4000");
    EXPECT_EQ(model.myConstrut, "4");
    ASSERT_EQ(model.ranknList->size(), 2u);
    EXPECT_EQ(model.ranknList->front().name.find("[b]"), std::string::npos) << "player text escaped";
    EXPECT_TRUE(model.descript.empty()) << "no killer";

    UnionDungeonDmgRankCxtData absent(1);
    moraline::LookUnionBossRecordResp other;
    other.set_killusername("Ada");
    // The only entry belongs to somebody else, so the own line must fall back to zero damage and
    // the text for an unranked player.
    other.add_data()->set_userid(200);
    absent.LookUnionBossRecordResp(other);
    EXPECT_EQ(absent.myDmg, "0");
    EXPECT_EQ(absent.myRank, vell::core::Language::getText("txt_zanwu")) << "the player is not ranked";
    EXPECT_FALSE(absent.descript.empty());
}

// The player sees a medal on each of the first three ranks of the damage ranking and the number of
// every other, each in the column its heading names.
TEST_F(UnionBossTest, TheDamageRankingMarksTheFirstThreeWithMedalsUnderItsHeadings) {
    // The window is shown before the reply arrives, as in play: opening it sends the request, and
    // the delivered answer fills the list.
    showUnionDungeonDmgRankView(*ui, 1);
    moraline::LookUnionBossRecordResp reply;
    for (int rank : {1, 2, 3, 4}) {
        auto* e = reply.add_data();
        // The ids run from 201 to 204 and so never equal the player's own.
        e->set_userid(200 + rank);
        e->set_username("P" + std::to_string(rank));
        // Falls as the rank number rises, 4000 for rank 1 down to 1000 for rank 4, so the reply is
        // a consistent ranking.
        e->set_damage(1000 * (5 - rank));
        e->set_contribution(5 - rank);
        e->set_rank(rank);
    }
    deliver(ProtoColID::S_LOOK_UNION_BOSS_ATTACK_RECORD, reply);
    frames(30);
    auto* window = shownWindow<vell::ui::UIWindowBase>(ViewType::UnionDungeonDmgRank);
    ASSERT_NE(window, nullptr);
    auto* content = window->gui()->as<engine::ui::Component>();
    auto* list = dynamic_cast<engine::ui::List*>(content->getChild("list_rank"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->numChildren(), 4);
    const auto screen = engine::ui::probe::drawn();
    // The heading over the rank column: the medals and numbers stand under it.
    auto* heading = content->getChild("txt_head1");
    ASSERT_NE(heading, nullptr);
    const auto column = drawnlayout::drawnBox(*heading, screen);
    for (int i = 0; i < 4; ++i) {
        const auto drawn = engine::ui::probe::drawnOf(*list->getChildAt(i), screen);
        // A medal is recognised as a drawn shape whose path holds "/medal_". A hidden one is not
        // in the drawn list, so the search shows what the player really sees.
        const auto medal = std::find_if(drawn.begin(), drawn.end(), [](const auto& e) {
            return e.kind == engine::ui::Kind::Graph && e.path.find("/medal_") != std::string::npos;
        });
        const auto number = std::find_if(drawn.begin(), drawn.end(), [](const auto& e) {
            return e.path.ends_with("/txt_idx") && !e.text.empty();
        });
        // Together with the next check this demands exactly one mark per row: a medal for the
        // first three and a number for the fourth.
        EXPECT_EQ(medal != drawn.end(), i < 3) << "rank " << i + 1;
        EXPECT_EQ(number != drawn.end(), i == 3) << "rank " << i + 1;
        const auto mark = medal != drawn.end() ? medal : number;
        // Without any mark the two checks above have already failed; going on would read past the
        // end of the list.
        if (mark == drawn.end()) continue;
        const auto box = drawnlayout::rectOf(mark->rect);
        // Under the heading means that the two boxes overlap from left to right and that the mark
        // starts below the heading's lower edge.
        EXPECT_TRUE(box.x < column.right() && column.x < box.right() && box.y > column.bottom())
            << drawnlayout::describe({mark->path, box}) << " not under "
            << drawnlayout::describe({"its heading", column});
    }
}

// Each bad count is refused on its own and shown as 0, while the other fields of the same entry
// keep their values. Zero damage together with contribution 4 is therefore a valid outcome.
TEST_F(UnionBossTest, ARankingCountBelowZeroIsRefusedAndShowsZero) {
    const struct {
        std::int64_t damage;
        // The rank has a default, but cases that also name the later members must write it out,
        // because the values are given in order.
        std::int32_t contribution, rank = 1;
        const char *damageShown, *contributionShown;
        const char* refusal;  // empty: none
        const char* rankShown = "1";
    } cases[] = {
        {std::numeric_limits<std::int64_t>::max() - 1, std::numeric_limits<std::int32_t>::max(), 1,
         "9223372036854775806", "2147483647", ""},
        {-1, 4, 1, "0", "4", "UnionBossDmgDataMsg.damage -1 is negative; refused"},
        {std::numeric_limits<std::int64_t>::min(), 4, 1, "0", "4", "damage -9223372036854775808 is negative"},
        {4000, -1, 1, "4000", "0", "UnionBossDmgDataMsg.contribution -1 is outside 0..2147483647; refused"},
        {4000, std::numeric_limits<std::int32_t>::min(), 1, "4000", "0",
         "contribution -2147483648 is outside"},
        {4000, 4, -1, "4000", "4", "UnionBossDmgDataMsg.rank -1 is outside 0..2147483647; refused", "0"},
        {4000, 4, std::numeric_limits<std::int32_t>::min(), "4000", "4", "rank -2147483648 is outside", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.damage) + " " + std::to_string(c.contribution));
        UnionDungeonDmgRankCxtData model(1);
        moraline::LookUnionBossRecordResp reply;
        auto* e = reply.add_data();
        e->set_userid(kSelf);
        e->set_username("Me");
        e->set_damage(c.damage);
        e->set_contribution(c.contribution);
        e->set_rank(c.rank);
        errors.clear();
        model.LookUnionBossRecordResp(reply);
        EXPECT_EQ(model.myRank, c.rankShown);
        EXPECT_EQ(model.myDmg, c.damageShown);
        EXPECT_EQ(model.myConstrut, c.contributionShown);
        ASSERT_EQ(model.ranknList->size(), 1u);
        // The player's entry fills both the own line and a row of the list, and both must show the
        // same corrected numbers.
        EXPECT_EQ(model.ranknList->front().damage, c.damageShown);
        EXPECT_EQ(model.ranknList->front().contribution, c.contributionShown);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
            // The value is shown in two places but must be read and refused just once; reading it
            // separately for each would log the error twice.
            EXPECT_EQ(errors.size(), 1u) << "one refusal";
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

// Damage is the health before the blow minus the health after it, held within 0 to 8. After "6" it
// is 2; after "9" the difference would be -1 and counts as 0; "-1" counts as no health left, so
// the blow deals all 8.
TEST_F(UnionBossTest, ABlowNeverRaisesTheBossesBlood) {
    const struct {
        const char* after;  // the boss's blood after the blow, from 8
        const char* damage;
    } cases[] = {{"6", "2"}, {"8", "0"}, {"9", "0"}, {"2147483647", "0"}, {"9223372036854775807", "0"},
                 {"-1", "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        pushUnion(1, 4);
        // Pushed anew in each round so that the boss starts from 8 again after the previous
        // answer.
        pushBoss(1, 8, 1);
        auto* w = fight();
        ASSERT_NE(w, nullptr);
        auto& d = *w->contextData;
        // The fight button works only in this state, so without this check a late entrance would
        // show up below as a wrong damage text.
        ASSERT_EQ(d.gameStatus, GameStatus::WaiteForPlay);
        d.onFightButton();
        deliver(ProtoColID::S_ATTACK_UNION_BOSS, attack(false, "8", c.after, {}));
        EXPECT_EQ(d.currentDamageText, c.damage);
        // The health the bar runs to must stay between empty and the 8 it started from, whatever
        // the answer claims.
        EXPECT_GE(d.enemtyData.taretHp, 0);
        EXPECT_LE(d.enemtyData.taretHp, 8);
        // The lose dialog is named too, because the lost attack may have brought it up; left open,
        // it would carry over into the next round.
        ui->DestroyWindow({ViewType::UnionDungeonFightBoss, ViewType::UnionFightLose});
        frames(5);
    }
}

// Plays two attacks in one window. The first is lost with a reward and takes the boss from 8 to 6;
// after its dialog closes, the second is won with the other hero and without a reward. What the
// first left in the model must not show up in the second.
TEST_F(UnionBossTest, EachAcceptedAttackShowsItsOwnRewardsAndALossAdvancesTheHero) {
    pushUnion(1, 4);
    pushBoss(1, 8, 1);
    auto* w = fight();
    ASSERT_NE(w, nullptr);
    auto& d = *w->contextData;
    // Hero 2 with 900 comes before hero 1 with 500.
    EXPECT_EQ(d.curHeroId, 2) << "the strongest free hero";
    EXPECT_DOUBLE_EQ(d.enemtyData.curHpValue, 8);
    ASSERT_EQ(d.gameStatus, GameStatus::WaiteForPlay);
    auto* bars = w->view();
    EXPECT_EQ(bars->mc_blood2->txt_name->var("value").value_or(""), d.bossName);
    EXPECT_EQ(bars->mc_blood2->txt_value->var("value").value_or(""), "8");
    auto* names = dynamic_cast<Bnd::fight::UIHeroTextItem*>(bars->list_txt->getChildAt(0));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->txt_value->var("value").value_or(""), "900") << "the strongest hero first";

    d.onFightButton();
    ASSERT_EQ(sentCount(ProtoColID::S_ATTACK_UNION_BOSS), 1u);
    deliver(ProtoColID::S_ATTACK_UNION_BOSS, attack(false, "8", "6", {{2, "50"}}));
    // The hero's new status is in place before the server's own standings arrive in the next
    // message.
    EXPECT_EQ(d.fightHeroList.front().status, FightStatus::CanBuy) << "the lost hero steps on at once";
    moraline::SyncAttackBossHero standing;
    auto* h = standing.add_herolist();
    h->set_heroid(2);
    h->set_status(1);
    // The standings arrive while the result is still pending. The checks after it make sure that
    // this push does not wipe the rewards of the attack just answered.
    deliver(ProtoColID::S_SYNC_ATTACK_BOSS_HERP, standing);
    ASSERT_EQ(d.rewardList.size(), 1u);
    EXPECT_EQ(d.currentDamageText, "2");
    // The answer says that the hero has 300 left, but a lost fight must end with an empty bar, so
    // the target is 0.
    EXPECT_DOUBLE_EQ(d.myHeroData->Value().taretHp, 0) << "a lost hero runs to 0";
    // Long enough for the shots and the running bars to finish and for the result dialog to open.
    frames(300);
    auto* lost = shownWindow<UnionDungeonFightLoseView>(ViewType::UnionFightLose);
    ASSERT_NE(lost, nullptr);
    // The bars ran down: the hero's to nothing, the boss's to 6 of 8 (a quarter of its top segment
    // over the full one beneath).
    EXPECT_EQ(barsegments::describe(barsegments::drawnSegments(*bars->mc_blood1->pbar)), "");
    EXPECT_EQ(barsegments::describe(barsegments::drawnSegments(*bars->mc_blood2->pbar)),
              "bar_1 1.00 bar_2 0.25");
    EXPECT_EQ(lost->contextData->rewardItemList.size(), 1u);
    lost->hide();
    // Hiding the dialog lets the fight go on: within these frames it returns to waiting and picks
    // the next hero.
    frames(60);
    EXPECT_EQ(d.gameStatus, GameStatus::WaiteForPlay);
    EXPECT_EQ(d.curHeroId, 1) << "the hero that may still attack";

    d.onFightButton();
    deliver(ProtoColID::S_ATTACK_UNION_BOSS, attack(true, "6", "0", {}));
    // The first answer put one reward here, so an empty list proves that the second replaced it
    // instead of leaving it or adding to it.
    EXPECT_TRUE(d.rewardList.empty()) << "an answer without reward shows none";
    EXPECT_EQ(d.currentDamageText, "6") << "a kill deals the whole remaining health";
    frames(300);
    auto* won = shownWindow<UnionDungeonFightWinView>(ViewType::UnionFightWin);
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->contextData->rewardItemList.empty());
}

// As drawn: the boss and the chosen hero stand clear of both health bars and of each other.
TEST_F(UnionBossTest, TheFightersStandClearOfTheHealthBarsAndOfEachOther) {
    // The boss (hero 1) and the chosen hero 2 are drawn as a shipped skeleton.
    vellGameData::TC_CHARACTER_RES_ARRAY res;
    // Both ids get the same skeleton, so the boss and the hero are truly drawn and have boxes to
    // compare.
    for (int id : {1, 2}) {
        auto* row = res.add_items();
        row->set_id(id);
        row->set_spine("hero_1002_spine");
    }
    vell::test::putTable(res);
    pushUnion(1, 4);
    pushBoss(1, 8, 1);
    auto* w = fight();
    ASSERT_NE(w, nullptr);
    auto* view = w->view();
    // A single snapshot for all four parts, so that an animation cannot move one of them between
    // two measurements.
    const auto screen = engine::ui::probe::drawn();
    const struct {
        const char* name;
        engine::ui::UiObject* part;
    } parts[] = {{"the boss", view->mc_fightArea->mc_hero2},
                 {"the hero", view->mc_fightArea->mc_hero1},
                 {"the boss's bar", view->mc_blood2},
                 {"the hero's bar", view->mc_blood1}};
    std::vector<std::vector<drawnlayout::TextBox>> drawn;
    for (const auto& p : parts) {
        ASSERT_NE(p.part, nullptr) << p.name;
        auto& boxes = drawn.emplace_back();
        for (const auto& e : engine::ui::probe::drawnOf(*p.part, screen))
            if (e.rect.width > 0 && e.rect.height > 0) boxes.push_back({e.path, drawnlayout::rectOf(e.rect)});
        // A part that is not drawn would overlap nothing and pass the comparison below, so it has
        // to fail here.
        EXPECT_FALSE(boxes.empty()) << p.name << " is not drawn";
    }
    // Compares each pair of different parts once, six pairs for the four parts, and does so
    // element by element. One large box around each part would also report overlaps in places
    // where nothing is drawn.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            for (const auto& a : drawn[i])
                for (const auto& b : drawn[j]) {
                    const auto shared = drawnlayout::intersection(a.box, b.box);
                    EXPECT_FALSE(shared.width > 0 && shared.height > 0)
                        << parts[i].name << " " << drawnlayout::describe(a) << " is drawn over "
                        << parts[j].name << " " << drawnlayout::describe(b);
                }
}

// Both heroes are set to CanBuy beforehand, so the state of the fight is the only thing that can
// hold back the purchase. The same call that sends nothing in three states must send one request
// once the fight waits.
TEST_F(UnionBossTest, TheButtonsWorkOnlyWhileTheFightWaitsForThePlayer) {
    pushUnion(1, 4);
    pushBoss(1, 8, 1);
    moraline::SyncAttackBossHero standings;
    for (int id : {1, 2}) {
        auto* h = standings.add_herolist();
        h->set_heroid(id);
        h->set_status(1);
    }
    // Delivered before the window opens, so the fight starts with both heroes already used up.
    deliver(ProtoColID::S_SYNC_ATTACK_BOSS_HERP, standings);
    auto* w = fight();
    ASSERT_NE(w, nullptr);
    auto& d = *w->contextData;
    ASSERT_EQ(d.getHeroStatus(), FightStatus::CanBuy);
    for (auto status : {GameStatus::EnterAniPlaying, GameStatus::Fighting, GameStatus::Result}) {
        // The state is written directly, which tests each one without playing the fight up to it.
        d.gameStatus = status;
        d.onFightButton();
        d.BuyFightTimesReq();
        // Leaves time for a confirmation window to appear, so its absence means that none was
        // asked for.
        frames(5);
        EXPECT_EQ(shownWindow<vell::ui::UIWindowBase>(ViewType::SureUseItem), nullptr);
        EXPECT_EQ(sentCount(ProtoColID::S_BUY_UNION_BOSS_ATTACK_TIMES), 0u);
    }
    d.gameStatus = GameStatus::WaiteForPlay;
    d.BuyFightTimesReq();
    EXPECT_EQ(sentCount(ProtoColID::S_BUY_UNION_BOSS_ATTACK_TIMES), 1u);
    moraline::BuyUnionBossAttackTimesResp bought;
    bought.set_ret(0);
    deliver(ProtoColID::S_BUY_UNION_BOSS_ATTACK_TIMES, bought);
    EXPECT_EQ(d.getHeroStatus(), FightStatus::Free) << "ReLife reads as Free";
    EXPECT_EQ(d.gameStatus, GameStatus::WaiteForEnterAni) << "the entrance plays again";
}

// The answer has arrived and the shots are running when the window closes. Neither the result
// dialog nor the change of state that ends a fight may follow.
TEST_F(UnionBossTest, ClosingTheFightStopsTheShotsAndTheResult) {
    pushUnion(1, 4);
    pushBoss(1, 8, 1);
    auto* w = fight();
    ASSERT_NE(w, nullptr);
    // The model is kept apart from the window, because it is still read after the window has
    // closed.
    auto model = w->contextData;
    model->onFightButton();
    deliver(ProtoColID::S_ATTACK_UNION_BOSS, attack(false, "8", "6", {{2, "50"}}));
    frames(20);
    // Confirms that the fight is really under way after 20 frames; otherwise the close below would
    // interrupt nothing and the test would prove nothing.
    ASSERT_EQ(model->gameStatus, GameStatus::Fighting);
    ui->closeWindow(ViewType::UnionDungeonFightBoss);
    // The same wait after which an uninterrupted fight has shown its result, so a dialog that was
    // still to come would be up by now.
    frames(300);
    EXPECT_EQ(shownWindow<UnionDungeonFightLoseView>(ViewType::UnionFightLose), nullptr);
    EXPECT_EQ(model->gameStatus, GameStatus::Fighting) << "no completion once the window is closed";
}

// Out of the fight in the middle of its shots, from the union home and its boss list: the shots and
// the routines stop with the window.
TEST_F(UnionBossTest, LeavingTheFightMidShotsReadsNothingOfIt) {
    pushUnion(1, 4);
    // Wraps the fixture's method in a local callable of the same name, so that it can be handed to
    // the sweep.
    const auto frames = [this](int n) { this->frames(n); };
    waysout::sweep(
        ViewType::UnionDungeonFightBoss,
        [&] {
            // Part of the opening step, so that whenever this step runs the boss is back at 8
            // whatever the last attack did.
            pushBoss(1, 8, 1);
            showUnionHome(*ui);
            showUnionDungeonView(*ui);
            frames(2);
            ASSERT_NE(fight(), nullptr);
        },
        [&] {
            auto* w = shownWindow<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss);
            // Inside a lambda a failed ASSERT leaves only the lambda and not the test; here it
            // keeps the next line from using a null window.
            ASSERT_NE(w, nullptr);
            w->contextData->onFightButton();
            deliver(ProtoColID::S_ATTACK_UNION_BOSS, attack(false, "8", "6", {{2, "50"}}));
        },
        frames, {2, 30, 60, 90});
}

TEST_F(UnionBossTest, AResultDialogRunsItsCallbackOnlyAfterClosing) {
    int calls = 0;
    moraline::RewardMsg big;
    big.set_itemid(2);
    // These 21 digits do not fit into a 64-bit integer, whose largest value has 19. The label can
    // show them unchanged only if the amount stays text all the way.
    big.set_value("123456789012345678901");
    showUnionFightWin(*ui, {big}, "Boss", "42", [&calls] { ++calls; });
    frames(30);
    auto* won = shownWindow<UnionDungeonFightWinView>(ViewType::UnionFightWin);
    ASSERT_NE(won, nullptr);
    ASSERT_EQ(won->contextData->rewardItemList.size(), 1u);
    EXPECT_EQ(won->contextData->rewardItemList[0].numLabel, "123456789012345678901");
    engine::ui::probe::press(won->originPanel()->container());
    // Read right after the press with no frame in between, so the callback must wait for the end
    // of the closing movement. After 60 frames it has run exactly once.
    EXPECT_EQ(calls, 0) << "not before the closing tween";
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shownWindow<UnionDungeonFightWinView>(ViewType::UnionFightWin), nullptr);

    // A result dialog also accepts no callback and no rewards; it must open with an empty list and
    // close as usual.
    showUnionFightLose(*ui, {}, "Boss", "0", nullptr);
    frames(30);
    auto* lost = shownWindow<UnionDungeonFightLoseView>(ViewType::UnionFightLose);
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->contextData->rewardItemList.empty());
    lost->hide();
    frames(60);
    EXPECT_EQ(shownWindow<UnionDungeonFightLoseView>(ViewType::UnionFightLose), nullptr);
}

// The boss list, its opening and ranking, the fight over two heroes and both results: no lookup into
// the packages misses.
struct UnionBossSweepTest : windowsweep::WindowSweep<UnionBossTest> {};

TEST_F(UnionBossSweepTest, EveryBossWindowLooksUpNothingItsPackageLacks) {
    // Level 3 unlocks both bosses. The pushes below then give the list one open and one failed
    // row, so both looks of a row are built.
    pushUnion(3, 1);
    pushBoss(1, 8, 1);
    pushBoss(2, 500, 2);
    moraline::RewardMsg gold;
    gold.set_itemid(2);
    gold.set_value("120");
    const windowsweep::Shown shown[] = {
        {ViewType::UnionDungeon, "an open and a failed boss", [this] { showUnionDungeonView(*ui); }},
        {ViewType::UnionDungeonOpen, "a boss to open", [this] { showUnionDungeonOpenView(*ui, 1); }},
        {ViewType::UnionDungeonDmgRank, "a ranking with the player in it",
         [this] {
             showUnionDungeonDmgRankView(*ui, 1);
             // The reply is part of showing this window: without it the list would stay empty and
             // the ranking rows would look up nothing.
             moraline::LookUnionBossRecordResp reply;
             // The player is among the ranked, so the own line is filled from an entry as well.
             for (auto [id, rank] : {std::pair<std::int64_t, int>{200, 1}, {kSelf, 4}}) {
                 auto* e = reply.add_data();
                 e->set_userid(id);
                 e->set_username(id == kSelf ? "Me" : "Ada");
                 e->set_damage(rank * 1000);
                 e->set_contribution(rank);
                 e->set_rank(rank);
             }
             deliver(ProtoColID::S_LOOK_UNION_BOSS_ATTACK_RECORD, reply);
         }},
        {ViewType::UnionDungeonFightBoss, "two heroes against an open boss", [this] { fight(); }},
        {ViewType::UnionFightWin, "a reward",
         [this, gold] { showUnionFightWin(*ui, {gold}, "Boss", "42", nullptr); }},
        {ViewType::UnionFightLose, "a reward",
         [this, gold] { showUnionFightLose(*ui, {gold}, "Boss", "0", nullptr); }},
    };
    openShown(shown);
    // Called after all the windows have been shown, so that it judges the warnings of the whole
    // run.
    failOnWarnings();
}

}  // namespace
