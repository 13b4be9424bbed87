// What the shipped packages' buttons draw: the caption and icon the code gives them, and a look per
// state of their controller "button"; and texts the code fills with colour tags draw them rendered.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ColorUtils.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/ScreenPixels.h"
#include "tests/engine/UiFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/framework/UBBParser.h"

namespace {

using engine::testing::Pixel;
using engine::ui::Button;
using engine::ui::Component;
using engine::ui::Rect;
using engine::ui::UiObject;

constexpr Pixel kBackdrop{10, 20, 30, 255};

class ButtonLooksTest : public engine::ui::testing::UiTest {
  protected:
    ButtonLooksTest() : screen(750, 1334) {
        static const auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
        EXPECT_TRUE(font) << "the font of the set-up script is missing";
        painter = std::make_unique<engine::ui::Painter>(font);
        for (auto path : Bnd::builtinPackagePaths())
            EXPECT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
        warnings = engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
            if (m.level == engine::runtime::LogLevel::Warning) logged.emplace_back(m.text);
        });
    }

    // The pixels of `object` alone, where the tree places it.
    std::vector<Pixel> drawn(const UiObject& object, Rect box) {
        screen.clear(kBackdrop);
        painter->draw(object, screen);
        std::vector<Pixel> out;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                out.push_back(screen.pixel(x, y));
        return out;
    }
    // The pixels of `object` alone in a frame of its box, its tree moved so that the box starts the
    // frame.
    std::vector<Pixel> drawnAlone(UiObject& top, const UiObject& object, Rect box) {
        const engine::ui::Vec2 at{box.x, box.y};
        top.setPosition(top.x() - at.x, top.y() - at.y);
        engine::runtime::RenderTexture frame(static_cast<int>(std::ceil(box.width)),
                                             static_cast<int>(std::ceil(box.height)));
        frame.clear(kBackdrop);
        painter->draw(object, frame);
        top.setPosition(top.x() + at.x, top.y() + at.y);
        std::vector<Pixel> out;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) out.push_back(frame.pixel(x, y));
        return out;
    }
    // The object's box in root coordinates, as drawn (scaled with it and its parents).
    static Rect boxOf(const UiObject& object) { return drawnlayout::rootBox(object); }

    engine::runtime::RenderTexture screen;
    std::unique_ptr<engine::ui::Painter> painter;
    std::vector<std::string> logged;
    engine::runtime::Subscription warnings;
};

void buttonsIn(UiObject& object, std::vector<Button*>& out) {
    if (auto* button = object.as<Button>()) out.push_back(button);
    if (auto* component = object.as<Component>())
        for (int i = 0; i < component->numChildren(); ++i) buttonsIn(*component->getChildAt(i), out);
}

std::string pathOf(const UiObject& object, const UiObject& top) {
    std::string path = object.name();
    for (const UiObject* up = object.parent(); up && up != &top; up = up->parent())
        path = up->name() + "." + path;
    return path;
}

// Every button of every component of every shipped package: a caption set draws in its box, and so
// does an icon on each that has one to show.
TEST_F(ButtonLooksTest, EveryShippedButtonDrawsTheCaptionAndTheIconItIsGiven) {
    const std::string picture = "ui://common/vip0";
    ASSERT_NE(ui->packages().itemByUrl(picture), nullptr);
    int buttons = 0;
    for (const auto* package : ui->packages().all()) {
        for (const auto& item : package->items()) {
            if (item->type != engine::ui::PackageItem::Type::Component) continue;
            auto object = ui->factory().create(package->name(), item->name);
            ASSERT_NE(object, nullptr) << package->name() << "/" << item->name;
            auto& shown = ui->root().addChild(std::move(object));
            std::vector<Button*> found;
            buttonsIn(shown, found);
            for (Button* button : found) {
                const std::string where = package->name() + "/" + item->name + " " + pathOf(*button, shown);
                // A button the package leaves without a size shows in its title's box.
                const UiObject* title = button->getChild("title");
                ASSERT_NE(title, nullptr) << where;
                const Rect box = boxOf(button->width() > 0 ? *static_cast<UiObject*>(button) : *title);
                if (box.width < 1 || box.height < 1 || !button->displayed()) continue;
                ++buttons;
                button->setTitle("");
                const auto before = drawnAlone(shown, *button, box);
                button->setTitle("OK");
                EXPECT_NE(drawnAlone(shown, *button, box), before) << where << ": the caption draws nothing";
                button->setTitle("");
                // The buttons that are given an icon have their loader.
                if (!button->getChild("icon")) continue;
                button->setIcon(picture);
                EXPECT_NE(drawnAlone(shown, *button, box), before) << where << ": the icon draws nothing";
                button->setIcon("");
            }
            shown.dispose();
        }
    }
    EXPECT_GT(buttons, 500);
    for (const auto& w : logged) ADD_FAILURE() << w;
}

// A button drawn three times its size draws its caption three times as big, inside the box it covers
// on the screen.
TEST_F(ButtonLooksTest, AScaledButtonDrawsItsCaptionInItsScaledBox) {
    auto& home = ui->root().addChild(ui->factory().create("dungeon", "ArenaHome")).cast<Component>();
    auto* button = home.getChild("btn_hero") ? home.getChild("btn_hero")->as<Button>() : nullptr;
    ASSERT_NE(button, nullptr);
    button->setTitle("OK");
    const auto caption = [&] {
        for (const auto& e : engine::ui::probe::drawnOf(*button))
            if (e.text == "OK") return e.rect;
        return engine::runtime::PixelRect{};
    };
    const auto plain = caption();
    ASSERT_GT(plain.width, 0) << "the caption draws at the button's own size";
    button->setScale(3, 3);
    const Rect box = boxOf(*button);
    EXPECT_NEAR(box.width, 3 * button->width(), 1);
    const auto scaled = caption();
    EXPECT_NEAR(scaled.height, 3 * plain.height, 3) << "the caption grows with its button";
    EXPECT_GE(scaled.x, box.x - 1);
    EXPECT_GE(scaled.y, box.y - 1);
    EXPECT_LE(scaled.x + scaled.width, box.right() + 1);
    EXPECT_LE(scaled.y + scaled.height, box.bottom() + 1);
    const auto with = drawnAlone(home, *button, box);
    button->setTitle("");
    EXPECT_NE(drawnAlone(home, *button, box), with) << "the caption draws in the button's box";
}

// A package button without its state controller, and a caption or icon given to a button with nowhere
// to show it, are logged, once per class and path.
TEST_F(ButtonLooksTest, ACaptionWithNowhereToShowIsLoggedOnce) {
    auto package = ui->packages().addFromText("bnd/bare", R"({"id": "bare0001", "name": "bare", "items": [
        {"id": "b1", "name": "Bare", "children": [{"name": "btn_a", "kind": "button", "size": [80, 40]}]}]})");
    ASSERT_NE(package, nullptr);
    for (int i = 0; i < 2; ++i) {
        auto& bare = ui->root().addChild(ui->factory().create("bare", "Bare")).cast<Component>();
        auto* button = bare.getChild("btn_a")->as<Button>();
        EXPECT_TRUE(engine::ui::probe::click(*button));
        button->setTitle("OK");
        button->setIcon("ui://common/vip0");
        bare.dispose();
    }
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].find("bare/Bare: \"btn_a.button\" is missing"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("bare/Bare: \"btn_a.title\" is missing"), std::string::npos) << logged[1];
    EXPECT_NE(logged[2].find("bare/Bare: \"btn_a.icon\" is missing"), std::string::npos) << logged[2];
}

// A check button of a shipped package: up, pressed and selected each look their own, by taps.
TEST_F(ButtonLooksTest, ATappedCheckButtonLooksSelectedAndPressedLooksDown) {
    auto object = ui->factory().create("common", "ItemMc");
    ASSERT_NE(object, nullptr);
    auto& button = ui->root().addChild(std::move(object)).cast<Button>();
    button.setPosition(100, 100);
    button.setMode(engine::ui::ButtonMode::Check);
    const Rect box = boxOf(button);
    const auto up = drawn(button, box);
    const auto centre = button.localToGlobal({button.width() / 2, button.height() / 2});
    ui->root().touchBegin(centre, 0);
    const auto down = drawn(button, box);
    ui->root().touchEnd(centre, 0);
    EXPECT_TRUE(button.selected());
    const auto selected = drawn(button, box);
    EXPECT_NE(down, up);
    EXPECT_NE(selected, up);
    EXPECT_NE(selected, down);
    ASSERT_TRUE(engine::ui::probe::click(button));
    EXPECT_FALSE(button.selected());
    EXPECT_EQ(drawn(button, box), up);
}

// A plain text the code fills with colour tags draws their text, as wide as a rich text's, in the
// colour; without the switch the tags would draw as characters, which is logged.
TEST_F(ButtonLooksTest, APlainTextRendersTheColourTagsItIsGiven) {
    vell::core::ColorUtils::colors()[23] = {
        23, vell::core::ColorUtils::ColorType::Normal, {"#ff2020"}, {}, 0};
    vell::ui::UBBParser::inst();
    const std::string claim = "[color=23]Claim[/color]";
    engine::ui::TextField plain;
    plain.setUbb(true);
    plain.setFontSize(40);
    plain.setText(claim);
    engine::ui::RichTextField rich;
    rich.setFontSize(40);
    rich.setText(claim);
    EXPECT_EQ(plain.plainText(), "Claim");
    EXPECT_EQ(plain.textWidth(), rich.textWidth());
    EXPECT_EQ(plain.spans(), rich.spans());

    auto& field = ui->root().add(std::make_unique<engine::ui::TextField>());
    field.setUbb(true);
    field.setPosition(0, 0);
    field.setSize(400, 60);
    field.setFontSize(40);
    field.setColor({255, 255, 255, 255});
    field.setText(claim);
    screen.clear(kBackdrop);
    painter->draw(ui->root(), screen);
    EXPECT_EQ(engine::ui::probe::drawnText(field), "Claim");
    const auto red = [](Pixel p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; };
    const Rect inked = engine::testing::pixelExtent(screen, red);
    EXPECT_GT(inked.width, 0) << "the colour is not drawn";
    EXPECT_LT(inked.width, plain.textWidth() + 10) << "the tags are drawn as characters";
    EXPECT_TRUE(logged.empty());

    field.setUbb(false);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("a text that renders markup"), std::string::npos) << logged[0];
}

}  // namespace
