#pragma once
// The order query's view-model: its title and the captions of its two tabs. No source supplies
// order records, so the lists stay empty.

#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

class OrderDetailViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct OrderItemData {
        std::string number;
        std::string rechargeTime;
        std::string rechargeMoney;
    };

    OrderDetailViewCxtData() { initData(); }

    std::string title;
    std::string label1;
    std::string label2;
    std::string label3;
    std::string label4;
    std::string label5;
    std::vector<OrderItemData> orderItems;

    void initData() override;
};
