// The privilege cards: the card list over the item table and the bag, a privilege in force with its
// countdown (renewed: one countdown), the activate request and its red dot; the privilege tip's
// numbered lines; and the spend-diamonds dialog's two forms.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/tables/TC_PRIVILEGE_TYPE.pb.h"
#include "core/TimeCounter.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/commerce/ActivatingPrivilegesView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/PrivilegesInfoView.h"
#include "game/commerce/UseDiamonView.h"
#include "net/messages/street.pb.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/commerce/VipFixture.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

// Runs the privilege code against small tables written in SetUp and reads the results from context
// data, a bare panel and real windows. The rows form a chain: a card's open_get names a privilege,
// the privilege's list names type rows, and a type's description key names a text. Some links lead
// nowhere, and the tests expect such entries to be dropped with an error in the log. A test
// delivers a push or opens a window, lets frames pass where the screen must catch up, then checks
// texts, sent requests and logged errors.
class PrivilegeCardsTest : public viptest::VipFixture {
  protected:
    void SetUp() override {
        texts({{"welfare_txt_tyxy", "Privileges"},
               {"welfare_txt_gjtyxy", "Senior privileges"},
               {"desc_1", "Gold +{0} min"},
               {"desc_3", "Quick journey {0}"},
               {"desc_6", "Quick arena"},
               {"welfare_txt_gjtqzwjh", "Not active"},
               {"welfare_txt_tqsysj", "Left"}});
        VipFixture::SetUp();
        vellGameData::TC_ITEM_ARRAY items;
        // Only the leading integer of open_get counts: "2,x" still gives privilege 2, while "y"
        // gives none. The tests therefore see two cards, at index 0 for item 10001 and at index 1
        // for item 10002.
        for (auto [id, privilege] : {std::pair{10001, "1"}, {10002, "2,x"}, {10003, "y"}}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(10);
            row->set_open_get(privilege);
        }
        vell::test::putTable(items);
        vellGameData::TC_PRIVILEGE_TYPE_ARRAY types;
        for (auto [id, desc] : {std::pair{1, "desc_1"}, {3, "desc_3"}, {6, "desc_6"}}) {
            auto* row = types.add_items();
            row->set_id(id);
            row->set_key_privilege_desc(desc);
        }
        vell::test::putTable(types);
        vellGameData::TC_PRIVILEGE_ARRAY privileges;
        // Entries are separated by semicolons, each a type with an optional value after a comma.
        // Privilege 1 grants type 1 with 3600 and type 3 with 0; privilege 2 grants type 6 without
        // a value and type 9, which has no row in the type table above.
        for (auto [id, kinds] : {std::pair{1, "1,3600;3,0"}, {2, "6;9,1"}}) {
            auto* row = privileges.add_items();
            row->set_id(id);
            row->set_privilege_type(kinds);
        }
        vell::test::putTable(privileges);
        now = vell::core::TimeCounter::now();
    }
    // Sends the list as one sync message. The expiry is an absolute time, so callers build it from
    // now; it is narrowed to the 32 bits of the message field.
    void pushPrivileges(std::initializer_list<std::pair<int, std::int64_t>> list) {
        moraline::SyncPrivilegeMsg push;
        for (auto [id, expire] : list) {
            auto* p = push.add_privilegedata();
            p->set_id(id);
            p->set_expiretime(static_cast<std::int32_t>(expire));
        }
        deliver(ProtoColID::U_SYNC_PRIVILEGE_DATA, push);
    }
    std::int64_t now = 0;
};

TEST_F(PrivilegeCardsTest, CardsShowTheirPrivilegeInForceWithOneCountdown) {
    auto model = std::make_shared<ActivatingPrivilegesCxtData>();
    model->OnUIEnable();
    // The card whose open_get does not start with an integer is left out.
    ASSERT_EQ(model->cardList.size(), 2u);
    EXPECT_TRUE(loggedError("privilege card open_get"));
    for (const auto& card : model->cardList) {
        EXPECT_EQ(card.status, 1);
        EXPECT_EQ(card.title, "[color=23]Not active");
        EXPECT_FALSE(card.cdTime);
    }
    pushPrivileges({{2, now + 600}});
    EXPECT_FALSE(model->cardList[0].cdTime);
    ASSERT_TRUE(model->cardList[1].cdTime);
    EXPECT_EQ(model->cardList[1].title, "[color=3]Left");
    // Remembers the countdown before the renewal, so that the old one can still be asked whether
    // it was disposed once the card has moved on to its successor.
    auto first = model->cardList[1].cdTime;
    pushPrivileges({{2, now + 1200}, {1, now - 5}});  // renewed; the other one ran out
    EXPECT_TRUE(first->isDispose);
    // Privilege 1 was in the push, but its expiry lies 5 before now. Being listed is not enough
    // for a countdown; the expiry must also lie ahead.
    EXPECT_FALSE(model->cardList[0].cdTime);
    ASSERT_TRUE(model->cardList[1].cdTime);
    model->dispose();
}

TEST_F(PrivilegeCardsTest, TheTipNumbersItsLinesAndTurnsSecondsIntoMinutes) {
    struct Case {
        int privilege;
        std::vector<std::string> lines;
    };
    // Type 1 turns its 3600 seconds into 60 minutes. Privilege 2 ends up with a single line,
    // because type 9 has no row and is only logged.
    for (const auto& c : {Case{1, {"1、Gold +60 min", "2、Quick journey 0"}}, Case{2, {"1、Quick arena"}}}) {
        PrivilegeDesViewCxtData tip(c.privilege);
        std::vector<std::string> lines;
        for (const auto& m : tip.privilegeMsgs) lines.push_back(m.desc);
        EXPECT_EQ(lines, c.lines) << c.privilege;
    }
    EXPECT_TRUE(loggedError("no privilege type 9"));
}

// The privilege list panel over its package: the heading by the privilege, one numbered line per
// privilege type the row grants, a type without a row left out (logged), the list fitted to the lines.
TEST_F(PrivilegeCardsTest, TheListPanelShowsItsHeadingAndOneNumberedLinePerType) {
    struct Case {
        int privilege;
        const char* heading;
        std::vector<std::string> lines;
    };
    // Unlike the tip, this panel numbers with a dot and leaves the placeholders unfilled, so "{0}"
    // is expected literally. Privilege 7 has no row: the heading still appears, over an empty
    // list.
    for (const auto& c :
         {Case{1, "Privileges", {"1.Gold +{0} min", "2.Quick journey {0}"}},
          Case{2, "Senior privileges", {"1.Quick arena"}}, Case{7, "Senior privileges", {}}}) {
        SCOPED_TRACE(c.privilege);
        auto made = Bnd::activity::UIPrivilegeInfoView::CreateInstance();
        // Checked while made still owns the panel. After the move below made is empty, and only
        // the panel pointer may be used.
        ASSERT_TRUE(made && made->txt_itemName && made->list_label);
        // On the screen, where the player reads it.
        auto* panel = &engine::ui::Ui::get()
                           .root()
                           .addChild(std::move(made))
                           .cast<Bnd::activity::UIPrivilegeInfoView>();
        PrivilegesInfoView view(panel, std::make_shared<PrivilegesDetailData>(c.privilege));
        frames(2);
        EXPECT_EQ(engine::ui::probe::drawnText(*panel->txt_itemName), c.heading);
        std::vector<std::string> shown;
        for (int i = 0; i < panel->list_label->numChildren(); ++i) {
            auto* line = dynamic_cast<Bnd::activity::UIprivilegeLabel*>(panel->list_label->getChildAt(i));
            ASSERT_TRUE(line && line->txt_effect);
            shown.push_back(engine::ui::probe::drawnText(*line->txt_effect));
        }
        EXPECT_EQ(shown, c.lines);
        // The view works on the panel it was given, so it is disposed before the panel. Removing
        // both in each round keeps earlier panels off the screen for the next case.
        view.dispose();
        panel->dispose();
    }
    EXPECT_TRUE(loggedError("no privilege type 9"));
    EXPECT_TRUE(loggedError("PrivilegesDetailData: no privilege 7"));
}

TEST_F(PrivilegeCardsTest, TheWindowActivatesACardAndOpensItsTip) {
    showActivatingPrivilegesView(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<ActivatingPrivilegesView>(vell::ui::ViewType::ActivatingPrivileges);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::welfare::UIActivatingPrivilegesView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->list_getItem, nullptr);
    ASSERT_EQ(view->list_getItem->numItems(), 2);
    auto* item = dynamic_cast<Bnd::welfare::UIPrivilegesItem*>(view->list_getItem->getChildAt(0));
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->txt_num->text().find("0/1"), std::string::npos);
    // The card's icon shows in the picture loader of its icon button.
    const auto* icon = window->getResInfo(Bnd::child<engine::ui::Loader>(item->itemMc, "loader_img"));
    ASSERT_NE(icon, nullptr);
    // Without this check the comparison below would also hold for two empty strings.
    EXPECT_FALSE(window->contextData->cardList[0].icon.empty());
    EXPECT_EQ(icon->url, window->contextData->cardList[0].icon);
    // The request is expected although the count above reads 0/1, so the window does not hold the
    // press back for lack of a card.
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_active));
    EXPECT_TRUE(sentAny(ProtoColID::S_USE_ITEM));
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_info));
    frames(5);
    auto* tip = ui->GetGameWindow<PrivilegeDesView>(vell::ui::ViewType::PrivilegeDes);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->contextData, nullptr);
    // Card 0 stands for privilege 1, whose types 1 and 3 both have rows, hence two lines.
    EXPECT_EQ(tip->contextData->privilegeMsgs.size(), 2u);
    // Any touch closes the tip.
    auto* tipView = tip->getUI<Bnd::welfare::UIPrivilegeDesView>();
    ASSERT_NE(tipView, nullptr);
    // The handler is called directly with a hand-made event, so no position on the screen is
    // involved. Sender and initiator are both the tip's own view.
    engine::ui::EventContext touch;
    touch.type = engine::ui::events::kTouchEnd;
    touch.sender = touch.initiator = tipView;
    tipView->on(engine::ui::events::kTouchEnd).call(touch);
    frames(5);
    EXPECT_EQ(ui->GetGameWindow(vell::ui::ViewType::PrivilegeDes), nullptr);
}

TEST_F(PrivilegeCardsTest, TheSpendDialogIsAPlainConfirmationOrAPricedOne) {
    texts({{"btn_queding", "OK"}});
    // An item of -1 selects the plain form, with type 1. Its button label comes from the text
    // table and the tip stays as passed.
    UseDiamonViewCxtData plain(-1, "", "", "Title", "Recharge?", nullptr);
    EXPECT_EQ(plain.type, 1);
    EXPECT_EQ(plain.costNumLabel, "[color=23]OK");
    EXPECT_EQ(plain.txt_tips, "Recharge?");
    // The placeholders do not follow the argument order: {0} takes the cost "50" and {1} the count
    // "1", which gives "Spend 50 for 1 spin".
    UseDiamonViewCxtData priced(1, "1", "50", "Title", "Spend {0} for {1} spin", nullptr);
    EXPECT_EQ(priced.type, 0);
    EXPECT_EQ(priced.costNumLabel, "50");
    EXPECT_EQ(priced.txt_tips, "Spend 50 for 1 spin");

    // The priced form offers the cost button, the plain one the plain accept; either runs the callback.
    const struct {
        int item;
        const char* shown;
        const char* hidden;
    } forms[] = {{1, "btn_use", "btn_recharge"}, {-1, "btn_recharge", "btn_use"}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.shown);
        // The callback captures this counter by reference, so the dialog must be answered before
        // the loop body ends. A fresh counter per form keeps the two results apart.
        int accepted = 0;
        showUseDiamonView(*ui, f.item, "1", "50", "Title", "Spend {0}", [&accepted] { ++accepted; });
        frames(30);
        auto* window = ui->GetGameWindow<UseDiamonView>(vell::ui::ViewType::UseDiamonWindow);
        ASSERT_NE(window, nullptr);
        auto* view = window->getUI<Bnd::common::UIUseDiamonWindow>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(drawnparts::drawnOfThese(*view, {"btn_use", "btn_recharge"}),
                  std::set<std::string>{f.shown});
        auto* hidden = engine::ui::probe::find(*view, f.hidden);
        ASSERT_NE(hidden, nullptr);
        // The hidden button exists in the package but must not take a tap. Since the counter is
        // compared with exactly 1 at the end, a callback run from here would show up there too.
        EXPECT_FALSE(engine::ui::probe::tap(*hidden));
        auto* shown = engine::ui::probe::find(*view, f.shown);
        ASSERT_NE(shown, nullptr);
        const auto tap = engine::ui::probe::tap(*shown);
        ASSERT_TRUE(tap) << tap.fault;
        frames(30);
        EXPECT_EQ(accepted, 1);
    }
}

}  // namespace
