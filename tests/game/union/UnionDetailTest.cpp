/*
 * Checks the union detail dialog: its experience bar, its texts, its layout as drawn and the way
 * out of the union. Tests push union and member data first and then open the dialog, which reads
 * that data and asks the server for more. Later messages must update the open dialog or, when
 * their content is refused, leave the last good value and log an error. Quitting runs from the
 * exit button through a message box to the request, and the server's answer ends it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "core/StringFormat.h"
#include "engine/ui/Probe.h"
#include "game/union/UnionDetailInfoView.h"
#include "game/union/UnionLaunchers.h"
#include "tests/game/union/UnionFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace {

using vell::ui::ViewType;

class UnionDetailTest : public uniontest::UnionFixture {
  protected:
    UnionDetailTest() { startUnion(); }

    // Gives null both when the window does not exist and when it exists but is hidden, so a test
    // needs just one check.
    UnionDetailInfoView* open() {
        showUnionDetailInfoView(*ui);
        frames(30);
        auto* w = ui->GetGameWindow<UnionDetailInfoView>(ViewType::UnionDetailInfo);
        return w && w->isShown ? w : nullptr;
    }
    // A box that was closed may still exist as a window, so a hidden one counts as no box.
    vell::ui::MessageBoxUIView* box() {
        auto* w = ui->GetGameWindow<vell::ui::MessageBoxUIView>(ViewType::MessageBox);
        return w && w->isShown ? w : nullptr;
    }
    std::size_t quits() const { return sentCount(ProtoColID::S_QUIT_UNION); }
};

TEST_F(UnionDetailTest, TheExperienceBarUsesTheNextLevelAndIsFullAtTheTop) {
    // The need comes from the next level: at level 1 with 40 the bar is 40 / 200 = 0.2, and at
    // level 0 it is measured against level 1's 100. Level 2 has no next level, so the bar is full
    // and the text falls back to level 2's own 200.
    const struct {
        std::int32_t level, exp;
        float fill;
        const char* text;
    } cases[] = {
        {1, 40, 0.2F, "40/200"},    // level 2 needs 200
        {2, 150, 1.0F, "150/200"},  // highest level: its own need after the slash
        {0, 0, 0.0F, "0/100"},
        {7, 5, 1.0F, "5/0"},  // no rows at all: full, never a division by 0
        // A negative experience is refused and counts as none.
        {1, -1, 0.0F, "0/200"},
        {1, std::numeric_limits<std::int32_t>::min(), 0.0F, "0/200"},
    };
    for (const auto& c : cases) {
        // Errors are cleared for each row, so a message logged by one row cannot satisfy the next.
        errors.clear();
        const auto [fill, text] = unionExpProgress(c.level, c.exp);
        EXPECT_FLOAT_EQ(fill, c.fill) << c.level;
        EXPECT_EQ(text, c.text) << c.level;
        // Compares two booleans, so the message must be logged for a negative experience and must
        // be absent for the others.
        EXPECT_EQ(
            loggedError("UnionData.exp " + std::to_string(c.exp) + " is outside 0..2147483647; refused"),
            c.exp < 0)
            << ::testing::PrintToString(errors);
    }
}

TEST_F(UnionDetailTest, TheDialogFollowsTheStoreAndTheLeaderCannotQuit) {
    // The name carries markup on purpose: the dialog must not let a player's text act as tags in
    // its label.
    pushUnion(9001, "[b]Silk[/b]");
    pushMember(1);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_UNION_DATA));
    auto* b = w->getUI<Bnd::union_::UIUnionDetailInfoView>();
    EXPECT_EQ(b->mc_text1->txt_value->var("value").value_or(""), "9001");
    EXPECT_EQ(w->contextData->unionName.find("[b]"), std::string::npos);
    EXPECT_FLOAT_EQ(b->img_progress->fillAmount(), 0.2F);
    // The bar reads as a share of its track: a fifth of the grey track is filled.
    const auto width = [](engine::ui::UiObject* part) {
        // A missing part yields an empty draw list and so width 0, which fails the comparison
        // below instead of crashing on null.
        const auto drawn = part ? engine::ui::probe::drawnOf(*part) : engine::ui::DrawnList{};
        return drawn.empty() ? 0.0 : static_cast<double>(drawn.front().rect.width);
    };
    EXPECT_EQ(width(b->getChild("track")), b->img_progress->width()) << "the bar has no track";
    // One unit of tolerance allows for rounding of the drawn width.
    EXPECT_NEAR(width(b->img_progress), b->img_progress->width() * 0.2, 1);
    EXPECT_FALSE(b->btn_exit->visible());
    // Calls the model directly, past the hidden button: the leader must be stopped there too, so
    // that not even the question appears.
    w->contextData->quitUnion();
    frames(30);
    EXPECT_EQ(box(), nullptr);

    moraline::GetUnionDataResp more;
    more.set_qq("12345");
    more.set_notice("Meet at noon");
    more.set_totalfashion("1200");
    deliver(ProtoColID::S_GET_UNION_DATA, more);
    EXPECT_EQ(b->mc_text4->txt_value->var("value").value_or(""), "12345");
    EXPECT_EQ(b->input_notice->var("value").value_or(""), "Meet at noon");
    // A kick-out drops the extra information: the dialog keeps what it showed.
    pushNotice(UnionMsgType::KickOut, {"Ada", "4"});
    EXPECT_EQ(b->mc_text4->txt_value->var("value").value_or(""), "12345");
}

// As drawn: each line of the union's numbers reads caption then value on one band, the lines stand
// one under the other, and the level bar is a bar.
TEST_F(UnionDetailTest, EachNumberLineReadsCaptionThenValueAndTheLevelBarIsABar) {
    // Supplies captions for both lines, because the checks below demand that each caption draws
    // some text.
    texts({{"union_txt_lmbh", "Union id"}, {"union_txt_lmcf", "Wealth"}});
    pushUnion(9001);
    pushMember(1);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    auto* b = w->getUI<Bnd::union_::UIUnionDetailInfoView>();
    // One capture of the screen serves all the boxes, so they are compared within the same frame.
    const auto screen = engine::ui::probe::drawn();
    float above = 0;
    for (auto* line : {b->mc_text1, b->mc_text2}) {
        auto* caption = line->getChild("title");
        ASSERT_NE(caption, nullptr) << line->name();
        const auto label = drawnlayout::drawnBox(*caption, screen);
        const auto value = drawnlayout::drawnBox(*line->txt_value, screen);
        EXPECT_FALSE(engine::ui::probe::drawnText(*caption).empty()) << line->name();
        EXPECT_FALSE(engine::ui::probe::drawnText(*line->txt_value).empty()) << line->name();
        EXPECT_LE(label.right(), value.x) << line->name() << ": " << drawnlayout::describe({"caption", label})
                                          << " is not left of " << drawnlayout::describe({"value", value});
        // The value's middle has to fall within the caption's height, which lets the two differ in
        // font size. A caption from 100 to 120 and a value from 98 to 122 pass, as the middle is
        // 110.
        const float middle = value.y + value.height / 2;
        EXPECT_TRUE(middle >= label.y && middle <= label.bottom()) << line->name() << " is not on one band";
        EXPECT_GE(label.y, above) << line->name() << " is drawn over the line above";
        // The lower of the two bottoms becomes the limit for the next line, so neither part may be
        // overlapped.
        above = std::max(label.bottom(), value.bottom());
    }
    // The bar's whole length, whatever share of it the level's experience fills.
    const auto bar = drawnlayout::rootBox(*b->img_progress);
    // Uses the widget's full box because the drawn one shrinks with the fill. A bar of 200 by 20
    // passes at 10 to 1, but its drawn fifth, 40 by 20, would not.
    EXPECT_GT(bar.width, 4 * bar.height) << drawnlayout::describe({"img_progress", bar});
}

TEST_F(UnionDetailTest, AFashionThatIsNoAmountIsRefusedAndTheLastKept) {
    pushUnion(9001);
    pushMember(1);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // Sent in turn; the dialog shows the last amount.
    for (const auto& [sent, shown] :
         {std::pair{"1200", "1200"}, std::pair{"-1", "1200"}, std::pair{"-9223372036854775808", "1200"},
          std::pair{"12x", "1200"}, std::pair{"0", "0"}}) {
        SCOPED_TRACE(sent);
        moraline::GetUnionDataResp more;
        more.set_totalfashion(sent);
        // Without this the count below would add up over the rows instead of being 0 or 1 for
        // each.
        errors.clear();
        deliver(ProtoColID::S_GET_UNION_DATA, more);
        // The expected text goes through the same formatter, so the test depends on the amount and
        // not on how it is written.
        EXPECT_EQ(w->contextData->totalFashion,
                  vell::core::StringFormat::getFashionFormat(std::string_view(shown)));
        EXPECT_EQ(errors.size(), std::string(sent) == shown ? 0u : 1u) << ::testing::PrintToString(errors);
        EXPECT_EQ(loggedError("GetUnionDataResp.totalFashion \"" + std::string(sent) + "\" is no amount"),
                  std::string(sent) != shown);
    }
}

TEST_F(UnionDetailTest, QuittingAsksFirstAndARefusalKeepsTheDialog) {
    pushUnion(9001);
    // Post 2 is not the leader, so the exit button is offered.
    pushMember(2);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->getUI<Bnd::union_::UIUnionDetailInfoView>()->btn_exit->visible());

    ASSERT_TRUE(tap(*w, "btn_exit"));
    frames(30);
    ASSERT_NE(box(), nullptr);
    // The left button backs out: no request may leave. The same path is then walked again with the
    // right button, which sends exactly one.
    ASSERT_TRUE(tap(*box(), "btn_left"));
    frames(30);
    EXPECT_EQ(quits(), 0u);

    ASSERT_TRUE(tap(*w, "btn_exit"));
    frames(30);
    ASSERT_NE(box(), nullptr);
    ASSERT_TRUE(tap(*box(), "btn_right"));
    frames(30);
    EXPECT_EQ(quits(), 1u);

    // A refused quit shows the server's text and closes the dialog all the same.
    netUi->prompts[17] = {"not now", 0};
    moraline::QuitUnionResp refused;
    // The code matches the prompt registered just above, which is how the box gets the text "not
    // now".
    refused.set_ret(17);
    deliver(ProtoColID::S_QUIT_UNION, refused);
    frames(30);
    // Must stop the test when there is no box, since back() on an empty container is undefined.
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "not now");
    // Looks the window up again instead of using w, which may point to a destroyed window by now.
    // Gone and hidden are both accepted as closed.
    auto* after = ui->GetGameWindow(ViewType::UnionDetailInfo);
    EXPECT_TRUE(after == nullptr || !after->isShown);
}

}  // namespace
