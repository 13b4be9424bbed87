#pragma once
// Built-in constants and the table-driven tunables of TC_CONFIG_ENV_SET; placed in the main scene.
// Every tunable getter reads its key on each call; a missing key or a value that does not have the
// pieces the getter needs is a configuration fault and throws GameConfig::ConfigError.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/ContentHooks.h"
#include "engine/runtime/Component.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

class GameConfig : public engine::runtime::Component {
  public:
    // The main role's gender code.
    enum class RolerGender : std::int32_t { male = 0, female = 1 };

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

    // The built-in values of the run (scripts may change them through the binding).
    static std::string& channelType() { return values().channelType; }
    static std::string& platType() { return values().platType; }
    // The small version installed (rewritten when the hot update ends) and the client's version line:
    // the hot update's one source of both.
    static std::string& smallVersion() { return values().smallVersion; }
    static std::string& serverVersion() { return values().serverVersion; }
    // The channel's hot-update base address, set when the channel information arrives.
    static std::string& hotFixResUrl() { return values().hotFixResUrl; }
    static std::string& VERSION_FILE_NAME() { return values().VERSION_FILE_NAME; }
    // The scene instance, null before it is made and after it is destroyed.
    static GameConfig*& getInstance() { return values().instance; }
    static std::int32_t& BudilerLevelAddtionBaseNum() { return values().BudilerLevelAddtionBaseNum; }
    static float& NetOutTime() { return values().NetOutTime; }
    static float& IgnoreNetLoaingTime() { return values().IgnoreNetLoaingTime; }
    static std::int32_t& Max_BuildeHeroSlotNums() { return values().Max_BuildeHeroSlotNums; }
    static std::int32_t& Max_HeroPetSlotNums() { return values().Max_HeroPetSlotNums; }
    static std::int32_t& MaxOutLineTime() { return values().MaxOutLineTime; }
    static std::int32_t& heartTime() { return values().heartTime; }
    static float& Rate() { return values().Rate; }
    static std::int32_t& UITimeOut() { return values().UITimeOut; }
    static std::int32_t& TalentNeedItemNum() { return values().TalentNeedItemNum; }
    static std::int32_t& heroTalentExpItemID() { return values().heroTalentExpItemID; }
    static std::int32_t& heroExpItemID() { return values().heroExpItemID; }
    static std::int32_t& MaxStageNum() { return values().MaxStageNum; }
    static std::int32_t& ItemID_BuyFightTime() { return values().ItemID_BuyFightTime; }
    static std::int32_t& ItemID_Pet() { return values().ItemID_Pet; }
    static std::int32_t& PetNums() { return values().PetNums; }
    static std::int32_t& MAX_MSG_NUM() { return values().MAX_MSG_NUM; }
    static std::int32_t& RANK_FRESH_TIME() { return values().RANK_FRESH_TIME; }
    // The surname drawn last (0 before any).
    static std::int32_t& tempId() { return values().tempId; }
    static std::optional<std::vector<float>>& formula_hero_talent() { return values().formula_hero_talent; }

    // Addresses.
    static std::string channelHttpServerURL();
    static std::string resUpdateURL();
    static std::string getResUrl() {
        SCRIPT_HOOK_STATIC(GameConfig, getResUrl);
        return resUpdateURL() + "/" + serverVersion();
    }
    static std::string getServerVersionUrl() {
        SCRIPT_HOOK_STATIC(GameConfig, getServerVersionUrl);
        return getResUrl() + "/" + VERSION_FILE_NAME();
    }
    static std::string getLocaVersionTxt();
    static bool canPlayGuide() {
        SCRIPT_HOOK_STATIC(GameConfig, canPlayGuide);
        return getInstance() != nullptr && getInstance()->playGuide;
    }

    // Values as text.
    static std::string getFirstChargeRewardList() {
        SCRIPT_HOOK_STATIC(GameConfig, getFirstChargeRewardList);
        return value("recharge_reward_first");
    }
    static std::string getSecondChargeRewardList() {
        SCRIPT_HOOK_STATIC(GameConfig, getSecondChargeRewardList);
        return value("recharge_reward_second");
    }
    static std::string Formula_intimacy_upgrade() {
        SCRIPT_HOOK_STATIC(GameConfig, Formula_intimacy_upgrade);
        return value("formula_intimacy_upgrade");
    }
    static std::string lucky_turntable_1() {
        SCRIPT_HOOK_STATIC(GameConfig, lucky_turntable_1);
        return value("lucky_turntable_1");
    }
    static std::string lucky_turntable_10() {
        SCRIPT_HOOK_STATIC(GameConfig, lucky_turntable_10);
        return value("lucky_turntable_10");
    }
    static std::string star_diamond_turntable_1() {
        SCRIPT_HOOK_STATIC(GameConfig, star_diamond_turntable_1);
        return value("star_diamond_turntable_1");
    }
    static std::string star_diamond_turntable_10() {
        SCRIPT_HOOK_STATIC(GameConfig, star_diamond_turntable_10);
        return value("star_diamond_turntable_10");
    }
    static std::string AdName() {
        SCRIPT_HOOK_STATIC(GameConfig, AdName);
        return value("video_name");
    }

    // Whole values as integers.
    static std::int32_t HERO_HALO_MAXLEVEL() {
        SCRIPT_HOOK_STATIC(GameConfig, HERO_HALO_MAXLEVEL);
        return whole("hero_max_halo_level");
    }
    static std::int32_t FirstChargeHeroId() {
        SCRIPT_HOOK_STATIC(GameConfig, FirstChargeHeroId);
        return whole("recharge_reward_first_special");
    }
    static std::int32_t SecondChargeSuitID() {
        SCRIPT_HOOK_STATIC(GameConfig, SecondChargeSuitID);
        return whole("recharge_reward_second_special");
    }
    static std::int32_t ExchangeDiamonNum() {
        SCRIPT_HOOK_STATIC(GameConfig, ExchangeDiamonNum);
        return whole("star_diamond_exchange_ratio");
    }
    static std::int32_t Single_investment_recover_num() {
        SCRIPT_HOOK_STATIC(GameConfig, Single_investment_recover_num);
        return whole("single_investment_recover_num");
    }

    // First part (an item id or a maximum).
    static std::int32_t PlayerEditNameCostID() {
        SCRIPT_HOOK_STATIC(GameConfig, PlayerEditNameCostID);
        return part("player_edit_name", 0);
    }

    // Second part (a count).
    static std::int32_t PlayerEditNameCostNum() {
        SCRIPT_HOOK_STATIC(GameConfig, PlayerEditNameCostNum);
        return part("player_edit_name", 1);
    }

    // Lists.
    static const std::vector<float>& Formula_hero_talent();
    static std::vector<std::int32_t> getDefaultApparelList();
    static std::vector<std::int32_t> getOutDefaultApparelList();
    static std::vector<std::int32_t> getDefaultApparelTypeList();
    static std::vector<std::int32_t> getOutDefaultApparelTypeList();
    static std::vector<std::int32_t> getInitApparel();
    static std::vector<std::int32_t> getLoginApparel();

    // Formulas.
    static float getLossNum();
    static float getDungeonScale(float value, std::int32_t& level);
    static std::string getDungeonScaleText(std::int32_t level);
    static std::string getAdReward(std::int32_t time);

    // Random names from TC_RANDOM_NAME: a surname and a given name (female for curNo 0, else by the
    // apprentice's gender). A column ends at the row whose key is "-1".
    using NameRows = std::vector<RandomNameRow>;
    static std::string GetRanDomName(std::int32_t curNo);
    static std::int32_t GetSurnameMaxCount(const NameRows& rows);
    static std::int32_t GetNameMaxCount(const NameRows& rows, std::int32_t gender);
    // Never the surname row drawn last, unless the range holds that one row only.
    static std::string RandomSurname(std::int32_t min, std::int32_t max);
    static std::string RandomName(std::int32_t min, std::int32_t max, std::int32_t gender);

    // The env_value of a key; throws ConfigError when the table or the key is missing.
    static std::string value(std::string_view key);
    // The value as an integer, and the index-th ','-separated part of it as one.
    static std::int32_t whole(std::string_view key);
    static std::int32_t part(std::string_view key, std::size_t index);
    // Readers of a key's pieces that throw ConfigError naming the key.
    [[noreturn]] static void fault(std::string_view key, std::string_view what);
    static std::string_view piece(std::string_view key, const std::vector<std::string_view>& pieces,
                                  std::size_t index);
    static std::int32_t intOf(std::string_view key, std::string_view text);
    static float floatOf(std::string_view key, std::string_view text);

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    struct Values {
        std::string channelType = "Verify";
        std::string platType = "Android";
        std::string smallVersion = "07";
        std::string serverVersion = "1.0";
        std::string hotFixResUrl;
        std::string VERSION_FILE_NAME = "version.txt";
        GameConfig* instance = nullptr;
        std::int32_t BudilerLevelAddtionBaseNum = 10000;
        float NetOutTime = 10.0f;
        float IgnoreNetLoaingTime = 0.5f;
        std::int32_t Max_BuildeHeroSlotNums = 4;
        std::int32_t Max_HeroPetSlotNums = 6;
        std::int32_t MaxOutLineTime = 6;
        std::int32_t heartTime = 5;
        float Rate = 10000.0f;
        std::int32_t UITimeOut = 300;
        std::int32_t TalentNeedItemNum = 1;
        std::int32_t heroTalentExpItemID = 1001;
        std::int32_t heroExpItemID = 13;
        std::int32_t MaxStageNum = 8;
        std::int32_t ItemID_BuyFightTime = 6008;
        std::int32_t ItemID_Pet = 6052;
        std::int32_t PetNums = 1;
        std::int32_t MAX_MSG_NUM = 50;
        std::int32_t RANK_FRESH_TIME = 60;
        std::int32_t tempId = 0;
        std::optional<std::vector<float>> formula_hero_talent;
    };
    static Values& values();

    static std::vector<std::int32_t> intList(std::string_view key);
    static std::vector<std::int32_t> apparelTypes(const std::vector<std::int32_t>& ids);
    static std::vector<std::int32_t> everyPart(std::string_view key);
};

}  // namespace vell::core
