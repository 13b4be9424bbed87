#pragma once
// Guide targets that depend on the player's state: a target name "ai:<module>:<type>[:<target>]"
// resolves to a number (an id or an index by which a window names an item of its lists).

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ai {

class BaseAIModule {
  public:
    virtual ~BaseAIModule() = default;
    virtual std::int32_t getData(std::int32_t type, const std::string& target);
};

// "hero": 0 the hero to level up, 1 the talent to train, 2 a hero without a pet.
class AIHeroModule : public BaseAIModule {
  public:
    std::int32_t getData(std::int32_t type, const std::string& target) override;
    static std::int32_t getHeroIdByLevel(std::int32_t level);
    static std::int32_t getTalentIdByHero(std::int32_t heroId);
    static std::int32_t getHeroIdByPetPos(std::int32_t pos);
};

// "budile": 0 the first free unlocked staff slot of a shop.
class AIBudileModule : public BaseAIModule {
  public:
    std::int32_t getData(std::int32_t type, const std::string& target) override;
    static std::int32_t getEmptyIdxByBuildeId(std::int32_t buildeId);
};

class AIFunctionSys {
  public:
    // The number a target name stands for; 0 for no target (also for a malformed name, logged).
    static std::int32_t parseAI(const std::string& param);
    // The module of a name, made once; null for an unknown name.
    static BaseAIModule* getModule(const std::string& type);

  private:
    static std::map<std::string, std::unique_ptr<BaseAIModule>>& aiList();
};

}  // namespace ai
