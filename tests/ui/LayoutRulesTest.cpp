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
        return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
               std::to_string(static_cast<int>(r.width)) + ", " + std::to_string(static_cast<int>(r.height)) + "]";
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

}  // namespace
