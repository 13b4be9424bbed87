/*
 * Connects the street's view-model to its controls and runs two timed routines while the window is
 * enabled. The first ShowWindow creates contextData and loads the menu icons; InitWindow hands the
 * parts of that same context to the child views, so views and window share one set of models.
 * onEnable starts the gold pop-up loop and the delayed activity pop-up, and onDisable stops both.
 * DestroyWindow disposes the views before the models they use and drops the context, so a later
 * ShowWindow starts afresh.
 */
#include "game/street/GameUIView.h"

#include "core/DebugTool.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/street/StreetEffects.h"
#include "game/tasks/TasksLaunchers.h"
#include "login/BaseSDK.h"
#include "login/ChannelMgr.h"
#include "login/LoginUi.h"
#include "model/RedPointUI.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::ui::ViewType;

void GameUIView::onScroll() {
    SCRIPT_HOOK(GameUIView, onScroll);
    isMoveing = true;
}

void GameUIView::SetWindowId() {
    SCRIPT_HOOK(GameUIView, SetWindowId);
    setID(ViewType::Main);
}

void GameUIView::InitWindowData() {
    SCRIPT_HOOK(GameUIView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "Game";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    bgSoung = "bg_normal1";
}

void GameUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GameUIView, ShowWindow, data);
    auto* ui = getUI<Bnd::game::UIGame>();
    // The window makes its own context and uses the data argument for nothing but the script hook.
    // A context that exists is reused, so hiding and showing again keeps the shop rows and the
    // child models.
    if (!contextData) {
        contextData = std::make_shared<GameMainCxtData>();
        contextData->initData();
        if (ui) {
            auto icon = [this](Bnd::game::UIActivityMenuButton* button, const std::string& url) {
                if (button && button->loader_img) loadImge(*button->loader_img, url);
            };
            icon(ui->btn_sevenDay, contextData->sevenMenuUrl);
            icon(ui->btn_mail, contextData->mailMenuUrl);
            icon(ui->btn_watchVideo, contextData->watchVideoMenuUrl);
            icon(ui->btn_link, contextData->linkMenuUrl);
            // Decided on the first show only; later shows with the same context leave the button's
            // visibility as it is.
            if (ui->btn_sevenDay) ui->btn_sevenDay->setVisible(contextData->hasLoginSevenDay);
        }
        UIWindowBase::ShowWindow(contextData);
        // Called directly on the first show so that the head dot and the marquee take up what
        // initData has already gathered.
        onDisplayUI();
        onBatchUpdate();
        return;
    }
    UIWindowBase::ShowWindow(contextData);
}

void GameUIView::InitWindow() {
    SCRIPT_HOOK(GameUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = getUI<Bnd::game::UIGame>();
    // Without a context no child view is built and no button is bound, which is why other methods
    // test mainBudilerView before using it.
    if (!ui || !contextData) return;
    mainBudilerView = std::make_unique<MainBudilerView>(ui->mc_budiler1, contextData->buildeDatas);
    mainBudilerView->setRoutineHost(this);
    if (ui->mc_userInfo)
        usesrInfoView = std::make_unique<UserInfoView>(ui->mc_userInfo, contextData->userData);
    mainMenuView = std::make_unique<MainMenuView>(ui->mc_bottom, contextData->gameMenuCxtData);
    shortcutMenu = std::make_unique<ShortMenuView>(ui->mc_bottom ? ui->mc_bottom->menu_shortcut : nullptr,
                                                   contextData->mainTaskData);
    invesMentBuildeMenu =
        std::make_unique<InvesMentBuildeMenu>(ui->btn_invesetMent, contextData->investmentBuildeCxtData);
    activityMenuView = std::make_unique<ActivityMenuView>(ui, contextData->activeMenuCxtData);

    if (ui->mc_userInfo && ui->mc_userInfo->headIconMc)
        bindButton(*ui->mc_userInfo->headIconMc, ViewType::MainRoler);
    if (ui->btn_sevenDay) bindButton(*ui->btn_sevenDay, ViewType::SevenDay);
    if (ui->mc_bottom && ui->mc_bottom->menu_shortcut && ui->mc_bottom->menu_shortcut->btn_task)
        bindButton(*ui->mc_bottom->menu_shortcut->btn_task, ViewType::MainTask);
    if (ui->mc_bottom && ui->mc_bottom->btn_talk) bindButton(*ui->mc_bottom->btn_talk, ViewType::TalkSys);
    if (ui->btn_mail)
        bindButton(*ui->btn_mail, [] {
            // The manager is looked up at the click, so the handler captures nothing from this
            // window and does nothing if no manager exists.
            if (auto* windows = vell::ui::UIMgr::getInstance()) showMailHomeView(*windows);
        });
    if (ui->btn_watchVideo)
        bindButton(*ui->btn_watchVideo, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showADView(*windows);
        });
    if (ui->btn_link) {
        // The page opens only for an http or https address (the login road's rule).
        bindButton(*ui->btn_link, [] {
            if (auto* channel = ChannelMgr::getInstance())
                LoginUi::get().openURL(channel->sdker().faceBookUrl());
        });
        // bindRedPoints gives this button no red-dot name, so its dot is simply hidden.
        if (ui->btn_link->redPointMc1) ui->btn_link->redPointMc1->setVisible(false);
    }
    bindRedPoints();
}

void GameUIView::bindRedPoints() {
    SCRIPT_HOOK(GameUIView, bindRedPoints);
    auto* ui = getUI<Bnd::game::UIGame>();
    if (!ui || !contextData) return;
    auto dot = [](Bnd::game::UIActivityMenuButton* button) {
        return button ? RedPointUI::of(button->redPointMc1) : nullptr;
    };
    // Named only when the activity exists, the same condition that makes the button visible in
    // ShowWindow.
    if (auto* seven = dot(ui->btn_sevenDay); seven && contextData->hasLoginSevenDay)
        seven->setName("SevenDay");
    if (auto* mail = dot(ui->btn_mail)) mail->setName("Mail");
    if (auto* advert = dot(ui->btn_watchVideo)) advert->setName("PlayAD");
    // The button to the city: strength to travel, the arena, the union.
    if (auto* city = ui->mc_bottom ? RedPointUI::of(ui->mc_bottom->mc_secSenceRed) : nullptr)
        city->setNames({"travel", "Arena1", "Arena2", "UnionApply", "UnionDungeon"});
}

void GameUIView::onEnable() {
    SCRIPT_HOOK(GameUIView, onEnable);
    UIWindowBase::onEnable();
    // Stopping the old handles first means that two enables in a row cannot leave two loops
    // running, which would pop every shop's gold twice per round.
    if (goldRoutine_) stopRoutine(goldRoutine_);
    if (popupRoutine_) stopRoutine(popupRoutine_);
    goldRoutine_ = startRoutine(checkBuildePlayEffect());
    popupRoutine_ = startRoutine(popupLater());
}

void GameUIView::onDisable() {
    SCRIPT_HOOK(GameUIView, onDisable);
    if (goldRoutine_) stopRoutine(goldRoutine_);
    if (popupRoutine_) stopRoutine(popupRoutine_);
    // Cleared so that the next onEnable does not try to stop routines that have already been
    // stopped.
    goldRoutine_ = {};
    popupRoutine_ = {};
    UIWindowBase::onDisable();
}

// Waits before the first round: enabled at second 0, it pops at about 5, 10 and 15. If the window
// is disabled at 12 and enabled at 20, the count starts anew and the next round comes at 25. The
// loop has no end of its own and relies on onDisable.
engine::runtime::Routine GameUIView::checkBuildePlayEffect() {
    SCRIPT_HOOK_ROUTINE(GameUIView, checkBuildePlayEffect);
    while (true) {
        co_await engine::runtime::waitSeconds(5);
        popShopGold();
    }
}

// Steps the queue once per enable. A window disabled within the first second steps nothing,
// because onDisable stops the routine during the wait.
engine::runtime::Routine GameUIView::popupLater() {
    SCRIPT_HOOK_ROUTINE(GameUIView, popupLater);
    co_await engine::runtime::waitSeconds(1);
    if (auto* queue = ActivityPopupMgr::getInstance()) queue->PopupOneWindow();
}

void GameUIView::popShopGold() {
    SCRIPT_HOOK(GameUIView, popShopGold);
    if (!contextData || !mainBudilerView) return;
    for (const auto& row : contextData->buildeDatas) {
        // The list holds the base row type, so a row of another kind casts to null and is skipped.
        auto shop = std::dynamic_pointer_cast<BuildeCxtData>(row);
        if (!shop || shop->buidleType != BuidleType::Store || shop->status != BuildeData::StatusType::OPEN)
            continue;
        if (mainBudilerView->hasBuildItemInView(shop->id)) street::showBudilerAddGold(shop->id);
    }
}

void GameUIView::HideWindow(std::function<void()> action) {
    SCRIPT_HOOK(GameUIView, HideWindow, action);
    UIWindowBase::HideWindow(std::move(action));
    // Set after the base call, so that 0 stands whatever value the base leaves; HideWindowDirectly
    // keeps the same order.
    disableTime = 0;
}

void GameUIView::HideWindowDirectly() {
    SCRIPT_HOOK(GameUIView, HideWindowDirectly);
    UIWindowBase::HideWindowDirectly();
    disableTime = 0;
}

void GameUIView::DestroyWindow() {
    SCRIPT_HOOK(GameUIView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    if (usesrInfoView) usesrInfoView->dispose();
    if (mainMenuView) mainMenuView->dispose();
    if (shortcutMenu) shortcutMenu->dispose();
    if (mainBudilerView) mainBudilerView->dispose();
    if (invesMentBuildeMenu) invesMentBuildeMenu->dispose();
    if (activityMenuView) activityMenuView->dispose();
    if (contextData) contextData->dispose();
    // The view pointers stay set after disposal, so the null context is what makes popShopGold
    // stop and getButton fall back to the base.
    contextData.reset();
    // These effects are not held in any member of this window, so they are removed by type.
    for (auto type : {vell::ui::EffectType::BudilerAddGold, vell::ui::EffectType::UnlockBuild,
                      vell::ui::EffectType::GoldAdd, vell::ui::EffectType::GoldFly})
        street::removeEffect(type);
}

void GameUIView::onDisplayUI() {
    SCRIPT_HOOK(GameUIView, onDisplayUI);
    auto* ui = getUI<Bnd::game::UIGame>();
    if (!ui || !contextData) return;
    // The header card's dot: the head frames that can be unlocked.
    if (auto* head = RedPointUI::of(ui->red_FixClothes)) head->setName(contextData->headIconRed);
}

void GameUIView::onBatchUpdate() {
    SCRIPT_HOOK(GameUIView, onBatchUpdate);
    auto* ui = getUI<Bnd::game::UIGame>();
    // scrollMsg starts empty, so the marquee is blank until a chat message has arrived.
    if (ui && contextData && ui->mc_bottom && ui->mc_bottom->scrollText)
        ui->mc_bottom->scrollText->setText(contextData->scrollMsg);
}

// Answers "unlock_budiler" with the first buildable shop in row order. If 1001 is open while 1002
// and 1003 can be built, it returns the item of 1002. Any other name, or a window without context
// or street, goes to the base lookup.
engine::ui::UiObject* GameUIView::getButton(const std::string& name) const {
    SCRIPT_HOOK(GameUIView, getButton, name);
    if (name != "unlock_budiler" || !contextData || !mainBudilerView) return UIWindowBase::getButton(name);
    for (const auto& row : contextData->buildeDatas) {
        auto shop = std::dynamic_pointer_cast<BuildeCxtData>(row);
        if (!shop || shop->buidleType != BuidleType::Store ||
            shop->status != BuildeData::StatusType::CANBUDILE)
            continue;
        if (auto* item = mainBudilerView->getBuildItem(shop->id)) {
            // Moves the street without animation before returning, so the scroll is not still
            // running when the caller gets the item. Although const, this method therefore changes
            // what is on screen.
            mainBudilerView->movetoBuilde(shop->id, false);
            return item;
        }
    }
    // With no buildable shop, or none that has an item, the item of shop 1001 is returned and the
    // street is not moved.
    return mainBudilerView->getBuildItem(1001);
}
