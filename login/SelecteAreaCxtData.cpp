/*
 * Turns the server list into named groups for the select screen. initData watches the AreaInfoList
 * property, onAreaChange builds the groups from the first list that arrives and asks for a redraw,
 * and groupsOf does the sorting into groups. The groups share their entry vectors through
 * pointers, so dispose empties them for every holder.
 */
#include "login/SelecteAreaCxtData.h"

#include <fmt/format.h>

#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/PropertyType.h"
#include "engine/script/MethodHooks.h"

namespace {

// Marks the server as current when its id equals `chosen`, the list's default server.
ArenInfo entryOf(const ServerInfo& server, std::int64_t chosen) {
    ArenInfo entry;
    entry.status = static_cast<AreaStatus>(server.status);
    entry.statusLabel = ArenInfo::getStatuText(entry.status);
    entry.name = server.serverName;
    entry.serverUrl = server.gameUrl;
    entry.serverId = server.serverId;
    entry.isNew = server.isNewServer;
    entry.isCur = server.serverId == chosen;
    return entry;
}

// The numbers are 1-based positions in the list, not server ids.
std::string rangeName(int firstPosition, int lastPosition) {
    return fmt::format("S{}-S{}", firstPosition, lastPosition);
}

}  // namespace

// A server on which the player has a role appears twice: in the own group, with level and head,
// and in its range.
std::vector<AreaBigInfo> SelecteAreaCxtData::groupsOf(const ServerListDto& list) {
    SCRIPT_HOOK_STATIC(SelecteAreaCxtData, groupsOf, list);
    std::vector<AreaBigInfo> groups;
    AreaBigInfo own;
    own.name = vell::core::Language::getText("txt_wodequfu");
    // Keeps the order of lastLoginList; a role whose server is gone from the list is logged and
    // skipped.
    for (const UserLoginDto& role : list.lastLoginList) {
        const ServerInfo* server = list.find(role.serverId);
        if (!server) {
            vell::core::DebugTool::Log("server select: a role's server " + std::to_string(role.serverId) +
                                       " is not in the list; left out");
            continue;
        }
        ArenInfo entry = entryOf(*server, list.defautlServer);
        entry.lv = std::to_string(role.lv);
        entry.headId = role.headIcon;
        entry.headFrameId = role.headFrame;
        entry.serverId = role.serverId;
        own.areas->push_back(std::move(entry));
    }
    // A player without roles gets no own group, so the first group is then S1-S10.
    if (!own.areas->empty()) groups.push_back(std::move(own));

    // Counts the ranges already closed. With 23 servers the loop closes S1-S10 and S11-S20, and
    // the rest becomes S21-S23.
    int full = 0;
    AreaBigInfo range;
    for (const ServerInfo& server : list.serverInfoList) {
        range.areas->push_back(entryOf(server, list.defautlServer));
        if (static_cast<int>(range.areas->size()) == kGroupSize) {
            range.name = rangeName(kGroupSize * full + 1, kGroupSize * full + kGroupSize);
            groups.push_back(std::move(range));
            // The move left `areas` null; a fresh group gives the next push_back a vector to write
            // to.
            range = AreaBigInfo{};
            ++full;
        }
    }
    if (!range.areas->empty()) {
        range.name =
            rangeName(kGroupSize * full + 1, kGroupSize * full + static_cast<int>(range.areas->size()));
        groups.push_back(std::move(range));
    }
    return groups;
}

void SelecteAreaCxtData::initData() {
    SCRIPT_HOOK(SelecteAreaCxtData, initData);
    // The observer holds the model weakly, so the property does not keep a closed screen's model
    // alive.
    std::weak_ptr<BaseWindowContextData> weak = weak_from_this();
    addPropertyChange<std::shared_ptr<const ServerListDto>>(
        std::string(PropertyType::AreaInfoList),
        [weak](std::shared_ptr<const ServerListDto> last, std::shared_ptr<const ServerListDto> current,
               bool first) {
            if (auto model = std::static_pointer_cast<SelecteAreaCxtData>(weak.lock()))
                model->onAreaChange(std::move(last), std::move(current), first);
        });
}

void SelecteAreaCxtData::onAreaChange(std::shared_ptr<const ServerListDto> last,
                                      std::shared_ptr<const ServerListDto> current, bool first) {
    SCRIPT_HOOK(SelecteAreaCxtData, onAreaChange, last, current, first);
    // Built once per opening: later changes of the list (the player's own choice) leave the groups.
    if (!current || !areaList->empty()) return;
    // An empty areaList means "not built yet", so a list without servers leaves the next change
    // free to build.
    areaList = std::make_shared<std::vector<AreaBigInfo>>(groupsOf(*current));
    reDrawUI();
}

void SelecteAreaCxtData::dispose() {
    SCRIPT_HOOK(SelecteAreaCxtData, dispose);
    // Clears the entry vectors themselves, since list rows may still hold the same pointers.
    for (auto& group : *areaList) group.areas->clear();
    areaList->clear();
    BaseWindowContextData::dispose();
}
