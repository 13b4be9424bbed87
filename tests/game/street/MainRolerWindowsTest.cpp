/*
 * Opens the main role's window, its rename and upgrade dialogs and the honour title's tip on a
 * test UI, and checks both their context data and what is really drawn. The fixture sets up the
 * tables, the texts and a role at title 1 with 50 of 100 experience; a test then changes level,
 * experience or titles through the same data objects the windows read, so an open window follows.
 * Requests are recognised by their line in the log, and server answers are handed directly to the
 * context data. Windows and effects need frames to open, close and time out, so most checks come
 * after a wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/GameCore.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/activities/ranks/HonorViews.h"
#include "game/street/HeroTitleLevelUpEffect.h"
#include "game/street/MainRolerReNameView.h"
#include "game/street/MainRolerUIView.h"
#include "game/street/MainRolerUpGradeUIView.h"
#include "game/street/StreetEffects.h"
#include "game/street/StreetLaunchers.h"
#include "model/Data.h"
#include "model/FigureLoaders.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "model/RedPointUI.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/street/StreetRoleFixture.h"
#include "tests/login/LoginWindowFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/EffectMgr.h"

namespace {

using vell::ui::ViewType;

// Ties the login test window set-up to the role's data. The starting state is fixed, since many
// expected texts such as "50/100" and "Novice" come straight from it.
struct MainRolerWindowsTest : logintest::LoginWindowFixture {
    MainRolerWindowsTest() {
        // These entries are static and would carry the user values and honour titles of an earlier
        // test into this one.
        UserData::Entry::clear();
        MainRolerDataMgr::TitleEntry::clear();
        engine().createObject("root").addComponent<vell::core::GameCore>();
        // The component classes are registered before any window is built, because a part gets its
        // class when it is created. The casts to HeadIconLoader, HeroLoader and the like below
        // depend on it.
        ui->regisiterComponents();
        streettest::titleTable(3);  // title 2 needs 100, title 3 needs 200
        streettest::heroTable({{1001, 1}});
        streettest::headTables({{1001, 1, "-1"}}, {{1, "-1"}});
        texts({{"role_title_1", "Novice"},
               {"role_title_2", "Adept"},
               {"role_title_3", "Star"},
               {"role_txt_txjs", "Title up"}});
        data = &engine().createObject("vellGameCore").addComponent<Data>();
        effects = &engine().createObject("effects").addComponent<vell::ui::EffectMgr>();
        Property<std::string>::getProperty("mainHead")->Value("1001");
        Property<std::string>::getProperty("mainFrame")->Value("1");
        // Level and experience are set last, when the title table and the data component they work
        // with exist. Title 1 with 50 is halfway to title 2.
        setLevel(1);
        titleExp(50);
    }

    void setLevel(int level) { data->userData().level->Value(level); }
    // Item 14 is the currency that the windows show as title experience. It goes in as a currency
    // message, so the range check of the message applies to it as well.
    void titleExp(std::int64_t value) {
        moraline::CurrencyMsg msg;
        msg.set_itemid(14);
        msg.set_value(value);
        data->userData().updateData(msg);
    }
    // Each call pushes a complete list that replaces the one before: titles({503}) after
    // titles({501, 502}) leaves one title, not three.
    void titles(std::initializer_list<int> ids) {
        moraline::SyncTitleMsg push;
        for (int id : ids) {
            auto* t = push.add_title();
            t->set_titleid(id);
            t->set_expiretime(0);
        }
        MainRolerDataMgr::getInstance()->SyncTitleMsg(push);
    }
    // The next title gives a hero, a plain item and a coat.
    static void rewardsOfTheNextTitle() {
        // The rewards are pairs of id and count, parted by semicolons. The item type decides what
        // becomes of each: 2 is the hero, 4 the coat, and 5 the plain item that the reward list
        // leaves out.
        streettest::titleTable(3, "1001,1;4001,2;7001,1");
        vellGameData::TC_ITEM_ARRAY items;
        for (auto [id, type] : {std::pair{1001, 2}, {4001, 5}, {7001, 4}}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(type);
            row->set_quality(2);
        }
        vell::test::putTable(items);
        // The coat needs a row here besides its item row, as its icon stands in the apparel table.
        vellGameData::TC_APPAREL_ARRAY apparel;
        auto* coat = apparel.add_items();
        coat->set_id(7001);
        coat->set_icon("coat");
        vell::test::putTable(apparel);
    }
    template <class W>
    W* opened(ViewType id) {
        frames(30);
        return ui->GetGameWindow<W>(id);
    }
    // The log keeps its lines, so once a request has gone out this stays true. A check that
    // nothing was sent has to come before the first real sending in a test.
    bool sent(int command) const {
        return loggedAny("sendMsg msgID=========================" + std::to_string(command));
    }

    Data* data = nullptr;
    vell::ui::EffectMgr* effects = nullptr;
};

TEST_F(MainRolerWindowsTest, ATitleExperiencePastACountsRangeShowsNone) {
    struct Case {
        std::int64_t exp;
        const char* shown;
        const char* refusal;  // empty: none
    };
    // Past 2^53 - 1 the currency itself is refused and the last one, 2^40, stays.
    const Case cases[] = {
        {50, "50/100", ""},
        {std::numeric_limits<std::int32_t>::max(), "2147483647/100", ""},
        {std::int64_t{1} << 40, "0/100", "title experience 1099511627776 is outside"},
        {std::numeric_limits<std::int64_t>::max(), "0/100",
         "CurrencyMsg.value 9223372036854775807 is outside"},
    };
    // The cases build on one another and can't be reordered: the last amount is refused, so the
    // window works with the 2^40 of the case before and shows "0/100" once more. The int32 maximum
    // is the largest amount here that is still shown as it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        // The log is emptied for each case, or the refusal of one would be found again in the
        // next.
        errors.clear();
        titleExp(c.exp);
        showMainRolerView(*ui);
        auto* window = opened<MainRolerUIView>(ViewType::MainRoler);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->contextData->titleEXPValue, c.shown);
        if (*c.refusal)
            EXPECT_TRUE(loggedAny(c.refusal)) << ::testing::PrintToString(errors);
        else
            EXPECT_FALSE(loggedAny("is outside")) << ::testing::PrintToString(errors);
        // The window is destroyed and not just closed, so the next case opens a new one that works
        // out its experience text afresh.
        ui->DestroyWindow({ViewType::MainRoler});
        frames(5);
    }
}

TEST_F(MainRolerWindowsTest, TheRoleWindowShowsTheTitleExperienceAndTheHonourTitles) {
    titles({501, 502});
    showMainRolerView(*ui);
    auto* window = opened<MainRolerUIView>(ViewType::MainRoler);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIMainRolerInfoViewUI>();
    // This is a reference to the window's live data, so the checks after setLevel(3) below read
    // the new values without opening the window again.
    const auto& d = *window->contextData;
    EXPECT_EQ(d.titleEXPValue, "50/100");
    // The bar counts in percent: 50 of the 100 that title 2 needs gives 50.
    EXPECT_FLOAT_EQ(d.progress, 50);
    EXPECT_FALSE(d.canUpLevel);
    EXPECT_EQ(d.levelName, "Novice");
    EXPECT_TRUE(drawsPart(binding, "bg_honor")) << "the titles stand on their panel";
    EXPECT_EQ(binding->list_honor->numItems(), 2);
    // The cast checks that the registered class was created for this place; a plain loader would
    // show no head icon of its own accord.
    EXPECT_NE(dynamic_cast<HeadIconLoader*>(binding->CurrentIcon), nullptr);
    // The avatar is the layered main role; the head badge follows the head-frame dot.
    auto* avatar = dynamic_cast<HeroPetLoader*>(binding->mc_hero);
    ASSERT_NE(avatar, nullptr);
    auto* figure = dynamic_cast<HeroLoader*>(avatar->mc_hero);
    ASSERT_TRUE(figure && figure->cType);
    // The figure is the main role: the hero picture stays undrawn.
    EXPECT_TRUE(drawsPart(figure, "player_self"));
    EXPECT_FALSE(drawsPart(figure, "mc_img"));
    // The badge is switched through the red-point system and not by hand, so both directions also
    // prove that it is tied to the HeadFrame type.
    auto* badge = RedPointUI::of(binding->redPointMc);
    ASSERT_TRUE(badge && badge->img_red);
    RedPointSys::getInstance()->updata(RedPointType::HeadFrame, RedPointStatus::Show);
    EXPECT_TRUE(badge->img_red->visible());
    RedPointSys::getInstance()->updata(RedPointType::HeadFrame, RedPointStatus::Hide);
    EXPECT_FALSE(badge->img_red->visible());

    // A second push replaces the entries.
    titles({503});
    EXPECT_EQ(binding->list_honor->numItems(), 1);

    // At the highest title: the bare amount, the bar at 10000 and no glow.
    setLevel(3);
    EXPECT_EQ(d.titleEXPValue, "50");
    EXPECT_FLOAT_EQ(d.progress, 10000);
    EXPECT_FALSE(binding->mc_effect->visible());
}

// Each caption of the role window is read apart from its value, and the honour panel stands only
// under titles held; the VIP badge is the grey one while no VIP level is known.
TEST_F(MainRolerWindowsTest, TheRoleWindowReadsEachCaptionApartFromItsValue) {
    // The texts and the user id are set before the window opens, so that its captions are already
    // built from them.
    texts({{"role_txt_zssl", "總時尚力"},
           {"role_txt_lm", "聯盟"},
           {"role_txt_w", "無"},
           {"role_txt_bh", "編號"}});
    data->userData().userId = 900001;
    showMainRolerView(*ui);
    auto* window = opened<MainRolerUIView>(ViewType::MainRoler);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIMainRolerInfoViewUI>();
    const auto& d = *window->contextData;
    // Each line is the caption, a full-width colon and the value, for example the union caption
    // followed by the text for none.
    const struct {
        engine::ui::UiObject* text;
        std::string shown;
    } cases[] = {
        {binding->txt_totalfashion, "總時尚力：" + d.totalFashionValue},
        {binding->txt_union, "聯盟：無"},
        {binding->btn_copyNum->txt_number, "編號：" + std::to_string(d.id)},
    };
    // Compares the text as drawn and not the field's stored value, so a caption covered or lost in
    // the layout fails too.
    for (const auto& c : cases) EXPECT_EQ(engine::ui::probe::drawnText(*c.text), c.shown);
    EXPECT_FALSE(drawsPart(binding, "bg_honor")) << "no title held";
    EXPECT_TRUE(drawsPart(binding, "bg_vip"));
    EXPECT_FALSE(drawsPart(binding, "bg_vipOn"));
    // The titles arrive with the window open, so the panel has to appear on the push and not just
    // when the window is built.
    titles({501});
    EXPECT_TRUE(drawsPart(binding, "bg_honor"));
}

// The honour titles are drawn beside one another clear of the role's figure, each on the screen.
TEST_F(MainRolerWindowsTest, TheHonourTitlesAreDrawnClearOfTheRolesFigure) {
    titles({501, 502, 503});
    showMainRolerView(*ui);
    auto* window = opened<MainRolerUIView>(ViewType::MainRoler);
    ASSERT_NE(window, nullptr);
    frames(5);
    auto* binding = window->getUI<Bnd::game::UIMainRolerInfoViewUI>();
    ASSERT_EQ(binding->list_honor->numItems(), 3);
    // One snapshot serves the figure and the titles, so that their places are compared at the same
    // moment even if the figure moves.
    const auto screen = engine::ui::probe::drawn();
    const auto figure = engine::ui::probe::drawnOf(*binding->mc_hero, screen);
    // With nothing drawn for the figure the inner loop below wouldn't run, and the test would pass
    // without comparing anything.
    ASSERT_FALSE(figure.empty()) << "no figure drawn";
    const engine::ui::Rect everything{0, 0, 750, 1334};
    for (int i = 0; i < binding->list_honor->numItems(); ++i) {
        SCOPED_TRACE(i);
        const auto title = drawnlayout::drawnBox(*binding->list_honor->getChildAt(i), screen);
        const auto shown = drawnlayout::intersection(title, everything);
        // At least 99 percent of the title's area has to lie within the 750 by 1334 screen; the
        // rest allows for rounding.
        EXPECT_GE(shown.width * shown.height, title.width * title.height * 0.99f) << "off the screen";
        // Each drawn part of the figure is compared by itself. One box around the whole figure
        // would also count the empty corners between its parts as overlap.
        for (const auto& part : figure) {
            const auto over = drawnlayout::intersection(title, drawnlayout::rectOf(part.rect));
            EXPECT_EQ(over.width * over.height, 0) << part.path << " is drawn under the title";
        }
    }
}

TEST_F(MainRolerWindowsTest, ATitleOpensItsTipAtTheItemWithItsCountdownAndTheArrowTurned) {
    // The titles() helper sends an expiry of 0, so this test builds its own push with an hour left
    // and there is a countdown to compare.
    moraline::SyncTitleMsg push;
    auto* held = push.add_title();
    held->set_titleid(501);
    held->set_expiretime(static_cast<std::int32_t>(vell::core::TimeCounter::now()) + 3600);
    MainRolerDataMgr::getInstance()->SyncTitleMsg(push);
    showMainRolerView(*ui);
    auto* window = opened<MainRolerUIView>(ViewType::MainRoler);
    ASSERT_NE(window, nullptr);
    auto* list = window->getUI<Bnd::game::UIMainRolerInfoViewUI>()->list_honor;
    ASSERT_EQ(list->numItems(), 1);
    auto* item = list->getChildAt(0);
    ASSERT_NE(item, nullptr);
    // The countdown is kept before the press, so the tip is compared with the value the item had
    // when it was pressed.
    const auto countdown = window->contextData->titleList->front().leftTime;
    ASSERT_TRUE(engine::ui::probe::press(*item));
    auto* tip = opened<HonorDetailInfoView>(ViewType::HonorDetail);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->contextData, nullptr);
    // The tip is anchored to the middle of the item's lower edge, turned into global coordinates
    // because the tip is a window of its own. For an item 100 wide and 40 high that is the global
    // place of its local point (50, 40).
    const auto at = item->localToGlobal({item->width() / 2, item->height()});
    EXPECT_FLOAT_EQ(tip->contextData->pos.x, at.x);
    EXPECT_FLOAT_EQ(tip->contextData->pos.y, at.y);
    EXPECT_EQ(tip->contextData->honorLeftTime, countdown);
    EXPECT_EQ(tip->contextData->m_hornDisplay, 1);
    {
        // The tip stands beside the title: its horn is drawn 100 pixels down the panel, not on its top.
        auto* info = tip->getUI<Bnd::common::UIHonorDetailInfoView>()->mc_info;
        const auto panel = engine::ui::probe::drawnOf(*info);
        const auto horn = engine::ui::probe::drawnOf(*info->horn);
        ASSERT_FALSE(panel.empty());
        ASSERT_FALSE(horn.empty()) << "the horn is not drawn";
        EXPECT_EQ(horn.front().rect.y - panel.front().rect.y, 100);
    }

    // The window row reads four items: its tip shows no horn whatever a fifth says.
    engine::ui::probe::clickAt(*tip->gui(), {5, 5});
    frames(30);
    ASSERT_EQ(ui->GetGameWindow(ViewType::HonorDetail), nullptr);
    // The parameters go by position: title id, a number, the place, the countdown and the horn.
    // The fifth says 1, and the tip still has to show 0. Each value needs the exact type the
    // reader casts to, as std::any converts nothing.
    ui->ShowWindow(ViewType::HonorDetail,
                   std::vector<std::any>{501, 0, engine::ui::Vec2{10, 20}, countdown, 1});
    tip = opened<HonorDetailInfoView>(ViewType::HonorDetail);
    ASSERT_TRUE(tip && tip->contextData);
    EXPECT_FLOAT_EQ(tip->contextData->pos.x, 10);
    EXPECT_EQ(tip->contextData->m_hornDisplay, 0);
}

TEST_F(MainRolerWindowsTest, TheRenameDialogStaysOpenOnARefusal) {
    // The price is an item id and a count, so "4007,1" means one of item 4007. It and the item row
    // have to be there before the dialog opens, since the confirm button shows both.
    streettest::configValues({{"player_edit_name", "4007,1"}});
    vellGameData::TC_ITEM_ARRAY items;
    items.add_items()->set_id(4007);
    vell::test::putTable(items);
    showMainRolerReNameView(*ui);
    auto* window = opened<MainRolerReNameView>(ViewType::MainRolerReName);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::apprentice::UIApprentNamingView>();
    // A rename shows the priced confirm button, not the free first one.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*binding->btn_ok).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->btn_firstOk).empty());
    // The confirm button shows the cost: the count and the cost item's icon.
    auto* count = binding->btn_ok->getChildByPath("mc_item.title");
    ASSERT_NE(count, nullptr) << "the confirm button has no cost count";
    EXPECT_EQ(engine::ui::probe::drawnText(*count), "1");
    auto* icon = binding->btn_ok->getChildByPath("mc_item.mc_item.loader_img");
    ASSERT_NE(icon, nullptr) << "the confirm button has no cost icon";
    const auto* picture = window->getResInfo(icon);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->url, window->contextData->itemUrl);
    // The comparison above would also hold if both addresses were empty, so the icon is checked to
    // have one at all.
    EXPECT_FALSE(picture->url.empty());
    binding->txt_name->setText("Newname");
    ASSERT_TRUE(tap(*window, "btn_ok"));
    EXPECT_TRUE(sent(ProtoColID::S_CHANGE_NAME));

    // Any result other than 0 is a refusal. The answer is given directly to the context data, and
    // the typed name has to survive it so that the player can change it and try again.
    moraline::ChangeNameResp refused;
    refused.set_ret(9);
    window->contextData->ChangeNameResp(refused);
    frames(30);
    ASSERT_EQ(ui->GetGameWindow(ViewType::MainRolerReName), window);
    EXPECT_TRUE(window->isShown);
    EXPECT_EQ(binding->txt_name->text(), "Newname");

    moraline::ChangeNameResp done;
    done.set_ret(0);
    window->contextData->ChangeNameResp(done);
    frames(30);
    // After a success the window may be destroyed or just hidden. It is looked up again because
    // the old pointer might no longer be valid.
    auto* after = ui->GetGameWindow(ViewType::MainRolerReName);
    EXPECT_TRUE(after == nullptr || !after->isShown);
}

TEST_F(MainRolerWindowsTest, TheUpgradeWindowComparesTitlesAndSendsOnlyWithAFullBar) {
    showMainRolerUpGradeView(*ui, nullptr);
    auto* window = opened<MainRolerUpGradeUIView>(ViewType::MainRolerUpGrade);
    ASSERT_NE(window, nullptr);
    // As a reference to live data, d shows each later change of level or experience without a new
    // lookup.
    auto& d = *window->contextData;
    EXPECT_EQ(d.curLevelName, "Novice");
    EXPECT_EQ(d.nextLevelName, "Adept");
    ASSERT_EQ(d.upLevelList->size(), 3u);
    EXPECT_EQ((*d.upLevelList)[1].prevValue, "6");
    EXPECT_EQ((*d.upLevelList)[1].nextValue, "7");
    auto* binding = window->getUI<Bnd::game::UIMainRolerUpGradeUI>();
    EXPECT_FALSE(drawsPart(binding, "plate_reward"))
        << "a title without rewards shows no reward row";  // reward "-1"
    auto* title = binding->mc_title->getChild("txt_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->as<engine::ui::TextField>()->text(), "Title up");
    // The request is called directly and not through the button, so this proves that the request
    // itself refuses at 50 of 100, whatever state the button is in.
    d.UpTitleReq();
    EXPECT_FALSE(sent(ProtoColID::S_UP_TITLE));

    // The limit is included: 100 of 100 fills the bar and allows the upgrade, and now the tap
    // really sends.
    titleExp(100);  // exactly the next title's experience
    setLevel(1);
    EXPECT_FLOAT_EQ(d.progress, 100);
    EXPECT_TRUE(d.canUpLevel);
    ASSERT_TRUE(tap(*window, "btn_upgrade"));
    EXPECT_TRUE(sent(ProtoColID::S_UP_TITLE));

    // At the highest title the window has no next title to compare with, so "Max" stands in for
    // its name and for the next value in the rows.
    setLevel(3);
    EXPECT_TRUE(d.isMax);
    EXPECT_EQ(d.nextLevelName, "Max");
    EXPECT_EQ((*d.upLevelList)[0].nextValue, "Max");
    EXPECT_FLOAT_EQ(d.progress, 10000);
}

TEST_F(MainRolerWindowsTest, TheNextTitlesRewardsListOnlyHeroesAndApparelAndOpenTheirDetails) {
    rewardsOfTheNextTitle();
    showMainRolerUpGradeView(*ui, nullptr);
    auto* window = opened<MainRolerUpGradeUIView>(ViewType::MainRolerUpGrade);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIMainRolerUpGradeUI>();
    EXPECT_TRUE(drawsPart(binding, "plate_reward")) << "the rewards stand on their row";
    // Of the three rewards the middle one is dropped, so the coat, third in the table, is at index
    // 1 of the list.
    ASSERT_EQ(binding->list_reward->numItems(), 2) << "the plain item is left out";
    struct Case {
        int index;
        ViewType opens;
    };
    // The kind of reward decides which detail opens: the hero at index 0 the recruit detail, the
    // coat at index 1 the clothes detail.
    for (const auto& c :
         {Case{0, ViewType::LimitedRecruitHeroDetail}, Case{1, ViewType::ClothesItemDetail}}) {
        ASSERT_TRUE(engine::ui::probe::press(*binding->list_reward->getChildAt(c.index))) << c.index;
        frames(30);
        auto* detail = ui->GetGameWindow(c.opens);
        ASSERT_TRUE(detail && detail->isShown) << c.index;
        // The first detail is closed and given time to go, so that it doesn't lie over the list
        // when the second reward is pressed.
        ui->closeWindow(c.opens);
        frames(30);
    }
}

// The upgrade dialog as drawn: a panel in the middle of the screen with its title on top, its texts
// apart, and the figure, the rewards, the bar and the button on the panel.
TEST_F(MainRolerWindowsTest, TheUpgradeDialogIsAPanelHoldingAllItShows) {
    rewardsOfTheNextTitle();
    showMainRolerUpGradeView(*ui, nullptr);
    auto* window = opened<MainRolerUpGradeUIView>(ViewType::MainRolerUpGrade);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIMainRolerUpGradeUI>();
    ASSERT_EQ(binding->list_reward->numItems(), 2);
    const auto screen = engine::ui::probe::drawn();
    const auto* title = binding->mc_title->getChild("txt_title");
    ASSERT_NE(title, nullptr);
    // The helpers return the faults as texts. Comparing with an empty list, and not just testing
    // empty(), makes a failure print each fault by itself.
    EXPECT_EQ(drawnlayout::dialogFaults(*binding, *title, screen), std::vector<std::string>{});
    EXPECT_EQ(drawnlayout::readingFaults(*binding), std::vector<std::string>{});
    const auto panel = drawnlayout::drawnBox(*binding->getChild("frame"), screen);
    // From each list the last entry is taken, index 1 of two rewards and index 2 of three rows: it
    // is the one that would run off the panel first.
    const std::vector<const engine::ui::UiObject*> parts = {
        binding->mc_heroImage, binding->list_reward->getChildAt(1), binding->progress_exp,
        binding->btn_upgrade, binding->list_conf->getChildAt(2)};
    for (const auto* part : parts) {
        const auto box = drawnlayout::drawnBox(*part, screen);
        // The shared area equals the part's own only if the part lies wholly inside the panel. A
        // part of 100 by 40 that sticks out by 10 shares 90 by 40, which is 3600 and not 4000.
        EXPECT_EQ(drawnlayout::intersection(box, panel).width * drawnlayout::intersection(box, panel).height,
                  box.width * box.height)
            << part->name() << " lies off the panel";
    }
}

TEST_F(MainRolerWindowsTest, TheTitleUpLauncherShowsItsEffect) {
    // Checked first, so that the effect found after the launcher call can't be one left from
    // before.
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroTitleLevelUp), nullptr);
    moraline::UpTitleResp done;
    done.set_ret(0);
    street::showHeroTitleLevelUp(done);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroTitleLevelUp), nullptr);
    // The effect runs on past its first second here, so its timed steps happen while the window
    // set-up still exists.
    frames(70);
}

TEST_F(MainRolerWindowsTest, AnUpgradeWithoutRewardsGivesTouchInputBack) {
    showMainRolerUpGradeView(*ui, nullptr);
    auto* window = opened<MainRolerUpGradeUIView>(ViewType::MainRolerUpGrade);
    ASSERT_NE(window, nullptr);
    auto& stage = engine::ui::Ui::get().root();

    moraline::UpTitleResp refused;
    // A refused upgrade must not start the effect, as the effect also locks touch input.
    refused.set_ret(3);
    window->contextData->UpTitleResp(refused);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroTitleLevelUp), nullptr);

    moraline::UpTitleResp done;
    done.set_ret(0);  // no reward list
    window->contextData->UpTitleResp(done);
    ASSERT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroTitleLevelUp), nullptr);
    // The whole UI root is locked while the effect plays. If it weren't released again, no window
    // would react to a touch any more, so the release must not depend on there being rewards.
    EXPECT_FALSE(stage.touchable());
    frames(70);  // past the second
    EXPECT_TRUE(stage.touchable());

    // With rewards, input also comes back together with the pop-up.
    done.mutable_reward()->add_reward();
    window->contextData->UpTitleResp(done);
    EXPECT_FALSE(stage.touchable());
    frames(70);
    EXPECT_TRUE(stage.touchable());
    EXPECT_NE(ui->GetGameWindow(ViewType::GetReward), nullptr);
}

TEST_F(MainRolerWindowsTest, TheUpgradeWindowShowsTheMainRoleAndTheNextTitlesRewardsWithTheirQuality) {
    // The table is replaced before the window opens, with hero 1001 as the one reward of the next
    // title.
    streettest::titleTable(3, "1001,1");
    vellGameData::TC_ITEM_ARRAY items;
    auto* hero = items.add_items();
    hero->set_id(1001);
    hero->set_item_type(2);  // a hero
    hero->set_quality(3);
    vell::test::putTable(items);
    showMainRolerUpGradeView(*ui, nullptr);
    auto* window = opened<MainRolerUpGradeUIView>(ViewType::MainRolerUpGrade);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIMainRolerUpGradeUI>();
    ASSERT_NE(binding, nullptr);
    // The main role stands in the masked figure.
    auto* mask = dynamic_cast<Bnd::common::UIHeroMaskLoader*>(binding->mc_heroImage);
    ASSERT_NE(mask, nullptr) << "the figure's place is no masked hero";
    EXPECT_NE(dynamic_cast<HeroLoader*>(mask->mc_hero), nullptr);
    // Each reward row shows its icon and quality.
    const auto& rewards = *window->contextData->rewardItems;
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(drawsPart(binding, "plate_reward")) << "the rewards stand on their row";
    ASSERT_EQ(binding->list_reward->numItems(), 1);
    auto* row = dynamic_cast<Bnd::game::UIMainRolerRewardItem*>(binding->list_reward->getChildAt(0));
    ASSERT_NE(row, nullptr);
    auto* icon = dynamic_cast<Bnd::common::UIHeroIconItem*>(row->itemIcon);
    ASSERT_NE(icon, nullptr) << "the reward's icon is no hero icon";
    const auto* picture = window->getResInfo(icon->loader_img);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->url, rewards[0].icon);
    EXPECT_FALSE(picture->url.empty());
    // The quality shows as the colour of the icon's backing.
    const auto backing = engine::ui::probe::drawnOf(*icon->getChild("bg_quality"));
    ASSERT_EQ(backing.size(), 1u);
    EXPECT_EQ(backing[0].color, engine::ui::Color::parse("#ff5a9be0"));
}

// Wraps the fixture above, so the sweep starts from the same tables, texts and title state as the
// other tests.
struct MainRolerWindowsSweepTest : windowsweep::WindowSweep<MainRolerWindowsTest> {};

// The price and its item are set as in the rename test, because without them the dialog would have
// no cost icon to look up.
TEST_F(MainRolerWindowsSweepTest, TheRenameWithItsCostLooksUpNothingItsPackageLacks) {
    streettest::configValues({{"player_edit_name", "4007,1"}});
    vellGameData::TC_ITEM_ARRAY items;
    items.add_items()->set_id(4007);
    vell::test::putTable(items);
    const windowsweep::Shown shown[] = {
        {ViewType::MainRolerReName, "a rename for one item", [this] { showMainRolerReNameView(*ui); }},
    };
    openShown(shown);
    // The warnings are judged after the window has been opened, since the lookups that could cause
    // them happen while it is built.
    failOnWarnings();
}

}  // namespace
