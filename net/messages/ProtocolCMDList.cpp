/*
 * Binds each command id to the message class that decodes its body, and fills and queries the
 * registry built from these pairs. initProtocol walks the constant table, reduces each id modulo
 * 10000 and hands the row to addProtocol, which refuses a key already taken. getProtocol finds a
 * row by its reduced key, and addProtocolListener uses the row's class name as the event to listen
 * for. The registry belongs to the caller and is passed in each time, so it must be filled by
 * initProtocol before a lookup or a listener can succeed.
 */
#include "net/messages/ProtocolCMDList.h"

#include <stdexcept>
#include <string>

#include "engine/script/MethodHooks.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/activities.pb.h"
#include "net/messages/apprentices.pb.h"
#include "net/messages/arena.pb.h"
#include "net/messages/login.pb.h"
#include "net/messages/minigames.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/street.pb.h"
#include "net/messages/union.pb.h"

namespace ProtocolCMDList {

namespace {

// Gives every message class an accessor of one and the same type, a function without arguments
// that returns a Message reference. That is what lets rows for unrelated classes stand in one
// array. The table holds the address of the function and not of an instance, so a row asks for its
// default instance only when initProtocol calls through it. The conversion to the base class needs
// the full definition of T, hence the includes of the generated headers above.
template <class T>
const google::protobuf::Message& proto() {
    // The default instance is one shared, read-only object for each class, owned by the protobuf
    // code. A registry row may keep a plain pointer to it and must neither change nor delete it. A
    // body is decoded into a new message of the same class, as ReadProtoBuf does with its
    // prototype.
    return T::default_instance();
}

// The ids stand here in full, but their remainders modulo 10000 must all differ, across the groups
// as well: rows with ids 11005 and 21005 would both claim key 1005, and initProtocol would throw.
// A class may appear more than once. InvestResp, SyncBreakMsg and GetUnCooperationDataResp each
// serve two ids, and as the event name is the class name, both ids of such a pair lead to the same
// event. The order of the rows has no effect on lookups. The notes are literals, so the
// string_view a registry row keeps of them stays good.
const Command kCommands[] = {
    // Login, player and shared records
    {ProtoColID::U_LOGIN_SUCCESS, &proto<moraline::LoginSuccessMsg>, "登陆数据发送完成"},
    {ProtoColID::U_PLAYER_DATA, &proto<moraline::PlayerDataMsg>, "玩家基础数据"},
    {ProtoColID::U_LOGIN_OTHER_WHERE, &proto<moraline::KickOutMsg>, "在其它地方登陆"},
    {ProtoColID::U_OFFLINE_ADD_GOLD, &proto<moraline::LoginAddGoldMsg>, "离线获取金币"},
    {ProtoColID::U_PLAYER_GOLD_MSG, &proto<moraline::GoldDataMsg>, "玩家金币 赚速"},
    {ProtoColID::U_PLAYER_CURRENCY_MSG, &proto<moraline::SyncCurrencyData>, "玩家角色数值"},
    {ProtoColID::U_PLAYER_ABILITY_MSG, &proto<moraline::PlayerAbilityDataMsg>, "玩家能力值 时尚力"},
    {ProtoColID::U_INVESTMENT_SYNC_DATA, &proto<moraline::InvestmentDataMsg>, "同步投资数据"},
    {ProtoColID::Login, &proto<moraline::LoginCheckMsg>, "登陆游戏协议"},
    {ProtoColID::S_GAME_PING, &proto<moraline::PingDataMsg>, "心跳"},
    {ProtoColID::S_CHANGE_NAME, &proto<moraline::ChangeNameResp>, "修改玩家昵称"},
    {ProtoColID::S_UP_TITLE, &proto<moraline::UpTitleResp>, "玩家升级"},
    {ProtoColID::S_SYNC_UN_LOCK_SYSTEM, &proto<moraline::UnlockSystemData>, "同步系统解锁数据"},
    {ProtoColID::S_SYNC_GUIDE_IDX, &proto<moraline::SyncGuideIdx>, "下发引导节点"},
    {ProtoColID::S_INVESTMENT_REQ, &proto<moraline::InvestResp>, "投资请求"},
    {ProtoColID::S_QUICK_INVEST, &proto<moraline::InvestResp>, "一键拉投资"},
    {ProtoColID::S_SYNC_HEAD_ICON_DATA, &proto<moraline::SyncHeadIconMsg>, "同步已拥有头像"},
    {ProtoColID::S_SYNC_HEAD_FRAME_DATA, &proto<moraline::SyncHeadFrameMsg>, "同步已拥有头像框"},
    {ProtoColID::S_BUY_HEAD_ICON, &proto<moraline::BuyHeadIconResp>, "购买头像"},
    {ProtoColID::S_BUY_HEAD_FRAME, &proto<moraline::BuyHeadFrameResp>, "购买头像框"},
    {ProtoColID::S_CHANGE_HEAD_ICON, &proto<moraline::ChangeHeadIconResp>, "改变头像"},
    {ProtoColID::S_CHANGE_HEAD_FRAME, &proto<moraline::ChangeHeadFrameResp>, "改变头像框"},
    {ProtoColID::S_SYNC_TILTE_DATA, &proto<moraline::SyncTitleMsg>, "下发称号"},
    {ProtoColID::S_SYNC_LOGIN_DAYS, &proto<moraline::SyncLoginDay>, "同步总登陆天数"},
    // Shop, recharge, VIP, funds and adverts
    {ProtoColID::S_SYNC_SHOP_DATA, &proto<moraline::SyncShopDataMsg>, "同步商店信息"},
    {ProtoColID::S_SHOP_BUY_ITEM, &proto<moraline::BuyShopResp>, "购买商品"},
    {ProtoColID::S_SYNC_DISCOUNT_SHOP_DATA, &proto<moraline::SyncDiscountShopDataMsg>, "同步特惠商品信息"},
    {ProtoColID::S_SYNC_DISCOUNT_SHOP_USER_DATA, &proto<moraline::SyncDiscountShopUserDataMsg>,
     "同步特惠商品玩家信息"},
    {ProtoColID::S_DISCOUNT_SHOP_BUY_ITEM, &proto<moraline::BuyDisCountShopResp>, "购买特惠商品"},
    {ProtoColID::S_PRE_CHARGE, &proto<moraline::PreChargeResp>, "下单返回"},
    {ProtoColID::S_SYNC_FIRST_RECHARGE, &proto<moraline::SyncFirstRechargeMsg>, "同步首充商品信息"},
    {ProtoColID::S_SYNC_RECHARGE_SUCCESS, &proto<moraline::SyncRechargeSuccessMsg>, "充值成功"},
    {ProtoColID::S_SYNC_FIRST_CHARGE_STATUS, &proto<moraline::SyncFirstRechargeStatusMsg>, "同步首充状态"},
    {ProtoColID::S_GET_FIRST_CHARGE_REWARD, &proto<moraline::GetFirstRechargeRewardResp>, "领取首充奖励"},
    {ProtoColID::S_SYNC_VIP_DATA, &proto<moraline::SyncVipDataMsg>, "同步VIP数据"},
    {ProtoColID::S_GET_VIP_REWARD, &proto<moraline::GetVipRewardResp>, "领取vip等级奖励"},
    {ProtoColID::U_SYNC_CARD_DATA, &proto<moraline::SyncCardMsg>, "同步各种卡信息"},
    {ProtoColID::U_SYNC_PRIVILEGE_DATA, &proto<moraline::SyncPrivilegeMsg>, "同步各种特权信息"},
    {ProtoColID::S_GET_CARD_REWARD, &proto<moraline::GetCardRewardResp>, "领取各种卡奖励"},
    {ProtoColID::S_SYNC_FUND_DATA, &proto<moraline::SyncFundMsg>, "同步基金数据"},
    {ProtoColID::S_GET_FUND_REWARD, &proto<moraline::GetFundRewardResp>, "领取基金奖励"},
    {ProtoColID::S_SYNC_AD_DATA, &proto<moraline::SyncAdMsg>, "同步广告信息"},
    {ProtoColID::S_WATCH_AD, &proto<moraline::WatchAdFinishResp>, "广告观看结束"},
    // Street, heroes, pets, items and apparel
    {ProtoColID::U_SYNC_BAG_MSG, &proto<moraline::SyncBagMsg>, "同步仓库的数据"},
    {ProtoColID::U_SYNC_ALL_HERO, &proto<moraline::SyncAllHeroDataMsg>, "同步英雄数据"},
    {ProtoColID::U_SYNC_BUILDING_DATA, &proto<moraline::BuildingDataListMsg>, "同步建筑信息"},
    {ProtoColID::S_USE_ITEM, &proto<moraline::UseItemResp>, "使用物品"},
    {ProtoColID::S_COMPOSE_ITEM, &proto<moraline::ComposeResp>, "合成道具"},
    {ProtoColID::S_EXCHANGE_DIAMOND, &proto<moraline::ExchangeDiamondResp>, "兑换蓝钻"},
    {ProtoColID::S_UP_TALENT_LEVEL, &proto<moraline::UpHeroLevelResp>, "人才升级"},
    {ProtoColID::S_UP_TALENT_STAR_LEVEL, &proto<moraline::UpHeroStarLevelResp>, "人才升星"},
    {ProtoColID::S_UP_TALENT_APTITUDE, &proto<moraline::UpHeroTalentResp>, "人才资质升级"},
    {ProtoColID::S_UP_TALENT_INTIMACY_SKILL, &proto<moraline::UpIntimacySkillResp>, "人才升级亲密度技能"},
    {ProtoColID::S_UP_TALENT_HALO_LEVEL, &proto<moraline::UpHeroHaloResp>, "升级人才个人光环"},
    {ProtoColID::S_SYNC_PET_DATA, &proto<moraline::SyncPetMsg>, "同步宠物信息"},
    {ProtoColID::S_ADOPT_PET, &proto<moraline::AdoptPetResp>, "领养普通宠物"},
    {ProtoColID::S_RECRUIT_PET, &proto<moraline::AdoptRarePetResp>, "招募稀有宠物"},
    {ProtoColID::S_COMPOSE_PET, &proto<moraline::PetComposeResp>, "合成宠物"},
    {ProtoColID::S_PET_UP_STAR, &proto<moraline::PetUpStarResp>, "宠物升星"},
    {ProtoColID::S_SYNC_PET_HANDBOOK, &proto<moraline::PetHandBookMsg>, "宠物图鉴"},
    {ProtoColID::S_EQUIP_PET, &proto<moraline::EquipPetResp>, "装备宠物"},
    {ProtoColID::S_PET_SHOW, &proto<moraline::ChangePetShowResp>, "展示/隐藏宠物"},
    {ProtoColID::S_BUILD_BUILDING, &proto<moraline::BuildBuildingResp>, "建造店铺请求"},
    {ProtoColID::S_UP_BUILDING_LEVEL, &proto<moraline::UpBuildingLevelResp>, "店铺升级"},
    {ProtoColID::S_SEND_TALENT_INTO_BUILDING, &proto<moraline::SendHeroIntoBuildingResp>, "人才入驻店铺"},
    {ProtoColID::S_UP_BUILDING_STAR, &proto<moraline::UpBuildingStarResp>, "店铺升星"},
    {ProtoColID::S_SYNC_APPAREL_DATA, &proto<moraline::SyncAllApparelDataMsg>, "同步服饰数据"},
    {ProtoColID::S_SYNC_APPAREL_WEAR_DATA, &proto<moraline::ShowApparelMsg>, "同步穿戴数据"},
    {ProtoColID::S_CHANGE_APPAREL_WEAR, &proto<moraline::ChangeApparelResp>, "换装"},
    {ProtoColID::S_APPAREL_EXPIRED, &proto<moraline::SyncExpireApparelMsg>, "通知服饰过期"},
    // Activities, rankings, tasks, chat and mail
    {ProtoColID::S_CR_GET_RANK_DATA, &proto<moraline::GetRankListResp>, "获取排行榜数据"},
    {ProtoColID::S_RANK_ENTRY_DATA, &proto<moraline::RankEntryDataMsg>, "查看本服排行榜"},
    {ProtoColID::S_SYNC_WORSHIP_DATA, &proto<moraline::SyncWorshipData>, "同步膜拜信息"},
    {ProtoColID::S_RANK_WORSHIP, &proto<moraline::WorshipResp>, "膜拜"},
    {ProtoColID::S_SHOW_USER_DATA, &proto<moraline::ShowUserDataResp>, "查看玩家信息"},
    {ProtoColID::S_SYNC_WORLD_TALK, &proto<moraline::SyncTalkDataMsg>, "同步聊天系统"},
    {ProtoColID::S_SYNC_MAIL_DATA, &proto<moraline::SyncMailMsg>, "同步邮件"},
    {ProtoColID::S_GET_MAIL_REWARD, &proto<moraline::GetMailRewardResp>, "领取邮件奖励"},
    {ProtoColID::S_DELETE_MAIL, &proto<moraline::DeleteMailResp>, "删除邮件"},
    {ProtoColID::S_SYNC_MAIL_STATUS, &proto<moraline::SyncMailStatus>, "同步邮件状态"},
    {ProtoColID::S_SYNC_DAILY_TASK, &proto<moraline::SyncDailyData>, "同步每日任务"},
    {ProtoColID::S_SYNC_MAIN_TASK, &proto<moraline::SyncMainTaskData>, "同步主线任务"},
    {ProtoColID::S_SYNC_ACHIEVEMENT_TASK, &proto<moraline::SyncAchievementTaskData>, "同步成就任务"},
    {ProtoColID::S_SYNC_DAILY_ACTIVE, &proto<moraline::DailyActiveMsg>, "同步每日活跃"},
    {ProtoColID::S_GET_TASK_REWARD, &proto<moraline::GetTaskRewardResp>, "领取任务奖励"},
    {ProtoColID::S_GET_DAILY_ACTIVE_REWARD, &proto<moraline::GetDayActiveRewardResp>, "领取活跃奖励"},
    {ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, &proto<moraline::SyncActivityInfo>, "同步活动配置"},
    {ProtoColID::S_SYNC_ACTIVITY_DATA, &proto<moraline::SyncUserActivityData>, "同步玩家活动的数据"},
    {ProtoColID::S_GET_ACTIVITY_RANK, &proto<moraline::RespActivityRankData>, "查看活动排行榜"},
    {ProtoColID::S_GET_ACTIVITY_BASE_MSG, &proto<moraline::RespActivityMsg>, "获取活动的简略数据"},
    {ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, &proto<moraline::GetActivityRewardResp>, "领取活动奖励"},
    {ProtoColID::S_NOTICE_ACTIVITY_CLOSE, &proto<moraline::SyncActivityClose>, "通知活动关闭"},
    {ProtoColID::S_GET_HALL_FAME_LIST, &proto<moraline::GetHallFameListResp>, "获取名人堂列表信息"},
    {ProtoColID::S_GET_HALL_FAME_HISTORY, &proto<moraline::GetHallFameHistoryResp>, "获取往届获奖人"},
    {ProtoColID::S_HALL_FAME_WORSHIP, &proto<moraline::HallFameWorshipResp>, "名人堂膜拜"},
    {ProtoColID::S_SYNC_HALL_FAME_WORSHIP, &proto<moraline::SyncHallFameWorshipData>, "同步名人堂膜拜信息"},
    {ProtoColID::S_GET_HALL_FAME_LIST_BY_TYPE, &proto<moraline::GetHallFameByTypeResp>,
     "获取指定类型的名人堂列表"},
    {ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, &proto<moraline::SyncSevenLoginMsg>, "同步7天登录"},
    {ProtoColID::S_SEVEN_LOGIN_GET_REWARD, &proto<moraline::GetSevenLoginRewardResp>, "领取7天奖励"},
    // Mini-games
    {ProtoColID::S_GET_BRICK_GAME, &proto<moraline::GetBrickGameInfoResp>, "获取萌宠乐园游戏内容"},
    {ProtoColID::S_MOVE_BRICK, &proto<moraline::BrickMoveToResp>, "移动方块"},
    {ProtoColID::S_USE_BRICK_GAME_ITEM, &proto<moraline::UseBrickPropItemResp>, "使用道具"},
    {ProtoColID::S_BUY_BRICK_POWER, &proto<moraline::BuyBrickPowerResp>, "购买体力"},
    {ProtoColID::S_NEW_BRICK_GAME, &proto<moraline::NewBrickGameResp>, "重开一局"},
    {ProtoColID::S_SYNC_BRICK_GAME_DATA, &proto<moraline::SyncGameData>, "同步数据"},
    {ProtoColID::S_SYNC_BRICK_GAME_BREAK_MSG, &proto<moraline::SyncBreakMsg>, "同步突破信息"},
    {ProtoColID::S_GET_MERGE_GAME, &proto<moraline::GetMergeGameResp>, "获取2048游戏内容"},
    {ProtoColID::S_MERGE_GAME_MOVE, &proto<moraline::MoveResp>, "2048移动"},
    {ProtoColID::S_MERGE_GAME_CHANGE_HERO, &proto<moraline::ChangeMergeGameHeroResp>, "//设置人才"},
    {ProtoColID::S_SYNC_MERGE_GAME_DATA, &proto<moraline::SyncMergeGameData>, "//同步gamedata"},
    {ProtoColID::S_USE_MERGE_GAME_ITEM, &proto<moraline::UseMergeGameItemResp>, "//使用道具"},
    {ProtoColID::S_BUY_MERGE_GAME_POWER, &proto<moraline::BuyMergeGamePowerResp>, "//购买体力"},
    {ProtoColID::S_NEW_MERGE_GAME, &proto<moraline::NewMergeGameResp>, "//重开一局"},
    {ProtoColID::S_SYNC_MERGE_GAME_BREAK_MSG, &proto<moraline::SyncBreakMsg>, "//同步突破信息"},
    {ProtoColID::S_GET_MERGE_GAME_UNLOCK_REWARD, &proto<moraline::GetUnlockBlockRewardResp>,
     "//领取解锁奖励"},
    // Arena and dungeon
    {ProtoColID::U_SYNC_DUNGEON_DATA, &proto<moraline::DungeonDataMsg>, "同步关卡数据"},
    {ProtoColID::U_DUNGEON_FIGHT, &proto<moraline::DungeonFightResp>, "请求关卡战斗"},
    {ProtoColID::U_DUNGEON_BUY_FIGHT_TIME, &proto<moraline::BuyFightTimesResp>, "请求购买一个出战次数"},
    {ProtoColID::S_SYNC_ARENA_DATA, &proto<moraline::ArenaDataMsg>, "同步竞技场信息"},
    {ProtoColID::S_ARENA_MATCH, &proto<moraline::MatchResp>, "匹配"},
    {ProtoColID::S_ARENA_ENTER_ROUND, &proto<moraline::EnterRoundResp>, "进入回合"},
    {ProtoColID::S_ARENA_BUY_BUFF, &proto<moraline::buyBuffResp>, "购买buff"},
    {ProtoColID::S_ARENA_ATTACK, &proto<moraline::AttackResp>, "进去战斗"},
    {ProtoColID::S_GET_ARENA_NOTICE, &proto<moraline::GetNoticeResp>, "获取竞技场公告"},
    {ProtoColID::S_SYNC_ARENA_NOTICE, &proto<moraline::SyncNoticeMsg>, "同步竞技场公告"},
    {ProtoColID::S_GET_BOX_REWARD, &proto<moraline::GetBoxRewardResp>, "获取宝箱"},
    {ProtoColID::S_GET_ARENA_DEFENSE_RECORD, &proto<moraline::GetDefenseRecordResp>, "查询防守消息"},
    {ProtoColID::S_GET_ARENA_ENEMY_DATA, &proto<moraline::GetEnemyDataResp>, "查询对手信息"},
    {ProtoColID::S_GET_ARENA_PURSE_ATTACK_DATA, &proto<moraline::GetPurseAttackDataResp>, "查询追击者信息"},
    {ProtoColID::S_ARENA_CHALLENGE, &proto<moraline::ChallengeResp>, "挑战或追击"},
    {ProtoColID::S_ARENA_SYNC_HEAD_LINE, &proto<moraline::ArenaHeadlineMsg>, "同步号外信息"},
    {ProtoColID::S_AREA_QUICK_FIGHT, &proto<moraline::AreaQuickFightResp>, "一键战斗"},
    {ProtoColID::S_ARENA_CLEAR_NOTICE_AND_HEADLINE, &proto<moraline::AreaClearNoticeResp>,
     "清空竞技场公告和号外"},
    // Union
    {ProtoColID::S_SYNC_UNION_DATA, &proto<moraline::SyncUnionDataMsg>, "同步联盟数据"},
    {ProtoColID::S_CREATE_UNION, &proto<moraline::CreateUnionResp>, "创建联盟"},
    {ProtoColID::S_CHANGE_UNION_NAME, &proto<moraline::ChangeUnionNameResp>, "联盟改名"},
    {ProtoColID::S_CHANGE_UNION_PASS, &proto<moraline::ChangeUnionPassResp>, "联盟改密码"},
    {ProtoColID::S_CHANGE_UNION_OTHER_INFO, &proto<moraline::ChangeUnionOtherInfoResp>, "修改联盟其他信息"},
    {ProtoColID::S_APPLY_JOIN_UNION, &proto<moraline::ApplyJoinUnionResp>, "申请加入联盟"},
    {ProtoColID::S_DEAL_UNION_APPLY, &proto<moraline::DealUnionApplyResp>, "处理联盟加入申请"},
    {ProtoColID::S_CHANGE_UNION_POSITION, &proto<moraline::ChangeUnionPositionResp>, "更改联盟职位"},
    {ProtoColID::S_UNION_DEMISE, &proto<moraline::UnionDemiseResp>, "联盟禅让"},
    {ProtoColID::S_QUIT_UNION, &proto<moraline::QuitUnionResp>, "退出联盟"},
    {ProtoColID::S_UNION_KICK_OUT, &proto<moraline::KickOutResp>, "踢出联盟"},
    {ProtoColID::S_DISBAND_UNION, &proto<moraline::DisbandUnionResp>, "解散联盟"},
    {ProtoColID::S_CONSTRUCT_UNION, &proto<moraline::ConstructUnionResp>, "联盟建设"},
    {ProtoColID::S_UNION_EXCHANGE, &proto<moraline::ExchangeUnionItemResp>, "联盟兑换"},
    {ProtoColID::S_UNION_RANK_INFO, &proto<moraline::UnionRankInfoResp>, "查看联盟排行"},
    {ProtoColID::S_OPEN_UNION_BOSS, &proto<moraline::OpenUnionBossResp>, "开启联盟boss"},
    {ProtoColID::S_ATTACK_UNION_BOSS, &proto<moraline::AttackUnionBossResp>, "攻击联盟 BOSS"},
    {ProtoColID::S_LOOK_UNION_BOSS_ATTACK_RECORD, &proto<moraline::LookUnionBossRecordResp>,
     "查看联盟BOSS记录"},
    {ProtoColID::S_LOOK_UNION_MEMBER_INFO, &proto<moraline::LookUnionMemberInfoResp>, "查看联盟成员"},
    {ProtoColID::S_SEARCH_UNION, &proto<moraline::SearchUnionResp>, "查找联盟"},
    {ProtoColID::S_CHANGE_UNION_BANNER, &proto<moraline::ChangeUnionBannerResp>, "修改联盟旗帜"},
    {ProtoColID::S_SYNC_USER_UNION_DATA, &proto<moraline::SyncUnionUserDataMsg>, "同步玩家的联盟数据"},
    {ProtoColID::S_GET_UNION_APPLY_LIST, &proto<moraline::GetUnionApplyListResp>, "获取申请列表"},
    {ProtoColID::S_UNION_IGNORE_ALL_APPLY, &proto<moraline::IgnoreAllApplyResp>, "忽略所有申请"},
    {ProtoColID::S_GET_UNION_DATA, &proto<moraline::GetUnionDataResp>, "获取联盟数据"},
    {ProtoColID::S_SYNC_UNION_BOSS, &proto<moraline::SyncUnionBossMsg>, "同步联盟boss数据"},
    {ProtoColID::S_SYNC_ATTACK_BOSS_HERP, &proto<moraline::SyncAttackBossHero>, "同步攻击过的人才列表"},
    {ProtoColID::S_SYNC_UNION_SHOP_DATA, &proto<moraline::SyncUnionShopMsg>, "同步联盟商店"},
    {ProtoColID::S_UNION_NOTICE, &proto<moraline::NoticePositionChangeMsg>, "联盟通知"},
    {ProtoColID::S_CHANGE_RANDOM_JOIN, &proto<moraline::ChangeRandomJoinResp>, "修改是否可以随机加入"},
    {ProtoColID::S_BUY_UNION_BOSS_ATTACK_TIMES, &proto<moraline::BuyUnionBossAttackTimesResp>,
     "购买人才联盟boss出战次数"},
    // Apprentices, cooperation and travel
    {ProtoColID::S_SYNC_TRAVEL_DATA, &proto<moraline::TravelDataMsg>, "同步出游数据"},
    {ProtoColID::S_TRAVEL, &proto<moraline::TravelResp>, "出游"},
    {ProtoColID::S_QUICK_TRAVEL, &proto<moraline::QuickTravekResp>, "一键出游"},
    {ProtoColID::S_SYNC_APPRENTICE_DATA, &proto<moraline::SyncApprenticeData>, "同步学徒信息"},
    {ProtoColID::S_APPRENTICE_TRAIN, &proto<moraline::ApprenticeTrainResp>, "学徒培养"},
    {ProtoColID::S_APPRENTICE_GRADUATE, &proto<moraline::ApprenticeGraduationResp>, "学徒毕业"},
    {ProtoColID::S_APPRENTICE_CHANGE_NAME, &proto<moraline::ApprenticeChangeNameResp>, "学徒改名"},
    {ProtoColID::S_APPRENTICE_ADD_SITE, &proto<moraline::AddApprenticeSiteResp>, "增加学徒席位"},
    {ProtoColID::S_APPRENTICE_QUICK_TRAIN, &proto<moraline::ApprenticeQuickTrainResp>, "一键培养"},
    {ProtoColID::S_APPRENTICE_QUICK_RECOVER, &proto<moraline::QuickRecoverEnergyResp>, "一键恢复活力"},
    {ProtoColID::S_COOPERATION_SERVER_PUBLISH, &proto<moraline::ServerPublishResp>, "全服发布合作"},
    {ProtoColID::S_COOPERATION_PLAYER_PUBLISH, &proto<moraline::PlayerPublishResp>, "全服发布合作"},
    {ProtoColID::S_COOPERATION_CANCEL, &proto<moraline::CancelPublishResp>, "取消合作请求"},
    {ProtoColID::S_COOPERATION_AGREE_SERVER, &proto<moraline::AgreeServerCooperationResp>, "同意全服合作"},
    {ProtoColID::S_COOPERATION_DEAL_PLAYER, &proto<moraline::DealCooperationResp>, "处理玩家合作请求"},
    {ProtoColID::S_COOPERATION_SERVER_SEARCH, &proto<moraline::SearchServerCooperationResp>,
     "查找全服合作列表"},
    {ProtoColID::S_GET_UN_COOPERATION_DATA, &proto<moraline::GetUnCooperationDataResp>, "获取未创业学徒"},
    {ProtoColID::S_GET_COOPERATION_APPLY_DATA, &proto<moraline::GetCooperationApplyResp>,
     "获取其他玩家的合作请求列表"},
    {ProtoColID::U_SYNC_COOPERATION_DATA, &proto<moraline::GetUnCooperationDataResp>,
     "同步自己未合作的学徒信息"},
    {ProtoColID::S_GET_COOPERATION_RECORD, &proto<moraline::CooperationRecordResp>, "获取已合作列表"},
    {ProtoColID::S_GET_COOPERATION_FAILED, &proto<moraline::GetCooperationFailedResp>, "获取合作失败列表"},
    {ProtoColID::S_GET_COOPERATION_SUCCESS, &proto<moraline::GetCooperationSuccessResp>, "获取合作成功列表"},
    {ProtoColID::S_RESET_COOPERATION_WAIT, &proto<moraline::ResetWaitStatusResp>, "重置为等待状态"},
};

}  // namespace

// Exposes the table itself, independent of any registry, so it can be read before initProtocol has
// run. The ids in it are the full ones: a reader who wants to match an entry with a registry row
// has to take the id modulo 10000 first. Calling entityType on an entry gives the default instance
// of its class.
std::span<const Command> commands() {
    // The span owns nothing; it views an array with static storage and constant elements, so
    // callers may keep it but can't alter a row through it.
    return kCommands;
}

// Adds the whole table to the map it is given and clears nothing beforehand. It is meant for a map
// without these keys: a second call on the same map throws at the first row, because that key is
// already there. The exception from addProtocol is not caught here, and rows added before it stay
// in the map, so after a throw the registry can be partly filled.
void initProtocol(vell::core::CmdList& cmdList) {
    SCRIPT_HOOK_STATIC(ProtocolCMDList, initProtocol, cmdList);
    for (const Command& c : kCommands) {
        // The remainder becomes both msgId and the map key, so a table id of 21005 is stored as
        // 1005, the form SocketMgr::getProtocolData searches for. The address taken is that of the
        // default instance the accessor returns, not of the accessor, and it can't be null, which
        // the ProcolData constructor relies on when it reads the descriptor. The temporary row
        // lives until the call ends, and the map keeps a copy.
        addProtocol(cmdList, vell::core::ProcolData{c.id % 10000, &c.entityType(), c.comment});
    }
}

// Stores the row under row.msgId exactly as it stands. The reduction modulo 10000 is the caller's
// duty: a row built with msgId 21005 would sit under 21005, where SocketMgr::getProtocolData,
// which looks for 1005, can't find it. The copy in the map remains valid after row is gone,
// because its pointers lead to the default instance and to the name in the class descriptor, not
// into row. Its comment is only a view, so the text behind it must outlive the registry.
void addProtocol(vell::core::CmdList& cmdList, const vell::core::ProcolData& row) {
    SCRIPT_HOOK_STATIC(ProtocolCMDList, addProtocol, cmdList, row);
    // emplace leaves an existing entry alone and reports false in second. Assigning through
    // operator[] would silently replace the earlier row, and messages arriving under that id would
    // then be decoded as the wrong class.
    if (!cmdList.emplace(row.msgId, row).second) {
        // The message names the reduced key, not the full id. For key 1005, look in the table for
        // the ids that leave 1005 when divided by 10000.
        throw std::invalid_argument("duplicate command registry key " + std::to_string(row.msgId));
    }
}

// The strict lookup: a missing row is an exception here, whereas SocketMgr::getProtocolData
// returns null. The id must already be reduced, since nothing takes the remainder on the way: with
// a row stored under 1005, the id 1005 finds it and 21005 throws. An empty registry throws for
// every id.
const vell::core::ProcolData& getProtocol(const vell::core::CmdList& cmdList, int32_t id) {
    SCRIPT_HOOK_STATIC(ProtocolCMDList, getProtocol, cmdList, id);
    auto it = cmdList.find(id);
    // Thrown before the iterator is dereferenced, as end() refers to no row. The text carries the
    // id as the caller passed it, so a number of 10000 or more points to an id that was not
    // reduced.
    if (it == cmdList.end()) throw std::out_of_range("找不到协议 PID = " + std::to_string(id));
    // A reference into the caller's map, not a copy. Later insertions don't move the rows of an
    // unordered_map, so it stays good until the row is erased or the map is destroyed.
    return it->second;
}

// Binds a method of obj to the message that arrives under id. It differs from
// SocketMgr::addNetListener in two ways: the id is used as given, without the remainder, and an
// unknown id raises std::out_of_range from getProtocol where the other logs an error and returns.
// The caller gets the result of registerIn back.
bool addProtocolListener(const vell::core::CmdList& cmdList, int32_t id, vell::core::EventHandler& obj,
                         std::string_view funcname) {
    SCRIPT_HOOK_STATIC(ProtocolCMDList, addProtocolListener, cmdList, id, obj, funcname);
    // The row is looked up first, so for an unknown id the exception leaves before anything is
    // registered. The event name is the class name without its package: the row of S_GAME_PING
    // gives "PingDataMsg". For a class that serves two ids the listener is tied to both:
    // registering for S_QUICK_INVEST listens to "InvestResp", which S_INVESTMENT_REQ uses as well,
    // so the method can't tell from the event name which of the two arrived.
    return vell::core::Event::registerIn(getProtocol(cmdList, id).className(), obj, funcname);
}

}  // namespace ProtocolCMDList
