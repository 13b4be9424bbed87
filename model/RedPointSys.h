#pragma once
// The red-dot store: one observable record per key ("RedPiontData" + key) that every feature lights
// and clears, and the per-user read flags of the activity windows.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "net/BaseNet.h"

enum class RedPointType : std::int32_t {
    Activity = 0,
    Hero = 1,
    Pet = 2,
    Mail = 3,
    Union = 4,
    Task = 5,
    MainRoler = 6,
    FixClothes = 7,
    Welfare = 8,
    SevenDay = 9,
    Vip = 10,
    ReChargeTimes = 11,
    Card = 12,
    GrowthFunds = 13,
    FashionFunds = 14,
    Privilege = 15,
    Arena = 16,
    Apprentice = 17,
    PlayAD = 18,
    PetParadiseReward = 19,
    MergeReward = 20,
    travel = 21,
    UnionApply = 22,
    UnionDungeon = 23,
    HeadFrame = 24,
    PetParadiseSingle = 25,
    PetParadiseRank = 26,
    PetParadiseActive = 27,
    MergeSingle = 28,
    MergeRank = 29,
    MergeActive = 30,
    None = 31,
};

enum class RedPointStatus : std::int32_t { Hide = 0, Show = 1 };

inline RedPointStatus toStatus(bool show) {
    return show ? RedPointStatus::Show : RedPointStatus::Hide;
}

// The value under one key; `type` is empty in a record that was never written.
struct RedPointData {
    std::string type;
    RedPointStatus status = RedPointStatus::Hide;
    std::int32_t redPointNum = 0;
};

class RedPointSys : public BaseNetSingleton<RedPointSys> {
  public:
    using Entry = Property<RedPointData>;
    static constexpr std::string_view key = "ActivityReadStatus";
    static constexpr std::string_view kPropertyKey = "RedPiontData";

    // The keys written since the last clear.
    std::map<std::string, std::shared_ptr<Entry>, std::less<>> datas;

    static std::string getKey(RedPointType type);
    static std::string getKey(RedPointType type, std::int64_t id);
    // The digits of id and subIdx joined and read as a signed 32-bit integer; none (logged) when they
    // are no such integer (too large, or a negative subIdx).
    static std::optional<std::string> getKey(RedPointType type, std::int64_t id, std::int32_t subIdx);
    // The store key the badges listen on.
    static std::string propertyKey(std::string_view redKey) {
        return std::string(kPropertyKey) + std::string(redKey);
    }

    void updata(RedPointType type, RedPointStatus status);
    void updata(RedPointType type, std::int64_t id, RedPointStatus status);
    void updata(RedPointType type, std::int64_t id, std::int32_t subIdx, RedPointStatus status);
    void updata(RedPointType type, std::int32_t num);
    // "Privilege" shows while the bag holds a privilege card (an item of type 10).
    void checkPrivilegeRedPoint();

    bool getValue(std::string_view key) const;
    // Every key shown; true for an empty list.
    bool getValue(const std::vector<std::string>& keys) const;
    bool getValue(RedPointType type) const;
    bool getValue(RedPointType type, std::int32_t id) const;
    bool getValue(RedPointType type, std::int32_t id, std::int32_t subIdx) const;

    // The read flag of an activity kind or activity id, kept per user in the settings store.
    static void setRead(const std::string& activityId);
    static bool getRead(const std::string& activityId);

    void clear() override;

  private:
    void updata(const std::string& key, RedPointStatus status);
    void updata(const std::string& key, std::int32_t num);
    static std::string readKey(const std::string& activityId);
};
