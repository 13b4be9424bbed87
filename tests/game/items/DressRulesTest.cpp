/*
 * Drives the dress-up model directly, without its window. Server pushes fill the manager and the
 * model, putOn edits currentApparelList and works out spineSkins again, and ChangeApparelReq sends
 * the edit if it differs from the worn set. The selected panel type is shared state that decides
 * how a tapped id is read, so the tests set it before each first tap. The worn set itself changes
 * only through a push, not through a successful reply.
 */
#include <gtest/gtest.h>

#include "game/items/dress/FixClothesViewCxtData.h"
#include "model/RedPointSys.h"
#include "tests/game/items/DressFixture.h"

namespace {

using Ids = std::vector<std::int32_t>;

class DressRulesTest : public dresstest::DressFixture {
  protected:
    // A model reacts to later pushes, so each one is kept here until the test ends and can be
    // disposed in one place.
    std::shared_ptr<FixClothesViewCxtData> model() {
        auto m = std::make_shared<FixClothesViewCxtData>();
        models.push_back(m);
        return m;
    }
    static bool dotShown(std::int32_t id) {
        return RedPointSys::Entry::getProperty(
                   RedPointSys::propertyKey(RedPointSys::getKey(RedPointType::FixClothes, id)))
                   ->Value()
                   .status == RedPointStatus::Show;
    }
    std::vector<std::shared_ptr<FixClothesViewCxtData>> models;
    ~DressRulesTest() override {
        // This body runs before the base fixtures are destroyed, so the models are disposed while
        // the fixture still stands.
        for (auto& m : models) m->dispose();
    }
};

TEST_F(DressRulesTest, ATapFollowsTheTypeAndExclusionRules) {
    usualPlayer();
    struct Case {
        const char* what;
        Ids start;
        ApparelType panel;
        std::int32_t suitId;
        std::int32_t tap;
        Ids edited;
        std::int32_t suitAfter;
        std::vector<std::string> skins;
    };
    // Kept pieces stay in order and the tapped one goes last: 12 on {11, 31} drops 11, also type
    // 1, and gives {31, 12}. Piece 21 excludes types 3 and 4, so 31 and 41 go, and no default coat
    // s30 is added either. Tapping 31 over 21 keeps both, because 31 excludes nothing. Default
    // skins follow the worn ones. A single piece leaves suitId alone, even when the suit is broken
    // up; taking the suit off sets it to -1.
    const Case cases[] = {
        {"a worn piece comes off; the default hair shows",
         {11, 31},
         ApparelType::HairStyle,
         901,
         11,
         {31},
         901,
         {"s31", "s10"}},
        {"a piece of a worn type replaces it",
         {11, 31},
         ApparelType::HairStyle,
         901,
         12,
         {31, 12},
         901,
         {"s31", "s12"}},
        {"a dress rules out coats and underwaists",
         {11, 31, 41},
         ApparelType::Dress,
         0,
         21,
         {11, 21},
         0,
         {"s11", "s21"}},
        {"types compare as numbers", {61}, ApparelType::Glove, 0, 62, {62}, 0, {"s62", "s10", "s30"}},
        {"only the new piece's exclusions apply",
         {21},
         ApparelType::Coat,
         0,
         31,
         {21, 31},
         0,
         {"s21", "s31", "s10"}},
        {"the suit that is on comes off with everything",
         {11, 31, 41},
         ApparelType::Suit,
         901,
         901,
         {},
         -1,
         {"s10", "s30"}},
        {"another suit replaces every piece",
         {11, 31, 41},
         ApparelType::Suit,
         901,
         902,
         {12, 21},
         902,
         {"s12", "s21"}},
    };
    for (const auto& c : cases) {
        auto m = model();
        m->currentApparelList = c.start;
        // With Suit selected the tapped id is a suit's, otherwise a piece's; 901 is only
        // meaningful under Suit.
        m->currentselType = c.panel;
        m->suitId = c.suitId;
        int redraws = 0;
        m->onDisplayUI = [&] { ++redraws; };
        m->putOn(c.tap);
        EXPECT_EQ(m->currentApparelList, c.edited) << c.what;
        EXPECT_EQ(m->suitId, c.suitAfter) << c.what;
        EXPECT_EQ(m->spineSkins, c.skins) << c.what;
        EXPECT_EQ(redraws, 1) << c.what;  // the preview is redrawn in the same tap
    }
}

TEST_F(DressRulesTest, PuttingOnAnUnreadPieceMarksItRead) {
    usualPlayer();
    // The dot comes from the push alone; no model exists yet.
    EXPECT_TRUE(dotShown(12));
    auto m = model();
    m->currentselType = ApparelType::HairStyle;
    m->putOn(12);
    const auto sent = lastSent<moraline::ReadApparelReq>(ProtoColID::S_READ_APPAREL);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Ids(sent->apparelid().begin(), sent->apparelid().end()), Ids{12});
    // The flag and the dot change without any reply being delivered.
    EXPECT_TRUE(roles->getAppareData(12)->read());
    EXPECT_FALSE(dotShown(12));
    // The edit goes from {31, 12} to {31} and then to {31, 11}; the one request counted is still
    // the first tap's.
    m->putOn(12);  // off
    m->putOn(11);  // read already: nothing more is sent
    EXPECT_EQ(sentCount(ProtoColID::S_READ_APPAREL), 1u);
}

TEST_F(DressRulesTest, TheWornListGivesTheSuitAndRefillsAnEmptyEdit) {
    usualPlayer();
    auto m = model();
    EXPECT_EQ(m->originalApparelList, (Ids{11, 31}));
    EXPECT_EQ(m->currentApparelList, (Ids{11, 31}));
    EXPECT_EQ(m->suitId, 901);
    EXPECT_EQ(m->spineSkins, (std::vector<std::string>{"s11", "s31"}));

    wearList({41});  // no suit: the toggle stays
    EXPECT_EQ(m->suitId, 901);
    EXPECT_EQ(m->currentApparelList, (Ids{11, 31}));  // the edit is kept

    m->currentselType = ApparelType::Suit;
    // The push of 41 left suitId at 901, so this tap counts as taking that suit off and empties
    // the edit. Only an empty edit is refilled by the next push.
    m->putOn(901);
    EXPECT_TRUE(m->currentApparelList.empty());
    wearList({12, 21});
    EXPECT_EQ(m->currentApparelList, (Ids{12, 21}));
    EXPECT_EQ(m->suitId, 902);

    wearList({41});
    EXPECT_EQ(model()->suitId, 0);  // a fresh model with no matching suit
}

TEST_F(DressRulesTest, OnlyAChangedSetIsSavedAndARefusalRestoresTheWornSet) {
    usualPlayer();
    auto m = model();
    // The same pieces in another order are no change, so nothing is sent.
    m->currentApparelList = {31, 11};
    EXPECT_FALSE(m->hasChanged());
    m->ChangeApparelReq();
    EXPECT_FALSE(sentAny(ProtoColID::S_CHANGE_APPAREL_WEAR));

    m->currentselType = ApparelType::HairStyle;
    m->putOn(12);
    EXPECT_TRUE(m->hasChanged());
    m->ChangeApparelReq();
    const auto sent = lastSent<moraline::ChangeApparelReq>(ProtoColID::S_CHANGE_APPAREL_WEAR);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Ids(sent->apparelnos().begin(), sent->apparelnos().end()), (Ids{31, 12}));

    // Any edit is dropped here: a nonzero ret brings back the worn {11, 31} along with its skins.
    moraline::ChangeApparelResp refused;
    refused.set_ret(5);
    deliver(ProtoColID::S_CHANGE_APPAREL_WEAR, refused);
    EXPECT_EQ(m->currentApparelList, (Ids{11, 31}));
    EXPECT_EQ(m->spineSkins, (std::vector<std::string>{"s11", "s31"}));
    // The tips window may be missing or show another text; only the "saved" tip is ruled out.
    auto* tip = ui->GetGameWindow(vell::ui::ViewType::TipsWindow);
    EXPECT_FALSE(tip && tip->isShown &&
                 engine::ui::probe::dump(*tip->gui()).find("saved") != std::string::npos);

    m->saveAtonce = true;
    // From {11, 31} this gives {31, 12} again, and putOn sends it without a ChangeApparelReq call:
    // the second request in all.
    m->putOn(12);  // saved at once
    EXPECT_EQ(sentCount(ProtoColID::S_CHANGE_APPAREL_WEAR), 2u);
    moraline::ChangeApparelResp saved;
    saved.set_ret(0);
    deliver(ProtoColID::S_CHANGE_APPAREL_WEAR, saved);
    frames(5);
    tip = ui->GetGameWindow(vell::ui::ViewType::TipsWindow);
    ASSERT_TRUE(tip && tip->isShown);
    EXPECT_NE(engine::ui::probe::dump(*tip->gui()).find("saved"), std::string::npos);
    EXPECT_TRUE(m->hasChanged());  // until the server pushes the worn list
}

TEST_F(DressRulesTest, PanelsListOwnedShownPiecesAndCompleteSuits) {
    usualPlayer();
    auto m = model();
    ASSERT_EQ(m->menuDataList->size(), 3u);
    // A menu collects the dots of unread owned pieces of its types. 12 is hair and also part of
    // suit 902, so it marks two entries; 21 and 31 are read, so the middle one has none.
    EXPECT_EQ((*m->menuDataList)[0].redNames, std::vector<std::string>{"FixClothes12"});
    EXPECT_TRUE((*m->menuDataList)[1].redNames.empty());
    EXPECT_EQ((*m->menuDataList)[2].redNames, std::vector<std::string>{"FixClothes12"});  // suit 902

    // Asking for a panel also selects its type, which the next putOn relies on.
    const auto hair = m->getApparePanelData(ApparelMenuType::HairStyle);
    EXPECT_EQ(m->currentselType, ApparelType::HairStyle);
    ASSERT_TRUE(hair.listData);
    ASSERT_EQ(hair.listData->size(), 2u);  // 71 is hidden
    EXPECT_EQ((*hair.listData)[0].id, 11);
    EXPECT_TRUE((*hair.listData)[0].isSel);
    EXPECT_FALSE((*hair.listData)[1].isSel);
    EXPECT_EQ((*hair.listData)[1].redNames, std::vector<std::string>{"FixClothes12"});
    // Two shown pieces, 11 and 12, out of the four hair rows 10, 11, 12 and 71.
    EXPECT_EQ(hair.numLabel, "2/4");  // hidden and unowned rows count

    // A menu of several types returns no list; it fills secondMenuDataList in the order of "2,3",
    // so the coat is second.
    const auto two = m->getApparePanelData(ApparelMenuType::Dress);
    EXPECT_EQ(two.type, ApparelType::All);
    EXPECT_FALSE(two.listData);
    ASSERT_EQ(m->secondMenuDataList->size(), 2u);
    EXPECT_EQ((*m->secondMenuDataList)[1].type, ApparelType::Coat);

    const auto suits = m->getApparePanelData(ApparelMenuType::Suit);
    EXPECT_EQ(suits.type, ApparelType::Suit);
    ASSERT_EQ(suits.listData->size(), 2u);  // 903 has no pieces
    EXPECT_TRUE((*suits.listData)[0].isSel);
    // The total counts 903 too, though it isn't listed.
    EXPECT_EQ(suits.numLabel, "2/3");
}

}  // namespace
