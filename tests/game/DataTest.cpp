/*
 * Pins how Data builds, resets and exposes its managers: creation in one fixed order on its own
 * object, a clear that logs each manager once in that order, value lookups by exact key, and a
 * server offset that shifts TimeCounter. Each test adds its Data through makeData(), and the later
 * getInstance() calls rely on that having run first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineFixture.h"
#include "core/TimeCounter.h"
#include "game/activities/ActivitiesModule.h"
#include "game/apprentices/ApprenticesModule.h"
#include "game/arena/ArenaModule.h"
#include "game/commerce/CommerceModule.h"
#include "game/commerce/VipDataMgr.h"
#include "game/heroes/HeroesModule.h"
#include "game/items/ItemsModule.h"
#include "game/minigames/MinigamesModule.h"
#include "game/street/StreetModule.h"
#include "game/tasks/TasksModule.h"
#include "game/union/UnionModule.h"
#include "model/Data.h"

namespace {

// Compared index by index with dataMgrList and with the clear log, so adding, removing or moving a
// manager in Data needs the same edit here.
const std::vector<std::string> kOrder = {
    "RedPointSys", "HeroDataMgr",       "BagDataMgr",       "DungeonDataMgr",  "BuildeDataMgr",
    "PlotDataMgr", "MainRolerDataMgr",  "PetDataMgr",       "JourneyDataMgr",  "ApprenticeDataMgr",
    "RankDataMgr", "ArenaDataMgr",      "ShopDataMgr",      "UnionDataMgr",    "TalkDataMgr",
    "TaskDataMgr", "SystemDataMgr",     "ActivityDataMgr",  "HeadIcomDataMgr", "GuideDataMgr",
    "VipDataMgr",  "MailNoticeDataMgr", "ActivityPopupMgr",
};

struct DataTest : EngineFixture {
    // The areas in an order of their own: the managers still come in the fixed order.
    DataTest() {
        // Installed in the constructor, so the modules are in place before a test body adds Data.
        vell::ui::FeatureModules::install(
            {&apprenticesModule(), &unionModule(), &arenaModule(), &minigamesModule(), &tasksModule(),
             &activitiesModule(), &commerceModule(), &itemsModule(), &heroesModule(), &streetModule()});
    }
    Data& makeData() { return engine().createObject("vellGameCore").addComponent<Data>(); }
};

}  // namespace

TEST_F(DataTest, CreatesTheDataManagersInTheFixedOrderOnItsObject) {
    Data& data = makeData();
    EXPECT_EQ(Data::getInstance(), &data);
    ASSERT_EQ(data.dataMgrList.size(), kOrder.size());
    const auto& components = data.gameObject().components();
    // Component 0 is Data, so manager i sits at i + 1: RedPointSys at 1, ActivityPopupMgr at 23.
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        EXPECT_EQ(data.dataMgrList[i]->toString(), "vellGameCore (" + kOrder[i] + ")");
        EXPECT_EQ(components[i + 1].get(), data.dataMgrList[i]);  // right after Data itself
    }
    EXPECT_EQ(Property<int>::getProperty("mainTaskID")->Value(), 1001);
    // A new Data holds an empty message here, whereas clear() leaves null, so readers meet both
    // states.
    ASSERT_NE(data.investData()->Value(), nullptr);
    EXPECT_EQ(data.investData()->Value()->ByteSizeLong(), 0u);
}

TEST_F(DataTest, ClearResetsEveryManagerOnceInOrderAndTheSharedEntries) {
    Data& data = makeData();
    // Moves the id off its starting 1001; otherwise the check after clear() would pass without any
    // reset.
    data.mainTaskData->curID->Value(1042);
    std::vector<bool> investIsNone;
    vell::core::Subscription s =
        Data::InvestmentEntry::onProperValueChanged("InvestmentData", [&](auto, auto current, bool first) {
            // Calls flagged first are skipped, so the single true expected below stands for
            // exactly one change, to null.
            if (!first) investIsNone.push_back(current == nullptr);
        });
    lines.clear();

    data.clear();

    std::vector<std::string> expected;
    for (const auto& name : kOrder) expected.push_back("Data clear:vellGameCore (" + name + ")");
    std::vector<std::string> cleared;
    for (const auto& line : lines) {
        // Cutting at the marker ignores any prefix the log puts before it.
        const auto at = line.find("Data clear:");
        if (at != std::string::npos) cleared.push_back(line.substr(at));
    }
    EXPECT_EQ(cleared, expected);
    EXPECT_EQ(data.mainTaskData->curID->Value(), 1001);
    EXPECT_EQ(data.investData()->Value(), nullptr);
    EXPECT_EQ(investIsNone, (std::vector<bool>{true}));
    EXPECT_EQ(data.dataMgrList.size(), kOrder.size());  // the same managers serve the next login
}

TEST_F(DataTest, GetValueReadsTheUnlockKeysExactly) {
    makeData();
    VipDataMgr::getInstance()->vipLevel->Value(6);
    // vip_leve reads the 6 set above, while the near miss vip_level, the empty key and the
    // upper-case HERO_NUM all give 0.
    const std::pair<const char*, int> cases[] = {
        {"vip_leve", 6},     {"vip_level", 0},  {"hero_num", 1}, {"student_num", 0},
        {"building_num", 0}, {"dungeon_id", 0}, {"", 0},         {"HERO_NUM", 0},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Data::getInstance()->getValue(key), value);
    }
}

TEST_F(DataTest, ItsServerOffsetMovesTheServerClock) {
    const auto before = vell::core::TimeCounter::now();
    makeData().offServerTime = 100;
    // Exact equality needs a clock that stands still between the two reads; no frame is run
    // between them.
    EXPECT_EQ(vell::core::TimeCounter::now(), before + 100);
}
