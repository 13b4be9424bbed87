// The match and the round: offered heroes by fashion value, the round entered only on an accepted
// answer, the defender cards, the bonuses and health, the automatic taking of an undefended shop
// and the reward boxes when one waits.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/StringFormat.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaEnterRoundView.h"
#include "game/arena/pvp/ArenaFightView.h"
#include "game/arena/pvp/ArenaMatchView.h"
#include "game/arena/pvp/ArenaResultDialogs.h"
#include "game/arena/pvp/ArenaTreasureBoxAward.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace {

using vell::ui::ViewType;

// The fixture under these tests plays the server: a test delivers match, round and attack answers,
// runs frames so the windows catch up, then reads a window's contextData, its bound widgets, what
// was drawn and which requests went out. shownWindow gives null when the view is not up, so a test
// asserts on the pointer before using it.
class ArenaMatchRoundTest : public arenatest::ArenaFixture {
  protected:
    ArenaMatchRoundTest() {
        // Heroes 2 and 3 have fashion values 1200 and 900, so hero 2 must come first. The tests
        // answer with the ids as {3, 2}, so an unsorted list would show.
        pushHeroes({hero(1, 3), withFashion(hero(2, 1), 1200), withFashion(hero(3, 1), 900)});
    }
    // Takes the message by value and returns the changed copy, so calls can be nested in the list
    // given to pushHeroes.
    static moraline::HeroDataMsg withFashion(moraline::HeroDataMsg h, int fashion) {
        h.set_fashionvalue(fashion);
        return h;
    }
    // Opens the match and lets it settle but delivers no answer, so heroList stays unset until the
    // test calls answerMatch.
    ArenaMatchView* match() {
        showArenaFindPlayer(*ui);
        frames(30);
        return shownWindow<ArenaMatchView>(ViewType::ArenaMatch);
    }
    // The round screen with the opponent stored and this round as the answer to its request.
    ArenaEnterRoundView* roundWith(const moraline::EnterRoundData& data, int status = 2) {
        mgr->MatchReq();
        answerMatch(opponent(arenatest::kFoe, {1}, {{1001, false}}));
        // The status is pushed before the screen opens. 2 is the round itself; the box test passes
        // 3 to have a reward box waiting.
        pushArena(status);
        showArenaEnterRound(*ui);
        frames(30);
        answerRound(data);
        // One frame is enough to take the answer in. The longer wait is left to the test, which
        // may want to deliver a second round before the automatic attack is due.
        frames(1);
        return shownWindow<ArenaEnterRoundView>(ViewType::ArenaEnterRound);
    }
};

TEST_F(ArenaMatchRoundTest, OfferedHeroesComeByFashionValueAndTheStreetOnce) {
    auto* window = match();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->contextData->heroList) << "a value left in the store is not shown";
    answerMatch(opponent(arenatest::kFoe, {3, 2}));
    ASSERT_TRUE(window->contextData->heroList);
    const auto& heroes = *window->contextData->heroList;
    // The answer named 3 before 2; the window must turn that round, because 1200 is above 900.
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].heroId, 2);
    EXPECT_EQ(heroes[1].heroId, 3);
    EXPECT_EQ(window->contextData->fightMsgLabel, "Challenge Rival");
    EXPECT_FALSE(window->playerBudilerView) << "no shops, no street";
    auto* b = window->getUI<Bnd::fight::UIArenaMatchPlayer>();
    // list_txt runs parallel to list_card: entry i of one belongs to entry i of the other. Entry 0
    // must therefore carry hero 2's name, following the sorted order and not the answer's.
    ASSERT_EQ(b->list_txt->numChildren(), 2);
    EXPECT_EQ(dynamic_cast<Bnd::fight::UIHeroTextItem*>(b->list_txt->getChildAt(0))->txt_name->var("value"),
              "Mara");
    // Each hero's name and value stand just under that hero's card.
    frames(2);
    const auto screen = engine::ui::probe::drawn();
    for (int i = 0; i < 2; ++i) {
        const auto card = drawnlayout::rootBox(*b->list_card->getChildAt(i));
        auto* text = dynamic_cast<Bnd::fight::UIHeroTextItem*>(b->list_txt->getChildAt(i));
        for (auto* line : {text->txt_name, text->txt_value}) {
            const auto box = drawnlayout::drawnBox(*line, screen);
            // One unit of slack on each side allows for rounding. Downwards the text may start
            // from the card's bottom edge to 80 below it; anything lower would no longer read as
            // belonging to the card.
            EXPECT_TRUE(box.x >= card.x - 1 && box.right() <= card.right() + 1) << i << " " << line->name();
            EXPECT_TRUE(box.y >= card.bottom() - 1 && box.y <= card.bottom() + 80)
                << i << " " << line->name();
        }
    }

    window->contextData->reqFight();
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_ENTER_ROUND), 0u) << "no hero picked";
    // A second match on the same open window, this time with shops, must bring up the street that
    // the first answer left out.
    mgr->MatchReq();
    answerMatch(opponent(arenatest::kFoe, {3, 2}, {{1001, true}, {1002, false}}));
    ASSERT_TRUE(window->playerBudilerView);
    const auto& shops = *window->contextData->buildeDatas;
    // The flag sent with each shop decides its status: 1001 came with true and is OFF, 1002 came
    // with false and is OPEN.
    EXPECT_EQ(std::static_pointer_cast<BuildeCxtData>(shops[0])->status, BuildeData::StatusType::OFF);
    EXPECT_EQ(std::static_pointer_cast<BuildeCxtData>(shops[1])->status, BuildeData::StatusType::OPEN);
    // The number in the button's name is a place in the list, not a hero id: "hero1" is the second
    // card, which holds hero 3. A name without a number finds nothing and must not fall back to
    // the first card.
    EXPECT_EQ(window->getButton("hero1"), b->list_card->getChildAt(1));
    EXPECT_EQ(window->getButton("herox"), nullptr);
}

TEST_F(ArenaMatchRoundTest, ARefusedRoundKeepsTheMatchOpenAndAnAcceptedOneOpensTheRound) {
    auto* window = match();
    ASSERT_NE(window, nullptr);
    answerMatch(opponent(arenatest::kFoe, {2}));
    auto* b = window->getUI<Bnd::fight::UIArenaMatchPlayer>();
    // Pressing the card is what sets curHeroId. Without it reqFight sends nothing, so the button
    // below would have no request to check.
    ASSERT_TRUE(engine::ui::probe::press(*b->list_card->getChildAt(0)));
    EXPECT_EQ(window->contextData->curHeroId, 2);
    auto* chosen = b->list_card->getChildAt(0);
    const auto rim = chosen->as<engine::ui::Component>()->getChild("rim_selected");
    ASSERT_TRUE(rim);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*rim).empty()) << "the chosen card is marked";
    ASSERT_TRUE(tap(*window, "btn_fight"));
    const auto sent = lastSent<moraline::EnterRoundReq>(ProtoColID::S_ARENA_ENTER_ROUND);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->heroid(), 2);

    moraline::EnterRoundResp refused;
    // The code stands for any refusal; what matters here is that it is not 0.
    refused.set_ret(277);
    deliver(ProtoColID::S_ARENA_ENTER_ROUND, refused);
    frames(30);
    EXPECT_NE(shownWindow<ArenaMatchView>(ViewType::ArenaMatch), nullptr) << "a refusal keeps the match";
    EXPECT_EQ(shownWindow<ArenaEnterRoundView>(ViewType::ArenaEnterRound), nullptr);

    // The match is still open after the refusal, and the test makes no new request: the accepted
    // answer alone closes the match and opens the round.
    answerRound(round({{2, false}}));
    frames(30);
    EXPECT_EQ(shownWindow<ArenaMatchView>(ViewType::ArenaMatch), nullptr);
    EXPECT_NE(shownWindow<ArenaEnterRoundView>(ViewType::ArenaEnterRound), nullptr);
}

// The drawn list without what inks nothing of its own middle: a rim's clear fill lets the eye through
// to what lies under it.
engine::ui::DrawnList withoutClearFills(const engine::ui::DrawnList& screen) {
    engine::ui::DrawnList inked;
    // Only a Graph entry whose colour is set and has alpha 0 is dropped. An entry without a
    // colour, such as one that carries no fill of its own, is kept, and the drawing order of the
    // rest does not change.
    for (const auto& e : screen)
        if (!(e.kind == engine::ui::Kind::Graph && e.color && e.color->a == 0)) inked.push_back(e);
    return inked;
}

// The chosen card is marked round its portrait; the portrait itself stays in sight, on the card tapped
// and on the one tapped after it.
TEST_F(ArenaMatchRoundTest, TheChosenCardShowsItsPortraitInsideItsMark) {
    // Gives the two offered heroes, 2 and 3, a thumb picture, so the check that each portrait is
    // drawn has something to find.
    for (const char* thumb : {"ui/hero/thumb/img_2", "ui/hero/thumb/img_3"}) picture(thumb);
    auto* window = match();
    ASSERT_NE(window, nullptr);
    answerMatch(opponent(arenatest::kFoe, {3, 2}));
    auto* b = window->getUI<Bnd::fight::UIArenaMatchPlayer>();
    ASSERT_EQ(b->list_card->numChildren(), 2);
    // The second pass taps card 1 while card 0 is still marked, so it also proves that the mark
    // moves instead of piling up.
    for (int chosen : {0, 1}) {
        const auto tapped = engine::ui::probe::tap(*b->list_card->getChildAt(chosen));
        ASSERT_TRUE(tapped) << tapped.fault;
        frames(2);
        // The rim's clear fill lies over the portrait. Left in the list, it would count as the
        // thing seen at the portrait's middle and hide a portrait the player can in fact see.
        const auto screen = withoutClearFills(engine::ui::probe::drawn());
        for (int i = 0; i < 2; ++i) {
            auto* card = dynamic_cast<Bnd::fight::UIHeroCardItem*>(b->list_card->getChildAt(i));
            ASSERT_TRUE(card && card->mc_heroThumb);
            auto* portrait = card->mc_heroThumb->getChild("loader_img");
            auto* rim = card->getChild("rim_selected");
            ASSERT_TRUE(portrait && rim);
            ASSERT_FALSE(engine::ui::probe::drawnOf(*portrait, screen).empty()) << i;
            EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*portrait, screen))
                << "card " << i << " of " << chosen << ": " << drawnlayout::seenAtMiddleOf(*portrait, screen);
            // The rim is looked up in the full drawn list, not in the filtered one, since the
            // filter may have taken out the rim itself. Comparing the two truths checks both ways:
            // drawn on the chosen card, absent on the other.
            EXPECT_EQ(engine::ui::probe::drawnOf(*rim).empty(), i != chosen)
                << "card " << i << " of " << chosen;
        }
    }
}

TEST_F(ArenaMatchRoundTest, ATalentOrTotalHealthOutsideACountsRangeShowsNone) {
    constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
    picture("ui/hero/icon/img_2");  // the fixture hero's head
    // Both fields are 64-bit in the message but are shown as counts from 0 to 2147483647. A talent
    // outside that range shows "0". A total outside it gives "0/0", so the current health of 800
    // is dropped along with it. The cases cover the upper limit itself, -1 and the ends of the
    // 64-bit range, and a refused value must also be named in the error log.
    const struct {
        std::int64_t talent, total;
        const char *talentShown, *hp;
        const char* refusal;  // empty: none
    } cases[] = {
        {321, 1000, "321", "800/1000", ""},
        {kMax32, kMax32, "2147483647", "800/2147483647", ""},
        {-1, 1000, "0", "800/1000", "ArenaHeroDataMsg.talent -1 is outside 0..2147483647"},
        {std::numeric_limits<std::int64_t>::max(), 1000, "0", "800/1000",
         "ArenaHeroDataMsg.talent 9223372036854775807"},
        {321, -1, "321", "0/0", "ArenaHeroDataMsg.totalBlood -1 is outside 0..2147483647"},
        {321, std::numeric_limits<std::int64_t>::max(), "321", "0/0",
         "ArenaHeroDataMsg.totalBlood 9223372036854775807"},
        {321, std::numeric_limits<std::int64_t>::min(), "321", "0/0",
         "ArenaHeroDataMsg.totalBlood -9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.talent) + " " + std::to_string(c.total));
        auto data = round({{2, false}}, 800, c.total);
        data.mutable_attackerherodata()->set_talent(c.talent);
        // Cleared in each pass before the round is delivered, so an error left by one case can
        // neither satisfy nor fail the next.
        errors.clear();
        auto* window = roundWith(data);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->contextData->talentValue, c.talentShown);
        EXPECT_EQ(window->contextData->hpTxt, c.hp);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            // A value in range must log nothing at all, which also catches a limit set one too
            // low: 2147483647 itself is accepted.
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        // The next case needs a screen built from its own data, so this one is destroyed and given
        // a few frames to go.
        ui->DestroyWindow({ViewType::ArenaEnterRound});
        frames(5);
    }
}

TEST_F(ArenaMatchRoundTest, TheRoundShowsFourCardsBonusesAndHealth) {
    auto data = round({{2, false}, {3, true}});
    auto* buff = data.mutable_attackerherodata()->add_buffdata();
    // Type 2 feeds criptValue, and the addition counts hundredths of a percent: 1250 / 100 gives
    // "12.5%". No other bonus is sent, so attackValue falls back to "0%".
    buff->set_type(2);
    buff->set_addition(1250);
    auto* window = roundWith(data);
    ASSERT_NE(window, nullptr);
    const auto& d = *window->contextData;
    // The list is filled up to four seats whatever the answer holds. Two defenders came, so seats
    // 2 and 3 are empty and have hero id 0.
    ASSERT_EQ(d.enemyDataList.size(), 4u);
    EXPECT_EQ(d.enemyDataList[0].heroId, 2);
    EXPECT_TRUE(d.enemyDataList[1].death);
    EXPECT_EQ(d.enemyDataList[2].heroId, 0);
    EXPECT_EQ(d.attackValue, "0%");
    EXPECT_EQ(d.criptValue, "12.5%");
    EXPECT_EQ(d.hpTxt, "800/1000");
    EXPECT_FLOAT_EQ(d.hpProgress, 0.8f);
    EXPECT_EQ(d.enemyBuidleNums, "1/2");
    EXPECT_EQ(d.enemyBuidleName, "Attack Flower shop");
    auto* b = window->getUI<Bnd::fight::UIArenaEnterRound>();
    auto* empty = dynamic_cast<Bnd::fight::UIHeroIconItem*>(b->list->getChildAt(2));
    auto* dead = dynamic_cast<Bnd::fight::UIHeroIconItem*>(b->list->getChildAt(1));
    ASSERT_TRUE(empty && dead);
    using engine::ui::probe::drawnText;
    auto* alive = b->list->getChildAt(0);
    EXPECT_EQ(drawnText(*empty), "空位") << "an empty seat shows its panel";
    EXPECT_EQ(drawnText(*dead), "阵亡") << "a beaten defender is marked";
    EXPECT_EQ(drawnText(*alive), "") << "a defender still standing shows neither";
    EXPECT_FALSE(b->btn_fight->visible()) << "no quick-fight privilege";
    EXPECT_TRUE(b->txt_vipLabel->visible());

    // Neither a beaten defender nor an empty seat can be attacked, so a press must not bring up
    // the question about bonuses, even after 30 frames.
    for (auto* card : {dead, empty}) {
        ASSERT_TRUE(engine::ui::probe::press(*card));
        frames(30);
        EXPECT_EQ(shownWindow<vell::ui::MessageBoxUIView>(ViewType::MessageBox), nullptr) << card->name();
        // The tapped card still reads as it did.
        auto* text = card->getChild(card == dead ? "tag_dead" : "txt_empty");
        ASSERT_NE(text, nullptr);
        const auto screen = engine::ui::probe::drawn();
        EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*text, screen))
            << card->name() << ": " << drawnlayout::seenAtMiddleOf(*text, screen);
    }
    // The living defender is pressed last, because its message box stays open and would make the
    // checks above fail if it came first.
    ASSERT_TRUE(engine::ui::probe::press(*b->list->getChildAt(0)));
    frames(30);
    EXPECT_NE(shownWindow<vell::ui::MessageBoxUIView>(ViewType::MessageBox), nullptr) << "buy buffs first?";
}

// The hero chosen to fight stands clear of its name, its health bar and the bonuses beside it, and
// those texts are drawn below the street's shops, not over them.
TEST_F(ArenaMatchRoundTest, TheRoundsHeroStandsClearOfItsNameBarAndBonuses) {
    auto* window = roundWith(round({{2, false}, {3, true}}));
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::fight::UIArenaEnterRound>();
    const auto screen = engine::ui::probe::drawn();
    // Without this check the ones below could pass for the wrong reason: a name that is not drawn
    // cannot collide with the hero.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*b->txt_name, screen).empty()) << "the hero's name is drawn";
    for (const auto& fault :
         drawnlayout::placeFaults(screen, b->name(), {b->mc_hero}, {b->name() + "/mc_budiler1/"}))
        ADD_FAILURE() << fault;
    for (const auto& fault : drawnlayout::figureFaults(screen, b->name())) ADD_FAILURE() << fault;
    std::vector<drawnlayout::TextBox> shops;
    // A shop is a button of this window whose path runs through mc_builder and a child starting
    // with b_. Comparing the window name keeps out entries drawn by other open windows.
    for (const auto& e : screen)
        if (e.window == b->name() && e.kind == engine::ui::Kind::Button &&
            e.path.find("/mc_builder/b_") != std::string::npos)
            shops.push_back({e.path + "/", drawnlayout::rectOf(e.rect)});
    // With no shops collected the next loop would have nothing to compare and would pass without
    // testing anything.
    EXPECT_FALSE(shops.empty()) << "the street's shops are drawn";
    for (const auto& fault :
         drawnlayout::coverFaults(screen, b->name(), shops, {b->name() + "/mc_budiler1/"}))
        ADD_FAILURE() << fault;
}

TEST_F(ArenaMatchRoundTest, AnEmptyHealthTotalGivesAnEmptyBar) {
    // Health 0 of total 0 is the case where a plain division gives NaN. NaN equals nothing, not
    // even itself, so the comparisons with 0.0f would fail on it; the window has to handle a zero
    // total on its own.
    auto* window = roundWith(round({{2, false}}, 0, 0));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->contextData->hpProgress, 0.0f);
    auto* b = window->getUI<Bnd::fight::UIArenaEnterRound>();
    EXPECT_EQ(b->img_hp->fillAmount(), 0.0f);
    // The empty bar still shows its track, as wide as the bar.
    frames(2);
    auto* track = b->getChild("track");
    ASSERT_NE(track, nullptr) << "the bar has no track";
    const auto drawn = engine::ui::probe::drawnOf(*track);
    ASSERT_FALSE(drawn.empty()) << "the track is not drawn";
    // The drawn rectangle is in whole pixels, so the bar's width is cut down to an int before the
    // two are compared.
    EXPECT_EQ(drawn.front().rect.width, static_cast<int>(b->img_hp->width()));
}

TEST_F(ArenaMatchRoundTest, AnUndefendedShopIsTakenOnceAfterOneSecondAndTheWinAsksForTheRoundAgain) {
    auto* window = roundWith(round({}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->contextData->descriptLabel, "Taking the shop");
    // The same round arrives again before the second is over. It must neither start another
    // countdown nor lead to another attack, which the count after 60 frames shows.
    answerRound(round({}));
    frames(60);
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_ATTACK), 1u) << "one attack however often the round comes";
    EXPECT_EQ(lastSent<moraline::AttackReq>(ProtoColID::S_ARENA_ATTACK)->heroid(), 0);
    // The flag outlasts the attack's answer. It drops only when the win dialog's callback runs,
    // and that callback also asks for the round, so the next shop can be taken.
    EXPECT_TRUE(window->contextData->isReqAttackReq);

    deliver(ProtoColID::S_ARENA_ATTACK, fight({}, true));
    frames(30);
    auto* won = shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(dynamic_cast<ArenaBattleWinCxtData&>(*won->contextData).uiType, 1);
    EXPECT_TRUE(window->contextData->isReqAttackReq) << "until the dialog's callback";
    // Counted before the dialog is pressed, because the request to compare goes out while it
    // closes.
    const auto rounds = sentCount(ProtoColID::S_ARENA_ENTER_ROUND);
    engine::ui::probe::press(won->originPanel()->container());
    frames(30);
    EXPECT_FALSE(window->contextData->isReqAttackReq);
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_ENTER_ROUND), rounds + 1) << "the round is asked again";
}

TEST_F(ArenaMatchRoundTest, ANegativeOpponentOrTakenShopScoreShowsNone) {
    // Each pair is the score sent and the score kept: 0 and above stay as they are up to
    // 2147483647, while -1 and the lowest 32-bit value become 0.
    for (const auto& [value, kept] :
         {std::pair{1200, 1200}, std::pair{std::numeric_limits<std::int32_t>::max(), 2147483647},
          std::pair{-1, 0}, std::pair{std::numeric_limits<std::int32_t>::min(), 0}}) {
        SCOPED_TRACE(value);
        errors.clear();
        // The steps of roundWith are repeated by hand, since that helper builds its own opponent
        // and leaves no place to set the score.
        mgr->MatchReq();
        auto rival = opponent(arenatest::kFoe, {1}, {{1001, false}});
        rival.set_score(value);
        answerMatch(rival);
        pushArena(2);
        showArenaEnterRound(*ui);
        frames(30);
        // An empty round makes the screen attack by itself within the 60 frames, so the fight
        // delivered further down answers a request that was really made.
        answerRound(round({}));
        frames(60);
        auto* window = shownWindow<ArenaEnterRoundView>(ViewType::ArenaEnterRound);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->contextData->enemyScore, vell::core::StringFormat::getArenaScoreFormat(kept));
        // Comparing with value < 0 checks both directions: a negative score must be reported and
        // an accepted one must not be.
        EXPECT_EQ(loggedError("FinderPlayerData.score " + std::to_string(value) + " is outside"), value < 0)
            << ::testing::PrintToString(errors);

        auto taken = fight({}, true);
        taken.mutable_fightresult()->set_score(value);
        // The opponent's score has been checked by now; clearing leaves only what the fight result
        // logs.
        errors.clear();
        deliver(ProtoColID::S_ARENA_ATTACK, taken);
        frames(30);
        auto* won = shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin);
        ASSERT_NE(won, nullptr);
        // The win dialog shows the plain number, whereas the round screen above puts the same
        // score through getArenaScoreFormat.
        EXPECT_EQ(dynamic_cast<ArenaBattleWinCxtData&>(*won->contextData).txtScore, std::to_string(kept));
        EXPECT_EQ(loggedError("FightResultMsg.score " + std::to_string(value) + " is outside"), value < 0)
            << ::testing::PrintToString(errors);
        // Both windows must go, or the next pass would find this pass's win dialog and round and
        // read their old scores.
        ui->DestroyWindow({ViewType::ArenaBattleWin});
        ui->DestroyWindow({ViewType::ArenaEnterRound});
        frames(5);
    }
}

TEST_F(ArenaMatchRoundTest, ARefusedTakingIsNotTriedAgainByTheSameScreen) {
    auto* window = roundWith(round({}));
    ASSERT_NE(window, nullptr);
    frames(60);
    ASSERT_EQ(sentCount(ProtoColID::S_ARENA_ATTACK), 1u);
    moraline::AttackResp refused;
    refused.set_ret(5);
    deliver(ProtoColID::S_ARENA_ATTACK, refused);
    EXPECT_EQ(shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin), nullptr);
    // A refusal leaves the flag up, unlike a win, where closing the dialog clears it. No win
    // dialog opens here, so nothing on this screen lowers it.
    EXPECT_TRUE(window->contextData->isReqAttackReq);
    // The round comes again, as when the screen is shown again: still no second attack.
    answerRound(round({}));
    // Twice the wait that was enough for the first attack, so a late second one would still be
    // counted.
    frames(120);
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_ATTACK), 1u);
}

TEST_F(ArenaMatchRoundTest, AQuickFightWithoutRewardsGoesHomeWhichShowsTheRoundReport) {
    auto* window = roundWith(round({{2, false}}));
    ASSERT_NE(window, nullptr);
    window->contextData->reqFastFight();
    moraline::AreaQuickFightResp refused;
    refused.set_ret(9);
    // The refusal carries finish data on purpose: the result code has to be looked at first, or
    // this score would end up in gameRecord.
    refused.mutable_finishdata()->set_score(-20);
    deliver(ProtoColID::S_AREA_QUICK_FIGHT, refused);
    frames(30);
    EXPECT_TRUE(window->isShown) << "a refused quick fight stays on the round";
    EXPECT_FALSE(mgr->gameRecord);

    window->contextData->reqFastFight();
    moraline::AreaQuickFightResp resp;
    resp.set_ret(0);
    // No building beaten is what selects the lost report further down.
    resp.mutable_finishdata()->set_beatbuildingnum(0);
    resp.mutable_finishdata()->set_score(-20);
    mgr->curFightHeroID = 1;
    deliver(ProtoColID::S_AREA_QUICK_FIGHT, resp);
    frames(30);
    auto* home = ui->GetGameWindow(ViewType::ArenaHome);
    EXPECT_TRUE(home && home->isShown);
    auto* report = shownWindow<ArenaEndOfBattleFailedView>(ViewType::ArenaEndOfBattleFailed);
    ASSERT_NE(report, nullptr) << "no shop beaten: the lost report";
    // The record is empty although the answer was accepted: by the time the report is up, none is
    // held any more.
    EXPECT_FALSE(mgr->gameRecord);
}

TEST_F(ArenaMatchRoundTest, AWaitingBoxOpensTheBoxesAndTheirCloseFollowsTheStatus) {
    auto* window = roundWith(round({{2, true}}), 3);
    ASSERT_NE(window, nullptr);
    frames(30);
    auto* boxes = shownWindow<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->contextData->targretHeroNo, 1);
    // The status changes from 3 to 2 while the boxes are open. The callback must go by the status
    // at the moment of closing, not by the one that opened the boxes.
    pushArena(2);
    const auto rounds = sentCount(ProtoColID::S_ARENA_ENTER_ROUND);
    // No frames run between the call and the count, so the request has to go out within the
    // callback itself.
    boxes->contextData->callBack();
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_ENTER_ROUND), rounds + 1) << "status EnterRound: the round again";
}

// The match over an opponent's heroes and shops and the round over beaten and unbeaten defenders: no
// lookup into the package misses.
struct ArenaMatchRoundSweepTest : windowsweep::WindowSweep<ArenaMatchRoundTest> {};

TEST_F(ArenaMatchRoundSweepTest, TheMatchAndTheRoundLookUpNothingTheirPackageLacks) {
    // Each entry pairs a view with a label and the steps that fill it. The answers are part of the
    // steps because an empty window would never look up its cards, shops or defenders.
    const windowsweep::Shown shown[] = {
        {ViewType::ArenaMatch, "an opponent with two heroes and two shops",
         [this] {
             match();
             answerMatch(opponent(arenatest::kFoe, {3, 2}, {{1001, false}, {1002, true}}));
         }},
        {ViewType::ArenaEnterRound, "a beaten and an unbeaten defender",
         [this] {
             roundWith(round({{1, true}, {2, false}}));
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
