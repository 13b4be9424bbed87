/*
 * Declares the purchase path: local prices by product id, payment, then the check for unconsumed
 * orders and their consumption. The price query returns directly, and the other calls are
 * awaitable.
 */
#pragma once
// The platform SDK's "PayService" service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Promise.h"
#include "platform/services/Records.h"

namespace Orrin::Services {

class IPayService {
  public:
    static std::string CrossName() { return "Orrin.Services.IPayService"; }
    static constexpr const char* NativeAlias = "PayService";
    // The first pair differs in more than case: getProductLocalPrice stands for
    // getProductLocalizePrice, which also starts in lower case in C++.
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"getProductLocalPrice", "getProductLocalizePrice"},
            {"pay", "Pay"},
            {"checkUnconsumedOrder", "CheckUnconsumedOrder"},
            {"consumeOrder", "ConsumeOrder"},
        };
    }

    virtual ~IPayService() = default;
    // Each price carries its own ProductId, so match results by id and not by their position in
    // the request.
    virtual std::vector<ProductLocalizePrice> getProductLocalizePrice(
        const std::vector<std::string>& productIds) = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<std::string>> Pay(const ClientProduct& p, const Role& r,
                                                                    const nlohmann::json& payload) = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossBool>> CheckUnconsumedOrder(
        const std::string& productId) = 0;
    // Works on a product id, as the check above does, and not on an order id.
    virtual std::shared_ptr<Base::Api::IAwaitable<std::string>> ConsumeOrder(
        const std::string& productId) = 0;
};

}  // namespace Orrin::Services
