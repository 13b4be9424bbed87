#include "game/apprentices/ApprenticeTrainView.h"

#include "core/AudioMgr.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeConfig.h"
#include "game/items/ItemsLaunchers.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Icon = ApprenticeTrainCxtData::ApprenticeIcon;

Bnd::apprentice::UIApprenticeTrainView* ApprenticeTrainView::view() const {
    return getUI<Bnd::apprentice::UIApprenticeTrainView>();
}

void ApprenticeTrainView::SetWindowId() {
    SCRIPT_HOOK(ApprenticeTrainView, SetWindowId);
    setID(ViewType::ApprenticeTrain);
}

void ApprenticeTrainView::InitWindowData() {
    SCRIPT_HOOK(ApprenticeTrainView, InitWindowData);
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "ApprenticeTrainView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ApprenticeTrainView::InitWindow() {
    SCRIPT_HOOK(ApprenticeTrainView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<ApprenticeTrainView> self(this);
    onApprenticeClick = [self](engine::ui::EventContext& e) {
        if (self) self->clickApprenticeCB(e);
    };
    if (ui->list_hero) ui->list_hero->onClickItem().set(onApprenticeClick);
    if (ui->mc_info) infoView = std::make_unique<ApprenticeInfo>(ui->mc_info);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_help)
        bindButton(*ui->btn_help, [] {
            if (auto* mgr = UIMgr::getInstance()) showHelp(*mgr, 501);
        });
}

void ApprenticeTrainView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ApprenticeTrainView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<ApprenticeTrainCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    curSelItem = {};
    onDisplayUI();
    onBatchUpdate();
    UIWindowBase::ShowWindow(contextData);
}

void ApprenticeTrainView::onDisplayUI() {
    SCRIPT_HOOK(ApprenticeTrainView, onDisplayUI);
    auto* ui = view();
    if (!ui) return;
    if (contextData) {
        const auto& d = *contextData;
        if (ui->list_hero) {
            engine::runtime::Weak<ApprenticeTrainView> self(this);
            // A tile is its seat: the list's choice stays on the seat when the tiles re-sort.
            ui->list_hero->setItemKey([self](int index) {
                const auto* tiles =
                    self && self->contextData ? self->contextData->apprenticeList.get() : nullptr;
                return tiles && index >= 0 && index < static_cast<int>(tiles->size())
                           ? std::to_string((*tiles)[static_cast<std::size_t>(index)].pos)
                           : std::string();
            });
            GameTool::setList<Icon>(*ui->list_hero, d.apprenticeList,
                                    [self](int32_t index, engine::ui::UiObject* item, Icon tile) {
                                        if (self) self->onDisPlayList(index, item, tile);
                                    });
        }
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(d.bgImg);
        if (ui->com_heroImg) {
            ui->com_heroImg->setVisible(!d.apprenticeImage.empty());
            if (auto* img = Bnd::child<engine::ui::Loader>(ui->com_heroImg, "loader_img");
                img && !d.apprenticeImage.empty())
                loadImge(*img, d.apprenticeImage);
        }
        if (ui->mc_info) ui->mc_info->setVisible(true);
    }
    if (ui->heroUpEffect) ui->heroUpEffect->setVisible(false);
}

void ApprenticeTrainView::onBatchUpdate() {
    SCRIPT_HOOK(ApprenticeTrainView, onBatchUpdate);
    auto* guides = GuideDataMgr::getInstance();
    if (guides && guides->isPlayGuide()) return;
    if (contextData && !contextData->hummanSound.empty())
        vell::core::AudioMgr::playHuamSound(contextData->hummanSound);
}

void ApprenticeTrainView::onDisPlayList(int index, engine::ui::UiObject* item, const Icon& tile) {
    SCRIPT_HOOK(ApprenticeTrainView, onDisPlayList, index, item, tile);
    auto* cell = Bnd::as<Bnd::apprentice::UIApprentIconItem>(item);
    if (!cell || !contextData) return;
    cell->setName(std::to_string(index));
    cell->setData(tile);
    if (cell->com_headIcon)
        if (auto* head = Bnd::child<engine::ui::Loader>(cell->com_headIcon, "img_head"))
            loadImge(*head, tile.apprenticeIcon);
    if (cell->txt_level) GameTool::setTextLabel(*cell->txt_level, tile.apprenticeLevel);
    if (cell->txt_empty) GameTool::setTextLabel(*cell->txt_empty, contextData->txt_empty);
    if (cell->txt_graduation) GameTool::setTextLabel(*cell->txt_graduation, contextData->txt_graduation);
    if (cell->txt_waitName) GameTool::setTextLabel(*cell->txt_waitName, contextData->txt_waitName);
    int page = static_cast<int>(HeroStatus::level);
    if (tile.apprenticeNo == -1)
        page = kBuyPage;
    else if (tile.apprenticeNo == 0)
        page = static_cast<int>(HeroStatus::empty);
    else if (tile.apprenticeName.empty())
        page = static_cast<int>(HeroStatus::waitName);
    if (cell->cIconStatus) cell->cIconStatus->setSelectedIndex(page);
    // The tile of the seat the panel shows is the chosen one, also after the tiles re-sort.
    if (tile.pos == contextData->curPos && tile.apprenticeNo != -1) {
        if (curSelItem.get() != cell) selecteHero(cell, tile.pos);
    } else if (cell->cSelect) {
        cell->cSelect->setSelectedIndex(0);
    }
    if (cell->cStar) cell->cStar->setSelectedIndex(tile.cStar);
}

void ApprenticeTrainView::selecteHero(Bnd::apprentice::UIApprentIconItem* item, int pos) {
    SCRIPT_HOOK(ApprenticeTrainView, selecteHero, item, pos);
    if (auto* before = curSelItem.get(); before && before->cSelect) before->cSelect->setSelectedIndex(0);
    count = pos;
    if (contextData) contextData->setCurSelectePos(pos, false);
    if (item && item->cSelect) item->cSelect->setSelectedIndex(1);
    curSelItem = engine::runtime::Weak<Bnd::apprentice::UIApprentIconItem>(item);
    showChosenInList();
}

void ApprenticeTrainView::showChosenInList() {
    // The list's own choice is the chosen tile, never the buy tile tapped.
    auto* ui = view();
    auto* chosen = curSelItem.get();
    if (ui && ui->list_hero && chosen && chosen->parent() == ui->list_hero)
        ui->list_hero->setSelectedIndex(ui->list_hero->getChildIndex(*chosen));
}

void ApprenticeTrainView::clickApprenticeCB(engine::ui::EventContext& context) {
    SCRIPT_HOOK(ApprenticeTrainView, clickApprenticeCB, context);
    const auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
    auto* cell = item ? dynamic_cast<Bnd::apprentice::UIApprentIconItem*>(*item) : nullptr;
    const auto* tile = cell ? std::any_cast<Icon>(&cell->data()) : nullptr;
    if (tile) setApprenticeData(cell, *tile);
    showChosenInList();
}

void ApprenticeTrainView::setApprenticeData(Bnd::apprentice::UIApprentIconItem* item, const Icon& tile) {
    SCRIPT_HOOK(ApprenticeTrainView, setApprenticeData, item, tile);
    if (!item || !contextData) return;
    auto* mgr = UIMgr::getInstance();
    if (contextData->isBuyTile(tile)) {
        if (!mgr) return;
        const auto cost = ApprenticeConfig::getDiamonCostNum(contextData->seatNums + 1);
        std::weak_ptr<ApprenticeTrainCxtData> weak = contextData;
        showSureUseItemVeiw(*mgr, 1, std::to_string(cost), contextData->txt_sydj, contextData->txt_sfxhtzk,
                            vell::core::Callback<>([weak] {
                                if (auto model = weak.lock(); model && !model->disposed())
                                    model->AddApprenticeSiteReq();
                            }));
        return;
    }
    if (auto* ui = view(); ui && ui->txt_title)
        GameTool::setTextLabel(*ui->txt_title, contextData->txt_title);
    if (count == tile.pos) return;
    if (tile.idx == 0)
        if (auto* ui = view(); ui && ui->list_hero) ui->list_hero->scrollToView(0);
    selecteHero(item, tile.pos);
}

void ApprenticeTrainView::back() {
    SCRIPT_HOOK(ApprenticeTrainView, back);
    UIWindowBase::back();
    vell::core::AudioMgr::StopHumanSound();
}

void ApprenticeTrainView::HideWindowDirectly() {
    SCRIPT_HOOK(ApprenticeTrainView, HideWindowDirectly);
    if (auto* ui = view(); ui && ui->heroUpEffect && ui->heroUpEffect->visible())
        ui->heroUpEffect->setVisible(false);
    UIWindowBase::HideWindowDirectly();
}

void ApprenticeTrainView::DestroyWindow() {
    SCRIPT_HOOK(ApprenticeTrainView, DestroyWindow);
    if (contextData) contextData->dispose();
    contextData.reset();
    if (auto* effects = vell::ui::EffectMgr::getInstance()) {
        effects->removeEffect(vell::ui::EffectType::TravelFont);
        effects->removeEffect(vell::ui::EffectType::ApprenticeLevelUp);
    }
    if (auto* ui = view()) {
        if (ui->list_hero) ui->list_hero->onClickItem().clear();
        onApprenticeClick = nullptr;
        if (ui->btn_back) unBindButton(*ui->btn_back);
    }
    if (infoView) infoView->dispose();
    infoView.reset();
    curSelItem = {};
    UIWindowBase::DestroyWindow();
}

engine::ui::UiObject* ApprenticeTrainView::getButton(const std::string& name) const {
    SCRIPT_HOOK(ApprenticeTrainView, getButton, name);
    auto* ui = view();
    if (name.find("item") == std::string::npos || !ui || !ui->list_hero) return UIWindowBase::getButton(name);
    std::string rest = name;
    rest.erase(rest.find("item"), 4);
    if (rest == "-1")
        return ui->list_hero->numChildren() > 0 ? ui->list_hero->getChildAt(ui->list_hero->numChildren() - 1)
                                                : nullptr;
    for (int i = 0; i < ui->list_hero->numChildren(); ++i)
        if (auto* child = ui->list_hero->getChildAt(i); child && child->name() == rest) return child;
    return nullptr;
}
