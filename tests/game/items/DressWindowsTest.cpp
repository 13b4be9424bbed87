#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Widgets.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/dress/ClothesItemDetailUIView.h"
#include "game/items/dress/ClothesPackUIView.h"
#include "game/items/dress/ClothesSuitView.h"
#include "game/items/dress/ClothingView.h"
#include "game/items/dress/DressRules.h"
#include "game/items/dress/FashionAddtionEffect.h"
#include "game/items/dress/FixClothesUIView.h"
#include "model/RedPointSys.h"
#include "tests/content/TableFixture.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/items/DressFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/EffectMgr.h"

namespace {

using Ids = std::vector<std::int32_t>;
using vell::ui::ViewType;

class DressWindowsTest : public dresstest::DressFixture {
  protected:
    DressWindowsTest() {
        // The windows' widgets (the figure's skeleton loader, the big background) as the client has them.
        ui->regisiterComponents();
        usualPlayer();
    }
    FixClothesUIView* dressUp() {
        showFixClothesView(*ui);
        frames(30);
        return ui->GetGameWindow<FixClothesUIView>(ViewType::FixClothes);
    }
    static Bnd::clothes::UIFixClothesViewUI* binding(FixClothesUIView* w) {
        return w->getUI<Bnd::clothes::UIFixClothesViewUI>();
    }
    // Whether the cell or tab is drawn marked as the chosen one.
    static bool markedChosen(const engine::ui::UiObject* cell) {
        const auto* holder = dynamic_cast<const engine::ui::Component*>(cell);
        const auto* mark = holder ? holder->getChild("rim_selected") : nullptr;
        return mark && !engine::ui::probe::drawnOf(*mark).empty();
    }
    static bool familyDot() {
        return RedPointSys::Entry::getProperty(
                   RedPointSys::propertyKey(RedPointSys::getKey(RedPointType::FixClothes)))
                   ->Value()
                   .status == RedPointStatus::Show;
    }
    bool shown(ViewType id) const {
        auto* w = ui->GetGameWindow(id);
        return w && w->isShown;
    }
};

TEST_F(DressWindowsTest, TheDressUpWindowDressesTheAvatarFromItsPanels) {
    auto* window = dressUp();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->currentMenu);
    EXPECT_FALSE(window->isshowMenu);
    auto* b = binding(window);
    ASSERT_EQ(b->tab_group->list_tab->numItems(), 3);

    ASSERT_TRUE(tap(*window, "tabmenu0"));
    frames(5);
    EXPECT_TRUE(window->isshowMenu);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*b->mc_items->list_item1).empty()) << "the pieces' panel";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*b->mc_items->list_item2).empty());
    ASSERT_NE(window->getButton("tabmenu0"), nullptr);
    EXPECT_TRUE(markedChosen(window->getButton("tabmenu0"))) << "the chosen tab looks like the others";
    auto* cells = b->mc_items->list_item1->list_items1;
    ASSERT_EQ(cells->numItems(), 2);
    EXPECT_EQ(b->mc_items->list_item1->mc_title->txt_num->text(), "2/4");
    ASSERT_TRUE(tap(*window, "tabmenu0"));  // the selected tab: nothing happens
    EXPECT_EQ(window->curType, ApparelMenuType::HairStyle);

    auto* cell = dynamic_cast<Bnd::clothes::UIClothesItem1*>(window->getButton("cloth12"));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(markedChosen(cell));
    ASSERT_TRUE(engine::ui::probe::press(*cell));
    frames(2);
    EXPECT_EQ(window->contextData->currentApparelList, (Ids{31, 12}));
    cell = dynamic_cast<Bnd::clothes::UIClothesItem1*>(window->getButton("cloth12"));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(markedChosen(cell)) << "the chosen piece looks like the others";
    ASSERT_TRUE(engine::ui::probe::press(*cell));  // off again
    frames(2);
    cell = dynamic_cast<Bnd::clothes::UIClothesItem1*>(window->getButton("cloth12"));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(markedChosen(cell));

    // A menu entry of two types slides its second level in.
    ASSERT_TRUE(tap(*window, "tabmenu1"));
    frames(30);
    EXPECT_EQ(b->tab_group->list_tab->numItems(), 2);
    EXPECT_EQ(window->currentMenu.get(), nullptr);
    // The background closes the open panel first, then brings the first level back.
    ASSERT_TRUE(engine::ui::probe::press(*b->mc_imageBg));
    EXPECT_FALSE(window->isshowMenu);
    EXPECT_EQ(b->tab_group->list_tab->numItems(), 2);
    ASSERT_TRUE(engine::ui::probe::press(*b->mc_imageBg));
    frames(30);
    EXPECT_EQ(b->tab_group->list_tab->numItems(), 3);

    // The suit entry: complete suits only, the worn one selected; a tap puts the other suit on.
    ASSERT_TRUE(tap(*window, "tabmenu2"));
    frames(5);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*b->mc_items->list_item2).empty()) << "the suits' panel";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*b->mc_items->list_item1).empty());
    auto* suits = b->mc_items->list_item2->list_items2;
    ASSERT_EQ(suits->numItems(), 2);
    // The panel's heading: its title and the count of complete suits of all suits.
    const std::string heading = window->contextData->getTitleByType(ApparelType::Suit);
    EXPECT_FALSE(heading.empty());
    EXPECT_EQ(b->mc_items->list_item2->txt_title->text(),
              heading + "2/" + std::to_string(dress::suitIds().size()));
    auto* second = suits->getChild("902");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*second));
    EXPECT_EQ(window->contextData->currentApparelList, (Ids{12, 21}));

    ASSERT_TRUE(tap(*window, "btn_save"));
    const auto sent = lastSent<moraline::ChangeApparelReq>(ProtoColID::S_CHANGE_APPAREL_WEAR);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Ids(sent->apparelnos().begin(), sent->apparelnos().end()), (Ids{12, 21}));
    ASSERT_TRUE(tap(*window, "btn_reback"));
    EXPECT_EQ(window->contextData->currentApparelList, (Ids{11, 31}));
}

TEST_F(DressWindowsTest, BackWithUnsavedEditsAsksAndStays) {
    auto* window = dressUp();
    ASSERT_NE(window, nullptr);
    window->contextData->currentselType = ApparelType::HairStyle;
    window->contextData->putOn(12);
    EXPECT_TRUE(familyDot());  // 12 is read now; the family dot waits for a back
    ASSERT_TRUE(tap(*window, "btn_back"));
    frames(30);
    EXPECT_TRUE(shown(ViewType::MessageBox));
    EXPECT_TRUE(shown(ViewType::FixClothes));
    ui->closeWindow(ViewType::MessageBox);
    frames(30);

    window->contextData->reBuilde();  // no edits left: back leaves at once
    ASSERT_TRUE(tap(*window, "btn_back"));
    frames(30);
    EXPECT_FALSE(shown(ViewType::FixClothes));
    EXPECT_FALSE(familyDot());

    // The box's right button leaves and drops the edits.
    window = dressUp();
    ASSERT_NE(window, nullptr);
    window->contextData->currentselType = ApparelType::HairStyle;
    window->contextData->putOn(12);
    ASSERT_TRUE(tap(*window, "btn_back"));
    frames(30);
    auto* box = ui->GetGameWindow(ViewType::MessageBox);
    ASSERT_TRUE(box && box->isShown);
    ASSERT_TRUE(tap(*box, "btn_right"));
    frames(30);
    EXPECT_FALSE(shown(ViewType::FixClothes));
    EXPECT_FALSE(sentAny(ProtoColID::S_CHANGE_APPAREL_WEAR));
}

TEST_F(DressWindowsTest, PreviewMovesTheAvatarAndHidesTheMenus) {
    auto* window = dressUp();
    ASSERT_NE(window, nullptr);
    auto* b = binding(window);
    const float home = b->mc_spine->x();
    ASSERT_TRUE(tap(*window, "btn_preview"));
    frames(20);
    EXPECT_EQ(window->status, FixUIStatus::PreView);
    EXPECT_FLOAT_EQ(b->mc_spine->x(), FixClothesUIView::kPreviewX);
    EXPECT_FLOAT_EQ(b->tab_group->alpha(), 0);
    ASSERT_TRUE(tap(*window, "btn_preview"));  // previewing already: nothing
    ASSERT_TRUE(engine::ui::probe::press(*b->mc_imageBg));
    frames(20);
    EXPECT_EQ(window->status, FixUIStatus::Fix);
    EXPECT_FLOAT_EQ(b->mc_spine->x(), home);
    EXPECT_FLOAT_EQ(b->mc_items->alpha(), 1);
}

// The dress-up screen as the player sees it: the figure in the clear beside the tab column, which
// stands clear of the back button; a tab opens its one panel beside the figure, every card readable;
// the background closes it again.
TEST_F(DressWindowsTest, TheFigureStandsClearOfTheTabsAndTheOpenPanel) {
    // The captions the player reads: the shipped language table's.
    ASSERT_TRUE(vell::test::loadDevTable(
        "tc_language_" + std::string(vell::core::Language::tableSuffix(vell::core::Language::langType())),
        "TC_LANGUAGE"));
    using drawnlayout::intersection;
    using engine::ui::probe::drawnOf;
    auto* window = dressUp();
    ASSERT_NE(window, nullptr);
    auto* b = binding(window);
    const auto meet = [](const engine::ui::Rect& x, const engine::ui::Rect& y) {
        const auto shared = intersection(x, y);
        return shared.width > 0 && shared.height > 0;
    };
    const auto figureBox = [&] {
        const auto screen = engine::ui::probe::drawn();
        for (const auto& e : drawnOf(*b->mc_spine, screen))
            if (e.kind == engine::ui::Kind::Graph && !e.picture.empty()) return drawnlayout::rectOf(e.rect);
        return engine::ui::Rect{};
    };
    const auto figure = figureBox();
    ASSERT_GT(figure.width, 0) << "the figure is drawn";
    EXPECT_TRUE(drawnOf(*b->mc_items).empty()) << "no panel before a tab is chosen";
    const auto tabs = drawnlayout::rootBox(*b->tab_group->list_tab);
    EXPECT_FALSE(meet(tabs, drawnlayout::rootBox(*b->btn_back)));
    EXPECT_FALSE(meet(tabs, figure));

    struct Case {
        const char* tab;
        engine::ui::UiObject* shown;
        engine::ui::UiObject* hidden;
        engine::ui::List* cards;
    } cases[] = {
        {"tabmenu0", b->mc_items->list_item1, b->mc_items->list_item2, b->mc_items->list_item1->list_items1},
        {"tabmenu2", b->mc_items->list_item2, b->mc_items->list_item1, b->mc_items->list_item2->list_items2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(click(*window, c.tab));
        frames(15);
        const auto screen = engine::ui::probe::drawn();
        ASSERT_FALSE(drawnOf(*c.shown, screen).empty());
        EXPECT_TRUE(drawnOf(*c.hidden, screen).empty()) << "one panel at a time";
        const auto panel = drawnlayout::drawnBox(*c.shown, screen);
        EXPECT_FALSE(meet(panel, figureBox()));
        EXPECT_FALSE(meet(panel, tabs));
        EXPECT_EQ(drawnlayout::readingFaults(*window->getUI<engine::ui::Component>()),
                  std::vector<std::string>{});
        // A tap on a card tries it on; only its own button opens the detail.
        const auto before = window->contextData->currentApparelList;
        ASSERT_GT(c.cards->numItems(), 0);
        ASSERT_TRUE(engine::ui::probe::click(*c.cards->getChildAt(0)));
        frames(15);
        EXPECT_NE(window->contextData->currentApparelList, before);
        EXPECT_FALSE(shown(ViewType::ClothesItemDetail) || shown(ViewType::ClothesSuit));
    }

    // A tap on the background where nothing else is closes the panel.
    auto& bg = *b->mc_imageBg;
    ASSERT_TRUE(engine::ui::probe::clickAt(bg, {bg.width() / 4, bg.height() * 3 / 4}));
    frames(15);
    EXPECT_TRUE(drawnOf(*b->mc_items).empty());
    EXPECT_FALSE(window->isshowMenu);
}

TEST_F(DressWindowsTest, AnExpiryPushReachesTheManagerThenTheOpenPanel) {
    auto* window = dressUp();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tap(*window, "tabmenu0"));
    frames(5);
    showClothesSuitView(*ui, 902);
    frames(30);
    auto* suit = ui->GetGameWindow<ClothesSuitView>(ViewType::ClothesSuit);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->contextData->txt_suitPartsNum, "parts(2/2)");

    moraline::SyncExpireApparelMsg expired;
    expired.add_apparelno(12);
    deliver(ProtoColID::S_APPAREL_EXPIRED, expired);
    EXPECT_EQ(roles->getAppareData(12), nullptr);
    EXPECT_EQ(suit->contextData->txt_suitPartsNum, "parts(1/2)");
    EXPECT_EQ(binding(window)->mc_items->list_item1->list_items1->numItems(), 1);
}

TEST_F(DressWindowsTest, TheWardrobeListsEveryPieceAndSuit) {
    own({{41, true, 0}});
    showClothPackView(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<ClothesPackUIView>(ViewType::ClothesPack);
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::clothes::UIClothesPackViewUI>();
    ASSERT_EQ(b->list_menu->numItems(), 3);  // All, then every menu row but the last
    EXPECT_EQ(window->curSeltype, ApparelMenuType::All);
    EXPECT_EQ(b->txt_progress->text(), "7/9");  // 71 hidden from both
    const auto all = window->contextData->getApparePanelData(ApparelMenuType::All);
    Ids order;
    for (const auto& p : all) order.push_back(p.id);
    EXPECT_EQ(order, (Ids{11, 12, 21, 31, 41, 61, 62, 10, 30}));
    EXPECT_FALSE(window->initSuit);
    // Each cell shows its piece's name and level.
    ASSERT_GT(b->list_unit->numChildren(), 0);
    auto* cell = dynamic_cast<Bnd::common::UIClothesUnitItem*>(b->list_unit->getChildAt(0));
    ASSERT_NE(cell, nullptr);
    const auto& first = std::any_cast<const ClothesPackViewCxtData::AppareUIData&>(cell->data());
    EXPECT_EQ(cell->txt_name->text(), first.name);
    EXPECT_FALSE(cell->txt_name->text().empty());
    EXPECT_EQ(cell->txt_level->text(), first.levelName);
    // A piece not owned yet is drawn locked, dimmed; an owned one is not.
    std::set<bool> locks;
    for (int i = 0; i < b->list_unit->numChildren(); ++i) {
        auto* unit = dynamic_cast<Bnd::common::UIClothesUnitItem*>(b->list_unit->getChildAt(i));
        ASSERT_NE(unit, nullptr);
        const auto& piece = std::any_cast<const ClothesPackViewCxtData::AppareUIData&>(unit->data());
        EXPECT_EQ(engine::ui::probe::drawnOf(*unit->getChild("dim_locked")).empty(), piece.unlock)
            << piece.id;
        locks.insert(piece.unlock);
    }
    EXPECT_EQ(locks.size(), 2u) << "both an owned and a locked piece in view";

    const auto suits = window->contextData->getSuitPanelData();
    ASSERT_EQ(suits.size(), 3u);
    EXPECT_EQ(suits[0].id, 902);  // complete ones first, then by priority
    EXPECT_EQ(suits[1].id, 901);
    EXPECT_EQ(suits[2].numLabel, "0/0");
    EXPECT_FALSE(suits[2].unlock);

    // The suit tab, tapped, draws the suits in place of the pieces; the piece tab brings them back.
    auto* pieces = b->getChild("btn_tab1");
    auto* suitTab = b->getChild("btn_tab2");
    ASSERT_TRUE(pieces && suitTab);
    EXPECT_TRUE(engine::ui::probe::drawnOf(*b->list_suit).empty());
    ASSERT_TRUE(engine::ui::probe::click(*suitTab));
    EXPECT_TRUE(window->initSuit);
    EXPECT_EQ(b->list_suit->numItems(), 3);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*b->list_suit).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*b->list_unit).empty());
    // A suit not yet unlocked is drawn dimmed; an unlocked one is not.
    for (int i = 0; i < 3; ++i) {
        auto* card = dynamic_cast<Bnd::clothes::UILoadSuitItem*>(b->list_suit->getChildAt(i));
        ASSERT_NE(card, nullptr) << i;
        const auto* dim = card->getChild("dim_locked");
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(engine::ui::probe::drawnOf(*dim).empty(), suits[i].unlock) << i;
    }
    ASSERT_TRUE(engine::ui::probe::click(*pieces));
    EXPECT_FALSE(engine::ui::probe::drawnOf(*b->list_unit).empty());

    auto* hair = dynamic_cast<Bnd::clothes::UIClothesTabItem*>(b->list_menu->getChildAt(1));
    ASSERT_NE(hair, nullptr);
    const auto chosen = [](const Bnd::clothes::UIClothesTabItem& tab) {
        return !engine::ui::probe::drawnOf(*tab.getChild("face_selected")).empty();
    };
    EXPECT_FALSE(chosen(*hair));
    ASSERT_TRUE(engine::ui::probe::click(*hair));
    EXPECT_EQ(window->curSeltype, ApparelMenuType::HairStyle);
    EXPECT_TRUE(chosen(*hair)) << "the chosen tab looks like the others";
    EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_progress), "2/3");
    EXPECT_FLOAT_EQ(window->contextData->progress, 2.0f / 3.0f * 100.0f);

    ASSERT_TRUE(engine::ui::probe::click(*suitTab));
    // An expiry push: the manager drops the piece, then the tab and the suit page are built again.
    moraline::SyncExpireApparelMsg expired;
    expired.add_apparelno(12);
    deliver(ProtoColID::S_APPAREL_EXPIRED, expired);
    EXPECT_EQ(b->txt_progress->text(), "1/3");
    EXPECT_TRUE(window->initSuit);  // the suit page shows, so it is built again at once
    EXPECT_EQ(window->contextData->getSuitPanelData()[0].id, 901);

    ASSERT_TRUE(engine::ui::probe::click(*pieces));
    ASSERT_TRUE(engine::ui::probe::press(*b->list_unit->getChildAt(0)));
    frames(30);
    EXPECT_TRUE(shown(ViewType::ClothesItemDetail));
}

TEST_F(DressWindowsTest, TheSuitDialogShowsItsBonusesAndTheTimeOfATimedCompleteSuit) {
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL_SUIT>();
    (*rows)[0].set_suit_fixed_add(0);
    (*rows)[0].set_suit_percentage_add(1250);
    (*rows)[1].set_suit_gold_add(0);
    own({{31, true, vell::core::TimeCounter::now() + 3600}});
    struct Case {
        std::int32_t suit;
        std::vector<std::pair<std::string, std::string>> lines;
        std::int32_t page;
    };
    const Case cases[] = {
        {901, {{"rate:+", "12.5%"}, {"fixed:+", "0"}}, 1},
        {902, {{"gold:+", "0%"}}, 0},
        {903, {}, 0},
    };
    for (const auto& c : cases) {
        showClothesSuitView(*ui, c.suit);
        frames(30);
        auto* window = ui->GetGameWindow<ClothesSuitView>(ViewType::ClothesSuit);
        ASSERT_NE(window, nullptr);
        std::vector<std::pair<std::string, std::string>> lines;
        for (const auto& l : *window->contextData->additionList)
            lines.emplace_back(l.txt_addName, l.txt_addContent);
        EXPECT_EQ(lines, c.lines) << c.suit;
        auto* b = window->getUI<Bnd::clothes::UIClothesSuitViewUI>();
        // A suit on a time limit draws its countdown row; the others draw none.
        const auto* row = b->getChild("row_cd");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(engine::ui::probe::drawnOf(*row).empty(), c.page != 1) << c.suit;
        EXPECT_TRUE(b->mc_spine->visible());
        EXPECT_EQ(window->contextData->cdTime != nullptr, c.page == 1) << c.suit;
        ui->closeWindow(ViewType::ClothesSuit);
        frames(30);
    }
}

TEST_F(DressWindowsTest, TryingOnPutsTheOwnPieceBackAndAPieceOfNoSuitHasNothing) {
    wearList({12, 31});
    showClothinglView(*ui, 41);
    frames(30);
    EXPECT_TRUE(loggedError("try-on: apparel 41 belongs to no suit"));
    auto* window = ui->GetGameWindow<ClothingView>(ViewType::Clothing);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->contextData->currentApparelList.empty());
    EXPECT_EQ(window->contextData->curSkinList, (std::vector<std::string>{"s10", "s30"}));
    ui->closeWindow(ViewType::Clothing);
    frames(30);

    showClothinglView(*ui, 31);
    frames(30);
    window = ui->GetGameWindow<ClothingView>(ViewType::Clothing);
    ASSERT_NE(window, nullptr);
    auto& tried = window->contextData->currentApparelList;
    EXPECT_EQ(tried, (Ids{11, 31}));
    auto* list = window->getUI<Bnd::common::UIClothingView>()->list_suitList;
    ASSERT_EQ(list->numItems(), 2);
    auto* hair = dynamic_cast<Bnd::common::UIClothesItem*>(list->getChildAt(0));
    // A piece taken off is drawn dimmed, and the dimmer leaves the piece in reach of the next tap.
    const auto takenOff = [](const engine::ui::Component* item) {
        return !engine::ui::probe::drawnOf(*item->getChild("dim_off")).empty();
    };
    EXPECT_FALSE(takenOff(hair));
    auto tap = engine::ui::probe::tap(*hair);
    ASSERT_TRUE(tap) << tap.fault;
    EXPECT_EQ(tried, (Ids{31, 12}));  // the worn hair comes back
    EXPECT_TRUE(takenOff(hair));
    tap = engine::ui::probe::tap(*hair);
    ASSERT_TRUE(tap) << tap.fault;
    EXPECT_EQ(tried, (Ids{31, 11}));
    EXPECT_FALSE(takenOff(hair));
    auto* coat = dynamic_cast<engine::ui::Component*>(list->getChildAt(1));
    tap = engine::ui::probe::tap(*coat);  // coat off: no worn coat but 31 itself
    ASSERT_TRUE(tap) << tap.fault;
    EXPECT_TRUE(takenOff(coat));
    EXPECT_FALSE(takenOff(hair));
    EXPECT_EQ(tried, (Ids{11, 31}));
    EXPECT_FALSE(sentAny(ProtoColID::S_CHANGE_APPAREL_WEAR));
}

TEST_F(DressWindowsTest, TheApparelDetailShowsTheBonusTheCountAndTheSources) {
    struct Case {
        std::int32_t id;
        bool show;
        int page, itemPage;
        const char* fashion;
        const char* level;
    };
    for (const Case& c : {Case{21, false, 1, 1, " (fashion+30)", "4"}, Case{11, true, 1, 0, "", "2"},
                          Case{1001, true, 0, 0, "", "2"}}) {
        showClothesItemDetailView(*ui, c.id, c.show);
        frames(30);
        auto* window = ui->GetGameWindow<ClothesItemDetailUIView>(ViewType::ClothesItemDetail);
        ASSERT_NE(window, nullptr);
        auto* b = window->getUI<Bnd::common::UIClothesDetailViewUI>();
        using engine::ui::probe::drawnOf;
        using engine::ui::probe::drawnText;
        // An apparel piece shows its own cell with its bonus, any other item the item frame.
        EXPECT_EQ(drawnOf(*b->clothesItem).empty(), c.page != 1) << c.id;
        EXPECT_EQ(drawnOf(*b->itemMc).empty(), c.page != 0) << c.id;
        EXPECT_EQ(drawnText(*b->txt_fashion), c.page == 1 ? c.fashion : "") << c.id;
        EXPECT_EQ(window->contextData->level, c.level) << c.id;
        if (c.page == 1) {
            // The count shows only where the caller asks for it; an owned piece is not dimmed.
            EXPECT_EQ(drawnText(*b->clothesItem->txt_num), c.itemPage == 0 ? "own 1" : "") << c.id;
            EXPECT_EQ(drawnText(*b->clothesItem->txt_none), "") << c.id;
            EXPECT_TRUE(drawnOf(*b->clothesItem->getChild("dim_notOwned")).empty()) << c.id;
            EXPECT_EQ(window->contextData->hasNum, "own 1") << c.id;
        }
        EXPECT_TRUE(b->descBg->visible());  // no sources
        EXPECT_FLOAT_EQ(b->bg->height(), ClothesItemDetailUIView::kNoSourceHeight);
        ui->closeWindow(ViewType::ClothesItemDetail);
        frames(30);
    }
}

TEST_F(DressWindowsTest, TheFashionCounterRunsFromTheOldValueToTheNew) {
    auto fashion = Property<std::int64_t>::getProperty("fashionpow");
    fashion->Value(0);
    fashion->Value(1000);  // from 0: nothing
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::FashionAddtion), nullptr);
    fashion->Value(12345678);
    auto* effect = vell::ui::EffectMgr::getEffect(vell::ui::EffectType::FashionAddtion);
    ASSERT_NE(effect, nullptr);
    auto* text = dynamic_cast<Bnd::common::UIHeroUpLevelTxt*>(effect->getChildAt(effect->numChildren() - 1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->txt_msg->text(), vell::core::StringFormat::getFashionFormat(std::int64_t{1000}));
    // A gain counts up in green, a drop in red.
    const auto inked = [](const engine::ui::TextField* field) {
        const auto drawn = engine::ui::probe::drawnOf(*field);
        return drawn.empty() ? std::nullopt : drawn[0].color;
    };
    EXPECT_EQ(inked(text->txt_msg), engine::ui::Color::parse("#ff3fbf5a"));
    frames(10);
    EXPECT_NE(text->txt_msg->text(), "12345678");  // still running, in plain digits
    EXPECT_EQ(text->txt_msg->text().find_first_not_of("0123456789"), std::string::npos);
    frames(20);
    EXPECT_EQ(text->txt_msg->text(), "12345678");
    fashion->Value(100);  // a drop plays too
    auto* drop = dynamic_cast<Bnd::common::UIHeroUpLevelTxt*>(effect->getChildAt(effect->numChildren() - 1));
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop, text);  // the first one is still held
    EXPECT_EQ(inked(drop->txt_msg), engine::ui::Color::parse("#ffe04848"));
    frames(150);
    EXPECT_FALSE(text->visible());
    // The running number is the float's; a float beyond the 64-bit limits shows the limit.
    const std::pair<float, const char*> shown[] = {{16777217.0f, "16777216"},
                                                   {9.3e18f, "9223372036854775807"},
                                                   {9223372036854775807.0f, "9223372036854775807"},
                                                   {-9223372036854775808.0f, "-9223372036854775808"},
                                                   {-9.3e18f, "-9223372036854775808"}};
    for (const auto& [value, text] : shown)
        EXPECT_EQ(FashionAddtionEffect::runningText(value), text) << value;
}

// The wardrobe windows opened as a jump does over the shipped packages, each panel and branch that
// draws other children with its data: no lookup into their packages misses.
class DressWindowsSweepTest : public windowsweep::WindowSweep<DressWindowsTest> {
  protected:
    // Taps through the dress-up window: a one-type panel and a piece in it, a two-type menu, the
    // suit panel.
    void browseDressUp() {
        auto* window = ui->GetGameWindow<FixClothesUIView>(ViewType::FixClothes);
        ASSERT_NE(window, nullptr);
        for (const char* path : {"tabmenu0", "cloth12", "tabmenu1", "tabmenu0", "tabmenu2", "902"}) {
            tap(*window, path);
            frames(5);
        }
    }
};

TEST_F(DressWindowsSweepTest, EachBranchLooksUpNothingItsPackagesLack) {
    const windowsweep::Branch branches[] = {
        {ViewType::FixClothes,
         "each panel, a piece and a suit chosen",
         {},
         nullptr,
         [this] { browseDressUp(); }},
        {ViewType::ClothesPack, "each tab", {}, "cType"},
        {ViewType::ClothesSuit, "a suit with bonuses and a countdown", {int32_t{901}}, "cType"},
        {ViewType::ClothesSuit, "a suit with a gold bonus", {int32_t{902}}},
        {ViewType::ClothesSuit, "a suit of no pieces", {int32_t{903}}},
        {ViewType::ClothesItemDetail, "a piece not owned, with its bonus", {int32_t{21}, false}},
        {ViewType::ClothesItemDetail, "an owned piece", {int32_t{11}, true}},
        {ViewType::ClothesItemDetail, "an item that is no piece", {int32_t{1001}, true}},
        {ViewType::GetNewSuit, "a new suit", {int32_t{901}}},
    };
    openBranches(branches);
    failOnWarnings();
}

}  // namespace
