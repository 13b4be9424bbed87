/*
 * Builds the city scene, links its buildings to their windows and shows which features are open.
 * ShowWindow creates the view-model on first use, before the base class shows the window, because
 * InitWindow takes from it the parts that the header card, bottom menu and shortcuts work on.
 * onDisplayUI then writes names, lock states, red dots, pictures and the ticker line, and can be
 * repeated on every redraw. DestroyWindow disposes those three sub-views before the view-model
 * whose parts they were given.
 */
#include "game/street/MainSceneView.h"

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
#include "model/RedPointUI.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameSystem;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// How a name plate shows a locked feature.
enum class LockLook { Plain, RedDot, RedDotKept };

// Gives null for a component that is not a name plate; showLock and the other users test for that.
Bnd::common::UIBuildNameItem* plate(engine::ui::Component* component) {
    return Bnd::as<Bnd::common::UIBuildNameItem>(component);
}

// The status page and the animation are handled for every look; only the red-dot page depends on
// it. A locked feature with RedDot goes to page 0, with RedDotKept the page stays as it was, and
// an open feature goes to page 1 with either. Plain leaves the red-dot page alone.
void showLock(Bnd::common::UIBuildNameItem* name, bool open, LockLook look) {
    if (!name) return;
    if (name->effectItem && name->effectItem->cStatus)
        name->effectItem->cStatus->setSelectedIndex(open ? 0 : 1);
    // Locking stops the animation, but opening does not start it again; NameComponentEffect is
    // what plays it.
    if (!open && name->ani) name->ani->stop();
    if (look == LockLook::Plain || !name->cRedPoint) return;
    if (open)
        name->cRedPoint->setSelectedIndex(1);
    else if (look == LockLook::RedDot)
        name->cRedPoint->setSelectedIndex(0);
}

}  // namespace

void MainSceneView::SetWindowId() {
    SCRIPT_HOOK(MainSceneView, SetWindowId);
    setID(ViewType::MainScene);
    setPreWindowID(static_cast<int>(ViewType::Main));
}

void MainSceneView::InitWindowData() {
    SCRIPT_HOOK(MainSceneView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "MainScene";
    bgSoung = std::string(vell::content::ResMgr::gameMainSoundURL2);
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void MainSceneView::InitWindow() {
    SCRIPT_HOOK(MainSceneView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    // Without the view-model nothing below is built or bound, since the sub-views are constructed
    // from its parts.
    if (!ui || !contextData) return;
    // The menu component may be null here, as may mc_bottom in the next statement; both are passed
    // on as they are.
    shortcutMenu = std::make_unique<ShortMenuView>(ui->mc_bottom ? ui->mc_bottom->menu_shortcut : nullptr,
                                                   contextData->mainTaskData);
    mainMenuView = std::make_unique<MainMenuView>(ui->mc_bottom, contextData->gameMenuCxtData);
    if (ui->mc_userInfo) {
        usesrInfoView = std::make_unique<UserInfoView>(ui->mc_userInfo, contextData->userData);
        bindButton(*ui->mc_userInfo, ViewType::MainRoler);
    }
    const std::pair<engine::ui::UiObject*, engine::ui::Component*> buildings[] = {
        {ui->btn_pet, ui->com_petName},         {ui->btn_travel, ui->com_travelName},
        {ui->btn_street, ui->com_streetName},   {ui->btn_union, ui->com_unionName},
        {ui->btn_rank, ui->com_rankName},       {ui->btn_honor, ui->com_honorName},
        {ui->btn_college, ui->com_colledgeName}};
    // Runs parallel to the buildings table: entry i here is the window for the button and the
    // plate at entry i there. Index 2, for example, makes both btn_street and com_streetName open
    // ArenaHome. A new building needs a row at the same position in both tables, because the loop
    // takes its length from this one.
    const ViewType opens[] = {ViewType::Pet,           ViewType::Jounrney,     ViewType::ArenaHome,
                              ViewType::UnionHome,     ViewType::GameRankMain, ViewType::HallRank,
                              ViewType::ApprenticeHome};
    for (std::size_t i = 0; i < std::size(opens); ++i) {
        if (buildings[i].first) bindButton(*buildings[i].first, opens[i]);
        if (buildings[i].second) bindButton(*buildings[i].second, opens[i]);
    }
    // The rank picture is set once here; the pictures of the other six buildings are set in
    // onDisplayUI.
    if (ui->btn_rank && ui->btn_rank->loader_img) loadImge(*ui->btn_rank->loader_img, contextData->rankImg);
    if (auto* bottom = ui->mc_bottom) {
        if (bottom->btn_talk) bindButton(*bottom->btn_talk, ViewType::TalkSys);
        if (bottom->menu_shortcut && bottom->menu_shortcut->btn_task)
            bindButton(*bottom->menu_shortcut->btn_task, ViewType::MainTask);
    }
}

// The window keeps its own view-model; one passed in is ignored.
void MainSceneView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(MainSceneView, ShowWindow, context);
    // Showing the window again reuses the view-model and skips initData. After DestroyWindow the
    // pointer is empty, so the next show starts with a new one.
    if (!contextData) {
        contextData = std::make_shared<MainSceneViewCxtData>();
        contextData->initData();
    }
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

void MainSceneView::onDisplayUI() {
    SCRIPT_HOOK(MainSceneView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const MainSceneViewCxtData& d = *contextData;
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->com_bg)) bg->loadImg(d.bgImage);
    // The table points at strings inside the view-model instead of copying them, which is fine
    // because it is used only within this call.
    const std::pair<engine::ui::Component*, const std::string*> names[] = {
        {ui->com_rankName, &d.rankName},     {ui->com_honorName, &d.honorName},
        {ui->com_unionName, &d.unionName},   {ui->com_petName, &d.petName},
        {ui->com_travelName, &d.travelName}, {ui->com_colledgeName, &d.collegeName},
        {ui->com_streetName, &d.streetName}};
    for (const auto& [component, text] : names)
        if (auto* name = plate(component); name && name->effectItem && name->effectItem->txt_name)
            GameTool::setTextLabel(*name->effectItem->txt_name, *text);
    auto* mgr = UIMgr::getInstance();
    // With no UIMgr each queried feature counts as locked.
    auto open = [mgr](GameSystem id) { return mgr && mgr->checkUnLockSys(id, false); };
    // The rank plate is not in this group, so its lock look is never changed here. A locked travel
    // plate gets status page 1, a stopped animation and red-dot page 0; a locked union plate gets
    // the same except that its red-dot page is kept.
    showLock(plate(ui->com_petName), open(GameSystem::Pet), LockLook::Plain);
    showLock(plate(ui->com_travelName), open(GameSystem::JounrneySys), LockLook::RedDot);
    showLock(plate(ui->com_streetName), open(GameSystem::ArenaSys), LockLook::RedDot);
    showLock(plate(ui->com_unionName), open(GameSystem::Union), LockLook::RedDotKept);
    showLock(plate(ui->com_honorName), open(GameSystem::HallRank), LockLook::Plain);
    showLock(plate(ui->com_colledgeName), open(GameSystem::ApprenticeSys), LockLook::Plain);
    auto dot = [](engine::ui::Component* component) {
        auto* name = plate(component);
        return name ? RedPointUI::of(name->mc_red) : nullptr;
    };
    // Travel listens to a single red-dot key, while the arena and union plates each take a list of
    // keys.
    if (auto* travel = dot(ui->com_travelName)) travel->setName(d.travelRed);
    if (auto* arena = dot(ui->com_streetName)) arena->setNames(d.arenaRedList);
    if (auto* guild = dot(ui->com_unionName)) guild->setNames(d.unionRedList);
    const std::pair<engine::ui::Loader*, const std::string*> pictures[] = {
        {ui->btn_pet ? ui->btn_pet->loader_img : nullptr, &d.petImg},
        {ui->btn_travel ? ui->btn_travel->loader_img : nullptr, &d.travelImg},
        {ui->btn_street ? ui->btn_street->loader_img : nullptr, &d.streetImg},
        {ui->btn_union ? ui->btn_union->loader_img : nullptr, &d.unionImg},
        {ui->btn_honor ? ui->btn_honor->loader_img : nullptr, &d.honorImg},
        {ui->btn_college ? ui->btn_college->loader_img : nullptr, &d.collegeImg}};
    // Buttons missing from the layout have put a null loader in the table and are skipped.
    for (const auto& [loader, url] : pictures)
        if (loader) loadImge(*loader, *url);
    if (ui->mc_bottom && ui->mc_bottom->scrollText) ui->mc_bottom->scrollText->setText(d.scrollMsg);
}

void MainSceneView::NameComponentEffect() {
    SCRIPT_HOOK(MainSceneView, NameComponentEffect);
    constexpr double kDelaySeconds = 1.5;
    auto* ui = view();
    if (!ui) return;
    // Emptied first, so calling this again does not list a plate twice. Components that are not
    // name plates are skipped, which means the list can hold fewer than seven entries.
    NameCom.clear();
    for (auto* component : {ui->com_rankName, ui->com_honorName, ui->com_unionName, ui->com_petName,
                            ui->com_travelName, ui->com_colledgeName, ui->com_streetName}) {
        auto* name = plate(component);
        if (!name) continue;
        // Stored as weak references, so the list does not keep plates alive after the scene is
        // gone; check an entry before using it.
        NameCom.emplace_back(name);
        if (name->ani) name->ani->play({}, 0, kDelaySeconds);
    }
}

void MainSceneView::DestroyWindow() {
    SCRIPT_HOOK(MainSceneView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    // InitWindow may have returned early and left the sub-views unset, hence the null checks. They
    // go before the view-model because its dispose also disposes the data they were built on.
    if (usesrInfoView) usesrInfoView->dispose();
    usesrInfoView.reset();
    if (mainMenuView) mainMenuView->dispose();
    mainMenuView.reset();
    if (shortcutMenu) shortcutMenu->dispose();
    shortcutMenu.reset();
    if (contextData) contextData->dispose();
    contextData.reset();
}
