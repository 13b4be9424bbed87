#pragma once
// The player's header card: head icon in its frame, nickname, fashion value, VIP level and the
// sparkle telling that the next role title can be taken.

#include <memory>

#include "game/street/UserCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class UserInfoView : public vell::ui::BaiscViewController<Bnd::game::UIUserInfoMc> {
  public:
    std::shared_ptr<UserCxtData> contextData;

    UserInfoView(Bnd::game::UIUserInfoMc* ui, std::shared_ptr<UserCxtData> data);
    // The shared view-model no longer redraws a card that is gone.
    ~UserInfoView() override;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override {}
    void onDisplayUI() override;
    void dispose() override;
};
