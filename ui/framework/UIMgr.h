#pragma once
// The UI facade: opens and closes windows by id, owns the stage and its depth groups, and shows the
// waiting spinner while the client waits for the server.

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BasicMgr.h"
#include "core/Callback.h"
#include "core/Subscription.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Panel.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/GotoCommand.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/ViewType.h"
#include "ui/framework/WindowArgs.h"
#include "ui/framework/WindowData.h"
#include "ui/framework/WindowRegistry.h"

namespace moraline {
class ActivityInfo;
class RewardListMsg;
class RewardMsg;
class TravelResultMsg;
class ApprenticeGraduationResp;
class CooperationRecordData;
class UserShowData;
class WorshipPlayerData;
class NoticePositionChangeMsg;
}  // namespace moraline
struct ActiveRewardData;
struct ExtendRewardData;
struct GamePropCxtData;
namespace vellGameData {
class TC_ITEM;
enum class ItemType : int32_t;
}  // namespace vellGameData
enum class ToolTipDir : int32_t;
enum class HeroSortType : int32_t;
enum class RewardWindowType : int32_t;
struct HeroUseItemCxtData;
struct BagItemHeroCxtData;
enum class ShopType : int32_t;
enum class TalkType : int32_t;
struct UnionMemberCxtData;
enum class FightType : int32_t;
class RewardPreViewCxtData;
enum class GameRankType : std::int32_t;
enum class SubRankType : std::int32_t;
enum class ArenaFigthtType : std::int32_t;
struct HallRankItemCxtData;
namespace vell::core {
class TimeCounter;
}  // namespace vell::core

namespace vell::ui {

class UIMgr : public BasicMgr<UIMgr> {
  public:
    // Binds the generated classes of every UI package.
    void regisiterComponents();
    // Fills the window table.
    void regisiterUI();
    // The launchers of the login screens (defined with them in login/).
    void showEnter();
    void showNoticeView();
    void showCreateName();
    void showSelecteArea();
    void showGameSetting();
    void showLoginOutView();
    void showAccountInfoView();
    void showPreLoadView();
    void showGameSoundSetting();
    void showGameLanuageSetting();
    void showGamePrivate();
    void showGameServerTerms();

    // Window operations by id.
    void ShowWindow(ViewType type, ShowWindowData showData = {});
    // Opens a window by its number with an argument array (scripts, the "ShowWindow" event, jumps),
    // through the id's dispatch row; an id without a row opens nothing. A malformed array is logged
    // with the id and opens nothing; the result tells whether the row ran to its end. (A template, so
    // that ShowWindow(id, {}) still means the show request above.)
    template <class A>
    requires std::same_as<A, WindowArgs> || std::same_as<A, std::vector<std::any>> ||
        std::same_as<A, std::nullopt_t>
    bool ShowWindow(ViewType type, const A& param) { return dispatchById(type, WindowArgs(param)); }
    void HideWindow(ViewType type, std::function<void()> onComplete = nullptr);
    void closeWindow(ViewType type);
    UIWindowBase* GetGameWindow(ViewType type) const;
    // The window as class T; null when absent; throws std::bad_cast for a window of another class.
    template <class T>
    T* GetGameWindow(ViewType type) const {
        UIWindowBase* w = GetGameWindow(type);
        return w ? &dynamic_cast<T&>(*w) : nullptr;
    }
    // The binding of the window's root component, or null.
    template <class T>
    T* GetGameWindowUI(ViewType type) const {
        UIWindowBase* w = GetGameWindow(type);
        return w ? w->getUI<T>() : nullptr;
    }
    template <class T>
    void addWindwoDefined(ViewType winType, const char* className) {
        addWindwoDefined(winType, WindowRegistry::entryOf<T>(className));
    }
    void addWindwoDefined(ViewType winType, WindowRegistry::Entry entry);
    // Destroys each window (Main excepted), then unloads unused assets.
    void DestroyWindow(std::initializer_list<ViewType> types);
    void DestroyClothes();
    void DestroyEnter();
    void DestroyDungeon();
    void DestroyHero();
    void DestroyUnion();
    void DestroyUnionWithOutHome();
    void DestroyApprentice();
    void DestroyJoure();
    void DestroyPet();
    void DestroyArena();
    void DestroyRank();
    void DestroyHallRank();
    // The street as the root of navigation, with an empty history.
    void showMain();
    void backWindow() {}

    // The UI root scaled to the screen for a design resolution, matching the screen's height
    // (horizontal) or its width or height (vertical).
    void setScreenHorizontal(int screenWidth, int screenHeight);
    void setScreenVertical(int screenWidth, int screenHeight);
    // A new object `name` under the stage with its own render panel: no screen fitting, sorting order
    // `depth`, layer "UI", scale 1.
    engine::ui::Panel* createPanelUI(const std::string& name, int depth);
    // Does nothing: windows are created by the show path.
    template <class T>
    void createWindow(UIWindowType, UIWindowShowMode, UIWindowColliderMode) {}

    // Dispatch by id and jumps.
    // Adds the dispatch rows of the framework and of every feature.
    void regisiterDispatch();
    // The feature a window belongs to, and the window a feature's jumps open.
    static GameSystem getSystemType(ViewType sysId);
    static ViewType getViewType(int32_t sysId);
    // Runs a jump: false when the feature is closed, the union window needs a union, or the jump is
    // malformed; true otherwise, also when the window's row opens nothing.
    bool gotoPlace(const GotoCommand& data);
    // Whether the player owns needNums of the item; when short and needShowWindow, opens the
    // not-enough window with the item id (64-bit), needNums and the items of _param.
    bool hasEngoughItem(int64_t itemId, const std::string& needNums, bool needShowWindow,
                        const WindowArgs& _param);
    void showNoEnoughBlueDiamonNum();
    // True when the activity is gone (no info): a box tells the player, and on confirmation the
    // window of `type`, if still there, backs out.
    bool checkCloseActivityView(const moraline::ActivityInfo* activityInfo, ViewType type);

    // Launchers: each builds a new show request (and view-model) and shows one window. These are the
    // framework's; a feature declares its own here, defines them in its directory
    // (game/<feature>/<Feature>Launchers.cpp) and adds their dispatch rows (WindowDispatch.h).
    // Whether a feature is open; when closed and needShow, the tip box shows its unlock text. A
    // feature without an unlock row is closed (logged) unless the server lists it as opened.
    bool checkUnLockSys(GameSystem id, bool needShow);
    void showMessageBox(const std::string& msg);
    void showMessageBox(const std::string& msg, std::function<void()> callBack, bool mustbe);
    void showMessageBox(const std::string& msg, const std::string& centerStr, std::function<void()> callBack);
    void showMessageBox(const std::string& msg, const std::string& leftStr,
                        std::function<void()> leftCallBack, const std::string& rightStr,
                        std::function<void()> rightCallBack);
    void showMessageBox(const std::string& title, const std::string& msg, const std::string& leftStr,
                        std::function<void()> leftCallBack, const std::string& rightStr,
                        std::function<void()> rightCallBack, std::function<void()> closeCallBack);
    void showTipBox(const std::string& msg, std::function<void()> callBack);
    void showLogin();
    void showMainTopBar();
    void showMainSceneView();
    void showArenaHome(bool ignoreAddNavData);
    void showArenaEnterRound();
    // Launchers that do nothing, for scripts to replace.
    void showMyHome();
    void showShopDetailInfo(int32_t shopId);
    void showBuildeInfo(int32_t id);
    void showUpLevelIntimacy(int32_t heroId);
    void showDriverSeat(int32_t heroId);
    void showSkinPeeler();
    void showTravel();

    // Street launchers (game/street/StreetLaunchers.cpp)
    // A shop's detail window, its star-up window, the offline-earnings dialog.
    void showBuildeCreate(int32_t id);
    void showBuildeUpStar(int32_t buildId);
    void showLoginAddGold(const std::string& money, int32_t addTime, std::function<void()> callback);
    // The new-shop pop-up of a dungeon reward; callback runs when it is confirmed.
    void showUnLockNewFeaterVeiw(const ExtendRewardData& reward, std::function<void()> callback);

    // Street role launchers (game/street/StreetRoleLaunchers.cpp)
    void showMainRolerView();
    void showMainRolerReNameView();
    void showMainRolerUpGradeView(std::function<void()> callback);
    void showChangeHeadIconView();
    void showPlayerInfoUI(const moraline::UserShowData& info);

    // Apprentices launchers (game/apprentices/ApprenticesLaunchers.cpp)
    // The travel map (the journey must be unlocked), a travel's event, an apprentice met, the sum of a
    // quick travel, a building's characters and the strength and fortune item dialog.
    void showJourneyView();
    void showJourneyEventView(const moraline::TravelResultMsg& info, int32_t fortune);
    void showApprenticeRewardsView(const moraline::TravelResultMsg& info, std::function<void()> callback);
    void showQuickTravelRewardView(const std::vector<moraline::TravelResultMsg>& infoList,
                                   std::function<void()> callback);
    void showJourneyBuildInfoView(int32_t buildId);
    void showUseMedicineView(int32_t itemId, int32_t freeCount);
    // The apprentice home (feature 500 must be unlocked), the training window on an apprentice (0:
    // none given), the naming dialog (isFirst 0: a first, free naming) and the graduation dialog.
    void showApprenticeHome();
    void showApprenticeTrain(int64_t id);
    void showApprentNaming(int32_t isFirst, int64_t apprenticeId, int32_t apprenticeNo);
    void showApprenticeGraduation(const moraline::ApprenticeGraduationResp& info);
    // The entrepreneurship screen, the cooperation records, and one cooperation's success (callBack
    // runs when it is left).
    void showEntrepreneurshipMain();
    // The open cooperation entries (graduated apprentices without a partner).
    void showEntrepreneurshipNotyet();
    void showEntrepreneurshipAlready();
    void showEntrepreneurshipSuccess(const moraline::CooperationRecordData& record,
                                     std::function<void()> callBack);
    // Publishing an offer, the server's offers and agreeing with one; apprenticeId is the id of the
    // player's cooperation entry, cooperationId the offer's.
    void showPusherEntrepreneurship(int64_t apprenticeId);
    void showRecruitPartnersView(int64_t apprenticeId);
    void showEntrepreneurshipSure(int64_t apprenticeId, int64_t cooperationId);
    // The requests of other players (callback runs when the window is closed) and the failed requests.
    void showEntrepreneurshipRequestView(std::function<void()> callback);
    void showEntrepreneurshipRequestFaileView();

    // Commerce launchers (game/commerce/CommerceLaunchers.cpp)
    // The recharge-success dialog of a delivery, the order query.
    void showRechargeSuccess(const moraline::RewardListMsg& reward);
    void showOrderDetailView();
    // The diamond exchange; the recharge window on a page (0 recharge, 1 VIP, 2 cards).
    void showExchangeDiamonView();
    void showRechargeVIPView(int32_t tabIndex);
    // The shop mall on a page, the privilege cards, one privilege's tip, the spend-diamonds dialog
    // (itemID -1: a plain confirmation).
    void showShopMallView(ShopType type);
    void showActivatingPrivilegesView();
    void showPrivilegeDesView(int32_t privilegeId);
    void showUseDiamonView(int32_t itemID, const std::string& needNum, const std::string& costNum,
                           const std::string& title, const std::string& tips, std::function<void()> clickok);
    // Welfare launchers (game/commerce/WelfareLaunchers.cpp)
    // The welfare window on a page (0 the top entry, 1 to 4 a page, 9 growth fund, 10 fashion fund);
    // the first and second recharge packs; the rewarded adverts; the cash gift-pack shop; the
    // gift-pack advert (callback runs when it is closed by its panel); the gift-pack message pop-up.
    void showWelfareView(int32_t type);
    void showFirstChargePackageView();
    void showSecondChargePackageView();
    void showADView();
    void showGiftShopView();
    void showGiftPackageEnterView(std::function<void()> callback);
    void showGiftPackPopupView(const std::string& msg);
    // Items launchers (game/items/ItemsLaunchers.cpp)
    // The reward pop-up of a granted list: plain, with the louder sound, with a callback run once it
    // has closed, with a message line.
    void showRewardsItemView(const moraline::RewardListMsg& rewards);
    void showRewardsItemView_Max(const moraline::RewardListMsg& rewards);
    void showRewardsItemView(const moraline::RewardListMsg& rewards, std::function<void()> callback);
    void showRewardsItemView(const moraline::RewardListMsg& rewards, const std::string& msg);
    // The tip of an item pointing at pos (global) from above or below.
    void showItemDetailView(int32_t itemId, engine::runtime::Vec2 pos, ToolTipDir dir);
    // The new-suit pop-up; with the held-back ids of a reward list its OK leads on to their hero.
    void showGetNewSuitView(int32_t suitId);
    void showGetNewSuitView(int32_t suitId, const std::vector<int32_t>& rewardList);
    // The bag, the composition dialog of a recipe, the not-enough dialog of an item.
    void showItemPack();
    void showComposeItemView(int64_t itemId);
    void showNotEnoughRes(int64_t itemId);
    // The confirm-spend dialog (tips: {0} the item's name, {1} needNum, {2} target), the use-count
    // dialog, the item-select dialog of a kind or of config rows, the returned-item dialog and the
    // reward-box preview; each hands the player's answer to its callback.
    void showSureUseItemVeiw(int32_t itemID, const std::string& needNum, const std::string& title,
                             const std::string& tips, core::Callback<> clickok);
    void showSureUseItemVeiw(int32_t itemID, const std::string& needNum, const std::string& title,
                             const std::string& tips, const std::string& target, core::Callback<> clickok);
    void showUseItemView(int32_t itemId, core::Callback<long> callback);
    void showSelecteItem(vellGameData::ItemType type, core::Callback<long> callback);
    void showSelecteItem(const std::vector<vellGameData::TC_ITEM>& rows, core::Callback<long> callback);
    void showReturnItemView(int32_t itemID, const std::optional<std::string>& needNum,
                            const std::string& title, const std::string& tips, core::Callback<> clickok);
    void showRewardBoxInfolView(const std::vector<ActiveRewardData>& list);

    // Dress-up launchers (game/items/dress/DressLaunchers.cpp)
    // The dress-up window, the wardrobe, the suit detail dialog of a suit id, the try-on of the suit
    // of an apparel id (-1: the avatar in default pieces), the detail dialog of an apparel piece or
    // any item (show: the owned count is shown).
    void showFixClothesView();
    void showClothPackView();
    void showClothesSuitView(int32_t suitId);
    void showClothinglView(int32_t apparelId);
    void showClothesItemDetailView(int32_t itemId, bool show);

    // Heroes launchers (game/heroes/HeroesLaunchers.cpp)
    // The pet detail dialog and the new-pet pop-up of a pet number.
    void showPetDetail(int32_t petNo);
    void showGetNewPet(int32_t petNo);
    // The hero list (both open it with a new view-model); the info window of an owned hero, stepping
    // through the heroes in the list's order; the count dialog of using an item on a hero.
    void showHeroList();
    void showMainHero();
    void showHeroInfoView(int32_t heroId, HeroSortType sortType);
    void showSelectNumForHeroView(const HeroUseItemCxtData& itemData, int32_t heroId);
    // The hero detail dialog; the dispatch window of a shop's hero slot (hero 0: an empty slot); the
    // new-hero pop-up (no back-stack entry; the callback runs when it closes); the halo inclusion
    // pop-up of a halo id.
    void showHeroDetailInfo(int32_t heroId);
    void showHeroDispatchView(int32_t buildeId, int32_t pos, int32_t heroId);
    void showGetNewHeroView(int32_t heroId, RewardWindowType type, std::function<void()> callback);
    void showSuccessfulInclusionView(int32_t heroId, const moraline::ActivityInfo& info);
    // Using a bag item (its TC_ITEM.item_type) on one of the heroes of its record.
    void showHeroItemUseView(const BagItemHeroCxtData& itemData, int32_t itemType);

    // Pet launchers (game/heroes/PetLaunchers.cpp)
    // The pet room (when the pet feature is open) and the rare pet room; the rare adoption dialog; the
    // handbook; the star-up window of a held pet and its result card.
    void showPetCottage(bool addNavData);
    void showRarePetCottage(bool ignoreAddNavData);
    void showPetAdot();
    void showPetIllustrated();
    void showPetStarUpGrade(int64_t petId);
    void showPetStarUpGradeSuccess(int64_t petId);

    // Hero growth launchers (game/heroes/HeroGrowthLaunchers.cpp)
    // The talent window of a hero's slot (no back-stack entry); the star-up window and its success
    // pop-up; the halo dialog; the intimacy-skill level-up dialog (an unlock text for a locked skill);
    // the intimacy gift dialog; the pet equip window of a slot and the pet take-off tip.
    void showHeroTalentView(int32_t heroId, int32_t pos, int32_t talentId);
    void showHeroStarUpGrade(int32_t heroId);
    void showHeroStarUpGradeSuccess(int32_t heroId, int32_t preLv, int32_t curLv);
    void showHeroHaloView(int32_t heroId);
    void showHeroSkillLevelUp(int32_t heroId, int32_t skillId, const std::optional<std::string>& unLoclDesc);
    void showHeroIntimacyGiveToView(int32_t heroId);
    void showHeroPetEquipView(int32_t heroId, int32_t pos);
    void showHeroPetPutOffTipView(int64_t petId);
    // The limited recruitment of an activity type; the hero preview by condition, or with a text of
    // how to obtain the hero in place of its status line.
    void showLimitedRecruitmentView(int32_t activityType);
    void showLimitedRecruitHeroDetailView(int32_t heroId, int32_t type);
    void showLimitedRecruitHeroDetailView(int32_t heroId, const std::string& descript);

    // Merge launchers (game/minigames/MergeLaunchers.cpp)
    // The merge game, its hero choice, piece-level card, new-level announcement and empty dialog; the
    // game-over and strength dialogs it opens.
    void showGameMainMergeView();
    void showMergeChooseHeroView(int32_t heroId);
    void showMergePieceInfoView(int32_t itemId);
    void showMergeGetNewComposeView(const std::vector<moraline::RewardMsg>& itemData, int32_t itemid);
    void showProjectGameView();
    void showMergeCanNotMoveView(int32_t rank, int32_t score, int32_t historyScore, int32_t curScore,
                                 std::function<void()> callback);
    void showMergeGetStrengthView(const std::vector<GamePropCxtData>& list, int32_t power);
    // Brick launchers (game/minigames/BrickLaunchers.cpp)
    // The brick game, its game-over dialog and its strength dialog.
    void showPetOfParadiseGameView();
    void showPetParadiseCanNotMoveView(int32_t rank, int32_t score, int32_t historyScore, int32_t curScore,
                                       std::function<void()> callback);
    void showPetParadiseGetStrengthView(const std::vector<GamePropCxtData>& list, int32_t power);
    // Mini-game page launchers (game/minigames/PagesLaunchers.cpp)
    // The activity main pages, the rank reward screens, the ranking lists (type 4 single, 3 total),
    // the reward tracks, the special reward dialog of an activity type, and the brick game's reward
    // pool page with its reset, upgrade and upgrade-success dialogs.
    void showMergeActiveMainView();
    void showProjectRunawayMainView();
    void showPetOfParadiseView();
    void showPetParadiseRankView();
    void showMergeRankView();
    void showProjectRankView();
    void showPetParadiseRankListView(int32_t type);
    void showMergeRankListView(int32_t type);
    void showProjectRankListView(int32_t type);
    void showMergeActiveRewardView();
    void showPetParadiseActiveRewardView();
    void showProjectActiveRewardView();
    void showPetSpecialRewardView(int32_t type);
    void showPetParadiseBearPawHutView();
    void showPetParadiseBearResetRewardView();
    void showPetParadiseBearRewardLvUp();
    void showPetParadiseRewardUpSuccessView();

    // Arena launchers (game/arena/ArenaLaunchers.cpp)
    // The match, the fight playback against a defender, the reward boxes of a won round, the buff shop
    // (callback when it closes), and the five result dialogs (clickok when they close; the challenge
    // dialog runs it at the tap).
    void showArenaFindPlayer();
    void showArenaFight(int32_t heroId);
    void showArenaTreasureBoxAward(int32_t heroNo, std::function<void()> clickok);
    void showArenBuyView(std::function<void()> callback);
    // The arena leaderboard of a board family (cross-server ids asked for a Cross type).
    void showArenaRankUIView(GameRankType type, SubRankType subType);
    // The visitor records, the heroes' arena gains, and the attack on one chosen player.
    void showArenaVisitorInfoView();
    void showArenaCompetitiveGainView();
    void showArenaPursuitView(ArenaFigthtType type, int64_t defendId);
    void showArenaBattleWin(int32_t exp, int32_t score, int32_t itemId, int32_t itemNum,
                            std::function<void()> clickok);
    void showArenaBattleFailed(int32_t arenaScore, std::function<void()> clickok);
    void showArenaChallengeSuccess(int32_t arenaScore, int32_t chanceNum, std::function<void()> clickok);
    void showArenaEndOfBattleWin(int32_t shopNum, int32_t score, int32_t heroNo);
    void showArenaEndOfBattleFailed(int32_t heroNo);
    // Dungeon launchers (game/arena/DungeonLaunchers.cpp)
    // The chapter map, a stage's fight and a boss stage's fight, the win screen (rewards and extra
    // rewards) and the lose screen (advice list or damage text; callback when they close), the story
    // replay list and the reward preview of a built view-model.
    void showDungeon();
    void showDungeonFight();
    void showDungeonBossFight();
    void showFightResultWin(const std::vector<moraline::RewardMsg>& rewardList,
                            const std::vector<ExtendRewardData>& extendList, std::function<void()> callback);
    void showFightResultLose(FightType type, std::any param, std::function<void()> callback);
    void showHistoryReplayView();
    void showRewardView(std::shared_ptr<RewardPreViewCxtData> contextData);
    // Task launchers (game/tasks/TaskLaunchers.cpp)
    // The task window on a page (0 daily, 1 achievements) and its two shortcuts; the chain dialog of
    // an achievement chain (task_type); the main-task dialog.
    void showTaskInfoView(int32_t type);
    void showDailyView();
    void showAchievementView();
    void showAchievementInfoView(int32_t achieveType);
    void showMainTaskView();
    // Chat, mail and help launchers (game/tasks/ChatLaunchers.cpp)
    // The chat window on a channel, the mail list, one mail's detail, a feature's help dialog.
    void showTalkSys(TalkType type);
    void showMailHomeView();
    void showMailDetailView(int64_t mailId);
    void showHelp(int32_t sysId);
    // Guide and story launchers (game/tasks/guide/GuideLaunchers.cpp)
    // The new-player, system and weak guide overlays on a chain (callback runs when one closes);
    // the story player on a dungeon stage's scene (replay from its first step) or a guide's scene.
    void showGuidePlayer(GameSystem sys, int32_t gidx, std::function<void()> callback);
    void SysGuidePlayerView(GameSystem sys, int32_t gidx, std::function<void()> callback);
    void WeakPlayerView(int32_t gidx, const std::string& param, std::function<void()> callback);
    void showPlotPlayer(int32_t dungeonId, bool replay);
    void showPlotPlayer(int32_t plotId, std::function<void()> callback);

    // Turntable and ranking launchers (game/activities/RankingsLaunchers.cpp)
    // The turntable window; the leaderboard menu, one board window of a type (opened on its first
    // tab) and the worship result; the hall of fame (feature 2700 must be open), one hall's worship
    // window and its history.
    void showTurnTableView();
    void showGameRankMain();
    void showGameRankUI(GameRankType type, SubRankType subType);
    void showWorshipUI(const moraline::WorshipPlayerData& info, GameRankType type);
    void showHallRankView();
    void showHallWorshipView(const HallRankItemCxtData& record);
    void showHallHistoryRankView(int32_t type);
    // The honour dialog; the tip of one title pointing at the screen point (x, y), with the title's
    // countdown (none when not held); hornDisplay 1 draws the arrow the other way.
    void showHonorDetailView();
    void showHonorDetailInfoView(int32_t itemId, int32_t status, float x, float y,
                                 std::shared_ptr<core::TimeCounter> leftTime, int32_t hornDisplay);

    // Activity list launchers (game/activities/ActivityListsLaunchers.cpp)
    // The limited-time activities and one activity's goals; the ranking activities and one ranking's
    // detail; the recharge activities (marking the kind read and its red dots for recomputing).
    void showLimitTimeActivityView();
    void showLimitTimeActivityDetailView(int64_t activityId);
    void showRankingActivityView();
    void showRankingActivityDetailView(int64_t activityId);
    void showRechargeActivityView();

    // Seven-day and premium-track launchers (game/activities/ActivityPopupLaunchers.cpp)
    // The seven-day login pop-up (callback runs when it closes); the premium track's unlock pop-up of
    // an activity.
    void showSevenDayLoginView(std::function<void()> callback);
    void showUnLockActivityTopRewardView(int64_t id);

    // Union launchers (game/union/UnionLaunchers.cpp)
    void showUnionHome();
    void showUnionCreate();
    void showUnionCreateSuccess(const std::string& unionName, const std::string& passWord);
    void showUnionSearch();
    // One position-change notice; callback runs when it is dismissed.
    void showUnionMessageView(const moraline::NoticePositionChangeMsg& msg, std::function<void()> callback);
    void showUnionDetailInfoView();
    void showUnionSelecteBanner(std::int32_t curId, std::function<void(std::string)> callback);
    void showUnionChangePassWordView();
    void showUnionSetPassWordView(std::function<void()> callback);
    void UnionPassWordSureView(std::function<void(std::string)> callback);
    // The management window on the member list; its dialogs for a member, the hand-over and
    // disbanding, the rename and the banner change.
    void UnionManagementView();
    void showUnionKickOutSureView(const UnionMemberCxtData& memberinfo, std::function<void()> callback);
    void showUnionChangePostView(const UnionMemberCxtData& memberinfo, std::function<void()> callback);
    void showUnionDemiseView();
    void showUnionDisbandView(std::function<void()> callback);
    void showUnionModifyNameView();
    void showUnionModifyBannerView();

    // Union construction, shop and ranking launchers (game/union/UnionBuildingsLaunchers.cpp)
    void UnionConstructView();
    void showUnionShop();
    void showUnionRank();

    // Union boss launchers (game/union/boss/UnionBossLaunchers.cpp)
    void showUnionDungeonView();
    void showUnionDungeonOpenView(std::int32_t bossId);
    void showUnionDungeonDmgRankView(std::int32_t bossId);
    void showUnionDungeonFightBossView(std::int32_t bossId);
    void showUnionFightWin(const std::vector<moraline::RewardMsg>& rewardList, const std::string& bossName,
                           const std::string& damage, std::function<void()> callback);
    void showUnionFightLose(const std::vector<moraline::RewardMsg>& rewardList, const std::string& bossName,
                            const std::string& damage, std::function<void()> callback);

    // The stage.
    engine::runtime::GameObject* mainUI() const { return mainUI_; }
    void addToStage(engine::ui::Panel& panel, UIWindowGroup group, UIWindowBase& ui);
    int getDepth(UIWindowGroup group, UIWindowBase& ui);
    int getMaxDepth(UIWindowGroup group);
    void removeDepth(UIWindowGroup group, UIWindowBase& ui);
    // Whether the screen is a tablet's (fit by height).
    static inline bool isTablet = false;

    // The waiting spinner.
    void showNetLoading(bool showNow, bool checknetOut);
    void hideNetLoading();
    void showLongTimeLoading();
    void closeLongTimeLoading();
    bool isShowLoginLoading = false;

    void onStart() override;

  protected:
    void init() override;
    // The resource manager lets go of the UI packages it was attached to.
    void onDestroy() override;

  private:
    bool dispatchById(ViewType type, const WindowArgs& param);
    engine::runtime::Routine revealSpinner();
    engine::runtime::Routine netTimeOut();
    void stopSpinnerRoutines();
    static UICenterMasterManager* manager();

    core::Subscription showWindowEvent_;
    core::Subscription updateStart_;
    core::Subscription updateFinish_;
    bool hotUpdateRunning_ = false;
    bool attachedUi_ = false;
    engine::runtime::GameObject* mainUI_ = nullptr;
    std::array<std::vector<engine::runtime::Weak<UIWindowBase>>, 8> UIPanelList;
    std::array<bool, 8> groupUsed_{};
    engine::runtime::RoutineHandle netLoadingCoroutine1;
    engine::runtime::RoutineHandle netLoadingCoroutine2;
};

}  // namespace vell::ui
