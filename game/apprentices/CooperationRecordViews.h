#pragma once
// The records window (the apprentices in business: a row per record, the chosen record side by side)
// and the success window of one cooperation, which calls its opener back when left.

#include <memory>

#include "engine/runtime/Object.h"
#include "game/apprentices/CooperationRecordCxtData.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::apprentice {
class UICooperationItem;
}  // namespace Bnd::apprentice

class EntrepreneurshipAlreadyView : public vell::ui::UIWindowBase {
  public:
    using Row = EntrepreneurshipAlreadyCxtData::ApprenticeIconData;

    std::shared_ptr<EntrepreneurshipAlreadyCxtData> contextData;
    bool isReset = true;
    int count = -1;
    engine::runtime::Weak<Bnd::apprentice::UICooperationItem> curSelItem;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onDisPlayList(int index, engine::ui::UiObject* item, const Row& row);
    void onItemClick(engine::ui::UiObject* item);
    void selecteHero(Bnd::apprentice::UICooperationItem* item, int index, const Row& row);
    void DestroyWindow() override;
};

class EntrepreneurshipSuccessView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<EntrepreneurshipSuccessCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void back() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
