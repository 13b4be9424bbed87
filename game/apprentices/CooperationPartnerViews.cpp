/*
 * Shows the three dialogs of the partner search and turns clicks into model changes and requests.
 * Each view binds its buttons in InitWindow, takes its model in ShowWindow, fills the components
 * in onDisplayUI and unbinds in DestroyWindow before the shared endDialog disposes the model. The
 * publishing and agreeing dialogs share the template helpers for their cost rows, where rendering
 * or clicking a row writes the item into the model. The partner window is a carousel of three
 * images: curIdx and dir say what is in front and how it got there, while posList and depthList
 * hold the resting places.
 */
#include "game/apprentices/CooperationPartnerViews.h"

#include <cstdlib>

#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Option = apprentices::PusherItemCxtData;

namespace {

// Tint of the image in front; the others get grayColor.
constexpr engine::ui::Color kWhite{255, 255, 255, 255};
// Used both for the lock on the refresh button and for the countdown text, so the two end
// together.
constexpr double kRefreshSeconds = 10;

void setTitle(engine::ui::Button* button, const std::string& text) {
    if (button) button->setTitle(text);
}

// The package of a cooperation dialog.
void setPackage(vell::ui::UIWindowBase& window, const char* component) {
    window.resURL = "bnd/apprentice";
    window.packageName = "apprentice";
    window.componentName = component;
}

// A click on `button` hides the dialog.
template <class Window>
void bindHide(Window& window, engine::ui::Button* button) {
    // The handler holds the window weakly: it does not keep it alive, and a click after its end
    // does nothing.
    engine::runtime::Weak<Window> self(&window);
    if (button)
        window.bindButton(*button, [self] {
            if (self) self->hide();
        });
}

// After a dialog let go of its own parts: the window destroyed and its model disposed.
template <class Window>
void endDialog(Window& window) {
    // The qualified name calls the base version directly. A plain virtual call would come back to
    // the dialog's own DestroyWindow, which calls this helper, and never end. The model is dropped
    // last, and handlers that test contextData do nothing from then on.
    window.vell::ui::BasicMotionUIView::DestroyWindow();
    if (window.contextData) window.contextData->dispose();
    window.contextData.reset();
}

// One cost row of the two dialogs; the row's name is its index in the option list, and a row shown
// selected is the dialog's selection.
template <class Window>
void renderOption(Window& window, engine::ui::UiObject* item, int index, const Option& option,
                  bool ownedFirst) {
    auto* row = Bnd::as<Bnd::apprentice::UIPusherItem>(item);
    if (!row) {
        vell::core::DebugTool::LogError(window.componentName + ": cost row " + std::to_string(index) +
                                        " is no PusherItem");
        return;
    }
    // The name must be set before setItemSelected below, which finds the option through it.
    row->setName(std::to_string(index));
    if (row->btn_sel) row->btn_sel->setSelected(option.isSel);
    GameTool::setOptionalLabel(row->txt_name, option.itemData.name);
    // The flag hides the function of the same name, hence the qualified call. With a label of
    // "5/12" the publishing dialog shows "12/5" and the agreeing dialog "5/12".
    GameTool::setOptionalValue(row->txt_num, ownedFirst ? apprentices::ownedFirst(option.itemData.numLabel)
                                                        : option.itemData.numLabel);
    if (auto* icon = row->mc_icon ? Bnd::as<Bnd::common::UIItemMc>(row->mc_icon) : nullptr;
        icon && icon->loader_img)
        window.loadImge(*icon->loader_img, option.itemData.icon);
    // Goes through the same path as a click, so the model's item and currentItem are set while the
    // row is rendered.
    if (option.isSel) window.setItemSelected(row);
}

// The option a clicked cost row stands for.
const Option* optionOf(engine::ui::UiObject* item, const std::vector<Option>& options) {
    // Reads the index back from the row's name: with three options "2" gives the last one and "3"
    // gives null. Only rows named by renderOption belong here, since atoi turns text without a
    // number into 0. The pointer leads into the model's list and holds only until that list
    // changes.
    if (!item) return nullptr;
    const auto index = std::atoi(item->name().c_str());
    return index >= 0 && index < static_cast<int>(options.size()) ? &options[index] : nullptr;
}

// Binds the cost rows of a dialog's list and fits the list to them.
template <class Window>
void bindOptions(Window& window, engine::ui::List* list, const std::vector<Option>& options) {
    if (!list) {
        vell::core::DebugTool::LogError(window.componentName + ": no list for the cost rows");
        return;
    }
    // Weak, because the list keeps these callbacks and the window owns the list's view; a strong
    // reference could keep the window alive.
    engine::runtime::Weak<Window> self(&window);
    // The rows are rendered from a shared copy of the options, so the renderer does not depend on
    // the model's vector staying in place.
    GameTool::setList<Option>(*list, std::make_shared<const std::vector<Option>>(options),
                              [self](int32_t index, engine::ui::UiObject* item, Option option) {
                                  if (self) self->onItemRender(index, item, option);
                              });
    list->resizeToFit(static_cast<int>(options.size()));
    list->onClickItem().set([self](engine::ui::EventContext& e) {
        // The event data must hold exactly a UiObject pointer, otherwise any_cast throws. An
        // object that is no cost row becomes null in the dynamic_cast, and selectOption ignores
        // it.
        if (self)
            self->setItemSelected(
                dynamic_cast<Bnd::apprentice::UIPusherItem*>(std::any_cast<engine::ui::UiObject*>(e.data)));
    });
}

// Lets go of the cost list's clicks and rows.
void clearOptions(engine::ui::List* list) {
    if (!list) return;
    // Clicks are released before the rows are removed.
    list->onClickItem().clear();
    list->setNumItems(0);
}

// Selects a cost row: the previous one is cleared; the model takes the row's item.
template <class Model>
void selectOption(engine::runtime::Weak<Bnd::apprentice::UIPusherItem>& current,
                  Bnd::apprentice::UIPusherItem* row, Model* model) {
    // Nothing changes unless the row, the model and the option are all there, so a failed lookup
    // keeps the previous selection.
    if (!row || !model) return;
    const auto* option = optionOf(row, model->itemList);
    if (!option) return;
    // The old row is cleared before the new one is set. In this order a second click on the
    // selected row leaves it selected; the other way round it would end up cleared.
    if (auto* before = current.get(); before && before->btn_sel) before->btn_sel->setSelected(false);
    if (row->btn_sel) row->btn_sel->setSelected(true);
    // Held weakly, as the row belongs to the list and may go before the view does.
    current = engine::runtime::Weak<Bnd::apprentice::UIPusherItem>(row);
    model->setCurrentItemId(option->itemId);
}

}  // namespace

// Publishing an offer

void PusherEntrepreneurshipView::SetWindowId() {
    SCRIPT_HOOK(PusherEntrepreneurshipView, SetWindowId);
    setID(ViewType::PusherEntrepreneurship);
}

void PusherEntrepreneurshipView::InitWindowData() {
    SCRIPT_HOOK(PusherEntrepreneurshipView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setPackage(*this, "PusherEntrepreneurshipView");
}

void PusherEntrepreneurshipView::InitWindow() {
    SCRIPT_HOOK(PusherEntrepreneurshipView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    bindHide(*this, ui->btn_close);
    engine::runtime::Weak<PusherEntrepreneurshipView> self(this);
    if (ui->btn_sharetoworld)
        bindButton(*ui->btn_sharetoworld, [self] {
            if (!self || !self->contextData) return;
            auto& d = *self->contextData;
            // The model holds the true state; the button is set from it afterwards, so what is
            // shown and what is sent stay the same.
            d.shareToWorld = !d.shareToWorld;
            if (auto* v = self->view(); v && v->btn_sharetoworld)
                v->btn_sharetoworld->setSelected(d.shareToWorld);
        });
    if (ui->input_Id)
        ui->input_Id->onChanged().set([self](engine::ui::EventContext&) {
            // Copied on each change, because PlayerPublishReq reads the id from the model and not
            // from the input box.
            if (self && self->contextData && self->view()->input_Id)
                self->contextData->currnetInputId = self->view()->input_Id->text();
        });
    if (ui->btn_all)
        bindButton(*ui->btn_all, [self] {
            if (self && self->contextData) self->contextData->ServerPublishReq();
        });
    if (ui->btn_point)
        bindButton(*ui->btn_point, [self] {
            if (self && self->contextData) self->contextData->PlayerPublishReq();
        });
}

void PusherEntrepreneurshipView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PusherEntrepreneurshipView, ShowWindow, data);
    vell::ui::adoptModel(contextData, data);
    if (!contextData) return;
    // A newly built model has an empty id, while the box may still hold text from before. That
    // text raises no change event, so it is taken over here.
    if (auto* ui = view(); ui && ui->input_Id) contextData->currnetInputId = ui->input_Id->text();
    // The components are filled before the base class shows the window.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void PusherEntrepreneurshipView::onDisplayUI() {
    SCRIPT_HOOK(PusherEntrepreneurshipView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_label, d.descript);
    GameTool::setOptionalValue(ui->txt_label7, d.sharetoWorldLabel);
    setTitle(ui->btn_all, d.buttonLabel1);
    setTitle(ui->btn_point, d.buttonLabel2);
    if (ui->btn_sharetoworld) ui->btn_sharetoworld->setSelected(d.shareToWorld);
    if (ui->input_Id) ui->input_Id->setPrompt(d.promptText);
    // Forgets the row of the earlier display before the list is bound; rendering the selected
    // option sets it again.
    currentItem = {};
    bindOptions(*this, ui->list, d.itemList);
}

void PusherEntrepreneurshipView::onItemRender(int index, engine::ui::UiObject* item, const Option& data) {
    SCRIPT_HOOK(PusherEntrepreneurshipView, onItemRender, index, item, data);
    // This dialog shows the owned amount first.
    renderOption(*this, item, index, data, true);
}

void PusherEntrepreneurshipView::setItemSelected(Bnd::apprentice::UIPusherItem* item) {
    SCRIPT_HOOK(PusherEntrepreneurshipView, setItemSelected, item);
    selectOption(currentItem, item, contextData.get());
}

void PusherEntrepreneurshipView::DestroyWindow() {
    SCRIPT_HOOK(PusherEntrepreneurshipView, DestroyWindow);
    if (auto* ui = view()) {
        // The components are reached through view(), so they are let go before endDialog destroys
        // the window.
        for (auto* button : {ui->btn_sharetoworld, ui->btn_close, ui->btn_all, ui->btn_point})
            if (button) unBindButton(*button);
        if (ui->input_Id) ui->input_Id->onChanged().clear();
        clearOptions(ui->list);
    }
    endDialog(*this);
    currentItem = {};
}

// The offers of the server

void RecruitPartnersView::SetWindowId() {
    SCRIPT_HOOK(RecruitPartnersView, SetWindowId);
    setID(ViewType::RecruitPartners);
}

void RecruitPartnersView::InitWindowData() {
    SCRIPT_HOOK(RecruitPartnersView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setPackage(*this, "RecruitPartnersView");
}

// Maps 0 to 2 to the three image components and gives null for other numbers or a missing
// container, so callers test the result. The number names the image and thus the offer shown on
// it, not its current place.
Bnd::apprentice::UIPartnerImageItem* RecruitPartnersView::image(int k) const {
    auto* ui = view();
    if (!ui || !ui->mc_items) return nullptr;
    switch (k) {
        case 0:
            return ui->mc_items->mc_item0;
        case 1:
            return ui->mc_items->mc_item1;
        case 2:
            return ui->mc_items->mc_item2;
        default:
            return nullptr;
    }
}

void RecruitPartnersView::InitWindow() {
    SCRIPT_HOOK(RecruitPartnersView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // Start over, so that a repeated call does not append a second set of places.
    posList.clear();
    depthList.clear();
    for (int k = 0; k < 3; ++k)
        if (auto* item = image(k)) {
            // Taken from the layout before an animation has moved the images. Both lists grow
            // together, so entry n of each describes place n, with place 0 in front.
            posList.push_back(item->position());
            depthList.push_back(ui->mc_items->getChildIndex(*item));
        }
    bindHide(*this, ui->btn_close);
    engine::runtime::Weak<RecruitPartnersView> self(this);
    if (ui->txt_time) ui->txt_time->setVisible(false);
    if (ui->btn_fresh)
        bindButton(*ui->btn_fresh, [self] {
            if (self) self->freshPartner();
        });
    if (ui->btn_Partnership)
        bindButton(*ui->btn_Partnership, [self] {
            if (!self || !self->contextData) return;
            // Read at the click, so it is the offer that step, pick or the last reply left in
            // front.
            const auto offer = self->contextData->currentSelPartnerData.cooperationId;
            // Without an offer in front there is nobody to agree with.
            if (offer == 0) return;
            if (auto* windows = UIMgr::getInstance())
                showEntrepreneurshipSure(*windows, self->contextData->curId, offer);
        });
    if (ui->btn_next)
        bindButton(*ui->btn_next, [self] {
            if (self) self->step(Director::Right);
        });
    if (ui->btn_prev)
        bindButton(*ui->btn_prev, [self] {
            if (self) self->step(Director::Left);
        });
}

void RecruitPartnersView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RecruitPartnersView, ShowWindow, data);
    vell::ui::adoptModel(contextData, data);
    if (!contextData) return;
    if (auto* ui = view()) {
        // The title, the tips and the player's own panel are set here and not in onDisplayUI,
        // since a search reply changes only the partner's side.
        GameTool::setOptionalLabel(ui->txt_title, contextData->title);
        GameTool::setOptionalLabel(ui->txt_msg, contextData->noPlayerTips);
        setTitle(ui->btn_Partnership, contextData->buttonLabel);
        updataInfoPanel(contextData->myData, ui->mc_myInfo);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void RecruitPartnersView::updataInfoPanel(const Partner& info, Bnd::apprentice::UIPartnersInfoItem* item) {
    SCRIPT_HOOK(RecruitPartnersView, updataInfoPanel, info, item);
    // Serves both panels: the captions come from the model, the values from the partner passed in.
    if (!item || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(item->txt_name, info.name);
    GameTool::setOptionalLabel(item->txt_label1, d.apprenticeshipLabel);
    GameTool::setOptionalLabel(item->txt_label2, d.levelLabel);
    GameTool::setOptionalLabel(item->txt_label3, d.fashionLabel);
    GameTool::setOptionalLabel(item->txt_value1, info.apprenticeshipName);
    GameTool::setOptionalLabel(item->txt_value2, info.levelName);
    GameTool::setOptionalLabel(item->txt_value3, info.fashion);
}

void RecruitPartnersView::onDisplayUI() {
    SCRIPT_HOOK(RecruitPartnersView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(d.bgImg);
    updataInfoPanel(d.currentSelPartnerData, ui->mc_partnerInfo);
    // Page 0 shows the offers and page 1 the empty state; page 2, set further down, is for a
    // single offer.
    if (ui->cStatus) ui->cStatus->setSelectedIndex(d.playerList.empty() ? 1 : 0);
    // Hidden first, so that a reply with fewer offers leaves no old image behind: going from three
    // offers to one keeps only image 0.
    for (int k = 0; k < 3; ++k)
        if (auto* item = image(k)) item->setVisible(false);
    if (d.playerList.empty()) return;
    engine::runtime::Weak<RecruitPartnersView> self(this);
    // Runs to the smaller of three and the number of offers: two offers fill images 0 and 1, and
    // five fill images 0 to 2.
    for (int k = 0; k < 3 && k < static_cast<int>(d.playerList.size()); ++k) {
        auto* item = image(k);
        if (!item) continue;
        item->setVisible(true);
        if (item->img) loadImge(*item->img, d.playerList[k].apprenticeshipImage);
        // k is captured by value, so each image keeps its own index after the loop has moved on.
        item->onClick().set([self, k](engine::ui::EventContext&) {
            if (self) self->pick(k);
        });
    }
    if (ui->cStatus && d.playerNums == 1) ui->cStatus->setSelectedIndex(2);
    // Comes last, as a new list starts again with its first offer in front.
    setDefault();
}

void RecruitPartnersView::setDefault() {
    SCRIPT_HOOK(RecruitPartnersView, setDefault);
    // Agrees with the model, whose reply handler makes the first offer the current one.
    curIdx = 0;
    auto* ui = view();
    for (int k = 0; k < 3; ++k) {
        auto* item = image(k);
        // A place that was never recorded is skipped, so the lists are not read past their end.
        if (!item || k >= static_cast<int>(posList.size())) continue;
        item->setPosition(posList[k].x, posList[k].y);
        if (ui && ui->mc_items) ui->mc_items->setChildIndex(*item, depthList[k]);
        if (item->img) item->img->setColor(k == 0 ? kWhite : grayColor);
        // The image in front takes no touches, as it is already the chosen one.
        item->setTouchable(k != 0);
    }
}

void RecruitPartnersView::step(Director direction) {
    if (!contextData || contextData->playerList.empty()) return;
    const auto count = static_cast<int>(contextData->playerList.size());
    dir = direction;
    // Going left wraps at once: with three offers 0 becomes 2. Going right does not: 2 becomes 3,
    // and readers take it modulo the count, which gives 0. Code that uses curIdx as an index must
    // do the same.
    curIdx = direction == Director::Right ? curIdx + 1 : (curIdx - 1 < 0 ? count - 1 : curIdx - 1);
    // Needs dir and curIdx already updated, since both decide where the images go.
    doAniEffect();
    contextData->currentSelPartnerData = contextData->playerList[curIdx % count];
    if (auto* ui = view()) updataInfoPanel(contextData->currentSelPartnerData, ui->mc_partnerInfo);
}

void RecruitPartnersView::pick(int index) {
    if (!contextData || contextData->playerList.empty() || posList.empty()) return;
    const auto count = static_cast<int>(contextData->playerList.size());
    // Ignores an index without an offer and the offer already in front. The modulo matters after
    // steps to the right: with three offers a curIdx of 3 means image 0.
    if (index >= count || index == curIdx % count) return;
    auto* item = image(index);
    if (!item) return;
    // The direction comes from where the clicked image stands now, so this must be read before the
    // animation starts to move it.
    dir = item->x() < posList[0].x ? Director::Right : Director::Left;
    curIdx = index;
    doAniEffect();
    contextData->currentSelPartnerData = contextData->playerList[index];
    if (auto* ui = view()) updataInfoPanel(contextData->currentSelPartnerData, ui->mc_partnerInfo);
}

void RecruitPartnersView::doAniEffect() {
    SCRIPT_HOOK(RecruitPartnersView, doAniEffect);
    auto* ui = view();
    // Needs all three recorded places; with fewer the images stay put, while the callers still
    // update the selection and the info panel.
    if (!ui || !ui->mc_items || !contextData || posList.size() < 3 || depthList.size() < 3) return;
    const auto count = static_cast<int>(contextData->playerList.size());
    // With three offers a curIdx of 3 gives k = 0, so image 0 comes to the front.
    const int k = count > 0 ? curIdx % count : curIdx;
    if (k < 0 || k > 2) return;
    // Chooses the stacking of the two back places. With recorded depths 2, 1, 0, a move to the
    // right gives places 0 to 2 the depths 2, 0, 1, and a move to the left keeps 2, 1, 0.
    const bool right = dir == Director::Right;
    // Place n takes image (k + n) mod 3; after a step right the image behind the front one swaps depth.
    const int depthOfPlace[3] = {depthList[0], right ? depthList[2] : depthList[1],
                                 right ? depthList[1] : depthList[2]};
    for (int place = 0; place < 3; ++place) {
        // For k = 1 the places 0, 1 and 2 take the images 1, 2 and 0.
        auto* item = image((k + place) % 3);
        if (!item) continue;
        item->tweenMove(posList[place], time);
        ui->mc_items->setChildIndex(*item, depthOfPlace[place]);
        // Only the images at the back can be picked, the same rule as in setDefault.
        item->setTouchable(place != 0);
        TweenColor(*item, place == 0 ? kWhite : grayColor);
    }
    // After a step this is the image that passes from one back place to the other. For k = 1 a
    // step right picks image 2, which goes from place 2 to place 1; a step left picks image 0,
    // which goes from place 1 to place 2.
    if (count >= 3)
        if (auto* bounce = image((k + (right ? 1 : 2)) % 3)) TweenScale(*bounce);
}

void RecruitPartnersView::TweenScale(engine::ui::UiObject& item) {
    SCRIPT_HOOK(RecruitPartnersView, TweenScale, item);
    engine::runtime::Weak<engine::ui::UiObject> target(&item);
    // The two scale tweens take half of the move's time each, so together they last as long as the
    // move. The second starts when the first completes, and only if the image still exists.
    const double half = time * 0.5;
    item.tweenScale({1.0f, 1.0f}, half).onComplete([target, half] {
        if (auto* t = target.get()) t->tweenScale({1.3f, 1.3f}, half);
    });
}

void RecruitPartnersView::TweenColor(Bnd::apprentice::UIPartnerImageItem& item, engine::ui::Color color) {
    SCRIPT_HOOK(RecruitPartnersView, TweenColor, item, color);
    if (!item.img) return;
    // The update callback runs on later frames, so it holds the image weakly.
    engine::runtime::Weak<engine::ui::Image> img(item.img);
    engine::ui::Ui::get()
        .tweens()
        .to(item.img->color(), color, time)
        .setTarget(*item.img)
        .onUpdate([img](engine::ui::Tweener& t) {
            if (auto* i = img.get()) i->setColor(t.color());
        });
}

void RecruitPartnersView::freshPartner() {
    auto* ui = view();
    if (!ui || !contextData) return;
    // Locked before the request goes out, so a second click cannot send another paid search during
    // the wait. The lock ends by time and not with the reply.
    if (ui->btn_fresh) ui->btn_fresh->setEnabled(false);
    if (ui->txt_time) ui->txt_time->setVisible(true);
    if (auto* core = vell::core::GameCore::It()) {
        // An earlier routine would unlock the button before the new wait is over.
        if (reEnable_) core->stopRoutine(reEnable_);
        // This callback captures the raw window pointer, unlike the weak handlers elsewhere. The
        // lifeToken() passed along and the stopRoutine in DestroyWindow tie it to the window's
        // life; keep both when changing it.
        auto reEnable = [this] {
            auto* v = view();
            if (!v) return;
            if (v->btn_fresh) v->btn_fresh->setEnabled(true);
            if (v->txt_time) v->txt_time->setVisible(false);
        };
        reEnable_ =
            core->startRoutine(vell::core::kpUtility::DelayCallBack(kRefreshSeconds, reEnable), lifeToken());
    }
    auto& d = *contextData;
    // The countdown lives in the model, which disposes it, and is created once; later refreshes
    // only set it back to 10 seconds.
    if (!d.timer) d.timer = vell::core::TimeCounter::CreateTimer(static_cast<std::int64_t>(kRefreshSeconds));
    d.timer->resetTime(static_cast<std::int64_t>(kRefreshSeconds));
    if (ui->txt_time) {
        engine::runtime::Weak<engine::ui::TextField> label(ui->txt_time);
        d.timer->addLabel([label](const std::string& text) {
            if (auto* t = label.get()) t->setText(text);
        });
    }
    d.refresh();
}

void RecruitPartnersView::DestroyWindow() {
    SCRIPT_HOOK(RecruitPartnersView, DestroyWindow);
    // Stopped first, because its callback works on the view that is about to be destroyed.
    if (auto* core = vell::core::GameCore::It(); core && reEnable_) core->stopRoutine(reEnable_);
    reEnable_ = {};
    if (auto* ui = view()) {
        for (auto* button : {ui->btn_close, ui->btn_fresh, ui->btn_Partnership, ui->btn_next, ui->btn_prev})
            if (button) unBindButton(*button);
        for (int k = 0; k < 3; ++k)
            if (auto* item = image(k)) {
                item->onClick().clear();
                // Move and scale tweens run on the item, colour tweens on its inner image, so each
                // is killed under its own target while the images can still be reached.
                engine::ui::Ui::get().tweens().kill(*item);
                if (item->img) engine::ui::Ui::get().tweens().kill(*item->img);
            }
    }
    endDialog(*this);
}

// Agreeing with an offer

void EntrepreneurshipSureView::SetWindowId() {
    SCRIPT_HOOK(EntrepreneurshipSureView, SetWindowId);
    setID(ViewType::EntrepreneurshipSure);
}

void EntrepreneurshipSureView::InitWindowData() {
    SCRIPT_HOOK(EntrepreneurshipSureView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setPackage(*this, "EntrepreneurshipSureView");
}

void EntrepreneurshipSureView::InitWindow() {
    SCRIPT_HOOK(EntrepreneurshipSureView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    bindHide(*this, ui->btn_close);
    engine::runtime::Weak<EntrepreneurshipSureView> self(this);
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            // The view only sends the request. Hiding this dialog and the partner window is left
            // to the model's reply handler, which does so on success.
            if (self && self->contextData) self->contextData->AgreeServerCooperationReq();
        });
}

void EntrepreneurshipSureView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(EntrepreneurshipSureView, ShowWindow, data);
    vell::ui::adoptModel(contextData, data);
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void EntrepreneurshipSureView::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipSureView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_label, d.descript);
    setTitle(ui->btn_ok, d.buttonLabel1);
    // Cleared before binding, since rendering the preselected row fills it again.
    currentItem = {};
    bindOptions(*this, ui->list, d.itemList);
}

void EntrepreneurshipSureView::onItemRender(int index, engine::ui::UiObject* item, const Option& data) {
    SCRIPT_HOOK(EntrepreneurshipSureView, onItemRender, index, item, data);
    // The amount label is shown here in its original order.
    renderOption(*this, item, index, data, false);
}

void EntrepreneurshipSureView::setItemSelected(Bnd::apprentice::UIPusherItem* item) {
    SCRIPT_HOOK(EntrepreneurshipSureView, setItemSelected, item);
    selectOption(currentItem, item, contextData.get());
}

void EntrepreneurshipSureView::DestroyWindow() {
    SCRIPT_HOOK(EntrepreneurshipSureView, DestroyWindow);
    if (auto* ui = view()) {
        for (auto* button : {ui->btn_close, ui->btn_ok})
            if (button) unBindButton(*button);
        // The list's callbacks lead back to this window, so they go before endDialog drops the
        // window and its model.
        clearOptions(ui->list);
    }
    endDialog(*this);
    currentItem = {};
}
