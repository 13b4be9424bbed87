#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "content/resources/ResMgr.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/PetDialogViews.h"
#include "model/FigureLoaders.h"
#include "model/MainRolerDataMgr.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/bindings/pet/petBindings.h"
#include "ui/framework/SpineLoader.h"

namespace {

using vell::ui::ViewType;

class FigureWindowsTest : public heroestest::HeroesFixture {
  protected:
    FigureWindowsTest() {
        petTable({{2001, 1, "3", "100", "-1", "1,30"}, {2101, 2, "1", "10", "150", "0.8"}});
        ui->regisiterComponents();
        // Held for the test: the built-in packages are not reloaded once the last window of one closes,
        // and the new-pet pop-up opens after the pet detail has closed.
        vell::content::ResMgr::AddPackage("bnd/pet", true);
    }
    template <class T>
    T* make(std::string_view url) {
        auto& made =
            engine::ui::Ui::get().root().addChild(engine::ui::Ui::get().factory().createFromUrl(url));
        return dynamic_cast<T*>(&made);
    }
};

TEST_F(FigureWindowsTest, TheDetailDialogShowsLevelAndBonusByThePetsKind) {
    showPetDetail(*ui, 2001);
    frames(30);
    auto* detail = ui->GetGameWindow<PetDetailUIView>(ViewType::PetDetail);
    ASSERT_NE(detail, nullptr);
    auto* binding = detail->getUI<Bnd::pet::UIPetDetailUI>();
    EXPECT_NE(binding->txt_name->text().find("3"), std::string::npos);  // an ordinary pet's level
    EXPECT_EQ(binding->cType->selectedIndex(), 0);
    EXPECT_FALSE(binding->txt_fashion2->visible());
    const float place = detail->originalPos.y;
    EXPECT_FLOAT_EQ(binding->mc_spine->y(), place + 30);
    // The pet's animation plays in the figure.
    auto* figure = petFigureOf(binding->mc_spine);
    ASSERT_NE(figure, nullptr) << "the pet figure has no animation loader";
    EXPECT_EQ(figure->lastPetURL, detail->contextData->data.spineUlr);
    EXPECT_FALSE(figure->lastPetURL.empty());
    // Opened again, the figure starts from the same layout place.
    detail->ShowWindow(std::make_shared<PetDetailCxtData>(2001));
    EXPECT_FLOAT_EQ(binding->mc_spine->y(), place + 30);
    ASSERT_TRUE(tap(*detail, "btn_close"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::PetDetail), nullptr);

    showGetNewPet(*ui, 2101);
    frames(30);
    auto* pop = ui->GetGameWindow<GetNewPetUIView>(ViewType::GetNewPet);
    ASSERT_NE(pop, nullptr);
    auto* card = pop->getUI<Bnd::pet::UIGetPetRewardUI>();
    EXPECT_EQ(card->cType->selectedIndex(), 1);
    EXPECT_EQ(card->txt_level2->text(), "1");
    EXPECT_EQ(pop->contextData->data.percent, "1.5%");
    auto* newPet = petFigureOf(card->mc_spine);
    ASSERT_NE(newPet, nullptr) << "the new pet's figure has no animation loader";
    EXPECT_EQ(newPet->lastPetURL, pop->contextData->data.spineUlr);
    ASSERT_TRUE(tap(*pop, "btn_goto"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::GetNewPet), nullptr);
    EXPECT_NE(ui->GetGameWindow(ViewType::Hero), nullptr);
}

TEST_F(FigureWindowsTest, TheHeroWidgetPicksThePageOfItsFigure) {
    vellGameData::TC_CHARACTER_RES_ARRAY res;
    for (auto [id, spine] : {std::pair{1, "-1"}, {2, "hero_2_spine"}, {1000, "-1"}}) {
        auto* row = res.add_items();
        row->set_id(id);
        row->set_img("img_" + std::to_string(id));
        row->set_spine(spine);
    }
    vell::test::putTable(res);
    auto* hero = make<HeroLoader>(Bnd::common::UIHeroImageLoader::URL);
    ASSERT_NE(hero, nullptr);
    // Hero 2's own animation: a bare skeleton.
    auto* assets = dynamic_cast<engine::assets::MemoryAssetStore*>(&vell::content::ResMgr::store());
    ASSERT_NE(assets, nullptr);
    assets->addText("spine/hero/prefabs/hero_2_spine",
                    R"({"name": "hero_2", "pages": [], "bones": [{"name": "root"}]})");
    auto* spine = dynamic_cast<vell::ui::SpineLoader*>(hero->mc_spine);
    ASSERT_NE(spine, nullptr);
    auto stencil = [spine] {
        auto* graphic = spine->skeleton2.get();
        return graphic && graphic->material() ? graphic->material()->getFloat("_StencilComp") : -1.0f;
    };
    // The one part of the widget its page shows: the picture, the main role or the animation.
    auto shown = [hero] {
        std::string parts;
        for (const engine::ui::UiObject* part : std::initializer_list<const engine::ui::UiObject*>{
                 hero->mc_img, hero->player_self, hero->mc_spine})
            if (part && part->displayed()) parts += (parts.empty() ? "" : ",") + part->name();
        return parts;
    };
    hero->setMask();  // nothing loaded yet: changes nothing
    EXPECT_FALSE(spine->skeleton2);
    hero->setData(1);
    EXPECT_EQ(hero->cType->selectedIndex(), 0);
    EXPECT_EQ(shown(), "mc_img");
    hero->setData(0);
    EXPECT_EQ(hero->cType->selectedIndex(), 0);
    hero->setData(2);
    EXPECT_EQ(hero->cType->selectedIndex(), 2);
    EXPECT_EQ(shown(), "mc_spine");
    ASSERT_TRUE(spine->skeleton2);
    EXPECT_NE(stencil(), 2.5f);
    hero->setMask();  // a loaded figure obeys the frame's mask
    EXPECT_EQ(stencil(), 2.5f);
    hero->setData(1000);  // the main role
    EXPECT_EQ(hero->cType->selectedIndex(), 1);
    EXPECT_EQ(shown(), "player_self");
    hero->release();
    EXPECT_FALSE(spine->skeleton2);

    auto* pair = make<HeroPetLoader>(Bnd::common::UIHeroPetLoaderMc::URL);
    ASSERT_NE(pair, nullptr);
    pair->setData(2, 0);
    EXPECT_FALSE(pair->mc_pet->visible());
    pair->setData(2, 2101);
    EXPECT_TRUE(pair->mc_pet->visible());
}

}  // namespace
