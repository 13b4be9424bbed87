/*
 * Shows the offered heroes as cards with a matching text list, lets the player pick one and draws
 * the opponent's shops as a street. ShowWindow() settles which model is in use, on the first show
 * plays the opening and binds the fight button and card clicks, and then draws. onDisplayUI() can
 * run before the opponent is known and fills the lists once heroList is set. The pick lives in two
 * places, the highlighted currentCard and the model's curHeroId, and setSelecteHero() changes them
 * together.
 */
#include "game/arena/pvp/ArenaMatchView.h"

#include <charconv>

#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "game/street/PlayerBudilerView.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Hero = ArenaMatchPlayerCxtData::ArenaHeroCxtData;

namespace {

// Finds the loader_img child inside a frame. A null frame, one that is not a Component or one
// without that child gives null, and the callers then load no picture.
engine::ui::Loader* loaderOf(engine::ui::UiObject* frame) {
    auto* holder = frame ? Bnd::as<engine::ui::Component>(frame) : nullptr;
    return holder ? Bnd::child<engine::ui::Loader>(holder, "loader_img") : nullptr;
}

}  // namespace

// Defined here, where PlayerBudilerView is a complete type, because destroying the unique_ptr that
// holds it requires that.
ArenaMatchView::ArenaMatchView() = default;
ArenaMatchView::~ArenaMatchView() = default;

void ArenaMatchView::SetWindowId() {
    SCRIPT_HOOK(ArenaMatchView, SetWindowId);
    setID(vell::ui::ViewType::ArenaMatch);
}

void ArenaMatchView::InitWindowData() {
    SCRIPT_HOOK(ArenaMatchView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "ArenaMatchPlayer";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ArenaMatchView::InitWindow() {
    SCRIPT_HOOK(ArenaMatchView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !contextData) return;
    engine::runtime::Weak<ArenaMatchView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_fight) ui->btn_fight->setTitle(contextData->fightButtonLabel);
    GameTool::setOptionalLabel(ui->txt_label, contextData->descriptLabel);
}

void ArenaMatchView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaMatchView, ShowWindow, data);
    // The cast gives null for missing data and for another model type; the window then keeps its
    // current model or creates one. A different model replaces the old one, which is disposed of
    // first, while the same model handed in again must stay alive.
    if (auto model = std::dynamic_pointer_cast<ArenaMatchPlayerCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    } else if (!contextData) {
        contextData = std::make_shared<ArenaMatchPlayerCxtData>();
    }
    if (!opened_) {
        opened_ = true;
        auto* ui = view();
        engine::runtime::Weak<ArenaMatchView> self(this);
        playOpening();
        if (ui && ui->btn_fight)
            bindButton(*ui->btn_fight, [self] {
                if (self && self->contextData) self->contextData->reqFight();
            });
        if (ui && ui->list_card)
            ui->list_card->onClickItem().set([self](engine::ui::EventContext& context) {
                // The pointer form of any_cast gives null unless the event data holds exactly a
                // UiObject*, and that stored pointer may itself be null, hence both tests.
                auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
                if (self && item && *item) self->onHeroItemClick(**item);
            });
    }
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void ArenaMatchView::playOpening() {
    SCRIPT_HOOK(ArenaMatchView, playOpening);
    auto* ui = view();
    auto* current = engine::ui::Ui::current();
    if (!ui || !current || !ui->group_top || !ui->group_bottom) return;
    auto& tweens = current->tweens();
    engine::runtime::Weak<ArenaMatchView> self(this);
    // The resting positions are read before anything moves, as they are the targets of the slides.
    // With topY at 0 the top group travels from -54 to 0; then the bottom group rises from the
    // window's lower edge to bottomY, and the button group appears at the end.
    const float topY = ui->group_top->y();
    const float bottomY = ui->group_bottom->y();
    ui->group_bottom->setVisible(false);
    ui->group_top->setY(-54);
    tweens.move(*ui->group_top, {ui->group_top->x(), topY}, 0.3).setLifetime(*ui).onComplete([self, bottomY] {
        // The tween finishes later, so the window and its view are looked up again instead of
        // relying on the outer pointers.
        auto* ui = self ? self->view() : nullptr;
        auto* now = engine::ui::Ui::current();
        if (!ui || !now || !ui->group_bottom) return;
        ui->group_bottom->setVisible(true);
        ui->group_bottom->setY(ui->height());
        if (ui->group_btn) ui->group_btn->setVisible(false);
        now->tweens()
            .move(*ui->group_bottom, {ui->group_bottom->x(), bottomY}, 0.3)
            .setLifetime(*ui)
            .onComplete([self] {
                if (self && self->view() && self->view()->group_btn)
                    self->view()->group_btn->setVisible(true);
            });
    });
}

void ArenaMatchView::onDisplayUI() {
    SCRIPT_HOOK(ArenaMatchView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_msg, contextData->fightMsgLabel);
    if (!contextData->heroList) return;
    auto list = std::make_shared<const std::vector<Hero>>(*contextData->heroList);
    engine::runtime::Weak<ArenaMatchView> self(this);
    if (ui->list_card)
        GameTool::setList<Hero, Bnd::fight::UIHeroCardItem>(
            *ui->list_card, list, [self](int32_t index, Bnd::fight::UIHeroCardItem* item, Hero row) {
                if (self) self->onItemRenderCard(index, item, row);
            });
    if (ui->list_txt)
        GameTool::setList<Hero, Bnd::fight::UIHeroTextItem>(
            *ui->list_txt, list, [self](int32_t index, Bnd::fight::UIHeroTextItem* item, Hero row) {
                if (self) self->onItemRenderText(index, item, row);
            });
    if (!playerBudilerView && contextData->buildeDatas) {
        auto* street = Bnd::as<Bnd::game::UISceneBg>(ui->mc_budiler1);
        if (street) {
            playerBudilerView = std::make_unique<PlayerBudilerView>(street, *contextData->buildeDatas);
            playerBudilerView->onDisplayUI();
        }
    }
}

void ArenaMatchView::onItemRenderCard(int index, Bnd::fight::UIHeroCardItem* item, const Hero& row) {
    SCRIPT_HOOK(ArenaMatchView, onItemRenderCard, index, item, row);
    if (!item || !contextData) return;
    if (auto* loader = loaderOf(item->mc_heroThumb)) loadImge(*loader, row.thumb);
    if (auto* loader = loaderOf(item->mc_heroQuality)) loadImge(*loader, row.qualityIcon);
    // onHeroItemClick() reads this row back from the item to learn which hero was tapped.
    item->setData(row);
    item->setName(std::to_string(index));
    // Gives the highlight back to the picked hero when no card object carries it, for example
    // after the earlier card was destroyed and the weak currentCard became null.
    if (row.heroId == contextData->curHeroId && !currentCard) setSelecteHero(item, row.heroId);
}

void ArenaMatchView::onItemRenderText(int index, Bnd::fight::UIHeroTextItem* item, const Hero& row) {
    SCRIPT_HOOK(ArenaMatchView, onItemRenderText, index, item, row);
    if (!item) return;
    GameTool::setOptionalValue(item->txt_name, row.name);
    GameTool::setOptionalValue(item->txt_value, vell::core::StringFormat::getFashionFormat(row.fashion));
}

void ArenaMatchView::onHeroItemClick(engine::ui::UiObject& item) {
    SCRIPT_HOOK(ArenaMatchView, onHeroItemClick, item);
    const auto* row = std::any_cast<Hero>(&item.data());
    if (!row) return;
    // If the item is not a hero card the cast gives null; the hero is still picked, but without a
    // highlight.
    setSelecteHero(dynamic_cast<Bnd::fight::UIHeroCardItem*>(&item), row->heroId);
}

void ArenaMatchView::setSelecteHero(Bnd::fight::UIHeroCardItem* card, std::int32_t heroId) {
    SCRIPT_HOOK(ArenaMatchView, setSelecteHero, card, heroId);
    // The old card is cleared before the new one is marked. Tapping the selected card again takes
    // it to 0 and back to 1; in the reverse order it would end unselected.
    if (currentCard && currentCard->cSelectType) currentCard->cSelectType->setSelectedIndex(0);
    if (card && card->cSelectType) card->cSelectType->setSelectedIndex(1);
    currentCard = engine::runtime::Weak<Bnd::fight::UIHeroCardItem>(card);
    if (contextData) contextData->curHeroId = heroId;
}

// Maps a name such as "hero2" to a child of the card list; names without "hero" go to the base
// class. For "hero2" the four letters are removed, "2" parses to 2, and a list of 5 children
// accepts 0 to 4. "hero" leaves an empty text, which fails to parse, and "hero2x" stops before its
// end, so both give null.
engine::ui::UiObject* ArenaMatchView::getButton(const std::string& name) const {
    SCRIPT_HOOK(ArenaMatchView, getButton, name);
    const auto at = name.find("hero");
    auto* ui = view();
    if (at == std::string::npos || !ui || !ui->list_card) return UIWindowBase::getButton(name);
    std::string rest = name;
    rest.erase(at, 4);
    int n = -1;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // A name that is not "hero" and a card number names no card.
    if (ec != std::errc() || ptr != rest.data() + rest.size() || n < 0 || n >= ui->list_card->numChildren())
        return nullptr;
    return ui->list_card->getChildAt(n);
}

void ArenaMatchView::DestroyWindow() {
    SCRIPT_HOOK(ArenaMatchView, DestroyWindow);
    auto* ui = view();
    // Card clicks are cleared before the model is disposed of, so a tap cannot reach a released
    // model. The view pointer fetched above is used until the base call, which is why the base
    // goes last.
    if (ui && ui->list_card) ui->list_card->onClickItem().clear();
    if (contextData) contextData->dispose();
    if (ui && ui->btn_fight) unBindButton(*ui->btn_fight);
    if (ui && ui->btn_back) unBindButton(*ui->btn_back);
    contextData.reset();
    if (playerBudilerView) playerBudilerView->dispose();
    playerBudilerView.reset();
    UIWindowBase::DestroyWindow();
}
