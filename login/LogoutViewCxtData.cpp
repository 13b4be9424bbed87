/*
 * Prepares the switch-account window: initData turns the SDK's login providers into rows, Login
 * acts on the chosen one, and dispose empties the list. Both paths through Login end the current
 * game session through Account, either at once or when the SDK calls back.
 */
#include "login/LogoutViewCxtData.h"

#include <algorithm>
#include <cctype>

#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "login/Account.h"
#include "login/ChannelMgr.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

void LogoutViewCxtData::initData() {
    SCRIPT_HOOK(LogoutViewCxtData, initData);
    title = Language::getText("login_txt_zhxx");
    label1 = Language::getText("login_txt_jg");
    descript1 = Language::getText("login_txt_qhzhts");
    descript2.clear();
    // Cleared before the manager check, so a repeated call adds no duplicates and a missing
    // ChannelMgr leaves an empty list.
    channelList->clear();
    auto* channel = ChannelMgr::getInstance();
    if (!channel) return;
    const std::string current = channel->sdker().getChannelName();
    for (const std::string& provider : channel->sdker().GetLoginServiceProviders()) {
        if (login::sameChannel(provider, "device")) continue;
        const bool isCurrent = provider == current;
        ChannelInfo row;
        row.icon = login::channelIcon(provider);
        // Empty when the channel has no table row; the row is still added.
        const std::string realName = login::channelRealName(provider);
        row.text = isCurrent ? vell::core::StringUtils::replaceAll(Language::getText("login_txt_gcdc"), "{0}",
                                                                   realName)
                             : realName;
        row.channelName = provider;
        row.bindingStatus = isCurrent ? BindingStatus::Yes : BindingStatus::No;
        channelList->push_back(std::move(row));
    }
    // No (0) sorts before Yes (1), so the current channel ends up last and the others keep
    // provider order. Providers "device", "alpha", "beta" with "alpha" current give "beta",
    // "alpha".
    std::stable_sort(channelList->begin(), channelList->end(),
                     [](const ChannelInfo& a, const ChannelInfo& b) {
                         return static_cast<int>(a.bindingStatus) < static_cast<int>(b.bindingStatus);
                     });
}

void LogoutViewCxtData::Login(const std::string& channelName, bool isLogin) {
    SCRIPT_HOOK(LogoutViewCxtData, Login, channelName, isLogin);
    auto* channel = ChannelMgr::getInstance();
    if (!channel) return;
    if (isLogin) {
        // Here channelName is unused: the SDK logs out first, then the game session ends.
        channel->sdker().LoginOut();
        if (auto* account = Account::getInstance()) account->LogOutGame();
        return;
    }
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->showLongTimeLoading();
    // The callback captures nothing and looks its managers up again, so it does not depend on this
    // view-model still existing.
    channel->sdker().Login(channelName, [] {
        if (auto* ui = vell::ui::UIMgr::getInstance()) ui->closeLongTimeLoading();
        if (auto* account = Account::getInstance()) account->LogOutGame();
    });
}

void LogoutViewCxtData::dispose() {
    SCRIPT_HOOK(LogoutViewCxtData, dispose);
    channelList->clear();
    BaseWindowContextData::dispose();
}
