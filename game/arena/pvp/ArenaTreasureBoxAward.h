/*
 * Pairs a model with its window. The view passes a tap to the model as an index and a request; the
 * model receives the answer, rebuilds its rows and asks for a redraw, and the view draws from
 * those rows.
 */
#pragma once
// The arena's reward boxes: six closed boxes; the picked one asks the server for its reward and opens
// on it, the five others open on rewards drawn for show from the configured pool.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/arena.pb.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class ArenaTreasureBoxAwardCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The values of both enums are passed as page indexes to the item's controllers, so they must
    // keep matching the pages of the UI component.
    enum class BoxStatus : std::int32_t { IsLock = 0, IsOpen = 1 };
    enum class HasHero : std::int32_t { has = 0, no = 1 };

    // One box as drawn. A copy also travels as the list item's data and comes back at the tap.
    struct BoxRewardCxtData {
        std::int32_t idx = 0;
        std::string itemImg;
        std::string littleImg;
        std::string itemNum = "0";
        std::string itemName;
        BoxStatus status = BoxStatus::IsLock;
        HasHero chasHero = HasHero::has;
    };

    // Member defaults are set before this body runs, so InitBox already sees boxNum as 6.
    ArenaTreasureBoxAwardCxtData(std::int32_t heroNo, std::function<void()> clickok) {
        initData(heroNo, std::move(clickok));
    }

    std::int32_t boxNum = 6;
    std::int32_t targretItemId = 0;
    std::string targretItemNum;
    // 0 means that no hero is shown with the reward.
    std::int32_t targretHeroNo = 0;
    std::string txt_cj;
    std::string txt_xzyglhdk;
    std::int32_t curSelectIndex = 0;
    std::vector<BoxRewardCxtData> boxRewardCxtDatas;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroNo, std::function<void()> clickok);
    void InitBox();
    void GetBoxRewardReq();
    void GetBoxRewardResp(const moraline::GetBoxRewardResp& answer);
    void SetCurItemInfo(std::int32_t curIdx);
    void SetOtherBoxReward(std::int32_t curIdx);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class ArenaTreasureBoxAwardView : public vell::ui::BasicMotionUIView {
  public:
    using Box = ArenaTreasureBoxAwardCxtData::BoxRewardCxtData;

    // May be null before the first showing and after DestroyWindow.
    std::shared_ptr<ArenaTreasureBoxAwardCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onDisplayReward(int idx, Bnd::dungeon::UIRewardBox* item, const Box& row);
    void onItemClick(engine::ui::UiObject& item);
    void hide() override;
    void DestroyWindow() override;

  private:
    Bnd::dungeon::UIArenaTreasureBoxAwardView* view() const {
        return getUI<Bnd::dungeon::UIArenaTreasureBoxAwardView>();
    }
};
