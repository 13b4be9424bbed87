#pragma once
// The rows of the account and switch-account windows share their record and their lookups of the
// login-channel table (by the lower-cased channel name).

#include <string>
#include <string_view>

// The binding status of a row: not bound (or not current), bound (or current), the switch row.
enum class BindingStatus { No = 0, Yes = 1, None = 2 };

struct LoginChannelRow {
    std::string icon;
    std::string text;
    BindingStatus bindingStatus = BindingStatus::No;
    std::string channelName;
    std::string textName;
};

namespace login {

// The display name of a login channel; empty without a table row.
std::string channelRealName(std::string_view channelName);
// The icon path of a login channel; empty without a table row.
std::string channelIcon(std::string_view channelName);
// Whether two channel names are the same ignoring case.
bool sameChannel(std::string_view a, std::string_view b);

}  // namespace login
