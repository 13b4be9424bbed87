/*
 * Opens the union password dialogs through their launchers, types into the bound inputs, taps
 * buttons by child name, and then checks the last message sent, the windows still shown and the
 * callbacks run. The first test checks the password pair function alone, with no window. Answers
 * reach a dialog either as a delivered message or by a direct call on its context data. Frames are
 * run after each opening or closing before a window is looked up again, and a hidden window counts
 * as closed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/union/UnionLaunchers.h"
#include "game/union/UnionPassWordViews.h"
#include "tests/game/union/UnionFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using vell::ui::ViewType;

TEST(UnionNewPassCheckTest, TheConfirmationComesFirstThenTheLength) {
    const struct {
        const char* pass;
        const char* sure;
        // Zero lets the pair through, and any other value names the rule that failed. "abc" with
        // "abd" breaks both rules yet gives 235, so equality has to be tested before length. Five
        // equal characters give 252, six give 0.
        std::int32_t code;
    } cases[] = {
        {"abc", "abd", 235},        // both wrong: only the mismatch shows
        {"abcdef", "abcdeF", 235},  // case counts
        {"abcde", "abcde", 252},
        {"abcdef", "abcdef", 0},
        {"      ", "      ", 0},  // blanks are sent unchanged
        {"", "", 252},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unionNewPassCheck(c.pass, c.sure), c.code) << c.pass << "/" << c.sure;
}

class UnionPassWordTest : public uniontest::UnionFixture {
  protected:
    // googletest builds a new fixture object for each test, so the union is started again before
    // each body runs.
    UnionPassWordTest() { startUnion(); }

    // A window that exists but is hidden gives null, just like one that was not found. Tests can
    // therefore read null as closed, and compare with an earlier pointer to prove that the same
    // window stayed open.
    template <class W>
    W* window(ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // Carries the return code and nothing else: 0 stands for an accepted change, and 9 or 241 for
    // a refused one.
    moraline::ChangeUnionPassResp resp(int ret) {
        moraline::ChangeUnionPassResp r;
        r.set_ret(ret);
        return r;
    }
};

TEST_F(UnionPassWordTest, TheChangeDialogSendsValidPasswordsAndClosesOnAnyAnswer) {
    showUnionChangePassWordView(*ui);
    frames(30);
    auto* w = window<UnionChangePassWordView>(ViewType::UnionChangePassWord);
    ASSERT_NE(w, nullptr);
    auto* b = w->getUI<Bnd::union_::UIUnionModifyPassWordView>();
    for (auto* input : {b->input_passWord1, b->input_passWord2, b->input_passWord3})
        EXPECT_TRUE(input->password());

    // The two new passwords agree but are one character short of the six that pass. The tap itself
    // must land, so that the missing message is due to the length and not to a missed button.
    b->input_passWord2->typeText("abcde");
    b->input_passWord3->typeText("abcde");
    ASSERT_TRUE(tap(*w, "btn_create"));
    EXPECT_FALSE(sentAny(ProtoColID::S_CHANGE_UNION_PASS));

    // Typing replaces what the input held: after "abcde" and then "abcdef" the message must carry
    // just "abcdef", not both strings joined.
    b->input_passWord2->typeText("abcdef");
    b->input_passWord3->typeText("abcdef");
    ASSERT_TRUE(tap(*w, "btn_create"));
    const auto sent = lastSent<moraline::ChangeUnionPassReq>(ProtoColID::S_CHANGE_UNION_PASS);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->oldpass(), "") << "an empty old password is sent as typed";
    EXPECT_EQ(sent->newpass(), "abcdef");
    // Checked after the send, so that anything logged on the way out is covered as well.
    EXPECT_FALSE(loggedAny("abcdef"));

    // A refused change (a wrong old password) shows the server's text and closes the dialog.
    netUi->prompts[241] = {"wrong password", 0};
    // The prompt text has to be registered under 241 before this answer arrives, because the box
    // is expected to show the text found by that code.
    deliver(ProtoColID::S_CHANGE_UNION_PASS, resp(241));
    frames(30);
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "wrong password");
    EXPECT_EQ(window<UnionChangePassWordView>(ViewType::UnionChangePassWord), nullptr);

    // Reopened, the three inputs start empty.
    showUnionChangePassWordView(*ui);
    frames(30);
    w = window<UnionChangePassWordView>(ViewType::UnionChangePassWord);
    ASSERT_NE(w, nullptr);
    // The binding is fetched again along with the window, as the earlier pointers belong to the
    // dialog that was closed.
    b = w->getUI<Bnd::union_::UIUnionModifyPassWordView>();
    for (auto* input : {b->input_passWord1, b->input_passWord2, b->input_passWord3})
        EXPECT_EQ(input->text(), "");
}

TEST_F(UnionPassWordTest, TheSetDialogRunsItsCallbackOnlyOnceAccepted) {
    int called = 0;
    // The callback holds a reference to the local counter, so the counter is declared before the
    // dialog that may call it.
    showUnionSetPassWordView(*ui, [&called] { ++called; });
    frames(30);
    auto* w = window<UnionSetPassWordView>(ViewType::UnionSetPassWord);
    ASSERT_NE(w, nullptr);
    auto* b = w->getUI<Bnd::union_::UIUnionSetPassWordView>();
    EXPECT_TRUE(b->input_passWord2->password());
    EXPECT_TRUE(b->input_passWord3->password());
    b->input_passWord2->typeText("velvet1");
    b->input_passWord3->typeText("velvet1");
    ASSERT_TRUE(tap(*w, "btn_create"));
    const auto sent = lastSent<moraline::ChangeUnionPassReq>(ProtoColID::S_CHANGE_UNION_PASS);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->oldpass(), "");
    EXPECT_EQ(sent->newpass(), "velvet1");

    // This refusal goes straight to the context data. Unlike the change dialog, the set dialog
    // must stay open: the same pointer comes back and the counter is still 0.
    w->contextData->ChangeUnionPassResp(resp(9));
    frames(30);
    EXPECT_EQ(window<UnionSetPassWordView>(ViewType::UnionSetPassWord), w);
    EXPECT_EQ(called, 0);

    // Sent to the dialog that was just refused, so it also proves that a refusal does not use up
    // the callback: the counter goes from 0 to exactly 1.
    w->contextData->ChangeUnionPassResp(resp(0));
    frames(30);
    EXPECT_EQ(window<UnionSetPassWordView>(ViewType::UnionSetPassWord), nullptr);
    EXPECT_EQ(called, 1);
}

TEST_F(UnionPassWordTest, ThePromptHandsOverWhatWasTypedAndItsCloseSendsNothing) {
    // A list tells "never called" from "called with an empty string", which a single string could
    // not.
    std::vector<std::string> given;
    vell::ui::UnionPassWordSureView(*ui, [&given](std::string p) { given.push_back(std::move(p)); });
    frames(30);
    auto* w = window<UnionPassWordSureView>(ViewType::UnionPassWordSure);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getUI<Bnd::union_::UIUnionPassWordSureView>()->input_passWord2->password());
    ASSERT_TRUE(tap(*w, "btn_close"));
    frames(30);
    EXPECT_TRUE(given.empty());
    EXPECT_EQ(window<UnionPassWordSureView>(ViewType::UnionPassWordSure), nullptr);

    vell::ui::UnionPassWordSureView(*ui, [&given](std::string p) { given.push_back(std::move(p)); });
    frames(30);
    w = window<UnionPassWordSureView>(ViewType::UnionPassWordSure);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tap(*w, "btn_create"));
    frames(2);
    // One empty string is expected, not an empty list: confirming calls back even when nothing was
    // typed, while closing does not.
    EXPECT_EQ(given, std::vector<std::string>{""}) << "an empty input is handed over as it is";
    EXPECT_EQ(window<UnionPassWordSureView>(ViewType::UnionPassWordSure), nullptr);
}

// As drawn: each password dialog draws its inputs one under the other inside its panel, and its
// confirm button below the last one.
TEST_F(UnionPassWordTest, EachPasswordDialogDrawsItsConfirmButtonBelowItsInputs) {
    const struct {
        ViewType id;
        // The launchers take different arguments, so each case wraps its own call in a function
        // without parameters.
        std::function<void()> show;
        std::vector<const char*> inputs;
    } cases[] = {
        {ViewType::UnionChangePassWord,
         [this] { showUnionChangePassWordView(*ui); },
         {"input_passWord1", "input_passWord2", "input_passWord3"}},
        {ViewType::UnionSetPassWord,
         [this] { showUnionSetPassWordView(*ui, [] {}); },
         {"input_passWord2", "input_passWord3"}},
        {ViewType::UnionPassWordSure,
         [this] { vell::ui::UnionPassWordSureView(*ui, [](std::string) {}); },
         {"input_passWord2"}},
    };
    for (const auto& c : cases) {
        c.show();
        frames(30);
        auto* w = ui->GetGameWindow(c.id);
        ASSERT_TRUE(w && w->isShown) << static_cast<int>(c.id);
        auto* content = w->getUI<engine::ui::Component>();
        ASSERT_NE(content, nullptr);
        // One snapshot, taken once the dialog has had its frames, serves for all boxes of the
        // case, so the positions compared belong to the same drawing.
        const auto screen = engine::ui::probe::drawn();
        auto* frame = content->getChild("frame");
        ASSERT_NE(frame, nullptr) << w->componentName;
        const auto panel = drawnlayout::drawnBox(*frame, screen);
        // Holds the lowest edge passed so far. It starts at the panel's top and moves to each
        // input's bottom: after an input spanning 100 to 140, the next may start at 140 but not at
        // 139.
        float above = panel.y;
        for (const char* name : c.inputs) {
            auto* input = content->getChild(name);
            ASSERT_NE(input, nullptr) << name;
            const auto box = drawnlayout::drawnBox(*input, screen);
            EXPECT_TRUE(box.y >= above && box.x >= panel.x && box.right() <= panel.right())
                << w->componentName << ": " << drawnlayout::describe({name, box}) << " is not below " << above
                << " inside " << drawnlayout::describe({"frame", panel});
            above = box.bottom();
        }
        auto* button = content->getChild("btn_create");
        ASSERT_NE(button, nullptr);
        const auto box = drawnlayout::drawnBox(*button, screen);
        EXPECT_TRUE(box.y >= above && box.bottom() <= panel.bottom())
            << w->componentName << ": " << drawnlayout::describe({"btn_create", box})
            << " is not below its inputs (" << above << ") inside "
            << drawnlayout::describe({"frame", panel});
        // Closed before the next case, so that the next snapshot is not taken with this dialog
        // still open.
        ui->closeWindow(c.id);
        frames(30);
    }
}

}  // namespace
