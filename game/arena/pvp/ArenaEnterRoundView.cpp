/*
 * Draws the round screen from a view-model that it creates itself, and hands the player's clicks
 * back to it. ShowWindow makes the model and hooks the card list, InitWindow binds the buttons,
 * and onDisplayUI copies the model's fields to the widgets. Each card carries its own row as item
 * data, which is how a click finds the defender to fight. Apart from the street panel the window
 * keeps no round state, and DestroyWindow releases the handlers, the model and the panel.
 */
#include "game/arena/pvp/ArenaEnterRoundView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/street/PlayerBudilerView.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

// The constructor and destructor are defined here because the header only forward-declares
// PlayerBudilerView, and destroying the unique_ptr to it needs the complete type.
ArenaEnterRoundView::ArenaEnterRoundView() = default;
ArenaEnterRoundView::~ArenaEnterRoundView() = default;

void ArenaEnterRoundView::SetWindowId() {
    SCRIPT_HOOK(ArenaEnterRoundView, SetWindowId);
    setID(vell::ui::ViewType::ArenaEnterRound);
    // The previous window is fixed to the arena home, whichever screen led here; leaving a fight
    // can open the round as well.
    setPreWindowID(static_cast<int>(vell::ui::ViewType::ArenaHome));
}

void ArenaEnterRoundView::InitWindowData() {
    SCRIPT_HOOK(ArenaEnterRoundView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "ArenaEnterRound";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Binds the buttons and sets the texts that are known before the server answers. Without the UI or
// the view-model nothing is bound.
void ArenaEnterRoundView::InitWindow() {
    SCRIPT_HOOK(ArenaEnterRoundView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !contextData) return;
    // The callbacks are kept by the widgets, so they hold the window weakly and check it before
    // each use.
    engine::runtime::Weak<ArenaEnterRoundView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_buff)
        bindButton(*ui->btn_buff, [] {
            // The null callback means that no fight follows the buff shop, unlike the one opened
            // from reqFight.
            if (auto* windows = vell::ui::UIMgr::getInstance()) showArenBuyView(*windows, nullptr);
        });
    // This button starts the quick fight. An ordinary fight begins with a click on a defender's
    // card.
    if (ui->btn_fight) {
        bindButton(*ui->btn_fight, [self] {
            if (self && self->contextData) self->contextData->reqFastFight();
        });
        ui->btn_fight->setTitle(contextData->fightButtonLabel);
    }
    GameTool::setOptionalLabel(ui->txt_label, contextData->descriptLabel);
    GameTool::setOptionalLabel(ui->txt_vipLabel, contextData->VipDescript);
}

// The view-model is made on the first show and kept until DestroyWindow, so showing the window
// again reuses it. Creating it already sends the request for the round or the match.
void ArenaEnterRoundView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(ArenaEnterRoundView, ShowWindow, context);
    // The given data is ignored: the round builds its own view-model.
    if (!contextData) {
        contextData = std::make_shared<ArenaEnterRoundCxtData>();
        if (auto* ui = view(); ui && ui->list) {
            engine::runtime::Weak<ArenaEnterRoundView> self(this);
            ui->list->onClickItem().set([self](engine::ui::EventContext& context) {
                // The event carries the clicked item as a pointer inside an any. Casting from its
                // address gives null instead of throwing when something else is stored.
                auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
                if (self && item && *item) self->onIntoFightClick(**item);
            });
        }
        // Draws what the new model already holds, mostly labels; the round's data follows with the
        // server's answer.
        onDisplayUI();
    }
    UIWindowBase::ShowWindow(contextData);
}

// The portrait loader sits inside a mask component, so it is reached in two steps; the result is
// null if either one is missing.
HeroLoader* ArenaEnterRoundView::hero() const {
    auto* ui = view();
    auto* mask = ui ? Bnd::as<Bnd::common::UIHeroMaskLoader>(ui->mc_hero) : nullptr;
    return mask ? Bnd::as<HeroLoader>(mask->mc_hero) : nullptr;
}

// Can run before the round has arrived. The street list may then be absent and heroID may be 0,
// and those parts are left as they are.
void ArenaEnterRoundView::onDisplayUI() {
    SCRIPT_HOOK(ArenaEnterRoundView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    auto* street = Bnd::as<Bnd::game::UISceneBg>(ui->mc_budiler1);
    // The street panel is created once, when a shop list first exists. Later drawings hand it the
    // new list, and an empty list leaves the street unchanged.
    if (!playerBudilerView && d.buildeDatas && street) {
        playerBudilerView = std::make_unique<PlayerBudilerView>(street, *d.buildeDatas);
        playerBudilerView->onDisplayUI();
    } else if (playerBudilerView && d.buildeDatas && !d.buildeDatas->empty()) {
        playerBudilerView->buildeList = *d.buildeDatas;
        playerBudilerView->redraw();
    }
    // Done after the panel has received its list, so that find works on the current shops. The id
    // stays 0 until updata has run.
    if (playerBudilerView && d.enemyBuidleId != 0) playerBudilerView->find(d.enemyBuidleId);
    if (ui->list) {
        engine::runtime::Weak<ArenaEnterRoundView> self(this);
        // The list gets its own copy of the cards, so a later updata can rewrite enemyDataList
        // without changing the rows still being rendered.
        GameTool::setList<ArenaEnemyHeroCxtData, Bnd::fight::UIHeroIconItem>(
            *ui->list, std::make_shared<const std::vector<ArenaEnemyHeroCxtData>>(d.enemyDataList),
            [self](int32_t index, Bnd::fight::UIHeroIconItem* item, ArenaEnemyHeroCxtData row) {
                if (self) self->onItemRenderCard(index, item, row);
            });
    }
    GameTool::setOptionalLabel(ui->txt_label, d.descriptLabel);
    GameTool::setOptionalLabel(ui->txt_title, d.enemyBuidleName);
    GameTool::setOptionalLabel(ui->txt_msg, d.enemyName);
    GameTool::setOptionalValue(ui->txt_msg, d.enemyScore);
    GameTool::setOptionalLabel(ui->txt_msg2, d.title);
    GameTool::setOptionalValue(ui->txt_msg2, d.enemyBuidleNums);
    GameTool::setOptionalLabel(ui->txt_title2, d.myScore);
    GameTool::setOptionalLabel(ui->txt_label_1, d.talentLabel);
    GameTool::setOptionalLabel(ui->txt_label_2, d.attackLabel);
    GameTool::setOptionalLabel(ui->txt_label_3, d.criptLabel);
    GameTool::setOptionalValue(ui->txt_value_1, d.talentValue);
    GameTool::setOptionalValue(ui->txt_value_2, d.attackValue);
    GameTool::setOptionalValue(ui->txt_value_3, d.criptValue);
    GameTool::setOptionalValue(ui->txt_value, d.hpTxt);
    GameTool::setOptionalValue(ui->txt_name, d.myHeroName);
    if (ui->img_hp) ui->img_hp->setFillAmount(d.hpProgress);
    if (auto* loader = hero(); loader && d.heroID != 0) {
        loader->setData(d.heroID);
        loader->setMask();
    }
    // Exactly one of the two is visible: the VIP hint while the quick fight is locked, the button
    // once it is unlocked.
    if (ui->txt_vipLabel) ui->txt_vipLabel->setVisible(!d.unLockFastFight);
    if (ui->btn_fight) ui->btn_fight->setVisible(d.unLockFastFight);
}

void ArenaEnterRoundView::onItemRenderCard(int index, Bnd::fight::UIHeroIconItem* item,
                                           const ArenaEnemyHeroCxtData& data) {
    SCRIPT_HOOK(ArenaEnterRoundView, onItemRenderCard, index, item, data);
    if (!item) return;
    // The index as name is what getButton searches for.
    item->setName(std::to_string(index));
    if (item->quality) item->quality->setSelectedIndex(data.quality);
    if (item->loader_img && item->loader_img->loader_img) loadImge(*item->loader_img->loader_img, data.icon);
    // Page 1 is the empty seat, recognised by hero id 0.
    if (item->c1) item->c1->setSelectedIndex(data.heroId == 0 ? 1 : 0);
    // onIntoFightClick reads this row back, so the type stored here and the type asked for there
    // must stay the same.
    item->setData(data);
    if (item->cDeath) item->cDeath->setSelectedIndex(data.death ? 1 : 0);
}

// Starts a fight from the row stored on the clicked card. A card without a row and one whose
// defender is dead are ignored.
void ArenaEnterRoundView::onIntoFightClick(engine::ui::UiObject& item) {
    SCRIPT_HOOK(ArenaEnterRoundView, onIntoFightClick, item);
    const auto* data = std::any_cast<ArenaEnemyHeroCxtData>(&item.data());
    // An empty seat has no defender to fight.
    if (!data || data->death || data->heroId == 0 || !contextData) return;
    contextData->reqFight(data->heroId);
}

// Finds a card by a name containing "hero": "hero2" loses those four letters, and the list's child
// named "2" is returned. Other names go to the base class, as do all names while there is no list.
engine::ui::UiObject* ArenaEnterRoundView::getButton(const std::string& buttonName) const {
    SCRIPT_HOOK(ArenaEnterRoundView, getButton, buttonName);
    const auto at = buttonName.find("hero");
    auto* ui = view();
    if (at == std::string::npos || !ui || !ui->list) return UIWindowBase::getButton(buttonName);
    std::string rest = buttonName;
    rest.erase(at, 4);
    return ui->list->getChild(rest);
}

// Everything that uses the widgets happens before the base class destroys the window; ui is not
// touched after that.
void ArenaEnterRoundView::DestroyWindow() {
    SCRIPT_HOOK(ArenaEnterRoundView, DestroyWindow);
    auto* ui = view();
    if (ui && ui->list) ui->list->onClickItem().clear();
    // Disposed explicitly because the base class was handed the same shared pointer: releasing
    // ours alone might not end the model's timer and listeners.
    if (contextData) contextData->dispose();
    if (ui && ui->list) ui->list->setNumItems(0);
    if (ui)
        for (engine::ui::UiObject* button : {static_cast<engine::ui::UiObject*>(ui->btn_back),
                                             static_cast<engine::ui::UiObject*>(ui->btn_buff),
                                             static_cast<engine::ui::UiObject*>(ui->btn_fight)})
            if (button) unBindButton(*button);
    if (playerBudilerView) playerBudilerView->dispose();
    playerBudilerView.reset();
    UIWindowBase::DestroyWindow();
    // With the pointer empty, the next ShowWindow builds a new view-model and hooks the list
    // again.
    contextData.reset();
}
