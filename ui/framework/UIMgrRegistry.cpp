/*
 * Builds the table that ties each listed window id to the view class behind it, then adds the
 * dispatch rows. The area headers bring in the view classes, since every row names its class as a
 * template argument. Each row becomes a WindowRegistry entry and is stored under its id through
 * the non-template addWindwoDefined. Ids and class names often differ in spelling or wording, so
 * the pairing in a row is what counts. Features and jumps reach these windows through the separate
 * tables in UIMgrDispatch.cpp.
 */
#include "game/activities/ActivitiesWindows.h"
#include "game/apprentices/ApprenticesWindows.h"
#include "game/arena/ArenaWindows.h"
#include "game/commerce/CommerceWindows.h"
#include "game/heroes/HeroesWindows.h"
#include "game/items/ItemsWindows.h"
#include "game/minigames/MinigamesWindows.h"
#include "game/street/StreetWindows.h"
#include "game/tasks/TasksWindows.h"
#include "game/union/UnionWindows.h"
#include "login/LoginWindows.h"
#include "ui/framework/NetLoadingUIView.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/MessageBoxUIView.h"
#include "ui/widgets/TipsWindowUIView.h"

namespace vell::ui {

// To add a window, include its area header and write one row with the class, the id and the class
// name. The compiler checks the class and the id but not the string, which here repeats the
// spelling of the class exactly, as in "ShopMallVeiw". Callers that use GetGameWindow<T> depend on
// the pairing too: if a row changes to an unrelated class, their cast throws std::bad_cast while
// that window is open.
void UIMgr::regisiterUI() {
    // The explicit class argument selects the template overload, which builds the entry with
    // entryOf<T> and hands it to the overload taking an Entry. No id is repeated in this list.
    addWindwoDefined<GameTopBarView>(ViewType::GameTopBar, "GameTopBarView");
    addWindwoDefined<EnterUIView>(ViewType::Enter, "EnterUIView");
    addWindwoDefined<SelecteAreaUIView>(ViewType::SelecteArea, "SelecteAreaUIView");
    addWindwoDefined<GameCreateRolerView>(ViewType::CreateRoler, "GameCreateRolerView");
    // Main is also where getViewType sends a feature that has no row, so an unlisted number in a
    // jump ends here. DestroyWindow leaves this window alone.
    addWindwoDefined<GameUIView>(ViewType::Main, "GameUIView");
    addWindwoDefined<NetLoadingUIView>(ViewType::NetLoading, "NetLoadingUIView");
    addWindwoDefined<MessageBoxUIView>(ViewType::MessageBox, "MessageBoxUIView");
    // The BuildeSys feature maps to this id, but gotoPlace treats it specially: it shows the
    // street and, given a building number, scrolls there and opens Builder. The jump itself
    // therefore never opens this window.
    addWindwoDefined<BuildeCreateUIView>(ViewType::BuildeCreate, "BuildeCreateUIView");
    addWindwoDefined<LoginAddGoldUIView>(ViewType::LoginAddGold, "LoginAddGoldUIView");
    addWindwoDefined<BuildeUpStarUIView>(ViewType::BuildeUpStar, "BuildeUpStarUIView");
    // Four features lead here: HeorSys, HeroUpStar, HeroPet and HeroTalent. A jump that has to
    // tell them apart can do so only by its sysType or its arguments, because the window id is the
    // same.
    addWindwoDefined<HeroUIView>(ViewType::Hero, "HeroUIView");
    addWindwoDefined<HeroStarUpGradeView>(ViewType::HeroStarUpGrade, "HeroStarUpGradeView");
    addWindwoDefined<HeroStarUpGradeSucView>(ViewType::HeroStarUpGradeSuccess, "HeroStarUpGradeSucView");
    addWindwoDefined<HeroInfoView>(ViewType::HeroInfo, "HeroInfoView");
    addWindwoDefined<HeroDetailInfoView>(ViewType::HeroDetailInfo, "HeroDetailInfoView");
    addWindwoDefined<HeroHaloView>(ViewType::HeroHalo, "HeroHaloView");
    addWindwoDefined<HeroDispatchView>(ViewType::HeroDispatch, "HeroDispatchView");
    addWindwoDefined<HeroIntimacyGiveToView>(ViewType::HeroIntimacyGiveTo, "HeroIntimacyGiveToView");
    // Not the target of the HeroTalent feature, which opens Hero. No feature row names this id, so
    // a parsed jump cannot reach it.
    addWindwoDefined<HeroTalentView>(ViewType::HeroTalent, "HeroTalentView");
    addWindwoDefined<DungeonUIView>(ViewType::Dungeon, "DungeonUIView");
    addWindwoDefined<HistoryReplayerUIView>(ViewType::HistoryReplay, "HistoryReplayerUIView");
    addWindwoDefined<RewardPreViewUIView>(ViewType::Reward, "RewardPreViewUIView");
    addWindwoDefined<HelpView>(ViewType::Help, "HelpView");
    addWindwoDefined<GameLoginView>(ViewType::Login, "GameLoginView");
    addWindwoDefined<PlotPlayerView>(ViewType::PlotPlayer, "PlotPlayerView");
    // The id is spelled DungeoFight and the class DungeonFightUIView. Both feature tables pair
    // this id with DungeonFightSys, while DungeoBossFight below has no row in either, so
    // getSystemType gives MainScene for it.
    addWindwoDefined<DungeonFightUIView>(ViewType::DungeoFight, "DungeonFightUIView");
    addWindwoDefined<DungeonBossFightUIView>(ViewType::DungeoBossFight, "DungeonBossFightUIView");
    addWindwoDefined<FightResultWinView>(ViewType::FightResultWin, "FightResultWinView");
    addWindwoDefined<FightResultLoseView>(ViewType::FightResultLose, "FightResultLoseView");
    // Paired with the UnlockBuidler feature in both directions, although the names share little.
    addWindwoDefined<UnLockNewFeaterView>(ViewType::UnLockNewFeater, "UnLockNewFeaterView");
    addWindwoDefined<SureUseItemView>(ViewType::SureUseItem, "SureUseItemView");
    addWindwoDefined<TipsWindowUIView>(ViewType::TipsWindow, "TipsWindowUIView");
    // Reached from the Bag feature, but the way back is missing: getSystemType(Bag) gives
    // MainScene. Code that needs the feature of this window cannot get it from the id.
    addWindwoDefined<BagPackUIView>(ViewType::Bag, "BagPackUIView");
    addWindwoDefined<GetRewardView>(ViewType::GetReward, "GetRewardView");
    addWindwoDefined<GiftPackPopupView>(ViewType::GiftPackPopup, "GiftPackPopupView");
    // MainRolerSys opens this window and getSystemType does not lead back to it. MainRolerUpGrade
    // on the next row is paired with MainRoleUpgrade both ways.
    addWindwoDefined<MainRolerUIView>(ViewType::MainRoler, "MainRolerUIView");
    addWindwoDefined<MainRolerUpGradeUIView>(ViewType::MainRolerUpGrade, "MainRolerUpGradeUIView");
    addWindwoDefined<ComposeItemView>(ViewType::ComposeItem, "ComposeItemView");
    addWindwoDefined<FixClothesUIView>(ViewType::FixClothes, "FixClothesUIView");
    addWindwoDefined<ClothesPackUIView>(ViewType::ClothesPack, "ClothesPackUIView");
    addWindwoDefined<ClothesItemDetailUIView>(ViewType::ClothesItemDetail, "ClothesItemDetailUIView");
    addWindwoDefined<ClothesSuitView>(ViewType::ClothesSuit, "ClothesSuitView");
    // The id is spelled Jounrney, as is the feature JounrneySys, while the class is
    // JourneyMainView. The neighbouring ids JourneyEvent and JourneyBuildInfo use the other
    // spelling, so copy an id from an existing use instead of typing it from memory.
    addWindwoDefined<JourneyMainView>(ViewType::Jounrney, "JourneyMainView");
    addWindwoDefined<UseMedicineView>(ViewType::UseMedicine, "UseMedicineView");
    addWindwoDefined<JourneyEventView>(ViewType::JourneyEvent, "JourneyEventView");
    addWindwoDefined<QuickTravelRewardsView>(ViewType::QuickTravel, "QuickTravelRewardsView");
    addWindwoDefined<ApprenticeRewardsView>(ViewType::ApprenticeRewards, "ApprenticeRewardsView");
    addWindwoDefined<JourneyBuildInfoUIView>(ViewType::JourneyBuildInfo, "JourneyBuildInfoUIView");
    // Pet, RarePet and GetNewPet each have a feature of the same name, in both directions. The pet
    // windows from PetAdopt to PetDetail have none, so they count as MainScene and a parsed jump
    // cannot name them.
    addWindwoDefined<PetCottageUIView>(ViewType::Pet, "PetCottageUIView");
    addWindwoDefined<RarePetCottageUIView>(ViewType::RarePet, "RarePetCottageUIView");
    addWindwoDefined<GetNewPetUIView>(ViewType::GetNewPet, "GetNewPetUIView");
    addWindwoDefined<PetAdoptUIView>(ViewType::PetAdopt, "PetAdoptUIView");
    addWindwoDefined<PetStarUpGradeView>(ViewType::PetStarUpGrade, "PetStarUpGradeView");
    addWindwoDefined<PetStarUpGradeSuccessView>(ViewType::PetStarUpGradeSuccess, "PetStarUpGradeSuccessView");
    addWindwoDefined<PetIllustratedUIView>(ViewType::PetIllustrate, "PetIllustratedUIView");
    addWindwoDefined<PetDetailUIView>(ViewType::PetDetail, "PetDetailUIView");
    addWindwoDefined<HeroSkillsLevelUpView>(ViewType::HeroSkillLevelUp, "HeroSkillsLevelUpView");
    addWindwoDefined<HeroPetEquipView>(ViewType::HeroPetEquip, "HeroPetEquipView");
    addWindwoDefined<SelectedItemView>(ViewType::SelecteItem, "SelectedItemView");
    addWindwoDefined<UseItemView>(ViewType::UseItem, "UseItemView");
    // hasEngoughItem opens this window when the player is short. Its arguments start with the item
    // id as a 64-bit integer and the needed amount as a string, followed by whatever the caller
    // added. Reading the id as a 32-bit integer with std::any_cast would throw.
    addWindwoDefined<NoEnoughItemView>(ViewType::NotEnoughRes, "NoEnoughItemView");
    addWindwoDefined<ApprentGraduationView>(ViewType::ApprenticeGraduation, "ApprentGraduationView");
    addWindwoDefined<ApprenticeHomeView>(ViewType::ApprenticeHome, "ApprenticeHomeView");
    addWindwoDefined<ApprenticeTrainView>(ViewType::ApprenticeTrain, "ApprenticeTrainView");
    // The id is ApprentNaming and its feature is ApprenticeName; they are paired in both tables.
    addWindwoDefined<ApprentNamingView>(ViewType::ApprentNaming, "ApprentNamingView");
    addWindwoDefined<MainRolerReNameView>(ViewType::MainRolerReName, "MainRolerReNameView");
    addWindwoDefined<GameRankMainView>(ViewType::GameRankMain, "GameRankMainView");
    // The RankWorship feature opens this window, GameRankUI, and not the one on the next row,
    // whose class is RankWorshipView. Go by the feature table when tracing a jump, since the class
    // name points the other way.
    addWindwoDefined<GameRankView>(ViewType::GameRankUI, "GameRankView");
    addWindwoDefined<RankWorshipView>(ViewType::WorshipUI, "RankWorshipView");
    // Here the id and the class share one name. They do not clash because the id is always written
    // with its ViewType scope.
    addWindwoDefined<PlayerInfoView>(ViewType::PlayerInfoView, "PlayerInfoView");
    addWindwoDefined<EntrepreneurshipNotyetView>(ViewType::EntrepreneurshipNotyet,
                                                 "EntrepreneurshipNotyetView");
    addWindwoDefined<EntrepreneurshipSuccessView>(ViewType::EntrepreneurshipSuccess,
                                                  "EntrepreneurshipSuccessView");
    addWindwoDefined<EntrepreneurshipAlreadyView>(ViewType::EntrepreneurshipAlready,
                                                  "EntrepreneurshipAlreadyView");
    // Of the entrepreneurship windows, this is the one with a feature, in both tables. The others
    // are outside the jump tables and getSystemType reports MainScene for them.
    addWindwoDefined<EntrepreneurshipMainView>(ViewType::EntrepreneurshipMain, "EntrepreneurshipMainView");
    addWindwoDefined<RecruitPartnersView>(ViewType::RecruitPartners, "RecruitPartnersView");
    addWindwoDefined<PusherEntrepreneurshipView>(ViewType::PusherEntrepreneurship,
                                                 "PusherEntrepreneurshipView");
    addWindwoDefined<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest,
                                                  "EntrepreneurshipRequestView");
    addWindwoDefined<EntrepreneurshipSureView>(ViewType::EntrepreneurshipSure, "EntrepreneurshipSureView");
    addWindwoDefined<EntrepreneurshipReqFaileView>(ViewType::EntrepreneurshipRequestFaile,
                                                   "EntrepreneurshipReqFaileView");
    addWindwoDefined<ReturnItemView>(ViewType::ReturnItem, "ReturnItemView");
    addWindwoDefined<ArenaBattleWinView>(ViewType::ArenaBattleWin, "ArenaBattleWinView");
    addWindwoDefined<ArenaBattleFailedView>(ViewType::ArenaBattleFailed, "ArenaBattleFailedView");
    addWindwoDefined<ArenaChallengeSuccessView>(ViewType::ArenaChallengeSuccess, "ArenaChallengeSuccessView");
    addWindwoDefined<ArenaEndOfBattleWinView>(ViewType::ArenaEndOfBattleWin, "ArenaEndOfBattleWinView");
    addWindwoDefined<ArenaEndOfBattleFailedView>(ViewType::ArenaEndOfBattleFailed,
                                                 "ArenaEndOfBattleFailedView");
    addWindwoDefined<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward, "ArenaTreasureBoxAwardView");
    addWindwoDefined<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo, "ArenaVisitorInfoView");
    addWindwoDefined<ArenaCompetitiveGainView>(ViewType::ArenaCompetitiveGain, "ArenaCompetitiveGainView");
    // Four arena windows are paired with features both ways: ArenaHome, ArenaMatch,
    // ArenaEnterRound and ArenaBuyBuff. The result, rank and fight windows are not, so asking for
    // the feature of ArenaFight gives MainScene.
    addWindwoDefined<ArenaHomeView>(ViewType::ArenaHome, "ArenaHomeView");
    addWindwoDefined<ArenaPursuitView>(ViewType::ArenaPursuit, "ArenaPursuitView");
    // Not to be confused with Main. A window without a feature row gets the feature MainScene, and
    // that feature opens this window; a feature without a window row gets Main. Going from Bag to
    // its feature and back to a window therefore ends here, not at Bag.
    addWindwoDefined<MainSceneView>(ViewType::MainScene, "MainSceneView");
    addWindwoDefined<ArenaMatchView>(ViewType::ArenaMatch, "ArenaMatchView");
    addWindwoDefined<ArenaEnterRoundView>(ViewType::ArenaEnterRound, "ArenaEnterRoundView");
    addWindwoDefined<ArenaFightView>(ViewType::ArenaFight, "ArenaFightView");
    addWindwoDefined<ArenaRankUIView>(ViewType::ArenaRankUI, "ArenaRankUIView");
    addWindwoDefined<PreLoadUIView>(ViewType::PreLoadView, "PreLoadUIView");
    addWindwoDefined<ArenaBuyTempBuffView>(ViewType::ArenaBuyBuff, "ArenaBuyTempBuffView");
    // One class serves two ids, ShopMall and GiftShopMall, each with a feature of its own.
    // GetGameWindow<ShopMallVeiw> succeeds for either id, so the class alone does not tell which
    // of the two is open; keep the id at hand. A change to the class affects both windows.
    addWindwoDefined<ShopMallVeiw>(ViewType::ShopMall, "ShopMallVeiw");
    addWindwoDefined<ShopMallVeiw>(ViewType::GiftShopMall, "ShopMallVeiw");
    addWindwoDefined<RewardGetNewHeroView>(ViewType::RewardGetNewHero, "RewardGetNewHeroView");
    addWindwoDefined<TaskInfoView>(ViewType::TaskInfo, "TaskInfoView");
    addWindwoDefined<AchievementInfoView>(ViewType::AchievementInfo, "AchievementInfoView");
    addWindwoDefined<MainTaskView>(ViewType::MainTask, "MainTaskView");
    addWindwoDefined<RewardBoxInfoView>(ViewType::RewardBoxInfo, "RewardBoxInfoView");
    addWindwoDefined<ClothingView>(ViewType::Clothing, "ClothingView");
    // The LimitedRanking feature opens this window, and LimitedReward opens LimitTimeActivity a
    // few rows below. Their detail windows have no feature of their own.
    addWindwoDefined<RankingActivityView>(ViewType::RankingActivity, "RankingActivityView");
    addWindwoDefined<RankingActivityDetailView>(ViewType::RankingActivityDetail, "RankingActivityDetailView");
    addWindwoDefined<UnLockActivityTopRewardView>(ViewType::UnLockActivityTopReward,
                                                  "UnLockActivityTopRewardView");
    addWindwoDefined<LimitTimeActivityView>(ViewType::LimitTimeActivity, "LimitTimeActivityView");
    addWindwoDefined<LimitTimeActivityDetailView>(ViewType::LimitTimeActivityDetail,
                                                  "LimitTimeActivityDetailView");
    addWindwoDefined<RechargeActivityView>(ViewType::RechargeActivity, "RechargeActivityView");
    addWindwoDefined<ChangeHeadIconView>(ViewType::ChangeHeadIcon, "ChangeHeadIconView");
    addWindwoDefined<HallRankUIView>(ViewType::HallRank, "HallRankUIView");
    addWindwoDefined<HallWorshipUIView>(ViewType::HallWorship, "HallWorshipUIView");
    addWindwoDefined<HallHistoryRankUIView>(ViewType::HallHistoryRank, "HallHistoryRankUIView");
    // showNoEnoughBlueDiamonNum opens this id with an empty argument array. The VIP feature does
    // not lead here: a jump to it opens Welfare.
    addWindwoDefined<RechargeVIPView>(ViewType::RechargeVIP, "RechargeVIPView");
    addWindwoDefined<OrderDetailView>(ViewType::OrderDetail, "OrderDetailView");
    // Both the VIP and the Welfare feature end at this window, so a jump to either one passes its
    // own unlock check and then runs the same dispatch row.
    addWindwoDefined<WelfareView>(ViewType::Welfare, "WelfareView");
    // The names cross here: the id MainRolerMile holds HonorDetailView, while the id HonorDetail
    // on the next row holds HonorDetailInfoView. Check both parts when changing a GetGameWindow<T>
    // call for either of them.
    addWindwoDefined<HonorDetailView>(ViewType::MainRolerMile, "HonorDetailView");
    addWindwoDefined<HonorDetailInfoView>(ViewType::HonorDetail, "HonorDetailInfoView");
    addWindwoDefined<ActivatingPrivilegesView>(ViewType::ActivatingPrivileges, "ActivatingPrivilegesView");
    addWindwoDefined<FirstChargePackageView>(ViewType::FirstChargePackage, "FirstChargePackageView");
    addWindwoDefined<SecondChargePackageView>(ViewType::SecondChargePackage, "SecondChargePackageView");
    addWindwoDefined<ExchangeDiamonView>(ViewType::ExchangeDiamon, "ExchangeDiamonView");
    // Opened by the CashGiftShop feature. GiftShopMall is a different window, registered above
    // with the shop class.
    addWindwoDefined<GiftShopView>(ViewType::GiftShop, "GiftShopView");
    addWindwoDefined<GiftPackageEnterView>(ViewType::GiftPackageEnter, "GiftPackageEnterView");
    addWindwoDefined<LimitedRecruitmentView>(ViewType::LimitedRecruitment, "LimitedRecruitmentView");
    addWindwoDefined<LimitedRecruitHeroDetailView>(ViewType::LimitedRecruitHeroDetail,
                                                   "LimitedRecruitHeroDetailView");
    addWindwoDefined<SuccessfulInclusionView>(ViewType::SuccessfulInclusion, "SuccessfulInclusionView");
    addWindwoDefined<UseDiamonView>(ViewType::UseDiamonWindow, "UseDiamonView");
    addWindwoDefined<TurnTableView>(ViewType::TurnTable, "TurnTableView");
    addWindwoDefined<SevenDayLoginView>(ViewType::SevenDay, "SevenDayLoginView");
    // The PetParadiseActivity feature opens this window and PetParadiseGame opens
    // PetOfParadiseGame. Only the game window is also listed the other way, so
    // getSystemType(PetOfParadise) gives MainScene.
    addWindwoDefined<PetOfParadiseView>(ViewType::PetOfParadise, "PetOfParadiseView");
    addWindwoDefined<PetParadiseRankView>(ViewType::PetParadiseRank, "PetParadiseRankView");
    addWindwoDefined<PetParadiseRankListView>(ViewType::PetParadiseRankList, "PetParadiseRankListView");
    addWindwoDefined<PetSpecialRewardView>(ViewType::PetSpecialReward, "PetSpecialRewardView");
    addWindwoDefined<PetOfParadiseGameView>(ViewType::PetOfParadiseGame, "PetOfParadiseGameView");
    addWindwoDefined<PetParadiseActiveRewardView>(ViewType::PetParadiseActiveReward,
                                                  "PetParadiseActiveRewardView");
    addWindwoDefined<PetParadiseCanNotMoveView>(ViewType::PetParadiseCanNotMove, "PetParadiseCanNotMoveView");
    addWindwoDefined<PetParadiseGetStrengthView>(ViewType::PetParadiseGetStrength,
                                                 "PetParadiseGetStrengthView");
    addWindwoDefined<PetParadiseBearPawHutView>(ViewType::PetParadiseBearPawHut, "PetParadiseBearPawHutView");
    addWindwoDefined<PetParadiseBearResetRewardView>(ViewType::PetParadiseBearReset,
                                                     "PetParadiseBearResetRewardView");
    addWindwoDefined<PetParadiseBearRewardLvUpView>(ViewType::PetParadiseBearRewardLvUp,
                                                    "PetParadiseBearRewardLvUpView");
    addWindwoDefined<PetParadiseRewardUpSuccessView>(ViewType::PetParadiseRewardUpSuccess,
                                                     "PetParadiseRewardUpSuccessView");
    addWindwoDefined<MergeGetNewComposeView>(ViewType::MergeGetNewCompose, "MergeGetNewComposeView");
    addWindwoDefined<MergeCanNotMoveView>(ViewType::MergeCanNotMove, "MergeCanNotMoveView");
    addWindwoDefined<MergeGetStrengthView>(ViewType::MergeGetStrength, "MergeGetStrengthView");
    addWindwoDefined<MergePieceInfoView>(ViewType::MergePiece, "MergePieceInfoView");
    addWindwoDefined<MergeChooseHeroView>(ViewType::MergeChooseHero, "MergeChooseHeroView");
    addWindwoDefined<MergeActiveRewardView>(ViewType::MergeActiveReward, "MergeActiveRewardView");
    addWindwoDefined<MergeRankView>(ViewType::MergeRank, "MergeRankView");
    addWindwoDefined<MergeRankListView>(ViewType::MergeRankList, "MergeRankListView");
    // MergeMain is paired with MergeGameActivity in both tables. GameMainMerge on the next row
    // belongs to the feature MergeGame, which has no window row, so getViewType turns that feature
    // into Main.
    addWindwoDefined<MergeActiveMainView>(ViewType::MergeMain, "MergeActiveMainView");
    addWindwoDefined<GameMainMergeView>(ViewType::GameMainMerge, "GameMainMergeView");
    // None of the Project windows appears in the feature tables. They are opened by id, and
    // getSystemType gives MainScene for each.
    addWindwoDefined<ProjectRunawayMainView>(ViewType::ProjectMain, "ProjectRunawayMainView");
    addWindwoDefined<ProjectActiveRewardView>(ViewType::ProjectActiveReward, "ProjectActiveRewardView");
    addWindwoDefined<ProjectRankListView>(ViewType::ProjectRankList, "ProjectRankListView");
    addWindwoDefined<ProjectRankView>(ViewType::ProjectRank, "ProjectRankView");
    addWindwoDefined<ProjectGameView>(ViewType::ProjectGame, "ProjectGameView");
    addWindwoDefined<HeroItemUseView>(ViewType::HeroItemUse, "HeroItemUseView");
    addWindwoDefined<SelectNumForHeroView>(ViewType::SelectNumForHero, "SelectNumForHeroView");
    addWindwoDefined<GetNewSuitView>(ViewType::GetNewSuit, "GetNewSuitView");
    addWindwoDefined<PrivilegeDesView>(ViewType::PrivilegeDes, "PrivilegeDesView");
    addWindwoDefined<TalkView>(ViewType::TalkSys, "TalkView");
    // getSystemType gives NewBieGuide for this window, but that feature has no window row, so a
    // jump to it resolves to Main.
    addWindwoDefined<GuidePlayerView>(ViewType::NewBieGuide, "GuidePlayerView");
    addWindwoDefined<SysGuidePlayerView>(ViewType::SysGuide, "SysGuidePlayerView");
    addWindwoDefined<WeakGuidePlayerView>(ViewType::WeakGuide, "WeakGuidePlayerView");
    addWindwoDefined<BuyRechargeSucessView>(ViewType::RechargeSucess, "BuyRechargeSucessView");
    addWindwoDefined<GameNoticeView>(ViewType::Notice, "GameNoticeView");
    addWindwoDefined<GameMailView>(ViewType::MailHome, "GameMailView");
    addWindwoDefined<GameMailDetailView>(ViewType::MailDetail, "GameMailDetailView");
    addWindwoDefined<ItemDetailView>(ViewType::ItemDetail, "ItemDetailView");
    addWindwoDefined<HeroPetPutOffTipsView>(ViewType::HeroPetPutOffTips, "HeroPetPutOffTipsView");
    // A jump to UnionHome, UnionShop or UnionConstruct needs the player to be in a union;
    // otherwise gotoPlace shows a tip and returns false. The check sits in gotoPlace alone, so a
    // direct ShowWindow with the same id does not pass through it.
    addWindwoDefined<UnionHomeView>(ViewType::UnionHome, "UnionHomeView");
    addWindwoDefined<UnionCreateView>(ViewType::UnionCreate, "UnionCreateView");
    addWindwoDefined<UnionCreateSucessView>(ViewType::UnionCreateSuccess, "UnionCreateSucessView");
    addWindwoDefined<UnionSearchView>(ViewType::UnionSearch, "UnionSearchView");
    addWindwoDefined<UnionRankView>(ViewType::UnionRank, "UnionRankView");
    addWindwoDefined<UnionShopView>(ViewType::UnionShop, "UnionShopView");
    addWindwoDefined<UnionMessageView>(ViewType::UnionMessage, "UnionMessageView");
    addWindwoDefined<UnionDetailInfoView>(ViewType::UnionDetailInfo, "UnionDetailInfoView");
    addWindwoDefined<UnionDungeonView>(ViewType::UnionDungeon, "UnionDungeonView");
    addWindwoDefined<UnionPassWordSureView>(ViewType::UnionPassWordSure, "UnionPassWordSureView");
    addWindwoDefined<UnionModifyNameView>(ViewType::UnionModifyName, "UnionModifyNameView");
    addWindwoDefined<UnionModifyBannerView>(ViewType::UnionModifyBanner, "UnionModifyBannerView");
    addWindwoDefined<UnionSelecteBannerView>(ViewType::UnionSelecteBanner, "UnionSelecteBannerView");
    // Listed in kUnionJumps, as is UnionDungeonFightBoss, though no feature maps to either. Their
    // union check applies to a GotoCommand whose type was set by other means than parse.
    addWindwoDefined<UnionManagementView>(ViewType::UnionManagement, "UnionManagementView");
    addWindwoDefined<UnionKickOutSureView>(ViewType::UnionKickOutSure, "UnionKickOutSureView");
    addWindwoDefined<UnionDungeonOpenView>(ViewType::UnionDungeonOpen, "UnionDungeonOpenView");
    addWindwoDefined<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss, "UnionDungeonFightBossView");
    addWindwoDefined<UnionDungeonDmgRankView>(ViewType::UnionDungeonDmgRank, "UnionDungeonDmgRankView");
    addWindwoDefined<UnionDemiseView>(ViewType::UnionDemise, "UnionDemiseView");
    addWindwoDefined<UnionConstructView>(ViewType::UnionConstruct, "UnionConstructView");
    addWindwoDefined<UnionChangePostView>(ViewType::UnionChangePost, "UnionChangePostView");
    addWindwoDefined<UnionChangePassWordView>(ViewType::UnionChangePassWord, "UnionChangePassWordView");
    addWindwoDefined<UnionSetPassWordView>(ViewType::UnionSetPassWord, "UnionSetPassWordView");
    // The ids UnionFightWin and UnionFightLose leave out the word Dungeon that their classes
    // carry. They are separate from FightResultWin and FightResultLose, which hold other classes.
    addWindwoDefined<UnionDungeonFightWinView>(ViewType::UnionFightWin, "UnionDungeonFightWinView");
    addWindwoDefined<UnionDungeonFightLoseView>(ViewType::UnionFightLose, "UnionDungeonFightLoseView");
    addWindwoDefined<UnionDisbandView>(ViewType::UnionDisband, "UnionDisbandView");
    addWindwoDefined<GameSettingView>(ViewType::GameSetting, "GameSettingView");
    addWindwoDefined<SoundControlView>(ViewType::GameSoundSetting, "SoundControlView");
    addWindwoDefined<GameMulLanguageCtrlView>(ViewType::GameLanguageSetting, "GameMulLanguageCtrlView");
    addWindwoDefined<GamePrivateView>(ViewType::GamePrivate, "GamePrivateView");
    addWindwoDefined<GameServerTermsView>(ViewType::GameServerTerms, "GameServerTermsView");
    addWindwoDefined<GameLoginOutView>(ViewType::LoginOut, "GameLoginOutView");
    addWindwoDefined<AccountInfoView>(ViewType::AccountInfo, "AccountInfoView");
    addWindwoDefined<PlayADView>(ViewType::PlayAd, "PlayADView");
    // The rows above say which class belongs to an id; the dispatch rows added here say how an id
    // opens when called with an argument array. A new window needs both if scripts or jumps are to
    // open it: without a dispatch row, that form of ShowWindow does nothing and still returns
    // true.
    regisiterDispatch();
}

}  // namespace vell::ui
