/*
 * Draws the seven-day model into the window and passes touches back to it. ShowWindow takes over
 * the model and fills the window through onDisplayUI; clicks go to the model, which decides
 * between a claim and a detail window. Cards are matched to the model's entries by position, so
 * both sides must keep day order. closeByBg tears the window down before it runs the model's
 * callback, because the pop-up queue opens nothing while this window still counts as shown.
 */
#include "game/activities/SevenDayLoginView.h"

#include <array>
#include <string>

#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"

using vell::ui::GameTool;
using Card = SevenDayLoginViewCxtData::SevenDayItemData;
using RewardType = SevenDayLoginViewCxtData::RewardType;

namespace {

// Index 0 is day 1, the same order as the model's sevenDayItems. An entry is null when the layout
// lacks that card, so callers test each one.
std::array<Bnd::activity::UIsevendayItem*, SevenDayLoginView::kCards> cardsOf(
    Bnd::activity::UISevenDayLoginView& ui) {
    return {ui.com_Day1, ui.com_Day2, ui.com_Day3, ui.com_Day4, ui.com_Day5, ui.com_Day6, ui.com_Day7};
}

// The picture sits one level down, in a child named loader_img. A missing holder or a holder that
// is no component gives null, and the caller then loads nothing.
engine::ui::Loader* loaderIn(engine::ui::UiObject* holder) {
    auto* component = holder ? Bnd::as<engine::ui::Component>(holder) : nullptr;
    return component ? Bnd::child<engine::ui::Loader>(component, "loader_img") : nullptr;
}

void setText(engine::ui::TextField* field, const std::string& text) {
    if (field) GameTool::setTextStr(*field, text);
}

void setPage(engine::ui::Controller* controller, int page) {
    if (controller) controller->setSelectedIndex(page);
}

}  // namespace

void SevenDayLoginView::SetWindowId() {
    SCRIPT_HOOK(SevenDayLoginView, SetWindowId);
    setID(vell::ui::ViewType::SevenDay);
}

void SevenDayLoginView::InitWindowData() {
    SCRIPT_HOOK(SevenDayLoginView, InitWindowData);
    // The base goes first, so the names set below stand whatever it sets.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activity";
    packageName = "activity";
    componentName = "SevenDayLoginView";
}

void SevenDayLoginView::InitWindow() {
    SCRIPT_HOOK(SevenDayLoginView, InitWindow);
    auto* ui = getUI<Bnd::activity::UISevenDayLoginView>();
    // The handlers hold the view weakly and look up contextData at the click, so they follow a
    // model that a later ShowWindow puts in.
    engine::runtime::Weak<SevenDayLoginView> self(this);
    if (ui && ui->bg)
        bindButton(*ui->bg, [self] {
            if (self) self->closeByBg();
        });
    if (ui && ui->btn_detail)
        bindButton(*ui->btn_detail, [self] {
            if (self && self->contextData) self->contextData->ShowCurrentShowRewardWindow();
        });
    if (ui) {
        const auto cards = cardsOf(*ui);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (!cards[i]) continue;
            bindButton(*cards[i], [self, i] {
                // The table may have fewer rows than there are cards: with 5 rows, a touch on the
                // sixth card has i = 5 and is ignored.
                if (!self || !self->contextData || i >= self->contextData->sevenDayItems.size()) return;
                // A copy, so the card stays valid even if the model rebuilds its list while the
                // click is handled.
                const Card card = *self->contextData->sevenDayItems[i];
                self->contextData->onClickDay(card);
            });
        }
    }
    BasicMotionUIView::InitWindow();
}

void SevenDayLoginView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> _contextData) {
    SCRIPT_HOOK(SevenDayLoginView, ShowWindow, _contextData);
    // Only a different model of the right type replaces the current one, which is disposed first.
    // Null, the same model or another type keeps what is there, so a window can be shown again
    // without a new model.
    if (auto model = std::dynamic_pointer_cast<SevenDayLoginViewCxtData>(_contextData);
        model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void SevenDayLoginView::onDisplayUI() {
    SCRIPT_HOOK(SevenDayLoginView, onDisplayUI);
    auto* ui = getUI<Bnd::activity::UISevenDayLoginView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    setText(ui->txt_title, d.txt_title);
    setText(ui->txt_des, d.curLabel);
    const auto cards = cardsOf(*ui);
    for (std::size_t i = 0; i < d.sevenDayItems.size() && i < cards.size(); ++i) {
        auto* card = cards[i];
        if (!card) continue;
        const Card& item = *d.sevenDayItems[i];
        setPage(card->cStatus, static_cast<int>(item.status));
        setPage(card->cSelect, static_cast<int>(item.select));
        // Reward types count from 1 and controller pages from 0: Item (1) is page 0, Apparel (4)
        // page 3. Status and select already start at 0 and need no shift.
        setPage(card->cType, static_cast<int>(item.type) - 1);
        setText(card->txt_title, item.title);
        setText(card->txt_rewardName, item.rewardName);
        // Each kind of reward has its own picture holder on the card; apparel goes to clothImg
        // through the default.
        engine::ui::UiObject* holder = nullptr;
        switch (item.type) {
            case RewardType::Pet:
                holder = card->loader_pet;
                break;
            case RewardType::Hero:
                holder = card->heroImg;
                break;
            case RewardType::Item:
                holder = card->loader_item;
                break;
            default:
                holder = card->clothImg;
                break;
        }
        if (auto* loader = loaderIn(holder)) loadImge(*loader, item.icon);
    }
    if (ui->img_loader) loadImge(*ui->img_loader, d.curShowImg);
    if (ui->btn_detail) setText(ui->btn_detail->txt_detail, d.curInfo);
}

void SevenDayLoginView::closeByBg() {
    SCRIPT_HOOK(SevenDayLoginView, closeByBg);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    engine::runtime::Weak<SevenDayLoginView> self(this);
    // DestroyWindow resets contextData, so the closure keeps its own reference to the model to
    // reach the callback afterwards. The id is copied too, since the view may be gone by then.
    std::shared_ptr<SevenDayLoginViewCxtData> model = contextData;
    const int id = ID();
    manager->HideWindow(id, [self, id, model] {
        if (auto* m = vell::ui::UICenterMasterManager::Instance()) m->CloseWindow(id);
        if (auto* w = self.get()) w->DestroyWindow();
        // Last on purpose: the callback may ask the queue for its next window, and PopupOneWindow
        // refuses while a seven-day window is shown and not destroyed.
        if (model) model->callBack();
    });
}

void SevenDayLoginView::DestroyWindow() {
    SCRIPT_HOOK(SevenDayLoginView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // The null test lets a second call pass without disposing the model twice.
    if (contextData) contextData->dispose();
    contextData.reset();
}
