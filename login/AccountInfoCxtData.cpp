/*
 * Gathers what the account window shows and carries out what its rows ask for. The texts and a
 * first set of channel rows are filled at once from local data; the platform's list of bound
 * channels then comes through a callback and rebuilds the rows. Binding a channel successfully
 * runs the whole fill again. Callbacks hold the model weakly and check that it is not disposed,
 * since the window may close before they arrive.
 */
#include "login/AccountInfoCxtData.h"

#include <algorithm>

#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "login/Account.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelMgr.h"
#include "login/LoginScreens.h"
#include "model/Data.h"
#include "model/HeadIconLoader.h"

using vell::core::Language;

void AccountInfoCxtData::initData() {
    SCRIPT_HOOK(AccountInfoCxtData, initData);
    auto* channel = ChannelMgr::getInstance();
    std::string display = Language::getText("login_txt_sbh");
    // User type 0 keeps the default text; other types show the name of their channel. A nickname
    // "Ann" with the display text "X" becomes "Ann(X)".
    if (channel && channel->sdker().getUserType() != 0)
        display = login::channelRealName(channel->sdker().getChannelName());
    if (auto* data = Data::getInstance()) {
        const UserData& user = data->userData();
        name = user.nickName->Value() + "(" + display + ")";
        ID = std::to_string(user.userId);
        headId = HeadIconLoader::parseId(user.headIcon->Value(), "account head");
        frameId = HeadIconLoader::parseId(user.headFrame->Value(), "account frame");
    }
    if (auto* area = AreaDataMgr::getInstance()) areaName = area->serverName();
    title = Language::getText("login_txt_zhxx");
    label1 = Language::getText("login_txt_qf");
    descript = Language::getText("login_txt_qhzhts");
    // Draws the rows before the platform has answered, with only the current channel marked as
    // bound, so the window is not empty while it waits.
    onGetBindingList({});
    if (!channel) return;
    std::weak_ptr<BaseWindowContextData> weak = weak_from_this();
    channel->sdker().getBindingList([weak](const std::vector<std::string>& bound) {
        // The lock fails if the model is gone. The disposed check covers a model that is still
        // held somewhere although its window has closed.
        if (auto model = std::static_pointer_cast<AccountInfoCxtData>(weak.lock());
            model && !model->disposed())
            model->onGetBindingList(bound);
    });
}

// Rebuilds the list from scratch, so it can be called repeatedly. With the providers "device", "x"
// and "y", "x" bound and neither being the current channel, the rows are "x" as Yes, "y" as No and
// the switch row as None. Without a channel manager only the switch row remains.
void AccountInfoCxtData::onGetBindingList(const std::vector<std::string>& bound) {
    SCRIPT_HOOK(AccountInfoCxtData, onGetBindingList, bound);
    channelList->clear();
    auto* channel = ChannelMgr::getInstance();
    const std::string current = channel ? channel->sdker().getChannelName() : std::string();
    const auto providers = channel ? channel->sdker().GetLoginServiceProviders() : std::vector<std::string>{};
    for (const std::string& provider : providers) {
        if (provider == "device") continue;
        ChannelInfo row;
        row.icon = login::channelIcon(provider);
        const std::string realName = login::channelRealName(provider);
        // The current channel counts as bound even when the list does not name it, as in the first
        // call with an empty list.
        const bool isBound = std::find(bound.begin(), bound.end(), provider) != bound.end() ||
                             login::sameChannel(provider, current);
        if (isBound) {
            row.text = realName + "(" + Language::getText("login_txt_nyjbd") + ")";
            row.bindingStatus = BindingStatus::Yes;
        } else {
            row.text =
                vell::core::StringUtils::replaceAll(Language::getText("login_txt_qbdzh"), "{0}", realName);
            row.bindingStatus = BindingStatus::No;
        }
        row.channelName = provider;
        channelList->push_back(std::move(row));
    }
    ChannelInfo switchRow;
    switchRow.icon = "ui://enter/register_20";
    switchRow.text = Language::getText("login_txt_qhzh");
    switchRow.bindingStatus = BindingStatus::None;
    channelList->push_back(std::move(switchRow));
    reDrawUI();
}

void AccountInfoCxtData::bindingAccount(const std::string& channelName) {
    SCRIPT_HOOK(AccountInfoCxtData, bindingAccount, channelName);
    auto* channel = ChannelMgr::getInstance();
    if (!channel) return;
    std::weak_ptr<BaseWindowContextData> weak = weak_from_this();
    channel->sdker().BindingAccount(channelName, [weak] {
        // Runs the full fill, because a new binding can change the shown name as well as the rows.
        if (auto model = weak.lock(); model && !model->disposed()) model->initData();
    });
}

void AccountInfoCxtData::LogOut() {
    SCRIPT_HOOK(AccountInfoCxtData, LogOut);
    // Only the switch row: the platform offers no channel besides the device. Asked of the adapter,
    // since the window hides (and this view-model lets go of its rows) first.
    auto* channel = ChannelMgr::getInstance();
    const auto providers = channel ? channel->sdker().GetLoginServiceProviders() : std::vector<std::string>{};
    // std::all_of is true for an empty list, so a missing channel manager or a platform without
    // providers also logs out at once. Any other provider leads to the logout window instead.
    const bool onlyDevice =
        std::all_of(providers.begin(), providers.end(), [](const std::string& p) { return p == "device"; });
    if (onlyDevice) {
        if (auto* account = Account::getInstance()) account->LogOut();
        return;
    }
    login::open(vell::ui::ViewType::LoginOut);
}

void AccountInfoCxtData::dispose() {
    SCRIPT_HOOK(AccountInfoCxtData, dispose);
    // Empties the shared vector in place, so whoever else holds the pointer sees no rows either.
    channelList->clear();
    BaseWindowContextData::dispose();
}
