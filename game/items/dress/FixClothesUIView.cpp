/*
 * Draws a FixClothesViewCxtData and turns taps into calls on it; the edited set itself lives in
 * that object. ShowWindow takes the data and binds the first tab level, InitWindow hooks up
 * buttons and lists, and a tab tap asks the data for a panel that showPanel draws. Both tab levels
 * share one list widget, which slideMenu refills while it is slid aside. currentMenu, curType and
 * isshowMenu record the selected tab, the first-level choice and whether the panel is open, and
 * must be kept in step by the handlers for tabs, background taps and expiry messages.
 */
#include "game/items/dress/FixClothesUIView.h"

#include <string>

#include "content/resources/CreateObj.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/items/ItemsLaunchers.h"
#include "model/RedPointUI.h"
#include "net/Event.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using Cell = FixClothesViewCxtData::AppareUIData;
using Menu = FixClothesViewCxtData::AppareTabMenuData;
using SecMenu = FixClothesViewCxtData::AppareTabSecMenuData;

namespace {

engine::ui::Tweens* tweens() {
    auto* ui = engine::ui::Ui::current();
    return ui ? &ui->tweens() : nullptr;
}

void setRedKeys(engine::ui::UiObject* holder, const std::vector<std::string>& keys) {
    if (auto* badge = RedPointUI::of(holder)) badge->setNames(keys);
}

// The number after `prefix` in `name`; none when the name does not hold one.
std::optional<int> numberAfter(const std::string& name, const std::string& prefix) {
    const auto at = name.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    try {
        // stoi reads the leading digits and throws when there are none or the number is too big
        // for int: "tabmenu3" with prefix "tabmenu" leaves "3" and gives 3, while "tabmenu" alone
        // leaves nothing and gives none.
        return std::stoi(name.substr(at + prefix.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void drawTab(Bnd::clothes::UIFixTabButton& tab, const std::string& name, int menuType, int cType,
             const std::string& icon, const std::vector<std::string>& keys) {
    if (tab.txt) GameTool::setTextLabel(*tab.txt, name);
    // Both callers pass their type less one, so type 1 takes page 0; a type of 0 arrives as -1
    // and, like one past the last page, leaves the controller as it was.
    if (tab.menuType && menuType >= 0 && menuType < tab.menuType->pageCount())
        tab.menuType->setSelectedIndex(menuType);
    if (tab.cType) tab.cType->setSelectedIndex(cType);
    // Page 0 is the unselected look; the click handlers set page 1 afterwards. Drawing resets it
    // because a reused tab may still be marked.
    if (tab.cStatus) tab.cStatus->setSelectedIndex(0);
    if (tab.loader_img) vell::content::CreateObj::loadImage(tab.loader_img, icon);
    setRedKeys(tab.mc, keys);
}

}  // namespace

const vell::core::MethodTable& FixClothesUIView::eventMethods() const {
    static const vell::core::MethodTable table(
        {vell::core::method("SyncExpireApparelMsg", &FixClothesUIView::SyncExpireApparelMsg)});
    return table;
}

void FixClothesUIView::SetWindowId() {
    SCRIPT_HOOK(FixClothesUIView, SetWindowId);
    setID(vell::ui::ViewType::FixClothes);
}

void FixClothesUIView::InitWindowData() {
    SCRIPT_HOOK(FixClothesUIView, InitWindowData);
    resURL = "bnd/clothes";
    packageName = "clothes";
    componentName = "FixClothesViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void FixClothesUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(FixClothesUIView, ShowWindow, data);
    engine::runtime::Weak<FixClothesUIView> self(this);
    // canback returns true once it has put the unsaved-changes question to the player, and false
    // when it asks nothing.
    RegisterReturnLogic([self] { return self && self->canback(); });
    if (auto model = std::dynamic_pointer_cast<FixClothesViewCxtData>(data)) {
        // Data of another type, or none, leaves the present context in use. An older context is
        // disposed before it is replaced, but the same object shown again must keep its lists.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = view();
    if (!contextData || !ui) return;
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    isshowMenu = false;
    forgetTab();
    if (ui->fadeout) {
        // The panel has to look closed to match isshowMenu: the closing transition is started and
        // stopped at once instead of being played out.
        ui->fadeout->play();
        ui->fadeout->stop(true, false);
    }
    bindFirstLevel();
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void FixClothesUIView::InitWindow() {
    SCRIPT_HOOK(FixClothesUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !contextData) return;
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg)) bg->loadImg(contextData->heroImageBg);
    engine::runtime::Weak<FixClothesUIView> self(this);
    // Serves the piece list and the suit list alike. The id comes from the Cell that showPanel
    // stored on the tapped object, and putOn decides by the selected type whether it names a piece
    // or a suit.
    auto cellTap = [self](engine::ui::EventContext& context) {
        auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
        if (!self || !item || !*item) return;
        if (const auto* cell = std::any_cast<Cell>(&(*item)->data())) self->onApparelItemClick(cell->id);
    };
    if (ui->mc_items && ui->mc_items->list_item1 && ui->mc_items->list_item1->list_items1)
        ui->mc_items->list_item1->list_items1->onClickItem().set(cellTap);
    if (ui->mc_items && ui->mc_items->list_item2 && ui->mc_items->list_item2->list_items2)
        ui->mc_items->list_item2->list_items2->onClickItem().set(cellTap);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_clothes) bindButton(*ui->btn_clothes, vell::ui::ViewType::ClothesPack);
    if (ui->btn_preview)
        bindButton(*ui->btn_preview, [self] {
            if (self) self->onPreview();
        });
    if (ui->btn_reback)
        bindButton(*ui->btn_reback, [self] {
            if (!self || !self->contextData) return;
            // reBuilde puts the edited set back to the saved one, so an open panel is drawn again
            // for its selection marks to follow; it is already on show, hence no fade.
            self->contextData->reBuilde();
            if (self->isshowMenu)
                self->showPanel(self->contextData->getApparePanelData(self->contextData->currentselType),
                                false);
        });
    if (ui->btn_save)
        bindButton(*ui->btn_save, [self] {
            if (self && self->contextData) self->contextData->ChangeApparelReq();
        });
    if (ui->mc_imageBg)
        bindButton(*ui->mc_imageBg, [self] {
            if (self) self->onBackgroundClick();
        });
    auto label = [](engine::ui::Button* button, const std::string& text, bool value) {
        auto* title = button ? button->as<engine::ui::Label>() : nullptr;
        auto* field = title ? title->titleField() : nullptr;
        if (!field) return;
        if (value)
            GameTool::setTextValue(*field, text);
        else
            GameTool::setTextLabel(*field, text);
    };
    label(ui->btn_clothes, contextData->buttonLabel1, true);
    label(ui->btn_search, contextData->buttonLabel2, false);
    label(ui->btn_preview, contextData->buttonLabel3, false);
    label(ui->btn_reback, contextData->buttonLabel4, false);
    label(ui->btn_save, contextData->buttonLabel5, true);
    // The figure gets its first skins 0.3 seconds late. Redraws before that are ignored by
    // onDisplayUI, and none is lost, because showSkins reads the skins current at the moment it
    // runs.
    if (auto* t = tweens())
        t->delayedCall(0.3, [self] {
             if (!self) return;
             self->started_ = true;
             self->showSkins();
         }).setLifetime(*this);
}

void FixClothesUIView::showSkins() {
    SCRIPT_HOOK(FixClothesUIView, showSkins);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (auto* figure = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine))
        figure->resetSkin(contextData->spineSkins);
}

void FixClothesUIView::onDisplayUI() {
    SCRIPT_HOOK(FixClothesUIView, onDisplayUI);
    if (started_) showSkins();
}

// Unmarks the selected tab and lets it go, so that a tap on the same tab counts as a new choice.
// The weak reference may already be empty if the tab was destroyed.
void FixClothesUIView::forgetTab() {
    SCRIPT_HOOK(FixClothesUIView, forgetTab);
    if (auto* tab = currentMenu.get(); tab && tab->cStatus) tab->cStatus->setSelectedIndex(0);
    currentMenu = {};
}

// Returns null also when contextData is missing, which is why both bind methods use it unchecked
// after testing the list. The list is shared by the two levels, so the handler has to be routed
// again when the level changes.
engine::ui::List* FixClothesUIView::routeTabs(
    void (FixClothesUIView::*handler)(Bnd::clothes::UIFixTabButton&)) {
    SCRIPT_HOOK(FixClothesUIView, routeTabs, handler);
    auto* ui = view();
    if (!ui || !ui->tab_group || !ui->tab_group->list_tab || !contextData) return nullptr;
    engine::runtime::Weak<FixClothesUIView> self(this);
    ui->tab_group->list_tab->onClickItem().set([self, handler](engine::ui::EventContext& context) {
        auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
        auto* tab = item && *item ? dynamic_cast<Bnd::clothes::UIFixTabButton*>(*item) : nullptr;
        if (self && tab) (self.get()->*handler)(*tab);
    });
    return ui->tab_group->list_tab;
}

void FixClothesUIView::bindFirstLevel() {
    SCRIPT_HOOK(FixClothesUIView, bindFirstLevel);
    auto* list = routeTabs(&FixClothesUIView::onTabMenuClick);
    if (!list) return;
    GameTool::setList<Menu, Bnd::clothes::UIFixTabButton>(
        *list, contextData->menuDataList, [](int32_t index, Bnd::clothes::UIFixTabButton* tab, Menu entry) {
            if (!tab) return;
            const int type = static_cast<int>(entry.type);
            drawTab(*tab, entry.name, type - 1, entry.type == ApparelMenuType::Suit ? 1 : 0, entry.icon,
                    entry.redNames);
            // The stored type tells the levels apart: the handlers cast the data to Menu or
            // SecMenu and ignore a tab that holds the other.
            tab->setData(entry);
            // getButton looks tabs up by this name: "tabmenu2" finds the tab named "2".
            tab->setName(std::to_string(index));
        });
    list->resizeToFit(list->numItems());
    list->setHeight(list->height() - 10);
}

void FixClothesUIView::bindSecondLevel() {
    SCRIPT_HOOK(FixClothesUIView, bindSecondLevel);
    auto* list = routeTabs(&FixClothesUIView::onSecTabMenuClick);
    if (!list) return;
    const auto entries = contextData->secondMenuDataList;
    // The last entry gets the other cType page. Three entries make this 2; an empty list makes it
    // -1, which no index equals.
    const int last = static_cast<int>(entries->size()) - 1;
    GameTool::setList<SecMenu, Bnd::clothes::UIFixTabButton>(
        *list, entries, [last](int32_t index, Bnd::clothes::UIFixTabButton* tab, SecMenu entry) {
            if (!tab) return;
            tab->setName(std::to_string(index));
            vell::core::DebugTool::Log("二级菜单图标 : " + entry.icon);
            drawTab(*tab, entry.name, static_cast<int>(entry.type) - 1, index == last ? 1 : 0, entry.icon,
                    entry.redNames);
            tab->setData(entry);
        });
    list->resizeToFit(list->numItems());
    list->setHeight(list->height() - 10);
}

void FixClothesUIView::slideMenu(bool second) {
    SCRIPT_HOOK(FixClothesUIView, slideMenu, second);
    auto* ui = view();
    if (!ui || !ui->tab_group) return;
    // The tabs are about to be redrawn with other entries, so the old selection would point at a
    // tab with a new meaning.
    currentMenu = {};
    // An empty second-level list is how onBackgroundClick knows that the first level is showing.
    if (!second && contextData) contextData->secondMenuDataList->clear();
    auto& group = *ui->tab_group;
    const engine::ui::Vec2 home{group.x(), group.y()};
    auto* t = tweens();
    if (!t) {
        second ? bindSecondLevel() : bindFirstLevel();
        return;
    }
    engine::runtime::Weak<FixClothesUIView> self(this);
    engine::runtime::Weak<Bnd::clothes::UIFixClothesMenu> menu(&group);
    // Out to kMenuOutX in 0.2 seconds, refilled there, then home in another 0.2, so the entries
    // change between the two moves. Window and menu are checked separately since either may be
    // gone when the move ends.
    t->move(group, {kMenuOutX, home.y}, 0.2).setLifetime(group).onComplete([self, menu, home, second] {
        if (!self || !menu) return;
        second ? self->bindSecondLevel() : self->bindFirstLevel();
        if (auto* again = tweens()) again->move(*menu, home, 0.2).setLifetime(*menu);
    });
}

void FixClothesUIView::onTabMenuClick(Bnd::clothes::UIFixTabButton& tab) {
    SCRIPT_HOOK(FixClothesUIView, onTabMenuClick, tab);
    const auto* entry = std::any_cast<Menu>(&tab.data());
    if (!entry || !contextData) return;
    // Set before the early return and before showPanel, which reads it to choose between suits and
    // pieces; SyncExpireApparelMsg uses it later to rebuild the second level.
    curType = entry->type;
    if (currentMenu.get() == &tab) return;
    forgetTab();
    if (tab.cStatus) tab.cStatus->setSelectedIndex(1);
    currentMenu = &tab;
    const auto panel = contextData->getApparePanelData(entry->type);
    // A menu entry with several apparel types comes back with a null list after secondMenuDataList
    // has been filled, which asks for the second level. An entry without types gives an empty list
    // that is not null, and so shows an empty panel.
    if (panel.type == ApparelType::All && !panel.listData) {
        slideMenu(true);
        return;
    }
    showPanel(panel, true);
}

void FixClothesUIView::onSecTabMenuClick(Bnd::clothes::UIFixTabButton& tab) {
    SCRIPT_HOOK(FixClothesUIView, onSecTabMenuClick, tab);
    const auto* entry = std::any_cast<SecMenu>(&tab.data());
    // curType is left at the first-level entry, so a refresh can still find the menu these tabs
    // came from.
    if (!entry || !contextData || currentMenu.get() == &tab) return;
    forgetTab();
    if (tab.cStatus) tab.cStatus->setSelectedIndex(1);
    currentMenu = &tab;
    showPanel(contextData->getApparePanelData(entry->type), true);
}

void FixClothesUIView::showPanel(const FixClothesViewCxtData::ApparePanelData& panel, bool fade) {
    SCRIPT_HOOK(FixClothesUIView, showPanel, panel, fade);
    auto* ui = view();
    if (!ui || !ui->mc_items) return;
    // The opening transition plays only when the panel was closed; a change of tab or a refresh of
    // an open panel draws in place.
    if (fade && !isshowMenu && ui->fadein) ui->fadein->play();
    isshowMenu = true;
    auto& items = *ui->mc_items;
    engine::runtime::Weak<FixClothesUIView> self(this);
    // Makes the cell renderer for one kind of item. At most one of c1 and c2 is set, and the
    // choices below take the fields from that one. The virtual list may reuse cells, so the parts
    // are written again on each draw, including the unselected page.
    auto draw = [self](bool suit) {
        return [self, suit](int32_t, engine::ui::UiObject* object, Cell cell) {
            auto* c1 = suit ? nullptr : dynamic_cast<Bnd::clothes::UIClothesItem1*>(object);
            auto* c2 = suit ? dynamic_cast<Bnd::clothes::UIClothesItem2*>(object) : nullptr;
            if (!self || (!c1 && !c2)) return;
            auto* levelField = c1 ? c1->txt_level : c2->txt_level;
            auto* nameField = c1 ? c1->txt_name : c2->txt_name;
            auto* selected = c1 ? c1->selected : c2->selected;
            auto* info = c1 ? c1->btn_info : c2->btn_info;
            auto* red = c1 ? c1->mc_red : c2->mc_red;
            engine::ui::Loader* icon = c1 ? (c1->mc_icon ? c1->mc_icon->loader_img : nullptr)
                                          : (c2->mc_icon ? c2->mc_icon->loader_img : nullptr);
            if (levelField) GameTool::setTextValue(*levelField, cell.levelName);
            if (nameField) GameTool::setTextLabel(*nameField, cell.name);
            // getButton finds a piece by this id: "cloth12" looks for a child named "12".
            object->setName(std::to_string(cell.id));
            if (icon) self->loadImge(*icon, cell.icon);
            if (selected) selected->setSelectedIndex(cell.isSel ? 1 : 0);
            object->setData(cell);
            setRedKeys(red, cell.redNames);
            if (!info) return;
            info->setData(cell);
            // cell is a parameter that ends with this draw, so the tap handler keeps its own copy
            // of the id.
            const std::int32_t id = cell.id;
            self->bindButton(*info, [id, suit] {
                auto* windows = vell::ui::UIMgr::getInstance();
                if (!windows) return;
                if (suit)
                    showClothesSuitView(*windows, id);
                else
                    showClothesItemDetailView(*windows, id, true);
            });
        };
    };
    // Either sign is enough: a second-level tab can carry type Suit while curType still holds the
    // first-level entry it came under.
    const bool suit = curType == ApparelMenuType::Suit || panel.type == ApparelType::Suit;
    const auto cells = panel.listData ? panel.listData : std::make_shared<std::vector<Cell>>();
    if (suit) {
        if (items.cType) items.cType->setSelectedIndex(1);
        if (auto* page = items.list_item2) {
            if (page->txt_title) {
                GameTool::setTextLabel(*page->txt_title, panel.title);
                GameTool::setTextValue(*page->txt_title, panel.numLabel);
            }
            if (page->list_items2) GameTool::setVirtualList<Cell>(*page->list_items2, cells, draw(true));
        }
    } else {
        if (items.cType) items.cType->setSelectedIndex(0);
        if (auto* page = items.list_item1) {
            if (page->list_items1) GameTool::setVirtualList<Cell>(*page->list_items1, cells, draw(false));
            if (page->mc_title && page->mc_title->txt_name)
                GameTool::setTextLabel(*page->mc_title->txt_name, panel.title);
            if (page->mc_title && page->mc_title->txt_num)
                GameTool::setTextValue(*page->mc_title->txt_num, panel.numLabel);
        }
    }
}

void FixClothesUIView::onApparelItemClick(std::int32_t id) {
    SCRIPT_HOOK(FixClothesUIView, onApparelItemClick, id);
    if (!contextData) return;
    // putOn may put on, take off or swap a whole suit, so the panel is rebuilt from the data
    // rather than one cell being toggled.
    contextData->putOn(id);
    showPanel(contextData->getApparePanelData(contextData->currentselType), false);
}

void FixClothesUIView::onPreview() {
    SCRIPT_HOOK(FixClothesUIView, onPreview);
    auto* ui = view();
    // Entered from Fix only. A second tap while previewing would otherwise store the shifted x in
    // orgPos, and the figure could not return to its place.
    if (status != FixUIStatus::Fix || !ui) return;
    status = FixUIStatus::PreView;
    auto* t = tweens();
    if (ui->mc_spine) {
        orgPos = ui->mc_spine->x();
        if (t) t->move(*ui->mc_spine, {kPreviewX, ui->mc_spine->y()}, 0.2).setLifetime(*ui->mc_spine);
    }
    for (engine::ui::UiObject* group : {static_cast<engine::ui::UiObject*>(ui->tab_group),
                                        static_cast<engine::ui::UiObject*>(ui->mc_items)})
        if (group && t) t->fade(*group, 0, 0.2).setLifetime(*group);
}

void FixClothesUIView::onBackgroundClick() {
    SCRIPT_HOOK(FixClothesUIView, onBackgroundClick);
    auto* ui = view();
    if (!ui) return;
    auto* t = tweens();
    // A tap during the preview only ends it; the open panel and the menu level stay as they were
    // for the next tap.
    if (status == FixUIStatus::PreView) {
        status = FixUIStatus::Fix;
        if (ui->mc_spine && t)
            t->move(*ui->mc_spine, {orgPos, ui->mc_spine->y()}, 0.2).setLifetime(*ui->mc_spine);
        for (engine::ui::UiObject* group : {static_cast<engine::ui::UiObject*>(ui->tab_group),
                                            static_cast<engine::ui::UiObject*>(ui->mc_items)})
            if (group && t) t->fade(*group, 1, 0.2).setLifetime(*group);
        return;
    }
    // Further taps step back one at a time: with a second-level panel open, the first closes the
    // panel, the next slides in the first level, and after that there is nothing left to undo.
    forgetTab();
    if (isshowMenu) {
        if (ui->fadeout) ui->fadeout->play();
        isshowMenu = false;
    } else if (contextData && !contextData->secondMenuDataList->empty()) {
        slideMenu(false);
    }
}

bool FixClothesUIView::canback() {
    SCRIPT_HOOK(FixClothesUIView, canback);
    if (!contextData || !contextData->hasChanged()) return false;
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!windows) return false;
    engine::runtime::Weak<FixClothesUIView> self(this);
    using vell::core::Language;
    // The cancel button has no callback, so the player stays here with the edits intact.
    windows->showMessageBox(
        Language::getText("txt_tishi"), Language::getText("role_tip_fsbgsfbc"),
        Language::getText("btn_quxiao"), nullptr, Language::getText("btn_queding"),
        [self] {
            if (!self) return;
            // Dropped before going back, since the edits are still unsaved and the question would
            // be asked again.
            self->RegisterReturnLogic(nullptr);
            self->back();
        },
        nullptr);
    return true;
}

void FixClothesUIView::back() {
    SCRIPT_HOOK(FixClothesUIView, back);
    UIWindowBase::back();
    if (auto* roles = MainRolerDataMgr::getInstance()) roles->checkRedPoint();
}

engine::ui::UiObject* FixClothesUIView::getButton(const std::string& buttonName) const {
    SCRIPT_HOOK(FixClothesUIView, getButton, buttonName);
    auto* ui = view();
    // A name without a number after its key ("btn_clothes") is a child path.
    if (const auto index = numberAfter(buttonName, "tabmenu")) {
        if (!ui || !ui->tab_group || !ui->tab_group->list_tab) return nullptr;
        return ui->tab_group->list_tab->getChild(std::to_string(*index));
    }
    if (const auto id = numberAfter(buttonName, "cloth")) {
        auto* list =
            ui && ui->mc_items && ui->mc_items->list_item1 ? ui->mc_items->list_item1->list_items1 : nullptr;
        if (!list) return nullptr;
        auto* cell = list->getChild(std::to_string(*id));
        // A virtual list holds children for part of its items, so the child index is turned into
        // an item index before scrolling. A piece with no child at this moment gives null.
        if (cell) list->scrollToView(list->childIndexToItemIndex(list->getChildIndex(*cell)));
        return cell;
    }
    return UIWindowBase::getButton(buttonName);
}

void FixClothesUIView::onEnable() {
    SCRIPT_HOOK(FixClothesUIView, onEnable);
    UIWindowBase::onEnable();
    vell::core::Event::registerOut("SyncExpireApparelMsg", *this, "SyncExpireApparelMsg");
}

void FixClothesUIView::onDisable() {
    SCRIPT_HOOK(FixClothesUIView, onDisable);
    vell::core::Event::deregisterOut("SyncExpireApparelMsg", *this, "SyncExpireApparelMsg");
    UIWindowBase::onDisable();
}

void FixClothesUIView::SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& message) {
    SCRIPT_HOOK(FixClothesUIView, SyncExpireApparelMsg, message);
    auto* tab = currentMenu.get();
    if (!tab) return;
    // Let go first, because onTabMenuClick returns at once for the tab that is already current.
    currentMenu = {};
    if (tab->cStatus) tab->cStatus->setSelectedIndex(0);
    if (std::any_cast<Menu>(&tab->data())) {
        onTabMenuClick(*tab);
    } else if (contextData) {
        // A second-level tab: the panel stays, the second level comes in again.
        contextData->getApparePanelData(curType);
        // The call above is made for its effect, not its result: it fills secondMenuDataList anew
        // with current red points, which the sliding menu then shows.
        slideMenu(true);
    }
}

void FixClothesUIView::DestroyWindow() {
    SCRIPT_HOOK(FixClothesUIView, DestroyWindow);
    vell::core::Event::deregisterOut(*this);
    if (auto* ui = view()) {
        if (ui->mc_items && ui->mc_items->list_item1 && ui->mc_items->list_item1->list_items1)
            ui->mc_items->list_item1->list_items1->onClickItem().clear();
        if (ui->mc_items && ui->mc_items->list_item2 && ui->mc_items->list_item2->list_items2)
            ui->mc_items->list_item2->list_items2->onClickItem().clear();
        if (ui->tab_group && ui->tab_group->list_tab) ui->tab_group->list_tab->onClickItem().clear();
        if (auto* figure = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine)) figure->dispose(true);
        for (auto* button : {ui->btn_back, ui->btn_reback, ui->btn_preview, ui->btn_save})
            if (button) unBindButton(*button);
    }
    UIWindowBase::DestroyWindow();
    // The context goes last. With the pointer empty, a later ShowWindow needs data of the right
    // type, or it returns before binding anything.
    if (contextData) contextData->dispose();
    contextData.reset();
}
