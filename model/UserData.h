#pragma once
// The player's account record: identity, the header and top-bar values bound to store keys, a few
// plain login values, and one currency entry per currency id. Only the server's pushes write it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Property.h"
#include "net/messages/login.pb.h"

// The currency ids, in the order the record creates them.
enum class UserValueType : std::int64_t {
    Diamond = 1,
    Gold = 2,
    GoldSpeed = 3,
    YunShi = 6,
    Power = 7,
    DungeonValue = 8,
    DungeonScore = 9,
    Dedication = 10,
    UnionExp = 11,
    UnionRiches = 12,
    HeroExp = 13,
    ArenaScore = 17,
    Diamond_RMB = 18,
    Title = 14,
};

// One currency: the last message received for it.
class UserValue {
  public:
    moraline::CurrencyMsg data;

    std::int64_t itemId() const { return data.itemid(); }
    std::int64_t itemNums() const { return data.value(); }
    // itemNums in decimal.
    std::string toString() const { return std::to_string(itemNums()); }
};

class UserData {
  public:
    using Entry = Property<std::shared_ptr<UserValue>>;

    UserData();

    std::int64_t userId = 0;
    std::int32_t lastLoginTime = 0;
    bool online = false;
    std::string addGold;
    std::int32_t addTime = 0;
    std::int32_t loginDayTimes = 0;
    std::shared_ptr<Property<std::string>> nickName;
    std::shared_ptr<Property<std::string>> headIcon;
    std::shared_ptr<Property<std::string>> headFrame;
    std::shared_ptr<Property<std::string>> gold;
    std::shared_ptr<Property<std::int64_t>> fashion;
    std::shared_ptr<Property<std::int32_t>> level;
    std::shared_ptr<Property<std::string>> goldSpeed;
    std::vector<std::shared_ptr<Entry>> userDataList;

    // The amount of the currency; 0 for an id the record has no entry for.
    std::int64_t getUserValue(std::int64_t itemId) const;
    void updateData(const moraline::SyncCurrencyData& info);
    // Replaces the entry of the message's currency (subscribers told), or appends a new entry.
    void updateData(const moraline::CurrencyMsg& data);
    // The logout reset: identity and entries stay, values go back to zero.
    void clear();
};
