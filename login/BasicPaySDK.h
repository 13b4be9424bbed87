#pragma once
// The skeleton of an older purchase component with empty purchase operations, and its in-app
// purchase client, whose credentials are settings of the build and never logged.

#include <string>
#include <vector>

#include "engine/runtime/Component.h"

class IAPSDKClient;

class BasicPaySDK : public engine::runtime::Component {
  public:
    // The last initialised instance.
    static BasicPaySDK*& Instance() { return runState().Instance; }

    virtual std::string channelName() const;
    virtual int channelCode() const;
    virtual void init();
    virtual void PayRMB(int mId, const std::string& productNo, int areaId);
    virtual void exit();

  protected:
    void onStart() override;
    void onDestroy() override;

  protected:
    // What the run keeps of these classes.
    struct RunState {
        BasicPaySDK* Instance = nullptr;
        IAPSDKClient* instance = nullptr;
    };
    static RunState& runState();
};

class IAPSDKClient : public BasicPaySDK {
  public:
    static IAPSDKClient*& instance() { return runState().instance; }

    std::vector<std::string> productInfo;
    // The credentials of the purchase client: settings of the build ("IapAppID", "IapAppKey").
    std::string appID;
    std::string appKey;

    void init() override;
    virtual void OnFinishBuyProduce(const std::string& appStoreID);

  protected:
    void onDestroy() override;
};
