#include <gtest/gtest.h>

#include "game/union/UnionCreateView.h"
#include "tests/game/union/UnionFixture.h"

namespace {

using vell::ui::ViewType;

class UnionCreateTest : public uniontest::UnionFixture {
  protected:
    UnionCreateTest() {
        startUnion();
        ui->showUnionCreate();
        frames(30);
        window = ui->GetGameWindow<UnionCreateView>(ViewType::UnionCreate);
    }
    Bnd::union_::UIUnionCreateView* binding() const {
        return window->getUI<Bnd::union_::UIUnionCreateView>();
    }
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
    for (const auto& c : cases) {
        window->contextData->setUnionName(c.name);
        window->contextData->setUnionPassWord(c.pass);
        EXPECT_EQ(window->contextData->canCreate(), c.can) << c.name << "/" << c.pass;
    }
    // Typing: the password mark shows only while the input holds text.
    binding()->input_mm->typeText("");
    EXPECT_FALSE(binding()->mc_passWord->visible());
    binding()->input_name->typeText("Silk");
    binding()->input_mm->typeText("12345");
    EXPECT_TRUE(binding()->mc_passWord->visible());
    EXPECT_EQ(binding()->mc_passWord->cType->selectedIndex(), 1);
    EXPECT_FALSE(binding()->btn_create->touchable());
    binding()->input_mm->typeText("123456");
    EXPECT_TRUE(binding()->btn_create->touchable());
}

TEST_F(UnionCreateTest, ARefusalKeepsTheFormAndSuccessShowsTheMaskedPassword) {
    ASSERT_NE(window, nullptr);
    binding()->input_name->typeText("Silk");
    binding()->input_mm->typeText("hunter22");
    ASSERT_TRUE(tap(*window, "btn_create"));
    EXPECT_TRUE(sentAny(ProtoColID::S_CREATE_UNION));
    EXPECT_FALSE(loggedAny("hunter22"));

    answer(7);
    ASSERT_EQ(ui->GetGameWindow(ViewType::UnionCreate), window);
    EXPECT_TRUE(window->isShown);
    EXPECT_EQ(binding()->input_name->text(), "Silk");
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnionCreateSuccess), nullptr);

    auto model = window->contextData;
    pushUnion(9001, "Silk Co", 3);
    answer(0);
    auto* done = ui->GetGameWindow<UnionCreateSucessView>(ViewType::UnionCreateSuccess);
    ASSERT_NE(done, nullptr);
    auto* b = done->getUI<Bnd::union_::UIUnionCreateSuccessView>();
    EXPECT_EQ(done->contextData->unionName, "Silk Co");
    EXPECT_EQ(b->mc_banner->img_loader->url(), UnionDataMgr::getBannerIcon(3));
    EXPECT_EQ(b->txt_label2->var("value").value_or("").find("hunter22"), std::string::npos);
    EXPECT_NE(b->txt_label2->var("value").value_or("").find("********"), std::string::npos);

    EXPECT_TRUE(model->msgInfo.pass().empty());

    auto shown = done->contextData;
    ASSERT_TRUE(tap(*done, "btn_ok"));
    frames(30);
    ui->DestroyUnion();
    frames(5);
    EXPECT_TRUE(shown->unionPassWord.empty());
}

}  // namespace
