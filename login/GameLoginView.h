#pragma once
// The user-name and password dialog of the local test login: a known test password logs in with an
// open id made from the user name; the accepted name and password are remembered in protected storage.

#ifdef VELL_TEST_ADAPTER

#include "ui/widgets/BasicMotionUIView.h"

class GameLoginView : public vell::ui::BasicMotionUIView {
  public:
    static constexpr const char* kTitle = "帐号登录";
    static constexpr const char* kWrongPassword = "用户名或密码不正确！";

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void Confirm();
};

#endif
