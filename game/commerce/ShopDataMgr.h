#pragma once
// The shop: the bought counts of the single goods and the discount shop's pushes, kept in store
// entries as the server pushes them.

#include <memory>

#include "content/tables/TC_SHOP.pb.h"
#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/shop.pb.h"

class ShopDataMgr : public BaseNetSingleton<ShopDataMgr> {
  public:
    template <class M>
    using MsgEntry = Property<std::shared_ptr<M>>;

    static constexpr const char* kShopData = "shop_data_normal";

    std::shared_ptr<MsgEntry<moraline::SyncShopDataMsg>> shopData;
    std::shared_ptr<MsgEntry<moraline::SyncDiscountShopDataMsg>> discountShopData;
    std::shared_ptr<MsgEntry<moraline::SyncDiscountShopUserDataMsg>> discountShopUserData;

    static const vellGameData::TC_SHOP* getConfig(int id);

    void SyncShopDataMsg(const moraline::SyncShopDataMsg& msg);
    void SyncDiscountShopDataMsg(const moraline::SyncDiscountShopDataMsg& msg);
    void SyncDiscountShopUserDataMsg(const moraline::SyncDiscountShopUserDataMsg& msg);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;
};
