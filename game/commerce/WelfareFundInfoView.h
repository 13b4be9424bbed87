/*
 * Declares two controllers of the same shape, each tied to its own panel type and to a fund model
 * it shares with others. Construction already runs initData, initUI and initEvent, so a new object
 * is drawn and bound at once. dispose has to run before the object is destroyed, because the model
 * keeps a callback that points to it.
 */
#pragma once
// The growth-fund and fashion-fund pages of the welfare window: the fund's texts, buy button and
// bought state, and its milestones with their claim buttons.

#include <memory>

#include "game/commerce/FundViewCxtData.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/BaiscViewController.h"

class WelfareGrowthFundInfoView : public vell::ui::BaiscViewController<Bnd::welfare::UIWelfareGrowthFundMc> {
  public:
    using Milestone = GrowthFundViewCxtData::GrowthFundData;

    WelfareGrowthFundInfoView(Bnd::welfare::UIWelfareGrowthFundMc* panel,
                              std::shared_ptr<GrowthFundViewCxtData> data);

    // May be null: the methods check it, and the page then draws nothing and sends no claims.
    std::shared_ptr<GrowthFundViewCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDisplayUI() override;
    // Runs for a row when the list renders it, with a record from the copy made at the last draw.
    void onRenderReward(Bnd::welfare::UIgrowthfundItem& row, const Milestone& data);
    void onClickCallBack(const Milestone& data);
    void dispose() override;
};

class WelfareFashionFundInfoView
    : public vell::ui::BaiscViewController<Bnd::welfare::UIWelfareFashionFundMc> {
  public:
    using Milestone = FashionFundViewCxtData::FashionhFundData;

    WelfareFashionFundInfoView(Bnd::welfare::UIWelfareFashionFundMc* panel,
                               std::shared_ptr<FashionFundViewCxtData> data);

    std::shared_ptr<FashionFundViewCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDisplayUI() override;
    // Besides the row's own texts and button, this fills a nested list with the milestone's
    // rewards.
    void onRenderReward(Bnd::welfare::UIFashionFundItem& row, const Milestone& data);
    void onClickCallBack(const Milestone& data);
    void dispose() override;
};
