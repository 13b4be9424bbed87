/*
 * Declares an arena window as two halves: a data object that receives three kinds of server answer
 * and keeps display rows, and a view that draws them. Each answer has its own handler, row type
 * and shared vector, so the defence, enemy and pursuit lists can change independently. The view
 * reaches the rows through contextData and has one draw method per row type. Its two click
 * handlers are passed the row itself, not an index into a list that may have been replaced since
 * it was drawn.
 */
#pragma once
// Who visited the player's street in the arena: the defence records, the enemy list with a
// strike-back button per enemy, and a search by player id with a pursue button.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/arena.pb.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

class ArenaVisitorInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kEmptyIdCode = 14;
    static constexpr std::int32_t kOwnIdCode = 284;

    struct DefenseInfoData {
        std::int32_t idx = 0;
        std::string visitorName;
        std::string visitorId;
        std::string time;
        std::string info;
        std::string arenaScore;
        std::string arenaNum;
        // The numeric fight time is kept beside the text in `time`; it has the type that
        // getTimeToText takes as its second argument.
        std::int64_t fightTime = 0;
    };
    // The opponent's id is held twice, as text in txt_oppId and as a 64-bit number in enermyId, so
    // both must be filled from the same source when a row is built.
    struct OpponentInfoData {
        std::int32_t idx = 0;
        std::string oppName;
        std::string txt_oppId;
        std::int64_t enermyId = 0;
        std::string time;
        std::string title;
        std::string titleInfo;
        std::string fashion;
        std::string fashionNum;
        std::int64_t fightTime = 0;
    };
    // Unlike the other two row types, this one carries no idx; its position comes only from the
    // idx argument of onDisplayRepelHeroInfo.
    struct RepelHeroInfoData {
        std::string heroName;
        std::int64_t enermyId = 0;
        std::string title;
        std::string arenaScore;
        std::string arenaScoreNum;
        std::string fashion;
        std::string fashionNum;
        std::string shopNum;
        std::string arenaRank;
        std::string arenaRankNum;
        std::vector<std::string> skinsList;
        std::string headIcon;
        std::string headFrame;
    };

    // A virtual call made inside a constructor runs this class's own initData, never an override
    // in a class derived from it.
    ArenaVisitorInfoViewCxtData() { initData(); }

    std::string txt_defenseInfo1, txt_defenseInfo2;
    std::string txt_opponent1, txt_opponent2;
    std::string txt_repel1, txt_repel2;
    std::string txt_title;
    std::string txt_result;
    std::string txt_search;
    std::string txt_inputText;
    std::string currnetInputId;
    // These pointers start out null, which is not the same as an empty list: code must know that a
    // vector exists before asking for its size.
    std::shared_ptr<std::vector<DefenseInfoData>> defenseInfoDatas;
    std::shared_ptr<std::vector<OpponentInfoData>> opponentInfoDatas;
    std::shared_ptr<std::vector<RepelHeroInfoData>> repelHeroInfoDatas;

    void initData() override;
    void GetDefenseRecordResp(const moraline::GetDefenseRecordResp& answer);
    void GetEnemyDataResp(const moraline::GetEnemyDataResp& answer);
    void GetPurseAttackDataResp(const moraline::GetPurseAttackDataResp& answer);
    // "HH:mm:ss" of the fight within a day of it, else the days since.
    static std::string getTimeToText(std::int64_t elapsed, std::int64_t fightTime);
    void GetPurseAttackDataReq();
    void dispose() override;
    // The table is returned by reference, so it has to outlive the call; one built as a local
    // variable would dangle.
    const vell::core::MethodTable& eventMethods() const override;
};

class ArenaVisitorInfoView : public vell::ui::UIWindowBase {
  public:
    using Defense = ArenaVisitorInfoViewCxtData::DefenseInfoData;
    using Opponent = ArenaVisitorInfoViewCxtData::OpponentInfoData;
    using Repel = ArenaVisitorInfoViewCxtData::RepelHeroInfoData;

    std::shared_ptr<ArenaVisitorInfoViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onDisplayDefenseInfo(int32_t idx, Bnd::dungeon::UIDefenseInfoItem* item, const Defense& row);
    void onDisplayOpponentInfo(int32_t idx, Bnd::dungeon::UIOpponentInfoItem* item, const Opponent& row);
    void onDisplayRepelHeroInfo(int32_t idx, Bnd::dungeon::UIRepelHeroInfoItem* item, const Repel& row);
    void onStrikeBack(const Opponent& row);
    void onPursuitClick(const Repel& row);
    void DestroyWindow() override;

  private:
    // Gives the window's UI object with its concrete binding type, as a raw pointer that conveys
    // no ownership.
    Bnd::dungeon::UIArenaVisitorInfoView* view() const {
        return getUI<Bnd::dungeon::UIArenaVisitorInfoView>();
    }
};
