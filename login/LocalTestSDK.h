#pragma once
// The local test adapter (test builds only): logs in with an open id typed into the local login
// window and keeps it between starts; everything else keeps the base's neutral defaults.

#ifdef VELL_TEST_ADAPTER

#include "login/BaseSDK.h"

class LocalTestSDK : public BaseSDK {
  public:
    using BaseSDK::Login;
    using BaseSDK::LoginToGameServer;

    std::string getChannelName() override;
    void showLoginView() override;
    void LoginToGameServer(const std::string& openId) override;
    void initEvent() override;
};

#endif
