#pragma once
// The training window: the seat tiles (a last tile buys a seat), the selected apprentice's portrait
// and the apprentice panel; hosts the level-up particles in heroUpEffect.

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/ui/Events.h"
#include "game/apprentices/ApprenticeInfo.h"
#include "game/apprentices/ApprenticeTrainCxtData.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::apprentice {
class UIApprenticeTrainView;
class UIApprentIconItem;
}  // namespace Bnd::apprentice

class ApprenticeTrainView : public vell::ui::UIWindowBase {
  public:
    enum class HeroStatus : int { empty = 0, waitName = 1, level = 2, graduation = 3 };
    static constexpr int kBuyPage = 4;

    std::shared_ptr<ApprenticeTrainCxtData> contextData;
    std::unique_ptr<ApprenticeInfo> infoView;
    int count = -1;
    engine::runtime::Weak<Bnd::apprentice::UIApprentIconItem> curSelItem;
    // The tile-click handler of list_hero.
    std::function<void(engine::ui::EventContext&)> onApprenticeClick;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void onDisPlayList(int index, engine::ui::UiObject* item,
                       const ApprenticeTrainCxtData::ApprenticeIcon& tile);
    void clickApprenticeCB(engine::ui::EventContext& context);
    // A click on a tile: the buy tile asks for the new seat's price, a seat tile selects its seat.
    void setApprenticeData(Bnd::apprentice::UIApprentIconItem* item,
                           const ApprenticeTrainCxtData::ApprenticeIcon& tile);
    void selecteHero(Bnd::apprentice::UIApprentIconItem* item, int pos);
    void back() override;
    void HideWindowDirectly() override;
    void DestroyWindow() override;
    engine::ui::UiObject* getButton(const std::string& name) const override;

  private:
    Bnd::apprentice::UIApprenticeTrainView* view() const;
    // Selects the chosen tile in the list as well, so that one tile looks chosen.
    void showChosenInList();
};
