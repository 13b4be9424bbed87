#pragma once
// The bridge's contact with the activity's Java side: synchronous calls, releases deferred to the
// main thread, and the per-frame pump of the messages Java queued for the game.

#include <memory>
#include <vector>

#include "engine/java/JavaActivity.h"
#include "platform/cross/CrossContext.h"
#include "platform/cross/Interfaces.h"

namespace Parral::Platform {

class AndroidRemotePlatformOld : public Cross::Api::IRemotePlatform {
  public:
    // Takes the current activity and adds the message pump to the runner.
    AndroidRemotePlatformOld();
    explicit AndroidRemotePlatformOld(engine::java::JavaActivity* activity);
    ~AndroidRemotePlatformOld() override;

    static std::shared_ptr<Cross::Export::DelegateCrossFacade> Create(
        std::vector<Cross::Export::ProxyMap> serviceMap);

    std::optional<std::string> Invoke(std::int64_t funcRef, const std::string& funcName,
                                      const Cross::ArgTexts& args) override;
    // Deferred: the Java call happens in the runner's next run.
    void UnRef(std::int64_t objRef) override;
    void SetLocalPlatform(Cross::Api::ILocalPlatform* localPlatform) override {
        LocalPlatform = localPlatform;
    }

    Cross::Api::ILocalPlatform* LocalPlatform = nullptr;

  private:
    bool pump();

    engine::java::JavaActivity* activity_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Parral::Platform
