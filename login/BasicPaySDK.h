#pragma once
// The skeleton of an older purchase component with empty purchase operations, and its in-app
// purchase client, whose credentials are settings of the build and never logged.

#include <string>
#include <vector>

#include "engine/runtime/Component.h"

class BasicPaySDK : public engine::runtime::Component {
  public:
    // The last initialised instance.
    static inline BasicPaySDK* Instance = nullptr;

    virtual std::string channelName() const;
    virtual int channelCode() const;
    virtual void init();
    virtual void PayRMB(int mId, const std::string& productNo, int areaId);
    virtual void exit();

  protected:
    void onStart() override;
    void onDestroy() override;
};

class IAPSDKClient : public BasicPaySDK {
  public:
    static inline IAPSDKClient* instance = nullptr;

    std::vector<std::string> productInfo;
    // The credentials of the purchase client: settings of the build ("IapAppID", "IapAppKey").
    std::string appID;
    std::string appKey;

    void init() override;
    virtual void OnFinishBuyProduce(const std::string& appStoreID);

  protected:
    void onDestroy() override;
};
