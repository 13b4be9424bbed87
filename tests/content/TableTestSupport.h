// Shared pieces of the config-table tests: the key rules of the tables they use and a table-file
// source whose asynchronous reads complete when the test says.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_CHANNEL.pb.h"
#include "content/tables/TC_CHANNELCONFIG.pb.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "content/tables/TC_LOGIN_REWARD.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "content/tables/TC_SYSTEM_PROMPT.pb.h"
#include "content/tables/TC_VEHICLE.pb.h"
#include "content/tables/TC_VIP.pb.h"

namespace vell::test {

inline void registerTestTables(content::TableRegistry& r) {
    using namespace vellGameData;
    using namespace vell::content;
    r.add<TC_ITEM, TC_ITEM_ARRAY>(keyInt(&TC_ITEM::id));
    r.add<TC_PET, TC_PET_ARRAY>(keyInt(&TC_PET::pet_id));
    r.add<TC_LOGIN_REWARD, TC_LOGIN_REWARD_ARRAY>(keyInt(&TC_LOGIN_REWARD::login_days));
    r.add<TC_VIP, TC_VIP_ARRAY>(keyInt(&TC_VIP::level));
    r.add<TC_LANGUAGE, TC_LANGUAGE_ARRAY>(keyText(&TC_LANGUAGE::key_language));
    r.add<TC_CONFIG_ENV_SET, TC_CONFIG_ENV_SET_ARRAY>(keyText(&TC_CONFIG_ENV_SET::env_key));
    r.add<TC_CHANNELCONFIG, TC_CHANNELCONFIG_ARRAY>(keyText(&TC_CHANNELCONFIG::code));
    r.add<TC_CHANNEL, TC_CHANNEL_ARRAY>(keyLowerText(&TC_CHANNEL::name));
    r.add<TC_VEHICLE, TC_VEHICLE_ARRAY>(noKey());
    r.add<TC_SYSTEM_PROMPT, TC_SYSTEM_PROMPT_ARRAY>(keyInt(&TC_SYSTEM_PROMPT::id));
}

// Files by resource path; asynchronous reads wait in a queue until complete() runs them.
class FakeTableSource : public content::TableFileSource {
  public:
    std::map<std::string, std::string> files;

    std::optional<std::string> readText(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    void readTextAsync(const std::string& path,
                       std::function<void(std::optional<std::string>)> done) override {
        pending.push_back({path, std::move(done)});
    }
    // Completes the pending read at `index` (in start order).
    void complete(std::size_t index) {
        auto p = std::move(pending.at(index));
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        p.done(readText(p.path));
    }
    void completeAll() {
        while (!pending.empty()) complete(0);
    }

    struct Pending {
        std::string path;
        std::function<void(std::optional<std::string>)> done;
    };
    std::deque<Pending> pending;
};

template <class Table>
std::string encodeTable(const Table& table) {
    std::string out;
    table.SerializePartialToString(&out);
    return out;
}

}  // namespace vell::test
