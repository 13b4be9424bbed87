#pragma once
// The records and steps shared by the dungeon's fight screens and the union's boss fight: one side
// of a fight as its bar shows it, one hero card of a boss fight, a hero's standing and the screen's
// step.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A hero's standing in a boss fight.
enum class FightStatus : std::int32_t { Free = 0, CanBuy = 1, ReLife = 2, Dead = 3 };

// The step of a fight screen.
enum class GameStatus : std::int32_t {
    WaiteForEnterAni = 0,
    EnterAniPlaying = 1,
    WaiteForPlay = 2,
    RequestFight = 3,
    RequestFinish = 4,
    Fighting = 5,
    FightEnd = 6,
    Result = 7,
    End = 8,
};

enum class FightType : std::int32_t { Dungeon_Normal = 0, Dungeon_Boss = 1 };
enum class FightResult : std::int32_t { FightWin = 0, FightLose = 1 };
enum class FightLossLevel : std::int32_t { Low = 0, Mid = 1, Hight = 2 };

// One side of a fight.
struct FightHeroData {
    std::string name;
    std::string FaishValue;
    std::string maxHp;
    double curHpValue = 0;
    double maxHpValue = 0;
    int progress = 0;
    int targetProgress = 0;
    double taretHp = 0;
    int heroId = 0;
    int petId = 0;
    std::optional<std::vector<std::string>> skinList;
};

// One hero card of a boss fight.
struct DungeonHeroData {
    int id = 0;
    double fashion = 0;
    std::string name;
    FightStatus status = FightStatus::Free;
    std::string thumb;
    std::string qualityIcon;
    std::string effect;
    std::vector<std::string> skins;
};

// The step a hero's standing takes after a lost fight or a bought one: Free -> CanBuy -> ReLife -> Dead.
inline FightStatus nextFightStatus(FightStatus status) {
    return status == FightStatus::Dead ? FightStatus::Dead
                                       : static_cast<FightStatus>(static_cast<std::int32_t>(status) + 1);
}
