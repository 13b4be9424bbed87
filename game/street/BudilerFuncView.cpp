/*
 * Ties one street shop's component and its two plates to a shared model, and turns taps into
 * either a build request or the detail window. The full constructor stores the model and plates
 * first, because hooking the click and painting both return early without them; the Deferred one
 * stops after storing. Painting takes all it shows from the model, so a changed model needs only
 * another onDisplayUI call.
 */
#include "game/street/BudilerFuncView.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "game/street/StreetLaunchers.h"
#include "model/BuildeDataMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Status = BuildeData::StatusType;

BudilerFuncView::BudilerFuncView(engine::ui::Component* shop, Bnd::game::UIBuidleLevelItem* name,
                                 Bnd::game::UILockIconItem* lock, std::shared_ptr<BuildeCxtData> data)
    : BaiscViewController(shop) {
    initData({data});
    nameItem = name;
    lockItem = lock;
    initUI();
    initEvent();
    setData(contextData);
    onDisplayUI();
}

BudilerFuncView::BudilerFuncView(engine::ui::Component* shop, Bnd::game::UIBuidleLevelItem* name,
                                 Bnd::game::UILockIconItem* lock, std::shared_ptr<BuildeCxtData> data,
                                 Deferred)
    : BaiscViewController(shop) {
    initData({std::move(data)});
    nameItem = name;
    lockItem = lock;
}

BudilerFuncView::~BudilerFuncView() {
    vell::core::DebugTool::Log("~BudilerFuncView====");
}

void BudilerFuncView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(BudilerFuncView, initData, param);
    // An empty list, or a first entry that does not hold exactly this pointer type, leaves
    // contextData as it was.
    if (!param.empty())
        if (auto* data = std::any_cast<std::shared_ptr<BuildeCxtData>>(&param.front())) contextData = *data;
}

void BudilerFuncView::initUI() {
    SCRIPT_HOOK(BudilerFuncView, initUI);
    onDisplayUI();
}

void BudilerFuncView::initEvent() {
    SCRIPT_HOOK(BudilerFuncView, initEvent);
    if (!ui || !contextData) return;
    std::weak_ptr<BuildeCxtData> weak = contextData;
    // The handler holds the model weakly, so the click does not keep it alive and does nothing
    // once it is gone. Status is read at the tap, so one handler serves the shop both before and
    // after it is built.
    ui->onClick().set([weak](engine::ui::EventContext&) {
        auto data = weak.lock();
        if (!data) return;
        if (data->status == Status::CANBUDILE) {
            if (auto* mgr = BuildeDataMgr::getInstance()) mgr->BuildBuildingReq(data->id);
        } else if (auto* windows = vell::ui::UIMgr::getInstance()) {
            showBuildeCreate(*windows, data->id);
        }
    });
}

void BudilerFuncView::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BudilerFuncView, setData, data);
    // The cast takes its own reference before data is moved to the base. A model of another type
    // leaves contextData alone but is still passed on.
    if (auto shop = std::dynamic_pointer_cast<BuildeCxtData>(data)) contextData = std::move(shop);
    BaiscViewController::setData(std::move(data));
}

void BudilerFuncView::onDisplayUI() {
    SCRIPT_HOOK(BudilerFuncView, onDisplayUI);
    if (!ui || !nameItem || !contextData) return;
    const Status status = contextData->status;
    // Only OFF blocks touch. A CANBUDILE shop is tinted below like any unbuilt one, yet must take
    // the tap that builds it.
    ui->setTouchable(status != Status::OFF);
    if (auto* page = ui->getController("cStatus")) page->setSelectedIndex(status == Status::OPEN ? 1 : 0);
    if (status == Status::OPEN)
        ui->setFilter({});
    else
        vell::ui::GameTool::setColorFilter(*ui, engine::ui::Color{0, 0, 0, 255}, 0.5f);
    // The status number is used directly as the page index, so the enum's order and the pages of
    // both plates must stay in step.
    if (nameItem->cType) nameItem->cType->setSelectedIndex(static_cast<int>(status));
    if (lockItem && lockItem->cType) lockItem->cType->setSelectedIndex(static_cast<int>(status));
    if (nameItem->txt_level) vell::ui::GameTool::setTextLevel(*nameItem->txt_level, contextData->levelLabel);
    if (lockItem && lockItem->txt_des)
        vell::ui::GameTool::setTextValue(*lockItem->txt_des, contextData->lockDes);
}

void BudilerFuncView::dispose() {
    SCRIPT_HOOK(BudilerFuncView, dispose);
    // The model is shared, so anyone else holding this pointer is left with a disposed model too.
    if (contextData) contextData->dispose();
    BaiscViewController::dispose();
}
