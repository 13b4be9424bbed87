// The layout check over small drawn screens: each rule finds the fault it names, and what a design
// overlays on purpose is no finding.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Events.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/UiFixture.h"
#include "tests/ui/LayoutCheck.h"

namespace {

using engine::ui::Color;
using engine::ui::Component;
using engine::ui::Rect;

class LayoutCheckTest : public engine::ui::testing::UiTest {
  protected:
    static engine::ui::Graph& shape(Component& in, const char* name, Rect box, Color fill) {
        auto made = std::make_unique<engine::ui::Graph>();
        made->setName(name);
        made->setPosition(box.x, box.y);
        made->setSize(box.width, box.height);
        made->drawRect(fill);
        return in.add(std::move(made));
    }
    static engine::ui::TextField& text(Component& in, const char* name, Rect box, Color color,
                                       std::string shown = "Readable text") {
        auto made = std::make_unique<engine::ui::TextField>();
        made->setName(name);
        made->setPosition(box.x, box.y);
        made->setSize(box.width, box.height);
        made->setColor(color);
        made->setText(std::move(shown));
        return in.add(std::move(made));
    }
    // A state mark over `box`: a ring (a line round an empty middle), or a plate of `fill`.
    static engine::ui::Graph& mark(Component& in, const char* name, Rect box, Color fill) {
        auto& made = shape(in, name, box, fill);
        if (fill.a == 0) made.drawRect(fill, 4, {255, 176, 32, 255});
        return made;
    }
    static Component& component(Component& in, const char* name, Rect box) {
        auto made = std::make_unique<Component>();
        made->setName(name);
        made->setPosition(box.x, box.y);
        made->setSize(box.width, box.height);
        return in.add(std::move(made));
    }
    // An icon: a loaded picture of one colour.
    static engine::ui::Loader& icon(Component& in, const char* name, Rect box) {
        auto made = std::make_unique<engine::ui::Loader>();
        made->setName(name);
        made->setPosition(box.x, box.y);
        made->setSize(box.width, box.height);
        made->setFill(engine::ui::LoaderFill::ScaleFree);
        auto pixels =
            std::make_shared<engine::assets::Texture>("pic", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 120));
        made->setTexture(std::make_shared<engine::ui::Texture>(std::string("icons/") + name, 8, 8, pixels));
        return in.add(std::move(made));
    }
    // Two board pieces, each a picture in its holder, the second laid half over the first.
    static Component& pieceOver(Component& in) {
        Component* last = nullptr;
        for (float at : {20.f, 40.f}) {
            last = &component(in, "piece", {at, at, 100, 100});
            icon(*last, "loader_img", {0, 0, 100, 100});
        }
        return *last;
    }
    static engine::ui::Button& button(Component& in, const char* name, Rect box) {
        auto made = std::make_unique<engine::ui::Button>();
        made->setName(name);
        made->setPosition(box.x, box.y);
        made->setSize(box.width, box.height);
        auto& button = in.add(std::move(made));
        shape(button, "face", {0, 0, box.width, box.height}, {90, 90, 200, 255});
        return button;
    }
    // A hero card the player taps, its portrait in its upper part.
    static engine::ui::Button& card(Component& in) {
        auto& made = button(in, "card", {50, 50, 160, 230});
        made.onClick().set([](engine::ui::EventContext&) {});
        icon(made, "loader_img", {30, 34, 100, 100});
        return made;
    }
};

// Each case lays out a window's panel (400 x 400 at 100, 100, on a white face) and what it finds.
TEST_F(LayoutCheckTest, EachRuleFindsItsFaultAndADesignedOverlayIsNone) {
    const Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    const struct {
        const char* what;
        std::function<void(Component& panel)> lay;
        std::set<std::string> rules;
    } cases[] = {
        {"two texts over each other",
         [&](Component& p) {
             text(p, "a", {20, 20, 200, 30}, black);
             text(p, "b", {30, 25, 200, 30}, black);
         },
         {"text over text"}},
        {"two buttons over each other",
         [&](Component& p) {
             button(p, "btn_a", {20, 100, 160, 60});
             button(p, "btn_b", {60, 110, 160, 60});
         },
         {"button over button"}},
        {"a shape outside the panel",
         [&](Component& p) {
             shape(p, "stray", {300, 300, 200, 200}, black);
         },
         {"outside its window's panel"}},
        {"a white text on white",
         [&](Component& p) {
             text(p, "pale", {20, 200, 200, 30}, white);
         },
         {"text whose ink does not stand out"}},
        {"a text under a plate drawn after it",
         [&](Component& p) {
             text(p, "txt_vip", {20, 200, 200, 30}, black);
             shape(p, "vipPlate", {10, 190, 220, 50}, {240, 160, 200, 255});
         },
         {"not seen at its centre", "text whose ink does not stand out"}},
        {"a caption under an opaque lock",
         [&](Component& p) {
             text(p, "title", {20, 200, 200, 30}, black);
             mark(p, "quickLock", {10, 190, 220, 50}, {214, 214, 214, 255});
         },
         {"not seen at its centre", "text whose ink does not stand out"}},
        {"a ring on an empty box above the portrait it marks",
         [&](Component& p) {
             auto& card = component(p, "HeadIconItem", {50, 50, 100, 208});
             shape(card, "portrait", {0, 108, 100, 100}, {90, 120, 200, 255});
             mark(card, "ring_selected", {10, 0, 90, 100}, {0, 0, 0, 0});
         },
         {"mark beside what it marks"}},
        {"a missing text's marker",
         [&](Component& p) {
             text(p, "txt_name", {20, 200, 360, 30}, black, "lost KeyName=hero_name_1000");
         },
         {"missing text"}},
        {"a tag drawn as characters",
         [&](Component& p) {
             text(p, "txt_exp", {20, 200, 300, 30}, black, "[clr=22]0/20");
         },
         {"draws its markup"}},
        {"a text of 10 px",
         [&](Component& p) {
             text(p, "txt_value", {20, 200, 300, 30}, black).setFontSize(10);
         },
         {"text below the minimum size"}},
        {"a card drawn at half its size draws its texts at half theirs",
         [&](Component& p) {
             auto& list = component(p, "list", {20, 200, 360, 100});
             auto& card = component(list, "card", {10, 10, 300, 60});
             card.setScale(0.5f, 0.5f);
             text(card, "txt_value", {20, 10, 260, 30}, black);
         },
         {"text below the minimum size"}},
        {"an icon under an opaque plate drawn after it",
         [&](Component& p) {
             icon(p, "loader_img", {150, 100, 88, 88});
             shape(p, "kindBack", {140, 90, 108, 108}, {200, 180, 240, 255});
         },
         {"not seen at its centre"}},
        {"a tick on a claimed prize, a frame round an icon, a paw the player taps to turn over",
         [&](Component& p) {
             icon(p, "loader_prize", {50, 100, 88, 88});
             text(p, "claimedTick", {80, 120, 29, 41}, {20, 90, 30, 255}, "√");
             icon(p, "loader_head", {200, 100, 88, 88});
             icon(p, "loader_frame", {200, 100, 88, 88});
             icon(p, "reward", {50, 250, 100, 100});
             auto& paw = component(p, "paw", {40, 240, 120, 120});
             shape(paw, "img", {0, 0, 120, 120}, {150, 100, 60, 255});
             paw.onClick().set([](engine::ui::EventContext&) {});
         },
         {}},
        {"a card's opaque picture over its portrait, both in the card the player taps",
         [&](Component& p) {
             shape(card(p), "addBg", {30, 34, 100, 100}, {200, 230, 190, 255});
         },
         {"not seen at its centre"}},
        {"a chosen card's see-through tint and a selection frame over its portrait",
         [&](Component& p) {
             auto& card = LayoutCheckTest::card(p);
             mark(card, "look_selected", {0, 0, 160, 230}, {255, 208, 64, 102});
             mark(card, "selFrame", {20, 24, 120, 120}, {255, 208, 64, 64});
         },
         {}},
        {"a window scaling in as it opens: its texts drawn at half size are judged once it rests",
         [&](Component& p) {
             p.setScale(0.5f, 0.5f);
             text(p, "txt_title", {20, 200, 300, 30}, black);
         },
         {}},
        {"a quarter-screen background under a plate, read while its window scales in at 0.4",
         [&](Component& p) {
             p.setPosition(0, 0);
             p.setSize(750, 1334);
             p.getChild("face")->setSize(750, 1334);
             p.setScale(0.4f, 0.4f);
             icon(p, "img02", {375, 0, 375, 667});
             shape(p, "plate", {55, 217, 640, 900}, {243, 234, 216, 255});
         },
         {}},
        {"an icon under a plate, read while its window scales in at 0.4",
         [&](Component& p) {
             p.setScale(0.4f, 0.4f);
             icon(p, "loader_img", {150, 100, 88, 88});
             shape(p, "kindBack", {140, 90, 108, 108}, {200, 180, 240, 255});
         },
         {"not seen at its centre"}},
        {"two pieces over each other at rest, one pulsing for ever",
         [&](Component& p) {
             pieceOver(p).tweenScale({1.1f, 1.1f}, 0.5).setRepeat(-1, true);
         },
         {"not seen at its centre"}},
        {"a piece and a button on their way over others: a tween carries each to its place",
         [&](Component& p) {
             pieceOver(p).tweenMove({20, 140}, 0.5);
             button(p, "btn_a", {20, 250, 160, 60});
             button(p, "btn_b", {60, 260, 160, 60}).tweenMove({200, 260}, 0.5);
         },
         {}},
        {"a ring and a see-through dimmer over what they mark, a text of 16 px, a tag rendered",
         [&](Component& p) {
             auto& card = component(p, "HeadIconItem", {50, 20, 100, 208});
             shape(card, "portrait", {0, 108, 100, 100}, {90, 120, 200, 255});
             text(card, "txt_name", {0, 140, 100, 30}, white, "Name");
             mark(card, "ring_selected", {0, 108, 100, 100}, {0, 0, 0, 0});
             mark(card, "dim_notOwned", {0, 108, 100, 100}, {32, 36, 44, 100});
             text(p, "txt_small", {20, 250, 300, 30}, black).setFontSize(16);
             auto& tagged = text(p, "txt_exp", {20, 300, 300, 30}, black);
             tagged.setUbb(true);
             tagged.setText("[color=#203080]0/20[/color]");
         },
         {}},
        {"a picture at its holder's corner",
         [&](Component& p) {
             auto& holder = component(p, "holder", {50, 50, 300, 200});
             shape(holder, "icon", {0, 0, 40, 40}, black);
         },
         {"at its parent's top-left corner"}},
        {"a caption on its button, a black text on white, a background, a row of stars",
         [&](Component& p) {
             auto& b = button(p, "btn_ok", {20, 20, 200, 60});
             text(b, "title", {10, 15, 180, 30}, white);
             text(p, "label", {20, 120, 200, 30}, black);
             auto& card = component(p, "card", {20, 200, 200, 100});
             shape(card, "bg", {0, 0, 200, 100}, {230, 230, 230, 255});
             auto& stars = component(p, "stars", {20, 320, 100, 20});
             for (float x : {0.f, 25.f, 50.f}) shape(stars, "star", {x, 0, 20, 20}, {250, 200, 0, 255});
         },
         {}},
    };
    engine::ui::Painter painter(engine::ui::Font::load(engine::ui::Font::kDefaultFile));
    for (const auto& c : cases) {
        auto& object = engine->createObject("window");
        auto& panel = object.addComponent<engine::ui::Panel>();
        panel.setSortingOrder(20);
        panel.container().setName("Window");
        auto& own = component(panel.container(), "Window", {100, 100, 400, 400});
        shape(own, "face", {0, 0, 400, 400}, white);
        c.lay(own);
        const auto screen = engine::ui::probe::drawn();
        engine::runtime::RenderTexture pixels(750, 1334);
        pixels.clear({236, 236, 240, 255});
        painter.draw(ui->root(), pixels, nullptr);
        layoutcheck::Options options;
        options.frame = &pixels;
        std::set<std::string> found;
        std::string lines;
        for (const auto& f : layoutcheck::check(screen, options)) {
            found.insert(f.rule);
            lines += f.line() + "\n";
        }
        EXPECT_EQ(found, c.rules) << c.what << "\n" << lines;
        object.destroy();
        frame();
    }
}

// An effect drawn under a window is a finding; drawn over it, none.
TEST_F(LayoutCheckTest, AnEffectUnderAWindowIsAFinding) {
    for (const int effectOrder : {0, 100}) {
        auto& object = engine->createObject("window");
        auto& panel = object.addComponent<engine::ui::Panel>();
        panel.setSortingOrder(20);
        shape(component(panel.container(), "Window", {0, 0, 750, 1334}), "face", {0, 0, 750, 1334},
              {255, 255, 255, 255});
        auto& effect = component(ui->root(), "Burst", {300, 300, 100, 100});
        effect.setSortingOrder(effectOrder);
        shape(effect, "spark", {0, 0, 100, 100}, {255, 0, 0, 255});
        layoutcheck::Options options;
        options.isEffect = [&](const engine::ui::UiObject& top) { return &top == &effect; };
        std::set<std::string> found;
        for (const auto& f : layoutcheck::check(engine::ui::probe::drawn(), options)) found.insert(f.rule);
        EXPECT_EQ(found.contains("effect under a window"), effectOrder < 20) << effectOrder;
        effect.dispose();
        object.destroy();
        frame();
    }
}

}  // namespace
