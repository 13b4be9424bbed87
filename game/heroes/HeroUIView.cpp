/*
 * Draws each hero across three parallel lists that share one vector of cells, so the same index is
 * the same hero in the cards, the texts and the thumbs. Opening, resetting, changing the tab and
 * toggling show-all end in onTabChanged, which reads the order and the toggle from the widgets and
 * rebuilds the cells. The thumb list takes the input: its scroll position is copied to the other
 * two, and its clicks bring a cell back to onItemClick. InitWindow makes the subscriptions, and
 * DestroyWindow drops them before it disposes of the view-model.
 */
#include "game/heroes/HeroUIView.h"

#include "content/tables/ListText.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/LimitedRecruitmentView.h"
#include "game/tasks/guide/AIFunctionSys.h"
#include "model/HeroDataMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using Cell = HeroViewCxtData::HeroItemInfo;

namespace {

// The three renderers take their height from here because followScroll copies a plain offset
// between the lists. With different heights for the same cell, equal offsets would show different
// rows.
float heightOf(const Cell& cell) {
    return cell.isNUll ? HeroUIView::kSeparatorCellHeight : HeroUIView::kCellHeight;
}

void renderCard(Bnd::game::UIHeroCard* item, const Cell& cell, HeroUIView& window) {
    if (!item) return;
    if (!cell.qualityIcon.empty() && item->loader_img) window.loadImge(*item->loader_img, cell.qualityIcon);
    item->setHeight(heightOf(cell));
}

void renderText(Bnd::game::UIHeroCardText* item, const Cell& cell) {
    if (!item) return;
    // The id is tested first because an empty cell also has the has flag unset. An empty cell
    // gives page 1; a cell with id 7 gives page 0 when owned and page 2 when not.
    if (item->cType) item->cType->setSelectedIndex(cell.id == 0 ? 1 : (cell.has ? 0 : 2));
    if (item->txt_level) item->txt_level->setText(cell.level);
    if (item->txt_name) item->txt_name->setText(cell.name);
    if (item->txt_value) item->txt_value->setText(cell.valueLabel);
    if (item->img_red) item->img_red->setVisible(cell.redPoint);
    // A single space is what the default and level orders use for "no value", so it hides the
    // background just as an empty string does.
    if (item->img_labelbg) item->img_labelbg->setVisible(!cell.valueLabel.empty() && cell.valueLabel != " ");
    if (item->txt_descript) item->txt_descript->setVisible(cell.isNUll);
    item->setHeight(heightOf(cell));
}

// The thumbs take the touches over the cards: each is as wide as a third of its row.
void renderThumb(Bnd::common::UIHeroThumbItem* item, const Cell& cell, HeroUIView& window,
                 const engine::ui::List& list) {
    if (!item) return;
    if (!cell.thumb.empty() && item->loader_img) window.loadImge(*item->loader_img, cell.thumb);
    // The id as a name is what getButton searches for. Empty cells share the name "0", which
    // getButton refuses.
    item->setName(std::to_string(cell.id));
    // The click handler reads this back with any_cast, which matches the exact type only; storing
    // anything but a Cell would make clicks do nothing.
    item->setData(cell);
    // Three columns have two gaps between them: a list 640 wide with a gap of 5 gives (640 - 10) /
    // 3 = 210 for each thumb.
    item->setSize((list.width() - 2 * list.columnGap()) / 3, heightOf(cell));
}

}  // namespace

void HeroUIView::SetWindowId() {
    SCRIPT_HOOK(HeroUIView, SetWindowId);
    setID(vell::ui::ViewType::Hero);
}

void HeroUIView::InitWindowData() {
    SCRIPT_HOOK(HeroUIView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void HeroUIView::InitWindow() {
    SCRIPT_HOOK(HeroUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The callbacks hold a weak handle and test it before use, so one that fires after the window
    // is gone does nothing.
    engine::runtime::Weak<HeroUIView> self(this);
    if (ui->list_card2)
        scrolled_ = ui->list_card2->on(engine::ui::events::kScroll).add([self](engine::ui::EventContext&) {
            if (self) self->followScroll();
        });
    if (ui->cType)
        tabChanged_ = ui->cType->onChanged().add([self](engine::ui::EventContext&) {
            if (self) self->onTabChanged();
        });
    // The toggle needs no state of its own here, since onTabChanged reads the button's selected
    // flag when it rebuilds.
    if (ui->btn_showAll)
        bindButton(*ui->btn_showAll, [self] {
            if (self) self->onTabChanged();
        });
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_help) bindButton(*ui->btn_help, vell::ui::ViewType::Help, {std::int32_t{100}});
    if (ui->list_card2)
        ui->list_card2->onClickItem().set([self](engine::ui::EventContext& context) {
            // The pointer form of any_cast returns null on a type mismatch instead of throwing, so
            // an event without an item, or an item without a Cell, is ignored.
            auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
            if (!self || !item || !*item) return;
            if (const auto* cell = std::any_cast<Cell>(&(*item)->data())) self->onItemClick(*cell);
        });
}

void HeroUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(HeroUIView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<HeroViewCxtData>(context)) {
        // A replaced model is disposed of, but showing the same model again must not dispose of
        // it. A context of another type leaves the current model in place, and that one is handed
        // to the base below.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
        if (auto* ui = view()) {
            GameTool::setOptionalLabel(ui->txt_title, contextData->title);
            GameTool::setOptionalLabel(ui->txt_showAll, contextData->showAllLabel);
            GameTool::setOptionalValue(ui->txt_num, contextData->numLabel);
        }
    }
    onTabChanged();
    UIWindowBase::ShowWindow(contextData);
}

void HeroUIView::ResetWindow() {
    SCRIPT_HOOK(HeroUIView, ResetWindow);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_num, contextData->numLabel);
    // The rebuild asks the hero manager again, so changes to the heroes since the last build
    // appear without a new view-model.
    onTabChanged();
}

void HeroUIView::onTabChanged() {
    SCRIPT_HOOK(HeroUIView, onTabChanged);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_label1, contextData->tabLabel1);
    GameTool::setOptionalLabel(ui->txt_label2, contextData->tabLabel2);
    GameTool::setOptionalLabel(ui->txt_label3, contextData->tabLabel3);
    GameTool::setOptionalLabel(ui->txt_label4, contextData->tabLabel4);
    // The page index is cast straight to the enum, so the tab pages must stay in the enum's order:
    // page 2 is Talen. Without the controller the order is Default.
    const auto type = static_cast<HeroSortType>(ui->cType ? ui->cType->selectedIndex() : 0);
    const bool all = ui->btn_showAll && ui->btn_showAll->selected();
    // Each rebuild makes a new const vector instead of editing the old one, so the three lists
    // below are given identical content.
    cells = std::make_shared<const std::vector<Cell>>(contextData->getHeroList(type, all));
    engine::runtime::Weak<HeroUIView> self(this);
    if (ui->list_card)
        GameTool::setList<Cell, Bnd::game::UIHeroCard>(
            *ui->list_card, cells, [self](int32_t, Bnd::game::UIHeroCard* item, auto cell) {
                if (self) renderCard(item, cell, *self);
            });
    if (ui->list_txt)
        GameTool::setList<Cell, Bnd::game::UIHeroCardText>(
            *ui->list_txt, cells,
            [](int32_t, Bnd::game::UIHeroCardText* item, auto cell) { renderText(item, cell); });
    if (ui->list_card2)
        GameTool::setList<Cell, Bnd::common::UIHeroThumbItem>(
            *ui->list_card2, cells,
            [self, list = ui->list_card2](int32_t, Bnd::common::UIHeroThumbItem* item, auto cell) {
                if (self) renderThumb(item, cell, *self, *list);
            });
    if (ui->list_card && ui->list_card->scrollPane()) ui->list_card->scrollPane()->scrollTop();
}

// Scrolling is copied one way only, from the thumbs to the texts and cards.
void HeroUIView::followScroll() {
    SCRIPT_HOOK(HeroUIView, followScroll);
    auto* ui = view();
    if (!ui || !ui->list_card2 || !ui->list_card2->scrollPane()) return;
    const float y = ui->list_card2->scrollPane()->posY();
    for (auto* list : {ui->list_txt, ui->list_card})
        if (list && list->scrollPane()) list->scrollPane()->setPosY(y);
}

void HeroUIView::onItemClick(const Cell& cell) {
    SCRIPT_HOOK(HeroUIView, onItemClick, cell);
    auto* mgr = vell::ui::UIMgr::getInstance();
    // Empty cells, the separator among them when it is a filler, carry id 0 and do not react to a
    // tap.
    if (cell.id == 0 || !mgr || !contextData) return;
    auto* heroes = HeroDataMgr::getInstance();
    // Ownership is asked of the manager again, not read from the cell, which may be older than the
    // hero data. A hero the manager does not have opens the recruitment preview.
    if (!heroes || !heroes->getHeroById(cell.id)) {
        showLimitedRecruitHeroDetailView(*mgr, cell.id,
                                         static_cast<std::int32_t>(RecruitConditionType::LimitRecruit));
        return;
    }
    // The sort type is the one getHeroList stored at the last build, so the info window gets the
    // order now on screen.
    showHeroInfoView(*mgr, cell.id, contextData->sortType);
}

void HeroUIView::back() {
    SCRIPT_HOOK(HeroUIView, back);
    UIWindowBase::back();
    // DestroyHero is found through the namespace of its UIMgr argument. It takes down this window
    // as well as the info and pet equip windows, so nothing here may touch a member after it.
    if (auto* mgr = vell::ui::UIMgr::getInstance()) DestroyHero(*mgr);
}

// Finds a thumb by a name containing "hero"; other names go to the base class. A number that does
// not parse, or is 0, gives null, as does a hero without a cell in the list.
engine::ui::UiObject* HeroUIView::getButton(const std::string& param) const {
    SCRIPT_HOOK(HeroUIView, getButton, param);
    if (param.find("hero") == std::string::npos) return UIWindowBase::getButton(param);
    std::string digits = param;
    // Drops everything up to and including the four letters of "hero", so "hero12" leaves "12".
    digits.erase(0, digits.find("hero") + 4);
    // A computed target ("ai:hero:...") names its hero through the guide's resolvers.
    const auto id = param.find("ai:") != std::string::npos ? std::optional(ai::AIFunctionSys::parseAI(param))
                                                           : vell::content::parseInt32(digits);
    auto* ui = view();
    if (!id || *id == 0 || !ui || !ui->list_card2) return nullptr;
    auto* child = ui->list_card2->getChild(std::to_string(*id));
    // The target is scrolled into view before it is returned, so a caller that points at it finds
    // it on screen.
    if (child && ui->list_card2->scrollPane()) ui->list_card2->scrollPane()->scrollToView(*child);
    return child;
}

void HeroUIView::DestroyWindow() {
    SCRIPT_HOOK(HeroUIView, DestroyWindow);
    // The subscriptions go first, so emptying the lists below cannot call back into followScroll
    // or onTabChanged.
    tabChanged_ = {};
    scrolled_ = {};
    // The lists are emptied before the base class tears the window down, while view() can still
    // supply them.
    if (auto* ui = view()) {
        if (ui->list_card2) ui->list_card2->onClickItem().clear();
        for (auto* list : {ui->list_card, ui->list_txt, ui->list_card2})
            if (list) list->removeChildrenToPool();
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
