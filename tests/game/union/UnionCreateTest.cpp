/*
 * Exercises the union creation form, its success screen and the banner picker by opening them as
 * windows, typing and tapping, then comparing the view model with what is drawn. The fixture
 * constructor opens the form and runs frames, so a test starts with the window settled. Requests
 * are checked on the sending side, while server answers are handed straight to the form's context
 * data. Typed text flows from the inputs to the model and back out as marks, button state and,
 * after success, a second window.
 */
#include <gtest/gtest.h>

#include "engine/ui/Probe.h"
#include "game/union/UnionCreateView.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionSelecteBannerView.h"
#include "tests/game/union/UnionFixture.h"

namespace {

using vell::ui::ViewType;

class UnionCreateTest : public uniontest::UnionFixture {
  protected:
    // Order matters: the window can be looked up only after it has been shown and given frames to
    // open. GoogleTest's fatal assertions cannot be used in a constructor, so the tests check the
    // pointer themselves.
    UnionCreateTest() {
        startUnion();
        showUnionCreate(*ui);
        frames(30);
        window = ui->GetGameWindow<UnionCreateView>(ViewType::UnionCreate);
    }
    // Dereferences window without a check, which is why the tests assert that it is not null
    // before anything else.
    Bnd::union_::UIUnionCreateView* binding() const {
        return window->getUI<Bnd::union_::UIUnionCreateView>();
    }
    // Skips the network and calls the model's own handler. The tests use 0 for success and a
    // non-zero ret, such as 7, for a refusal; the frames afterwards let a window opened by the
    // answer appear.
    void answer(int ret) {
        moraline::CreateUnionResp resp;
        resp.set_ret(ret);
        window->contextData->CreateUnionResp(resp);
        frames(30);
    }

    UnionCreateView* window = nullptr;
};

TEST_F(UnionCreateTest, TheCreateButtonWaitsForANameAndASixCharacterPassword) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(binding()->input_mm->password());
    // The starting banner may be any of the three, so only its range is checked.
    const std::int32_t flag = window->contextData->msgInfo.flag();
    EXPECT_TRUE(flag >= 1 && flag <= 3);
    EXPECT_TRUE(window->contextData->msgInfo.randomjoin());
    const struct {
        const char* name;
        const char* pass;
        bool can;
    } cases[] = {
        {"A", "123456", true},
        {"A", "12345", false},
        {"", "123456", false},
        {"   ", "      ", true},
        // Nine ideographs are 18 display units: above 16.
        {"\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad"
         "\xe4\xb8\xad",
         "123456", false}};
    // Goes through the model's setters, so the rule is tested apart from the inputs. Three spaces
    // as a name with six as a password pass: blanks count as characters and are not trimmed away.
    for (const auto& c : cases) {
        window->contextData->setUnionName(c.name);
        window->contextData->setUnionPassWord(c.pass);
        EXPECT_EQ(window->contextData->canCreate(), c.can) << c.name << "/" << c.pass;
    }
    // Typing: the password mark shows only while the input holds text.
    binding()->input_mm->typeText("");
    // The last table row left "123456" in the model, so the input is emptied first to begin from
    // no text.
    EXPECT_FALSE(binding()->mc_passWord->visible());
    binding()->input_name->typeText("Silk");
    binding()->input_mm->typeText("12345");
    EXPECT_TRUE(binding()->mc_passWord->visible());
    EXPECT_EQ(engine::ui::probe::drawnText(*binding()->mc_passWord), "×") << "a short password is refused";
    EXPECT_EQ(engine::ui::probe::drawnText(*binding()->mc_name), "√");
    // The name is already good, so the five-character password alone keeps the button off; a sixth
    // character turns it on below.
    EXPECT_FALSE(binding()->btn_create->touchable());
    binding()->input_mm->typeText("123456");
    EXPECT_EQ(engine::ui::probe::drawnText(*binding()->mc_passWord), "√") << "the accepted password's mark";
    EXPECT_TRUE(binding()->btn_create->touchable());
}

// The random-join toggle shows the request's state and each tap turns it.
TEST_F(UnionCreateTest, TheRandomJoinToggleTurnsByTaps) {
    ASSERT_NE(window, nullptr);
    auto* toggle = binding()->option_random;
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->selected()) << "as the request starts";
    // The toggle starts on, so the first tap must give false and the second true. Widget and
    // request are compared after each tap, as either could turn without the other.
    for (const bool on : {false, true}) {
        ASSERT_TRUE(tap(*window, "option_random"));
        EXPECT_EQ(toggle->selected(), on);
        EXPECT_EQ(window->contextData->msgInfo.randomjoin(), on);
    }
}

TEST_F(UnionCreateTest, ARefusalKeepsTheFormAndSuccessShowsThePasswordChosen) {
    ASSERT_NE(window, nullptr);
    binding()->input_name->typeText("Silk");
    binding()->input_mm->typeText("hunter22");
    // Reads the drawn text, since the input's own value still has to hold the real password for
    // the request.
    EXPECT_EQ(engine::ui::probe::drawnText(*binding()->input_mm).find("hunter22"), std::string::npos)
        << "the password is masked as it is typed";
    ASSERT_TRUE(tap(*window, "btn_create"));
    EXPECT_TRUE(sentAny(ProtoColID::S_CREATE_UNION));
    EXPECT_FALSE(loggedAny("hunter22"));

    answer(7);
    // Compares the window pointer, so a form that was closed and opened again would fail even with
    // the same text in it.
    ASSERT_EQ(ui->GetGameWindow(ViewType::UnionCreate), window);
    EXPECT_TRUE(window->isShown);
    EXPECT_EQ(binding()->input_name->text(), "Silk");
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnionCreateSuccess), nullptr);

    // Keeps the model reachable after success, when the window that held it may be gone.
    auto model = window->contextData;
    // The union's data arrives before the answer because the success screen reads it. "Silk Co"
    // differs from the typed "Silk", which shows that the name comes from the pushed data and not
    // from the form.
    pushUnion(9001, "Silk Co", 3);
    answer(0);
    auto* done = ui->GetGameWindow<UnionCreateSucessView>(ViewType::UnionCreateSuccess);
    ASSERT_NE(done, nullptr);
    auto* b = done->getUI<Bnd::union_::UIUnionCreateSuccessView>();
    EXPECT_EQ(done->contextData->unionName, "Silk Co");
    EXPECT_EQ(b->mc_banner->img_loader->url(), UnionDataMgr::getBannerIcon(3));
    EXPECT_NE(engine::ui::probe::drawnText(*b->txt_label2).find("hunter22"), std::string::npos)
        << "the leader reads the password that hand-over and disband ask for";
    EXPECT_FALSE(loggedAny("hunter22"));

    // Success must also wipe the password from the form's model, although the success screen still
    // shows its own copy.
    EXPECT_TRUE(model->msgInfo.pass().empty());

    // Taken before the tap for the same reason as the form's model: the password is checked after
    // the screens are torn down.
    auto shown = done->contextData;
    ASSERT_TRUE(tap(*done, "btn_ok"));
    frames(30);
    DestroyUnion(*ui);
    frames(5);
    EXPECT_TRUE(shown->unionPassWord.empty());
}

TEST_F(UnionCreateTest, ThePickedBannerComesBackToTheFormOnlyThroughOk) {
    ASSERT_NE(window, nullptr);
    // Pins the starting banner to 2, as the form may open with any of 1 to 3 and the picker's
    // marks below depend on it.
    window->contextData->onChangeBanner("2");
    ASSERT_TRUE(tap(*window, "mc_banner"));
    frames(30);
    auto* picker = ui->GetGameWindow<UnionSelecteBannerView>(ViewType::UnionSelecteBanner);
    ASSERT_NE(picker, nullptr);
    auto* b = picker->getUI<Bnd::union_::UIUnionSelecteBannerView>();
    ASSERT_EQ(picker->contextData->bannerList->size(), 3u);
    ASSERT_EQ(b->list_item->numItems(), 3);
    EXPECT_FALSE(b->btn_left->visible()) << "three banners fit one page";
    // List children count from 0 while banners count from 1, so child 1 is banner 2 and child 2 is
    // banner 3.
    auto* second = dynamic_cast<Bnd::union_::UIBannerItem*>(b->list_item->getChildAt(1));
    auto* third = dynamic_cast<Bnd::union_::UIBannerItem*>(b->list_item->getChildAt(2));
    ASSERT_NE(third, nullptr);
    // An item counts as marked when its img_sel child really draws something, whatever its flags
    // say.
    const auto marked = [](Bnd::union_::UIBannerItem* item) {
        return !engine::ui::probe::drawnOf(*item->getChild("img_sel")).empty();
    };
    EXPECT_TRUE(marked(second)) << "the form's banner starts selected";
    EXPECT_FALSE(marked(third));
    ASSERT_TRUE(engine::ui::probe::press(*third));
    EXPECT_FALSE(marked(second));
    EXPECT_TRUE(marked(third));
    // The picker's preview follows the press at once, while the form's request keeps banner 2
    // until ok is tapped.
    EXPECT_EQ(b->mc_banner->img_loader->url(), UnionDataMgr::getBannerIcon(3));
    EXPECT_EQ(window->contextData->msgInfo.flag(), 2) << "nothing changes before ok";
    ASSERT_TRUE(tap(*picker, "btn_ok"));
    frames(30);
    EXPECT_EQ(window->contextData->msgInfo.flag(), 3);
    EXPECT_EQ(window->contextData->bannerImage, UnionDataMgr::getBannerIcon(3));

    // Confirming the banner the form already has sets it again; bad text changes nothing.
    window->contextData->onChangeBanner("3");
    EXPECT_EQ(window->contextData->msgInfo.flag(), 3);
    window->contextData->onChangeBanner("3x");
    EXPECT_EQ(window->contextData->msgInfo.flag(), 3);
}

}  // namespace
