/*
 * Draws the year card page from its YearCardViewCxtData and sends the purchase or claim when the
 * button is pressed. The constructor registers a redraw callback on the view-model and draws once;
 * after that the view-model can ask for a redraw through onDisplayUI, which also re-attaches the
 * button's handler to suit the current status. WelfareView hands the same view-model to each new
 * page, so a page has to be disposed before its successor is built.
 */
#include "game/commerce/WelfareYearCardInfoView.h"

#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/VipDataMgr.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "model/FigureLoaders.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using PrivilegeData = YearCardViewCxtData::PrivilegeData;

// initData registers the callback and initUI then draws from the same data, so contextData is set
// in the initializer list before either runs.
WelfareYearCardInfoView::WelfareYearCardInfoView(Bnd::welfare::UIWelfareYearCardMc* panel,
                                                 std::shared_ptr<YearCardViewCxtData> data)
    : BaiscViewController(panel), contextData(std::move(data)) {
    initData({});
    initUI();
    initEvent();
}

void WelfareYearCardInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(WelfareYearCardInfoView, initData, param);
    // Captures this without any lifetime check. The class has no destructor of its own to detach
    // it, so dispose() must run before the page is destroyed, as WelfareView's disposeOf does.
    if (contextData) contextData->onDisplayUI = [this] { onDisplayUI(); };
}

void WelfareYearCardInfoView::initUI() {
    SCRIPT_HOOK(WelfareYearCardInfoView, initUI);
    onDisplayUI();
}

void WelfareYearCardInfoView::initEvent() {
    SCRIPT_HOOK(WelfareYearCardInfoView, initEvent);
}

void WelfareYearCardInfoView::onDisplayUI() {
    SCRIPT_HOOK(WelfareYearCardInfoView, onDisplayUI);
    // Without data the panel keeps whatever it shows; after dispose nothing is drawn.
    if (!ui || !contextData || disposed) return;
    const auto& d = *contextData;
    if (auto* bg = ui->mc_imageBg ? ui->mc_imageBg->as<vell::ui::BigImageBgLoader>() : nullptr)
        bg->loadImg(d.bgImage);
    // A heroId of 0 means there is no figure to load, and the loader is left untouched.
    if (auto* figure = ui->heroThumb ? ui->heroThumb->as<HeroPetLoader>() : nullptr; figure && d.heroId)
        figure->setHero(d.heroId);
    if (ui->txt_name) GameTool::setTextLabel(*ui->txt_name, d.cardName);
    if (ui->txt_des1) GameTool::setTextLabel(*ui->txt_des1, d.label1);
    if (ui->txt_des2) GameTool::setTextLabel(*ui->txt_des2, d.label2);
    if (ui->txt_des3) GameTool::setTextLabel(*ui->txt_des3, d.label3);
    if (ui->list_item) {
        auto lines = std::make_shared<const std::vector<PrivilegeData>>(d.rewardDescriptList);
        GameTool::setList<PrivilegeData, Bnd::welfare::UIprivilegeLabelItem2>(
            *ui->list_item, lines, [](int32_t, Bnd::welfare::UIprivilegeLabelItem2* row, PrivilegeData line) {
                if (!row || !row->txt_title) return;
                EmojiMgr::addSysText(*row->txt_title);
                GameTool::setTextLabel(*row->txt_title, line.context);
            });
        // Comes after the list is filled, because the height to fit depends on the rows.
        ui->list_item->resizeToFit();
    }
    if (ui->list_rewards) {
        auto items = std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(d.rewardList);
        GameTool::setList<vell::ui::RewardItemCxtData, Bnd::welfare::UIwelfareVipRewardItem>(
            *ui->list_rewards, items,
            [this](int32_t, Bnd::welfare::UIwelfareVipRewardItem* cell, vell::ui::RewardItemCxtData reward) {
                if (cell) commerce::drawRewardCell(*this, cell->needItem, reward, false);
            });
    }
    if (ui->txt_des4) {
        GameTool::setTextValue(*ui->txt_des4, d.descriptLabel);
        // The label starts out empty and the timer's callback fills it in; without a leftTimer it
        // stays empty.
        GameTool::setTextLabel(*ui->txt_des4, "");
        if (d.leftTimer) {
            // The timer belongs to the view-model, which can outlive this panel, so the callback
            // holds the text field weakly and skips the update once it is gone.
            engine::runtime::Weak<engine::ui::TextField> label(ui->txt_des4);
            d.leftTimer->addLabel(
                [label](const std::string& text) {
                    if (auto* t = label.get()) GameTool::setTextLabel(*t, text);
                },
                {}, {},
                [](std::int32_t seconds) {
                    return vell::core::kpUtility::getTimeStringFromSeconds2(seconds);
                });
        }
    }
    if (auto* button = ui->btn_get ? ui->btn_get->as<Bnd::common::UIrechargeButton>() : nullptr) {
        // Only CanBuy selects page 1 here. The VIP page tests for Reward instead, so the two
        // differ for a status that is neither: page 0 here, page 1 there.
        if (button->cType) button->cType->setSelectedIndex(d.status == VipViewCxtData::CanBuy ? 1 : 0);
        if (button->status) button->status->setSelectedIndex(d.status);
    }
    if (auto* button = ui->btn_get) {
        button->setTitle(d.buttonName);
        // Cleared on each redraw, so a card that has gone from Reward to a status with no action
        // no longer reacts to clicks with the old handler.
        button->onClick().clear();
        if (d.status == VipViewCxtData::CanBuy)
            button->onClick().set([this](engine::ui::EventContext&) { onBuyMonthCard(); });
        else if (d.status == VipViewCxtData::Reward)
            button->onClick().set([this](engine::ui::EventContext&) { onGetReward(); });
    }
    if (auto* hero = ui->btn_hero) {
        if (hero->txt_name) GameTool::setTextLabel(*hero->txt_name, d.heroName);
        // Captured as a number, so this handler needs neither the page nor its view-model. The
        // source text is the fixed "VIP3", where the VIP page builds it from the gift's level.
        const std::int32_t heroId = d.heroId;
        hero->onClick().set([heroId](engine::ui::EventContext&) {
            // The hero's detail with the text of how to obtain it: its launcher by name.
            if (auto* windows = vell::ui::UIMgr::getInstance())
                windows->showByLauncher("showLimitedRecruitHeroDetailView",
                                        std::vector<std::any>{heroId, std::string("VIP3")});
        });
    }
}

// Reached when the button was drawn with status CanBuy. Without a VipDataMgr the click has no
// effect.
void WelfareYearCardInfoView::onBuyMonthCard() {
    SCRIPT_HOOK(WelfareYearCardInfoView, onBuyMonthCard);
    if (auto* vip = VipDataMgr::getInstance()) vip->PreChargeReq(YearCardViewCxtData::kYearCardItem, 0);
}

// Attached for status Reward; the view-model sends the request itself, with the card's kind as
// argument.
void WelfareYearCardInfoView::onGetReward() {
    SCRIPT_HOOK(WelfareYearCardInfoView, onGetReward);
    if (contextData) contextData->GetCardRewardReq(YearCardViewCxtData::kYearCard);
}

// Takes the handlers that capture this off the button and the redraw callback off the view-model,
// and releases the figure, before the base class is disposed. The view-model itself is not
// disposed here: WelfareViewCxtData does that, and may pass it to another page first.
void WelfareYearCardInfoView::dispose() {
    SCRIPT_HOOK(WelfareYearCardInfoView, dispose);
    if (ui) {
        if (ui->btn_get) ui->btn_get->onClick().clear();
        if (ui->btn_hero) ui->btn_hero->onClick().clear();
        if (auto* figure = ui->heroThumb ? ui->heroThumb->as<HeroPetLoader>() : nullptr) figure->release();
    }
    if (contextData) contextData->onDisplayUI = nullptr;
    BaiscViewController::dispose();
}
