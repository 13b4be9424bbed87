/*
 * Opens the apprentice windows on a started journey, feeds them server messages, taps their
 * controls and checks three things: what is drawn, what the models hold and which requests are
 * sent. A push of seats goes to the data manager, from which the training window rebuilds its
 * tiles and its panel model; a tap then turns the panel's state into a request or a confirmation
 * dialog. Tables, the VIP level and privileges are global state, so a test sets them before the
 * push or the opening that reads them. The rules for the experience bar, the training count and
 * the energy offer are also tested as plain functions, without a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_APPRENTICE_STAR.pb.h"
#include "content/tables/TC_APPRENTICE_TITLE.pb.h"
#include "content/tables/TC_APPRENTICE_UPGRADE.pb.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/AudioMgr.h"
#include "core/TimeCounter.h"
#include "engine/ui/Events.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/apprentices/ApprentGraduationCxtData.h"
#include "game/apprentices/ApprentNamingView.h"
#include "game/apprentices/ApprenticeHomeView.h"
#include "game/apprentices/ApprenticeInfoCxtData.h"
#include "game/apprentices/ApprenticeTrainView.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationRecordCxtData.h"
#include "game/apprentices/CooperationRequestCxtData.h"
#include "game/items/ItemDialogViews.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/street.pb.h"
#include "tests/content/TableFixture.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/apprentices/JourneyFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/widgets/TipsWindowUIView.h"

namespace {

using journeytest::JourneyFixture;
using vell::ui::ViewType;
using Model = std::shared_ptr<ApprenticeInfoCxtData>;

// Gives each test the same small world: one character, VIP level 0 with an energy maximum of 6,
// and upgrade rows for levels 1 to 30. A test that needs other values puts its own table over
// these before it opens a window or pushes a seat.
struct ApprenticeWindowsTest : JourneyFixture {
    ApprenticeWindowsTest() {
        // The hook reads homeOpen each time it is asked, so a test can lock the home by changing
        // the field after the fixture is built. The journey is open, and the other systems count
        // as locked.
        vell::ui::FeatureHooks::current().openedByServer = [this](vell::ui::GameSystem id) {
            return id == vell::ui::GameSystem::ApprenticeSys ? homeOpen
                                                             : id == vell::ui::GameSystem::JounrneySys;
        };
        // The tests compare drawn text with these words, so a changed entry here changes what they
        // expect. {1} and {2} are places filled at run time, as in "use 2 up to 6".
        texts({{"apprentice_txt_xtcyts", "Welcome"},
               {"apprentice_txt_npcdhp", "Requests"},
               {"apprentice_txt_bydb", "Graduate"},
               {"apprentice_btn_py", "Train"},
               {"apprentice_btn_qm", "Name"},
               {"txt_shishangli", "Fashion"},
               {"item_name_3", "Star"},
               {"travel_txt_sf", "Teacher"},
               {"hero_1004", "Mentor"},
               {"male_title_2", "Stylist"},
               {"apprentice_txt_kjxwtsy", "a seat for {1}"},
               {"apprentice_txt_hfhltsy", "use {1} up to {2}"},
               {"apprentice_txt_hfsyhltsy", "use {1}"}});
        characters({{5001, 1, 3}});
        stars();
        vellGameData::TC_VIP_ARRAY vip;
        vip.add_items()->set_level(0);
        vip.mutable_items(0)->set_max_vitality_num(6);
        vell::test::putTable(vip);
        vellGameData::TC_APPRENTICE_UPGRADE_ARRAY upgrade;
        // Level n needs 100 * n experience, except level 5, which needs 0. That one row lets the
        // tests reach the case of a next level without a cost, where the bar must not divide by
        // zero.
        for (int lv = 1; lv <= 30; ++lv) {
            auto* row = upgrade.add_items();
            row->set_id(lv);
            row->set_need_apprentice_exp(lv == 5 ? 0 : 100 * lv);
        }
        vell::test::putTable(upgrade);
        Property<int>::getProperty("vipLevel")->Value(0);
        startJourney();
    }
    // The clip loader is a static hook, and one test replaces it with a lambda that refers to a
    // local vector. Putting the resource loader back keeps later tests from calling into a vector
    // that is gone.
    ~ApprenticeWindowsTest() override {
        vell::core::AudioMgr::loadClip() = vell::core::AudioMgr::loadResourceClip;
    }
    // An id of 0 also sets the character number to 0, which together make an empty seat.
    // Experience is fixed at 50, which the quick training sum relies on, and an energy of 3 allows
    // training unless a test passes another value.
    static moraline::ApprenticeDataMsg seat(int pos, std::int64_t id, int talent, int lv, const char* name,
                                            int energy = 3) {
        moraline::ApprenticeDataMsg m;
        m.set_pos(pos);
        m.set_apprenticeid(id);
        m.set_apprenticeno(id == 0 ? 0 : 5001);
        m.set_talent(talent);
        m.set_lv(lv);
        m.set_exp(50);
        m.set_energy(energy);
        m.set_name(name);
        return m;
    }
    // An id of 0 names no apprentice and leaves the choice to the window, which selects the tile
    // sorted first. The frames let the window finish opening before its controls are looked up or
    // tapped.
    ApprenticeTrainView* openTrain(std::int64_t id = 0) {
        showApprenticeTrain(*ui, id);
        frames(30);
        return ui->GetGameWindow<ApprenticeTrainView>(ViewType::ApprenticeTrain);
    }
    // A player's way in: the home, then its training entry.
    ApprenticeTrainView* trainFromHome() {
        // Each step can fail, so the result is null when the home did not open, its button took no
        // tap, or the training window exists but is not shown. Callers assert on the pointer
        // before they use it.
        showApprenticeHome(*ui);
        frames(5);
        auto* home = ui->GetGameWindow<ApprenticeHomeView>(ViewType::ApprenticeHome);
        if (!home || !tap(*home, "btn_trainning")) return nullptr;
        frames(30);
        auto* window = ui->GetGameWindow<ApprenticeTrainView>(ViewType::ApprenticeTrain);
        return window && window->isShown ? window : nullptr;
    }
    // The table is built from nothing on each call and holds just the given rows, so a test has to
    // list every key it needs in one call.
    static void config(std::initializer_list<std::pair<const char*, const char*>> rows) {
        vellGameData::TC_CONFIG_ENV_SET_ARRAY table;
        for (const auto& [key, value] : rows) {
            auto* row = table.add_items();
            row->set_env_key(key);
            row->set_env_value(value);
        }
        vell::test::putTable(table);
    }
    // Diamonds and the energy item, which gives `perItem` energy; `owned` of it in the bag.
    void energyItems(const char* perItem, std::int32_t owned) {
        // The item table and the bag are both needed: the table tells how much energy one item
        // gives, the bag how many the player owns. Only the energy item gets an open_get text. The
        // bag arrives as a server message, so it takes the same way in as in the game.
        vellGameData::TC_ITEM_ARRAY items;
        for (int id : {1, 2, ApprenticeInfoCxtData::kEnergyItem}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(id == ApprenticeInfoCxtData::kEnergyItem ? 5 : 1);  // 1: a currency
            row->set_show_tab_id(1);
            row->set_key_name("item_name_" + std::to_string(id));
            if (id == ApprenticeInfoCxtData::kEnergyItem) row->set_open_get(perItem);
        }
        vell::test::putTable(items);
        moraline::SyncBagMsg bag;
        auto* item = bag.add_items();
        item->set_itemid(ApprenticeInfoCxtData::kEnergyItem);
        item->set_num(owned);
        deliver(ProtoColID::U_SYNC_BAG_MSG, bag);
    }
    // A closed dialog may still exist as a hidden window, so one that is not shown counts as no
    // dialog.
    SureUseItemView* dialog() {
        auto* window = ui->GetGameWindow<SureUseItemView>(ViewType::SureUseItem);
        return window && window->isShown ? window : nullptr;
    }
    // The player holds privilege 8 of these types for the next hour.
    static void holdPrivilege(const char* types) {
        // The privilege has two halves: the table row gives its types, and the published message
        // says that the player holds it and until when. Both carry id 8, which joins them. An open
        // panel does not change by this alone; the tests push the seat again so that a new panel
        // model reads it.
        vellGameData::TC_PRIVILEGE_ARRAY privileges;
        privileges.add_items()->set_id(8);
        privileges.mutable_items(0)->set_privilege_type(types);
        vell::test::putTable(privileges);
        auto held = std::make_shared<moraline::SyncPrivilegeMsg>();
        auto* card = held->add_privilegedata();
        card->set_id(8);
        card->set_expiretime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 3600));
        Property<std::shared_ptr<moraline::SyncPrivilegeMsg>>::getProperty("privilege_card_info")
            ->Value(held);
    }
    // The panel's model is published under one fixed key, not kept per window. It is null once the
    // window has been destroyed, and a push that rebuilds the panel can put another model here, so
    // tests ask again rather than keep the pointer.
    static Model panel() {
        return ApprenticeTrainCxtData::InfoEntry::getProperty("ApprenticeInfoData")->Value();
    }
    // Without a red point system the answer is Hide, so a test that expects Show also proves that
    // the system exists.
    static RedPointStatus apprenticeDot() {
        auto* red = RedPointSys::getInstance();
        return red && red->getValue(RedPointType::Apprentice) ? RedPointStatus::Show : RedPointStatus::Hide;
    }

    bool homeOpen = true;
};

TEST_F(ApprenticeWindowsTest, TheHomeAsksForRequestsAndTheLineAndRedDotFollowTheReply) {
    showApprenticeHome(*ui);
    frames(5);
    auto* home = ui->GetGameWindow<ApprenticeHomeView>(ViewType::ApprenticeHome);
    ASSERT_NE(home, nullptr);
    const auto ids = sent();
    const auto apply = std::find(ids.begin(), ids.end(), ProtoColID::S_GET_COOPERATION_APPLY_DATA);
    const auto uncoop = std::find(ids.begin(), ids.end(), ProtoColID::S_GET_UN_COOPERATION_DATA);
    ASSERT_NE(apply, ids.end());
    // The order is part of what is checked: the waiting requests are asked for before the
    // cooperation data.
    EXPECT_LT(apply, uncoop);

    moraline::GetCooperationApplyResp waiting;
    waiting.add_data()->set_id(3);
    deliver(ProtoColID::S_GET_COOPERATION_APPLY_DATA, waiting);
    EXPECT_EQ(apprenticeDot(), RedPointStatus::Show);
    // The red dot changes with the reply itself, while the spoken line on the button is read after
    // 200 frames. Further down heroTalk is checked right after the reply, which shows that the
    // model is already changed when the drawn line still has to follow.
    frames(200);
    EXPECT_EQ(textAt(*home, "btn_dialog.txt_dialog"), "Requests");

    home->contextData->GetCooperationApplyReq();  // as the request window's callback does
    // An empty reply is a valid answer meaning that no request waits, and it must take back both
    // the dot and the line rather than leave the earlier ones.
    deliver(ProtoColID::S_GET_COOPERATION_APPLY_DATA, moraline::GetCooperationApplyResp{});
    EXPECT_EQ(apprenticeDot(), RedPointStatus::Hide);
    EXPECT_EQ(home->contextData->heroTalk, "Welcome");
    frames(200);
    EXPECT_EQ(textAt(*home, "btn_dialog.txt_dialog"), "Welcome");
}

TEST_F(ApprenticeWindowsTest, ALockedHomeOpensNothingAndSendsNothing) {
    // The hook looks at this field when the home is asked for, so it has to change before the call
    // to show the window. The test then expects neither a window nor the request that an opened
    // home sends first.
    homeOpen = false;
    vellGameData::TC_SYSTEM_UNLOCK_ARRAY rows;
    rows.add_items()->set_id(500);
    rows.mutable_items(0)->set_unlock1("vip_leve>=9");
    rows.mutable_items(0)->set_unlock2("-1");
    vell::test::putTable(rows);
    showApprenticeHome(*ui);
    frames(5);
    EXPECT_EQ(ui->GetGameWindow<ApprenticeHomeView>(ViewType::ApprenticeHome), nullptr);
    EXPECT_FALSE(sentAny(ProtoColID::S_GET_COOPERATION_APPLY_DATA));
}

TEST_F(ApprenticeWindowsTest, TilesSortByTopLevelWithTheBuyTileLastAndNoneBeyondSevenSeats) {
    // Seat 2 has the highest talent and comes first, then seat 1, then the empty seat 3, and last
    // the buy tile, marked by the number -1. Three seats therefore give four tiles. The push order
    // is 1, 2, 3, so a list left unsorted would fail.
    pushSeats({seat(1, 11, 1, 2, "a"), seat(2, 12, 3, 2, "b"), seat(3, 0, 0, 0, "")});
    auto* window = openTrain();
    ASSERT_NE(window, nullptr);
    const auto& tiles = *window->contextData->apprenticeList;
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0].pos, 2);
    EXPECT_EQ(tiles[1].pos, 1);
    EXPECT_EQ(tiles[3].apprenticeNo, -1);
    EXPECT_EQ(window->contextData->curPos, 2) << "id 0 selects the tile sorted first";
    EXPECT_TRUE(window->contextData->isBuyTile(tiles[3]));
    EXPECT_FALSE(window->contextData->isBuyTile(tiles[0]));
    // Each apprentice's tile shows its head.
    auto& list = *window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->list_hero;
    // Just the first two tiles hold an apprentice; the empty seat and the buy tile have no head to
    // compare. The picture is read from the tile as drawn, so a right path in the model is not
    // enough.
    for (int k = 0; k < 2; ++k) {
        ASSERT_FALSE(tiles[static_cast<std::size_t>(k)].apprenticeIcon.empty());
        EXPECT_EQ(pictureIn(*window, list.getChildAt(k), "com_headIcon.img_head"),
                  tiles[static_cast<std::size_t>(k)].apprenticeIcon);
    }

    pushSeats({seat(4, 14, 1, 1, "d"), seat(5, 15, 1, 1, "e"), seat(6, 16, 1, 1, "f"), seat(7, 17, 1, 1, "g"),
               seat(8, 18, 1, 1, "h")});
    // The seats pushed before stay, so there are eight now and each tile is a seat. With the buy
    // tile the size would be 9.
    for (const auto& tile : *window->contextData->apprenticeList) EXPECT_NE(tile.apprenticeNo, -1);
    EXPECT_EQ(window->contextData->apprenticeList->size(), 8u);
}

TEST_F(ApprenticeWindowsTest, TheTrainingTipShowsAGainWithinACountsRangeAndNoneOtherwise) {
    pushSeats({seat(2, 12, 1, 4, "Lina", 9)});
    // The gain is a 64-bit number, but a tip is shown for 1 to 2147483647. Zero and negative gains
    // pass silently without a tip. One above the limit, 2147483648, is refused with a logged error
    // instead of being cut to 32 bits, where it would turn negative.
    const struct {
        std::int64_t added;
        const char* tip;      // empty: no tip
        const char* refusal;  // empty: none
    } cases[] = {
        {1, "Fashion[color=24]+1", ""},
        {2147483647, "Fashion[color=24]+2147483647", ""},
        {0, "", ""},
        {-1, "", ""},
        {std::numeric_limits<std::int64_t>::min(), "", ""},
        {2147483648, "", "ApprenticeTrainResp.addFashion 2147483648 is outside 1..2147483647; refused"},
        {std::numeric_limits<std::int64_t>::max(), "",
         "ApprenticeTrainResp.addFashion 9223372036854775807 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        auto* window = openTrain(12);
        ASSERT_NE(window, nullptr);
        // A tip left over from the case before would be read as this case's tip, and the cases
        // that expect none would fail.
        ui->DestroyWindow({ViewType::TipsWindow});  // the tip before
        frames(2);
        ASSERT_TRUE(tap(*window, "mc_info.btn_train"));
        // Cleared after the tap, so that what is logged from here on comes from the reply and not
        // from opening the window.
        errors.clear();
        moraline::ApprenticeTrainResp reply;
        reply.set_ret(0);
        reply.set_addfashion(c.added);
        deliver(ProtoColID::S_APPRENTICE_TRAIN, reply);
        frames(2);
        auto* tip = ui->GetGameWindow<vell::ui::TipsWindowUIView>(ViewType::TipsWindow);
        // A missing tip window reads as an empty text, which lets one comparison serve both the
        // cases with a tip and those without.
        EXPECT_EQ(tip ? tip->text() : std::string(), c.tip);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_FALSE(loggedError("addFashion")) << ::testing::PrintToString(errors);
        }
        DestroyApprentice(*ui);
        frames(2);
    }
}

TEST_F(ApprenticeWindowsTest, AnApprenticesFashionOrExperienceOutsideACountsRangeShowsZero) {
    constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
    // Fashion is 64 bits wide and can leave the range 0 to 2147483647 on both sides; experience is
    // 32 bits wide and can only be negative. A value outside shows as 0 and logs an error naming
    // the field, while the other field keeps its own value: fashion -1 with experience 50 shows
    // "0" and 50.
    const struct {
        std::int64_t fashion;
        std::int32_t exp;
        const char* shown;  // the fashion
        std::int64_t curExp;
        const char* refusal;  // empty: none
    } cases[] = {
        {2400, 50, "2400", 50, ""},
        {2147483647, 0, "2147483647", 0, ""},
        {-1, 50, "0", 50, "ApprenticeDataMsg.curFashion -1 is outside 0..2147483647; refused"},
        {kMax64, 50, "0", 50, "curFashion 9223372036854775807 is outside"},
        {kMin64, 50, "0", 50, "curFashion -9223372036854775808 is outside"},
        {2400, -1, "2400", 0, "ApprenticeDataMsg.exp -1 is outside 0..2147483647; refused"},
        {2400, std::numeric_limits<std::int32_t>::min(), "2400", 0, "ApprenticeDataMsg.exp -2147483648"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fashion) + " " + std::to_string(c.exp));
        auto lina = seat(1, 12, 1, 4, "Lina", 5);
        lina.set_curfashion(c.fashion);
        lina.set_exp(c.exp);
        // Cleared before the push, because the refusal may be logged at any point from the push to
        // the opened panel.
        errors.clear();
        pushSeats({lina});
        auto* window = openTrain(12);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(panel()->txt_fashionNum, c.shown);
        EXPECT_EQ(panel()->curExp, c.curExp);
        // A negative experience must not reach the bar as a negative percentage, so this holds in
        // the refused cases too.
        EXPECT_GE(panel()->value_progess, 0);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_FALSE(loggedError("ApprenticeDataMsg")) << ::testing::PrintToString(errors);
        }
        DestroyApprentice(*ui);
        frames(2);
    }
}

// A level without a next one is the server's fault: refused, the tile keeps the seat's last level.
TEST_F(ApprenticeWindowsTest, ATileKeepsItsLevelOverOneWithoutANext) {
    // The table has levels 1 to 30, so -1 and the two extremes have no next level and the tile
    // stays at 4. The last case shows that the check is not a ban on falling levels: 3 has a next
    // level and replaces 4.
    const struct {
        std::int32_t pushed;
        const char* shown;
    } cases[] = {{-1, "Lv.4/"},
                 {std::numeric_limits<std::int32_t>::min(), "Lv.4/"},
                 {std::numeric_limits<std::int32_t>::max(), "Lv.4/"},
                 {3, "Lv.3/"}};
    for (const auto& c : cases) {
        // Each case starts by setting level 4 again, so that the level to fall back to does not
        // depend on the case before.
        pushSeats({seat(1, 11, 1, 4, "Lina")});
        pushSeats({seat(1, 11, 1, c.pushed, "Lina")});
        auto* window = openTrain();
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->contextData->apprenticeList->empty());
        // Just the part up to the slash is compared, since the top level follows it.
        EXPECT_TRUE(window->contextData->apprenticeList->front().apprenticeLevel.starts_with(c.shown))
            << c.pushed << ": " << window->contextData->apprenticeList->front().apprenticeLevel;
        DestroyApprentice(*ui);
        frames(2);
    }
}

TEST_F(ApprenticeWindowsTest, TheMainButtonNamesTrainsOrGraduatesByTheSeatsState) {
    // Three seats of star 1, whose top level is 10: the first has no name, the second has a name
    // and is below the top, the third has reached it. Their labels are Name, Train and Graduate in
    // that order.
    pushSeats({seat(1, 11, 1, 2, ""), seat(2, 12, 1, 4, "Lina", 9), seat(3, 13, 1, 10, "Mira")});
    struct Case {
        std::int64_t id;
        const char* label;
    };
    for (const auto& c : {Case{11, "Name"}, Case{12, "Train"}, Case{13, "Graduate"}}) {
        auto* window = openTrain(c.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(textAt(*window, "mc_info.btn_train"), c.label) << c.id;
        DestroyApprentice(*ui);
        frames(2);
    }
    auto* window = openTrain(12);
    ASSERT_NE(panel(), nullptr);
    // The record says 9, and the VIP row allows 6, so the model holds 6.
    EXPECT_EQ(panel()->value_energyNum, 6) << "never above the VIP maximum";
    ASSERT_TRUE(tap(*window, "mc_info.btn_train"));
    ASSERT_TRUE(lastSent<moraline::ApprenticeTrainReq>(ProtoColID::S_APPRENTICE_TRAIN).has_value());
    // The request carries the apprentice's id 12, not its seat number 2.
    EXPECT_EQ(lastSent<moraline::ApprenticeTrainReq>(ProtoColID::S_APPRENTICE_TRAIN)->apprenticeid(), 12);

    DestroyApprentice(*ui);
    frames(2);
    window = openTrain(13);
    ASSERT_TRUE(tap(*window, "mc_info.btn_train"));
    EXPECT_TRUE(sentAny(ProtoColID::S_APPRENTICE_GRADUATE));
}

// What the panel draws for a seat, by the seat's state: the main button's label, the name and its
// blank, the gender mark, and the empty seat's panel in place of every control, which it hides.
TEST_F(ApprenticeWindowsTest, ThePanelDrawsEachSeatStateApart) {
    // The fixture knows one character, so both are put in here. The second value differs between
    // them and decides which gender mark is drawn.
    characters({{5001, 1, 3}, {5002, 2, 3}});
    struct Case {
        const char* what;
        moraline::ApprenticeDataMsg record;
        std::vector<std::string> drawn, absent;
    };
    // The helper writes character 5001 for a taken seat, so the number is replaced afterwards.
    auto female = seat(1, 11, 1, 4, "Nia");
    female.set_apprenticeno(5002);
    const Case cases[] = {
        {"named, below the top level",
         seat(1, 11, 1, 4, "Lina"),
         {"Train", "Lina", "男"},
         {"空位", "女", "/nameBlank"}},
        {"a woman", female, {"Train", "Nia", "女"}, {"男", "空位"}},
        {"without a name", seat(1, 11, 1, 4, ""), {"Name", "/nameBlank"}, {"Train", "空位"}},
        {"at the top level", seat(1, 11, 1, 10, "Mira"), {"Graduate", "Mira"}, {"Train", "空位"}},
        {"an empty seat",
         seat(1, 0, 0, 0, ""),
         {"空位", "/emptyPanel"},
         {"Train", "Graduate", "Name", "/btn_train", "/btn_changeName", "男", "女", "/nameBlank"}},
    };
    // The window opens once, and every case is then pushed into the same seat. That way a control
    // which a new state fails to hide stays visible and is caught, which a fresh window for each
    // case would miss.
    pushSeats({seat(1, 11, 1, 4, "Lina")});
    auto* window = openTrain(11);
    ASSERT_NE(window, nullptr);
    auto* info = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->mc_info;
    std::vector<std::string> looks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pushSeats({c.record});
        frames(2);
        // All drawn parts become one string of "path=text;" pieces, which serves both the search
        // for single parts and the comparison of whole states.
        std::string look;
        for (const auto& e : engine::ui::probe::drawnOf(*info)) look += e.path + "=" + e.text + ";";
        // A part starting with '/' is a drawn child's name, any other a drawn text.
        const auto needle = [](const std::string& part) {
            // The added signs make a match exact. "/btn_train" becomes "/btn_train=" and so has to
            // be the last step of a path, and "Train" becomes "=Train;" and so has to be the whole
            // text, not a piece of a longer one.
            return part[0] == '/' ? part + "=" : "=" + part + ";";
        };
        for (const auto& part : c.drawn)
            EXPECT_NE(look.find(needle(part)), std::string::npos) << part << " in " << look;
        for (const auto& part : c.absent)
            EXPECT_EQ(look.find(needle(part)), std::string::npos) << part << " in " << look;
        // Two states could each draw the expected parts and still look the same to the player, so
        // each state is also compared with all earlier ones.
        EXPECT_EQ(std::find(looks.begin(), looks.end(), look), looks.end()) << "drawn as an earlier state";
        looks.push_back(look);
    }
}

// After a graduation the server empties the seat: the panel shows the empty seat, and its main button,
// which graduated the apprentice, is no longer drawn nor reached by a tap.
TEST_F(ApprenticeWindowsTest, AnEmptiedSeatOffersNoGraduationAgain) {
    pushSeats({seat(1, 13, 1, 10, "Mira")});
    auto* window = openTrain(13);
    ASSERT_NE(window, nullptr);
    auto* info = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->mc_info;
    ASSERT_NE(engine::ui::probe::drawnText(*info).find("Graduate"), std::string::npos);
    ASSERT_TRUE(click(*window, "mc_info.btn_train"));
    ASSERT_EQ(sentCount(ProtoColID::S_APPRENTICE_GRADUATE), 1u);
    moraline::ApprenticeGraduationResp reply;
    reply.set_ret(1);
    deliver(ProtoColID::S_APPRENTICE_GRADUATE, reply);
    // The seat is emptied by this push; the reply above carries no seat record. The test expects
    // the panel to follow it while the window stays open.
    pushSeats({seat(1, 0, 0, 0, "")});
    frames(30);

    const std::string after = engine::ui::probe::drawnText(*info);
    EXPECT_EQ(after.find("Graduate"), std::string::npos) << after;
    EXPECT_NE(after.find("空位"), std::string::npos) << after;
    // The old apprentice's gender goes with the rest, hidden rather than covered by the panel.
    EXPECT_EQ(after.find("男"), std::string::npos) << after;
    // The button is still found by its path while it is hidden. The test needs the object itself
    // to show that a tap does not reach it.
    auto* train = window->getButton("mc_info.btn_train");
    ASSERT_NE(train, nullptr);
    EXPECT_FALSE(engine::ui::probe::click(*train)) << "the hidden button takes a tap";
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_GRADUATE), 1u) << "the graduation is sent again";
    // Nor does the button keep the graduation for a click that reaches it another way.
    EXPECT_TRUE(train->onClick().empty());
}

// The one-click toggle stands on a grey plate while no quick-training privilege is held.
TEST_F(ApprenticeWindowsTest, TheQuickTrainingToggleShowsWhetherThePrivilegeIsHeld) {
    pushSeats({seat(1, 11, 1, 4, "Lina", 3)});
    auto* window = openTrain(11);
    ASSERT_NE(window, nullptr);
    auto* info = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->mc_info;
    // Looks for the plate among the drawn parts, so it answers what the player sees rather than
    // what the model holds.
    const auto plated = [info] { return drawsPart(info, "yjpyLock"); };
    EXPECT_TRUE(plated()) << "no privilege";
    holdPrivilege("4");
    // The same seat is pushed again without a change. Its purpose is to make the panel read the
    // privilege set the line before.
    pushSeats({seat(1, 11, 1, 4, "Lina", 3)});
    frames(2);
    EXPECT_FALSE(plated()) << "with the privilege";
    EXPECT_TRUE(click(*window, "mc_info.btn_yjpy"));
}

// The energy bar's count (`cEnergyNum`) and limit (`cVIP`) as drawn: a VIP level without a row, or one
// that lists no energy limit, shows an empty bar, never a page below 0.
TEST_F(ApprenticeWindowsTest, TheEnergyBarShowsTheVipLimitAndAnEmptyBarWithoutOne) {
    // Here pips is the number drawn, and slots is a page that stands for a limit of slots + 2, so
    // 4 slots read "/6". Energy is held between 0 and the limit: 9 shows 6 and -3 shows 0. Level 7
    // has no row and is logged; level 1 has a row with limit 0 and is not. Both end on page 0,
    // which still reads "/2".
    struct Case {
        int vipLevel;
        std::int32_t energy;
        int pips, slots;
        bool logged;
    };
    vellGameData::TC_VIP_ARRAY vip;
    // Replaces the fixture's table with one that also has a level without a limit. Level 7 is left
    // out on purpose for the case without a row.
    for (auto [level, limit] : {std::pair{0, 6}, {1, 0}}) {
        auto* row = vip.add_items();
        row->set_level(level);
        row->set_max_vitality_num(limit);
    }
    vell::test::putTable(vip);
    pushSeats({seat(1, 11, 1, 2, "Lina")});
    auto* window = openTrain(11);
    ASSERT_NE(window, nullptr);
    auto* energy = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->mc_info->com_energy;
    ASSERT_TRUE(energy && energy->cEnergyNum && energy->cVIP);
    // Each case moves both pages away from the case before, so a refused page shows.
    for (const auto& c : {Case{0, 3, 3, 4, false}, Case{7, 3, 0, 0, true}, Case{0, 9, 6, 4, false},
                          Case{0, -3, 0, 4, false}, Case{1, 3, 0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.vipLevel) + "/" + std::to_string(c.energy));
        errors.clear();
        // The level goes in before the push, so that the panel is drawn from the new level and the
        // new energy together.
        Property<int>::getProperty("vipLevel")->Value(c.vipLevel);
        pushSeats({seat(1, 11, 1, 2, "Lina", c.energy)});
        frames(2);
        EXPECT_EQ(engine::ui::probe::drawnText(*energy->getChild("txt_energyNum")), std::to_string(c.pips));
        EXPECT_EQ(engine::ui::probe::drawnText(*energy->getChild("txt_energyMax")),
                  "/" + std::to_string(c.slots + 2));
        EXPECT_EQ(loggedError("VIP level " + std::to_string(c.vipLevel) + " has no row"), c.logged);
    }
}

// The star and title looks over the shipped tables: every star of TC_APPRENTICE_STAR and every title
// of TC_APPRENTICE_TITLE has its page in each controller that shows it, and each value's tile draws
// apart from the tiles of the other values.
TEST_F(ApprenticeWindowsTest, EveryShippedStarAndTitleHasItsPageDrawnApart) {
    ASSERT_TRUE(vell::test::loadDevTable("tc_apprentice_star", "TC_APPRENTICE_STAR"));
    ASSERT_TRUE(vell::test::loadDevTable("tc_apprentice_title", "TC_APPRENTICE_TITLE"));
    auto& db = vell::content::ProtoDatabase::getInstance();
    const auto* stars = db.GetData<vellGameData::TC_APPRENTICE_STAR>();
    const auto* titles = db.GetData<vellGameData::TC_APPRENTICE_TITLE>();
    ASSERT_TRUE(stars && titles);
    std::vector<int> starPages, titlePages;
    // The two kinds of page are found in different ways: a star's page is its id minus one, while
    // a title's page comes from titlePage. A new row in either table changes the counts checked
    // below and needs a page in the controllers.
    for (const auto& row : *stars) starPages.push_back(row.id() - 1);
    for (const auto& row : *titles) titlePages.push_back(apprentices::titlePage(row.id()));
    EXPECT_EQ(starPages.size(), 5u);
    EXPECT_EQ(titlePages.size(), 5u);
    // The tiles are created straight from the package and put under the root without a window or a
    // model. Just the controller decides what they draw.
    auto& root = engine::ui::Ui::get().root();
    auto& training = root.add(Bnd::apprentice::UIApprentIconItem::CreateInstance());
    auto& records = root.add(Bnd::apprentice::UICooperationItem::CreateInstance());
    auto& entries = root.add(Bnd::apprentice::UIEntrepreneurIconItem::CreateInstance());
    struct Case {
        const char* tile;
        engine::ui::UiObject* object;
        engine::ui::Controller* controller;
        const std::vector<int>& pages;
    };
    // The name cStar does not tell what a controller shows: on the training tile it pages stars,
    // on the other two it pages titles. Each case therefore brings its own list of pages.
    const Case cases[] = {{"training tile (stars)", &training, training.cStar, starPages},
                          {"cooperation row (titles)", &records, records.cStar, titlePages},
                          {"entry tile (titles)", &entries, entries.cStar, titlePages}};
    for (const auto& c : cases) {
        ASSERT_NE(c.controller, nullptr) << c.tile;
        // What the tile draws for each value: its drawn parts and their boxes.
        std::map<std::string, int> looks;
        for (int page : c.pages) {
            EXPECT_LT(page, c.controller->pageCount()) << c.tile << " lacks page " << page;
            c.controller->setSelectedIndex(page);
            std::string look;
            for (const auto& e : engine::ui::probe::drawnOf(*c.object))
                look +=
                    e.path + "@" + std::to_string(e.rect.width) + "x" + std::to_string(e.rect.height) + ";";
            // When a look is already known, emplace changes nothing and returns the earlier entry,
            // so the failure can name both pages.
            const auto [same, fresh] = looks.emplace(look, page);
            EXPECT_TRUE(fresh) << c.tile << ": page " << page << " draws as page " << same->second << " does";
        }
    }
}

// The shipped VIP levels 3 to 5 allow 30, 40 and 50 energy: the bar selects those pages and the VIP
// slots of their limits, and lights its pips up to the energy, all six from six on.
TEST_F(ApprenticeWindowsTest, TheEnergyBarShowsTheShippedVipLimits) {
    ASSERT_TRUE(vell::test::loadDevTable("tc_vip", "TC_VIP"));
    // The fixture apprentice's head and picture.
    for (const char* path : {"ui/hero/icon/img_5001_2", "ui/hero/image/img_5001_2"}) picture(path);
    pushSeats({seat(1, 11, 1, 2, "Lina")});
    auto* window = openTrain(11);
    ASSERT_NE(window, nullptr);
    auto* energy = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->mc_info->com_energy;
    ASSERT_TRUE(energy && energy->cEnergyNum && energy->cVIP);
    const engine::ui::UiObject* pips[] = {energy->no1, energy->no2, energy->no3,
                                          energy->no4, energy->no5, energy->no6};
    // Slots is the limit minus 2: level 3 allows 30 and selects page 28, level 2 allows 7 and
    // selects page 5. The drawn number is the smaller of energy and limit, so 99 at level 5 reads
    // 50 and 45 at level 3 reads 30. The six pips light up to the energy, so 2 energy lights two
    // of them and 30 lights all.
    struct Case {
        int vipLevel;
        std::int32_t energy;
        int slots, litPips;
    };
    for (const auto& c : {Case{3, 30, 28, 6}, Case{4, 40, 38, 6}, Case{5, 50, 48, 6}, Case{5, 2, 48, 2},
                          Case{5, 99, 48, 6}, Case{3, 45, 28, 6}, Case{2, 7, 5, 6}}) {
        SCOPED_TRACE(std::to_string(c.vipLevel) + "/" + std::to_string(c.energy));
        errors.clear();
        Property<int>::getProperty("vipLevel")->Value(c.vipLevel);
        pushSeats({seat(1, 11, 1, 2, "Lina", c.energy)});
        frames(2);
        const int limit = c.slots + 2;
        EXPECT_EQ(engine::ui::probe::drawnText(*energy->getChild("txt_energyNum")),
                  std::to_string(std::min(c.energy, limit)));
        EXPECT_EQ(engine::ui::probe::drawnText(*energy->getChild("txt_energyMax")),
                  "/" + std::to_string(limit));
        // Pips are counted from 0 here and named from 1, so pip 0 is no1 and is lit as soon as
        // there is one energy.
        for (int pip = 0; pip < 6; ++pip)
            EXPECT_EQ(pips[pip]->displayed(), pip < c.litPips) << "pip " << pip + 1;
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(ApprenticeWindowsTest, DestroyingTheWindowEndsItsPushRegistrationAndItsPanelModel) {
    pushSeats({seat(1, 11, 1, 2, "a")});
    auto* window = openTrain();
    ASSERT_NE(window, nullptr);
    // Both models are held by shared pointers, so they can still be looked at after the window
    // that used them is gone.
    auto model = window->contextData;
    const Model published = panel();
    ASSERT_NE(published, nullptr);
    DestroyApprentice(*ui);
    frames(2);

    EXPECT_TRUE(published->disposed());
    // The published entry has to be emptied as well as disposed. A disposed model left there would
    // be picked up by the next window.
    EXPECT_EQ(panel(), nullptr) << "the next window finds nothing to dispose again";
    EXPECT_EQ(published->energrTimer, nullptr);
    // A push after the window's end shows whether the old model still listens: if it did, its tile
    // list would fill again.
    pushSeats({seat(2, 12, 1, 2, "b")});
    EXPECT_TRUE(model->apprenticeList->empty()) << "a disposed model no longer rebuilds its tiles";

    ASSERT_NE(openTrain(), nullptr);
    EXPECT_NE(panel(), nullptr);
}

TEST_F(ApprenticeWindowsTest, ThePanelActsWhenEnteredFromTheHomeAndAfterAReopenOrAReturn) {
    pushSeats({seat(1, 11, 1, 4, "Lina")});
    auto* window = trainFromHome();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tap(*window, "mc_info.btn_train"));
    // The exact count matters here and below. Each tap may add one request; two handlers on the
    // button would add two, and a panel whose model was disposed would add none.
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_TRAIN), 1u);

    // Asking for a window that is already shown goes through its setup again. The panel must end
    // with a live model, and the window pointer from before stays in use.
    showApprenticeTrain(*ui, 11);  // again while it is shown
    frames(30);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(panel()->disposed());
    ASSERT_TRUE(tap(*window, "mc_info.btn_train"));
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_TRAIN), 2u);

    // Leaving and coming back by the home is a third way to reach the panel, and the button has to
    // act in the same way after it.
    window->back();
    frames(30);
    window = trainFromHome();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tap(*window, "mc_info.btn_train"));
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_TRAIN), 3u);
    EXPECT_EQ(lastSent<moraline::ApprenticeTrainReq>(ProtoColID::S_APPRENTICE_TRAIN)->apprenticeid(), 11);
}

TEST_F(ApprenticeWindowsTest, TheBuyTileAsksThePriceOfTheNextSeatAndBuysOnConfirmation) {
    // Each entry is a seat number and its price. Two seats are owned, so the next is seat 3 and
    // the dialog must name 250; taking the first entry or the current seat count would give 100.
    config({{"apprentice_slot_num", "2,100;3,250"}});
    energyItems("2", 0);
    pushSeats({seat(1, 11, 1, 4, "Lina"), seat(2, 12, 1, 2, "Mira")});
    auto* window = openTrain();
    ASSERT_NE(window, nullptr);
    auto* buy = window->getButton("item-1");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*buy));
    frames(10);
    auto* confirm = dialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->contextData->txt_tips, "a seat for 250") << "the price of seat 3";
    // Asking for the price must not buy. The request goes out with the confirmation, and just
    // once.
    EXPECT_FALSE(sentAny(ProtoColID::S_APPRENTICE_ADD_SITE));
    ASSERT_TRUE(tap(*confirm, "btn_use"));
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_ADD_SITE), 1u);

    const Model before = panel();
    moraline::AddApprenticeSiteResp bought;
    bought.set_ret(0);
    deliver(ProtoColID::S_APPRENTICE_ADD_SITE, bought);
    // The pointers are compared, not the contents: the reply to the purchase must leave the
    // panel's model in place and alive.
    EXPECT_EQ(panel(), before) << "the same panel model is told again, not replaced";
    EXPECT_FALSE(before->disposed());
}

TEST_F(ApprenticeWindowsTest, ATileClickSelectsItsSeatOrAsksForTheNextSeatsPrice) {
    config({{"apprentice_slot_num", "3,250"}});
    energyItems("2", 0);
    pushSeats({seat(1, 11, 3, 4, "Lina"), seat(2, 12, 1, 2, "Mira")});
    auto* window = openTrain();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->contextData->curPos, 1);
    auto* list = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->list_hero;
    // Pairs the drawn tile at an index with the record it carries. The record is read anew on each
    // call, so it matches the tiles as they are now.
    auto tile = [list](int index) {
        auto* item = dynamic_cast<Bnd::apprentice::UIApprentIconItem*>(list->getChildAt(index));
        return std::pair{item, std::any_cast<ApprenticeTrainCxtData::ApprenticeIcon>(item->data())};
    };
    // Two seats and the buy tile. Seat 1 has the higher talent and so stands at index 0, seat 2 at
    // index 1.
    ASSERT_EQ(list->numChildren(), 3);

    // A click as the list reports it: the clicked item in the event's data.
    engine::ui::EventContext click;
    click.data = static_cast<engine::ui::UiObject*>(tile(1).first);
    ASSERT_TRUE(window->onApprenticeClick);
    // The handler is called directly with a made-up event, which tests how it finds the tile in
    // the event. A tap through the screen is tested separately with the frame.
    window->onApprenticeClick(click);
    EXPECT_EQ(window->contextData->curPos, 2);
    EXPECT_TRUE(drawsPart(tile(1).first, "selFrame"));
    EXPECT_FALSE(drawsPart(tile(0).first, "selFrame"));
    EXPECT_EQ(window->count, 2);

    const Model shown = panel();
    // Choosing the seat that is already chosen must return early. Building the panel again would
    // replace its model, and the pointer would differ.
    window->setApprenticeData(tile(1).first, tile(1).second);
    EXPECT_EQ(panel(), shown) << "the selected seat again changes nothing";
    EXPECT_EQ(dialog(), nullptr);

    auto [buy, buyTile] = tile(2);
    EXPECT_EQ(buyTile.apprenticeNo, -1);
    // The buy tile goes through the same method as the seats and is told apart by its number -1.
    // It opens the dialog and leaves curPos at 2.
    window->setApprenticeData(buy, buyTile);
    frames(10);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->contextData->txt_tips, "a seat for 250") << "the price of seat 3";
    EXPECT_EQ(window->contextData->curPos, 2) << "the buy tile selects no seat";
}

// The chosen tile is framed: a tap on another seat's tile moves the frame to it, and only to it.
TEST_F(ApprenticeWindowsTest, ATappedTileIsDrawnChosenAndTheOtherTilesNot) {
    pushSeats({seat(1, 11, 3, 4, "Lina"), seat(2, 12, 1, 2, "Mira")});
    auto* window = openTrain();
    ASSERT_NE(window, nullptr);
    auto* list = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->list_hero;
    ASSERT_EQ(list->numChildren(), 3);
    // Collects the index of every tile that draws the frame, not just the first one found. A frame
    // left behind on the old tile would then show as a second entry.
    const auto framed = [list] {
        std::vector<int> tiles;
        for (int i = 0; i < list->numChildren(); ++i)
            for (const auto& e : engine::ui::probe::drawnOf(*list->getChildAt(i)))
                if (e.path.ends_with("/selFrame")) tiles.push_back(i);
        return tiles;
    };
    EXPECT_EQ(framed(), std::vector<int>{0}) << "the seat sorted first is chosen on opening";
    ASSERT_TRUE(engine::ui::probe::click(*list->getChildAt(1)));
    frames(2);
    EXPECT_EQ(framed(), std::vector<int>{1});
    EXPECT_NE(engine::ui::probe::drawnText(*window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->mc_info)
                  .find("Mira"),
              std::string::npos);
}

// The chosen look (the tile's frame or the list's own highlight) stays on the seat the panel shows
// when the tiles re-sort: after the chosen seat graduates and empties, its tile sorts after the other
// seat's, and only that tile looks chosen.
TEST_F(ApprenticeWindowsTest, TheChosenLookFollowsItsSeatWhenTheTilesReSort) {
    config({{"apprentice_slot_num", "3,250"}});
    pushSeats({seat(1, 11, 3, 4, "Lina"), seat(2, 12, 1, 2, "Mira")});
    auto* window = openTrain();
    ASSERT_NE(window, nullptr);
    auto* list = window->getUI<Bnd::apprentice::UIApprenticeTrainView>()->list_hero;
    // Two things can make a tile look chosen, the frame and the list's own highlight, and they
    // could end up on different tiles. Either one puts the tile in the result, so a single entry
    // means that both agree.
    const auto chosen = [list] {
        std::vector<int> tiles;
        for (int i = 0; i < list->numChildren(); ++i) {
            bool looks = false;
            for (const auto& e : engine::ui::probe::drawnOf(*list->getChildAt(i)))
                looks = looks || e.path.ends_with("/selFrame") || e.path.ends_with("/look_selected");
            if (looks) tiles.push_back(i);
        }
        return tiles;
    };
    // Finds a seat's tile by the position stored in it, because the index changes with every sort.
    // The result is -1 when no tile has the position.
    const auto tileOf = [list](int pos) {
        for (int i = 0; i < list->numChildren(); ++i)
            if (std::any_cast<ApprenticeTrainCxtData::ApprenticeIcon>(list->getChildAt(i)->data()).pos == pos)
                return i;
        return -1;
    };
    ASSERT_EQ(tileOf(1), 0);
    // The taps go to the other tile and back, so that the choice comes from the player and the
    // list has a selection of its own by the time the tiles move.
    ASSERT_TRUE(engine::ui::probe::click(*list->getChildAt(1)));
    ASSERT_TRUE(engine::ui::probe::click(*list->getChildAt(0)));
    frames(2);
    EXPECT_EQ(chosen(), std::vector<int>{0});
    // Emptying seat 1 moves its tile from index 0 to index 1. A look tied to the index would stay
    // at 0, on the tile of seat 2, while the panel still shows seat 1.
    pushSeats({seat(1, 0, 0, 0, ""), seat(2, 12, 1, 2, "Mira")});
    frames(2);
    ASSERT_EQ(window->contextData->curPos, 1) << "the panel stays on the emptied seat";
    ASSERT_EQ(tileOf(1), 1) << "the emptied seat sorts after the other";
    EXPECT_EQ(chosen(), std::vector<int>{1});
    // A tap on the buy tile asks for a seat and leaves the chosen look where it is.
    ASSERT_TRUE(engine::ui::probe::click(*list->getChildAt(2)));
    frames(2);
    EXPECT_EQ(chosen(), std::vector<int>{1});
}

TEST_F(ApprenticeWindowsTest, TheSelectedApprenticeSpeaksUnlessAGuideIsPlaying) {
    std::vector<std::string> voices;
    // The loader is replaced to record which clips are asked for. Paths outside audio/human/ are
    // other sounds and are not counted, and the null clip means that nothing has to be loaded.
    vell::core::AudioMgr::loadClip() = [&voices](const std::string& path) -> vell::core::AudioMgr::Clip {
        if (path.starts_with("audio/human/")) voices.push_back(path);
        return nullptr;
    };
    pushSeats({seat(1, 11, 1, 4, "Lina")});
    for (bool guide : {false, true}) {
        // Set before the window opens, because the voice is asked for during the opening: one
        // request without a guide, none with one.
        GuideDataMgr::getInstance()->isPlaySysGuide = guide;
        voices.clear();
        ASSERT_NE(openTrain(11), nullptr);
        EXPECT_EQ(voices.size(), guide ? 0u : 1u) << guide;
        DestroyApprentice(*ui);
        frames(2);
    }
}

TEST_F(ApprenticeWindowsTest, ThePartnerChoiceAndSuccessModelsEndTheirSubscriptionsWhenDisposed) {
    // Takes any of the models, since each offers the same subscription and disposal. Subscribing
    // calls back once at once, which is the one call expected. The value set after dispose must
    // add no other, and the list of keys must be empty so that nothing is ended twice.
    auto check = [](auto model) {
        int calls = 0;
        model->template addPropertyChange<int>("partnerModelsTest",
                                               [&calls](const int&, const int&, bool) { ++calls; });
        model->dispose();
        Property<int>::getProperty("partnerModelsTest")->Value(3);
        EXPECT_EQ(calls, 1) << "only the first call of the subscription";
        EXPECT_TRUE(model->disposed());
        EXPECT_TRUE(model->keyList().empty());
    };
    auto selected = std::make_shared<ApprentCooperateSelectedCxtData>();
    // An entry is added so that disposing is tried on a model whose list is not empty.
    selected->cooperateList.push_back({});
    check(selected);
    check(std::make_shared<ApprentCooperationSuccessCxtData>());
}

TEST_F(ApprenticeWindowsTest, WithoutEnergyTheEnergyItemsAreOfferedOrTheShortageShown) {
    struct Case {
        std::int32_t owned;
        const char* tips;  // nullptr: no offer
        std::int32_t sentNum;
    };
    // One item gives 3 energy and the maximum is 6, so 2 items fill an empty bar. Owning 3 offers
    // 2, since a third would be wasted; owning 1 offers that one, which reaches 3; owning none
    // opens no dialog.
    for (const auto& c : {Case{3, "use 2 up to 6", 2}, Case{1, "use 1 up to 3", 1}, Case{0, nullptr, 0}}) {
        energyItems("3", c.owned);  // the VIP maximum is 6
        pushSeats({seat(1, 11, 1, 4, "Lina", 0)});
        auto* window = openTrain(11);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(tap(*window, "mc_info.btn_train"));
        frames(10);
        // Without energy the tap must not send the training itself, whether or not items can be
        // offered.
        EXPECT_FALSE(sentAny(ProtoColID::S_APPRENTICE_TRAIN)) << c.owned;
        auto* confirm = dialog();
        if (!c.tips) {
            EXPECT_EQ(confirm, nullptr) << "the shortage window instead";
        } else {
            ASSERT_NE(confirm, nullptr) << c.owned;
            EXPECT_EQ(confirm->contextData->txt_tips, c.tips);
            ASSERT_TRUE(tap(*confirm, "btn_use"));
            const auto use = lastSent<moraline::UseItemReq>(ProtoColID::S_USE_ITEM);
            ASSERT_TRUE(use.has_value());
            EXPECT_EQ(use->itemid(), ApprenticeInfoCxtData::kEnergyItem);
            EXPECT_EQ(use->num(), c.sentNum);
            // The target is the apprentice's id, so the energy goes to the one on the panel.
            EXPECT_EQ(use->target(), 11);
        }
        DestroyApprentice(*ui);
        frames(10);
    }
}

TEST_F(ApprenticeWindowsTest, QuickTrainingNeedsThePrivilegeAndTheToggle) {
    // Each training gives 50 experience, the divisor in the sum worked out further down.
    config({{"apprentice_culture_exp", "50"}});
    energyItems("3", 100);
    pushSeats({seat(1, 11, 1, 4, "Lina", 3)});
    auto* window = openTrain(11);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::apprentice::UIApprenticeTrainView>();
    auto* toggle = binding->mc_info->btn_yjpy;
    ASSERT_NE(toggle, nullptr);
    ASSERT_FALSE(toggle->selected()) << "the panel turns the toggle off when it is built";
    ASSERT_FALSE(drawsSelectedLook(*toggle));
    // The toggle can be turned on without the privilege, but it then has no effect on the main
    // button. This first part proves that the privilege is checked when the training is asked for.
    ASSERT_TRUE(click(*window, "mc_info.btn_yjpy"));
    ASSERT_TRUE(toggle->selected());
    EXPECT_TRUE(drawsSelectedLook(*toggle));
    ASSERT_TRUE(click(*window, "mc_info.btn_train"));
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_TRAIN), 1u) << "no privilege: one training";
    // Each request is answered before the next tap: until then the wait covers the window.
    deliver(ProtoColID::S_APPRENTICE_TRAIN, moraline::ApprenticeTrainResp());
    frames(2);

    // The privilege lists several types, and the one that matters is the last, behind a semicolon.
    // This checks that both separators are read; the plate's test uses "4" alone.
    holdPrivilege("1,5;4");
    pushSeats({seat(1, 11, 1, 4, "Lina", 3)});  // a new panel model reads the privilege
    ASSERT_NE(panel()->cdTime, nullptr);
    ASSERT_TRUE(click(*window, "mc_info.btn_train")) << tapReaches(*window->getButton("mc_info.btn_train"));
    frames(10);
    auto* confirm = dialog();
    ASSERT_NE(confirm, nullptr);
    // Levels 5..10 need 0+600+700+800+900+1000 = 4000; (4000 - 50) / 50 = 79 trainings, 3 of them on energy.
    EXPECT_EQ(confirm->contextData->txt_tips, "use 76");
    ASSERT_TRUE(tap(*confirm, "btn_use"));
    const auto quick = lastSent<moraline::ApprenticeQuickTrainReq>(ProtoColID::S_APPRENTICE_QUICK_TRAIN);
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(quick->id(), 11);
    // Still one: the quick training goes out as its own request and does not send a single
    // training as well.
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_TRAIN), 1u);
    deliver(ProtoColID::S_APPRENTICE_QUICK_TRAIN, moraline::ApprenticeQuickTrainResp());
    frames(30);

    // The privilege is still held here, so the return to single training comes from the toggle
    // alone.
    ASSERT_TRUE(click(*window, "mc_info.btn_yjpy")) << tapReaches(*toggle);
    ASSERT_FALSE(toggle->selected());
    EXPECT_FALSE(drawsSelectedLook(*toggle));
    ASSERT_TRUE(click(*window, "mc_info.btn_train"));
    EXPECT_EQ(sentCount(ProtoColID::S_APPRENTICE_TRAIN), 2u) << "the toggle off: one training again";
}

TEST_F(ApprenticeWindowsTest, ThePanelModelFollowsTheSeatRecord) {
    ApprenticeData record;
    // Level 4 is chosen because the row for level 5 needs 0 experience. With nothing needed the
    // bar counts as full, 100, instead of dividing 50 by 0. The level text is "4/10" because star
    // 1 ends at level 10.
    record.data = seat(2, 12, 1, 4, "Lina", 9);
    auto model = std::make_shared<ApprenticeInfoCxtData>()->Init(record);
    EXPECT_EQ(model->value_nextExp, 0) << "the next level needs 0 in this table";
    EXPECT_EQ(model->value_progess, 100);
    EXPECT_EQ(model->txt_levelNum, "4/10");
    EXPECT_EQ(model->txt_Intimacy, "0)");
    // No window owns these models, so the test has to end them itself.
    model->dispose();

    // A record without an apprentice must still give a usable model, with zero and empty text in
    // place of values looked up in tables.
    ApprenticeData empty;
    auto blank = std::make_shared<ApprenticeInfoCxtData>()->Init(empty);
    EXPECT_EQ(blank->curNum, 0);
    EXPECT_TRUE(blank->txt_levelNum.empty());
    blank->dispose();
}

TEST(ApprenticeRules, ExperienceBar) {
    struct Case {
        std::int64_t exp, next;
        std::int32_t bar;
    };
    // The percentage is rounded up and held at 100: 50 of 200 gives 25, 1 of 3 gives 34 rather
    // than 33, and 500 of 100 gives 100. A next value of 0 gives a full bar even with no
    // experience.
    for (const auto& c :
         {Case{0, 0, 100}, Case{50, 200, 25}, Case{1, 3, 34}, Case{0, 100, 0}, Case{500, 100, 100}})
        EXPECT_EQ(apprentices::expProgress(c.exp, c.next), c.bar) << c.exp << "/" << c.next;
}

TEST(ApprenticeRules, QuickTrainingCountNeedsAPositiveExperiencePerTraining) {
    struct Case {
        const char* tunable;
        std::optional<std::int64_t> count;
    };
    // The missing experience is 150 - 50 = 100. At 20 for each training that takes 5, and at 30 it
    // takes 4, because 3 would give just 90. A text that is not one positive number gives no count
    // at all, so the caller cannot mistake it for zero trainings.
    for (const auto& c :
         {Case{"20", 5}, Case{"30", 4}, Case{"0", std::nullopt}, Case{"", std::nullopt},
          Case{"abc", std::nullopt}, Case{"10,20,30", std::nullopt}, Case{"-5", std::nullopt}})
        EXPECT_EQ(apprentices::quickTrainCount(150, 50, c.tunable), c.count) << c.tunable;
}

TEST(ApprenticeRules, EnergyItemsOffered) {
    struct Case {
        std::int32_t max;
        std::int64_t per, owned, count, target;
    };
    // With a maximum of 10 and 5 for each item, 2 of the 3 owned items are enough and reach 10; a
    // single one reaches 5. An item that gives 0 offers nothing, which also keeps the rule from
    // dividing by zero.
    for (const auto& c :
         {Case{10, 5, 3, 2, 10}, Case{10, 5, 1, 1, 5}, Case{10, 5, 0, 0, 0}, Case{10, 0, 3, 0, 0}}) {
        const auto offer = apprentices::energyOffer(c.max, c.per, c.owned);
        EXPECT_EQ(offer.count, c.count) << c.per << " " << c.owned;
        EXPECT_EQ(offer.target, c.target) << c.per << " " << c.owned;
    }
}

TEST_F(ApprenticeWindowsTest, NamingOpensOnItsPageAndARefusalKeepsTheDialogOpen) {
    vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
    auto* cost = config.add_items();
    cost->set_env_key("apprentice_rename");
    cost->set_env_value("50");
    vell::test::putTable(config);
    showApprentNaming(*ui, 1, 12, 5001);
    frames(30);
    auto* dialog = ui->GetGameWindow<ApprentNamingView>(ViewType::ApprentNaming);
    ASSERT_NE(dialog, nullptr);
    auto* binding = dialog->getUI<Bnd::apprentice::UIApprentNamingView>();
    ASSERT_NE(binding->cIsFirst, nullptr);
    // The dialog has two confirm buttons on different pages, so the test asks which one is drawn
    // and not just which one exists.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*binding->btn_ok).empty()) << "the rename's paid button";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->btn_firstOk).empty()) << "the first naming's button";
    // The rename's confirm button draws its face, its caption and its diamond cost, icon and price
    // on the face.
    auto* price = dynamic_cast<engine::ui::TextField*>(binding->btn_ok->getChildByPath("mc_item.title"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->btn_ok), "50 | 确定");
    const auto drawn = engine::ui::probe::drawnOf(*binding->btn_ok);
    const auto face =
        std::find_if(drawn.begin(), drawn.end(), [](const auto& e) { return e.path.ends_with("/face"); });
    ASSERT_NE(face, drawn.end()) << "the cost button has no face";
    // The list is in drawing order, so whatever comes before the face lies under it. A text or
    // picture there would be hidden by the face even though it counts as drawn.
    for (auto e = drawn.begin(); e != face; ++e)
        EXPECT_TRUE(e->text.empty() && e->picture.empty()) << "the face is drawn over " << e->path;
    for (const auto& e : drawn) {
        // Parts without a width cover nothing and are left out of the check that the content stays
        // inside the face.
        if (e.rect.width == 0) continue;
        EXPECT_GE(e.rect.x, face->rect.x) << e.path;
        EXPECT_GE(e.rect.y, face->rect.y) << e.path;
        EXPECT_LE(e.rect.x + e.rect.width, face->rect.x + face->rect.width) << e.path;
        EXPECT_LE(e.rect.y + e.rect.height, face->rect.y + face->rect.height)
            << e.path << " " << e.rect.x << "," << e.rect.y << " " << e.rect.width << "x" << e.rect.height;
    }
    auto* icon =
        dynamic_cast<engine::ui::Loader*>(binding->btn_ok->getChildByPath("mc_item.mc_item.loader_img"));
    ASSERT_NE(icon, nullptr);
    // The address is asked of the dialog, which keeps what it loaded for each loader. It has to be
    // the icon of item 1, the currency in which the cost is paid.
    const auto* shown = dialog->getResInfo(icon);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->url, vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, "1"));
    binding->txt_name->setText("Nova");
    ASSERT_TRUE(click(*dialog, "btn_ok")) << tapReaches(*binding->btn_ok);
    const auto req = lastSent<moraline::ApprenticeChangeNameReq>(ProtoColID::S_APPRENTICE_CHANGE_NAME);
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->name(), "Nova");
    EXPECT_EQ(req->apprenticeid(), 12);

    moraline::ApprenticeChangeNameResp refused;
    // Any result other than 0 is a refusal here. The window stays open with the typed name still
    // in the field, so the player can change it or try again.
    refused.set_ret(5);
    deliver(ProtoColID::S_APPRENTICE_CHANGE_NAME, refused);
    frames(30);
    ASSERT_NE(ui->GetGameWindow<ApprentNamingView>(ViewType::ApprentNaming), nullptr);
    EXPECT_EQ(binding->txt_name->text(), "Nova");

    // The same button is tapped again, which shows that a refusal leaves it able to send.
    ASSERT_TRUE(click(*dialog, "btn_ok")) << tapReaches(*binding->btn_ok);
    moraline::ApprenticeChangeNameResp accepted;
    accepted.set_ret(0);
    deliver(ProtoColID::S_APPRENTICE_CHANGE_NAME, accepted);
    frames(30);
    auto* left = ui->GetGameWindow<ApprentNamingView>(ViewType::ApprentNaming);
    // Closing may destroy the window or just hide it, and both count as closed.
    EXPECT_TRUE(left == nullptr || !left->isShown);
}

// The name is typed into a field drawn as a box on the dialog's panel, which a tap reaches.
TEST_F(ApprenticeWindowsTest, TheNameFieldIsDrawnAsABoxThatATapReaches) {
    showApprentNaming(*ui, 1, 12, 5001);
    frames(30);
    auto* dialog = ui->GetGameWindow<ApprentNamingView>(ViewType::ApprentNaming);
    ASSERT_NE(dialog, nullptr);
    auto* binding = dialog->getUI<Bnd::apprentice::UIApprentNamingView>();
    ASSERT_TRUE(binding && binding->txt_name);
    // The whole screen is taken once, so that the field's box and the panel's frame are measured
    // in the same drawing.
    const auto screen = engine::ui::probe::drawn();
    const auto box = drawnlayout::fieldBox(*binding->txt_name, screen);
    ASSERT_TRUE(box.has_value()) << "the field stands on nothing";
    auto* frame = binding->getChild("frame");
    ASSERT_NE(frame, nullptr);
    const auto panel = drawnlayout::drawnBox(*frame, screen);
    // If the part shared with the panel is as tall as the box itself, the box does not stick out
    // above or below the panel.
    EXPECT_EQ(drawnlayout::intersection(*box, panel).height, box->height) << "the box lies on the panel";
    const auto tapped = engine::ui::probe::tap(*binding->txt_name);
    // The tap goes to the place on the screen, so it fails when something drawn above the field
    // takes it; the fault text then tells why.
    EXPECT_TRUE(tapped) << tapped.fault;
}

TEST_F(ApprenticeWindowsTest, TheGraduationShowsTitleTeacherFashionAndGoldSpeed) {
    vellGameData::TC_HERO_ARRAY heroes;
    heroes.add_items()->set_id(1004);
    heroes.mutable_items(0)->set_key_name("hero_1004");
    // The teacher's name takes two steps: the hero row for 1004 gives the key, and the key gives
    // the text "Mentor". Without the row there would be no name to show.
    vell::test::putTable(heroes);
    moraline::ApprenticeGraduationResp reply;
    reply.set_ret(0);
    auto* d = reply.mutable_data();
    d->set_apprenticeno(5001);
    d->set_title(2);
    d->set_teacherid(1004);
    d->set_fashion(9000);
    d->set_goldspeed("12.5");
    // The model is built from the reply alone, without a window. The job joins the title number 2
    // with the character's gender to find "Stylist", and the gold speed stays a text, so "12.5"
    // keeps its decimals and just gains "/s".
    const ApprentGraduationCxtData model(reply);
    EXPECT_EQ(model.txt_job, "Stylist");
    EXPECT_EQ(model.txt_teacherName, "Teacher:Mentor");
    EXPECT_EQ(model.txt_fashion, "Fashion+[color=24]9000");
    EXPECT_EQ(model.txt_earnSpeed, "Star+[color=24]12.5/s");
}

TEST_F(ApprenticeWindowsTest, ClearEmptiesTheFetchedResultsAndHidesTheRedDot) {
    moraline::GetCooperationSuccessResp success;
    success.add_record()->set_addfashion(5);
    apprentices->GetCooperationSuccessResp(success);
    moraline::GetCooperationFailedResp failed;
    failed.add_data()->set_apprenticeno(5001);
    apprentices->GetCooperationFailedResp(failed);
    RedPointSys::getInstance()->updata(RedPointType::Apprentice, RedPointStatus::Show);

    apprentices->clear();
    // Both results are optional values, and clear must leave them without a value, not with an
    // empty list. The two states differ: no value means nothing has been fetched.
    EXPECT_FALSE(apprentices->CooperationRecordList.has_value());
    EXPECT_FALSE(apprentices->CooperationFaileList.has_value());
    EXPECT_EQ(apprenticeDot(), RedPointStatus::Hide);
}

// The apprentice windows over seats of every state (an apprentice with and without a name, an empty
// seat, the buy tile), each naming page and a graduation: no lookup into the package misses.
struct ApprenticeSeatsSweepTest : windowsweep::WindowSweep<ApprenticeWindowsTest> {};

TEST_F(ApprenticeSeatsSweepTest, EveryApprenticeWindowLooksUpNothingItsPackageLacks) {
    vellGameData::TC_HERO_ARRAY heroes;
    heroes.add_items()->set_id(1004);
    heroes.mutable_items(0)->set_key_name("hero_1004");
    vell::test::putTable(heroes);
    // The naming page and the training panel draw items and currencies, so their rows have to
    // exist before the windows open.
    energyItems("2", 3);
    // The three seats give the states the sweep needs: 11 has a name, 12 has none and seat 3 is
    // empty. The buy tile comes by itself, as there are fewer than seven seats.
    pushSeats({seat(1, 11, 1, 2, "a"), seat(2, 12, 3, 2, ""), seat(3, 0, 0, 0, "", 0)});
    moraline::ApprenticeGraduationResp graduated;
    graduated.set_ret(0);
    auto* d = graduated.mutable_data();
    d->set_apprenticeno(5001);
    d->set_title(2);
    d->set_teacherid(1004);
    d->set_fashion(9000);
    d->set_goldspeed("12.5");
    const windowsweep::Shown shown[] = {
        {ViewType::ApprenticeHome, "no request waiting", [this] { showApprenticeHome(*ui); }},
        {ViewType::ApprenticeHome, "a request waiting",
         [this] {
             // The home has to be open before the reply is delivered, since opening it is what
             // asks for the waiting requests.
             showApprenticeHome(*ui);
             moraline::GetCooperationApplyResp waiting;
             waiting.add_data()->set_id(3);
             deliver(ProtoColID::S_GET_COOPERATION_APPLY_DATA, waiting);
         }},
        {ViewType::ApprenticeTrain, "a named apprentice", [this] { showApprenticeTrain(*ui, 11); }},
        {ViewType::ApprenticeTrain, "an unnamed apprentice", [this] { showApprenticeTrain(*ui, 12); }},
        {ViewType::ApprentNaming, "the first naming", [this] { showApprentNaming(*ui, 1, 12, 5001); }},
        {ViewType::ApprentNaming, "a rename", [this] { showApprentNaming(*ui, 0, 11, 5001); }},
        {ViewType::ApprenticeGraduation, "a graduate of title 2",
         [this, graduated] { showApprenticeGraduation(*ui, graduated); }},
    };
    // The steps above are just stored; they run here, one after another, on the same journey.
    // Warnings are judged at the end, so that one run can report the misses of all the windows.
    openShown(shown);
    failOnWarnings();
}

}  // namespace

// The home's background pieces and its two entry pictures are the shipped pictures of their paths.
TEST_F(ApprenticeWindowsTest, TheHomeShowsItsBackgroundAndEntryPictures) {
    showApprenticeHome(*ui);
    frames(5);
    auto* home = ui->GetGameWindow<ApprenticeHomeView>(ViewType::ApprenticeHome);
    ASSERT_NE(home, nullptr);
    auto* view = home->getUI<Bnd::apprentice::UIApprenticeHomeView>();
    ASSERT_NE(view, nullptr);
    // The binding holds the background as a general object, so it is turned into its loader class
    // first, and the result is checked before its four pieces are used.
    auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(view->mc_bg);
    ASSERT_TRUE(bg && bg->mc_img);
    ASSERT_TRUE(view->btn_trainning && view->btn_business);
    // The four background pieces are separate pictures, and each has to sit in its own loader. Two
    // swapped pieces would still load without an error, so the names are compared one by one.
    const struct {
        engine::ui::Loader* loader;
        const char* picture;
    } cases[] = {{bg->mc_img->img01, "ui/bg/apprentice_background_img_10_1"},
                 {bg->mc_img->img02, "ui/bg/apprentice_background_img_10_2"},
                 {bg->mc_img->img03, "ui/bg/apprentice_background_img_10_3"},
                 {bg->mc_img->img04, "ui/bg/apprentice_background_img_10_4"},
                 {view->btn_trainning->loader_img, "ui/bg/1"},
                 {view->btn_business->loader_img, "ui/bg/2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_NE(c.loader, nullptr);
        const auto& shown = c.loader->texture();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name(), c.picture);
        // A texture can have the right name and still hold no image, so the native side is checked
        // too.
        EXPECT_NE(shown->native(), nullptr);
        EXPECT_EQ(shown->width(), 375) << "the generated picture, as wide as a background's quarter";
    }
    // The log is checked as well, because a picture missing elsewhere in the home would not show
    // up in the six loaders above.
    EXPECT_FALSE(loggedAny("no built-in picture")) << ::testing::PrintToString(errors);
}
