#pragma once
// The player's main role as the server pushes it: the main-role hero record, the fashion values, the
// owned apparel pieces, the worn list and the honour titles; and the lookups every avatar needs, above
// all the skin list that dresses an avatar from a list of worn apparel ids.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_ROLE_HEAD_FRAME.pb.h"
#include "content/tables/TC_ROLE_HEAD_PORTRAIT.pb.h"
#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/login.pb.h"
#include "net/messages/street.pb.h"

enum class ApparelType : std::int32_t {
    All = 0,
    HairStyle = 1,
    Dress = 2,
    Coat = 3,
    Underwaist = 4,
    Jacket = 5,
    Bottling = 6,
    Socks = 7,
    Shoes = 8,
    HairOrnaments = 9,
    Hat = 10,
    Earrings = 11,
    Necklace = 12,
    Bracelet = 13,
    Glove = 13,
    Bag = 13,
    Special = 13,
    Makeup = 17,
    Suit = 18,
};

enum class ApparelMenuType : std::int32_t {
    All = 0,
    HairStyle = 1,
    Dress = 2,
    Coat = 3,
    Jacket = 4,
    Bottling = 5,
    Socks = 6,
    Shoes = 7,
    Ornaments = 8,
    Makeup = 9,
    Suit = 10,
};

class MainRolerDataMgr : public BaseNetSingleton<MainRolerDataMgr> {
  public:
    // The store entry of a hero record: "HeroData" + heroId.
    using HeroEntry = Property<std::shared_ptr<moraline::HeroDataMsg>>;
    using WornEntry = Property<std::shared_ptr<const std::vector<std::int32_t>>>;
    using TitleEntry = Property<std::shared_ptr<const std::vector<moraline::TitleData>>>;

    // The player's fashion values; kept across logout.
    struct MainRolerData {
        std::int64_t heroFashion = 0;
        std::int64_t apprenticeFashion = 0;
        std::int64_t historyFashion = 0;
        std::int64_t totalFashion() const { return heroFashion + apprenticeFashion; }
    };

    std::vector<std::shared_ptr<HeroEntry>> mainRolerDataList;
    std::shared_ptr<WornEntry> showAppareList;  // bound at the first worn-list push
    std::shared_ptr<TitleEntry> titleList;
    std::vector<moraline::ApparelDataMsg> apparelDataList;
    MainRolerData data;
    // A role-title dot check is pending; the frames counted while one is (never reset).
    bool needCheckRedPoint = false;
    std::int32_t RedTimeCount = 0;
    // Frames the first check waits after start.
    static constexpr std::int32_t kRedPointFrames = 101;

    // The first main-role record; null before the first main-role push.
    std::shared_ptr<moraline::HeroDataMsg> mainRoler() const;
    // The main role's hero id; 0 before the first main-role push.
    std::int32_t mainRolerId() const;

    static const vellGameData::TC_ROLE_TITLE* getLevelData(std::int32_t level);
    // The highest role-title level of the table (0 without it): a level above it is one the table lacks.
    static std::int32_t highestLevel();
    // Whether the title above `level` is affordable; value -1 reads the title experience now.
    static bool canUpLevel(std::int32_t level, std::int64_t value);
    static const vellGameData::TC_APPAREL* getApparelData(std::int32_t id);
    const moraline::ApparelDataMsg* getAppareData(std::int32_t id) const;
    bool getAppareHasRed(std::int32_t id) const;
    const std::vector<moraline::ApparelDataMsg>& getAllAppareData() const { return apparelDataList; }
    std::vector<moraline::ApparelDataMsg> getAppareListData(ApparelMenuType type) const;
    std::vector<moraline::ApparelDataMsg> getAppareListData(ApparelType type) const;
    static int getAppareTotal(ApparelType type);
    // The apparel_type of a piece; -1 without a row.
    static std::int32_t getApparelType(std::int32_t id);
    // The apparel types a piece rules out; none for "-1", a missing row or a malformed entry (logged).
    static std::vector<std::int32_t> getExcludedTypes(std::int32_t id);
    // Shows the dress-up dot while an owned piece is unread, hides it otherwise.
    void checkRedPoint();
    // The worn list; empty before the first worn-list push.
    std::vector<std::int32_t> getMainRolerApparelList() const;
    std::vector<std::string> getMainRolerSkinList() const;
    static std::vector<std::int32_t> getFullApparelList(const std::vector<std::int32_t>& currentApparelList);
    static std::vector<std::string> getFullSkin(const std::vector<std::int32_t>* currentApparelList);
    static std::vector<std::string> getFullSkin(const std::vector<std::int32_t>& currentApparelList) {
        return getFullSkin(&currentApparelList);
    }
    static std::string getSkin(std::int32_t id);
    static std::string getSkinEffect(std::int32_t id);
    static std::vector<std::string> getSuitSkinList(std::int32_t suitId);
    static std::vector<std::int32_t> getSuitApparelList(std::int32_t suitId);
    static std::vector<std::string> getHeroSkinList(std::int32_t) { return {}; }
    // The file path of the captured avatar thumbnail; empty before the first main-role push.
    std::string getHeroThumbUrl() const;
    std::string getHeroIconUrl() const;
    static const vellGameData::TC_ROLE_HEAD_PORTRAIT* getHeadPortraitConfig(std::int32_t id);
    static const vellGameData::TC_ROLE_HEAD_FRAME* getFramePortraitConfig(std::int32_t id);
    // Marks the pieces seen, tells the server, and empties the list.
    void ReadApparelReq(std::vector<std::int32_t>& list);
    void updateMainRolerData(const moraline::HeroDataMsg& info);

    void SyncAllHeroDataMsg(const moraline::SyncAllHeroDataMsg& info);
    void PlayerAbilityDataMsg(const moraline::PlayerAbilityDataMsg& info);
    void SyncAllApparelDataMsg(const moraline::SyncAllApparelDataMsg& info);
    void ShowApparelMsg(const moraline::ShowApparelMsg& info);
    void SyncTitleMsg(const moraline::SyncTitleMsg& info);
    void SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& info);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;
    // The pending role-title dot check.
    void onUpdate() override;

  private:
    std::string heroResPath(std::string_view folder) const;
};
