/*
 * Opens the help window for a few table ids, compares the text it stores with the text it draws,
 * then closes it by its button and checks that it is gone. The cases run in one session, so each
 * has to end closed before the next id is opened.
 */
#include <gtest/gtest.h>

#include "game/tasks/HelpView.h"
#include "tests/game/tasks/ChatFixture.h"

namespace {

using vell::ui::ViewType;

class HelpViewTest : public chattest::ChatFixture {
  protected:
    HelpViewTest() { startChat(); }
};

TEST_F(HelpViewTest, TheEscapeBreaksTheLineAndARealBreakStays) {
    const struct {
        std::int32_t id;
        const char* text;
        const char* drawn;  // a carriage return breaks nothing and inks nothing
    } cases[] = {{1, "line one\n\rline two", "line one\nline two"},
                 {2, "first\nsecond", "first\nsecond"},
                 {3, "", ""}};
    for (const auto& c : cases) {
        ui->ShowWindow(ViewType::Help, std::vector<std::any>{c.id});
        frames(30);
        auto* window = ui->GetGameWindow<HelpView>(ViewType::Help);
        ASSERT_NE(window, nullptr) << c.id;
        EXPECT_EQ(window->contextData->title, "Help");
        auto* b = window->getUI<Bnd::common::UIHelpViewUI>();
        EXPECT_EQ(engine::ui::probe::storedText(*b->txt_text), c.text) << c.id;
        EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_text), c.drawn) << c.id;
        ASSERT_TRUE(tap(*window, "btn_close"));
        frames(30);
        EXPECT_EQ(ui->GetGameWindow(ViewType::Help), nullptr) << c.id;
    }
    // Id 3 has no table row: its window still opens, with empty text, and the miss is only logged.
    EXPECT_TRUE(loggedError("no TC_SYSTEM_HELP row 3"));
}

}  // namespace
