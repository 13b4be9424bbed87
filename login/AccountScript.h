#pragma once
// What scripts see of the login controller: its instance and the ways in and back that the Lua layer
// may call; each is replaceable under "Account.<member>".

#include "engine/script/ScriptClass.h"
#include "login/Account.h"

template <>
struct engine::script::ScriptClass<Account> {
    static constexpr const char* name = "Account";
    static constexpr const char* hook = "Account";
    template <class D>
    static void members(D& d) {
        d.value("getInstance", [] { return Account::getInstance(); });
        d.method("loginToHttp", &Account::loginToHttp);
        d.method("AutoLogin", &Account::AutoLogin);
        d.method("AutoReConnect", &Account::AutoReConnect);
        d.method("closeNet", &Account::closeNet);
        d.method("gotoLoginView", &Account::gotoLoginView);
        d.method("Forbiddden", &Account::Forbiddden);
        d.method("LoginOtherPlace", &Account::LoginOtherPlace);
        d.method("sendHeart", &Account::sendHeart);
    }
};
