#pragma once
// Forwards every operation of IGatewayService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IGatewayService.h"

namespace Orrin::Services {

class GenClass_IGatewayService : public Parral::Cross::Impl::BaseNativeProxy, public IGatewayService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<GatewayRespondInfo>> Distribute(
        const GatewayRequestInfo& info) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<GatewayRespondInfo>>, GatewayRequestInfo>(
            context(), nativeRef, "distribute", info);
    }
    std::shared_ptr<Base::Api::IAwaitable<GatewayRespondInfo>> DistributeTo(
        const GatewayRequestInfo& info, const std::string& regionName) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<GatewayRespondInfo>>, GatewayRequestInfo, std::string>(
            context(), nativeRef, "distributeTo", info, regionName);
    }
    std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>> GetRegionList() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>>>(context(), nativeRef,
                                                                              "getRegionList");
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> ChooseRegion(
        const std::string& region) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>, std::string>(
            context(), nativeRef, "chooseRegion", region);
    }
    RegionInfo GetCurrentRegion() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<RegionInfo>(context(), nativeRef,
                                                                                "getCurrentRegion");
    }
};

}  // namespace Orrin::Services
