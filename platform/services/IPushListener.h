#pragma once
// Implemented by the caller of IPushService::ConnectPush; the Java side calls it by its method names.

#include <string>

#include "platform/cross/DefaultConverter.h"
#include "platform/cross/MethodTable.h"

namespace Orrin::Services {

class IPushListener {
  public:
    static std::string CrossName() { return "Orrin.Services.IPushListener"; }
    static const Parral::Cross::MethodTable& CrossMethods() {
        static const Parral::Cross::MethodTable table{
            {{"onConnect", Parral::Cross::exportMethod<&IPushListener::onConnect>()},
             {"onDisconnect", Parral::Cross::exportMethod<&IPushListener::onDisconnect>()},
             {"onRespond", Parral::Cross::exportMethod<&IPushListener::onRespond>()}}};
        return table;
    }
    virtual ~IPushListener() = default;
    virtual void onConnect() = 0;
    virtual void onDisconnect() = 0;
    virtual void onRespond(std::string ret) = 0;
};

}  // namespace Orrin::Services
