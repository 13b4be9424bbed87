/*
 * Opens another player's card and the city scene on small tables, then compares what the
 * view-models hold with what the widgets show and with what is drawn. A card test starts from one
 * message, which goes through the launcher into the window's view-model and on to the bound
 * fields; the tests of bad input run the view-model alone. The city tests write to the shared
 * store, through user data or the red-point system, and expect the open window to follow without
 * being opened again. Windows are given frames to run before they are read, and a window looked up
 * by its id is checked for null before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Probe.h"
#include "engine/ui/Widgets.h"
#include "game/street/MainSceneView.h"
#include "game/street/PlayerInfoView.h"
#include "game/street/StreetLaunchers.h"
#include "game/street/UserInfoView.h"
#include "model/Data.h"
#include "model/FigureLoaders.h"
#include "model/HeadIconLoader.h"
#include "model/RedPointUI.h"
#include "tests/game/street/StreetRoleFixture.h"
#include "tests/login/LoginWindowFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"

namespace {

using vell::ui::ViewType;

// Sets the store and tables up for a level 1 player called Dev. Old entries are cleared before
// Data is created and before any value is written, so nothing left by an earlier test reaches a
// view-model. The tables stay small on purpose: three titles, one head icon and one frame, which
// are the ids 1001 and 1 that the tests expect.
struct StreetRoleCardsTest : logintest::LoginWindowFixture {
    StreetRoleCardsTest() {
        UserData::Entry::clear();
        ui->regisiterComponents();
        streettest::titleTable(3);
        streettest::configValues({{"init_protagonist_makeup", ""}});
        streettest::headTables({{1001, 1, "-1"}}, {{1, "-1"}});
        // Only title 2 gets a name here, because the card under test belongs to a level 2 player
        // and its expected title is "Adept". The word for a missing union and the fashion caption
        // come from this list as well.
        texts({{"role_title_2", "Adept"}, {"role_txt_w", "None"}, {"txt_shishangli", "Fashion"}});
        data = &engine().createObject("vellGameCore").addComponent<Data>();
        data->userData().nickName->Value("Dev");
        data->userData().level->Value(1);
        // The player's own icon and frame are stored as text, and both ids have a row in the head
        // tables above.
        Property<std::string>::getProperty("mainHead")->Value("1001");
        Property<std::string>::getProperty("mainFrame")->Value("1");
    }
    // The well-formed message that the card tests start from; the tests of bad input overwrite
    // single fields of it. The nickname carries a colour tag so that its removal can be checked,
    // and no union, titles or pet are set, so the card has to show its defaults for those.
    static moraline::UserShowData shown() {
        moraline::UserShowData info;
        info.set_userid(77);
        info.set_nickname("[color=3]Eve");
        info.set_level(2);
        info.set_herofashion(1200);
        info.set_apprenticefashion(300);
        info.set_goldspeed("5000");
        info.set_dungeon("123");
        info.set_headid("1001");
        info.set_headframeid("1");
        return info;
    }
    // Opens the card through its launcher, runs 30 frames and then looks the window up by its id.
    // Callers check the result for null before they use it.
    PlayerInfoView* openCard(const moraline::UserShowData& info) {
        showPlayerInfoUI(*ui, info);
        frames(30);
        return ui->GetGameWindow<PlayerInfoView>(ViewType::PlayerInfoView);
    }
    // Points at the component on the vellGameCore object, set by the constructor. The fixture does
    // not own it.
    Data* data = nullptr;
};

TEST_F(StreetRoleCardsTest, AnotherPlayersCardShowsTheirValues) {
    auto* window = openCard(shown());
    ASSERT_NE(window, nullptr);
    // The expected values follow from shown(): level 2 picks the name of title 2, and the dungeon
    // text "123" is shown as "1-2.(3)".
    const auto& d = *window->contextData;
    EXPECT_EQ(d.levelName, "Adept");
    EXPECT_EQ(d.unionName, "None");  // no union
    EXPECT_EQ(d.name.find("[color"), std::string::npos);
    EXPECT_EQ(d.dungeonValue, "1-2.(3)");
    EXPECT_EQ(d.headId, 1001);
    auto* binding = window->getUI<Bnd::common::UIPlayerInfoViewUI>();
    // The message says nothing of VIP, so both the panel behind it and the loader itself have to
    // stay out of sight.
    EXPECT_FALSE(drawsPart(binding, "bg_vip"));
    EXPECT_FALSE(binding->loader_vip->visible());
    EXPECT_FALSE(drawsPart(binding, "bg_honor")) << "no titles, no titles' panel";
    // The cast proves that the package built the project's own loader class for this slot. A plain
    // loader would make it null and would have no headId to compare.
    auto* head = dynamic_cast<HeadIconLoader*>(binding->CurrentIcon);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->headId, 1001);
    // The avatar wears their outfit; they show no pet.
    auto* avatar = dynamic_cast<HeroPetLoader*>(binding->mc_hero);
    ASSERT_NE(avatar, nullptr);
    auto* figure = dynamic_cast<HeroLoader*>(avatar->mc_hero);
    // The figure must have its controller, and the two checks below tell which of its parts is
    // drawn: the dressed player and not the single picture.
    ASSERT_TRUE(figure && figure->cType);
    EXPECT_TRUE(drawsPart(figure, "player_self"));
    EXPECT_FALSE(drawsPart(figure, "mc_img"));
    EXPECT_FALSE(avatar->mc_pet->visible());
    // The copy button is the copy-number item and shows the player's number.
    auto* copy = dynamic_cast<Bnd::game::UICopyNum*>(binding->btn_copyNum);
    ASSERT_NE(copy, nullptr) << "the copy button is no copy-number item";
    ASSERT_NE(copy->txt_number, nullptr);
    EXPECT_EQ(copy->txt_number->text(), d.IDLabel + "：" + std::to_string(d.id));
    // Each line of the card shows its label and value.
    const std::pair<engine::ui::TextField*, std::string> lines[] = {
        {binding->txt_title, d.titleLabel},
        {binding->txt_name, d.name},
        {binding->txt_union, d.unionLabel + "：" + d.unionName},
        {binding->txt_rank, d.levelName + std::to_string(d.level)},
        {binding->txt_totalfashion, d.totalFashionLabel + "：" + d.totalFashionValue},
        {binding->txt_value1, d.heroFashionValue},
        {binding->txt_label2, d.apprenticeFashionLabel},
        {binding->txt_value2, d.apprenticeFashionValue},
        {binding->txt_label3, d.profitSpeedLabel},
        {binding->txt_value3, d.profitSpeedValue},
        {binding->txt_label6, d.dungeonLabel},
        {binding->txt_value6, "1-2.(3)"}};
    // Comparing with the view-model alone would pass if both sides were empty, so each field must
    // also hold some text. For the rank line the expected text is the title name followed by the
    // level, "Adept2".
    for (const auto& [field, text] : lines) {
        ASSERT_NE(field, nullptr) << text;
        EXPECT_EQ(field->text(), text);
        EXPECT_FALSE(field->text().empty()) << field->name();
    }
}

// The card as drawn: each value on its label's line, right of it; no text over another or off the
// screen, none over the player's figure.
TEST_F(StreetRoleCardsTest, AnotherPlayersCardDrawsEachValueBesideItsLabel) {
    // The same message as in the test of values, but here only the places on the screen are
    // judged.
    auto* window = openCard(shown());
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::common::UIPlayerInfoViewUI>();
    const auto screen = engine::ui::probe::drawn();
    const std::pair<engine::ui::UiObject*, engine::ui::UiObject*> lines[] = {
        {b->txt_label2, b->txt_value2}, {b->txt_label3, b->txt_value3}, {b->txt_label6, b->txt_value6}};
    for (const auto& [label, value] : lines) {
        ASSERT_TRUE(label && value);
        const auto l = drawnlayout::drawnBox(*label, screen);
        const auto v = drawnlayout::drawnBox(*value, screen);
        // The vertical middles may differ by less than 8 pixels, so a label and a value of
        // different font size still count as one line.
        EXPECT_LT(std::abs((l.y + l.height / 2) - (v.y + v.height / 2)), 8)
            << label->name() << " and its value";
        EXPECT_GT(v.x, l.x + l.width) << value->name() << " is not right of its label";
    }
    const auto texts = drawnlayout::drawnTexts(*b);
    // Both helpers return a list of faults, and comparing with an empty list makes a failure print
    // each of them. The rectangle is the 750 by 1334 screen that the texts must stay within.
    EXPECT_EQ(drawnlayout::faults(texts, {0, 0, 750, 1334}), std::vector<std::string>{});
    EXPECT_EQ(drawnlayout::placeFaults(screen, b->name(), {b->mc_hero}), std::vector<std::string>{});
}

// Separates bad text from missing text: both show the default, but only bad text is logged. "abc"
// has no digits, "9999999999" is beyond the 32-bit limit of 2147483647 and "12x" ends in a letter.
// The last case leaves all three fields empty and must log nothing.
TEST_F(StreetRoleCardsTest, BadIdsAndDungeonFromTheServerShowTheDefaultAndAreLogged) {
    struct Case {
        const char* head;
        const char* frame;
        const char* dungeon;
    };
    const Case cases[] = {
        {"abc", "1", "123"}, {"1001", "9999999999", "123"}, {"1001", "1", "12x"}, {"", "", ""}};
    for (const auto& c : cases) {
        auto info = shown();
        info.set_headid(c.head);
        info.set_headframeid(c.frame);
        info.set_dungeon(c.dungeon);
        // Errors are cleared before the model is built, so the search below sees only what this
        // case logged.
        errors.clear();
        PlayerInfoViewCxtData model(info);
        model.initData();
        const bool headBad = std::string(c.head) == "abc";
        const bool frameBad = std::string(c.frame) == "9999999999";
        const bool dungeonBad = std::string(c.dungeon) == "12x";
        // The condition covers both ways to the default: for "abc" and for an empty text the id is
        // 0, otherwise it is the 1001 of the message. The frame and dungeon checks are built the
        // same way, with "1-1.(0)" as the dungeon default.
        EXPECT_EQ(model.headId, headBad || !*c.head ? 0 : 1001) << c.head;
        EXPECT_EQ(model.headFrameId, frameBad || !*c.frame ? 0 : 1) << c.frame;
        EXPECT_EQ(model.dungeonValue, dungeonBad || !*c.dungeon ? "1-1.(0)" : "1-2.(3)") << c.dungeon;
        const bool logged = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("is not a decimal id; the default is shown") != std::string::npos;
        });
        // A case has at most one bad field, so one flag is enough to compare. For the empty case
        // all three conditions are false and a logged line would fail the test.
        EXPECT_EQ(logged, headBad || frameBad || dungeonBad) << c.head << c.frame << c.dungeon;
    }
}

// A negative fashion counts as 0 in its own line and in the total. With 1200 and 300 the total is
// 1500, shown as "1.5K"; with 1200 and -1 it is 1200, shown as "1.2K", so the -1 is not added. The
// smallest 32-bit and 64-bit values are tried too, as they cannot be negated within their own
// type.
TEST_F(StreetRoleCardsTest, ANegativeFashionIsRefusedAndCountsAsNone) {
    const struct {
        std::int64_t hero, apprentice;
        const char *total, *heroShown, *apprenticeShown;
        const char* refusal;  // empty: none
    } cases[] = {{1200, 300, "1.5K", "1.2K", "300", ""},
                 {1200, -1, "1.2K", "1.2K", "0", "UserShowData.apprenticeFashion -1 is negative; refused"},
                 {1200, std::numeric_limits<std::int32_t>::min(), "1.2K", "1.2K", "0",
                  "UserShowData.apprenticeFashion -2147483648 is negative; refused"},
                 {std::numeric_limits<std::int64_t>::min(), 300, "300", "0", "300",
                  "UserShowData.heroFashion -9223372036854775808 is negative; refused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + "+" + std::to_string(c.apprentice));
        auto info = shown();
        info.set_herofashion(c.hero);
        info.set_apprenticefashion(c.apprentice);
        errors.clear();
        PlayerInfoViewCxtData model(info);
        model.initData();
        EXPECT_EQ(model.totalFashionValue, c.total);
        EXPECT_EQ(model.heroFashionValue, c.heroShown);
        EXPECT_EQ(model.apprenticeFashionValue, c.apprenticeShown);
        if (*c.refusal) {
            // Exactly one line is expected although the value is used twice, once for its own
            // field and once in the total.
            ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
            EXPECT_NE(errors[0].find(c.refusal), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

// Follows the city from its first look to a tap on the header card. The checks build on each
// other: the rename and the experience push act on the window opened at the top, and the tap comes
// last because it opens another window.
TEST_F(StreetRoleCardsTest, TheCityShowsLockedPlatesAndTheHeaderCard) {
    showMainSceneView(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<MainSceneView>(ViewType::MainScene);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIMainScene>();
    // The loop stops at the first plate of another class or without its effect item, since the
    // checks below read through both.
    for (auto* component : {binding->com_petName, binding->com_travelName, binding->com_unionName}) {
        auto* plate = dynamic_cast<Bnd::common::UIBuildNameItem*>(component);
        ASSERT_TRUE(plate && plate->effectItem);
        // No feature is open: the plate is greyed and shows its lock.
        EXPECT_TRUE(drawsPart(plate->effectItem, "bg_locked"));
        EXPECT_TRUE(drawsPart(plate->effectItem, "img_lock"));
        EXPECT_FALSE(drawsPart(plate->effectItem, "bg_open"));
    }
    // The name is a variable inside the field's text template, so it is read through var and not
    // as the whole text.
    EXPECT_EQ(binding->mc_userInfo->txt_nickName->var("value"), "Dev");
    EXPECT_NE(dynamic_cast<HeadIconLoader*>(binding->mc_userInfo->headIconMc), nullptr);
    // A rename reaches the card through the store.
    data->userData().nickName->Value("Ada");
    EXPECT_EQ(binding->mc_userInfo->txt_nickName->var("value"), "Ada");

    // Starts the effect on the name plates by hand; the list must then hold the seven plates of
    // the city, and the frames after it let the effect run with the window open.
    window->NameComponentEffect();
    EXPECT_EQ(window->NameCom.size(), 7u);
    frames(120);

    // The sparkle shows once the next title's experience is held.
    EXPECT_FALSE(binding->mc_userInfo->mc_effect->visible());
    // Item 14 is the title experience. The player is at level 1 and title 2 needs 100 * (2 - 1) =
    // 100, so a push of exactly 100 reaches the limit and the sparkle must show.
    moraline::CurrencyMsg exp;
    exp.set_itemid(14);
    exp.set_value(100);
    data->userData().updateData(exp);
    EXPECT_TRUE(binding->mc_userInfo->mc_effect->visible());

    ASSERT_TRUE(tap(*window, "mc_userInfo"));
    frames(30);
    EXPECT_NE(ui->GetGameWindow(ViewType::MainRoler), nullptr);
}

// Each building of the city reads its name just under it, in the middle.
TEST_F(StreetRoleCardsTest, EachCityBuildingsNameIsDrawnCentredUnderIt) {
    // Names shorter than their plates, as a player's are.
    texts({{"txt_paihangbang", "Ranks"},
           {"fame_txt_mrt", "Fame"},
           {"txt_lianmeng", "Union"},
           {"txt_chongwu", "Pets"},
           {"txt_chuyou", "Travel"},
           {"txt_xueyuan", "College"},
           {"txt_jingji", "Arena"}});
    // The window is opened after the names are set, so its plates are filled with the short texts.
    showMainSceneView(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<MainSceneView>(ViewType::MainScene);
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::game::UIMainScene>();
    const std::pair<engine::ui::UiObject*, engine::ui::UiObject*> buildings[] = {
        {b->btn_rank, b->com_rankName},       {b->btn_honor, b->com_honorName},
        {b->btn_union, b->com_unionName},     {b->btn_pet, b->com_petName},
        {b->btn_travel, b->com_travelName},   {b->btn_street, b->com_streetName},
        {b->btn_college, b->com_colledgeName}};
    // One picture of the screen serves all seven pairs, so buildings and names are measured in the
    // same frame.
    const auto screen = engine::ui::probe::drawn();
    for (const auto& [building, plate] : buildings) {
        ASSERT_TRUE(building && plate);
        SCOPED_TRACE(building->name());
        const auto box = drawnlayout::drawnBox(*building, screen);
        // The name as drawn: the box of its letters.
        std::vector<engine::ui::Rect> names;
        // The plate's backing is drawn as well, so only entries with text are kept. Exactly one
        // may remain, which also catches a name drawn twice.
        for (const auto& e : engine::ui::probe::drawnOf(*plate, screen))
            if (!e.text.empty()) names.push_back(drawnlayout::rectOf(e.rect));
        ASSERT_EQ(names.size(), 1u) << "its name is drawn";
        const auto& name = names[0];
        // The middles may differ by 6 pixels. The top of the name may lie from 1 pixel above the
        // building's lower edge to 40 pixels below it.
        EXPECT_NEAR(name.x + name.width / 2, box.x + box.width / 2, 6);
        EXPECT_GE(name.y, box.bottom() - 1);
        EXPECT_LE(name.y, box.bottom() + 40);
    }
}

// Raises one red point at a time and checks all four plates, so a dot that lights the wrong plate
// fails as surely as one that lights none. The pet plate belongs to no case and must stay dark
// throughout.
TEST_F(StreetRoleCardsTest, TheCityPlatesShowTheDotsOfTheirFeatures) {
    showMainSceneView(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<MainSceneView>(ViewType::MainScene);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIMainScene>();
    // Tells whether a plate's dot is visible. A component of another class, a plate without a
    // badge or a badge without its picture counts as not shown, so a missing part fails the check
    // of the lit plate instead of crashing.
    auto shown = [](engine::ui::Component* component) {
        auto* plate = dynamic_cast<Bnd::common::UIBuildNameItem*>(component);
        auto* badge = plate ? RedPointUI::of(plate->mc_red) : nullptr;
        return badge && badge->img_red && badge->img_red->visible();
    };
    auto* dots = RedPointSys::getInstance();
    // An id of -1 stands for a red point that is kept without an id; the other ids are passed on
    // with the type. Both arena ids light the same street plate.
    struct Case {
        RedPointType type;
        std::int64_t id;
        engine::ui::Component* lit;
    };
    const Case cases[] = {{RedPointType::travel, -1, binding->com_travelName},
                          {RedPointType::Arena, 1, binding->com_streetName},
                          {RedPointType::Arena, 2, binding->com_streetName},
                          {RedPointType::UnionApply, -1, binding->com_unionName},
                          {RedPointType::UnionDungeon, -1, binding->com_unionName}};
    for (const auto& c : cases) {
        // The key is used only to name the case in a failure message.
        const std::string key = c.id < 0 ? RedPointSys::getKey(c.type) : RedPointSys::getKey(c.type, c.id);
        // Picks the overload that fits the case, so -1 itself never reaches the red-point system
        // as an id.
        auto set = [&](RedPointStatus status) {
            if (c.id < 0)
                dots->updata(c.type, status);
            else
                dots->updata(c.type, c.id, status);
        };
        set(RedPointStatus::Show);
        for (auto* plate :
             {binding->com_travelName, binding->com_streetName, binding->com_unionName, binding->com_petName})
            EXPECT_EQ(shown(plate), plate == c.lit) << key;
        set(RedPointStatus::Hide);
        // Hiding the dot is both a check and the clean-up for the next case. Without it arena 1
        // would still light the street plate, and the case of arena 2 would pass without having
        // done anything.
        EXPECT_FALSE(shown(c.lit)) << key;
    }
}

// The bar's button can lead either way, so both captions are given and the drawn one has to be the
// one for the street. Pressing it must bring up the home window.
TEST_F(StreetRoleCardsTest, TheCityBottomBarLeadsBackToTheStreet) {
    texts({{"btn_qianwangjiequ", "To the street"}, {"btn_qianwangchengshi", "To the city"}});
    showMainSceneView(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<MainSceneView>(ViewType::MainScene);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->mainMenuView, nullptr);
    ASSERT_NE(window->shortcutMenu, nullptr);
    auto* bar = window->getUI<Bnd::game::UIMainScene>()->mc_bottom;
    auto* back = bar->getChild("btn_5");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*back), "To the street");
    ASSERT_TRUE(engine::ui::probe::press(*back));
    frames(30);
    EXPECT_NE(ui->GetGameWindow(ViewType::Main), nullptr);

    // Destroying the window has to let go of both child views. The members are read straight away,
    // before another frame runs.
    window->DestroyWindow();
    EXPECT_EQ(window->mainMenuView, nullptr);
    EXPECT_EQ(window->shortcutMenu, nullptr);
}

}  // namespace

namespace {

// The view is destroyed at the end of its own block while the card and the model live on, and
// dispose is not called on it. A handler that it left behind on the model would then run on a
// destroyed object when the name changes.
TEST_F(StreetRoleCardsTest, AHeaderCardDroppedWithoutDisposeIsNotRedrawn) {
    auto card = Bnd::game::UIUserInfoMc::CreateInstance();
    ASSERT_NE(card, nullptr);
    auto model = std::make_shared<UserCxtData>();
    // The model is filled before the view is built on it, and it goes on following the store after
    // the view is gone, as the last check shows.
    model->initData();
    { UserInfoView view(card.get(), model); }
    data->userData().nickName->Value("Later");  // reaches the view-model, not the card
    EXPECT_EQ(model->userName, "Later");
}

}  // namespace
