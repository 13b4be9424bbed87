#pragma once
// VIP levels, cards and funds.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "core/Property.h"
#include "core/TimeCounter.h"
#include "net/BaseNet.h"
#include "net/messages/shop.pb.h"

enum class PrivilegeType : std::int32_t { QuickJoury = 3, QuickTrain = 4 };

class VipDataMgr : public BaseNetSingleton<VipDataMgr> {
  public:
    void initEvent() override { vipLevel = Property<int>::getProperty("vipLevel"); }

    std::shared_ptr<Property<int>> vipLevel;

    // The kinds of a privilege_type text: the number before the first ',' of each ';' entry.
    static std::vector<std::int32_t> privilegeTypes(std::string_view text) {
        std::vector<std::int32_t> types;
        for (auto entry : vell::content::splitText(text, ';'))
            if (auto type = vell::content::parseInt32(entry.substr(0, entry.find(','))))
                types.push_back(*type);
        return types;
    }
    // Whether a privilege of the player's cards that has not expired grants `type`.
    static bool hasPrivilege(PrivilegeType type) {
        const auto& cards =
            Property<std::shared_ptr<moraline::SyncPrivilegeMsg>>::getProperty("privilege_card_info")
                ->Value();
        if (!cards) return false;
        const std::int64_t now = vell::core::TimeCounter::now();
        for (const auto& card : cards->privilegedata()) {
            if (card.expiretime() <= now) continue;
            const auto* row =
                vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PRIVILEGE>(
                    card.id());
            if (!row) continue;
            for (auto kind : privilegeTypes(row->privilege_type()))
                if (kind == static_cast<std::int32_t>(type)) return true;
        }
        return false;
    }
};
