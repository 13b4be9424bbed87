/*
 * Draws two card boxes and a privilege button from a shared model, and draws them again when the
 * model calls the onDisplayUI callback installed during construction. Taps travel the other way: a
 * draw binds a box's button to buying or claiming according to the record's status, a purchase
 * goes to VipDataMgr and a claim goes to the model. The redraw callback and the card button
 * handlers hold a bare pointer to the view, so dispose has to take them off before the view goes
 * away.
 */
#include "game/commerce/VipMonthCardInfoView.h"

#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/VipDataMgr.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Record = VipMonthCardInfoView::Model::MonthCardCxtData;
using vell::ui::GameTool;

VipMonthCardInfoView::VipMonthCardInfoView(Bnd::common::UIWelfareMonthCardMc* panel,
                                           std::shared_ptr<Model> data)
    : BaiscViewController(panel), contextData(std::move(data)) {
    // Installing the callback draws nothing by itself, so initUI makes the first draw. These are
    // virtual calls made during construction, so an override in a further derived class would not
    // be reached.
    initData({});
    initUI();
    initEvent();
}

void VipMonthCardInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(VipMonthCardInfoView, initData, param);
    // The model has a single callback slot, and this assignment replaces whatever it held.
    if (contextData) contextData->onDisplayUI = [this] { onDisplayUI(); };
}

void VipMonthCardInfoView::initUI() {
    SCRIPT_HOOK(VipMonthCardInfoView, initUI);
    onDisplayUI();
}

void VipMonthCardInfoView::initEvent() {
    SCRIPT_HOOK(VipMonthCardInfoView, initEvent);
    // The handler captures nothing and looks up the window manager at the moment of the tap.
    if (ui && ui->btn_privilege)
        ui->btn_privilege->onClick().set([](engine::ui::EventContext&) {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showActivatingPrivilegesView(*windows);
        });
}

void VipMonthCardInfoView::onDisplayUI() {
    SCRIPT_HOOK(VipMonthCardInfoView, onDisplayUI);
    // The model can ask for a redraw when the panel is absent or the view is already disposed;
    // such a call ends here.
    if (!ui || !contextData || disposed) return;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, contextData->title);
    if (ui->mc_card1) onRenderMonthCard(*ui->mc_card1, contextData->normalMonthCardData);
    // The choice of record is made again on each draw, so the box changes over once the model's
    // answer changes.
    if (ui->mc_card2) onRenderMonthCard(*ui->mc_card2, contextData->secondBox());
}

void VipMonthCardInfoView::onRenderMonthCard(Bnd::common::UIMonCardBuyItem& item, const Record& data) {
    SCRIPT_HOOK(VipMonthCardInfoView, onRenderMonthCard, item, data);
    if (item.txt_des1) EmojiMgr::addSysText(*item.txt_des1);
    if (item.txt_des2) EmojiMgr::addSysText(*item.txt_des2);
    // CardType counts from 1 and controller pages from 0, so MonthCard (1) selects page 0 and
    // PrivilegeMonthCard (2) selects page 1.
    if (item.cType) item.cType->setSelectedIndex(static_cast<int>(data.type) - 1);
    if (item.txt_name) GameTool::setTextLabel(*item.txt_name, data.name);
    if (item.txt_des1) GameTool::setTextLabel(*item.txt_des1, data.reward1);
    if (item.txt_des2) GameTool::setTextLabel(*item.txt_des2, data.reward2);
    if (item.txt_des3) GameTool::setTextLabel(*item.txt_des3, data.privilegeDescript);
    if (item.txt_des4) {
        // A record without a timer keeps this text; with a timer, the callback below writes to the
        // same label.
        GameTool::setTextValue(*item.txt_des4, data.getVipExp);
        if (data.leftTimer) {
            // The timer belongs to the model's record and can outlast the widget, so the callback
            // holds a weak handle and skips the update once the widget is gone.
            engine::runtime::Weak<engine::ui::TextField> label(item.txt_des4);
            data.leftTimer->addLabel(
                [label](const std::string& text) {
                    if (auto* t = label.get()) GameTool::setTextLabel(*t, text);
                },
                {}, {},
                [](std::int32_t seconds) {
                    return vell::core::kpUtility::getTimeStringFromSeconds2(seconds);
                });
        }
    }
    if (item.txt_tips) {
        // contextData is used without a check here, so callers must have checked it, as
        // onDisplayUI does.
        item.txt_tips->setVisible(contextData->tipSwitch);
        if (contextData->tipSwitch) GameTool::setTextLabel(*item.txt_tips, data.tip);
    }
    if (item.list_item) {
        // The list gets its own copy of the names, so the model may rebuild its record while rows
        // are still being rendered from the old one.
        auto names = std::make_shared<const std::vector<Model::PrivilegeData>>(data.valueNameList);
        GameTool::setList<Model::PrivilegeData, Bnd::common::UIprivilegeLabelItem>(
            *item.list_item, names,
            [](int32_t, Bnd::common::UIprivilegeLabelItem* entry, Model::PrivilegeData name) {
                if (entry && entry->txt_title) GameTool::setTextLabel(*entry->txt_title, name.context);
            });
        item.list_item->resizeToFit();
    }
    if (auto* button = item.btn_get) {
        // Three states fold into two pages: status 0 (CanBuy) gives page 1, while 1 (Reward) and 2
        // (Rewarded) give page 0. The status controller on the next line takes all three values
        // unchanged.
        if (button->cType) button->cType->setSelectedIndex(data.status == 0 ? 1 : 0);
        if (button->status) button->status->setSelectedIndex(data.status);
        button->setTitle(data.buttonLabel);
        // A Rewarded card binds no handler below, so without this clear a button going from Reward
        // to Rewarded would keep its claim handler. The new handlers capture the record by value
        // and act on the ids that were drawn.
        button->onClick().clear();
        if (data.status == VipViewCxtData::CanBuy)
            button->onClick().set([this, data](engine::ui::EventContext&) { onBuyMonthCard(data); });
        else if (data.status == VipViewCxtData::Reward)
            button->onClick().set([this, data](engine::ui::EventContext&) { onGetReward(data); });
    }
}

void VipMonthCardInfoView::onBuyMonthCard(const Record& data) {
    SCRIPT_HOOK(VipMonthCardInfoView, onBuyMonthCard, data);
    if (auto* vip = VipDataMgr::getInstance()) vip->PreChargeReq(data.mallId, 0);
}

void VipMonthCardInfoView::onGetReward(const Record& data) {
    SCRIPT_HOOK(VipMonthCardInfoView, onGetReward, data);
    if (contextData) contextData->GetCardRewardReq(data.cardId);
}

void VipMonthCardInfoView::dispose() {
    SCRIPT_HOOK(VipMonthCardInfoView, dispose);
    if (ui) {
        if (ui->btn_privilege) ui->btn_privilege->onClick().clear();
        for (auto* card : {ui->mc_card1, ui->mc_card2})
            if (card && card->btn_get) card->btn_get->onClick().clear();
    }
    // The model is shared and may outlive the view, so it must not keep a callback into it.
    if (contextData) contextData->onDisplayUI = nullptr;
    BaiscViewController::dispose();
}
