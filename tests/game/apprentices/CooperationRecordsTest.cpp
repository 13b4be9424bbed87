/*
 * Drives the cooperation records window, the success window and the entrepreneurship main screen
 * from outside, the way a player and a server would. A test opens a window through its launcher,
 * delivers protobuf answers under their protocol ids, lets frames pass, and then reads labels,
 * pictures and drawn parts back from the bound package objects. The record() helper supplies the
 * same two sides throughout, so tests vary the names and the gain. Answers have to follow the
 * opening of the window that listens for them, and frames have to pass before a newly shown window
 * is looked up. The last test reopens the windows in a sweep that fails on lookup warnings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/Language.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationRecordViews.h"
#include "game/apprentices/EntrepreneurshipMainView.h"
#include "model/TalkDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/apprentices/JourneyFixture.h"
#include "tests/ui/DrawnScript.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/GameSystem.h"

namespace {

using journeytest::JourneyFixture;
using vell::ui::ViewType;

// Hour, minute and second are single digits on purpose of the checks below: the records window
// writes them unpadded as 9:7:2, the success window padded as 09:07:02, so a mix-up of the two
// formats shows.
constexpr std::int32_t kMarch5th = 1614935222;  // 2021-03-05 09:07:02 UTC, the fixture's zone

// Registers pictures, texts and characters first and starts the journey last, so the tests begin
// with this data already in place.
struct CooperationRecordsTest : JourneyFixture {
    CooperationRecordsTest() {
        // The grown figures of the fixture's two apprentices.
        for (const char* path : {"ui/hero/image/img_5001_2", "ui/hero/image/img_5002_2"}) picture(path);
        // The two title texts differ in prefix and in number. Apprentice 5001 with title 2 reads
        // male_title_2, "Stylist", and 5002 with title 1 reads female_title_1, "Model", so a swap
        // of the sides or of the titles changes the text.
        texts({{"apprentice_txt_hzf", "Partner"},
               {"apprentice_txt_hzrq", "Date"},
               {"apprentice_txt_hzcg", "Success"},
               {"txt_shishangli", "Fashion"},
               {"male_title_2", "Stylist"},
               {"female_title_1", "Model"}});
        characters({{5001, 1, 3}, {5002, 2, 3}});
        startJourney();
    }
    // Builds a complete record by value, so a caller can deliver it, copy it into a reply or hand
    // it to a launcher. The gain stays 64 bits wide so that tests can pass values beyond an int.
    static moraline::CooperationRecordData record(const char* mine, const char* theirs, std::int64_t added) {
        moraline::CooperationRecordData r;
        // Fills one side. The cooperation id is derived from the apprentice number, 5001 giving
        // 50010 and 5002 giving 50020, which keeps the two sides apart.
        auto fill = [](moraline::CooperationInfo& side, const char* name, std::int32_t no, std::int32_t title,
                       const char* owner, std::int64_t fashion) {
            side.set_cooperationname(name);
            side.set_apprenticeno(no);
            side.set_title(title);
            side.set_nickname(owner);
            side.set_fashion(fashion);
            side.set_cooperationid(no * 10);
        };
        // The fashion figures 900 and 700 differ from each other and from the gains used in the
        // tests, so a label that reads the wrong field cannot pass by chance.
        fill(*r.mutable_selfinfo(), mine, 5001, 2, "Me", 900);
        fill(*r.mutable_otherinfo(), theirs, 5002, 1, "Rival", 700);
        r.set_addfashion(added);
        r.set_cooperationtime(kMarch5th);
        r.set_read(false);
        return r;
    }
    // The text a field shows through its "label" variable.
    static std::string labelAt(vell::ui::UIWindowBase& window, std::string_view path) {
        // The cast turns both a wrong path and an object that is no text field into null, reported
        // as "<missing>". A field that exists but has no label variable gives an empty string, so
        // a failure message tells the two apart.
        auto* field = dynamic_cast<engine::ui::TextField*>(window.getButton(std::string(path)));
        return field ? field->var("label").value_or("") : std::string("<missing>");
    }
    template <class W>
    W* shownWindow(ViewType id) {
        // Gives null for a window that does not exist and also for one that exists but is hidden.
        // Tests that must rule out even a hidden window ask GetGameWindow directly.
        auto* window = ui->GetGameWindow<W>(id);
        return window && window->isShown ? window : nullptr;
    }
};

TEST_F(CooperationRecordsTest, TheRecordsWindowAsksOnceAndShowsTheChosenRecordSideBySide) {
    showEntrepreneurshipAlready(*ui);
    frames(10);
    auto* window = shownWindow<EntrepreneurshipAlreadyView>(ViewType::EntrepreneurshipAlready);
    ASSERT_NE(window, nullptr);
    const auto asked = lastSent<moraline::CooperationRecordReq>(ProtoColID::S_GET_COOPERATION_RECORD);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->lastcooperationtime(), 0);

    // The empty answer comes first and the filled one after it to the same open window, which
    // shows that an empty answer does not stop the window from taking a later one.
    deliver(ProtoColID::S_GET_COOPERATION_RECORD, moraline::CooperationRecordResp{});
    EXPECT_EQ(window->contextData->listCount, 0) << "an empty answer shows title and background only";

    moraline::CooperationRecordResp reply;
    *reply.add_record() = record("Lina", "Nova", 100);
    *reply.add_record() = record("Mira", "Zoe", 200);
    deliver(ProtoColID::S_GET_COOPERATION_RECORD, reply);
    frames(5);
    ASSERT_EQ(window->contextData->listCount, 2);
    EXPECT_EQ(labelAt(*window, "txt_myName"), "Lina") << "the first row is chosen";
    EXPECT_EQ(labelAt(*window, "txt_targetName"), "Nova");
    // The partner line joins the language text with the other side's nickname, while
    // txt_targetName above shows that side's cooperation name. "Rival" and "Nova" differ to keep
    // these two fields distinguishable.
    EXPECT_EQ(labelAt(*window, "txt_coopName"), "Partner:Rival");
    EXPECT_EQ(labelAt(*window, "txt_coopTime"), "Date:2021-3-5   9:7:2");
    EXPECT_EQ(labelAt(*window, "txt_myFashionNum"), "900");

    auto* binding = window->getUI<Bnd::apprentice::UIEntrepreneurshipAlreadyView>();
    // The child count is asserted before getChildAt(0) and getChildAt(1) are used, since the
    // checks below dereference both rows.
    ASSERT_EQ(binding->list_hero->numChildren(), 2);
    // The background, both sides' pictures and the rows' heads.
    const auto& rows = *window->contextData->apprenticeList;
    EXPECT_EQ(backgroundOf(binding->mc_bg), window->contextData->bgImage);
    EXPECT_EQ(pictureIn(*window, binding->heroMC1, "loader_img"), rows[0].selfImage);
    EXPECT_EQ(pictureIn(*window, binding->heroMC2, "loader_img"), rows[0].otherImage);
    EXPECT_EQ(pictureIn(*window, binding->list_hero->getChildAt(1), "com_headIcon.img_head"),
              rows[1].apprenticeIcon);
    auto* first = binding->list_hero->getChildAt(0);
    auto* second = binding->list_hero->getChildAt(1);
    EXPECT_TRUE(drawsPart(first, "selFrame")) << "the chosen row is not drawn chosen";
    EXPECT_FALSE(drawsPart(second, "selFrame"));
    // No frames pass between this click and the checks, so the choice has to update the labels and
    // both selection frames within the click itself.
    ASSERT_TRUE(engine::ui::probe::click(*second));
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->txt_myName), "Mira");
    EXPECT_FALSE(drawsPart(first, "selFrame"));
    EXPECT_TRUE(drawsPart(second, "selFrame"));
    EXPECT_EQ(window->count, 1);
    // Blanking the label makes a refill visible. If clicking the already chosen row filled the
    // page again, "Mira" would come back here; an empty label shows that the click was ignored.
    binding->txt_myName->setVar("label", "");
    ASSERT_TRUE(engine::ui::probe::click(*second));
    EXPECT_EQ(binding->txt_myName->var("label").value_or(""), "") << "the chosen row again changes nothing";
}

TEST_F(CooperationRecordsTest, TheSuccessShowsBothSidesAndCallsItsOpenerOnceWhenLeft) {
    // Both ways out are tried, each on a newly opened window with its own counter. The callback
    // holds that counter by reference, so it has to run within the round, which the frames after
    // the tap allow for.
    for (const char* button : {"btn_ok", "btn_back"}) {
        int called = 0;
        showEntrepreneurshipSuccess(*ui, record("Lina", "Nova", 1200), [&called] { ++called; });
        frames(10);
        auto* window = shownWindow<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess);
        ASSERT_NE(window, nullptr) << button;
        EXPECT_EQ(labelAt(*window, "txt_fashionNum"), "+1200");
        EXPECT_EQ(labelAt(*window, "txt_time"), "2021-03-05   09:07:02");
        EXPECT_EQ(labelAt(*window, "mc_myInfo.txt_name"), "Me");
        EXPECT_EQ(labelAt(*window, "mc_myInfo.txt_value2"), "Stylist");
        // On each side txt_name holds the player's nickname, txt_value1 the cooperation name,
        // txt_value2 the title text and txt_value3 the side's own fashion. The gain of 1200
        // appears apart from these in txt_fashionNum.
        EXPECT_EQ(labelAt(*window, "mc_partnerInfo.txt_value1"), "Nova");
        EXPECT_EQ(labelAt(*window, "mc_partnerInfo.txt_value2"), "Model");
        EXPECT_EQ(labelAt(*window, "mc_partnerInfo.txt_value3"), "700");
        auto* binding = window->getUI<Bnd::apprentice::UIEntrepreneurshipSuccessView>();
        EXPECT_EQ(backgroundOf(binding->mc_bg), window->contextData->bgImage);
        EXPECT_EQ(pictureIn(*window, binding->heroMC1, "loader_img"), window->contextData->myImg);
        EXPECT_EQ(pictureIn(*window, binding->heroMC2, "loader_img"), window->contextData->partnerImg);
        ASSERT_TRUE(tap(*window, button));
        frames(5);
        EXPECT_EQ(called, 1) << button;
    }

    // The windows of the loop are torn down first, so the opening by id starts without the record
    // and callback handed over in the last round.
    DestroyApprentice(*ui);
    frames(2);
    ui->ShowWindow(ViewType::EntrepreneurshipSuccess);  // by its id alone: no record, no callback
    frames(10);
    auto* bare = shownWindow<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess);
    ASSERT_NE(bare, nullptr);
    // Opened without a record, the window still has its context data, with an empty info list. Its
    // caption from the language table still shows, and btn_ok can be tapped although there is no
    // callback to run.
    ASSERT_NE(bare->contextData, nullptr);
    EXPECT_TRUE(bare->contextData->infoList.empty());
    EXPECT_EQ(labelAt(*bare, "txt_success"), "Success");
    EXPECT_TRUE(tap(*bare, "btn_ok"));
}

// A gain is accepted from 0 to 2147483647, both ends included. One more, 2147483648, would become
// -2147483648 if cut down to 32 bits; the window shows "+0" instead and one error names the field
// and the value.
TEST_F(CooperationRecordsTest, TheSuccessShowsAGainOutsideACountsRangeAsNone) {
    const struct {
        std::int64_t added;
        const char* shown;
        const char* refusal;  // empty: none
    } cases[] = {
        {0, "+0", ""},
        {2147483647, "+2147483647", ""},
        {2147483648, "+0", "CooperationRecordData.addFashion 2147483648 is outside 0..2147483647; refused"},
        {-1, "+0", "CooperationRecordData.addFashion -1 is outside"},
        {std::numeric_limits<std::int64_t>::max(), "+0", "addFashion 9223372036854775807 is outside"},
        {std::numeric_limits<std::int64_t>::min(), "+0", "addFashion -9223372036854775808 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        // Errors collected in earlier rounds are dropped, so the count of one below belongs to
        // this case alone.
        errors.clear();
        showEntrepreneurshipSuccess(*ui, record("Lina", "Nova", c.added), nullptr);
        frames(10);
        auto* window = shownWindow<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(labelAt(*window, "txt_fashionNum"), c.shown);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
            // Exactly one error is expected, so a value that is checked in two places and reported
            // twice fails here.
            EXPECT_EQ(errors.size(), 1u);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        // The window is torn down before the next case, so a label left from the previous gain
        // cannot satisfy the next check.
        DestroyApprentice(*ui);
        frames(2);
    }
}

// Both lists are requested when the main screen opens, failures first, and the failures are
// answered first too. Their window still has to wait: the successes come one by one, and the
// failures follow after the last is left.
TEST_F(CooperationRecordsTest, TheScreenPresentsEachUnreadSuccessInTurnThenTheFailures) {
    vellGameData::TC_SYSTEM_UNLOCK_ARRAY unlocks;
    auto* feature = unlocks.add_items();
    feature->set_id(static_cast<std::int32_t>(vell::ui::GameSystem::ApprenticeSys));
    feature->set_img("apprentice_npc");
    feature->set_unlock1("-1");
    vell::test::putTable(unlocks);
    showEntrepreneurshipMain(*ui);
    frames(5);
    const auto ids = sent();
    const auto failed = std::find(ids.begin(), ids.end(), ProtoColID::S_GET_COOPERATION_FAILED);
    const auto success = std::find(ids.begin(), ids.end(), ProtoColID::S_GET_COOPERATION_SUCCESS);
    // Both ids have to be found before the order is compared. A missing one would be the end
    // iterator, and the comparison would then say nothing about which request came first.
    ASSERT_NE(failed, ids.end());
    ASSERT_NE(success, ids.end());
    EXPECT_LT(failed, success) << "the failures are asked for first";
    auto* main = shownWindow<EntrepreneurshipMainView>(ViewType::EntrepreneurshipMain);
    ASSERT_TRUE(main && main->contextData);
    auto* bound = main->getUI<Bnd::apprentice::UIEntrepreneurshipMainView>();
    EXPECT_FALSE(main->contextData->bgImage.empty());
    EXPECT_EQ(backgroundOf(bound->com_bg), main->contextData->bgImage);
    EXPECT_EQ(pictureIn(*main, bound->com_heroImg, "loader_img"), main->contextData->heroImage);

    moraline::GetCooperationFailedResp failures;
    failures.add_data()->set_apprenticeno(5001);
    deliver(ProtoColID::S_GET_COOPERATION_FAILED, failures);
    moraline::GetCooperationSuccessResp successes;
    // The gains 100, 200 and 300 serve as marks: the names are the same in the three records, so
    // the label "+200" is what tells that the second one is showing.
    for (int added : {100, 200, 300}) *successes.add_record() = record("Lina", "Nova", added);
    deliver(ProtoColID::S_GET_COOPERATION_SUCCESS, successes);
    for (const char* shown : {"+100", "+200", "+300"}) {
        // Checked before each success, and by plain lookup, so a failures window that was created
        // early fails the test even if it is hidden.
        EXPECT_EQ(ui->GetGameWindow(ViewType::EntrepreneurshipRequestFaile), nullptr) << shown;
        frames(2);
        auto* window = shownWindow<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess);
        ASSERT_NE(window, nullptr) << shown;
        EXPECT_EQ(labelAt(*window, "txt_fashionNum"), shown);
        // Leaving one success is what brings the next. After the third tap no success remains, and
        // the failures window appears within two frames.
        ASSERT_TRUE(tap(*window, "btn_ok"));
    }
    frames(2);
    EXPECT_NE(ui->GetGameWindow(ViewType::EntrepreneurshipRequestFaile), nullptr);
    EXPECT_TRUE(apprentices->getUnReadCooperationSuccessList().empty()) << "handed out once";
}

TEST_F(CooperationRecordsTest, TheRecordsEntryOpensTheRecordsOnlyWhenThereAreSome) {
    showEntrepreneurshipMain(*ui);
    frames(5);
    auto* screen = shownWindow<EntrepreneurshipMainView>(ViewType::EntrepreneurshipMain);
    ASSERT_NE(screen, nullptr);
    auto* binding = screen->getUI<Bnd::apprentice::UIEntrepreneurshipMainView>();
    // The line means that there is no entrepreneurship record yet. It must be absent before the
    // tap, otherwise finding it after the empty answer would prove nothing.
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->com_enterMc).find("暂无创业记录"), std::string::npos);
    ASSERT_TRUE(tap(*screen, "com_enterMc.btn_already"));
    // The tap asks for the records, and the answer decides what follows: an empty one leaves the
    // main screen up with its notice, one with a record opens the records window and hides the
    // main screen.
    deliver(ProtoColID::S_GET_COOPERATION_RECORD, moraline::CooperationRecordResp{});
    frames(2);
    EXPECT_NE(engine::ui::probe::drawnText(*binding->com_enterMc).find("暂无创业记录"), std::string::npos)
        << "the entry does not tell that there is no record yet";
    EXPECT_EQ(ui->GetGameWindow(ViewType::EntrepreneurshipAlready), nullptr);
    EXPECT_TRUE(screen->isShown);

    // The same entry is tapped again after an empty answer, so the notice must not lock it.
    ASSERT_TRUE(tap(*screen, "com_enterMc.btn_already"));
    moraline::CooperationRecordResp one;
    *one.add_record() = record("Lina", "Nova", 100);
    deliver(ProtoColID::S_GET_COOPERATION_RECORD, one);
    frames(5);
    EXPECT_NE(shownWindow<EntrepreneurshipAlreadyView>(ViewType::EntrepreneurshipAlready), nullptr);
    EXPECT_FALSE(screen->isShown);
}

// The entries draw their labels from the language table; the package's own line for no record draws in
// the player's language and is drawn anew, in the open window, when the language switches.
TEST_F(CooperationRecordsTest, TheEntriesDrawTheirLabelsAndTheirCaptionsFollowTheLanguage) {
    texts({{"apprentice_btn_ycy", "In business"}, {"apprentice_btn_wcy", "Waiting"}});
    showEntrepreneurshipMain(*ui);
    frames(5);
    auto* screen = shownWindow<EntrepreneurshipMainView>(ViewType::EntrepreneurshipMain);
    ASSERT_NE(screen, nullptr);
    auto* entries = screen->getUI<Bnd::apprentice::UIEntrepreneurshipMainView>()->com_enterMc;
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*entries->btn_already), "In business");
    EXPECT_EQ(engine::ui::probe::drawnText(*entries->btn_notyet), "Waiting");

    ASSERT_TRUE(tap(*screen, "com_enterMc.btn_already"));
    deliver(ProtoColID::S_GET_COOPERATION_RECORD, moraline::CooperationRecordResp{});
    frames(2);
    // The drawn texts come joined by " | " in one string, so this comparison covers the order of
    // the three and also that nothing else is drawn in the entries.
    EXPECT_EQ(engine::ui::probe::drawnText(*entries), "In business | Waiting | 暂无创业记录");
    EXPECT_EQ(drawnscript::otherScriptDrawn(engine::ui::probe::drawnOf(*entries), "cn"),
              std::vector<std::string>{});

    // The two labels taken from the language table read the same after the switch, because the
    // fixture gave one text for each. The change therefore shows in the package's own line,
    // redrawn after a single frame.
    vell::core::Language::setLanguage(vell::core::LanguageType::HK);
    frames(1);
    EXPECT_EQ(engine::ui::probe::drawnText(*entries), "In business | Waiting | 暫無創業記錄");
    EXPECT_EQ(drawnscript::otherScriptDrawn(engine::ui::probe::drawnOf(*entries), "hk"),
              std::vector<std::string>{});
    // The language is shared by the whole process, so it is set back for the tests that follow.
    // The checks since the switch are EXPECTs, which do not leave the test, so a failed one cannot
    // skip this line.
    vell::core::Language::setLanguage(vell::core::LanguageType::CN);
}

TEST_F(CooperationRecordsTest, TheNewsLineKeepsTheLastTenLines) {
    struct Case {
        int messages;
        std::size_t lines;
        int first;
    };
    for (const auto& c : {Case{12, 10, 2}, Case{3, 3, 0}}) {
        auto list = std::make_shared<TalkDataMgr::MsgList>();
        for (int i = 0; i < c.messages; ++i) {
            moraline::TalkDataMsg m;
            m.set_content("line " + std::to_string(i));
            m.mutable_sender()->set_nickname("n");
            list->push_back(m);
        }
        // The list is set before the model is made, because the checks read msgList straight after
        // construction with no frame or message in between.
        TalkDataMgr::ListEntry::getProperty(TalkDataMgr::listKey(TalkType::Apprentice))->Value(list);
        const auto model = std::make_shared<EntrepreneurshipMainCxtData>();
        // The size is asserted first because front() and back() on an empty list would be
        // undefined.
        ASSERT_EQ(model->msgList.size(), c.lines) << c.messages;
        EXPECT_EQ(model->msgList.front(), "n:line " + std::to_string(c.first));
        EXPECT_EQ(model->msgList.back(), "n:line " + std::to_string(c.messages - 1));
        // Lines that were there at construction go directly into msgList; none is left waiting in
        // msgQue.
        EXPECT_TRUE(model->msgQue.empty());
        // The model is disposed before the next case puts another list under the same key.
        model->dispose();
    }
}

// The entrepreneurship main screen, the records with rows and the success over a record: no lookup into
// the package misses.
struct CooperationRecordsSweepTest : windowsweep::WindowSweep<CooperationRecordsTest> {};

TEST_F(CooperationRecordsSweepTest, TheRecordWindowsLookUpNothingTheirPackageLacks) {
    // Each entry pairs a window with a description and an opener. The openers deliver rows as
    // well, because a records window without rows would not exercise the lookups made for its row
    // items.
    const windowsweep::Shown shown[] = {
        {ViewType::EntrepreneurshipMain, "the main screen", [this] { showEntrepreneurshipMain(*ui); }},
        {ViewType::EntrepreneurshipAlready, "two records",
         [this] {
             showEntrepreneurshipAlready(*ui);
             moraline::CooperationRecordResp reply;
             *reply.add_record() = record("Lina", "Nova", 100);
             *reply.add_record() = record("Mira", "Zoe", 200);
             deliver(ProtoColID::S_GET_COOPERATION_RECORD, reply);
         }},
        {ViewType::EntrepreneurshipSuccess, "a record",
         [this] { showEntrepreneurshipSuccess(*ui, record("Lina", "Nova", 1200), nullptr); }},
    };
    openShown(shown);
    // Has to follow openShown(), so that the warnings raised while the three windows were opened
    // are counted.
    failOnWarnings();
}

}  // namespace
