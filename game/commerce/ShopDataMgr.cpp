/*
 * Keeps the latest message of three kinds in shared property entries. initEvent fetches the
 * entries and registers the message names, eventMethods ties each name to its handler, and each
 * handler stores a copy of its message. initEvent has to run before the handlers and clear, which
 * use the entries it fetched.
 */
#include "game/commerce/ShopDataMgr.h"

#include "content/ProtoDatabase.h"
#include "engine/script/MethodHooks.h"
#include "net/Event.h"

void ShopDataMgr::initEvent() {
    SCRIPT_HOOK(ShopDataMgr, initEvent);
    shopData = MsgEntry<moraline::SyncShopDataMsg>::getProperty(kShopData);
    discountShopData = MsgEntry<moraline::SyncDiscountShopDataMsg>::getProperty("discountshopdata");
    discountShopUserData =
        MsgEntry<moraline::SyncDiscountShopUserDataMsg>::getProperty("discountshopuserdata");
    // Each string is given both as the event and as the method name, so it must match a name in
    // eventMethods exactly.
    for (const char* name : {"SyncShopDataMsg", "SyncDiscountShopDataMsg", "SyncDiscountShopUserDataMsg"})
        vell::core::Event::registerIn(name, *this, name);
}

const vell::core::MethodTable& ShopDataMgr::eventMethods() const {
    using vell::core::method;
    // Built at the first call and kept from then on, so the returned reference stays valid.
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(),
        {method("SyncShopDataMsg", &ShopDataMgr::SyncShopDataMsg),
         method("SyncDiscountShopDataMsg", &ShopDataMgr::SyncDiscountShopDataMsg),
         method("SyncDiscountShopUserDataMsg", &ShopDataMgr::SyncDiscountShopUserDataMsg)});
    return table;
}

const vellGameData::TC_SHOP* ShopDataMgr::getConfig(int id) {
    SCRIPT_HOOK_STATIC(ShopDataMgr, getConfig, id);
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SHOP>(id);
}

void ShopDataMgr::SyncShopDataMsg(const moraline::SyncShopDataMsg& msg) {
    SCRIPT_HOOK(ShopDataMgr, SyncShopDataMsg, msg);
    // A new object is stored for each push, so a reader still holding the previous message doesn't
    // see it change under it.
    shopData->Value(std::make_shared<moraline::SyncShopDataMsg>(msg));
}

void ShopDataMgr::SyncDiscountShopDataMsg(const moraline::SyncDiscountShopDataMsg& msg) {
    SCRIPT_HOOK(ShopDataMgr, SyncDiscountShopDataMsg, msg);
    discountShopData->Value(std::make_shared<moraline::SyncDiscountShopDataMsg>(msg));
}

void ShopDataMgr::SyncDiscountShopUserDataMsg(const moraline::SyncDiscountShopUserDataMsg& msg) {
    SCRIPT_HOOK(ShopDataMgr, SyncDiscountShopUserDataMsg, msg);
    discountShopUserData->Value(std::make_shared<moraline::SyncDiscountShopUserDataMsg>(msg));
}

// The held message is emptied in place before the entry is set to null, so a reader that kept the
// pointer loses the data as well. An entry that is already null skips the first step.
void ShopDataMgr::clear() {
    SCRIPT_HOOK(ShopDataMgr, clear);
    // The discount entries are kept.
    if (auto current = shopData->Value()) current->clear_data();
    shopData->Value(nullptr);
    BaseNet::clear();
}
