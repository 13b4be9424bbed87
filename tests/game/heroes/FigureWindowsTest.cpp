/*
 * Drives hero and pet windows through a real UI tree and checks that their animated figures show
 * up correctly. Some tests paint the whole root into a memory texture and compare both the pixels
 * and the painter's list of drawn elements; others read widget state directly. The usual path is
 * to fill the tables, open a window or widget, step frames, fetch its binding, then assert. Table
 * rows and skeleton files have to be in place before the window or setData call that looks them
 * up.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "game/heroes/HeroInfoView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/PetDialogViews.h"
#include "model/FigureLoaders.h"
#include "model/MainRolerDataMgr.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/bindings/pet/petBindings.h"
#include "ui/framework/SpineLoader.h"

namespace {

using engine::ui::DrawnElement;
using engine::ui::DrawnList;
using engine::ui::Kind;
using engine::ui::UiObject;
using vell::ui::ViewType;

using drawnlayout::inside;

// `screen` and `shown` describe the same moment, that of the last draw(). After frames() or a
// change to an object both are out of date until draw() runs again.
class FigureWindowsTest : public heroestest::HeroesFixture {
  protected:
    FigureWindowsTest() : screen(750, 1334) {
        // The later expectations come from these two rows: pet 2001 is ordinary with level "3",
        // pet 2101 is rare with level "1", and its "150" is shown as "1.5%".
        petTable({{2001, 1, "3", "100", "-1", "1,30"}, {2101, 2, "1", "10", "150", "0.8"}});
        ui->regisiterComponents();
        // Held for the test: the built-in packages are not reloaded once the last window of one closes,
        // and the new-pet pop-up opens after the pet detail has closed.
        vell::content::ResMgr::AddPackage("bnd/pet", true);
    }
    // The screen as drawn; `shown` lists what put pixels on it.
    void draw() {
        // A function-local static, so the font is loaded on the first draw and shared by every
        // test in the process.
        static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
        engine::ui::Painter painter(font);
        screen.clear({255, 255, 255, 255});
        // Entries hold raw object pointers, so those of an earlier draw must not stay to be
        // matched against the current tree.
        shown.clear();
        painter.draw(engine::ui::Ui::get().root(), screen, &shown);
    }
    // Null means the object put no pixels on the screen in the last draw(). The result points into
    // `shown`, so the next draw() invalidates it.
    const DrawnElement* drawnEntry(const UiObject& object) const {
        for (const auto& e : shown)
            if (e.object == &object) return &e;
        return nullptr;
    }
    // The figure of `skeleton` in `loader` (a figure loader) as the player sees it: drawn within the
    // box of `holder` around it, filling the loader's box one way and centred in it, and the only
    // thing that changes on the screen when it shows.
    void expectFigure(UiObject& holder, const UiObject& loader, const std::string& skeleton) {
        // The hidden state is drawn first so that the method ends with the holder visible and
        // `screen` and `shown` describing it. No frames run between the two draws, so other
        // animations stand still and cannot add to the pixel difference.
        holder.setVisible(false);
        draw();
        // Has to be a copy, because the next draw() paints over `screen`.
        const engine::runtime::RenderTexture without = screen;
        holder.setVisible(true);
        draw();
        const auto* box = drawnEntry(holder);
        const auto* own = drawnEntry(loader);
        // A failed ASSERT here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(box && own) << "the figure's loader is not drawn";
        const DrawnList inLoader = engine::ui::probe::drawnOf(loader, shown);
        const DrawnElement* figure = nullptr;
        for (const auto& e : inLoader)
            if (e.kind == Kind::Graph && e.picture == skeleton) figure = &e;
        ASSERT_NE(figure, nullptr) << "no figure of " << skeleton << " is drawn";
        const auto r = figure->rect, b = own->rect;
        EXPECT_TRUE(inside(r, box->rect)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // One matching side is enough, since a figure that keeps its proportions seldom fits both.
        // In a 200x300 box a 150x300 figure passes and a 150x250 one fails.
        EXPECT_TRUE(std::abs(r.width - b.width) <= 2 || std::abs(r.height - b.height) <= 2)
            << "a figure of " << r.width << "x" << r.height << " in a box of " << b.width << "x" << b.height;
        // Centres are compared, not edges: a 150 wide figure in a 200 wide box may start 25 pixels
        // in, give or take 2.
        EXPECT_NEAR(r.x + r.width / 2.0, b.x + b.width / 2.0, 2);
        EXPECT_NEAR(r.y + r.height / 2.0, b.y + b.height / 2.0, 2);
        int inFigure = 0, elsewhere = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) != without.pixel(x, y))
                    ++(inside({x, y, 1, 1}, r) ? inFigure : elsewhere);
        // Over a quarter of the rectangle has to change, so 100x200 needs more than 5000 pixels.
        // The rectangle checks above would also pass for a skeleton whose parts paint nothing.
        EXPECT_GT(inFigure, r.width * r.height / 4) << "the figure's parts have no pictures";
        EXPECT_EQ(elsewhere, 0);
    }
    template <class T>
    T* make(std::string_view url) {
        // The new object joins the root before its type is checked, so it stays in the tree even
        // when the cast fails and null is returned.
        auto& made =
            engine::ui::Ui::get().root().addChild(engine::ui::Ui::get().factory().createFromUrl(url));
        return dynamic_cast<T*>(&made);
    }

    engine::runtime::RenderTexture screen;
    DrawnList shown;
};

TEST_F(FigureWindowsTest, TheHeroInfoWindowDrawsTheHerosShippedFigureInItsFigureBox) {
    // Hero 1 is drawn as the shipped skeleton hero_1002_spine.
    vellGameData::TC_CHARACTER_RES_ARRAY res;
    // Only the first element names std::pair; the list's type is deduced from it and the bare
    // braces after it convert to that type.
    for (auto [id, spine] : {std::pair{1000, "-1"}, {1, "hero_1002_spine"}, {2, "-1"}, {3, "-1"}}) {
        auto* row = res.add_items();
        row->set_id(id);
        row->set_img("img_" + std::to_string(id));
        row->set_background_img("bg_" + std::to_string(id));
        row->set_spine(spine);
    }
    vell::test::putTable(res);
    pushHeroes({hero(1000, 1), hero(1, 5, 3)});
    showHeroInfoView(*ui, 1);
    frames(5);
    auto* window = ui->GetGameWindow<HeroInfoView>(ViewType::HeroInfo);
    ASSERT_NE(window, nullptr);
    auto* pair = Bnd::as<HeroPetLoader>(window->getUI<Bnd::game::UIHeroInfoViewUI>()->mc_hero);
    ASSERT_NE(pair, nullptr);
    auto* figure = Bnd::as<HeroLoader>(pair->mc_hero);
    ASSERT_NE(figure, nullptr);
    expectFigure(*pair, *figure->mc_spine, "spine/hero/prefabs/hero_1002_spine");
    // Its animation plays on in the same box.
    frames(20);
    draw();
    bool still = false;
    // Looser than expectFigure: one graphic lying wholly inside the pair's box is enough, so the
    // pose may change size between frames.
    for (const auto& e : engine::ui::probe::drawnOf(*figure->mc_spine, shown))
        still = still || (e.kind == Kind::Graph && inside(e.rect, drawnEntry(*pair)->rect));
    EXPECT_TRUE(still);
}

TEST_F(FigureWindowsTest, APetsShippedFigureFillsTheDetailDialogsFigureBox) {
    showPetDetail(*ui, 2001);
    frames(30);
    auto* detail = ui->GetGameWindow<PetDetailUIView>(ViewType::PetDetail);
    ASSERT_NE(detail, nullptr);
    auto* binding = detail->getUI<Bnd::pet::UIPetDetailUI>();
    auto* figure = petFigureOf(binding->mc_spine);
    ASSERT_NE(figure, nullptr);
    expectFigure(*binding->mc_spine, *figure, "spine/pet/prefabs/pet_2001");
}

TEST_F(FigureWindowsTest, APetWithoutASkeletonFileSaysSoAndDrawsNoFigure) {
    petTable({{2009, 1, "1", "10", "-1", "1"}});
    showPetDetail(*ui, 2009);
    frames(30);
    auto* detail = ui->GetGameWindow<PetDetailUIView>(ViewType::PetDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(loggedError("no skeleton spine/pet/prefabs/pet_2009"));
    auto* binding = detail->getUI<Bnd::pet::UIPetDetailUI>();
    draw();
    // Only graphics are ruled out; other kinds of element may still be drawn in the holder.
    for (const auto& e : engine::ui::probe::drawnOf(*binding->mc_spine, shown))
        EXPECT_NE(e.kind, Kind::Graph) << e.path << " draws " << e.picture;
    // The dialog must still close normally after its figure failed to load.
    ASSERT_TRUE(tap(*detail, "btn_close"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::PetDetail), nullptr);
}

TEST_F(FigureWindowsTest, TheDetailDialogShowsLevelAndBonusByThePetsKind) {
    showPetDetail(*ui, 2001);
    frames(30);
    auto* detail = ui->GetGameWindow<PetDetailUIView>(ViewType::PetDetail);
    ASSERT_NE(detail, nullptr);
    auto* binding = detail->getUI<Bnd::pet::UIPetDetailUI>();
    EXPECT_NE(binding->txt_name->text().find("3"), std::string::npos);  // an ordinary pet's level
    // This overload takes no drawn list, so the test needs no draw() beforehand.
    EXPECT_TRUE(engine::ui::probe::drawnOf(*binding->txt_level2).empty())
        << "an ordinary pet has no rare level";
    EXPECT_FALSE(binding->txt_fashion2->visible());
    const float place = detail->originalPos.y;
    EXPECT_FLOAT_EQ(binding->mc_spine->y(), place + 30);
    // The pet's animation plays in the figure.
    auto* figure = petFigureOf(binding->mc_spine);
    ASSERT_NE(figure, nullptr) << "the pet figure has no animation loader";
    EXPECT_EQ(figure->lastPetURL, detail->contextData->data.spineUlr);
    // Without this, two empty addresses would satisfy the comparison above.
    EXPECT_FALSE(figure->lastPetURL.empty());
    // Opened again, the figure starts from the same layout place.
    detail->ShowWindow(std::make_shared<PetDetailCxtData>(2001));
    // The offset must not add up over openings: with an original y of 100 the figure sits at 130
    // both times, not at 160.
    EXPECT_FLOAT_EQ(binding->mc_spine->y(), place + 30);
    ASSERT_TRUE(tap(*detail, "btn_close"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::PetDetail), nullptr);

    showGetNewPet(*ui, 2101);
    frames(30);
    auto* pop = ui->GetGameWindow<GetNewPetUIView>(ViewType::GetNewPet);
    ASSERT_NE(pop, nullptr);
    auto* card = pop->getUI<Bnd::pet::UIGetPetRewardUI>();
    // A rare pet draws its rare level in place of the ordinary one.
    EXPECT_EQ(engine::ui::probe::drawnText(*card->txt_level2), "1");
    EXPECT_TRUE(engine::ui::probe::drawnOf(*card->txt_level1).empty());
    EXPECT_EQ(pop->contextData->data.percent, "1.5%");
    auto* newPet = petFigureOf(card->mc_spine);
    ASSERT_NE(newPet, nullptr) << "the new pet's figure has no animation loader";
    EXPECT_EQ(newPet->lastPetURL, pop->contextData->data.spineUlr);
    // The button does two things, both checked below: it closes the pop-up and opens the hero
    // window.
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
    // Must be stored before setData(2) asks for it. With no pages the skeleton has no pictures, so
    // this test asks which parts are displayed instead of comparing pixels.
    assets->addText("spine/hero/prefabs/hero_2_spine",
                    R"({"name": "hero_2", "pages": [], "bones": [{"name": "root"}]})");
    auto* spine = dynamic_cast<vell::ui::SpineLoader*>(hero->mc_spine);
    ASSERT_NE(spine, nullptr);
    auto stencil = [spine] {
        // -1 stands for no skeleton or no material, which keeps that case apart from the mask
        // value 2.5.
        auto* graphic = spine->skeleton2.get();
        return graphic && graphic->material() ? graphic->material()->getFloat("_StencilComp") : -1.0f;
    };
    // The one part of the widget its page shows: the picture, the main role or the animation.
    auto shown = [hero] {
        std::string parts;
        // The list's type is spelled out because the three members need a common base pointer
        // type. Two parts showing at once would give a joined text such as "mc_img,mc_spine" and
        // fail the comparisons.
        for (const engine::ui::UiObject* part : std::initializer_list<const engine::ui::UiObject*>{
                 hero->mc_img, hero->player_self, hero->mc_spine})
            if (part && part->displayed()) parts += (parts.empty() ? "" : ",") + part->name();
        return parts;
    };
    hero->setMask();  // nothing loaded yet: changes nothing
    EXPECT_FALSE(spine->skeleton2);
    hero->setData(1);
    EXPECT_EQ(shown(), "mc_img");
    // Id 0 has no row in the table and still ends on the picture page.
    hero->setData(0);
    EXPECT_EQ(shown(), "mc_img");
    hero->setData(2);
    EXPECT_EQ(shown(), "mc_spine");
    ASSERT_TRUE(spine->skeleton2);
    // Taken before setMask() so that the equality after it proves the call made the change.
    EXPECT_NE(stencil(), 2.5f);
    hero->setMask();  // a loaded figure obeys the frame's mask
    EXPECT_EQ(stencil(), 2.5f);
    // Rows 1 and 1000 both carry "-1" as their spine, yet they show different pages, so the id
    // decides here.
    hero->setData(1000);  // the main role
    EXPECT_EQ(shown(), "player_self");
    hero->release();
    EXPECT_FALSE(spine->skeleton2);

    auto* pair = make<HeroPetLoader>(Bnd::common::UIHeroPetLoaderMc::URL);
    ASSERT_NE(pair, nullptr);
    // Pet id 0 means no pet and hides that part; a real id on the same widget brings it back.
    pair->setData(2, 0);
    EXPECT_FALSE(pair->mc_pet->visible());
    pair->setData(2, 2101);
    EXPECT_TRUE(pair->mc_pet->visible());
}

}  // namespace
