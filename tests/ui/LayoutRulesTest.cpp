// The package builder's layout rules, on a small package it builds (tests/ui/layoutrules): where its
// children are drawn on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Files.h"
#include "engine/ui/Component.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using drawnlayout::intersection;
using drawnlayout::rootBox;
using engine::ui::Component;
using engine::ui::Rect;

class LayoutRulesTest : public engine::ui::testing::UiTest {
  protected:
    LayoutRulesTest() {
        const auto text = engine::assets::readFile(VELL_LAYOUT_RULES_PACKAGE);
        EXPECT_TRUE(text) << VELL_LAYOUT_RULES_PACKAGE;
        if (text) EXPECT_NE(ui->packages().addFromText("bnd/layoutrules", *text), nullptr);
    }

    Component& show(const std::string& item) {
        auto object = ui->factory().create("layoutrules", item);
        EXPECT_NE(object, nullptr) << item;
        return *ui->root().addChild(std::move(object)).as<Component>();
    }

    static std::string describe(const Rect& r) {
        return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) +
               ", " + std::to_string(static_cast<int>(r.width)) + ", " +
               std::to_string(static_cast<int>(r.height)) + "]";
    }
};

// Seven rows of text that do not fit the window's height are drawn smaller; those pushed below the
// board the overlay places stay below it at that scale, and all stay on the screen.
TEST_F(LayoutRulesTest, RowsDrawnSmallerStayClearOfAHandPlacedChild) {
    auto& window = show("RulesView");
    const auto* board = window.getChild("board");
    ASSERT_NE(board, nullptr);
    const Rect placed = rootBox(*board);
    EXPECT_FLOAT_EQ(placed.y, 500) << "the overlay's place";
    int rows = 0;
    for (const auto& text : drawnlayout::drawnTexts(window)) {
        if (text.path.rfind("txt_", 0) != 0 || text.path == "txt_note" || text.path == "txt_title") continue;
        ++rows;
        EXPECT_LT(text.box.height, 150) << text.path << " is drawn smaller: the rows do not fit otherwise";
        const Rect shared = intersection(text.box, placed);
        EXPECT_TRUE(shared.width <= 0 || shared.height <= 0)
            << text.path << " " << describe(text.box) << " is drawn over the board " << describe(placed);
        EXPECT_LE(text.box.bottom(), 1334) << text.path << " " << describe(text.box);
    }
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(drawnlayout::faults(drawnlayout::drawnTexts(window), {0, 0, 750, 1334}),
              std::vector<std::string>{});
}

// A list the overlay sizes to about one of its cells' height lays its cells in a row, side by side
// inside its box.
TEST_F(LayoutRulesTest, AListSizedByTheOverlayKeepsItsRowOfCells) {
    auto& line = show("RulesLine");
    auto* list = line.getChild("list_cells") ? line.getChild("list_cells")->as<engine::ui::List>() : nullptr;
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* cell = list->addItemFromPool();
        ASSERT_NE(cell, nullptr);
        auto* name = cell->as<Component>()->getChild("txt_name");
        ASSERT_TRUE(name && name->as<engine::ui::TextField>());
        name->as<engine::ui::TextField>()->setText("cell " + std::to_string(i));
    }
    const Rect box = rootBox(*list);
    Rect before{};
    for (int i = 0; i < list->numChildren(); ++i) {
        const Rect cell = rootBox(*list->getChildAt(i));
        EXPECT_FLOAT_EQ(cell.y, box.y) << "cell " << i << " " << describe(cell);
        EXPECT_LE(cell.bottom(), box.bottom()) << "cell " << i << " " << describe(cell);
        if (i > 0) EXPECT_GE(cell.x, before.right()) << "cell " << i << " " << describe(cell);
        before = cell;
    }
    EXPECT_EQ(engine::ui::probe::drawnText(line), "cell 0 | cell 1 | cell 2");
}

// A button and a text the overlay places without a size get the size of their kind: the button is
// reached by a tap at its centre, the text draws in a box of its own.
TEST_F(LayoutRulesTest, AChildPlacedWithoutASizeGetsOne) {
    auto& window = show("RulesView");
    auto* button = window.getChild("btn_go");
    ASSERT_NE(button, nullptr);
    const Rect go = rootBox(*button);
    EXPECT_FLOAT_EQ(go.x, 40);
    EXPECT_FLOAT_EQ(go.y, 1200);
    int clicks = 0;
    auto clicked = button->onClick().add([&clicks](engine::ui::EventContext&) { ++clicks; });
    const auto tap = engine::ui::probe::tap(*button);
    EXPECT_TRUE(tap) << tap.fault;
    EXPECT_EQ(clicks, 1);
    const auto* note = window.getChild("txt_note");
    ASSERT_NE(note, nullptr);
    EXPECT_GT(rootBox(*note).width, 0);
    EXPECT_GT(rootBox(*note).height, 0);
    EXPECT_EQ(engine::ui::probe::drawnText(*note), "note");
}

// A window's badges named after their key stand on a corner, out of the rows: red_Task on the button
// it names, one that names no sibling in the window's top right corner, clear of every row.
TEST_F(LayoutRulesTest, AWindowsNamedBadgesStandOnACorner) {
    auto& window = show("DotsView");
    const auto* task = window.getChild("btn_task");
    const auto* dot = window.getChild("red_Task");
    const auto* lone = window.getChild("red_Lone");
    ASSERT_TRUE(task && dot && lone);
    const Rect holder = rootBox(*task), on = rootBox(*dot), corner = rootBox(*lone);
    EXPECT_FLOAT_EQ(on.right(), holder.right()) << describe(on) << " on " << describe(holder);
    EXPECT_FLOAT_EQ(on.y, holder.y) << describe(on) << " on " << describe(holder);
    EXPECT_GT(window.getChildIndex(*dot), window.getChildIndex(*task)) << "the dot is drawn over its button";
    EXPECT_NEAR(corner.right(), 750, 4) << describe(corner);
    for (const char* row : {"txt_a", "btn_mail", "btn_task"}) {
        const Rect box = rootBox(*window.getChild(row));
        EXPECT_LT(corner.bottom(), box.y) << row << " " << describe(box) << " is below the corner's dot";
    }
    // The rows start at the left edge as they would without the badges.
    EXPECT_FLOAT_EQ(rootBox(*window.getChild("txt_a")).x, 20);
}

// A child an overlay sets at an item's top left corner is out of the rows' way when it is a marker:
// one it gives no size, an empty container, a background. One it sizes is in their way.
TEST_F(LayoutRulesTest, AMarkerAtTheOriginLeavesTheRowsAtTheTop) {
    struct Case {
        const char* item;
        bool inTheWay;
    };
    for (const Case& c : {Case{"MarkGuessed", false}, Case{"MarkEmpty", false}, Case{"MarkBg", false},
                          Case{"MarkSized", true}}) {
        auto& item = show(c.item);
        const auto* name = item.getChild("txt_name");
        ASSERT_NE(name, nullptr) << c.item;
        const Rect box = rootBox(*name);
        if (c.inTheWay)
            EXPECT_GE(box.y, rootBox(*item.getChild("mark")).bottom()) << c.item << " " << describe(box);
        else
            EXPECT_FLOAT_EQ(box.y, 0) << c.item << " " << describe(box);
        EXPECT_LE(box.bottom(), rootBox(item).bottom()) << c.item << " " << describe(box);
        ui->root().removeChild(item);
    }
}

// A panel sized apart from its item keeps its background its own size: the screen-sized background
// of the item is drawn in the smaller panel's box, the rest keeps its size; so does a picture inside a
// small frame that the holder sizes apart again.
TEST_F(LayoutRulesTest, APanelSizedApartKeepsItsBackgroundInside) {
    auto& holder = show("PanelHolder");
    const auto* panel = holder.getChild("panel") ? holder.getChild("panel")->as<Component>() : nullptr;
    ASSERT_NE(panel, nullptr);
    const Rect box = rootBox(*panel);
    EXPECT_EQ(describe(box), "[0, 0, 400, 300]");
    EXPECT_EQ(describe(rootBox(*panel->getChild("bg"))), describe(box));
    const Rect name = rootBox(*panel->getChild("txt_name"));
    EXPECT_EQ(name.width, 144) << describe(name);
    EXPECT_EQ(engine::ui::probe::drawnText(*panel), "name");
    const auto* framed = holder.getChild("framed") ? holder.getChild("framed")->as<Component>() : nullptr;
    ASSERT_NE(framed, nullptr);
    const auto* picture = framed->getChildByPath("bg.mc_img");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(describe(rootBox(*framed)), "[0, 320, 300, 200]");
    EXPECT_EQ(describe(rootBox(*picture)), describe(rootBox(*framed)));
}

// A window is a dialog when its package lists it as one (its class shows it as a pop-up), whatever
// its name: the listed one is a panel in the middle of the screen, the other one, named like a dialog,
// fills the screen below the top bar.
TEST_F(LayoutRulesTest, AListedWindowIsADialogWhateverItsName) {
    struct Case {
        const char* window;
        bool dialog;
    };
    for (const Case& c : {Case{"OfferView", true}, Case{"RulesTipsWindow", false}}) {
        auto& window = show(c.window);
        const auto* message = window.getChild("txt_msg");
        const auto* ok = window.getChild("btn_ok");
        ASSERT_TRUE(message && ok) << c.window;
        const Rect text = rootBox(*message), button = rootBox(*ok);
        if (c.dialog) {
            const auto* frame = window.getChild("frame");
            ASSERT_NE(frame, nullptr) << c.window << " has no panel";
            const Rect panel = rootBox(*frame);
            EXPECT_FLOAT_EQ(panel.x + panel.width / 2, 375) << describe(panel);
            EXPECT_NEAR(panel.y + panel.height / 2, 667, 1) << describe(panel);
            for (const Rect& box : {text, button}) {
                const Rect inside = intersection(box, panel);
                EXPECT_EQ(describe(inside), describe(box)) << c.window << " draws outside its panel";
            }
        } else {
            EXPECT_EQ(window.getChild("frame"), nullptr) << c.window;
            EXPECT_FLOAT_EQ(text.x, 20) << describe(text);
            EXPECT_FLOAT_EQ(text.y, 220) << describe(text);
        }
        EXPECT_EQ(engine::ui::probe::drawnText(*message), c.dialog ? "offer" : "tips");
        ui->root().removeChild(window);
    }
}

// A dialog is wide enough for the rows of its list: a row is drawn whole inside the list and the
// panel, which stays on the screen.
TEST_F(LayoutRulesTest, ADialogIsWideEnoughForItsRows) {
    auto& window = show("WideOfferView");
    auto* list =
        window.getChild("list_rows") ? window.getChild("list_rows")->as<engine::ui::List>() : nullptr;
    const auto* frame = window.getChild("frame");
    ASSERT_TRUE(list && frame);
    auto* row = list->addItemFromPool();
    ASSERT_NE(row, nullptr);
    const Rect box = rootBox(*list), drawn = rootBox(*row), panel = rootBox(*frame);
    EXPECT_EQ(describe(intersection(drawn, box)), describe(drawn)) << "the row is cut by its list";
    EXPECT_EQ(describe(intersection(box, panel)), describe(box)) << "the list is cut by its panel";
    EXPECT_GE(panel.x, 0) << describe(panel);
    EXPECT_LE(panel.right(), 750) << describe(panel);
}

// A listed dialog whose overlay places all it holds keeps those places, with no panel of the layout's
// under them, and its close button in the top right corner below the top bar.
TEST_F(LayoutRulesTest, ADialogPlacedByHandKeepsItsPlaces) {
    auto& window = show("PlacedOfferView");
    EXPECT_EQ(window.getChild("frame"), nullptr);
    EXPECT_EQ(describe(rootBox(*window.getChild("txt_msg"))), "[100, 400, 500, 40]");
    EXPECT_EQ(describe(rootBox(*window.getChild("btn_ok"))), "[285, 700, 180, 72]");
    const Rect close = rootBox(*window.getChild("btn_close"));
    EXPECT_NEAR(close.right(), 740, 1) << describe(close);
    EXPECT_GT(close.y, 120) << describe(close);
    EXPECT_LT(close.bottom(), 400) << describe(close);
}

// Each input field is drawn over one shape just round it, at least a finger high: the layout's own box
// for a bare field, the overlay's frame for a framed one.
TEST_F(LayoutRulesTest, EachInputFieldIsDrawnInOneBox) {
    auto& window = show("FieldsView");
    const auto drawn = engine::ui::probe::drawnOf(window);
    for (const char* name : {"input_name", "input_code", "txt_short"}) {
        const auto* field = window.getChild(name);
        ASSERT_NE(field, nullptr) << name;
        const Rect own = rootBox(*field);
        ASSERT_GT(own.width * own.height, 0) << name << " has no size";
        std::vector<Rect> boxes;
        for (const auto& element : drawn) {
            const Rect r = drawnlayout::rectOf(element.rect);
            if (element.kind == engine::ui::Kind::Graph && r.x <= own.x && r.y <= own.y &&
                r.right() >= own.right() && r.bottom() >= own.bottom() && r.width <= own.width + 80 &&
                r.height <= own.height + 60)
                boxes.push_back(r);
        }
        ASSERT_EQ(boxes.size(), 1u) << name << " " << describe(own);
        EXPECT_GE(boxes.front().height, 56) << name << " " << describe(boxes.front());
    }
}

}  // namespace
