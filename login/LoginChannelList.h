#pragma once
// Draws the login-channel rows of the account and switch-account windows into their list.

#include <functional>
#include <memory>
#include <vector>

#include "login/LoginChannelRows.h"

namespace engine::ui {
class List;
}

namespace login {

void showChannelRows(engine::ui::List& list, std::shared_ptr<const std::vector<LoginChannelRow>> rows,
                     std::function<void(const LoginChannelRow&)> onClick);

}  // namespace login
