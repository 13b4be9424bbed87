#pragma once
// The story dungeon's state as the server pushes it (the current stage, the current enemy, the damage
// already dealt and the boss-fight standing of heroes), and the dungeon table lookups the screens use.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/TC_DUNGEON.pb.h"
#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/arena.pb.h"

class DungeonDataMgr : public BaseNetSingleton<DungeonDataMgr> {
  public:
    using DungeonEntry = Property<std::shared_ptr<moraline::DungeonDataMsg>>;
    static constexpr std::string_view kDungeonKey = "DungeonData";

    std::shared_ptr<DungeonEntry> dungeonData;

    // The id of the dungeon data in the store entry "DungeonData"; 0 without data.
    static std::int32_t curDungeonId();
    // The other features' name for the current stage id; 0 without data.
    std::int32_t taskIdx() const;
    // The 1-based number of the current enemy; 0 without data.
    std::int32_t curStageIdx() const;
    std::vector<moraline::DungeonHeroFightMsg> curHeroList() const;
    std::string removeBlood() const;

    // The push, and the state a fight answer carries.
    void DungeonDataMsg(const moraline::DungeonDataMsg& info);

    static const vellGameData::TC_DUNGEON* getDungeonDataT(std::int32_t id);
    // One of the three lines of the TC_LINES row, at random; empty without the row.
    static std::string getOneLines(std::int32_t id);
    // The rows of the chapter by stage_id.
    static std::vector<const vellGameData::TC_DUNGEON*> getStageDataByChapterId(std::int32_t cId);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;

  private:
    std::shared_ptr<moraline::DungeonDataMsg> value() const;
};
