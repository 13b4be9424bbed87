// The cash gift packs: the shop's menu from the gift-pack activity, a pack's detail with its limit
// against the bought count (unlimited packs and packs not bought yet can be bought), the rebate text,
// the purchase refusal; and the two pop-ups with their ways out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/GiftPackPopups.h"
#include "game/commerce/GiftShopView.h"
#include "model/ActivityDataMgr.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/commerce/WelfareFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::ui::ViewType;

// Shared by the activity and the player's data, which are matched by it. The property name
// "ActivityMSG5001" below spells the same number out, so the two must change together.
constexpr std::int64_t kActivity = 5001;

// Sets up four packs and one running activity that offers two of them. Tests add the player's
// bought counts through pushBought(), then check a pack's data directly or open the shop and the
// pop-ups and read what is drawn. Data built from a pack id takes its limit from the table and its
// count from that push, so the push comes before the data is built.
class GiftPacksTest : public welfaretest::WelfareFixture {
  protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        // The text the refusal box is expected to show when a pack is used up.
        purchaseUi->prompts[292] = {"none left", 0};
        vellGameData::TC_RECHARGE_ITEM_ARRAY items;
        struct Pack {
            int id, type, limit, rebate, vip;
        };
        // Each row covers a case: 301 has a limit of three and a rebate, 302 has neither (-1 in
        // both) but a VIP level, 303 is of another type and must be passed over by the advert, and
        // 304 has a limit of one.
        for (const auto& p : {Pack{301, 4, 3, 500, 0}, Pack{302, 4, -1, -1, 2}, Pack{303, 0, 1, 150, 0},
                              Pack{304, 4, 1, 150, 0}}) {
            auto* row = items.add_items();
            row->set_id(p.id);
            row->set_type(p.type);
            row->set_max_buy_num(p.limit);
            row->set_rebate_percentage(p.rebate);
            row->set_vip_level(p.vip);
            row->set_recharge_id(1);
            // Two rewards, parted by the semicolon, each an item and its count: two of 4001 and a
            // hundred of item 2.
            row->set_reward("4001,2;2,100");
            row->set_key_name("pack_" + std::to_string(p.id));
        }
        vell::test::putTable(items);
        vellGameData::TC_ACTIVITY_TYPE_ARRAY types;
        auto* type = types.add_items();
        type->set_id(50001);
        type->set_type(50001);
        type->set_class_(5);
        vell::test::putTable(types);
        moraline::SyncActivityInfo info;
        auto* activity = info.add_activityinfo();
        activity->set_id(kActivity);
        activity->set_type(50001);
        // Both ends are set from the fixture's `now`, the activity an hour ahead and its rewards
        // two, so it is running whenever the test runs.
        activity->set_endtime(static_cast<std::int32_t>(now + 3600));
        activity->set_endrewardtime(static_cast<std::int32_t>(now + 7200));
        activity->set_show(true);
        // Only these two packs belong to the activity, hence the two entries in the shop's menu
        // although 304 has the same type.
        for (int id : {301, 302}) {
            auto* condition = activity->add_condition();
            condition->set_type(1);
            condition->set_id(id);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, info);
    }
    // Each pair is a pack id and its bought count as text. A pack left out gets no entry at all,
    // which differs from a count of "0".
    void pushBought(std::initializer_list<std::pair<int, const char*>> bought) {
        moraline::SyncUserActivityData push;
        auto* user = push.add_data();
        user->set_id(kActivity);
        for (auto [id, value] : bought) {
            auto* c = user->add_conditiondata();
            c->set_type(1);
            c->set_id(id);
            c->set_value(value);
            c->set_status(0);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, push);
    }
};

TEST_F(GiftPacksTest, TheLimitFollowsTheBoughtCount) {
    struct Case {
        const char* bought;
        const char* limitNum;
        int left;
        bool refused;
    };
    // Three bought of three leaves 0, one bought leaves 3 - 1 = 2, and seven bought leaves 0
    // instead of -4. The colour in the label changes once nothing is left.
    for (const auto& c : {Case{"3", "[color=6]0/3", 0, true}, Case{"1", "[color=4]2/3", 2, false},
                          Case{"7", "[color=6]0/3", 0, true}}) {
        // Drops what the previous case pushed, so each case is judged on its own count alone.
        Property<std::shared_ptr<moraline::UserActivityData>>::getProperty("ActivityMSG5001")->Value(nullptr);
        pushBought({{301, c.bought}});
        auto pack = std::make_shared<GiftShopInfoMcCxtData>(301);
        EXPECT_EQ(pack->limitNum, c.limitNum) << c.bought;
        EXPECT_EQ(pack->leftBuyTime, c.left) << c.bought;
        // The boxes pile up across the loop; without clearing them, the refusal of the first case
        // would make the second look refused.
        purchaseUi->boxes.clear();
        pack->reBuyGiftPack();
        EXPECT_EQ(!purchaseUi->boxes.empty(), c.refused) << c.bought;
        if (c.refused) {
            EXPECT_EQ(purchaseUi->boxes.back().text, "none left");
        }
        pack->dispose();
    }
}

TEST_F(GiftPacksTest, UnlimitedPacksAndPacksNotBoughtYetCanBeBought) {
    // The player has data for the activity, but only about 301. So 304 is tried with a missing
    // entry, not with missing data as a whole.
    pushBought({{301, "1"}});
    for (int id : {302, 304}) {
        // 302 has no limit; 304 has a limit of one and no bought count in the player's data.
        auto pack = std::make_shared<GiftShopInfoMcCxtData>(id);
        EXPECT_GT(pack->leftBuyTime, 0) << id;
        purchaseUi->boxes.clear();
        pack->reBuyGiftPack();
        EXPECT_TRUE(purchaseUi->boxes.empty()) << id << " was refused";
        pack->dispose();
    }
}

TEST_F(GiftPacksTest, ThePacksBadgesAndRebate) {
    struct Case {
        int id;
        int vip, limit, back;
        const char* percent;
    };
    // The rebate is held in hundredths of a percent: 500 reads "5%" and 150 reads "1.5%". The -1
    // values of 302 turn its limit and rebate badges off, and its text is then not compared.
    for (const auto& c : {Case{301, 0, 1, 1, "5%"}, Case{302, 1, 0, 0, ""}, Case{304, 0, 1, 1, "1.5%"}}) {
        auto pack = std::make_shared<GiftShopInfoMcCxtData>(c.id);
        EXPECT_EQ(pack->vipStatus, c.vip) << c.id;
        EXPECT_EQ(pack->limitStatus, c.limit) << c.id;
        EXPECT_EQ(pack->backStatus, c.back) << c.id;
        if (c.back) {
            EXPECT_EQ(pack->percent, c.percent) << c.id;
        }
        ASSERT_EQ(pack->rewardItems.size(), 2u);
        EXPECT_EQ(pack->rewardItems[0].numLabel, "[color=1]2");
        pack->dispose();
    }
}

TEST_F(GiftPacksTest, TheShopSelectsTheFirstPackAndAClickReplacesTheDetail) {
    pushBought({{301, "1"}});
    showGiftShopView(*ui);
    frames(5);
    auto* w = ui->GetGameWindow<GiftShopView>(ViewType::GiftShop);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->shopData->menuList.size(), 2u);
    ASSERT_NE(w->infoView, nullptr);
    // Nothing has been tapped yet, so the first entry is selected by opening the shop.
    EXPECT_EQ(w->infoView->contextData->currentId, 301);
    auto* view = w->getUI<Bnd::welfare::UIGiftShopView>();
    auto* first = view->list_menu->getChildAt(0)->as<Bnd::welfare::UIgiftMenuItem>();
    auto* second = view->list_menu->getChildAt(1)->as<Bnd::welfare::UIgiftMenuItem>();
    // The selected entry is drawn highlighted, the other plain.
    const auto highlighted = [first, second] {
        std::vector<int> rows;
        for (auto [row, entry] : {std::pair{0, first}, {1, second}})
            if (!drawnparts::drawnOfThese(*entry, {"highlight"}).empty()) rows.push_back(row);
        return rows;
    };
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    EXPECT_EQ(view->giftInfoMc->txt_limitNum->var("label"), "[color=4]2/3");
    // Keeps a share in the first pack's data, so it can still be asked whether it was disposed
    // after the shop has replaced it.
    auto old = w->infoView->contextData;
    ASSERT_TRUE(engine::ui::probe::tap(*second));
    EXPECT_TRUE(old->disposed());
    EXPECT_EQ(w->infoView->contextData->currentId, 302);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->giftInfoMc->txt_limitNum).empty()) << "302 has no limit";
    w->back();
    EXPECT_EQ(ui->GetGameWindow(ViewType::GiftShop), nullptr);
}

// Each pack tapped in the shop's menu: its detail shows the limit, the rebate and the VIP badge only
// when the pack has them, and reads apart.
TEST_F(GiftPacksTest, EachPackTappedShowsOnlyTheLinesItHas) {
    pushBought({{301, "1"}});
    showGiftShopView(*ui);
    frames(5);
    auto* w = ui->GetGameWindow<GiftShopView>(ViewType::GiftShop);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::welfare::UIGiftShopView>();
    struct Case {
        int row;
        bool limit, rebate, vip;
    };
    // 301: three a day with a rebate; 302: unlimited, no rebate, from VIP 2.
    for (const auto& c : {Case{1, false, false, true}, Case{0, true, true, false}}) {
        auto* entry = view->list_menu->getChildAt(c.row);
        const auto tap = engine::ui::probe::tap(*entry);
        // The tap's result carries the reason it failed, which goes into the message.
        ASSERT_TRUE(tap) << tap.fault;
        frames(2);
        auto& info = *view->giftInfoMc;
        const auto shown = [](const engine::ui::UiObject* o) {
            return !engine::ui::probe::drawnOf(*o).empty();
        };
        EXPECT_EQ(shown(info.txt_limitNum), c.limit) << c.row;
        EXPECT_EQ(shown(info.txt_pecent), c.rebate) << c.row;
        // Each line the pack has stands on its band; the VIP badge and its note on theirs.
        std::set<std::string> bands;
        if (c.limit) bands.insert("limitBand");
        if (c.rebate) bands.insert("rebateBand");
        if (c.vip) bands.insert("vipBand");
        // The whole set is compared, so a band left over from the previous pack fails as well as a
        // missing one.
        EXPECT_EQ(drawnparts::drawnOfThese(info, {"limitBand", "rebateBand", "vipBand"}), bands) << c.row;
        for (const auto& fault : drawnlayout::readingFaults(*w->getUI<engine::ui::Component>()))
            ADD_FAILURE() << c.row << ": " << fault;
    }
}

TEST_F(GiftPacksTest, BuyingAPackSendsItsItemWithTheGiftPackActivity) {
    desktopChannel();
    showGiftShopView(*ui);
    frames(5);
    auto* w = ui->GetGameWindow<GiftShopView>(ViewType::GiftShop);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::welfare::UIGiftShopView>();
    // The second pack is picked because the first is selected on opening: an order for 302 proves
    // that the purchase follows the selection.
    ASSERT_TRUE(engine::ui::probe::press(*view->list_menu->getChildAt(1)));
    ASSERT_TRUE(engine::ui::probe::press(*view->giftInfoMc->btn_buy));
    frames(5);
    const auto order = lastSent<moraline::PreChargeReq>(ProtoColID::S_PRE_CHARGE);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->mallid(), 302);
    EXPECT_EQ(order->activityid(), kActivity);
}

TEST_F(GiftPacksTest, TheAdvertListsTwoPacksAndItsTwoWaysOut) {
    // The advert takes packs by type, not by activity: 303 is skipped for its type, and 304
    // matches but comes third.
    auto model = std::make_shared<GiftPackageEnterCxtData>(nullptr);
    ASSERT_EQ(model->packageList.size(), 2u) << "the first two packs of type 4";
    EXPECT_EQ(model->packageList[0].id, 301);
    EXPECT_EQ(model->packageList[1].id, 302);

    // Shared by the first two openings and never reset, so a value still at 1 later on means no
    // further callback ran.
    int next = 0;
    showGiftPackageEnterView(*ui, [&next] { ++next; });
    frames(30);
    auto* w = ui->GetGameWindow<GiftPackageEnterView>(ViewType::GiftPackageEnter);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(w->originPanel()->container()));
    frames(30);
    EXPECT_EQ(next, 1) << "closing by the panel runs the queue's next window";
    EXPECT_EQ(ui->GetGameWindow(ViewType::GiftPackageEnter), nullptr);

    showGiftPackageEnterView(*ui, [&next] { ++next; });
    frames(30);
    w = ui->GetGameWindow<GiftPackageEnterView>(ViewType::GiftPackageEnter);
    ASSERT_NE(w, nullptr);
    // The second way out: it closes towards the shop, so the callback handed over just above has
    // to stay uncalled.
    ASSERT_TRUE(engine::ui::probe::press(*w->getUI<Bnd::welfare::UIGiftPackageEnterView>()->btn_goto));
    frames(30);
    EXPECT_EQ(next, 1) << "the go button runs no callback";
    EXPECT_NE(ui->GetGameWindow(ViewType::GiftShop), nullptr);

    // Opened by its number, the advert has no callback to run.
    ASSERT_TRUE(ui->ShowWindow(ViewType::GiftPackageEnter, std::vector<std::any>{}));
    frames(30);
    w = ui->GetGameWindow<GiftPackageEnterView>(ViewType::GiftPackageEnter);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(w->originPanel()->container()));
    frames(30);
    EXPECT_EQ(next, 1);
}

// Each pack of the advert stands apart from the next, its icon in the middle of its cell and its name
// centred under the icon.
TEST_F(GiftPacksTest, TheAdvertsPacksStandApartEachNameUnderItsIcon) {
    showGiftPackageEnterView(*ui, [] {});
    frames(30);
    auto* w = ui->GetGameWindow<GiftPackageEnterView>(ViewType::GiftPackageEnter);
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::welfare::UIGiftPackageEnterView>()->list_reward;
    ASSERT_EQ(list->numChildren(), 2);
    // One snapshot, taken after the window has settled, serves all the boxes, so they are measured
    // on the same frame.
    const auto screen = engine::ui::probe::drawn();
    const auto centre = [](const engine::ui::Rect& r) { return r.x + r.width / 2; };
    // Holds the right edge of the previous cell. Starting at 0, it also requires the first cell to
    // begin inside the screen's left edge.
    float right = 0;
    for (int k = 0; k < 2; ++k) {
        auto* pack = list->getChildAt(k)->as<Bnd::welfare::UIgiftpackageItem>();
        ASSERT_NE(pack, nullptr);
        const auto cell = drawnlayout::drawnBox(*pack, screen);
        const auto icon = drawnlayout::drawnBox(*pack->itemMc, screen);
        const auto name = drawnlayout::drawnBox(*pack->txt_name, screen);
        EXPECT_GT(cell.x, right) << "pack " << k << " touches the one before it";
        EXPECT_NEAR(centre(icon), centre(cell), 2) << "pack " << k;
        EXPECT_NEAR(centre(name), centre(icon), 4) << "pack " << k;
        // Heights grow downwards, so the name's top must lie at or below the icon's bottom edge.
        EXPECT_GE(name.y, icon.bottom()) << "pack " << k;
        right = cell.right();
    }
}

TEST_F(GiftPacksTest, TheMessagePopUpShowsItsTextAndATouchDismissesIt) {
    // The text is wrapped in std::string because a bare literal would be stored in the std::any as
    // a const char*, which is a different type to whoever takes it out.
    ASSERT_TRUE(
        ui->ShowWindow(ViewType::GiftPackPopup, std::vector<std::any>{std::string("Packs are back")}));
    frames(5);
    auto* w = ui->GetGameWindow<GiftPackPopupView>(ViewType::GiftPackPopup);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getUI<Bnd::bagpack::UIGiftPackPopViewUi>()->txt_msg->var("label"), "Packs are back");
    EXPECT_FALSE(w->IsLock());
    // The touch lands on the window's surrounding panel, the same way out as the advert's, and the
    // window is looked for again only after some frames have passed.
    ASSERT_TRUE(engine::ui::probe::press(w->originPanel()->container()));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::GiftPackPopup), nullptr);
}

}  // namespace
