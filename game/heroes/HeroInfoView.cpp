/*
 * Drives the hero info window from one HeroInfoViewCxtData: the window draws the model's fields
 * and sends clicks and swipes back to it. InitWindow wires the controls, ShowWindow takes over a
 * model and hooks its redraw and batch callbacks, and from then on a change in the model comes
 * back through onDisplayUI or onBatchUpdate. The tab controller and the model's tabIdex mirror
 * each other: onDisplayUI writes the model's tab to the controller, and onTypeChange writes the
 * player's choice to the model. DestroyWindow takes this apart, panels first and the model after
 * them.
 */
#include "game/heroes/HeroInfoView.h"

#include "content/tables/ListText.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/guide/AIFunctionSys.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using Info = HeroInfoViewCxtData;

void HeroInfoView::onEnable() {
    SCRIPT_HOOK(HeroInfoView, onEnable);
}

void HeroInfoView::onDisable() {
    SCRIPT_HOOK(HeroInfoView, onDisable);
}

void HeroInfoView::SetWindowId() {
    SCRIPT_HOOK(HeroInfoView, SetWindowId);
    setID(ViewType::HeroInfo);
}

void HeroInfoView::InitWindowData() {
    SCRIPT_HOOK(HeroInfoView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroInfoViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void HeroInfoView::InitWindow() {
    SCRIPT_HOOK(HeroInfoView, InitWindow);
    auto* ui = view();
    if (ui) {
        // The callbacks below hold the window weakly and test it on each call, so one that fires
        // after the window is gone does nothing instead of touching a dead object.
        engine::runtime::Weak<HeroInfoView> self(this);
        if (ui->cType)
            tabChanged_ = ui->cType->onChanged().add([self](engine::ui::EventContext&) {
                if (self) self->onTypeChange();
            });
        if (ui->mc_default) {
            ui->mc_default->setVisible(true);
            defaultUI = std::make_unique<HeroInfoDefaultView>(ui->mc_default);
            if (ui->mc_default->btn_upGrade)
                bindButton(*ui->mc_default->btn_upGrade, [self] {
                    if (self) self->onUpGrade();
                });
        }
        if (ui->btn_fixCloches) {
            bindButton(*ui->btn_fixCloches, ViewType::FixClothes);
            if (contextData) ui->btn_fixCloches->setTitle(contextData->fixClothesLabel);
        }
        if (ui->btn_left)
            bindButton(*ui->btn_left, [self] {
                if (self && self->contextData) self->contextData->moveLeft();
            });
        if (ui->btn_right)
            bindButton(*ui->btn_right, [self] {
                if (self && self->contextData) self->contextData->moveRight();
            });
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->mc_imageBg) {
            gesture = std::make_unique<engine::ui::SwipeGesture>(*ui->mc_imageBg, 50);
            swiped_ = gesture->onAction().add([self](engine::ui::EventContext&) {
                if (!self || !self->contextData || !self->gesture) return;
                // The sign of the speed picks the direction, and kSwipeVelocity, which is 5, sets
                // a dead band: 8 steps left, -8 steps right, and 3 or exactly 5 does nothing.
                const float vx = self->gesture->velocity().x;
                if (vx > kSwipeVelocity)
                    self->contextData->moveLeft();
                else if (vx < -kSwipeVelocity)
                    self->contextData->moveRight();
            });
        }
    }
    UIWindowBase::InitWindow();
}

// Null data shows the window again with the model it already holds. A new model replaces the old
// one, which is disposed first so that its events are deregistered; the same object passed again
// is kept as it is. Data of another type fails the cast, leaves the window without a model and
// ends the call before the base class is asked to show anything.
void HeroInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroInfoView, ShowWindow, data);
    if (data) {
        auto typed = std::dynamic_pointer_cast<Info>(data);
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
        if (!contextData) return;
    }
    if (!contextData) return;
    engine::runtime::Weak<HeroInfoView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    contextData->onBatchUpdate = [self] {
        if (self) self->onBatchUpdate();
    };
    // Both are called by hand because a model can fill itself in its constructor, before these
    // callbacks are set, and what it announced then reached nobody.
    onDisplayUI();
    onBatchUpdate();
    if (auto* ui = view(); ui && ui->mc_default && ui->mc_default->cHeroType)
        ui->mc_default->cHeroType->setSelectedIndex(contextData->heroType == Info::HeroType::MainRoler ? 1
                                                                                                       : 0);
    UIWindowBase::ShowWindow(contextData);
}

void HeroInfoView::onDisplayUI() {
    SCRIPT_HOOK(HeroInfoView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    if (ui->UIType) ui->UIType->setSelectedIndex(m.heroType == Info::HeroType::Hero ? 0 : 1);
    if (ui->cType) {
        // Page 2 means pets for the main role and skills for other heroes, so a change of hero
        // type on the same page needs its panels switched although the index stays equal;
        // onTypeChange is called directly for that. The test works while lastType still holds the
        // previous type, which is why the model's update sets it only after asking for the redraw.
        if (static_cast<std::int32_t>(m.heroType) != m.lastType && ui->cType->selectedIndex() == m.tabIdex)
            onTypeChange();
        ui->cType->setSelectedIndex(m.tabIdex);
    }
    if (ui->txt_name) {
        GameTool::setTextValue(*ui->txt_name, m.nameLabel);
        GameTool::setTextLevel(*ui->txt_name, std::to_string(m.level));
    }
    if (ui->mc_Star && ui->mc_Star->cLevel) ui->mc_Star->cLevel->setSelectedIndex(m.starLevel);
    // Bound again on each redraw because the hero id is part of the binding and the arrows change
    // it while the window stays open.
    if (ui->btn_info) bindButton(*ui->btn_info, ViewType::HeroDetailInfo, {m.heroId});
    if (ui->btn_halo) GameTool::setOptionalValue(ui->btn_halo->txt_name, m.haloLabel);
    auto red = [](engine::ui::Component* holder, bool on) {
        if (auto* mc = holder ? holder->getChild("mc") : nullptr) mc->setVisible(on);
    };
    red(ui->mcRed1, m.talentRedPoint);
    red(ui->mcRed2, m.skilRedPoint);
    if (ui->mc_default) red(ui->mc_default->mcRed, m.upLevelRedPoint);
    if (auto* hero = Bnd::as<HeroPetLoader>(ui->mc_hero)) hero->setData(m.heroId, m.petId);
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg)) bg->loadImg(m.heroImageBg);
    if (ui->btn_halo) {
        if (ui->btn_halo->status) ui->btn_halo->status->setSelectedIndex(m.haloOpen ? 0 : 1);
        if (m.haloOpen)
            bindButton(*ui->btn_halo, ViewType::HeroHalo, {m.heroId});
        else
            GameTool::setOptionalValue(ui->btn_halo->txt_conf, m.haloConfLabel);
    }
    updateTabLabel();
}

void HeroInfoView::onBatchUpdate() {
    SCRIPT_HOOK(HeroInfoView, onBatchUpdate);
    UIWindowBase::onBatchUpdate();
    const auto* guides = GuideDataMgr::getInstance();
    // While a guide is playing the hero's voice is held back; the base class update above has run
    // by then.
    if (guides && guides->isPlayGuide()) return;
    if (contextData && !contextData->soundUrl.empty())
        vell::core::AudioMgr::playHuamSound(contextData->soundUrl);
}

// Copies the controller's page into tabIdex and shows the matching panel. Panels other than the
// default are built on first use and kept, so returning to a tab reuses the same one. A page
// outside 0 to 3 leaves tabIdex and the visible panel alone and only refreshes the labels.
void HeroInfoView::onTypeChange() {
    SCRIPT_HOOK(HeroInfoView, onTypeChange);
    auto* ui = view();
    if (!ui || !ui->cType || !contextData) return;
    const int page = ui->cType->selectedIndex();
    const bool mainRole = contextData->heroType == Info::HeroType::MainRoler;
    auto showPets = [&] {
        if (!petUI && ui->mc_pet) petUI = std::make_unique<HeroInfoPetView>(ui->mc_pet);
        if (ui->mc_pet) ui->mc_pet->setVisible(true);
    };
    switch (page) {
        case 0:
            contextData->tabIdex = 0;
            closeAllView();
            if (ui->mc_default) ui->mc_default->setVisible(true);
            break;
        case 1:
            contextData->tabIdex = 1;
            if (!talentUI && ui->mc_talent) talentUI = std::make_unique<HeroInfoTalentView>(ui->mc_talent);
            closeAllView();
            if (ui->mc_talent) ui->mc_talent->setVisible(true);
            break;
        case 2:
            contextData->tabIdex = 2;
            closeAllView();
            // The main role has no skill page, so its third page shows the pets, the panel other
            // heroes have on the fourth. The model's update shifts tabIdex between 2 and 3 to
            // match.
            if (mainRole) {
                showPets();
            } else {
                if (!skillUI && ui->mc_skill) skillUI = std::make_unique<HeroInfoSkillView>(ui->mc_skill);
                if (ui->mc_skill) ui->mc_skill->setVisible(true);
            }
            break;
        case 3:
            contextData->tabIdex = 3;
            closeAllView();
            showPets();
            break;
        default:
            break;
    }
    updateTabLabel();
}

void HeroInfoView::updateTabLabel() {
    SCRIPT_HOOK(HeroInfoView, updateTabLabel);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_label1, contextData->tabLabel1);
    GameTool::setOptionalValue(ui->txt_label2, contextData->tabLabel2);
    GameTool::setOptionalValue(ui->txt_label3, contextData->tabLabel3);
    GameTool::setOptionalValue(ui->txt_label4, contextData->tabLabel4);
}

void HeroInfoView::closeAllView() {
    SCRIPT_HOOK(HeroInfoView, closeAllView);
    auto* ui = view();
    if (!ui) return;
    for (engine::ui::UiObject* panel : std::initializer_list<engine::ui::UiObject*>{
             ui->mc_default, ui->mc_talent, ui->mc_skill, ui->mc_pet})
        if (panel) panel->setVisible(false);
}

void HeroInfoView::onUpGrade() {
    SCRIPT_HOOK(HeroInfoView, onUpGrade);
    if (!contextData) return;
    const auto& base = contextData->tab1Info->Value();
    auto* mgr = vell::ui::UIMgr::getInstance();
    if (!base || !mgr) return;
    // The status was worked out by HeroBaseInfoCxtData::init. With a star cap of 40 and a top
    // level above that, level 39 is Enough and asks for a level if the check for one experience
    // item passes, level 40 is LevelLimit and leads to the star window, and at the top level the
    // button does nothing.
    switch (base->status) {
        case Info::Status::LevelLimit:
            mgr->ShowWindow(ViewType::HeroStarUpGrade, std::vector<std::any>{contextData->heroId});
            break;
        case Info::Status::Enough:
            if (mgr->hasEngoughItem(vell::core::GameConfig::heroExpItemID(), "1", true, {}))
                contextData->UpHeroLevelReq();
            break;
        case Info::Status::Full:
            break;
    }
}

void HeroInfoView::back() {
    SCRIPT_HOOK(HeroInfoView, back);
    vell::core::AudioMgr::StopHumanSound();
    UIWindowBase::back();
}

void HeroInfoView::close() {
    SCRIPT_HOOK(HeroInfoView, close);
    if (auto* center = vell::ui::UICenterMasterManager::Instance()) center->PopNavigationWindow();
}

void HeroInfoView::onCloseClick() {
    SCRIPT_HOOK(HeroInfoView, onCloseClick);
    if (auto* center = vell::ui::UICenterMasterManager::Instance()) center->PopNavigationWindow();
}

engine::ui::UiObject* HeroInfoView::getButton(const std::string& name) const {
    SCRIPT_HOOK(HeroInfoView, getButton, name);
    auto* ui = view();
    if (!ui) return nullptr;
    // A computed target names an item of the talent list.
    if (name.find("ai:") != std::string::npos) {
        auto* list = ui->mc_talent ? ui->mc_talent->list_info : nullptr;
        return list ? list->getChild(std::to_string(ai::AIFunctionSys::parseAI(name))) : nullptr;
    }
    // Cuts the prefix out of the name: item_talent3 gives 3. The prefix must be present, which
    // both callers test first, because erase throws std::out_of_range when find has returned npos.
    auto rest = [&name](std::string_view prefix) {
        std::string text = name;
        text.erase(text.find(prefix), prefix.size());
        return text;
    };
    if (name.find("item_talent") != std::string::npos) {
        auto* list = ui->mc_talent ? ui->mc_talent->list_info : nullptr;
        return list ? list->getChild(rest("item_talent")) : nullptr;
    }
    if (name.find("item_pet") != std::string::npos) {
        const auto n = vell::content::parseInt32(rest("item_pet"));
        if (!n || !ui->mc_pet) return nullptr;
        auto* line = Bnd::as<Bnd::game::UIHeroPetLineItem>(ui->mc_pet->getChildAt(*n));
        return line && line->list_pets ? line->list_pets->getChildAt(*n) : nullptr;
    }
    return UIWindowBase::getButton(name);
}

// The component is fetched and used before the base class call: the figure is released, the panels
// are disposed and the button is unbound while it is still there. The model is disposed after the
// panels that draw from it. The swipe subscription goes before the gesture whose event it listens
// to.
void HeroInfoView::DestroyWindow() {
    SCRIPT_HOOK(HeroInfoView, DestroyWindow);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::HeroAddIntimacy);
    auto* ui = view();
    if (auto* hero = ui ? Bnd::as<HeroPetLoader>(ui->mc_hero) : nullptr) hero->release();
    for (vell::ui::IBasicView* panel : std::initializer_list<vell::ui::IBasicView*>{
             petUI.get(), defaultUI.get(), talentUI.get(), skillUI.get()})
        if (panel) panel->dispose();
    petUI.reset();
    defaultUI.reset();
    talentUI.reset();
    skillUI.reset();
    tabChanged_ = {};
    if (ui && ui->btn_fixCloches) unBindButton(*ui->btn_fixCloches);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
    swiped_ = {};
    gesture.reset();
}
