/*
 * Exercises the list and tree widgets against a small scrolling list that the fixture builds anew
 * for each test. A test sets a renderer, then a count; the count makes the list create or reuse
 * item objects and call the renderer, and the test reads the results back from the children
 * through the probe. Plain lists hold one child per item, while virtual lists hold children just
 * for the rows in view and map child indexes to item indexes. Scrolling, clicks and selection are
 * driven on the same list, with frame() moving time on where a scroll is animated. Errors logged
 * by the widgets are counted through the fixture's errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Tree.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

using ::testing::ElementsAre;

class UiListTest : public UiTest {
  protected:
    UiListTest() {
        addCommon();
        // The root owns the list, and the member below is a plain pointer into it, valid while the
        // root keeps the child.
        auto& l = ui->root().add(std::make_unique<List>());
        l.setDefaultItem("ui://common/Item");
        l.setSize(200, 300);  // six rows of 50 in view
        l.enableScrolling(ScrollType::Vertical);
        list = &l;
    }
    List* list = nullptr;
};

TEST_F(UiListTest, PlainListsRenderEveryItemInOrderBeforeReturning) {
    std::vector<int> rendered;
    list->setItemRenderer([&](int index, UiObject& item) {
        rendered.push_back(index);
        item.cast<Button>().setTitle("row " + std::to_string(index));
    });
    list->setNumItems(4);
    EXPECT_THAT(rendered, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(list->numChildren(), 4);
    // Rows are 50 high with no gap, so item 3 starts at 3 * 50 = 150.
    EXPECT_EQ(list->getChildAt(3)->position(), (Vec2{0, 150}));
    EXPECT_EQ(probe::storedText(*list->getChildAt(2)), "row 2");

    // Shrinking returns objects to the pool; growing takes the same objects back.
    UiObject* third = list->getChildAt(2);
    // Going from 4 to 2 puts the former rows 2 and 3 into the pool. Growing to 3 must bring back
    // the former row 2 and not just either of them, which is why the pointer is compared, and
    // leaves one object pooled.
    list->setNumItems(2);
    EXPECT_EQ(list->poolSize(), 2u);
    list->setNumItems(3);
    EXPECT_EQ(list->getChildAt(2), third);
    EXPECT_EQ(list->poolSize(), 1u);
}

TEST_F(UiListTest, CountsWithoutARenderer) {
    list->setNumItems(3);  // plain: the items exist as designed
    EXPECT_EQ(list->numItems(), 3);
    list->setNumItems(0);
    EXPECT_EQ(list->numItems(), 0);

    list->setVirtual();
    // Drops whatever was logged so far, so that the single error counted below belongs to the
    // refused count.
    errors.clear();
    list->setNumItems(10);  // virtual: refused without a renderer
    EXPECT_EQ(list->numItems(), 0);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UiListTest, VirtualListsRecycleItemsAsTheyScroll) {
    std::vector<int> rendered;
    std::set<UiObject*> objects;
    list->setVirtual();
    ASSERT_TRUE(list->isVirtual());
    // The renderer must be in place before the count is set, as a virtual list refuses a count
    // without one.
    list->setItemRenderer([&](int index, UiObject& item) {
        rendered.push_back(index);
        objects.insert(&item);
        item.cast<Button>().setTitle(std::to_string(index));
    });
    list->setNumItems(10'000);
    EXPECT_EQ(list->numItems(), 10'000);
    EXPECT_THAT(rendered, ElementsAre(0, 1, 2, 3, 4, 5, 6));  // 300 / 50 rows, and the one cut at the edge
    EXPECT_EQ(list->scrollPane()->contentSize().y, 500'000);

    rendered.clear();
    // The view now covers 125 to 425, which cuts row 2 (100 to 150) and row 8 (400 to 450). Rows 2
    // to 6 were already drawn and are not rendered again; just 7 and 8 are new. Child 0 therefore
    // shows item 2, so child indexes and item indexes differ from here on.
    list->scrollPane()->setPosY(125);  // rows 2.5 to 8.5
    EXPECT_THAT(rendered, ElementsAre(7, 8));
    EXPECT_EQ(list->childIndexToItemIndex(0), 2);
    EXPECT_EQ(probe::storedText(*list->getChildAt(0)), "2");
    // Items keep their place in the whole content whatever the scroll position: 8 * 50 = 400.
    EXPECT_EQ(list->itemObject(8)->y(), 400);

    // A step of 997 is more than three views of 300, so no row stays in view from one step to the
    // next and the whole set of objects has to be reused.
    for (float y = 0; y < 500'000; y += 997) list->scrollPane()->setPosY(y);
    EXPECT_LE(list->numChildren(), 8);
    EXPECT_LE(objects.size(), 10u);  // a handful of objects drew every row
    // The last row ends at 500,000, so the view of 300 stops at 499,700, the furthest position
    // there is.
    list->scrollToView(9'999);
    EXPECT_EQ(list->scrollPane()->posY(), list->scrollPane()->maxPosition().y);
    EXPECT_EQ(probe::storedText(*list->getChildAt(list->numChildren() - 1)), "9999");
}

TEST_F(UiListTest, OnlyScrollingListsWithADefaultItemTurnVirtual) {
    // This list has neither a default item nor scrolling, so the request is refused with one error
    // and the list stays plain.
    List bare;
    errors.clear();
    bare.setVirtual();
    EXPECT_FALSE(bare.isVirtual());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UiListTest, ClickingAnItemSelectsItAndReportsTheItem) {
    // The item's data holds an int and the event's data holds a UiObject*. any_cast needs exactly
    // the stored type and throws otherwise, so both casts below must match what is put in.
    list->setItemRenderer([](int index, UiObject& item) { item.setData(index * 10); });
    list->setNumItems(5);
    std::vector<int> clicked;
    auto sub = list->onClickItem().add([&](EventContext& c) {
        clicked.push_back(std::any_cast<int>(std::any_cast<UiObject*>(c.data)->data()));
    });
    ASSERT_TRUE(probe::click(*list->getChildAt(3)));
    ASSERT_TRUE(probe::click(*list->getChildAt(1)));
    EXPECT_THAT(clicked, ElementsAre(30, 10));
    // In the initial selection mode the second click replaces the first, so item 3 is no longer
    // selected.
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(list->getChildAt(1)->cast<Button>().selected());  // the selection shows on the items
    EXPECT_FALSE(list->getChildAt(3)->cast<Button>().selected());
    // Changing the mode keeps item 1 selected, and the click on item 4 adds to it.
    list->setSelectionMode(ListSelection::Multiple);
    probe::click(*list->getChildAt(4));
    EXPECT_THAT(list->selection(), ElementsAre(1, 4));
}

// Items keyed by what they show: a re-sort moves the selection with its item, an item that leaves
// takes it along; without a key it stays on its index. Plain and virtual lists alike.
TEST_F(UiListTest, WithItemKeysTheSelectionFollowsItsItem) {
    for (const bool virtualList : {false, true}) {
        SCOPED_TRACE(virtualList ? "virtual" : "plain");
        if (virtualList) list->setVirtual();
        std::vector<std::string> rows = {"a", "b", "c", "d"};
        list->setItemRenderer([&rows](int index, UiObject& item) {
            item.cast<Button>().setTitle(rows[static_cast<std::size_t>(index)]);
        });
        // Both passes use the same list, so the key set in the plain pass has to be dropped before
        // the keyless case can be checked again.
        list->setItemKey({});
        list->setNumItems(4);
        // Which rows show as selected, by what they show.
        const auto chosen = [this] {
            std::string out;
            // Goes by the shown titles, not by indexes, so one check serves both kinds of list. No
            // selected row gives an empty string.
            for (int c = 0; c < list->numChildren(); ++c)
                if (list->getChildAt(c)->cast<Button>().selected())
                    out += probe::storedText(*list->getChildAt(c));
            return out;
        };
        // Selects index 1, which shows "b". After the reversal index 1 shows "c", and without a
        // key that is the selected row.
        ASSERT_TRUE(probe::click(*list->itemObject(1)));
        rows = {"d", "c", "b", "a"};
        list->setNumItems(4);
        EXPECT_EQ(chosen(), "c") << "without a key the selection stays on its index";

        // The key is set while rows still has the reversed order, which ties the selection at
        // index 1 to "c". Once rows is sorted again, the same count of 4 is enough to make the
        // list look up "c" and find it at index 2.
        list->setItemKey([&rows](int index) { return rows[static_cast<std::size_t>(index)]; });
        rows = {"a", "b", "c", "d"};
        list->setNumItems(4);
        EXPECT_EQ(chosen(), "c");
        EXPECT_EQ(list->selectedIndex(), 2);
        rows = {"c", "a", "b"};
        list->setNumItems(3);
        EXPECT_EQ(chosen(), "c");
        EXPECT_EQ(list->selectedIndex(), 0);
        // "c" is gone, so its selection is dropped; index 0 does not pass it on to "a".
        rows = {"a", "b"};
        list->setNumItems(2);
        EXPECT_EQ(chosen(), "") << "a row that left takes its selection along";
        EXPECT_EQ(list->selectedIndex(), -1);
        list->clearSelection();
    }
}

TEST_F(UiListTest, AClickedItemScrollsIntoViewUnlessSwitchedOff) {
    list->setSize(200, 120);  // rows of 50: the third shows its top 20
    list->setNumItems(10);
    // Row 2 spans 100 to 150 and the view ends at 120, so a click 10 below its top lands on the
    // visible part. Bringing its end into view needs 150 - 120 = 30.
    ASSERT_TRUE(probe::clickAt(*list->getChildAt(2), {100, 10}));
    frame(0.5);
    EXPECT_EQ(list->scrollPane()->posY(), 30);  // item 2 ends at the bottom
    list->setScrollItemToViewOnClick(false);
    ASSERT_TRUE(probe::clickAt(*list->getChildAt(0), {100, 40}));  // its bottom 20 shows
    frame(0.5);
    EXPECT_EQ(list->scrollPane()->posY(), 30);
}

TEST_F(UiListTest, RenderOrderDecidesWhatIsOnTop) {
    list->setLayout(ListLayout::SingleRow);
    // The negative gap makes each item start 150 before its predecessor ends, so the draw order
    // decides which one shows there.
    list->setGaps(0, -150);  // items overlap
    list->setNumItems(5);
    auto order = [&] {
        std::vector<int> indexes;
        for (UiObject* o : list->drawOrder()) indexes.push_back(list->getChildIndex(*o));
        return indexes;
    };
    EXPECT_THAT(order(), ElementsAre(0, 1, 2, 3, 4));
    list->setRenderOrder(ListRenderOrder::Descent);
    EXPECT_THAT(order(), ElementsAre(4, 3, 2, 1, 0));
    // The draw order runs from the bottom up, so the apex comes last: 0 and 1 rise towards item 2
    // from the left, 4 and 3 from the right.
    list->setRenderOrder(ListRenderOrder::Arch, 2);
    EXPECT_THAT(order(), ElementsAre(0, 1, 4, 3, 2));
    // Hit testing follows the drawing: the apex wins where it overlaps.
    const Vec2 overlap = list->getChildAt(2)->localToRoot({60, 10});
    // The hit is a part inside the item, so its parent is what gets compared.
    EXPECT_EQ(ui->root().hitTest(overlap)->parent(), list->getChildAt(2));
}

TEST_F(UiListTest, ResizeToFitAndScrollToView) {
    list->setNumItems(3);
    list->resizeToFit();
    EXPECT_EQ(list->height(), 150);
    list->resizeToFit(2);
    EXPECT_EQ(list->height(), 100);
    list->setNumItems(0);
    // With no items there is nothing to fit, and the second argument gives the least height, 40.
    list->resizeToFit(10, 40);
    EXPECT_EQ(list->height(), 40);

    list->setSize(200, 100);
    list->setNumItems(10);
    // Item 5 spans 250 to 300, so a view of 100 has to start at 200.
    list->scrollToView(5);
    EXPECT_EQ(list->scrollPane()->posY(), 200);  // item 5 ends at its bottom
    // The last argument asks for the item at the top of the view: item 1 starts at 50.
    list->scrollToView(1, false, true);
    EXPECT_EQ(list->scrollPane()->posY(), 50);
    int ends = 0;
    auto sub = list->on(events::kScrollEnd).add([&](EventContext&) { ++ends; });
    // Item 8 ends at 450, so the animated scroll goes from 50 to 350. After 0.1 seconds it is
    // still under way, after 0.35 it has arrived and has reported its end once.
    list->scrollToView(8, true);
    frame(0.1);
    EXPECT_GT(list->scrollPane()->posY(), 50);
    EXPECT_LT(list->scrollPane()->posY(), 350);
    frame(0.25);
    EXPECT_EQ(list->scrollPane()->posY(), 350);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiListTest, ANestedListFillsInsideItsRow) {
    const char* nested = R"({"id": "pkgn0001", "name": "nested", "items": [
      {"id": "row", "name": "Row", "size": [200, 60], "children": [
        {"kind": "list", "name": "inner", "size": [200, 60], "layout": "row", "defaultItem": "ui://common/Item"}]}]})";
    ASSERT_NE(ui->packages().addFromText("bnd/nested", nested), nullptr);
    list->setDefaultItem("ui://nested/Row");
    list->setItemRenderer([](int index, UiObject& row) {
        auto& inner = row.cast<Component>().getChild("inner")->cast<List>();
        // The inner list keeps this renderer after the outer call returns, so the row index is
        // captured by value. Row 2 gets three items, the last titled "2.2".
        inner.setItemRenderer([index](int i, UiObject& item) {
            item.cast<Button>().setTitle(std::to_string(index) + "." + std::to_string(i));
        });
        inner.setNumItems(index + 1);
    });
    list->setNumItems(3);
    auto& last = list->getChildAt(2)->cast<Component>().getChild("inner")->cast<List>();
    EXPECT_EQ(last.numItems(), 3);
    EXPECT_EQ(probe::storedText(*last.getChildAt(2)), "2.2");
}

TEST_F(UiListTest, TreesShowExpandedNodesAsRows) {
    auto& tree = ui->root().add(std::make_unique<Tree>());
    tree.setDefaultItem("ui://common/Item");
    tree.setSize(200, 500);
    tree.setNodeRenderer([](TreeNode& node, UiObject& cell) {
        cell.cast<Button>().setTitle(std::any_cast<std::string>(node.data()));
    });
    auto folder = std::make_unique<TreeNode>(true);
    // Stored as a std::string because the node renderer casts to that very type; a bare literal
    // would be held as a const char* and the cast would throw.
    folder->setData(std::string("folder"));
    // The parent takes ownership, and the returned reference is used from here on, as the moved
    // pointer is empty.
    auto& f = tree.rootNode().addChild(std::move(folder));
    for (const char* leaf : {"a", "b"}) {
        auto node = std::make_unique<TreeNode>();
        node->setData(std::string(leaf));
        f.addChild(std::move(node));
    }
    // A closed folder counts as one row whatever it holds. Opening it adds "a" and "b" below it,
    // so "b" is child 2, and the leaves are one level below the folder.
    EXPECT_EQ(tree.rowCount(), 1);
    ASSERT_TRUE(probe::click(*tree.getChildAt(0)));  // a click opens the folder
    EXPECT_EQ(tree.rowCount(), 3);
    EXPECT_EQ(probe::storedText(*tree.getChildAt(2)), "b");
    EXPECT_EQ(tree.nodeOf(*tree.getChildAt(1))->level(), 1);
    f.setExpanded(false);
    EXPECT_EQ(tree.numItems(), 1);
}

}  // namespace
}  // namespace engine::ui::testing
