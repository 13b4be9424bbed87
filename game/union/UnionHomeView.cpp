/*
 * Runs the union home window on top of a UnionHomeCxtData. InitWindow binds the buttons,
 * ShowWindow takes over the model and loads its images, and onDisplayUI writes the model's fields
 * into the layout for the current status. During a cooldown the view connects the model's timer to
 * its text field and reports the end back to the model, which switches the status and redraws.
 * Leaving through back also closes the other union windows, and DestroyWindow disposes the model.
 */
#include "game/union/UnionHomeView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionWidgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The union channel of the chat.
constexpr std::int32_t kUnionTalk = 1;

}  // namespace

void UnionHomeView::SetWindowId() {
    SCRIPT_HOOK(UnionHomeView, SetWindowId);
    setID(vell::ui::ViewType::UnionHome);
}

void UnionHomeView::InitWindowData() {
    SCRIPT_HOOK(UnionHomeView, InitWindowData);
    resURL = "bnd/union";
    packageName = "union";
    // Has to name the layout that view() reads through the UIUnionMainUI binding.
    componentName = "UnionMainUI";
    bgSoung = "bg_union";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void UnionHomeView::InitWindow() {
    SCRIPT_HOOK(UnionHomeView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    // Without a layout nothing is bound. Further down each button is checked by itself, so a
    // missing one does not stop the others from being bound.
    if (!ui) return;
    // Button and timer callbacks can outlive the window, so they hold it weakly and test it before
    // use.
    engine::runtime::Weak<UnionHomeView> self(this);
    // Looks up the UIMgr at the click, not at binding time; if there is none, the click does
    // nothing.
    auto onUi = [](auto action) {
        return [action] {
            if (auto* windows = UIMgr::getInstance()) action(*windows);
        };
    };
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_help) bindButton(*ui->btn_help, ViewType::Help, {std::int32_t{800}});
    if (ui->btn_create) bindButton(*ui->btn_create, onUi([](UIMgr& w) { showUnionCreate(w); }));
    if (ui->btn_search) bindButton(*ui->btn_search, onUi([](UIMgr& w) { showUnionSearch(w); }));
    if (ui->btn_rank) bindButton(*ui->btn_rank, onUi([](UIMgr& w) { showUnionRank(w); }));
    if (ui->btn_randomJoin)
        bindButton(*ui->btn_randomJoin, [] {
            if (auto* mgr = UnionDataMgr::getInstance()) mgr->ApplyJoinUnionReq(0);
        });
    if (auto* info = ui->mc_info) {
        // The chat on the union channel, through the chat's launcher.
        if (info->btn_talk)
            bindButton(*info->btn_talk, onUi([](UIMgr& w) {
                // std::any keeps the exact type, so the explicit std::int32_t decides which
                // any_cast can read the value back.
                w.showByLauncher("showTalkSys", std::vector<std::any>{std::int32_t{kUnionTalk}});
            }));
        if (info->btn_info) bindButton(*info->btn_info, onUi([](UIMgr& w) { showUnionDetailInfoView(w); }));
    }
    if (auto* b = ui->mc_budiler) {
        if (b->btn_construct) bindButton(*b->btn_construct, ViewType::UnionConstruct);
        if (b->btn_mamagement)
            bindButton(*b->btn_mamagement, onUi([](UIMgr& w) { vell::ui::UnionManagementView(w); }));
        if (b->btn_shop) bindButton(*b->btn_shop, ViewType::UnionShop);
        if (b->btn_dungeon) bindButton(*b->btn_dungeon, onUi([](UIMgr& w) { showUnionDungeonView(w); }));
    }
}

void UnionHomeView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionHomeView, ShowWindow, context);
    // A null context or one of another type keeps the current model, so the window can be shown
    // again without a new one.
    if (auto typed = std::dynamic_pointer_cast<UnionHomeCxtData>(context)) {
        // The comparison matters when the same model is passed again: without it, the model about
        // to be shown would be disposed.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // The images are loaded here and not in onDisplayUI, so a redraw does not load them again.
    if (auto* ui = view()) {
        if (auto* loader = ui->mc_hero ? Bnd::child<engine::ui::Loader>(ui->mc_hero, "loader_img") : nullptr)
            loadImge(*loader, contextData->heroImage);
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->bg)) bg->loadImg(contextData->bgImage);
    }
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    // Comes last because it can open a notice at once, and the home has to be filled and shown
    // before that.
    contextData->watchNotices();
}

// Writes just the scrolling chat line. A new chat message therefore refreshes this one field, and
// onDisplayUI does not touch it.
void UnionHomeView::onBatchUpdate() {
    SCRIPT_HOOK(UnionHomeView, onBatchUpdate);
    auto* ui = view();
    if (ui && contextData && ui->mc_info && ui->mc_info->scrollText)
        ui->mc_info->scrollText->setText(contextData->unionFirstMsg);
}

void UnionHomeView::onDisplayUI() {
    SCRIPT_HOOK(UnionHomeView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    // The enum value is the controller's page index: CanJoin is page 0, JoinCD 1 and Joined 2.
    // Renumbering UnionStatus would select the wrong pages.
    if (ui->cStatus) ui->cStatus->setSelectedIndex(static_cast<int>(d.status));
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    auto* budiler = ui->mc_budiler;
    const bool joined = d.status == UnionStatus::Joined;
    if (budiler) {
        // Pairs each building's name plate with its text. A missing button gives a null item,
        // which the loop skips; the string pointers refer into the model, which outlives the loop.
        const std::pair<engine::ui::Component*, const std::string*> names[] = {
            {budiler->btn_mamagement ? budiler->btn_mamagement->buildNameItem : nullptr, &d.buildName1},
            {budiler->btn_shop ? budiler->btn_shop->buildNameItem : nullptr, &d.buildName2},
            {budiler->btn_construct ? budiler->btn_construct->buildNameItem : nullptr, &d.buildName3},
            {budiler->btn_dungeon ? budiler->btn_dungeon->buildNameItem : nullptr, &d.buildName5}};
        for (auto [item, name] : names) {
            if (!item) continue;
            // The name plates appear for members only, so they are hidden again when the status
            // leaves Joined.
            item->setVisible(joined);
            if (auto* txt = Bnd::child<engine::ui::TextField>(item, "mc_item.txt_name"))
                GameTool::setTextLabel(*txt, *name);
        }
    }
    if (joined) {
        if (auto* info = ui->mc_info ? ui->mc_info->mc_info : nullptr) {
            GameTool::setOptionalValue(info->txt_name, d.unionName);
            // Name and level share one text field, each set through its own GameTool call. The
            // member and fashion fields combine a label and a value in the same way, for example
            // label1 with "12/30".
            if (info->txt_name) GameTool::setTextLevel(*info->txt_name, std::to_string(d.unionLevel));
            GameTool::setOptionalLabel(info->txt_member, d.label1);
            GameTool::setOptionalValue(info->txt_member, d.totalNumLabel);
            GameTool::setOptionalLabel(info->txt_fashion, d.label2);
            GameTool::setOptionalValue(info->txt_fashion, d.unionFashionValue);
            showBanner(info->mc_banner, d.bannerImage);
        }
        // Members are done here; the dialog text, join buttons and countdown below belong to the
        // two statuses outside a union.
        return;
    }
    GameTool::setOptionalLabel(ui->txt_dialog, d.talkMsg);
    if (ui->btn_create) ui->btn_create->setTitle(d.buttonLabel1);
    if (ui->btn_randomJoin) ui->btn_randomJoin->setTitle(d.buttonLabel2);
    if (ui->btn_search) ui->btn_search->setTitle(d.buttonLabel3);
    if (ui->btn_rank) ui->btn_rank->setTitle(d.buttonLabel4);
    // leftTimer is null outside a cooldown, and then txt_time is left alone.
    if (d.leftTimer && ui->txt_time) {
        engine::runtime::Weak<UnionHomeView> self(this);
        d.leftTimer->addLabel(
            [self](const std::string& text) {
                if (self && self->view() && self->view()->txt_time) self->view()->txt_time->setText(text);
            },
            [self](const std::any&) {
                // Goes to the model the window holds when the count ends, which then offers the
                // join choices.
                if (self && self->contextData) self->contextData->onTimerEnd();
            });
        // Started after both callbacks are attached, so neither the first text nor the end can be
        // missed.
        d.leftTimer->startCount();
    }
}

void UnionHomeView::back() {
    SCRIPT_HOOK(UnionHomeView, back);
    UIWindowBase::back();
    if (auto* windows = UIMgr::getInstance()) DestroyUnion(*windows);
}

void UnionHomeView::DestroyWindow() {
    SCRIPT_HOOK(UnionHomeView, DestroyWindow);
    // The casts give the different button classes one pointer type for the list. A null button
    // stays null and is skipped.
    if (auto* ui = view())
        for (engine::ui::UiObject* button : {static_cast<engine::ui::UiObject*>(ui->btn_back),
                                             static_cast<engine::ui::UiObject*>(ui->btn_help),
                                             static_cast<engine::ui::UiObject*>(ui->btn_create),
                                             static_cast<engine::ui::UiObject*>(ui->btn_search),
                                             static_cast<engine::ui::UiObject*>(ui->btn_rank),
                                             static_cast<engine::ui::UiObject*>(ui->btn_randomJoin)})
            if (button) unBindButton(*button);
    UIWindowBase::DestroyWindow();
    // Disposing stops the countdown and ends the notice chain, since showNextNotice returns on a
    // disposed model.
    if (contextData) contextData->dispose();
    contextData.reset();
}
