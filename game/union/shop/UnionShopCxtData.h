#pragma once
// The view-model of the union shop: one row per good with its price, limit at the union's level and
// lock, the player's contributions, and the purchase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionShopCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class UnionShopItemStatus : std::int32_t { Lock = 0, CanBuy = 1, LimitBuy = 2 };

    struct UnionShopItemCxtData {
        std::int32_t id = 0;
        std::int32_t itemId = 0;
        std::string buyNum;
        std::int32_t canBuyNum = 0;
        std::int32_t need_contribution = 0;
        std::string itemName;
        std::string itemImg;
        std::string lockDes;
        UnionShopItemStatus status = UnionShopItemStatus::Lock;
    };

    UnionShopCxtData() { initData(); }

    std::string title, label1, label2, hisconstrut, construt;
    std::shared_ptr<std::vector<UnionShopItemCxtData>> shopItemList =
        std::make_shared<std::vector<UnionShopItemCxtData>>();

    void initData() override;
    void OnUIEnable() override;
    void onShopChanged(const std::shared_ptr<std::vector<moraline::UnionShopMsg>>& current);
    void onUnionUserMsgChange(const std::shared_ptr<moraline::SyncUnionUserDataMsg>& current);
    // `id` is the shop row's id, which the request carries.
    void ExchangeUnionItemReq(std::int32_t id);
    void ExchangeUnionItemResp(const moraline::ExchangeUnionItemResp& resp);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;
};
