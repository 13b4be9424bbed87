#pragma once
// The top bar above the street: gold, gold speed, diamonds and paid diamonds, with the buttons to
// exchange and to recharge.

#include <memory>
#include <string>

#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BaiscViewController.h"
#include "ui/framework/UIWindowBase.h"

class UserValue;

class TopBarView : public vell::ui::BaiscViewController<Bnd::common::UITopBarMc> {
  public:
    explicit TopBarView(Bnd::common::UITopBarMc* bar);

    void initData(std::vector<std::any>) override {}
    void initUI() override;
    void initEvent() override {}
    void onTotalGoldSpeedChanged(const std::string& last, const std::string& current, bool isFirst);
    void dispose() override;
};

class GameTopBarView : public vell::ui::UIWindowBase {
  public:
    std::unique_ptr<TopBarView> topBar;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void adapterUI() override;
    void DestroyWindow() override;
    void close() override;
};
