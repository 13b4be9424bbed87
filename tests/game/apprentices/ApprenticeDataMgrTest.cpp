/*
 * Feeds pushes and replies to the apprentice data manager and checks what its lists, counts and
 * property entries hold afterwards. Records live under string keys, "ApprenticeData" plus the
 * seat's pos or "CooperationData" plus the record's id, so a test can subscribe to a key before a
 * record exists for it. A subscription calls back once at once and then for the values set under
 * its key. The character and star tables go in before the journey starts, and each test then
 * drives the manager by delivering messages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/messages/ProtoColID.h"
#include "tests/game/apprentices/JourneyFixture.h"

namespace {

using journeytest::JourneyFixture;
using Seat = std::shared_ptr<ApprenticeData>;
using Entry = std::shared_ptr<CooperationData>;

struct ApprenticeDataMgrTest : JourneyFixture {
    ApprenticeDataMgrTest() {
        characters({{5001, 1, 3}});
        stars();
        startJourney();
    }
    // An id of 0 makes the seat an empty one; the character number stays 5001 even then, so the id
    // alone tells the two apart in these tests.
    static moraline::ApprenticeDataMsg seat(int pos, std::int64_t id, int talent = 1, int lv = 1) {
        moraline::ApprenticeDataMsg m;
        m.set_pos(pos);
        m.set_apprenticeid(id);
        m.set_apprenticeno(5001);
        m.set_talent(talent);
        m.set_lv(lv);
        return m;
    }
    void pushCooperation(std::int64_t id, CooperationStatusEnum status) {
        moraline::GetUnCooperationDataResp push;
        auto* m = push.add_data();
        m->set_id(id);
        m->set_status(static_cast<int>(status));
        m->set_apprenticeno(5001);
        deliver(ProtoColID::U_SYNC_COOPERATION_DATA, push);
    }
};

TEST_F(ApprenticeDataMgrTest, SeatsArePushedIntoTheirOwnEntriesInOrderOfArrival) {
    std::vector<std::int64_t> seen;
    auto sub = ApprenticeDataMgr::SeatEntry::onProperValueChanged(
        "ApprenticeData2",
        [&](const Seat&, const Seat& cur, bool) { seen.push_back(cur ? cur->data.apprenticeid() : -1); });
    // Seat 2 arrives before seat 1, and a seat keeps the list place of its first arrival. In the
    // second push 23 replaces 22 in the same seat, so the list ends as 2, 1, 3 and a lookup by id
    // 22 finds nothing.
    pushSeats({seat(2, 0), seat(1, 11)});
    pushSeats({seat(2, 22), seat(2, 23), seat(3, 33)});

    std::vector<int> order;
    for (const auto& s : apprentices->getApprenticeList()) order.push_back(s->data.pos());
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{-1, 0, 22, 23}));  // the subscriber's entry is the one filled
    ASSERT_NE(apprentices->getApprenticeData(23), nullptr);
    EXPECT_EQ(apprentices->getApprenticeData(23)->data.pos(), 2);
    EXPECT_EQ(apprentices->getApprenticeData(22), nullptr);
    EXPECT_EQ(apprentices->getApprenticeData(23)->config()->id(), 5001);
}

TEST_F(ApprenticeDataMgrTest, TheCountSkipsEmptySeatsAndApprenticesAtTheirStarsTopLevel) {
    // Seat 1 is empty and seat 2 stands at level 10, the top of star 1. Seat 3 is one level short
    // of it, and level 10 is not the top of star 2, so seats 3 and 4 make the count 2.
    pushSeats({seat(1, 0), seat(2, 11, 1, 10), seat(3, 12, 1, 9), seat(4, 13, 2, 10)});
    EXPECT_EQ(apprentices->getApprenticeCurCount(), 2);
    EXPECT_EQ(apprentices->getStudentNums(), 2);
}

TEST_F(ApprenticeDataMgrTest, ASuccessfulCooperationLeavesTheStore) {
    pushCooperation(7, CooperationStatusEnum::SUCCESS);  // unknown: ignored
    EXPECT_FALSE(ApprenticeDataMgr::CooperationEntry::ContainsKey("CooperationData7"));

    pushCooperation(8, CooperationStatusEnum::PUBLISH);
    std::vector<std::pair<int, int>> calls;
    auto sub = ApprenticeDataMgr::CooperationEntry::onProperValueChanged(
        "CooperationData8", [&](const Entry& last, const Entry& cur, bool first) {
            if (!first) calls.push_back({last->data.status(), cur->data.status()});
        });
    pushCooperation(8, CooperationStatusEnum::SUCCESS);

    // The last value already reads the new status 4, so a subscriber cannot learn the earlier
    // status by comparing the two. The callback still runs before the key is gone.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{4, 4}}));
    EXPECT_FALSE(ApprenticeDataMgr::CooperationEntry::ContainsKey("CooperationData8"));
    EXPECT_TRUE(apprentices->getCooperationDataList().empty());
    EXPECT_EQ(apprentices->getCooperationDataData(8), nullptr);
}

TEST_F(ApprenticeDataMgrTest, TheReplyToTheFetchAppliesTwiceToTheSameState) {
    apprentices->GetUnCooperationDataReq();
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_UN_COOPERATION_DATA));
    int calls = 0;
    auto sub = ApprenticeDataMgr::CooperationEntry::onProperValueChanged(
        "CooperationData9", [&](const Entry&, const Entry&, bool) { ++calls; });
    moraline::GetUnCooperationDataResp reply;
    reply.add_data()->set_id(9);
    deliver(ProtoColID::S_GET_UN_COOPERATION_DATA, reply);

    EXPECT_EQ(calls, 3);  // first call, the reply, the registered push
    // Records are stored by id, so applying the same reply a second time notifies again but adds
    // no second record.
    EXPECT_EQ(apprentices->getCooperationDataList().size(), 1u);
}

TEST_F(ApprenticeDataMgrTest, FetchedResultsAreHandedOutOnce) {
    EXPECT_TRUE(apprentices->getUnReadCooperationSuccessList().empty());
    EXPECT_FALSE(apprentices->hasCooperationFaileList());
    moraline::GetCooperationSuccessResp success;
    success.add_record()->set_addfashion(5);
    apprentices->GetCooperationSuccessResp(success);
    moraline::GetCooperationFailedResp failed;
    failed.add_data()->set_apprenticeno(5001);
    apprentices->GetCooperationFailedResp(failed);

    EXPECT_TRUE(apprentices->hasCooperationFaileList());
    // Reading the list empties it, so the second read finds nothing. Asking
    // hasCooperationFaileList takes nothing away; getCooperationFaileList does.
    EXPECT_EQ(apprentices->getUnReadCooperationSuccessList().size(), 1u);
    EXPECT_TRUE(apprentices->getUnReadCooperationSuccessList().empty());
    EXPECT_EQ(apprentices->getCooperationFaileList().size(), 1u);
    EXPECT_FALSE(apprentices->hasCooperationFaileList());
    EXPECT_TRUE(apprentices->getCooperationFaileList().empty());
}

TEST_F(ApprenticeDataMgrTest, ClearFreesEveryKeyAndTheNextPushFillsAFreshEntry) {
    pushSeats({seat(1, 11)});
    pushCooperation(8, CooperationStatusEnum::WAITE);
    apprentices->clear();

    EXPECT_FALSE(ApprenticeDataMgr::SeatEntry::ContainsKey("ApprenticeData1"));
    EXPECT_FALSE(ApprenticeDataMgr::CooperationEntry::ContainsKey("CooperationData8"));
    EXPECT_TRUE(apprentices->getApprenticeList().empty());
    // Asking for a removed key makes a new entry with a null value, and the push below fills that
    // entry.
    EXPECT_EQ(ApprenticeDataMgr::SeatEntry::getProperty("ApprenticeData1")->Value(), nullptr);
    pushSeats({seat(1, 12)});
    EXPECT_EQ(ApprenticeDataMgr::SeatEntry::getProperty("ApprenticeData1")->Value()->data.apprenticeid(), 12);
}

}  // namespace
