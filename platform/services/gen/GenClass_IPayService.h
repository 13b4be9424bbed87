#pragma once
// Forwards every operation of IPayService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IPayService.h"

namespace Orrin::Services::Gen {

class GenClass_IPayService : public Parral::Cross::Impl::BaseNativeProxy,
                             public Orrin::Services::IPayService {
  public:
    std::vector<ProductLocalizePrice> getProductLocalizePrice(
        const std::vector<std::string>& productIds) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::vector<ProductLocalizePrice>,
                                                                    std::vector<std::string>>(
            context(), nativeRef, "getProductLocalPrice", productIds);
    }
    std::shared_ptr<Base::Api::IAwaitable<std::string>> Pay(const ClientProduct& p, const Role& r,
                                                            const nlohmann::json& payload) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::string>>, ClientProduct, Role, nlohmann::json>(
            context(), nativeRef, "pay", p, r, payload);
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossBool>> CheckUnconsumedOrder(
        const std::string& productId) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossBool>>, std::string>(
            context(), nativeRef, "checkUnconsumedOrder", productId);
    }
    std::shared_ptr<Base::Api::IAwaitable<std::string>> ConsumeOrder(const std::string& productId) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::string>>, std::string>(context(), nativeRef,
                                                                              "consumeOrder", productId);
    }
};

}  // namespace Orrin::Services::Gen
