/*
 * Draws the arena home from an ArenaHomeCxtData that the window builds and disposes of itself.
 * InitWindow() puts in the fixed captions and binds the buttons, onDisplayUI() writes the keeper's
 * line and the fight time, and onBatchUpdate() refreshes the notice panel, whose rows are drawn by
 * onRenderMsgItem(). Taps go back to the model through clickFight() or open further windows.
 * Callbacks that need the window hold a weak pointer to it, since they can outlive it, and test it
 * before use.
 */
#include "game/arena/pvp/ArenaHomeView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "model/RankDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Record = ArenaHomeCxtData::ArenaFightRecordInfo;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

void ArenaHomeView::SetWindowId() {
    SCRIPT_HOOK(ArenaHomeView, SetWindowId);
    setID(ViewType::ArenaHome);
}

void ArenaHomeView::InitWindowData() {
    SCRIPT_HOOK(ArenaHomeView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "ArenaHome";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ArenaHomeView::InitWindow() {
    SCRIPT_HOOK(ArenaHomeView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    engine::runtime::Weak<ArenaHomeView> self(this);
    // The panel stays hidden until onBatchUpdate() finds at least one record.
    if (ui->mc_infoPanel) ui->mc_infoPanel->setVisible(false);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    if (ui->btn_msg) ui->btn_msg->setTitle(d.buttonLabel1);
    if (ui->btn_rank) ui->btn_rank->setTitle(d.buttonLabel2);
    if (ui->btn_buff) ui->btn_buff->setTitle(d.buttonLabel3);
    GameTool::setOptionalLabel(ui->txt_name, d.npcName);
    if (auto* panel = ui->mc_infoPanel) {
        GameTool::setOptionalValue(panel->txt_label_look, d.lookMoreLabel);
        GameTool::setOptionalLabel(panel->txt_conf, d.rankConfLabel);
        if (panel->btn_more)
            bindButton(*panel->btn_more, [self] {
                if (self) self->togglePanel();
            });
    }
    if (ui->btn_hero && ui->btn_hero->loader_img) loadImge(*ui->btn_hero->loader_img, d.npcImage);
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(d.bgImage);
    if (ui->btn_buff) bindButton(*ui->btn_buff, ViewType::ArenaCompetitiveGain);
    if (ui->btn_msg) bindButton(*ui->btn_msg, ViewType::ArenaVisitorInfo);
    if (ui->btn_rank)
        bindButton(*ui->btn_rank, [] {
            if (auto* windows = UIMgr::getInstance())
                showArenaRankUIView(*windows, GameRankType::Local, SubRankType::Arena);
        });
    if (ui->btn_help) bindButton(*ui->btn_help, ViewType::Help, {std::int32_t{600}});
    if (ui->btn_hero)
        bindButton(*ui->btn_hero, [self] {
            if (!self || !self->contextData) return;
            auto* panel = self->view() ? self->view()->mc_infoPanel : nullptr;
            // Page 1 is the opened panel. A tap on the keeper then serves to close it through the
            // root handler set in togglePanel(), so it must not start a fight as well.
            if (panel && panel->cType && panel->cType->selectedIndex() == 1) return;
            self->contextData->clickFight();
        });
}

// Flips the panel's controller between page 0 (closed) and page 1 (opened): with 1 selected the
// new page is 0, otherwise it is 1. The root click handler is set while page 1 shows, so a tap
// elsewhere closes the panel by calling this method again.
void ArenaHomeView::togglePanel() {
    SCRIPT_HOOK(ArenaHomeView, togglePanel);
    auto* panel = view() ? view()->mc_infoPanel : nullptr;
    if (!panel || !panel->cType) return;
    const int page = panel->cType->selectedIndex() == 1 ? 0 : 1;
    panel->cType->setSelectedIndex(page);
    if (page == 1) {
        engine::runtime::Weak<ArenaHomeView> self(this);
        engine::runtime::Weak<engine::ui::UiObject> more(panel->btn_more);
        OnMouseClick([self, more](engine::ui::EventContext& context) {
            // The tap that opened the panel reaches the root too; only a later tap collapses it.
            for (auto* at = context.initiator; at; at = at->parent())
                if (at == more.get()) return;
            if (self) self->togglePanel();
        });
    } else {
        // Without this, a later tap on the root would open the panel again.
        OnMouseClick(nullptr);
    }
}

void ArenaHomeView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(ArenaHomeView, ShowWindow, context);
    // The given data is ignored: the home builds its own view-model.
    if (!contextData) {
        // Showing the window again reuses this model. DestroyWindow() clears the pointer, so the
        // next show after that builds a new one.
        contextData = std::make_shared<ArenaHomeCxtData>();
        onDisplayUI();
    }
    UIWindowBase::ShowWindow(contextData);
}

void ArenaHomeView::onDisplayUI() {
    SCRIPT_HOOK(ArenaHomeView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_dialog, contextData->dialogMsg);
    GameTool::setOptionalLabel(ui->txt_fightTime, contextData->joinTimeLabel);
    GameTool::setOptionalValue(ui->txt_fightTime, contextData->fightTimeLabel);
}

void ArenaHomeView::onBatchUpdate() {
    SCRIPT_HOOK(ArenaHomeView, onBatchUpdate);
    auto* ui = view();
    auto* panel = ui ? ui->mc_infoPanel : nullptr;
    if (!panel || !contextData) return;
    const auto& d = *contextData;
    if (d.recordList.empty()) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    GameTool::setOptionalLabel(panel->txt_firstMsg, d.firstLabel);
    GameTool::setOptionalValue(panel->txt_firstMsg, d.firstContentLabel);
    // The empty case has returned above, so front() has a row to refer to. The same row appears
    // again as the first entry of the list.
    GameTool::setOptionalValue(panel->txt_msg_name, d.recordList.front().title);
    GameTool::setOptionalLabel(panel->txt_msg_txt, d.recordList.front().msgLabel);
    if (panel->list_msg) {
        engine::runtime::Weak<ArenaHomeView> self(this);
        // The list gets its own shared copy of the rows, so changing recordList later does not
        // alter rows it has yet to draw. The next update hands over a new copy.
        GameTool::setVirtualList<Record, Bnd::dungeon::UIArenaMsgItem>(
            *panel->list_msg, std::make_shared<const std::vector<Record>>(d.recordList),
            [self](int32_t index, Bnd::dungeon::UIArenaMsgItem* item, Record row) {
                if (self) self->onRenderMsgItem(index, item, row);
            });
    }
    UIWindowBase::onBatchUpdate();
}

void ArenaHomeView::onRenderMsgItem(int index, Bnd::dungeon::UIArenaMsgItem* item, const Record& data) {
    SCRIPT_HOOK(ArenaHomeView, onRenderMsgItem, index, item, data);
    if (!item || !contextData) return;
    GameTool::setOptionalValue(item->txt_msg_name, data.title);
    GameTool::setOptionalLabel(item->txt_msg, data.msgLabel);
    GameTool::setOptionalLabel(item->txt_flag, data.comboLabel);
    GameTool::setOptionalLabel(item->txt_fightTime, contextData->timeLabel);
    GameTool::setOptionalValue(item->txt_fightTime, data.timeLabel);
    GameTool::setOptionalLabel(item->txt_index, std::to_string(index + 1));
    // A virtual list reuses its items for other rows, so visibility is set in both directions: an
    // item that once showed an empty row must get its number and time back.
    const bool filled = !data.msgLabel.empty();
    if (item->txt_index) item->txt_index->setVisible(filled);
    if (item->txt_fightTime) item->txt_fightTime->setVisible(filled);
    if (auto* button = item->btn_fight) {
        button->setTitle(contextData->fightButtonLabel);
        button->setVisible(data.canFight);
        button->setData(data);
        engine::runtime::Weak<ArenaHomeView> self(this);
        // The closure keeps its own copy of the row, because the tap comes long after the
        // reference passed to this call may have ended.
        button->onClick().set([self, data](engine::ui::EventContext&) {
            if (self) self->onRecordItemClick(data);
        });
    }
}

void ArenaHomeView::onRecordItemClick(const Record& data) {
    SCRIPT_HOOK(ArenaHomeView, onRecordItemClick, data);
    if (!contextData) return;
    // The status is tested at the tap, not when the row was drawn, since it may have changed in
    // between. With a status other than Ready, kBusyCode goes to LogError() and no pursuit window
    // opens.
    if (contextData->fightStatus != ArenaStatus::Ready) {
        vell::ui::BaseWindowContextData::LogError(ArenaHomeCxtData::kBusyCode);
        return;
    }
    if (auto* ui = UIMgr::getInstance()) showArenaPursuitView(*ui, ArenaFigthtType::Challenge, data.attkerID);
}

void ArenaHomeView::back() {
    SCRIPT_HOOK(ArenaHomeView, back);
    UIWindowBase::back();
    if (auto* ui = UIMgr::getInstance()) DestroyArena(*ui);
}

void ArenaHomeView::DestroyWindow() {
    SCRIPT_HOOK(ArenaHomeView, DestroyWindow);
    if (auto* ui = view()) {
        // The controls have different generated types, so the casts give the braced list one
        // element type. A missing info panel yields a null entry, which the loop skips.
        for (engine::ui::UiObject* button :
             {static_cast<engine::ui::UiObject*>(ui->btn_hero),
              static_cast<engine::ui::UiObject*>(ui->btn_back),
              static_cast<engine::ui::UiObject*>(ui->btn_rank),
              static_cast<engine::ui::UiObject*>(ui->mc_infoPanel ? ui->mc_infoPanel->btn_more : nullptr)})
            if (button) unBindButton(*button);
        if (ui->mc_infoPanel && ui->mc_infoPanel->list_msg) ui->mc_infoPanel->list_msg->setNumItems(0);
    }
    // The controls are released above, while the view pointer is still good to use; the model is
    // disposed of after the base has finished with the window.
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
