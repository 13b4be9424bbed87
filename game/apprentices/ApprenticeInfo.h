#pragma once
// The apprentice panel of the training window: redraws from each panel model published in
// "ApprenticeInfoData" and carries the name, train/graduate and travel buttons.

#include <memory>

#include "game/apprentices/ApprenticeInfoCxtData.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/BaiscViewController.h"

class ApprenticeInfo : public vell::ui::BaiscViewController<Bnd::apprentice::UIApprenticeInfo> {
  public:
    enum class PosStatus : int { empty = 0, Notempty = 1 };
    enum class NameStatus : int { hasName = 0, NoName = 1 };
    enum class SeatLockStatus : int { islock = 0, unlock = 1 };
    enum class ChangeName : int { IsFirst = 0, NotFirst = 1 };

    explicit ApprenticeInfo(Bnd::apprentice::UIApprenticeInfo* binding);

    std::shared_ptr<ApprenticeInfoCxtData> cxtData;
    bool isFast = false;

    void initData(std::vector<std::any>) override {}
    void initUI() override;
    void initEvent() override {}
    void onDataChanged(const std::shared_ptr<ApprenticeInfoCxtData>& last,
                       const std::shared_ptr<ApprenticeInfoCxtData>& current, bool first);
    void onDisplayUI() override;
    void onClickBtnTrain(std::int64_t id);
    void onEnergrTimer(const std::any& param);
    void dispose() override;
};
