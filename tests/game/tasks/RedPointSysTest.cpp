// The red-dot store: writes that notify, the three-part keys, the read flags and the badge widget.
#include <gtest/gtest.h>

#include "content/tables/TC_ITEM.pb.h"
#include "core/EngineAccess.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Probe.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/framework/FeatureHooks.h"

namespace {

// Gives each test a started store and the means to watch it. The subscriptions are kept as members
// so that the observers stay registered until the test ends.
class RedPointSysTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        start({}, {}, {});
        ui->regisiterComponents();
        dots = RedPointSys::getInstance();
        ASSERT_NE(dots, nullptr);
    }
    // Counts the notifications of a key from now on.
    int* count(const std::string& key) {
        auto counter = std::make_shared<int>(-1);  // the first call is the subscription's own
        counters.push_back(counter);
        subscriptions.push_back(RedPointSys::Entry::onProperValueChanged(
            RedPointSys::propertyKey(key),
            RedPointSys::Entry::onPropertyChanged(
                [counter](const RedPointData&, const RedPointData&, bool) { ++*counter; })));
        // The plain pointer stays valid for the whole test because counters shares ownership of
        // the number with the callback.
        return counter.get();
    }
    // A common-package button whose badge child is named red_Privilege, put on the stage.
    RedPointUI* stagedBadge() {
        auto button = Bnd::common::UIprivilegeButton::CreateInstance();
        // Taken before the button moves to the stage, which owns it from then on. The cast gives
        // null if the child is no RedPointUI, so callers assert it, and the pointer is good only
        // while the button exists.
        auto* badge = dynamic_cast<RedPointUI*>(button->red_Privilege);
        engine::ui::Ui::get().root().addChild(std::move(button));
        return badge;
    }
    // A badge without its image counts as not shown.
    static bool shows(const RedPointUI& badge) { return badge.img_red && badge.img_red->visible(); }

    RedPointSys* dots = nullptr;
    std::vector<std::shared_ptr<int>> counters;
    std::vector<vell::core::Subscription> subscriptions;
};

TEST_F(RedPointSysTest, WritesThatChangeNothingNotifyNobody) {
    // A key no manager writes when it is created.
    int* task = count("Task9");
    dots->updata(RedPointType::Task, 9, RedPointStatus::Hide);
    EXPECT_EQ(*task, 1) << "the first write notifies although the dot stays hidden";
    dots->updata(RedPointType::Task, 9, RedPointStatus::Hide);
    EXPECT_EQ(*task, 1);
    EXPECT_FALSE(dots->getValue("Task9"));

    int* ad = count("PlayAD");
    dots->updata(RedPointType::PlayAD, 3);
    dots->updata(RedPointType::PlayAD, 3);
    EXPECT_EQ(*ad, 1);
    EXPECT_TRUE(dots->getValue(RedPointType::PlayAD));
    dots->updata(RedPointType::PlayAD, RedPointStatus::Hide);
    EXPECT_EQ(dots->datas.at("PlayAD")->Value().redPointNum, 3) << "a status write keeps the count";
    // The hide left the count at 3, so this write finds nothing new. The total stays at two
    // notifications, one for the first count and one for the hide, and the dot stays dark.
    dots->updata(RedPointType::PlayAD, 3);
    EXPECT_EQ(*ad, 2);
    EXPECT_FALSE(dots->getValue("PlayAD")) << "a count equal to the stored one changes nothing";
}

TEST_F(RedPointSysTest, ThreePartKeysJoinDigitsAndRefuseWhatIsNoInt32) {
    // The digits of both parts are joined and read as one number: 0 and 7 give "07", which is 7,
    // and 12 and 3 give 123. Different pairs can therefore meet in one key, as 1 and 23 would also
    // give 123.
    EXPECT_EQ(RedPointSys::getKey(RedPointType::Task, 0, 7), "Task7");
    EXPECT_EQ(RedPointSys::getKey(RedPointType::Task, 12, 3), "Task123");
    EXPECT_EQ(RedPointSys::getKey(RedPointType::Activity, -30001), "Activity-30001");
    struct Case {
        std::int64_t id;
        std::int32_t sub;
    };
    // Joined, these give "1-1", which is no number, and "9999999999" and "21474836470", which both
    // exceed the largest 32-bit value, 2147483647.
    for (const Case c : {Case{1, -1}, Case{99999, 99999}, Case{2147483647, 0}}) {
        errors.clear();
        EXPECT_EQ(RedPointSys::getKey(RedPointType::Task, c.id, c.sub), std::nullopt) << c.id << "," << c.sub;
        EXPECT_TRUE(loggedError("no 32-bit id")) << c.id << "," << c.sub;
        dots->updata(RedPointType::Task, c.id, c.sub, RedPointStatus::Show);
        // Each id fits 32 bits by itself, so the cast loses nothing; only the joined number is
        // refused.
        EXPECT_FALSE(dots->getValue(RedPointType::Task, static_cast<std::int32_t>(c.id), c.sub));
    }
    EXPECT_FALSE(dots->datas.contains("Task1-1"));
    dots->updata(RedPointType::Task, 0, 7, RedPointStatus::Show);
    // Written with 0 and 7, read with 7 alone: both name Task7.
    EXPECT_TRUE(dots->getValue(RedPointType::Task, 7));
}

TEST_F(RedPointSysTest, ListsAndClearReadAsTheStoreSays) {
    // A list reads as true when every key in it shows, so an empty list is true. A badge bound to
    // a list lights as soon as one key shows.
    EXPECT_TRUE(dots->getValue(std::vector<std::string>{}));
    dots->updata(RedPointType::Arena, 1, RedPointStatus::Show);
    EXPECT_FALSE(dots->getValue(std::vector<std::string>{"Arena1", "Arena2"}));
    dots->updata(RedPointType::Arena, 2, RedPointStatus::Show);
    EXPECT_TRUE(dots->getValue(std::vector<std::string>{"Arena1", "Arena2"}));
    dots->clear();
    EXPECT_FALSE(dots->getValue("Arena1"));
    // Reading Arena1 just before this did not create an entry for it.
    EXPECT_TRUE(dots->datas.empty());
}

TEST_F(RedPointSysTest, ReadFlagsBelongToOneUserAndOutliveClear) {
    // The user id is the front part of the settings key, so it has to be set before the flag is
    // written or read.
    data->userData().userId = 501;
    RedPointSys::setRead("Recharge");
    EXPECT_TRUE(RedPointSys::getRead("Recharge"));
    EXPECT_TRUE(vell::core::settingsStore().hasKey("501ActivityReadStatusRecharge"));
    // The flags live in the settings store, which clearing the dots does not touch.
    dots->clear();
    EXPECT_TRUE(RedPointSys::getRead("Recharge"));
    data->userData().userId = 502;
    EXPECT_FALSE(RedPointSys::getRead("Recharge"));
}

TEST_F(RedPointSysTest, PrivilegeDotFollowsThePrivilegeCardsInTheBag) {
    vellGameData::TC_ITEM_ARRAY items;
    for (auto [id, type] : {std::pair{4004, 5}, std::pair{7001, 10}}) {
        auto* row = items.add_items();
        row->set_id(id);
        row->set_item_type(type);
    }
    vell::test::putTable(items);
    std::string cards = "0";
    // The amount of 7001 is read through cards, so the test can change it between checks. Any
    // other id reports 9, so a check that counted item 4004 would light the dot while cards is
    // still "0".
    vell::ui::FeatureHooks::current().ownedAmount = [&cards](std::int64_t id) {
        return id == 7001 ? cards : std::string("9");
    };
    dots->checkPrivilegeRedPoint();
    EXPECT_FALSE(dots->getValue(RedPointType::Privilege));
    cards = "1";
    dots->checkPrivilegeRedPoint();
    EXPECT_TRUE(dots->getValue(RedPointType::Privilege));
}

TEST_F(RedPointSysTest, BadgeNamedAfterAKeyBindsOnTheStageAndRebinds) {
    // Lit before the badge exists: the badge has to take over the current value when it binds, not
    // wait for the next write.
    dots->updata(RedPointType::Privilege, RedPointStatus::Show);
    RedPointUI* badge = stagedBadge();
    ASSERT_NE(badge, nullptr) << "the common badge is a RedPointUI";
    EXPECT_TRUE(badge->isInited);
    // The key is the child's name, red_Privilege, without its red_ prefix.
    EXPECT_EQ(badge->keyName, "Privilege");
    EXPECT_TRUE(shows(*badge));
    dots->updata(RedPointType::Privilege, RedPointStatus::Hide);
    EXPECT_FALSE(shows(*badge));

    badge->setName("HeadFrame12");
    dots->updata(RedPointType::Privilege, RedPointStatus::Show);
    EXPECT_FALSE(shows(*badge)) << "the old key is let go";
    // Type and id join to HeadFrame12, the name the badge was just given.
    dots->updata(RedPointType::HeadFrame, 12, RedPointStatus::Show);
    EXPECT_TRUE(shows(*badge));
}

TEST_F(RedPointSysTest, BadgeOfAKeyListJudgesTheChangedKeyByItsNewValue) {
    RedPointUI* badge = stagedBadge();
    ASSERT_NE(badge, nullptr);
    badge->setNames({"Arena1", "Arena2"});
    EXPECT_FALSE(shows(*badge));
    dots->updata(RedPointType::Arena, 2, RedPointStatus::Show);
    EXPECT_TRUE(shows(*badge)) << "Arena2 is not stored yet while the badge hears of it";
    dots->updata(RedPointType::Arena, 2, RedPointStatus::Hide);
    EXPECT_FALSE(shows(*badge));

    // Lights the badge first, so that the empty list has something to hide.
    dots->updata(RedPointType::Arena, 1, RedPointStatus::Show);
    badge->setNames({});
    EXPECT_FALSE(shows(*badge)) << "an empty list only hides";
    // The hide has to come first: Arena1 is still stored as shown, and writing the same status
    // again would notify nobody.
    dots->updata(RedPointType::Arena, 1, RedPointStatus::Hide);
    dots->updata(RedPointType::Arena, 1, RedPointStatus::Show);
    EXPECT_TRUE(shows(*badge)) << "and keeps the list";
}

TEST_F(RedPointSysTest, BadgeShowsACountOnTheCountPage) {
    RedPointUI* badge = stagedBadge();
    ASSERT_NE(badge, nullptr);
    badge->setName("PlayAD");
    dots->updata(RedPointType::PlayAD, 3);
    frames(1);
    // The count page draws the dot with the number on it.
    ASSERT_NE(badge->txt_num, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*badge->txt_num), "3");
    ASSERT_NE(badge->img_red, nullptr);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*badge->img_red).empty());
    // A count of 0 hides the dot but leaves the old number in the text field.
    dots->updata(RedPointType::PlayAD, 0);
    EXPECT_FALSE(shows(*badge));
    EXPECT_EQ(badge->txt_num->text(), "3");
}

// Another observer of a key, told of a write before the badge, may dispose the badge, free it with its
// button or bind it to another key: the write goes on safely and the badge hears only what it still
// follows.
TEST_F(RedPointSysTest, AnObserverMayEndABadgeFromInsideTheWrite) {
    enum class Act { DisposeBadge, FreeBadge, Rebind };
    struct Case {
        const char* name;
        Act act;
        bool shownAfterWrite;
    };
    for (const auto& c : {Case{"disposes the badge", Act::DisposeBadge, false},
                          Case{"frees the badge with its button", Act::FreeBadge, false},
                          Case{"binds the badge to another key", Act::Rebind, false}}) {
        SCOPED_TRACE(c.name);
        // The store outlasts each case, and the one before ended with the dot shown. Without this
        // reset the Show below would change nothing and the observer would not act.
        dots->updata(RedPointType::Privilege, RedPointStatus::Hide);
        RedPointUI* badge = nullptr;
        bool acted = false;
        // Subscribed before the badge is staged, so that it is told of the write first.
        auto observer = RedPointSys::Entry::onProperValueChanged(
            RedPointSys::propertyKey("Privilege"),
            [&](const RedPointData&, const RedPointData& current, bool first) {
                // Skips the subscription's own call and any hide, and acts once, so that the later
                // writes run without a second dispose or rebind.
                if (first || acted || current.status != RedPointStatus::Show) return;
                acted = true;
                switch (c.act) {
                    case Act::DisposeBadge:
                        badge->dispose();
                        break;
                    case Act::FreeBadge: {
                        auto& root = engine::ui::Ui::get().root();
                        // Climbs from the badge to the object lying directly on the root, which is
                        // the button that owns it.
                        engine::ui::UiObject* button = badge;
                        while (button->parent() && button->parent() != &root) button = button->parent();
                        auto removed = root.removeChild(*button);
                        // Frees the button and the badge with it while the write is still under
                        // way. The pointer is then cleared, so the checks below skip the badge.
                        removed.reset();
                        badge = nullptr;
                        break;
                    }
                    case Act::Rebind:
                        badge->setName("HeadFrame12");
                        break;
                }
            });
        badge = stagedBadge();
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(shows(*badge));
        dots->updata(RedPointType::Privilege, RedPointStatus::Show);
        ASSERT_TRUE(acted);
        if (badge) EXPECT_EQ(shows(*badge), c.shownAfterWrite);
        // Hide and then Show is a real change, so a badge still bound to the old key would light
        // up here. For the freed badge the test is that both writes run through.
        dots->updata(RedPointType::Privilege, RedPointStatus::Hide);
        dots->updata(RedPointType::Privilege, RedPointStatus::Show);
        if (!badge) continue;
        EXPECT_FALSE(shows(*badge)) << "the badge no longer follows the key";
        if (c.act == Act::Rebind) {
            dots->updata(RedPointType::HeadFrame, 12, RedPointStatus::Show);
            EXPECT_TRUE(shows(*badge)) << "it follows its new key";
            dots->updata(RedPointType::HeadFrame, 12, RedPointStatus::Hide);
        }
    }
}

}  // namespace
