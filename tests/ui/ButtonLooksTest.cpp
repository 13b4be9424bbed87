// What the shipped packages' buttons draw: the caption and icon the code gives them, a face under a
// plain button's caption and a look per state of their controller "button"; what their progress bars
// draw: a bar of the value's share of its track; and texts the code fills with colour tags draw them
// rendered.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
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

template <class T>
void objectsIn(UiObject& object, std::vector<T*>& out) {
    if (auto* found = object.as<T>()) out.push_back(found);
    if (auto* component = object.as<Component>())
        for (int i = 0; i < component->numChildren(); ++i) objectsIn(*component->getChildAt(i), out);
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
            objectsIn(shown, found);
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

// The header's back, close and help buttons draw their caption until the window labels them, and
// then the label.
TEST_F(ButtonLooksTest, TheHeadersButtonsDrawTheirCaptionUntilTheWindowLabelsThem) {
    const struct {
        const char* package;
        const char* window;
        const char* button;
        const char* caption;
    } cases[] = {
        {"bagpack", "BagPackViewUI", "btn_back", "返回"},
        {"union", "UnionCreateView", "btn_close", "×"},
        {"common", "MessageBox", "btn_close", "×"},
        {"union", "UnionMainUI", "btn_help", "?"},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.window) + "/" + c.button;
        auto& shown = ui->root().addChild(ui->factory().create(c.package, c.window)).cast<Component>();
        auto* button = shown.getChild(c.button) ? shown.getChild(c.button)->as<Button>() : nullptr;
        ASSERT_NE(button, nullptr) << where;
        EXPECT_EQ(engine::ui::probe::drawnText(*button), c.caption) << where;
        ASSERT_NE(button->titleField(), nullptr) << where;
        button->titleField()->setVar("label", "OK");
        EXPECT_EQ(engine::ui::probe::drawnText(*button), "OK") << where;
        shown.dispose();
    }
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

int brightness(Pixel p) {
    return p[0] + p[1] + p[2];
}

bool spans(const engine::runtime::PixelRect& drawn, Rect box) {
    return std::abs(drawn.x - box.x) <= 1 && std::abs(drawn.y - box.y) <= 1 &&
           std::abs(drawn.width - box.width) <= 1 && std::abs(drawn.height - box.height) <= 1;
}

// A plain button of a shipped window draws a face over its whole box, in pixels of its own over what
// lies under it, with its caption drawn on it; a touch going down on it, through the hit test, shades
// the face, and the face is back once the touch ends.
TEST_F(ButtonLooksTest, APlainButtonDrawsAFaceUnderItsCaptionThatAPressShades) {
    const struct {
        const char *package, *window, *button, *what;
    } cases[] = {
        {"common", "MessageBox", "btn_ok", "a dialog's button on its panel"},
        {"common", "SureUseItemWindow", "btn_cancel", "an instance of a plain button item"},
        {"common", "MessageBox", "btn_close", "a dialog's close button in its corner"},
        {"game", "HeroViewUI", "btn_back", "a window's back button"},
        {"game", "HeroDefaultnfoView", "btn_upGrade", "the hero window's level-up button"},
        {"dungeon", "BuyBuffItem", "btn_buy", "a blue button showing its cost"},
        {"union", "UnionModifyNameView", "btn_ok", "a yellow button showing its cost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.button + ": " + c.what);
        auto& window = ui->root().addChild(ui->factory().create(c.package, c.window)).cast<Component>();
        auto* button = window.getChild(c.button) ? window.getChild(c.button)->as<Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->displayed());
        button->setTitle("OK");
        const Rect box = boxOf(*button);
        // A spot of the face clear of its caption and rim.
        const int x = static_cast<int>(box.x) + 8, y = static_cast<int>(box.y) + 8;
        const auto shot = [&] {
            engine::ui::DrawnList list;
            screen.clear(kBackdrop);
            painter->draw(ui->root(), screen, &list);
            return engine::ui::probe::drawnOf(*button, list);
        };
        const auto up = shot();
        const Pixel face = screen.pixel(x, y);
        const auto faceAt = std::find_if(up.begin(), up.end(), [&](const auto& e) {
            return e.object != button && e.text.empty() && spans(e.rect, box);
        });
        const auto captionAt =
            std::find_if(up.begin(), up.end(), [](const auto& e) { return e.text == "OK"; });
        ASSERT_NE(faceAt, up.end()) << "nothing drawn over the button's whole box";
        ASSERT_NE(captionAt, up.end()) << "no caption drawn";
        EXPECT_LT(faceAt - up.begin(), captionAt - up.begin()) << "the face is drawn over the caption";
        EXPECT_GE(captionAt->rect.x, faceAt->rect.x);
        EXPECT_LE(captionAt->rect.x + captionAt->rect.width, faceAt->rect.x + faceAt->rect.width);

        button->setVisible(false);
        shot();
        EXPECT_NE(screen.pixel(x, y), face) << "the face looks like what lies under it";
        button->setVisible(true);

        const auto centre = button->localToGlobal({button->width() / 2, button->height() / 2});
        ui->root().touchBegin(centre, 0);
        shot();
        EXPECT_LT(brightness(screen.pixel(x, y)), brightness(face) - 30) << "a press does not shade the face";
        ui->root().touchEnd(centre, 0);
        shot();
        EXPECT_EQ(screen.pixel(x, y), face);
        window.dispose();
    }
    for (const auto& w : logged) ADD_FAILURE() << w;
}

// A button that shows a picture of its own over its box draws that picture and no face (a shop on the
// street its building under its invisible tap area); and a button as big as the screen (a window a tap
// anywhere closes) draws nothing over its whole box.
TEST_F(ButtonLooksTest, AButtonShowingItsOwnPictureATapAreaAndAScreenButtonDrawNoFace) {
    const struct {
        const char *package, *item, *loader;
        bool picture;
    } cases[] = {
        {"common", "ItemMc", "loader_img", true},
        {"game", "btn_college", "loader_img", true},
        {"game", "builder1001", "", true},  // its building, under the invisible tap area
        {"apprentice", "ApprentGraduationView", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.package) + "/" + c.item);
        auto& button = ui->root().addChild(ui->factory().create(c.package, c.item)).cast<Button>();
        if (*c.loader) {
            auto* loader =
                button.getChild(c.loader) ? button.getChild(c.loader)->as<engine::ui::Loader>() : nullptr;
            ASSERT_NE(loader, nullptr);
            loader->setUrl("ui://common/vip0");
        }
        const Rect box = boxOf(button);
        bool picture = false;
        for (const auto& e : engine::ui::probe::drawnOf(button)) {
            const bool shown = e.kind == engine::ui::Kind::Loader || e.kind == engine::ui::Kind::Image;
            picture = picture || shown;
            if (e.object != &button && !shown && spans(e.rect, box))
                ADD_FAILURE() << e.path << " covers the button";
        }
        EXPECT_EQ(picture, c.picture) << "its own picture";
        button.dispose();
    }
    for (const auto& w : logged) ADD_FAILURE() << w;
}

// The meters the windows fill (an image given a fill amount) draw the share of their box they are
// filled to, along their length, and nothing when empty.
TEST_F(ButtonLooksTest, EachFilledMeterDrawsTheShareOfItsBoxItIsFilledTo) {
    const struct {
        const char *package, *component, *meter;
        bool vertical;
    } cases[] = {
        {"dungeon", "ArenaBuyBuffView", "hp_progress", false},
        {"enter", "TaskInfoView", "progress", false},
        {"fight", "ArenaEnterRound", "img_hp", false},
        {"game", "GiveItemToHeroView", "img_progress", false},
        {"union", "UnionConstructView", "image_progress", false},
        {"union", "UnionDetailInfoView", "img_progress", false},
        {"union", "UnionDungeonOpenItem", "img_progress", false},
        {"common", "PointItem", "Value", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.package) + "/" + c.component + "." + c.meter);
        auto& shown = ui->root().addChild(ui->factory().create(c.package, c.component)).cast<Component>();
        auto* meter = shown.getChild(c.meter) ? shown.getChild(c.meter)->as<engine::ui::Image>() : nullptr;
        ASSERT_NE(meter, nullptr);
        meter->setVisible(true);
        const Rect full = boxOf(*meter);
        for (const float amount : {0.0f, 0.25f, 1.0f}) {
            meter->setFillAmount(amount);
            const auto drawn = engine::ui::probe::drawnOf(*meter);
            if (amount == 0) {
                EXPECT_TRUE(drawn.empty()) << "an empty meter draws nothing";
                continue;
            }
            ASSERT_FALSE(drawn.empty()) << amount;
            const float length = c.vertical ? drawn.front().rect.height : drawn.front().rect.width;
            EXPECT_NEAR(length, (c.vertical ? full.height : full.width) * amount, 2) << amount;
        }
        shown.dispose();
    }
}

// Every progress bar of every shipped component draws its track over its whole box and, at none, half
// and all of its range, a bar of none, half and all of the track's width from its left edge, with its
// title over the bar inside the track; one that draws its bar its own way draws its pictures.
TEST_F(ButtonLooksTest, EveryShippedProgressBarDrawsABarOfTheValuesShareOfItsTrack) {
    int bars = 0;
    for (const auto* package : ui->packages().all()) {
        for (const auto& item : package->items()) {
            if (item->type != engine::ui::PackageItem::Type::Component) continue;
            auto& shown = ui->root().addChild(ui->factory().create(package->name(), item->name));
            std::vector<engine::ui::ProgressBar*> found;
            objectsIn(shown, found);
            for (auto* progress : found) {
                const std::string where = package->name() + "/" + item->name + " " + pathOf(*progress, shown);
                const Rect box = boxOf(*progress);
                if (box.width < 1 || box.height < 1 || !progress->displayed()) continue;
                ++bars;
                progress->setMin(0);
                progress->setMax(100);
                const UiObject* track = progress->getChild("track");
                const UiObject* bar = progress->getChild("bar");
                if (!track || !bar) {
                    progress->setValue(100);
                    const auto drawn = engine::ui::probe::drawnOf(*progress);
                    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                            [](const auto& e) { return e.kind == engine::ui::Kind::Image; }))
                        << where << ": neither a track and bar nor pictures of its own";
                    continue;
                }
                for (double share : {0.0, 0.5, 1.0}) {
                    progress->setValue(100 * share);
                    const auto drawn = engine::ui::probe::drawnOf(*progress);
                    const auto of = [&](const UiObject* part) {
                        return std::find_if(drawn.begin(), drawn.end(),
                                            [&](const auto& e) { return e.object == part; });
                    };
                    const auto trackAt = of(track), barAt = of(bar);
                    const std::string at = where + " at " + std::to_string(share);
                    ASSERT_NE(trackAt, drawn.end()) << at << ": no track drawn";
                    // A bar lies along its length (a blood bar drawn as a square reads as none).
                    EXPECT_GT(trackAt->rect.width, 2 * trackAt->rect.height) << at << ": no bar's shape";
                    EXPECT_TRUE(spans(trackAt->rect, box))
                        << at << ": the track does not cover the bar's box";
                    const double width = share * trackAt->rect.width;
                    if (share == 0) {
                        EXPECT_EQ(barAt, drawn.end()) << at << ": a bar drawn at none";
                        continue;
                    }
                    ASSERT_NE(barAt, drawn.end()) << at << ": no bar drawn";
                    EXPECT_GT(barAt - drawn.begin(), trackAt - drawn.begin())
                        << at << ": the bar is under its track";
                    EXPECT_EQ(barAt->rect.x, trackAt->rect.x) << at;
                    EXPECT_NEAR(barAt->rect.width, width, 1) << at;
                    EXPECT_EQ(barAt->rect.height, trackAt->rect.height) << at;
                    if (!progress->getChild("title")) continue;
                    const auto title = std::find_if(drawn.begin(), drawn.end(), [&](const auto& e) {
                        return e.text == progress->titleText();
                    });
                    ASSERT_NE(title, drawn.end()) << at << ": no title drawn";
                    EXPECT_GT(title - drawn.begin(), barAt - drawn.begin())
                        << at << ": the title is under the bar";
                    EXPECT_GE(title->rect.x, trackAt->rect.x) << at;
                    EXPECT_LE(title->rect.x + title->rect.width, trackAt->rect.x + trackAt->rect.width) << at;
                }
            }
            shown.dispose();
        }
    }
    EXPECT_GT(bars, 10);
    for (const auto& w : logged) ADD_FAILURE() << w;
}

// The hero window's experience bar, and a fight's blood bar sized apart from its item, draw in
// pixels: at a quarter the bar's colour stops short of the track's middle, at all it covers the
// track's right end; and the track's shade differs from the bar's.
TEST_F(ButtonLooksTest, AProgressBarsPixelsShowTheValuesShareAlsoSizedApartFromItsItem) {
    const struct {
        const char *package, *window, *bar;
        float width, height;
    } cases[] = {
        {"game", "HeroDefaultnfoView", "progress_exp", 0, 0},
        {"fight", "FightBloodBar", "progress_blood", 300, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.bar);
        auto& window = ui->root().addChild(ui->factory().create(c.package, c.window)).cast<Component>();
        window.setPosition(10, 200);
        auto* progress =
            window.getChild(c.bar) ? window.getChild(c.bar)->as<engine::ui::ProgressBar>() : nullptr;
        ASSERT_NE(progress, nullptr);
        if (c.width > 0) progress->setSize(c.width, c.height);
        progress->setMax(100);
        const Rect box = boxOf(*progress);
        ASSERT_GT(box.width, 100);
        const auto at = [&](double value, float share) {
            progress->setValue(value);
            screen.clear(kBackdrop);
            painter->draw(ui->root(), screen);
            return screen.pixel(static_cast<int>(box.x + share * box.width),
                                static_cast<int>(box.y + box.height / 2));
        };
        const Pixel filled = at(25, 0.1f), track = at(25, 0.6f);
        EXPECT_NE(filled, track) << "the bar's colour is the track's";
        EXPECT_NE(track, kBackdrop) << "no track drawn";
        EXPECT_EQ(at(25, 0.2f), filled);
        EXPECT_EQ(at(25, 0.3f), track);
        EXPECT_EQ(at(0, 0.02f), track);
        EXPECT_EQ(at(50, 0.45f), filled);
        EXPECT_EQ(at(50, 0.55f), track);
        EXPECT_EQ(at(100, 0.98f), filled);
        window.dispose();
    }
    for (const auto& w : logged) ADD_FAILURE() << w;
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
