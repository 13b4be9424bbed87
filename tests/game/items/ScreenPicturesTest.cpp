// What the screen's picture shows of the real windows and widgets: the bag's item icons where their
// loaders sit, red dots only while lit, a window darkened under a dialog's dim background and left as
// it is under the waiting spinner until the spinner shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/resources/ResMgr.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/items/BagPackUIView.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/PacksItemDetail.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "tests/engine/ScreenPixels.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace {

using Func = BagPackCxtData::ItemFuncType;
using engine::testing::Pixel;
using engine::ui::Rect;
using vell::ui::ViewType;

constexpr Pixel kBackdrop{255, 255, 255, 255};

std::shared_ptr<engine::assets::Texture> solid(std::string name, int w, int h, Pixel colour) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), colour.begin(), colour.end());
    return std::make_shared<engine::assets::Texture>(std::move(name), w, h, std::move(rgba));
}

class ScreenPicturesTest : public heroestest::HeroesFixture {
  protected:
    ScreenPicturesTest() : screen(750, 1334) {
        static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
        painter = std::make_unique<engine::ui::Painter>(font);
        ui->regisiterComponents();
        items({{1001, 5}, {1002, 5}, {6002, 5}});
        auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
        (*rows)[0].set_rules_of_use(1);
        recipe(6002, "1002,1;1001,3");
    }
    // The item's icon, a square of one colour, among the resources.
    void icon(int itemId, Pixel colour) {
        const std::string path = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                                      std::to_string(itemId));
        dynamic_cast<engine::assets::MemoryAssetStore&>(vell::content::ResMgr::store()).resources[path] =
            solid(path, 16, 16, colour);
    }
    void draw() {
        screen.clear(kBackdrop);
        shown.clear();
        painter->draw(engine::ui::Ui::get().root(), screen, &shown);
    }
    int count(const std::function<bool(Pixel)>& test) const {
        return engine::testing::countPixels(screen, test);
    }
    int count(const std::function<bool(Pixel)>& test, Rect area) const {
        return engine::testing::countPixels(screen, test, area);
    }
    // The bag with its item panel showing recipe 6002 (1002 and 1001 as its ingredients).
    PacksItemDetail* bagWithRecipe() {
        pushBag({{1001, 3}, {1002, 1}});
        showItemPack(*ui);
        frames(5);
        auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
        if (!window) return nullptr;
        auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
        auto* panel = binding ? dynamic_cast<PacksItemDetail*>(binding->mc_itemInfo) : nullptr;
        auto* row = binding ? dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0))
                            : nullptr;
        if (!panel || !row || row->list_item3->numItems() < 1) return nullptr;
        engine::ui::probe::press(*row->list_item3->itemObject(0));
        window->contextData->currentItemId = 6002;
        window->contextData->currentItemData.itemId = 6002;
        window->contextData->currentItemData.funcType = Func::Compose;
        panel->resetData(window->contextData);
        frames(2);
        return panel;
    }
    // Where a loader's picture lies on the screen: the loader, or the picture's own size when the
    // loader has none.
    static Rect shownArea(const engine::ui::Loader& loader) {
        const auto& texture = loader.texture();
        const float w =
            loader.width() > 0 ? loader.width() : static_cast<float>(texture ? texture->width() : 0);
        const float h =
            loader.height() > 0 ? loader.height() : static_cast<float>(texture ? texture->height() : 0);
        const auto a = loader.localToGlobal({0, 0}), b = loader.localToGlobal({w, h});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }

    // The screen boxes the drawing inked for the loaders that hold `texture`: the same item may show
    // in a bag cell too.
    std::vector<Rect> drawnHolders(const void* texture) const {
        std::vector<Rect> out;
        for (const auto& e : shown)
            if (const auto* loader = dynamic_cast<const engine::ui::Loader*>(e.object);
                loader && loader->texture().get() == texture)
                out.push_back({static_cast<float>(e.rect.x), static_cast<float>(e.rect.y),
                               static_cast<float>(e.rect.width), static_cast<float>(e.rect.height)});
        return out;
    }

    engine::runtime::RenderTexture screen;
    // What the last draw inked, element by element.
    engine::ui::DrawnList shown;
    std::unique_ptr<engine::ui::Painter> painter;
};

TEST_F(ScreenPicturesTest, AnItemIconsPixelsAppearWhereItsLoaderSits) {
    const Pixel green{20, 180, 60, 255}, blue{30, 40, 200, 255};
    icon(1002, green);
    icon(1001, blue);
    auto* panel = bagWithRecipe();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->list_composeItem->numItems(), 2);
    const struct {
        Pixel colour;
        Pixel other;
    } cases[] = {{green, blue}, {blue, green}};
    draw();
    for (int i = 0; i < 2; ++i) {
        auto* cell = dynamic_cast<Bnd::common::UINeedItemMc*>(panel->list_composeItem->getChildAt(i));
        ASSERT_TRUE(cell && cell->mc_item && cell->mc_item->loader_img);
        const auto& loader = *cell->mc_item->loader_img;
        ASSERT_TRUE(loader.texture() && loader.texture()->native()) << "no picture in the loader of " << i;
        const Rect area = shownArea(loader);
        const auto is = [&](Pixel p) { return p == cases[i].colour; };
        const int inside = count(is, area);
        EXPECT_GT(inside, static_cast<int>(area.width * area.height / 4)) << i;
        int inHolders = 0;
        for (const Rect& box : drawnHolders(loader.texture().get())) inHolders += count(is, box);
        EXPECT_EQ(count(is), inHolders) << "the icon's colour outside the loaders holding it, " << i;
    }
}

TEST_F(ScreenPicturesTest, ALitRedDotsPixelsAppearAndAnUnlitOnesDoNot) {
    auto button = Bnd::common::UIprivilegeButton::CreateInstance();
    auto* badge = dynamic_cast<RedPointUI*>(button->red_Privilege);
    ASSERT_TRUE(badge && badge->img_red);
    // The dot's picture: a red square of 20 pixels.
    badge->img_red->setSize(20, 20);
    badge->img_red->setTexture(
        std::make_shared<engine::ui::Texture>("red", 20, 20, solid("red", 20, 20, {230, 30, 30, 255})));
    button->setPosition(300, 500);
    engine::ui::Ui::get().root().addChild(std::move(button));
    const auto red = [](Pixel p) { return p == Pixel{230, 30, 30, 255}; };
    const auto at = badge->img_red->localToGlobal({0, 0});
    const Rect dot{at.x, at.y, 20, 20};
    for (const auto status : {RedPointStatus::Show, RedPointStatus::Hide, RedPointStatus::Show}) {
        RedPointSys::getInstance()->updata(RedPointType::Privilege, status);
        draw();
        const bool lit = status == RedPointStatus::Show;
        // The badge's count text may cover a part of the dot.
        EXPECT_GT(count(red, dot), lit ? 200 : -1) << lit;
        EXPECT_EQ(count(red), lit ? count(red, dot) : 0) << lit;
    }
}

TEST_F(ScreenPicturesTest, AWindowUnderADialogsDimBackgroundIsDarkened) {
    icon(1002, {20, 180, 60, 255});
    icon(1001, {30, 40, 200, 255});
    ASSERT_NE(bagWithRecipe(), nullptr);
    draw();
    const engine::runtime::RenderTexture before = screen;
    ui->showMessageBox("msg");
    frames(5);
    auto* box = ui->GetGameWindow(ViewType::MessageBox);
    ASSERT_TRUE(box && box->isShown && box->originPanel());
    // The common package's background component; its graph (which the package leaves without a size
    // or a shape) made a dim of 60% black over the whole background.
    auto* background = box->originPanel()->content();
    auto* bg = background ? background->as<engine::ui::Component>()->getChild("bg") : nullptr;
    ASSERT_TRUE(bg && bg->as<engine::ui::Graph>());
    bg->setSize(background->width(), background->height());
    bg->as<engine::ui::Graph>()->drawRect({0, 0, 0, 153});
    draw();
    // Most of the screen (all but what the dialog draws above its dim) is the bag's picture at 40%.
    int darkened = 0, brighter = 0;
    for (int y = 0; y < 1334; ++y) {
        for (int x = 0; x < 750; ++x) {
            const auto a = before.pixel(x, y), b = screen.pixel(x, y);
            bool dim = true;
            for (int k = 0; k < 3; ++k) dim = dim && std::abs(b[k] - a[k] * 102 / 255) <= 2;
            darkened += dim;
            brighter += b[0] + b[1] + b[2] > a[0] + a[1] + a[2];
        }
    }
    EXPECT_GT(darkened, 750 * 1334 * 8 / 10);
    EXPECT_LT(brighter, 750 * 1334 / 10);
}

// The spinner's window comes with a see-through background at once; the screen shows no change until
// the spinner itself is revealed half a second later, and then only the spinner, in the middle.
TEST_F(ScreenPicturesTest, TheWaitingSpinnerLeavesTheScreenAsItIsUntilItShowsInTheMiddle) {
    icon(1002, {20, 180, 60, 255});
    ASSERT_NE(bagWithRecipe(), nullptr);
    draw();
    const engine::runtime::RenderTexture before = screen;
    // The pixels that changed, inside and outside a square of 140 about the screen's middle.
    const auto changed = [&] {
        std::pair<int, int> n;
        for (int y = 0; y < 1334; ++y)
            for (int x = 0; x < 750; ++x)
                if (before.pixel(x, y) != screen.pixel(x, y))
                    ++(std::abs(x - 375) < 70 && std::abs(y - 667) < 70 ? n.first : n.second);
        return n;
    };
    ui->showNetLoading(false, true);
    frames(20);
    ASSERT_TRUE(ui->GetGameWindow(ViewType::NetLoading) && ui->GetGameWindow(ViewType::NetLoading)->isShown);
    draw();
    EXPECT_EQ(changed(), (std::pair<int, int>{0, 0}));
    frames(30);
    draw();
    EXPECT_GT(changed().first, 20 * 20);
    EXPECT_EQ(changed().second, 0);
}

}  // namespace

namespace {

// A window closed and opened again loads its pictures again: it draws the same item icons both times.
TEST_F(ScreenPicturesTest, AReopenedWindowDrawsItsPicturesAsTheFirstTime) {
    const Pixel green{20, 180, 60, 255}, blue{30, 40, 200, 255};
    icon(1001, green);
    icon(1002, blue);
    pushBag({{1001, 3}, {1002, 1}});
    const std::string icon1001 =
        vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, "1001");
    std::vector<std::vector<std::string>> pictures;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening + 1));
        showItemPack(*ui);
        frames(5);
        auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
        ASSERT_NE(window, nullptr);
        auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
        ASSERT_NE(binding, nullptr);
        std::vector<std::string> drawn;
        for (const auto& e : engine::ui::probe::drawnOf(*binding))
            if (!e.picture.empty() && e.picture.find("icon") != std::string::npos) drawn.push_back(e.picture);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), icon1001), drawn.end())
            << ::testing::PrintToString(drawn);
        draw();
        EXPECT_GT(count([&](Pixel p) { return p == green; }), 0) << "the icon's pixels are on the screen";
        pictures.push_back(std::move(drawn));
        ui->closeWindow(ViewType::Bag);
        frames(5);
        auto* closed = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
        EXPECT_TRUE(!closed || !closed->isShown);
    }
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_EQ(pictures[2], pictures[0]);
    EXPECT_FALSE(loggedError("refused")) << ::testing::PrintToString(errors);
}

// The spinner is a plate with a ring of dots whose bright one goes round: two moments apart draw it
// differently, and it is big enough to read as the game waiting.
TEST_F(ScreenPicturesTest, TheWaitingSpinnerIsARingOfDotsOnAPlateThatTurns) {
    ui->showNetLoading(true, false);
    frames(2);
    auto* spinner = ui->GetGameWindow(ViewType::NetLoading);
    ASSERT_TRUE(spinner && spinner->gui());
    const auto shot = [spinner] {
        std::vector<std::pair<std::string, int>> dots;
        for (const auto& e : engine::ui::probe::drawnOf(*spinner->gui()))
            if (e.kind == engine::ui::Kind::Graph && e.color && e.path.find("/dot") != std::string::npos)
                dots.emplace_back(e.path, e.color->a);
        return dots;
    };
    const auto before = shot();
    ASSERT_GE(before.size(), 8u) << "no ring of dots";
    int left = 1 << 30, top = 1 << 30, right = 0, bottom = 0;
    for (const auto& e : engine::ui::probe::drawnOf(*spinner->gui())) {
        if (e.kind != engine::ui::Kind::Graph) continue;
        left = std::min(left, e.rect.x);
        top = std::min(top, e.rect.y);
        right = std::max(right, e.rect.x + e.rect.width);
        bottom = std::max(bottom, e.rect.y + e.rect.height);
    }
    EXPECT_GE(right - left, 100) << "a spinner too small to see";
    EXPECT_GE(bottom - top, 100);
    frames(12);
    EXPECT_NE(shot(), before) << "the spinner stands still";
}

}  // namespace
