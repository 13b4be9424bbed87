#pragma once
// The story dungeon.

#include <cstdint>
#include <memory>

#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/arena.pb.h"

class DungeonDataMgr : public BaseNetSingleton<DungeonDataMgr> {
  public:
    using DungeonEntry = Property<std::shared_ptr<moraline::DungeonDataMsg>>;
    static constexpr std::string_view kDungeonKey = "DungeonData";

    // The id of the player's current dungeon stage.
    int taskIdx() const { return 0; }
    // The id of the dungeon data in the store entry "DungeonData"; 0 without data.
    static std::int32_t curDungeonId() {
        const auto& data = DungeonEntry::getProperty(kDungeonKey)->Value();
        return data ? data->id() : 0;
    }
};
