#pragma once
// Built-in constants and the table-driven tunables of TC_CONFIG_ENV_SET; placed in the main scene.
// Every tunable getter reads its key on each call; a missing key or a value that does not have the
// pieces the getter needs is a configuration fault and throws GameConfig::ConfigError.

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"

namespace vellGameData {
class TC_RANDOM_NAME;
}

namespace vell::core {

enum class ReturnRule {
    TimeOutDiamon = 0,
    TimeOutItem = 1,
    PassiveDiamon = 2,
    PassiveItem = 3,
    ActiveDiamon = 4,
    ActiveItem = 5,
};

class GameConfig : public engine::runtime::Component {
  public:
    class ConfigError : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // The setting holding the fallback channel-information address, and its built-in value.
    static constexpr std::string_view kChannelUrlSetting = "channelURL";
    static constexpr std::string_view kDefaultChannelUrl = "http://127.0.0.1:8050/channel/info";

    // Design-time fields of the scene instance.
    std::string _channelURL{kDefaultChannelUrl};
    bool playGuide = false;

    static inline std::string channelType = "Verify";
    static inline std::string platType = "Android";
    // The small version installed (rewritten when the hot update ends) and the client's version line:
    // the hot update's one source of both.
    static std::string& smallVersion();
    static std::string& serverVersion();
    // The channel's hot-update base address, set when the channel information arrives.
    static std::string& hotFixResUrl();
    static inline std::string VERSION_FILE_NAME = "version.txt";
    static inline GameConfig* getInstance = nullptr;
    static inline std::int32_t BudilerLevelAddtionBaseNum = 10000;
    static inline float NetOutTime = 10.0f;
    static inline float IgnoreNetLoaingTime = 0.5f;
    static inline std::int32_t Max_BuildeHeroSlotNums = 4;
    static inline std::int32_t Max_HeroPetSlotNums = 6;
    static inline std::int32_t MaxOutLineTime = 6;
    static inline std::int32_t heartTime = 5;
    static inline float Rate = 10000.0f;
    static inline std::int32_t UITimeOut = 300;
    static inline std::int32_t TalentNeedItemNum = 1;
    static inline std::int32_t heroTalentExpItemID = 1001;
    static inline std::int32_t heroExpItemID = 13;
    static inline std::int32_t MaxStageNum = 8;
    static inline std::int32_t ItemID_BuyFightTime = 6008;
    static inline std::int32_t ItemID_Pet = 6052;
    static inline std::int32_t PetNums = 1;
    static inline std::int32_t MAX_ARENA_FIGHT_RECORD_NUMS = 50;
    static inline std::int32_t MAX_MSG_NUM = 50;
    static inline std::int32_t RANK_FRESH_TIME = 60;
    static inline std::int32_t tempId = 0;
    static inline std::optional<std::vector<float>> formula_hero_talent;

    // Addresses.
    static std::string channelHttpServerURL();
    static std::string resUpdateURL();
    static std::string getResUrl() { return resUpdateURL() + "/" + serverVersion(); }
    static std::string getServerVersionUrl() { return getResUrl() + "/" + VERSION_FILE_NAME; }
    static std::string getLocaVersionTxt();
    static bool canPlayGuide() { return getInstance != nullptr && getInstance->playGuide; }

    // Values as text.
    static std::string FreshCooprationCostNums() { return value("apprentice_cooperation_list"); }
    static std::string ReNameCostNum() { return value("apprentice_rename"); }
    static std::string getFirstChargeRewardList() { return value("recharge_reward_first"); }
    static std::string getSecondChargeRewardList() { return value("recharge_reward_second"); }
    static std::string Formula_intimacy_upgrade() { return value("formula_intimacy_upgrade"); }
    static std::string Apprentice_culture_exp() { return value("apprentice_culture_exp"); }
    static std::string lucky_turntable_1() { return value("lucky_turntable_1"); }
    static std::string lucky_turntable_10() { return value("lucky_turntable_10"); }
    static std::string star_diamond_turntable_1() { return value("star_diamond_turntable_1"); }
    static std::string star_diamond_turntable_10() { return value("star_diamond_turntable_10"); }
    static std::string AdName() { return value("video_name"); }

    // Whole values as integers.
    static std::int32_t APPRENTICE_VITALITY() { return whole("apprentice_init_vitality"); }
    static std::int32_t ARENA_TV_CONDITION() { return whole("pvp_tv_announcement_condition"); }
    static std::int32_t ARENA_FREE_TIME() { return whole("pvp_free_battle_num"); }
    static std::int32_t ARENA_BATTLE_HERO_LEVEL() { return whole("pvp_battle_hero_level"); }
    static std::int32_t HERO_HALO_MAXLEVEL() { return whole("hero_max_halo_level"); }
    static std::int32_t FirstChargeHeroId() { return whole("recharge_reward_first_special"); }
    static std::int32_t SecondChargeSuitID() { return whole("recharge_reward_second_special"); }
    static std::int32_t ExchangeDiamonNum() { return whole("star_diamond_exchange_ratio"); }
    static std::int32_t UnionMaxEditNum() { return whole("union_max_edit_num"); }
    static std::int32_t Single_investment_recover_num() { return whole("single_investment_recover_num"); }

    // First part (an item id or a maximum).
    static std::int32_t PlayerEditNameCostID() { return part("player_edit_name", 0); }
    static std::int32_t CreateUnionCostId() { return part("union_construct", 0); }
    static std::int32_t MofidyUnionNameCostId() { return part("union_name", 0); }
    static std::int32_t MofidyUnionBannerCostId() { return part("union_banner", 0); }
    static std::int32_t BrickGame_Strength_Max() { return part("activity_cut_pet_strength_max", 0); }
    static std::int32_t BrickGame_Strength_Diamond_BuyNum() {
        return part("activity_cut_pet_strength_diamond_buy", 0);
    }
    static std::int32_t MergeGame_Strength_Max() { return part("activity_2048_strength_max", 0); }

    // Second part (a count).
    static std::int32_t PlayerEditNameCostNum() { return part("player_edit_name", 1); }
    static std::int32_t CreateUnionCostNum() { return part("union_construct", 1); }
    static std::int32_t MofidyUnionNameCostNum() { return part("union_name", 1); }
    static std::int32_t MofidyUnionBannerCostNum() { return part("union_banner", 1); }
    static std::int32_t UniontransferCostNum() { return part("union_transfer", 1); }
    static std::int32_t ARENA_FIGHT_TIME_BASE() { return part("pvp_battle_ticket_num", 1); }
    static std::int32_t BrickGame_Strength_RecoverNum() {
        return part("activity_cut_pet_strength_recover", 1);
    }
    static std::int32_t MergeGame_Strength_RecoverNum() { return part("activity_2048_strength_recover", 1); }

    // Lists.
    static const std::vector<float>& Formula_hero_talent();
    static std::vector<std::int32_t> getDefaultApparelList();
    static std::vector<std::int32_t> getOutDefaultApparelList();
    static std::vector<std::int32_t> getDefaultApparelTypeList();
    static std::vector<std::int32_t> getOutDefaultApparelTypeList();
    static std::vector<std::int32_t> getInitApparel();
    static std::vector<std::int32_t> getLoginApparel();
    static std::vector<std::string> GetPvpRewardPool();

    // Formulas.
    static float getLossNum();
    static float getDungeonScale(float value, std::int32_t& level);
    static std::string getDungeonScaleText(std::int32_t level);
    static std::int32_t getDiamonCostNum(std::int32_t count);
    static float GetApprenticeCooperReturnRule(ReturnRule type);
    static std::string getAdReward(std::int32_t time);

    // Random names from TC_RANDOM_NAME: a surname and a given name (female for curNo 0, else by the
    // apprentice's gender). A column ends at the row whose key is "-1".
    using NameRows = google::protobuf::RepeatedPtrField<vellGameData::TC_RANDOM_NAME>;
    static std::string GetRanDomName(std::int32_t curNo);
    static std::int32_t GetSurnameMaxCount(const NameRows& rows);
    static std::int32_t GetNameMaxCount(const NameRows& rows, std::int32_t gender);
    // Never the surname row drawn last, unless the range holds that one row only.
    static std::string RandomSurname(std::int32_t min, std::int32_t max);
    static std::string RandomName(std::int32_t min, std::int32_t max, std::int32_t gender);

    // The env_value of a key; throws ConfigError when the table or the key is missing.
    static std::string value(std::string_view key);

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    static std::int32_t whole(std::string_view key);
    static std::int32_t part(std::string_view key, std::size_t index);
    static std::vector<std::int32_t> intList(std::string_view key);
    static std::vector<std::int32_t> apparelTypes(const std::vector<std::int32_t>& ids);
    static std::vector<std::int32_t> everyPart(std::string_view key);
};

}  // namespace vell::core
