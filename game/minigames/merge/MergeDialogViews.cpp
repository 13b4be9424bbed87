/*
 * Puts the view-models of the merge dialogs on screen and turns clicks into requests or closing.
 * SetWindowId and InitWindowData give a window its id and layout; on show, the dialogs with
 * content take their binding, adopt the model and fill the widgets before the base class's
 * ShowWindow runs. Callbacks hold the view weakly and do nothing once it is gone. DestroyWindow
 * disposes of the model, so a view needs a new one for its next show. The hero dialog draws two
 * parallel lists from the same data and keeps their scrolling together.
 */
#include "game/minigames/merge/MergeDialogViews.h"

#include "content/tables/ListText.h"
#include "core/AudioMgr.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

namespace {

// Accepts a null controller, so a layout without that controller is simply left as it is.
void setPage(engine::ui::Controller* controller, int page) {
    if (controller) controller->setSelectedIndex(page);
}

// The dialogs share one bundle and package and differ in the component. Callers run the base
// InitWindowData first, so nothing it assigns to these fields can replace the values set here.
void activityDialog(vell::ui::BasicMotionUIView& view, const char* component) {
    view.resURL = "bnd/activitygame";
    view.packageName = "activitygame";
    view.componentName = component;
}

}  // namespace

void MergeChooseHeroView::SetWindowId() {
    SCRIPT_HOOK(MergeChooseHeroView, SetWindowId);
    setID(vell::ui::ViewType::MergeChooseHero);
}

void MergeChooseHeroView::InitWindowData() {
    SCRIPT_HOOK(MergeChooseHeroView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    activityDialog(*this, "MergeChooseHeroView");
}

// Fills the widgets first and calls the base ShowWindow last, so the window is shown with its
// content in place. Without a binding or a model the filling is skipped, but the base call still
// happens.
void MergeChooseHeroView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(MergeChooseHeroView, ShowWindow, data);
    _ui = getUI<Bnd::activitygame::UIMergeChooseHeroView>();
    vell::ui::adoptModel(contextData, data);
    auto* ui = _ui.get();
    if (ui && contextData) {
        const auto& d = *contextData;
        // Works by number: Instead is page 0 and New is page 1.
        setPage(ui->status, static_cast<int>(d.type));
        if (ui->txt_title) {
            GameTool::setTextLabel(*ui->txt_title, d.title);
            GameTool::setTextValue(*ui->txt_title, d.title2);
        }
        // Only a replacement has a current hero, so for New the portrait and its labels are not
        // touched.
        if (d.type == MergeChooseViewCxtData::DispatchType::Instead) {
            if (auto* icon = ui->mc_item ? Bnd::as<Bnd::common::UIHeroIconItem>(ui->mc_item) : nullptr)
                if (icon->loader_img) loadImge(*icon->loader_img, d.heroData.icon);
            GameTool::setOptionalValue(ui->txt_label1, d.heroData.name);
            GameTool::setOptionalValue(ui->txt_label2, d.heroData.intimacyLabel);
            GameTool::setOptionalValue(ui->txt_label3, d.heroData.intimacyExpLabel);
            GameTool::setOptionalLabel(ui->txt_label4, d.txtLabel1);
        }
        engine::runtime::Weak<MergeChooseHeroView> self(this);
        // Assigned on every show, outside the first-time block, because DestroyWindow clears it.
        EventHeroItemClick = [self](std::int32_t heroId) {
            if (self) self->onHeroItemClick(heroId);
        };
        // The close button and the scroll listener are attached only while isfirstInit is set, so
        // later shows do not attach them again.
        if (isfirstInit) {
            if (ui->btn_close)
                bindButton(*ui->btn_close, [self] {
                    if (self) self->onCloseClick();
                });
            // The cards lead and the texts follow; no listener works the other way round.
            if (ui->list_card && ui->list_card->scrollPane())
                ui->list_card->on("onScroll").set([self](engine::ui::EventContext&) {
                    if (self) self->onUpdateCardPos();
                });
        }
        updateList();
        if (ui->list_txt && ui->list_txt->scrollPane()) ui->list_txt->scrollPane()->scrollTop();
    }
    BasicMotionUIView::ShowWindow(contextData);
}

// Both lists receive the same copy of heroList, so entry i of the cards and entry i of the texts
// are the same hero. That shared order is what makes the linked scrolling meaningful. The copy
// also keeps the rows independent of later changes to the view-model's list.
void MergeChooseHeroView::updateList() {
    SCRIPT_HOOK(MergeChooseHeroView, updateList);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    using Info = MergeChooseViewCxtData::HeroItemInfo;
    auto heroes = std::make_shared<const std::vector<Info>>(contextData->heroList);
    engine::runtime::Weak<MergeChooseHeroView> self(this);
    if (ui->list_card)
        GameTool::setList<Info, Bnd::common::UIHeroDispatchCard>(
            *ui->list_card, heroes, [self](int32_t, Bnd::common::UIHeroDispatchCard* card, auto entry) {
                if (!self || !card) return;
                setPage(card->status, 2);
                // getButton looks the card up by this name, so it has to stay the plain hero id.
                card->setName(std::to_string(entry.id));
                if (card->mc_heroThumb) {
                    setPage(card->mc_heroThumb->cType, 0);
                    if (card->mc_heroThumb->loader_img)
                        self->loadImge(*card->mc_heroThumb->loader_img, entry.thumb);
                }
                if (card->mc_heroQuality && card->mc_heroQuality->loader_img)
                    self->loadImge(*card->mc_heroQuality->loader_img, entry.qualityIcon);
                card->setData(entry);
                const std::int32_t id = entry.id;
                // The handler keeps just the id and reads EventHeroItemClick at the moment of the
                // click, so a card does nothing after DestroyWindow has cleared that callback.
                card->onClick().set([self, id](engine::ui::EventContext&) {
                    if (self && self->EventHeroItemClick) self->EventHeroItemClick(id);
                });
            });
    if (ui->list_txt)
        GameTool::setList<Info, Bnd::common::UIHeroDispatchCardText>(
            *ui->list_txt, heroes, [](int32_t, Bnd::common::UIHeroDispatchCardText* row, auto entry) {
                if (!row) return;
                setPage(row->status, 2);
                GameTool::setOptionalValue(row->txt_name, entry.name);
                GameTool::setOptionalLabel(row->txt_value1, "");
                // Both texts already begin with their captions, which update() puts in front of
                // the numbers.
                GameTool::setOptionalValue(row->txt_value1, entry.intimacy);
                GameTool::setOptionalValue(row->txt_value2, entry.intimacyExp);
            });
}

// Copies the vertical offset of the cards to the texts without scaling, so the two layouts need
// matching row heights for a text to stay beside its card.
void MergeChooseHeroView::onUpdateCardPos() {
    SCRIPT_HOOK(MergeChooseHeroView, onUpdateCardPos);
    auto* ui = _ui.get();
    if (!ui || !ui->list_card || !ui->list_txt) return;
    auto* cards = ui->list_card->scrollPane();
    auto* texts = ui->list_txt->scrollPane();
    if (cards && texts) texts->setPosY(cards->posY());
}

// Passes the choice on and leaves the window open; the view-model hides it when the server
// replies.
void MergeChooseHeroView::onHeroItemClick(std::int32_t heroId) {
    SCRIPT_HOOK(MergeChooseHeroView, onHeroItemClick, heroId);
    if (contextData) contextData->ChangeMergeGameHeroReq(heroId);
}

void MergeChooseHeroView::onCloseClick() {
    SCRIPT_HOOK(MergeChooseHeroView, onCloseClick);
    if (auto* windows = vell::ui::UIMgr::getInstance())
        windows->HideWindow(vell::ui::ViewType::MergeChooseHero);
}

// Hiding this dialog also destroys it. The caller's action runs first, while the model still
// exists, and DestroyWindow follows. The weak reference is tested after the action because the
// action itself may have removed the view.
void MergeChooseHeroView::HideWindow(std::function<void()> action) {
    SCRIPT_HOOK(MergeChooseHeroView, HideWindow, action);
    engine::runtime::Weak<MergeChooseHeroView> self(this);
    BasicMotionUIView::HideWindow([self, action = std::move(action)] {
        if (action) action();
        if (self) self->DestroyWindow();
    });
}

// Finds a hero card by a name such as hero1023: the four letters of hero are cut out and 1023 is
// looked up among the cards. A name without hero goes to the base class. If what remains is not a
// number, as with herolist, the result is null and the base class is not asked.
engine::ui::UiObject* MergeChooseHeroView::getButton(const std::string& buttonName) const {
    SCRIPT_HOOK(MergeChooseHeroView, getButton, buttonName);
    const auto at = buttonName.find("hero");
    if (at == std::string::npos) return BasicMotionUIView::getButton(buttonName);
    std::string id = buttonName;
    id.erase(at, 4);
    auto* ui = _ui.get();
    if (!vell::content::parseInt32(id) || !ui || !ui->list_card) return nullptr;
    return ui->list_card->getChild(id);
}

// The click callback is dropped and the lists are emptied while the binding can still be reached,
// before the base teardown. The model is disposed of last and then reset, so a second call does
// not dispose of it twice.
void MergeChooseHeroView::DestroyWindow() {
    SCRIPT_HOOK(MergeChooseHeroView, DestroyWindow);
    EventHeroItemClick = nullptr;
    if (auto* ui = _ui.get()) {
        if (ui->list_card) ui->list_card->setNumItems(0);
        if (ui->list_txt) ui->list_txt->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void MergePieceInfoView::SetWindowId() {
    SCRIPT_HOOK(MergePieceInfoView, SetWindowId);
    setID(vell::ui::ViewType::MergePiece);
}

void MergePieceInfoView::InitWindowData() {
    SCRIPT_HOOK(MergePieceInfoView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    activityDialog(*this, "MergePieceInfoView");
}

// onDisplayUI does the filling and needs both _ui and contextData, so it comes after they are set
// and before the base class shows the window.
void MergePieceInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(MergePieceInfoView, ShowWindow, data);
    _ui = getUI<Bnd::activitygame::UIMergePieceInfoView>();
    vell::ui::adoptModel(contextData, data);
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

// type selects the layout page as well as the texts to fill: page 1 has the merge and unlock
// rewards, page 0 goes without them.
void MergePieceInfoView::onDisplayUI() {
    SCRIPT_HOOK(MergePieceInfoView, onDisplayUI);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    setPage(ui->cType, d.type);
    if (ui->loader_item) loadImge(*ui->loader_item, d.icon);
    GameTool::setOptionalLabel(ui->txt_name, d.name);
    GameTool::setOptionalLabel(ui->txt_level, d.level);
    GameTool::setOptionalLabel(ui->txt_desc, d.desc);
    // For type 0 the view-model stops before working out value1 and value2, so they are not read
    // here.
    if (d.type == 1) {
        GameTool::setOptionalLabel(ui->txt_tip, d.tip);
        GameTool::setOptionalLabel(ui->txt_reward1, d.reward1);
        GameTool::setOptionalLabel(ui->txt_reward2, d.reward2);
        GameTool::setOptionalLabel(ui->txt_value1, d.value1);
        GameTool::setOptionalLabel(ui->txt_value2, d.value2);
    }
    engine::runtime::Weak<MergePieceInfoView> self(this);
    // A click closes the card; no separate close button is bound.
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->hide();
    });
}

// The base teardown runs while the model is still there; the reset afterwards keeps a second call
// from disposing of it again.
void MergePieceInfoView::DestroyWindow() {
    SCRIPT_HOOK(MergePieceInfoView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void MergeGetNewComposeView::SetWindowId() {
    SCRIPT_HOOK(MergeGetNewComposeView, SetWindowId);
    setID(vell::ui::ViewType::MergeGetNewCompose);
}

void MergeGetNewComposeView::InitWindowData() {
    SCRIPT_HOOK(MergeGetNewComposeView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    activityDialog(*this, "MergeGetNewComposeView");
}

// Same order as the piece card: binding, model, content, then the base class's ShowWindow.
void MergeGetNewComposeView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(MergeGetNewComposeView, ShowWindow, data);
    _ui = getUI<Bnd::activitygame::UIMergeGetNewComposeView>();
    vell::ui::adoptModel(contextData, data);
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

// Plays the sound along with filling the widgets, so another call for the same window plays it
// again. Nothing happens, sound included, when the binding or the model is absent.
void MergeGetNewComposeView::onDisplayUI() {
    SCRIPT_HOOK(MergeGetNewComposeView, onDisplayUI);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    vell::core::AudioMgr::playSound(d.soundUrl);
    GameTool::setOptionalLabel(ui->txt_reward, d.txt_reward);
    GameTool::setOptionalLabel(ui->txt_tip, d.txt_tip);
    if (ui->loader_item) loadImge(*ui->loader_item, d.itemIcon);
    GameTool::setOptionalValue(ui->txt_getReward, d.txt_getReward);
    GameTool::setOptionalValue(ui->txt_close, d.txt_close);
    if (ui->list_rewards) {
        engine::runtime::Weak<MergeGetNewComposeView> self(this);
        GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
            *ui->list_rewards,
            std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(d.rewardItemList),
            [self](int32_t, Bnd::common::UINeedItemMc* row, auto entry) {
                if (!self || !row) return;
                GameTool::setOptionalValue(row->txt_label, entry.numLabel);
                if (row->mc_item && row->mc_item->loader_img)
                    self->loadImge(*row->mc_item->loader_img, entry.icon);
            });
        // Has to follow setList, since the size to fit is that of the rewards just set.
        ui->list_rewards->resizeToFit();
    }
    engine::runtime::Weak<MergeGetNewComposeView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->hide();
    });
}

// Follows the same order as the other dialogs: base teardown, then dispose, then reset.
void MergeGetNewComposeView::DestroyWindow() {
    SCRIPT_HOOK(MergeGetNewComposeView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void ProjectGameView::SetWindowId() {
    SCRIPT_HOOK(ProjectGameView, SetWindowId);
    setID(vell::ui::ViewType::ProjectGame);
}

// The base class runs first here too, so the layout names set afterwards are the ones that remain.
void ProjectGameView::InitWindowData() {
    SCRIPT_HOOK(ProjectGameView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    activityDialog(*this, "PetParadiseRankView");
}
