#include <gtest/gtest.h>

#include "game/tasks/chat/ScrollTextInfo.h"
#include "tests/game/tasks/ChatFixture.h"

namespace {

using Dir = ScrollTextInfo::MoveDirection;

class MarqueeTest : public chattest::ChatFixture {
  protected:
    MarqueeTest() {
        startChat();
        object = engine::ui::Ui::get().factory().createFromUrl(Bnd::game::UIScrollText::URL);
        strip = object ? object->as<ScrollTextInfo>() : nullptr;
        if (strip) strip->setSize(300, 30);
    }
    // Steps of dt seconds until the strip stops; the texts in the order they were shown, each with the
    // number of steps it was on screen.
    std::vector<std::string> play(float dt = 0.05f, int limit = 5000) {
        std::vector<std::string> shown;
        for (int i = 0; i < limit && strip->m_isPlay; ++i) {
            const std::string text = strip->txt_msg->text();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            strip->update(dt);
        }
        return shown;
    }

    std::unique_ptr<engine::ui::UiObject> object;
    ScrollTextInfo* strip = nullptr;
};

TEST_F(MarqueeTest, ComponentIsTheMarqueeAndTextsPlayByPriority) {
    ASSERT_NE(strip, nullptr);
    strip->AddMessage("first", 1, Dir::toLeft, 2, 0, 0);
    strip->AddMessage("second", 1, Dir::toLeft, 2, 1, 0);
    strip->AddMessage("third", 1, Dir::toLeft, 2, 2, 0);
    EXPECT_FLOAT_EQ(strip->m_speed, 200);
    EXPECT_FLOAT_EQ(strip->txt_msg->x(), 300);
    EXPECT_EQ(play(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(strip->m_isScrolling);
    EXPECT_TRUE(strip->infoList.empty());
}

TEST_F(MarqueeTest, ALaterUrgentTextWaitsForTheMovingOne) {
    ASSERT_NE(strip, nullptr);
    strip->AddMessage("five", 1, Dir::toLeft, 2, 5, 0);
    strip->update(0.05f);
    strip->AddMessage("seven", 1, Dir::toLeft, 2, 7, 0);
    strip->AddMessage("zero", 1, Dir::toRight, 2, 0, 0);
    EXPECT_EQ(strip->txt_msg->text(), "five");
    EXPECT_EQ(play(), (std::vector<std::string>{"five", "zero", "seven"}));
}

TEST_F(MarqueeTest, LoopsPausesAndWideTexts) {
    ASSERT_NE(strip, nullptr);
    const std::string wide(200, 'w');
    strip->AddMessage(wide, 2, Dir::toLeft, 10, 0, 0.5f);
    const float width = strip->txt_msg->width();
    ASSERT_GT(width, 300);
    int crossings = 0, steps = 0;
    float leftmost = 300;
    while (strip->m_curCount < 2 && steps++ < 10000) {
        const int before = strip->m_curCount;
        strip->update(0.01f);
        leftmost = std::min(leftmost, strip->txt_msg->x());
        crossings += strip->m_curCount - before;
    }
    EXPECT_EQ(crossings, 2);
    // It leaves only once its right edge has passed the left edge.
    EXPECT_LE(leftmost, -width);
    // The pause of 0.5 s, then the text is loaded once more and the queue empties.
    for (int i = 0; i < 49; ++i) strip->update(0.01f);
    EXPECT_EQ(strip->m_curCount, 2);
    strip->update(0.02f);
    EXPECT_EQ(strip->m_curCount, 0);
    EXPECT_TRUE(strip->infoList.empty());
    EXPECT_TRUE(strip->m_isPlay);

    // With no pause the next text follows on the first step after the last crossing.
    MarqueeTest::play(0.01f);
    strip->AddMessage("a", 1, Dir::toRight, 100, 0, 0);
    strip->AddMessage("b", 1, Dir::toRight, 100, 1, 0);
    while (strip->m_curCount < 1) strip->update(0.001f);
    strip->update(0.001f);
    EXPECT_EQ(strip->txt_msg->text(), "b");
}

TEST_F(MarqueeTest, DisposingEmptiesTheQueue) {
    ASSERT_NE(strip, nullptr);
    strip->AddMessage("a", 1, Dir::toLeft, 2, 0, 0);
    strip->AddMessage("b", 1, Dir::toLeft, 2, 0, 0);
    strip->dispose();
    EXPECT_TRUE(strip->infoList.empty());
    EXPECT_FALSE(strip->m_isPlay);
}

}  // namespace
