/*
 * Shows the title upgrade view-model and turns clicks into an upgrade request, a not-enough window
 * or an item detail. ShowWindow adopts the view-model, InitWindow binds the buttons and loads the
 * background, and onDisplayUI copies the current values into the controls, so it can be run again
 * after each change. hide plays the closing animation before the window is closed and destroyed.
 * The window disposes the view-model it holds, both when another one replaces it and in
 * DestroyWindow.
 */
#include "game/street/MainRolerUpGradeUIView.h"

#include <any>
#include <vector>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/UIEffectLoader.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Model = MainRolerUpGradeCxtData;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Passed to the not-enough window inside a std::any, which remembers the exact type: the reader
// has to cast to std::int64_t, so narrowing this constant would break that cast.
constexpr std::int64_t kTitleCurrency = 14;

}  // namespace

MainRolerUpGradeUIView::~MainRolerUpGradeUIView() {
    vell::core::DebugTool::Log("~MainRolerUpGradeUIView===================");
}

void MainRolerUpGradeUIView::SetWindowId() {
    SCRIPT_HOOK(MainRolerUpGradeUIView, SetWindowId);
    setID(ViewType::MainRolerUpGrade);
}

void MainRolerUpGradeUIView::InitWindowData() {
    SCRIPT_HOOK(MainRolerUpGradeUIView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "game";
    componentName = "MainRolerUpGradeUI";
}

namespace {

// The main role's figure: the hero loader inside the masked holder.
HeroLoader* roleFigure(Bnd::game::UIMainRolerUpGradeUI& ui) {
    // Gives null when either the holder or the loader inside it has another type, so callers test
    // the result before using it.
    auto* mask = Bnd::as<Bnd::common::UIHeroMaskLoader>(ui.mc_heroImage);
    return mask ? Bnd::as<HeroLoader>(mask->mc_hero) : nullptr;
}

}  // namespace

void MainRolerUpGradeUIView::InitWindow() {
    SCRIPT_HOOK(MainRolerUpGradeUIView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The handlers hold a weak reference, so a click that arrives after the window is gone does
    // nothing and the buttons do not keep the window alive.
    engine::runtime::Weak<MainRolerUpGradeUIView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_upgrade)
        bindButton(*ui->btn_upgrade, [self] {
            if (self) self->onUpgrade();
        });
    // The background is loaded here and not in onDisplayUI, so a redraw does not load it again; a
    // view-model adopted after this point does not change the picture.
    if (contextData)
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_heroImageBg))
            bg->loadImg(contextData->heroImageBg);
}

void MainRolerUpGradeUIView::onUpgrade() {
    SCRIPT_HOOK(MainRolerUpGradeUIView, onUpgrade);
    // Uses the values of the last level change. At the top title a click does nothing; at 75
    // percent it opens the not-enough window; from 100 percent on the request goes out.
    if (!contextData || contextData->isMax) return;
    if (contextData->progress < 100) {
        if (auto* ui = UIMgr::getInstance())
            ui->ShowWindow(ViewType::NotEnoughRes, std::vector<std::any>{kTitleCurrency});
        return;
    }
    contextData->UpTitleReq();
}

void MainRolerUpGradeUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(MainRolerUpGradeUIView, ShowWindow, context);
    // A null context or one of another type fails the cast and leaves the present view-model in
    // use. Passing the same view-model again must not dispose it, hence the comparison. With no
    // view-model at all the window is not shown.
    if (auto typed = std::dynamic_pointer_cast<Model>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void MainRolerUpGradeUIView::onDisplayUI() {
    SCRIPT_HOOK(MainRolerUpGradeUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const Model& d = *contextData;
    if (auto* title = ui->mc_title ? Bnd::child<engine::ui::TextField>(ui->mc_title, "txt_title") : nullptr)
        title->setText(d.title);
    GameTool::setOptionalValue(ui->txt_value1, d.curLevelName);
    GameTool::setOptionalValue(ui->txt_value2, d.nextLevelName);
    GameTool::setOptionalLabel(ui->txt_totalfashion, d.maxFashionLabel);
    GameTool::setOptionalValue(ui->txt_totalfashionNum, d.maxFashionValue);
    if (ui->progress_exp) ui->progress_exp->setValue(d.progress);
    if (ui->btn_upgrade) ui->btn_upgrade->setTitle(d.buttonLabel);
    if (ui->mc_effect) ui->mc_effect->setVisible(d.canUpLevel);
    // The effect is loaded only while an upgrade is possible; otherwise the holder was just hidden
    // above.
    if (auto* effect = Bnd::as<Bnd::common::UIEffectLoader>(ui->mc_effect); effect && d.canUpLevel)
        effect->setURL("role_btn_tips_up", 0, false);
    if (auto* hero = roleFigure(*ui)) {
        hero->setData(d.heroId);
        hero->setMask();
    }
    // Page 0 is the layout without rewards, page 1 the one with them.
    if (ui->cType) ui->cType->setSelectedIndex(d.rewardItems->empty() ? 0 : 1);
    engine::runtime::Weak<MainRolerUpGradeUIView> self(this);
    if (ui->list_reward)
        GameTool::setList<Model::MainRoleRewardItemData, Bnd::game::UIMainRolerRewardItem>(
            *ui->list_reward, d.rewardItems,
            [self](int32_t, Bnd::game::UIMainRolerRewardItem* item, auto reward) {
                // The renderer is stored by the list and needs the window for loading icons, so it
                // checks that the window still exists.
                if (!item || !self) return;
                item->setData(reward);
                if (auto* icon = Bnd::as<Bnd::common::UIHeroIconItem>(item->itemIcon)) {
                    if (icon->loader_img) self->loadImge(*icon->loader_img, reward.icon);
                    if (icon->quality) icon->quality->setSelectedIndex(reward.quality);
                }
                // The handler owns a copy of the reward, so it still has the right item after
                // onLevelChange has rewritten the shared vector.
                item->onClick().set([reward](engine::ui::EventContext&) {
                    auto* mgr = UIMgr::getInstance();
                    if (!mgr) return;
                    // The hero's detail with the text of how to obtain it: its launcher by name.
                    if (reward.type == 2)
                        mgr->showByLauncher("showLimitedRecruitHeroDetailView",
                                            std::vector<std::any>{reward.itemId, reward.desc});
                    else
                        mgr->ShowWindow(ViewType::ClothesItemDetail,
                                        std::vector<std::any>{reward.itemId, false});
                });
            });
    if (ui->list_conf)
        GameTool::setList<Model::UpLevelData, Bnd::game::UIMainRolerUpgradeItem>(
            *ui->list_conf, d.upLevelList, [](int32_t, Bnd::game::UIMainRolerUpgradeItem* item, auto row) {
                if (!item) return;
                GameTool::setOptionalValue(item->txt_content1, row.prevValue);
                GameTool::setOptionalLabel(item->txt_content2, row.label);
                GameTool::setOptionalValue(item->txt_content3, row.nextValue);
            });
}

void MainRolerUpGradeUIView::hide() {
    SCRIPT_HOOK(MainRolerUpGradeUIView, hide);
    // Held by value so that callBack can still run if closing the window has already reset
    // contextData.
    auto model = contextData;
    engine::runtime::Weak<MainRolerUpGradeUIView> self(this);
    QuitAnimation([self, model] {
        if (auto* mgr = UIMgr::getInstance()) mgr->closeWindow(ViewType::MainRolerUpGrade);
        if (model) model->callBack();
        // closeWindow may already have destroyed the window. The weak reference and the destoryed
        // flag keep DestroyWindow from running a second time.
        if (auto* w = self.get(); w && !w->destoryed) w->DestroyWindow();
    });
}

void MainRolerUpGradeUIView::DestroyWindow() {
    SCRIPT_HOOK(MainRolerUpGradeUIView, DestroyWindow);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::HeroTitleLevelUp);
    // The figure is found through view(), so it is released before the base class takes the window
    // down.
    if (auto* ui = view())
        if (auto* hero = roleFigure(*ui)) hero->release();
    BasicMotionUIView::DestroyWindow();
    // The view-model goes last, after the controls that were fed from it.
    if (contextData) contextData->dispose();
    contextData.reset();
}
