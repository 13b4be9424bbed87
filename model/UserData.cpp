/*
 * Keeps the account's values in two forms: single properties such as gold and level, fetched by
 * store key, and userDataList, with one entry per currency id. The constructor gives both starting
 * values; later currency messages pass through updateData, which refuses a bad count before it
 * touches the list. getUserValue scans that list, and clear zeroes the amounts but keeps the
 * entries.
 */
#include "model/UserData.h"

#include "core/PropertyType.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "net/ServerNumbers.h"

namespace {

constexpr UserValueType kCurrencies[] = {
    UserValueType::Diamond,      UserValueType::Gold,       UserValueType::GoldSpeed,
    UserValueType::YunShi,       UserValueType::Power,      UserValueType::DungeonValue,
    UserValueType::DungeonScore, UserValueType::Dedication, UserValueType::UnionExp,
    UserValueType::UnionRiches,  UserValueType::HeroExp,    UserValueType::ArenaScore,
    UserValueType::Diamond_RMB,  UserValueType::Title,
};

// Builds a new UserValue for each message, so an entry is given a new pointer instead of an edit
// of the stored value.
std::shared_ptr<UserValue> valueOf(const moraline::CurrencyMsg& data) {
    auto value = std::make_shared<UserValue>();
    value->data = data;
    return value;
}

}  // namespace

UserData::UserData()
    : nickName(Property<std::string>::getProperty(PropertyType::nickName)),
      headIcon(Property<std::string>::getProperty(PropertyType::mainHead)),
      headFrame(Property<std::string>::getProperty(PropertyType::mainFrame)),
      gold(Property<std::string>::getProperty(PropertyType::totalGold)),
      fashion(Property<std::int64_t>::getProperty(PropertyType::fashion)),
      level(Property<std::int32_t>::getProperty(PropertyType::level)),
      goldSpeed(Property<std::string>::getProperty(PropertyType::totalGoldSpeed)) {
    headIcon->Value("head_icon_01");
    headFrame->Value("");
    nickName->Value("testNmamamdad112123");
    goldSpeed->Value("10000");
    gold->Value("8888888");
    fashion->Value(0);
    // Going through updateData creates each entry with amount 0, in array order, so Title, id 14,
    // comes last.
    for (UserValueType id : kCurrencies) {
        moraline::CurrencyMsg msg;
        msg.set_itemid(static_cast<std::int32_t>(id));
        msg.set_value(0);
        updateData(msg);
    }
}

std::int64_t UserData::getUserValue(std::int64_t itemId) const {
    SCRIPT_HOOK(UserData, getUserValue, itemId);
    for (const auto& entry : userDataList) {
        if (entry->Value() && entry->Value()->itemId() == itemId) return entry->Value()->itemNums();
    }
    return 0;
}

void UserData::updateData(const moraline::SyncCurrencyData& info) {
    SCRIPT_HOOK_FORM(UserData, updateData, info);
    // Messages apply in order: id 2 sent twice with values 5 and 9 ends at 9, and a refused
    // message does not stop the rest.
    for (const auto& msg : info.data()) updateData(msg);
}

void UserData::updateData(const moraline::CurrencyMsg& data) {
    SCRIPT_HOOK_FORM(UserData, updateData, data);
    // A currency is a count the experience format also reads through a double: one outside
    // 0..2^53 - 1 is refused and the last good value kept.
    namespace server = vell::core::server;
    if (!server::count("CurrencyMsg.value", data.value(), server::kLargestExactInDouble)) return;
    for (const auto& entry : userDataList) {
        if (entry->Value() && entry->Value()->itemId() == data.itemid()) {
            entry->Value(valueOf(data));
            return;
        }
    }
    // The key joins the UserValue prefix and the id, so the entry for id 2 has a key ending in 2.
    auto entry = Entry::getProperty(std::string(PropertyType::UserValue) + std::to_string(data.itemid()));
    entry->Value(valueOf(data));
    userDataList.push_back(entry);
}

void UserData::clear() {
    SCRIPT_HOOK(UserData, clear);
    level->Value(1);
    fashion->Value(0);
    addTime = 0;
    lastLoginTime = 0;
    loginDayTimes = 0;
    addGold.clear();
    gold->Value("0");
    goldSpeed->Value("0");
    for (const auto& entry : userDataList) {
        // Only the amount inside the stored UserValue is overwritten, so the entry keeps its item
        // id and getUserValue still finds it.
        if (entry->Value()) entry->Value()->data.set_value(0);
    }
}
