/*
 * Draws the activity menu into a vertical and a horizontal list and handles taps on its buttons
 * and folders. The view-model's onDisplayUI callback leads to initUI, which binds menuList1 and
 * menuList2 to the two lists with one shared renderer. drawItem fills an entry and, for a folder,
 * its nested list, and drawButton sets up a single button. The vertical list's first height is
 * remembered as the limit for open folders, because drawing a folder changes that height.
 */
#include "game/activities/ActivityMenuView.h"

#include <exception>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "model/RedPointUI.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Entry = ActiveMenuCxtData::ActivityMenuData;
using vell::core::DebugTool;
using vell::ui::GameTool;

ActivityMenuView::ActivityMenuView(Bnd::game::UIGame* game, std::shared_ptr<ActiveMenuCxtData> data)
    : BaiscViewController(game), contextData(std::move(data)) {
    initData({});
}

void ActivityMenuView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(ActivityMenuView, initData, param);
    // The callback captures a bare this, so dispose must clear it before the view goes away.
    if (contextData) contextData->onDisplayUI = [this] { initUI(); };
}

void ActivityMenuView::redraw() {
    SCRIPT_HOOK(ActivityMenuView, redraw);
    initData({});
    initUI();
}

void ActivityMenuView::onClickItem(const Entry& entry) {
    SCRIPT_HOOK_STATIC(ActivityMenuView, onClickItem, entry);
    // Navigation is left to the window manager; without one the tap does nothing.
    if (auto* windows = vell::ui::UIMgr::getInstance()) windows->gotoPlace(entry.command);
}

void ActivityMenuView::drawButton(Bnd::game::UIActivityMenuButton& button, const Entry& entry) {
    // The entry is captured by copy because updata clears and refills the lists while the button
    // may still be on screen.
    button.onClick().set([entry](engine::ui::EventContext&) { onClickItem(entry); });
    if (button.cShowEffect) button.cShowEffect->setSelectedIndex(entry.needEffect ? 1 : 0);
    button.setTitle(entry.name);
    if (button.loader_img) loadImge(*button.loader_img, entry.Icon);
    if (auto* dot = RedPointUI::of(button.redPointMc1)) dot->setNames(entry.redPointKey);
}

void ActivityMenuView::drawItem(Bnd::game::UIActivityMenuItem& item, const Entry& entry) {
    // The space taken by the rows of the vertical list, which an open folder has to leave free.
    const float offY = static_cast<float>(contextData->menuList1->size()) * kItemHeight + kItemOffset;
    DebugTool::Log("data = " + entry.name);
    auto* vertical = ui->list_verticality;
    if (!entry.menuList.empty() && item.list_menu) {
        // A folder's dot listens to the keys of all its children, so it can reflect any one of
        // them.
        std::vector<std::string> keys;
        for (const auto& child : entry.menuList)
            keys.insert(keys.end(), child.redPointKey.begin(), child.redPointKey.end());
        if (auto* dot = RedPointUI::of(item.redPointMc2)) dot->setNames(keys);
        // The nested list gets its own copy of the children and does not depend on the entry
        // passed in.
        auto children = std::make_shared<const ActiveMenuCxtData::MenuList>(entry.menuList);
        GameTool::setList<Entry, Bnd::game::UIActivityMenuButton>(
            *item.list_menu, children, [this](int32_t, Bnd::game::UIActivityMenuButton* button, Entry child) {
                if (button) drawButton(*button, child);
            });
        if (item.cType) item.cType->setSelectedIndex(1);
        if (item.status) item.status->setSelectedIndex(1);
        auto* list = item.list_menu;
        const int count = static_cast<int>(entry.menuList.size());
        list->resizeToFit(count);
        if (vertical) {
            // Limits an open folder to the space below the rows. With a first height of 600 and
            // offY 200, a 450 high list is cut to 400 and the outer list returns to 600; a 300
            // high list stays and the outer list becomes 430.
            if (list->height() > initListHeight - offY) {
                list->setHeight(initListHeight - offY);
                vertical->setHeight(initListHeight);
            } else {
                vertical->setHeight(list->height() + 130);
            }
        }
        if (item.btn_open) {
            // The arrow points the way the next tap folds.
            auto* status = item.status;
            auto* arrow = item.btn_open->cStatus;
            if (arrow) arrow->setSelectedIndex(1);
            if (!status)
                vell::core::DebugTool::LogError("activity menu: a folder entry has no controller status");
            // Captures the widgets and numbers it needs instead of the view, and checks status
            // inside, so a tap without that controller is ignored.
            item.btn_open->onClick().set(
                [status, arrow, list, vertical, count, offY](engine::ui::EventContext&) {
                    if (!status) return;
                    if (status->selectedIndex() != 0) {
                        status->setSelectedIndex(0);
                        if (arrow) arrow->setSelectedIndex(0);
                        // Folding shrinks only the nested list; the outer list keeps its height,
                        // which the unfolding branch uses as its limit.
                        list->setHeight(1);
                        return;
                    }
                    status->setSelectedIndex(1);
                    if (arrow) arrow->setSelectedIndex(1);
                    // Restores the full height for the child count first, then cuts it to the room
                    // that is left.
                    list->resizeToFit(count);
                    if (vertical && list->height() > vertical->height() - offY)
                        list->setHeight(vertical->height() - offY);
                });
        }
    } else if (item.cType) {
        // Set explicitly, since an item that showed a folder before would otherwise keep index 1.
        item.cType->setSelectedIndex(0);
    }
    // Folders get this too, so their own title, icon and command are drawn beside the nested list.
    if (item.btn) drawButton(*item.btn, entry);
}

void ActivityMenuView::initUI() {
    SCRIPT_HOOK(ActivityMenuView, initUI);
    if (!ui || disposed || !contextData || !contextData->menuList1 || !contextData->menuList2) return;
    try {
        // Taken once, while the value is still negative: drawItem changes the list's height, so a
        // later reading would give a wrong limit.
        if (initListHeight < 0 && ui->list_verticality) initListHeight = ui->list_verticality->height();
        auto renderer = [this](int32_t, Bnd::game::UIActivityMenuItem* item, Entry entry) {
            if (item) drawItem(*item, entry);
        };
        if (auto* horizontal = ui->list_horizontal) {
            GameTool::setList<Entry, Bnd::game::UIActivityMenuItem>(*horizontal, contextData->menuList2,
                                                                    renderer);
            // Sized to the item count after the list is filled, and only then narrowed by 10.
            horizontal->resizeToFit(static_cast<int>(contextData->menuList2->size()));
            horizontal->setWidth(horizontal->width() - 10);
        }
        if (auto* vertical = ui->list_verticality)
            GameTool::setList<Entry, Bnd::game::UIActivityMenuItem>(*vertical, contextData->menuList1,
                                                                    renderer);
    } catch (const std::exception& e) {
        // A standard exception raised while drawing is logged and ends this draw instead of
        // reaching the caller.
        DebugTool::LogError(std::string("ActivityMenuView=") + e.what());
    }
}

void ActivityMenuView::dispose() {
    SCRIPT_HOOK(ActivityMenuView, dispose);
    // Detaches the view from the view-model, which is shared and may outlive it.
    if (contextData) contextData->onDisplayUI = nullptr;
    BaiscViewController::dispose();
}
