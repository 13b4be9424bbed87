#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "UiFixture.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using engine::testing::Pixel;
using runtime::RenderTexture;

constexpr Pixel kBackdrop{10, 20, 30, 255};

class UiPainterTest : public testing::UiTest {
  protected:
    UiPainterTest() : screen(750, 1334) {
        static const auto font = Font::load(Font::kDefaultFile);
        painter = std::make_unique<Painter>(font);
        EXPECT_TRUE(font) << "the font of the set-up script is missing: " << Font::kDefaultFile;
    }
    void draw() {
        screen.clear(kBackdrop);
        painter->draw(ui->root(), screen);
    }
    template <class T>
    T& add(Component& parent, float x, float y, float w, float h) {
        auto& object = parent.add(std::make_unique<T>());
        object.setPosition(x, y);
        object.setSize(w, h);
        return object;
    }
    Graph& rect(Component& parent, Rect at, Color fill) {
        auto& g = add<Graph>(parent, at.x, at.y, at.width, at.height);
        g.drawRect(fill);
        return g;
    }
    int count(const std::function<bool(Pixel)>& test) const {
        return engine::testing::countPixels(screen, test);
    }
    int count(const std::function<bool(Pixel)>& test, Rect area) const {
        return engine::testing::countPixels(screen, test, area);
    }
    Rect extent(const std::function<bool(Pixel)>& test) const {
        return engine::testing::pixelExtent(screen, test);
    }

    RenderTexture screen;
    std::unique_ptr<Painter> painter;
};

bool reddish(Pixel p) {
    return p[0] > 150 && p[1] < 100 && p[2] < 100;
}
bool bluish(Pixel p) {
    return p[2] > 150 && p[0] < 100 && p[1] < 100;
}

TEST_F(UiPainterTest, ATextsGlyphsFallInsideItsFieldInItsColourAndAlignment) {
    const struct {
        TextAlign align;
        float minX, maxX;  // where the glyphs' middle lies
    } cases[] = {{TextAlign::Left, 100, 250}, {TextAlign::Center, 250, 350}, {TextAlign::Right, 350, 500}};
    for (const auto& c : cases) {
        ui->root().removeChildren();
        auto& field = add<TextField>(ui->root(), 100, 200, 400, 80);
        field.setFontSize(40);
        field.setColor({230, 20, 20, 255});
        field.setAlign(c.align);
        field.setText("你好");
        draw();
        const Rect inked = extent(reddish);
        EXPECT_GT(count(reddish), 300);
        EXPECT_EQ(count(reddish), count(reddish, {100, 200, 400, 80})) << "glyph pixels outside the field";
        const float middle = inked.x + inked.width / 2;
        EXPECT_GT(middle, c.minX);
        EXPECT_LT(middle, c.maxX);
    }

    // An outline in its own colour rings the glyphs; a run of a rich text takes its own colour.
    ui->root().removeChildren();
    auto& outlined = add<TextField>(ui->root(), 100, 200, 400, 80);
    outlined.setFontSize(40);
    outlined.setColor({230, 20, 20, 255});
    outlined.setStroke(2, {20, 20, 230, 255});
    outlined.setText("日");
    auto& rich = add<RichTextField>(ui->root(), 100, 400, 400, 80);
    rich.setFontSize(40);
    rich.setColor({250, 250, 250, 255});
    rich.setText("[color=#1414e6]蓝[/color]");
    draw();
    EXPECT_GT(count(bluish, {100, 200, 400, 80}), 50);
    EXPECT_GT(count(reddish, {100, 200, 400, 80}), 50);
    EXPECT_GT(count(bluish, {100, 400, 400, 80}), 100);
}

TEST_F(UiPainterTest, AShrinkingTextStopsAtTheReadableSizeAndWrapsWhatStillDoesNotFit) {
    // A one-line field 160 wide and 30 high with the font size 24, in a window drawn at `scale`.
    const struct {
        const char* what;
        std::string text;
        float scale;
        float size;  // the drawn size, in design units
        bool wraps;
    } cases[] = {
        {"a text that fits keeps its size", "亲密度", 1, 24, false},
        {"a text a little too wide shrinks to the field", "亲密度经验值九", 1, 160.f / 7, false},
        {"a long text stops at the minimum and wraps", "亲密经验一二三四五六七八九十", 1, kMinTextSize, true},
        {"a window drawn smaller draws its text smaller", "亲密度", 0.5f, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->root().removeChildren();
        auto& window = add<Component>(ui->root(), 100, 200, 400, 400);
        window.setScale(c.scale, c.scale);
        auto& field = add<TextField>(window, 0, 0, 160, 30);
        field.setFontSize(24);
        field.setColor({230, 20, 20, 255});
        field.setSingleLine(true);
        field.setAutoSize(AutoSize::Shrink);
        field.setText(c.text);
        screen.clear(kBackdrop);
        DrawnList drawn;
        painter->draw(ui->root(), screen, &drawn);
        const auto text = std::find_if(drawn.begin(), drawn.end(),
                                       [](const DrawnElement& e) { return e.kind == Kind::Text; });
        ASSERT_NE(text, drawn.end());
        EXPECT_NEAR(text->textSize, c.size, 0.1);
        const Rect inked = extent(reddish);
        EXPECT_LE(inked.width, 160 * c.scale + 2) << "glyphs past the field's width";
        // One line of glyphs is about as high as the size; two lines more than twice it.
        if (c.wraps)
            EXPECT_GT(inked.height, 2 * kMinTextSize);
        else
            EXPECT_LT(inked.height, 1.5f * c.size);
    }
}

TEST_F(UiPainterTest, AWrappedLineBreaksBetweenTheWordsOfASpacedScriptAndAnywhereInChinese) {
    const auto font = Font::load(Font::kDefaultFile);
    ASSERT_NE(font, nullptr);
    const auto widthOf = [&](std::u32string_view text) {
        float width = 0;
        for (const char32_t cp : text) width += font->advance(cp, 64) / 64 * 24;
        return width;
    };
    // Each field holds the first line's text and one character more, not the whole.
    const struct {
        const char* what;
        std::string text;
        std::u32string firstLine;  // what the top line inks
        std::u32string fits;
    } cases[] = {
        {"a Latin word goes to the next line whole", "go away", U"go", U"go awa"},
        {"a Korean word too", "나는 학교에", U"나는", U"나는 학교"},
        {"Chinese breaks at the field's edge", "一二三四五六", U"一二三四", U"一二三四"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->root().removeChildren();
        const float width = widthOf(c.fits) + 2;
        auto& field = add<TextField>(ui->root(), 100, 200, width, 120);
        field.setFontSize(24);
        field.setColor({230, 20, 20, 255});
        field.setText(c.text);
        draw();
        // How far right the top line inks.
        int right = 0;
        for (int y = 200; y < 226; ++y)
            for (int x = 100; x < 100 + static_cast<int>(width); ++x)
                if (reddish(screen.pixel(x, y))) right = std::max(right, x - 100 + 1);
        EXPECT_NEAR(right, widthOf(c.firstLine), 6);
        EXPECT_GT(count(reddish, {100, 230, width, 30}), 20) << "no second line";
    }
}

TEST_F(UiPainterTest, WithoutAFontTheTextIsNotDrawnAndThePainterSaysSo) {
    std::vector<std::string> lines;
    auto listening =
        runtime::Log::addListener([&](const runtime::LogMessage& m) { lines.emplace_back(m.text); });
    painter = std::make_unique<Painter>(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"painter: no font; texts are not drawn"});
    auto& text = add<TextField>(ui->root(), 100, 100, 300, 60);
    text.setText("Hello");
    draw();
    EXPECT_EQ(count([](Pixel p) { return p != kBackdrop; }), 0);
}

TEST_F(UiPainterTest, ALoadersDrawnPictureIsItsUrlOrTheTextureHandedToIt) {
    auto pixels = std::make_shared<assets::Texture>("pic", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200));
    auto& byUrl = add<Loader>(ui->root(), 0, 0, 100, 100);
    byUrl.setUrl("ui://common/icon");
    byUrl.setTexture(std::make_shared<Texture>("icon.png", 8, 8, pixels));
    auto& handed = add<Loader>(ui->root(), 200, 0, 100, 100);
    handed.setTexture(std::make_shared<Texture>("icons/handed.png", 8, 8, pixels));
    screen.clear(kBackdrop);
    DrawnList drawn;
    painter->draw(ui->root(), screen, &drawn);
    std::vector<std::string> pictures;
    for (const auto& e : drawn)
        if (e.kind == Kind::Loader) pictures.push_back(e.picture);
    EXPECT_EQ(pictures, (std::vector<std::string>{"ui://common/icon", "icons/handed.png"}));
}

TEST_F(UiPainterTest, TheDrawnListHoldsWhatInkedWithItsScreenBoxParentAndText) {
    // A window at (100, 100) drawn twice its size; in it a masked panel whose bar runs past its edge,
    // a rich text, and what puts no pixels on the screen: a hidden bar, an empty text, a group.
    auto& window = add<Component>(ui->root(), 100, 100, 300, 300);
    window.setName("Win");
    window.setScale(2, 2);
    auto& top = add<Component>(window, 10, 10, 50, 50);
    top.setName("mc_top");
    top.enableScrolling(ScrollType::Vertical);
    rect(top, {0, 0, 100, 20}, {0, 200, 0, 255}).setName("bar");
    auto& name = add<RichTextField>(top, 0, 25, 50, 20);
    name.setName("txt_name");
    name.setFontSize(10);
    name.setText("[color=#1414e6]Claim[/color]");
    rect(top, {0, 0, 10, 10}, {0, 0, 200, 255}).setVisible(false);
    add<TextField>(top, 0, 0, 50, 20).setName("txt_empty");
    add<Group>(window, 0, 0, 10, 10).setName("group");
    auto& other = add<Component>(ui->root(), 0, 0, 0, 0);
    other.setName("Other");
    add<TextField>(other, 500, 10, 200, 40).setText("far");

    screen.clear(kBackdrop);
    DrawnList drawn;
    painter->draw(ui->root(), screen, &drawn);
    const struct {
        std::string window, path;
        Kind kind;
        int parent;
        std::string text;
    } expected[] = {
        {"Win", "Win", Kind::Component, -1, ""},
        {"Win", "Win/mc_top", Kind::Component, 0, ""},
        {"Win", "Win/mc_top/bar", Kind::Graph, 1, ""},
        {"Win", "Win/mc_top/txt_name", Kind::RichText, 1, "Claim"},
        {"Other", "Other", Kind::Component, -1, ""},
        {"Other", "Other", Kind::Text, 4, "far"},
    };
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].window, expected[i].window) << i;
        EXPECT_EQ(drawn[i].path, expected[i].path) << i;
        EXPECT_EQ(drawn[i].kind, expected[i].kind) << i;
        EXPECT_EQ(drawn[i].parent, expected[i].parent) << i;
        EXPECT_EQ(drawn[i].text, expected[i].text) << i;
    }
    const auto box = [](const DrawnElement& e) {
        return Rect{static_cast<float>(e.rect.x), static_cast<float>(e.rect.y),
                    static_cast<float>(e.rect.width), static_cast<float>(e.rect.height)};
    };
    // The panel's own box, and its bar cut at the panel's edge: what the bar inked on the screen.
    EXPECT_EQ(box(drawn[1]), (Rect{120, 120, 100, 100}));
    EXPECT_EQ(box(drawn[2]), (Rect{120, 120, 100, 40}));
    EXPECT_EQ(box(drawn[2]), extent([](Pixel p) { return p == Pixel{0, 200, 0, 255}; }));
    // The text's glyphs lie in its field, the bluish pixels inside the box the list gives.
    const Rect text = box(drawn[3]);
    EXPECT_GT(text.width, 0);
    EXPECT_GE(text.y, 170);
    EXPECT_LE(text.bottom(), 220);
    EXPECT_EQ(count(bluish), count(bluish, text));
    // A component without a size spans what is drawn in it.
    EXPECT_EQ(box(drawn[4]), box(drawn[5]));

    // Recording without a frame walks the same way to the same list.
    const DrawnList recorded = painter->record(ui->root(), {750, 1334});
    ASSERT_EQ(recorded.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(recorded[i].path, drawn[i].path) << i;
        EXPECT_EQ(box(recorded[i]), box(drawn[i])) << i;
        EXPECT_EQ(recorded[i].object, drawn[i].object) << i;
    }
}

// A package's rectangle with an outline draws the outline as a frame of its width just inside its box,
// the fill within; one without draws its fill edge to edge.
TEST_F(UiPainterTest, ARectanglesOutlineFramesItsFillInsideItsBox) {
    ASSERT_NE(ui->packages().addFromText("bnd/shapes", R"({"id": "shape001", "name": "shapes", "items": [
        {"id": "s1", "name": "Shapes", "children": [
          {"name": "rimmed", "kind": "graph", "xy": [100, 100], "size": [60, 40], "shape": "rect",
           "fillColor": "#ff0000c8", "lineSize": 3, "lineColor": "#ffc80000"},
          {"name": "plain", "kind": "graph", "xy": [300, 100], "size": [60, 40], "shape": "rect",
           "fillColor": "#ff00c800"}]}]})"),
              nullptr);
    ui->root().addChild(ui->factory().create("shapes", "Shapes"));
    draw();
    const auto line = [](Pixel p) { return p == Pixel{200, 0, 0, 255}; };
    const auto fill = [](Pixel p) { return p == Pixel{0, 0, 200, 255}; };
    EXPECT_EQ(extent(line), (Rect{100, 100, 60, 40}));
    EXPECT_EQ(count(line), 60 * 40 - 54 * 34);
    EXPECT_EQ(extent(fill), (Rect{103, 103, 54, 34}));
    EXPECT_EQ(count(fill), 54 * 34);
    EXPECT_EQ(count([](Pixel p) { return p == Pixel{0, 200, 0, 255}; }), 60 * 40);
}

// A loader shown a package's image draws that image's picture, as the image itself does.
TEST_F(UiPainterTest, ALoaderShowsThePictureOfThePackageImageItNames) {
    // "dot": a red picture of 4 x 4.
    ASSERT_NE(ui->packages().addFromText("bnd/dots", R"({"id": "dots0001", "name": "dots", "items": [
        {"id": "d1", "name": "dot", "type": "image", "size": [4, 4],
         "png": "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAYAAACp8Z5+AAAAE0lEQVR42mP8JSLynwEJMJIuAABVfwiJOkFRHwAAAABJRU5ErkJggg=="}]})"),
              nullptr);
    auto& loader = add<Loader>(ui->root(), 100, 100, 40, 40);
    loader.setFill(LoaderFill::ScaleFree);
    loader.setUrl("ui://dots/dot");
    draw();
    const auto red = [](Pixel p) { return p == Pixel{250, 20, 20, 255}; };
    EXPECT_EQ(extent(red), (Rect{100, 100, 40, 40}));
    EXPECT_EQ(count(red), 40 * 40);
}

TEST_F(UiPainterTest, AMaskKeepsItsChildrenInsideAndAnInvertedOneLeavesItsAreaUntouched) {
    for (const bool inverted : {false, true}) {
        ui->root().removeChildren();
        auto& masked = add<Component>(ui->root(), 100, 100, 200, 200);
        masked.enableScrolling(ScrollType::Vertical);
        masked.setMaskInverted(inverted);
        rect(masked, {-100, -100, 400, 400}, {0, 200, 0, 255});
        draw();
        const auto green = [](Pixel p) { return p == Pixel{0, 200, 0, 255}; };
        const auto untouched = [](Pixel p) { return p == kBackdrop; };
        const Rect inside{100, 100, 200, 200};
        EXPECT_EQ(count(inverted ? untouched : green, inside), 200 * 200) << inverted;
        // Outside the mask, within the child: drawn only when inverted.
        EXPECT_EQ(count(green, {0, 0, 100, 400}), inverted ? 100 * 400 : 0) << inverted;
    }
}

TEST_F(UiPainterTest, AScrolledListDrawsTheRowsInItsViewAndWhatReachesIntoIt) {
    // A view of 200 x 200 over 2,000 rows of 40; row 5, just below the view, has a badge that sticks
    // 10 pixels up into it, as a red dot sits over its holder's corner.
    auto& view = add<Component>(ui->root(), 100, 100, 200, 200);
    view.setName("view");
    for (int i = 0; i < 2000; ++i) {
        auto& row = add<Component>(view, 0, static_cast<float>(i * 40), 200, 40);
        row.setName("row" + std::to_string(i));
        add<TextField>(row, 0, 5, 200, 30).setText("row " + std::to_string(i));
    }
    view.enableScrolling(ScrollType::Vertical);
    auto& row5 = *view.getChild("row5")->as<Component>();
    rect(row5, {170, -10, 20, 20}, {220, 0, 0, 255}).setName("badge");
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& e : painter->record(ui->root(), {750, 1334}))
            if (!e.text.empty() || e.kind == Kind::Graph) out.push_back(e.path + ":" + e.text);
        return out;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"view/row0:row 0", "view/row1:row 1", "view/row2:row 2",
                                                 "view/row3:row 3", "view/row4:row 4", "view/row5/badge:"}));
    draw();
    EXPECT_EQ(count(reddish), 20 * 10);

    // Scrolled to the end, the last rows draw and the first draw nothing.
    view.scrollPane()->scrollBottom();
    const auto last = texts();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), "view/row1999:row 1999");
    EXPECT_EQ(last.size(), 5u);
}

TEST_F(UiPainterTest, PlaceScaleRotationAlphaAndGreyComeFromTheTree) {
    // A red bar of 100 x 20 at (50, 50) in a holder at (150, 150).
    const struct {
        Vec2 scale;
        float rotation;
        float alpha;
        bool grayed;
        Rect covered;
        Pixel middle;
    } cases[] = {
        {{1, 1}, 0, 1, false, {200, 200, 100, 20}, {250, 50, 50, 255}},
        {{2, 2}, 0, 1, false, {200, 200, 200, 40}, {250, 50, 50, 255}},
        {{1, 1}, 90, 1, false, {180, 200, 20, 100}, {250, 50, 50, 255}},  // clockwise about the corner
        {{1, 1}, 0, 0.5f, false, {200, 200, 100, 20}, {130, 35, 40, 255}},
        {{1, 1}, 0, 1, true, {200, 200, 100, 20}, {110, 110, 110, 255}},
    };
    for (const auto& c : cases) {
        ui->root().removeChildren();
        auto& holder = add<Component>(ui->root(), 150, 150, 10, 10);
        holder.setAlpha(c.alpha);
        holder.setGrayed(c.grayed);
        auto& g = rect(holder, {50, 50, 100, 20}, {250, 50, 50, 255});
        g.setScale(c.scale.x, c.scale.y);
        g.setRotation(c.rotation);
        draw();
        const auto drawn = [](Pixel p) { return p != kBackdrop; };
        EXPECT_EQ(extent(drawn), c.covered) << c.rotation << " " << c.scale.x;
        const Pixel middle = screen.pixel(static_cast<int>(c.covered.x + c.covered.width / 2),
                                          static_cast<int>(c.covered.y + c.covered.height / 2));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(middle[k], c.middle[k], 1.5) << k << " " << c.alpha;
    }
}

TEST_F(UiPainterTest, ALoadersPictureIsScaledAsItsFillSays) {
    // A 20 x 10 picture in a 40 x 40 loader at (100, 100).
    auto picture =
        std::make_shared<assets::Texture>("pic", 20, 10, std::vector<std::uint8_t>(20 * 10 * 4, 200));
    const struct {
        LoaderFill fill;
        Rect covered;
    } cases[] = {
        {LoaderFill::None, {100, 100, 20, 10}},
        {LoaderFill::Scale, {100, 110, 40, 20}},
        {LoaderFill::ScaleMatchHeight, {80, 100, 80, 40}},
        {LoaderFill::ScaleMatchWidth, {100, 110, 40, 20}},
        {LoaderFill::ScaleFree, {100, 100, 40, 40}},
        {LoaderFill::ScaleNoBorder, {100, 100, 40, 40}},
    };
    for (const auto& c : cases) {
        ui->root().removeChildren();
        auto& loader = add<Loader>(ui->root(), 100, 100, 40, 40);
        loader.setTexture(std::make_shared<Texture>("pic", 20, 10, picture));
        loader.setFill(c.fill);
        draw();
        EXPECT_EQ(extent([](Pixel p) { return p != kBackdrop; }), c.covered) << static_cast<int>(c.fill);
    }
}

// A fill shows its amount of the picture for every method: the part drawn covers that share of the
// box, on the side the method starts from.
TEST_F(UiPainterTest, AFilledPictureDrawsItsShareOfItselfByEveryMethod) {
    std::vector<std::uint8_t> opaque(20 * 20 * 4, 200);
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    auto pixels = std::make_shared<assets::Texture>("pic", 20, 20, std::move(opaque));
    const struct {
        FillMethod method;
        float amount;
        std::vector<Vec2> drawn, left;
    } cases[] = {
        {FillMethod::Horizontal, 0.3f, {{110, 150}}, {{150, 150}}},
        {FillMethod::Vertical, 0.3f, {{150, 110}}, {{150, 150}}},
        // About the bottom-left corner from straight up: the upper-left half.
        {FillMethod::Radial90, 0.5f, {{110, 110}, {120, 170}}, {{190, 190}, {190, 120}}},
        // About the bottom edge's middle from the left: the left half.
        {FillMethod::Radial180, 0.5f, {{110, 150}, {140, 110}}, {{190, 150}, {160, 110}}},
        // About the middle from straight up: a quarter is the top-right one, three the rest but it.
        {FillMethod::Radial360, 0.25f, {{175, 125}}, {{125, 125}, {175, 175}, {125, 175}}},
        {FillMethod::Radial360, 0.75f, {{175, 125}, {175, 175}, {125, 175}}, {{125, 125}}},
        {FillMethod::Radial360, 0, {}, {{150, 150}}},
        {FillMethod::Radial360, 1, {{125, 125}, {175, 175}}, {}},
    };
    const auto drawn = [](Pixel p) { return p != kBackdrop; };
    for (const bool loader : {false, true}) {
        for (const auto& c : cases) {
            ui->root().removeChildren();
            if (loader) {
                auto& l = add<Loader>(ui->root(), 100, 100, 100, 100);
                l.setTexture(std::make_shared<Texture>("pic", 20, 20, pixels));
                l.setFill(LoaderFill::ScaleFree);
                l.setFillMethod(c.method);
                l.setFillAmount(c.amount);
            } else {
                auto& image = add<Image>(ui->root(), 100, 100, 100, 100);
                image.setTexture(std::make_shared<Texture>("pic", 20, 20, pixels));
                image.setFillMethod(c.method);
                image.setFillAmount(c.amount);
            }
            draw();
            const std::string what = std::to_string(static_cast<int>(c.method)) + " " +
                                     std::to_string(c.amount) + (loader ? " loader" : " image");
            EXPECT_NEAR(count(drawn), c.amount * 100 * 100, 150) << what;
            EXPECT_EQ(count(drawn, {0, 0, 750, 100}) + count(drawn, {0, 200, 750, 1134}), 0) << what;
            for (const Vec2 p : c.drawn)
                EXPECT_EQ(screen.pixel(static_cast<int>(p.x), static_cast<int>(p.y)),
                          (Pixel{200, 200, 200, 255}))
                    << what << " at " << p.x << "," << p.y;
            for (const Vec2 p : c.left)
                EXPECT_EQ(screen.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), kBackdrop)
                    << what << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(UiPainterTest, AWindowUnderADimBackgroundIsDarkenedAndOneAboveItIsNot) {
    // A white window, and a dim background on a panel of its own, above or below it.
    for (const int dimOrder : {140, 0}) {
        auto& windowObject = engine->createObject("window");
        auto& window = windowObject.addComponent<Panel>();
        window.setSortingOrder(20);
        rect(window.container(), {0, 0, 750, 1334}, {255, 255, 255, 255});
        auto& dimObject = engine->createObject("dim");
        auto& dim = dimObject.addComponent<Panel>();
        dim.setSortingOrder(dimOrder);
        rect(dim.container(), {0, 0, 750, 1334}, {0, 0, 0, 128});
        draw();
        const Pixel p = screen.pixel(375, 667);
        if (dimOrder > 20)
            EXPECT_NEAR(p[0], 127, 1.5);
        else
            EXPECT_EQ(p[0], 255);
        windowObject.destroy();
        dimObject.destroy();
        frame(0.1);
    }
}

// One red region of 4 x 16 on a bone 10 above the figure's origin.
constexpr const char* kFigure = R"({
  "name": "figure",
  "pages": [ { "name": "figure.png", "width": 8, "height": 16, "texture": "tex/figure",
               "regions": [ { "name": "body", "x": 0, "y": 0, "width": 4, "height": 16 } ] } ],
  "bones": [ { "name": "root" }, { "name": "hip", "parent": "root", "y": 10 } ],
  "slots": [ { "name": "body", "bone": "hip", "attachment": "body" } ],
  "skins": [ { "name": "default",
               "attachments": [ { "slot": "body", "name": "body", "width": 4, "height": 16 } ] } ]
})";

// A red figure shown in graphs, as the UI shows the avatar's canvas.
class UiPainterSkeletonTest : public UiPainterTest {
  protected:
    UiPainterSkeletonTest()
        : page(
              std::make_shared<assets::Texture>("figure", 8, 16, std::vector<std::uint8_t>(8 * 16 * 4, 255))),
          library([](std::string_view) { return std::optional<std::string>(kFigure); },
                  [this](std::string_view) { return page; }) {
        for (std::size_t i = 0; i < 8 * 16; ++i)
            page->mutableRgba()[i * 4 + 1] = page->mutableRgba()[i * 4 + 2] = 0;
    }
    // A graph of 50 x 50 at (x, y) in `parent` showing a new figure; the figure's object.
    runtime::GameObject& figureIn(Component& parent, float x, float y, Graph** shown = nullptr) {
        auto& holder = engine->createObject("wrapper");
        auto& figure = engine->createObject("figure", &holder);
        EXPECT_TRUE(figure.addComponent<skeleton::SkeletonGraphic>().load(library, "spine/figure"));
        auto& graph = add<Graph>(parent, x, y, 50, 50);
        graph.setNativeObject(&holder);
        if (shown) *shown = &graph;
        return figure;
    }
    static bool red(Pixel p) { return p == Pixel{255, 0, 0, 255}; }

    std::shared_ptr<assets::Texture> page;
    skeleton::SkeletonLibrary library;
};

TEST_F(UiPainterSkeletonTest, ASkeletonInAGraphIsDrawnThroughItsOwnDrawingWhereTheGraphSits) {
    Graph* shown = nullptr;
    auto& figure = figureIn(ui->root(), 300, 400, &shown);
    Graph& graph = *shown;
    draw();
    const Rect first = extent(red);
    EXPECT_EQ(first.width * first.height, 4 * 16) << first.x << "," << first.y;
    EXPECT_NEAR(first.x, 300, 20);
    EXPECT_NEAR(first.y, 400, 30);
    EXPECT_LT(first.y, 400) << "the bone is above the origin: y goes up in the figure";
    graph.setPosition(500, 700);
    draw();
    const Rect moved = extent(red);
    EXPECT_EQ(moved.x - first.x, 200);
    EXPECT_EQ(moved.y - first.y, 300);

    // Listed with the box it inked and the skeleton's path, whether the frame is drawn or only
    // recorded; a skeleton drawing nothing leaves the graph out.
    auto listed = [&](const DrawnList& drawn) -> const DrawnElement* {
        for (const auto& e : drawn)
            if (e.object == &graph) return &e;
        return nullptr;
    };
    DrawnList drawn;
    screen.clear(kBackdrop);
    painter->draw(ui->root(), screen, &drawn);
    for (const DrawnList& list : {drawn, painter->record(ui->root(), {750, 1334})}) {
        const DrawnElement* entry = listed(list);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind, Kind::Graph);
        EXPECT_EQ(entry->picture, "spine/figure");
        EXPECT_EQ(entry->rect.x, moved.x);
        EXPECT_EQ(entry->rect.y, moved.y);
        EXPECT_EQ(entry->rect.width, moved.width);
        EXPECT_EQ(entry->rect.height, moved.height);
    }
    // Turned a quarter clockwise with its graph, the upright part lies across.
    graph.setRotation(90);
    draw();
    const Rect turned = extent(red);
    EXPECT_EQ(turned.width, 16);
    EXPECT_EQ(turned.height, 4);
    EXPECT_GT(turned.x, 500) << "what stood above the origin lies right of it";

    figure.setActive(false);
    EXPECT_EQ(listed(painter->record(ui->root(), {750, 1334})), nullptr);
}

TEST_F(UiPainterSkeletonTest, ASkeletonKeepsToTheClipAlphaAndGreyOfWhatHoldsIt) {
    // Where the figure draws when nothing above it changes it.
    figureIn(ui->root(), 300, 400);
    draw();
    const Rect whole = extent(red);
    ASSERT_EQ(whole.width * whole.height, 4 * 16);
    // A list's view over the figure's top half (the rows scrolled so the figure reaches past its
    // bottom edge), a faded window and a greyed one.
    const struct {
        const char* holder;
        bool clipped;
        float alpha;
        bool grayed;
        Pixel colour;
    } cases[] = {
        {"scrolled view", true, 1, false, {255, 0, 0, 255}},
        {"faded window", false, 0.5f, false, {132, 10, 15, 255}},
        {"greyed window", false, 1, true, {76, 76, 76, 255}},
    };
    for (const auto& c : cases) {
        ui->root().removeChildren();
        const Rect view{whole.x - 10, whole.y - 10, 30, 10 + whole.height / 2};
        auto& holder = add<Component>(ui->root(), view.x, view.y, view.width, view.height);
        if (c.clipped) holder.enableScrolling(ScrollType::Vertical);
        holder.setAlpha(c.alpha);
        holder.setGrayed(c.grayed);
        figureIn(holder, 300 - view.x, 400 - view.y);
        DrawnList drawn;
        screen.clear(kBackdrop);
        painter->draw(ui->root(), screen, &drawn);
        const auto inked = [](Pixel p) { return p != kBackdrop; };
        const Rect expected = c.clipped ? Rect{whole.x, whole.y, whole.width, whole.height / 2} : whole;
        EXPECT_EQ(extent(inked), expected) << c.holder;
        const Pixel p = screen.pixel(static_cast<int>(whole.x + 1), static_cast<int>(whole.y + 1));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], c.colour[k], 1.5) << c.holder << " channel " << k;
        // The list of what is drawn gives the same box.
        const auto graph =
            std::find_if(drawn.begin(), drawn.end(), [](auto& e) { return e.kind == Kind::Graph; });
        ASSERT_NE(graph, drawn.end()) << c.holder;
        EXPECT_EQ(graph->rect.height, static_cast<int>(expected.height)) << c.holder;
    }
}

}  // namespace
}  // namespace engine::ui
