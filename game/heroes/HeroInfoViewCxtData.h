/*
 * Gathers what the hero info window draws into one object: fields shared by the whole window sit
 * on the outer class, and each tab has a nested model, held through a property entry. The nested
 * models are filled from a HeroData record by their `init`. The outer class declares `update` for
 * hero changes, `updatePetData` for pets and the `...Resp` handlers for server replies. The skill
 * and pet models are window models themselves and carry requests of their own, while the basic and
 * talent ones have no window base class.
 */
#pragma once
// The view-model of the hero info window: follows the shown hero's record and publishes the data of
// its four tabs under fixed store keys; steps through the heroes in the hero list's order and sends
// the level-up request.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/heroes/HeroViewCxtData.h"
#include "model/HeroData.h"
#include "model/PetData.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

// One talent as the talent lists show it.
struct TalentInfoCxtData {
    std::string icon;
    std::string name;
    std::int32_t level = 0;
    std::string typeName;
    std::string point;
    std::int32_t id = 0;
    std::int32_t pos = 0;
    std::int32_t heroId = 0;  // 0 when the hero is not owned
    std::int32_t star = 0;
    bool redPoint = false;
};

// Subscribes the model to the record of a hero or of the main role (whose manager keeps a message
// under the same key): `changed` runs at once with the current record and after every change.
void followHeroRecord(vell::ui::BaseWindowContextData& model, std::int32_t heroId,
                      std::function<void(const HeroData&)> changed);

class HeroInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Tab numbers start at 0 while the tab fields below start at 1, so Talen (1) goes with
    // `tab2Info` and Pet (3) with `tab4Info`. `tabIdex` starts at 0, which is Default.
    enum class TabType : std::int32_t { Default = 0, Talen = 1, Intimacy = 2, Pet = 3 };
    // A new HeroBaseInfoCxtData starts as Enough, which is not the zero value, so read the state
    // after `init` and don't rely on the default.
    enum class Status : std::int32_t { LevelLimit = 0, Enough = 1, Full = 2 };
    enum class UpLevelModel : std::int32_t { One = 0, Ten = 1 };
    enum class SlotStatus : std::int32_t { LOCK = 0, UNLOCK = 1, ADD = 2 };
    enum class HeroType : std::int32_t { MainRoler = 1, Hero = 2 };

    static constexpr const char* kDefaultKey = "HeroDefaultData";
    static constexpr const char* kTalentKey = "HeroTalentInfoData";
    static constexpr const char* kSkillKey = "HeroSkillInfoData";
    static constexpr const char* kPetKey = "HeroPetInfoData";

    class HeroBaseInfoCxtData {
      public:
        std::string txtLabel1, txtLabel2, txtLabel3, txtLabel4, txtLabel5, txtLabel6, txtLabel7, txtLabel8,
            txtLabel9;
        std::string buttonLabel;
        std::string txtLabel10;
        std::string txtValue1, txtValue2, txtValue3, txtValue4, txtValue5, txtValue6;
        std::string txtValue7;
        std::string txtValue8;
        std::int32_t progress1 = 0;
        Status status = Status::Enough;
        bool quick = false;
        std::int32_t heroId = 0;
        std::string itemImg;

        HeroBaseInfoCxtData& init(const HeroData& hero);
    };

    class HeroTalentInfoCxtData {
      public:
        std::string title;
        std::string talenValue;
        std::vector<TalentInfoCxtData> listData;

        HeroTalentInfoCxtData& init(const HeroData& hero);
        // A hero that may not be owned: its configured talents at level 1.
        HeroTalentInfoCxtData& init(std::int32_t heroId);
    };

    struct SkillInfoCxtData {
        std::int32_t skillID = 0;
        std::string image;
        std::string name;
        std::int32_t level = 0;
        std::string fashion;
        std::string unlockDes;
        bool isLock = false;
        bool redPoint = false;
    };

    // Can also be created alone with default values, as the script binding does. `heroId` and
    // `itemId` are then both 0, so set the hero and call `setDefaultItem` before
    // `HeroInfoUseItem`.
    class HeroSkillInfoCxtData : public vell::ui::BaseWindowContextData {
      public:
        std::int32_t heroId = 0;
        std::string heroIntimate;
        std::string titleLabel, titleLabel2, buttonLabel, fashionLabel;
        std::int64_t itemId = 0;
        std::string name;
        std::string image;
        std::int64_t itemNums = 0;
        std::vector<SkillInfoCxtData> listData;
        float intimacyProgress = 0;
        std::string intimacyProgressLabel;

        void init(const HeroData& hero);
        void setDefaultItem(std::int64_t id);
        void HeroInfoUseItem(std::int64_t nums);
    };

    struct PetCxtData {
        std::int64_t id = 0;
        std::string level;
        std::string image;
        // Starts as LOCK, so an entry that has not been filled in reads as locked rather than
        // usable.
        SlotStatus status = SlotStatus::LOCK;
        std::string unlockDes;
        std::string tips;
        PetType type = PetType::None;
        std::int32_t star = 0;
        std::int32_t pos = 0;
        bool isShow = false;
    };

    // One row of the pet list: a pet is reached by its line first and then by its place within
    // that line.
    struct HeroPetLineCxtData {
        std::vector<PetCxtData> list;
    };

    class HeroPetInfoCxtData : public vell::ui::BaseWindowContextData {
      public:
        std::int32_t heroId = 0;
        std::string buttonLabel1, buttonLabel2, buttonLabel3, buttonLabel5, buttonLabel4;
        std::vector<HeroPetLineCxtData> listData;

        void init(const HeroData& hero);
        void ChangePetShowReq(std::int64_t petId);
        void EquipPetReq(std::int64_t petId);
        // Accepts the reply and leaves this model unchanged; the outer class declares a handler of
        // the same name for the same message type.
        void ChangePetShowResp(const moraline::ChangePetShowResp&) {}
        void EquipPetResp(const moraline::EquipPetResp&) {}
        const vell::core::MethodTable& eventMethods() const override;
    };

    using DefaultEntry = Property<std::shared_ptr<HeroBaseInfoCxtData>>;
    using TalentEntry = Property<std::shared_ptr<HeroTalentInfoCxtData>>;
    using SkillEntry = Property<std::shared_ptr<HeroSkillInfoCxtData>>;
    using PetEntry = Property<std::shared_ptr<HeroPetInfoCxtData>>;

    HeroInfoViewCxtData(std::int32_t id, HeroSortType _type);

    // The basic, skill and pet models each have a `heroId` of their own. Assigning this one
    // doesn't reach them, so on a change of hero they have to be filled again.
    std::int32_t heroId = 0;
    std::int32_t tabIdex = 0;
    std::string haloLabel;
    std::string haloConfLabel;
    bool haloOpen = false;
    std::string tabLabel1, tabLabel2, tabLabel3, tabLabel4;
    std::string nameLabel;
    // Two levels of pointer: the outer one holds the property entry, the inner one the tab's
    // current data. Either can be null on its own, so check both before reading a field.
    std::shared_ptr<DefaultEntry> tab1Info;
    std::shared_ptr<TalentEntry> tab2Info;
    std::shared_ptr<SkillEntry> tab3Info;
    std::shared_ptr<PetEntry> tab4Info;
    std::int32_t level = 0;
    std::int32_t starLevel = 0;
    std::string heroImageBg;
    HeroType heroType = HeroType::Hero;
    std::string fixClothesLabel;
    std::int32_t petId = 0;
    bool talentRedPoint = false;
    bool skilRedPoint = false;
    bool upLevelRedPoint = false;
    HeroSortType type = HeroSortType::Default;
    std::vector<std::int32_t> heroIds;
    // Position in `heroIds`, starting at -1 for none. Test it before indexing, since -1 converted
    // to the vector's unsigned index becomes a huge number.
    std::int32_t curIdx = -1;
    std::int32_t lastType = -1;
    std::string soundUrl;

    std::int32_t heroID() const { return heroId; }

    void initHeroList();
    using BaseWindowContextData::initData;
    // Declaring this overload would hide the base class's `initData` functions from callers of
    // this class; the using-declaration above keeps them visible.
    void initData(std::int32_t id);
    void OnUIEnable() override;
    void update(const HeroData& hero);
    void updatePetData(const HeroData& hero);
    void updatePetData();
    void moveLeft();
    void moveRight();
    // False (nothing sent) without the basic tab's data.
    bool UpHeroLevelReq();
    void UpHeroLevelResp(const moraline::UpHeroLevelResp& result);
    void PetUpStarResp(const moraline::PetUpStarResp& info);
    void ChangePetShowResp(const moraline::ChangePetShowResp& info);
    void EquipPetResp(const moraline::EquipPetResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void registerEvents(bool on);
};
