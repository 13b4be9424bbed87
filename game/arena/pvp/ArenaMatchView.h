/*
 * Declares a window that keeps its state in a shared context object and renders cards and text
 * lines through separate per-row callbacks. Each of those takes the row's index, its item and its
 * data, and setSelecteHero takes a card together with a hero id.
 */
#pragma once
// The arena match: the opponent's street, one card and one text line per offered hero, and the
// fight button that enters the round with the picked hero.

#include <memory>
#include <string>

#include "game/arena/pvp/ArenaMatchPlayerCxtData.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UIWindowBase.h"

class PlayerBudilerView;

class ArenaMatchView : public vell::ui::UIWindowBase {
  public:
    using Hero = ArenaMatchPlayerCxtData::ArenaHeroCxtData;

    ArenaMatchView();
    // Defined out of line, because unique_ptr needs the complete PlayerBudilerView to delete it
    // and this header only forward declares it.
    ~ArenaMatchView() override;

    std::shared_ptr<ArenaMatchPlayerCxtData> contextData;
    std::unique_ptr<PlayerBudilerView> playerBudilerView;
    // Held weakly, so a card that has been destroyed reads as empty instead of leaving a dangling
    // pointer.
    engine::runtime::Weak<Bnd::fight::UIHeroCardItem> currentCard;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onItemRenderCard(int index, Bnd::fight::UIHeroCardItem* item, const Hero& row);
    void onItemRenderText(int index, Bnd::fight::UIHeroTextItem* item, const Hero& row);
    void onHeroItemClick(engine::ui::UiObject& item);
    void setSelecteHero(Bnd::fight::UIHeroCardItem* card, std::int32_t heroId);
    engine::ui::UiObject* getButton(const std::string& name) const override;
    void DestroyWindow() override;

  private:
    Bnd::fight::UIArenaMatchPlayer* view() const { return getUI<Bnd::fight::UIArenaMatchPlayer>(); }
    void playOpening();
    bool opened_ = false;
};
