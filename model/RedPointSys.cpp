/*
 * Keeps red dots as observable records, one per text key, and answers whether a key is lit.
 * Callers name a dot by type, optionally with an id and a sub-index, and getKey turns that into
 * the text key. The private updata overloads do the writing: they create the record on a key's
 * first write and later replace its value on a change. A record is held in datas, which getValue
 * searches, and under propertyKey, where badges subscribe. Read flags take a separate path through
 * the settings store.
 */
#include "model/RedPointSys.h"

#include <array>
#include <charconv>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/storage/SettingsStore.h"
#include "model/Data.h"
#include "ui/framework/FeatureHooks.h"

using vell::core::DebugTool;

namespace {

// Indexed by the numeric value of RedPointType, so the order must follow the enum: Mail is 3 and
// kNames[3] is "Mail". Badges bind to these texts, so renaming one breaks its bindings.
constexpr std::array<std::string_view, 32> kNames = {
    "Activity",
    "Hero",
    "Pet",
    "Mail",
    "Union",
    "Task",
    "MainRoler",
    "FixClothes",
    "Welfare",
    "SevenDay",
    "Vip",
    "ReChargeTimes",
    "Card",
    "GrowthFunds",
    "FashionFunds",
    "Privilege",
    "Arena",
    "Apprentice",
    "PlayAD",
    "PetParadiseReward",
    "MergeReward",
    "travel",
    "UnionApply",
    "UnionDungeon",
    "HeadFrame",
    "PetParadiseSingle",
    "PetParadiseRank",
    "PetParadiseActive",
    "MergeSingle",
    "MergeRank",
    "MergeActive",
    "None",
};

constexpr std::int32_t kPrivilegeCard = 10;

}  // namespace

std::string RedPointSys::getKey(RedPointType type) {
    SCRIPT_HOOK_FORM_STATIC(RedPointSys, getKey, type);
    // A negative type turns into a huge size_t, so one bound check catches both ends; a value
    // outside the table, say 40, gets the key "40".
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? std::string(kNames[index])
                                 : std::to_string(static_cast<std::int32_t>(type));
}

std::string RedPointSys::getKey(RedPointType type, std::int64_t id) {
    SCRIPT_HOOK_FORM_STATIC(RedPointSys, getKey, type, id);
    return getKey(type) + std::to_string(id);
}

std::optional<std::string> RedPointSys::getKey(RedPointType type, std::int64_t id, std::int32_t subIdx) {
    SCRIPT_HOOK_FORM_STATIC(RedPointSys, getKey, type, id, subIdx);
    // Id 12 with subIdx 3 joins to "123" and gives the type's name plus 123. Reading it as a
    // number also drops leading zeros: 0 and 5 join to "05" and end in 5. A negative subIdx puts a
    // minus sign in the middle, where from_chars stops short of the end.
    const std::string joined = std::to_string(id) + std::to_string(subIdx);
    std::int32_t value = 0;
    const char* end = joined.data() + joined.size();
    auto [ptr, ec] = std::from_chars(joined.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        DebugTool::LogError("RedPointSys: the key " + getKey(type) + " " + std::to_string(id) + "," +
                            std::to_string(subIdx) + " is no 32-bit id; refused");
        return std::nullopt;
    }
    return getKey(type) + std::to_string(value);
}

void RedPointSys::updata(RedPointType type, RedPointStatus status) {
    SCRIPT_HOOK_FORM(RedPointSys, updata, type, status);
    updata(getKey(type), status);
}

void RedPointSys::updata(RedPointType type, std::int64_t id, RedPointStatus status) {
    SCRIPT_HOOK_FORM(RedPointSys, updata, type, id, status);
    updata(getKey(type, id), status);
}

void RedPointSys::updata(RedPointType type, std::int64_t id, std::int32_t subIdx, RedPointStatus status) {
    SCRIPT_HOOK_FORM(RedPointSys, updata, type, id, subIdx, status);
    if (auto k = getKey(type, id, subIdx)) updata(*k, status);
}

void RedPointSys::updata(RedPointType type, std::int32_t num) {
    SCRIPT_HOOK_FORM(RedPointSys, updata, type, num);
    updata(getKey(type), num);
}

void RedPointSys::updata(const std::string& k, RedPointStatus status) {
    SCRIPT_HOOK_FORM(RedPointSys, updata, k, status);
    auto it = datas.find(k);
    if (it == datas.end()) {
        // The record is filled before it enters datas, so a getValue made while Value runs does
        // not find the key yet.
        auto entry = Entry::getProperty(propertyKey(k));
        entry->Value(RedPointData{k, status, 0});
        datas.emplace(k, std::move(entry));
        return;
    }
    const RedPointData stored = it->second->Value();
    if (stored.status == status) return;
    // A status write carries the stored count over: {Mail, Hide, 3} set to Show becomes {Mail,
    // Show, 3}.
    it->second->Value(RedPointData{stored.type, status, stored.redPointNum});
}

void RedPointSys::updata(const std::string& k, std::int32_t num) {
    SCRIPT_HOOK_FORM(RedPointSys, updata, k, num);
    // The count decides the status here: 2 shows the dot, 0 or a negative number hides it.
    const RedPointStatus status = toStatus(num > 0);
    auto it = datas.find(k);
    if (it == datas.end()) {
        auto entry = Entry::getProperty(propertyKey(k));
        entry->Value(RedPointData{k, status, num});
        datas.emplace(k, std::move(entry));
        return;
    }
    const RedPointData stored = it->second->Value();
    if (stored.redPointNum == num) return;
    it->second->Value(RedPointData{stored.type, status, num});
}

void RedPointSys::checkPrivilegeRedPoint() {
    SCRIPT_HOOK(RedPointSys, checkPrivilegeRedPoint);
    bool show = false;
    const auto& owned = vell::ui::FeatureHooks::current().ownedAmount;
    if (const auto* items = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>()) {
        for (const auto& row : *items) {
            if (row.item_type() != kPrivilegeCard) continue;
            // Amounts arrive as text, so an empty string, "0" and a leading minus each count as
            // not owned, while "3" lights the dot. Without the hook or the table, show stays false
            // and the dot is written as hidden.
            const std::string count = owned ? owned(row.id()) : std::string();
            if (!count.empty() && count != "0" && count[0] != '-') {
                show = true;
                break;
            }
        }
    }
    updata(RedPointType::Privilege, toStatus(show));
}

bool RedPointSys::getValue(std::string_view k) const {
    SCRIPT_HOOK_FORM(RedPointSys, getValue, k);
    auto it = datas.find(k);
    return it != datas.end() && it->second->Value().status == RedPointStatus::Show;
}

bool RedPointSys::getValue(const std::vector<std::string>& keys) const {
    SCRIPT_HOOK_FORM(RedPointSys, getValue, keys);
    for (const auto& k : keys)
        if (!getValue(std::string_view(k))) return false;
    return true;
}

bool RedPointSys::getValue(RedPointType type) const {
    SCRIPT_HOOK_FORM(RedPointSys, getValue, type);
    return getValue(std::string_view(getKey(type)));
}

bool RedPointSys::getValue(RedPointType type, std::int32_t id) const {
    SCRIPT_HOOK_FORM(RedPointSys, getValue, type, id);
    return getValue(std::string_view(getKey(type, id)));
}

bool RedPointSys::getValue(RedPointType type, std::int32_t id, std::int32_t subIdx) const {
    SCRIPT_HOOK_FORM(RedPointSys, getValue, type, id, subIdx);
    const auto k = getKey(type, id, subIdx);
    return k && getValue(std::string_view(*k));
}

std::string RedPointSys::readKey(const std::string& activityId) {
    const Data* data = Data::getInstance();
    // User 7 and activity "12" give "7ActivityReadStatus12"; with no Data instance the user part
    // is 0.
    return std::to_string(data ? data->userData().userId : 0) + std::string(key) + activityId;
}

void RedPointSys::setRead(const std::string& activityId) {
    SCRIPT_HOOK_STATIC(RedPointSys, setRead, activityId);
    vell::core::settingsStore().setInt(readKey(activityId), 1);
}

bool RedPointSys::getRead(const std::string& activityId) {
    SCRIPT_HOOK_STATIC(RedPointSys, getRead, activityId);
    // Presence alone means read; the stored 1 is not looked at, so writing 0 would not unset the
    // flag.
    return vell::core::settingsStore().hasKey(readKey(activityId));
}

void RedPointSys::clear() {
    SCRIPT_HOOK(RedPointSys, clear);
    Entry::clear();
    datas.clear();
    BaseNet::clear();
}
