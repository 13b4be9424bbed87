/*
 * Checks how GameTool's setList and setVirtualList join a shared vector of records to a List. The
 * fixture puts one scrolling list under the UI root; the tests bind rows to it and compare what
 * the callbacks received with the records. A binding keeps the vector itself, not a snapshot, so
 * some tests change the data after binding and make the list render again, by scrolling or by
 * setNumItems.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/ui/List.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/UiFixture.h"
#include "ui/framework/GameTool.h"

using engine::ui::Button;
using engine::ui::List;
using engine::ui::UiObject;
using vell::ui::GameTool;

namespace {

struct Row {
    int id = 0;
    std::string name;
};

class ListBindingTest : public engine::ui::testing::UiTest {
  protected:
    ListBindingTest() {
        addCommon();
        auto& l = ui->root().add(std::make_unique<List>());
        l.setDefaultItem("ui://common/Item");
        l.setSize(200, 300);  // six rows of 50 in view
        l.enableScrolling(engine::ui::ScrollType::Vertical);
        list = &l;
    }
    // Ids start equal to the indices: rows(3) gives {0, "r0"}, {1, "r1"}, {2, "r2"}. The vector is
    // shared so that a test can change records the list is already bound to.
    static std::shared_ptr<std::vector<Row>> rows(int n) {
        auto out = std::make_shared<std::vector<Row>>();
        for (int i = 0; i < n; ++i) out->push_back({i, "r" + std::to_string(i)});
        return out;
    }
    List* list = nullptr;
    std::vector<std::pair<int, int>> seen;  // (index, record id)
};

TEST_F(ListBindingTest, PlainListDrawsEveryItemInOrderWithACopy) {
    auto data = rows(4);
    // The items are rendered inside setList itself, so seen can be checked right after the call.
    GameTool::setList<Row>(*list, data, [&](int32_t index, UiObject* item, Row row) {
        ASSERT_NE(item, nullptr);
        seen.emplace_back(index, row.id);
        row.name = "changed";  // the copy only
    });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(list->numItems(), 4);
    EXPECT_EQ((*data)[0].name, "r0");
    EXPECT_FALSE(list->isVirtual());
}

TEST_F(ListBindingTest, AbsentOrEmptyDataKeepsTheEarlierRendererAndNoItems) {
    int firstCalls = 0;
    GameTool::setList<Row>(*list, rows(2), [&](int32_t, UiObject*, Row) { ++firstCalls; });
    // Neither an absent vector nor an empty one installs the new callback, yet both set the count
    // to 0.
    for (auto data : {std::shared_ptr<std::vector<Row>>{}, rows(0)}) {
        GameTool::setVirtualList<Row>(*list, data, [&](int32_t, UiObject*, Row) { ADD_FAILURE(); });
        EXPECT_EQ(list->numItems(), 0);
        EXPECT_FALSE(list->isVirtual());  // the empty virtual form does not switch
    }
    EXPECT_TRUE(static_cast<bool>(list->itemRenderer()));
    list->setNumItems(1);
    // Two calls came from binding two rows, the third from setNumItems(1), which renders index 0
    // again.
    EXPECT_EQ(firstCalls, 3);  // still the first renderer
}

TEST_F(ListBindingTest, RebindingReplacesCountAndRenderer) {
    int first = 0, second = 0;
    GameTool::setList<Row>(*list, rows(3), [&](int32_t, UiObject*, Row) { ++first; });
    GameTool::setList<Row>(*list, rows(5), [&](int32_t, UiObject*, Row) { ++second; });
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(list->numItems(), 5);
}

TEST_F(ListBindingTest, VirtualSwitchIsStickyAndShowsReplacedRecords) {
    auto data = rows(100);
    GameTool::setVirtualList<Row>(
        *list, data, [&](int32_t index, UiObject*, Row row) { seen.emplace_back(index, row.id); });
    ASSERT_TRUE(list->isVirtual());
    // The view holds 300 / 50 = 6 rows, and the list renders one more beyond them.
    EXPECT_EQ(seen.size(), 7u);  // the rows in view only
    (*data)[50] = {500, "new"};
    seen.clear();
    // Rows are 50 high, so position 2500 brings row 50 to the top. Its record was replaced after
    // binding, so id 500 shows that records are read at render time.
    list->scrollPane()->setPosY(50 * 50);
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::pair<int, int>{50, 500}), seen.end());

    GameTool::setList<Row>(*list, rows(3), [](int32_t, UiObject*, Row) {});
    EXPECT_TRUE(list->isVirtual());
}

TEST_F(ListBindingTest, TwoTypeFormsPassTheItemOnlyWhenOfThatClassAndReportTheOthersOnce) {
    // A mismatch is reported once, so reports remembered from before are dropped first; otherwise
    // the expected warning might not come.
    engine::ui::forgetLookupReports();
    std::vector<std::string> warnings;
    auto listening = engine::runtime::Log::addListener([&](const engine::runtime::LogMessage& m) {
        if (m.level == engine::runtime::LogLevel::Warning) warnings.emplace_back(m.text);
    });
    list->setName("list_cells");
    std::vector<bool> buttons, texts;
    GameTool::setList<int, Button>(*list, std::make_shared<std::vector<int>>(std::vector<int>{7, 8}),
                                   [&](int32_t, Button* item, int) { buttons.push_back(item != nullptr); });
    GameTool::setList<int, engine::ui::TextField>(*list,
                                                  std::make_shared<std::vector<int>>(std::vector<int>{7, 8}),
                                                  [&](int32_t index, engine::ui::TextField* item, int value) {
                                                      texts.push_back(item != nullptr);
                                                      EXPECT_EQ(value, 7 + index);
                                                  });
    EXPECT_EQ(buttons, (std::vector<bool>{true, true}));
    // Items of another class are not rendered; the list says so once, whatever the number of items.
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"list_cells\" is a list with an item "), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("expected items TextField"), std::string::npos) << warnings[0];
}

TEST_F(ListBindingTest, AListShorterThanItsItemsDrawsNothingPastItsEnd) {
    auto data = rows(3);
    GameTool::setList<Row>(*list, data, [&](int32_t index, UiObject*, Row) { seen.emplace_back(index, 0); });
    data->pop_back();
    seen.clear();
    // Asks for one item more than the two records left: indices 0 and 1 reach the callback, index
    // 2 is skipped.
    list->setNumItems(3);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
