/*
 * Gives the observable store's entries their key texts as compile-time constants and lists those
 * constants with their names in one table. The store looks entries up by the exact, case-sensitive
 * text, so a constant's name has no effect on a lookup. Each value type has its own registry, so
 * one key used with two value types reaches two separate entries. No text here ends in a digit, so
 * an appended decimal id can't turn one key into another constant's text. A new constant also
 * needs its own row in the table, since nothing adds it automatically.
 */
#pragma once

#include <array>
#include <string_view>

// Keys of the observable store. An entry per record appends the record id in decimal to its key.
namespace PropertyType {

// These views point at string literals, which live as long as the program, so a view may be kept
// freely. Appending an id needs a std::string first, because a string_view can't be extended.
inline constexpr std::string_view ActivityInfo = "ActivityInfo";
inline constexpr std::string_view ActivityMSG = "ActivityMSG";
inline constexpr std::string_view ActivityBaseMSG = "ActivityBaseMSG";
inline constexpr std::string_view SevenDayData = "SevenDayData";
inline constexpr std::string_view ApprenticeInfoData = "ApprenticeInfoData";
inline constexpr std::string_view EntrepreneurInfoData = "EntrepreneurInfoData";
inline constexpr std::string_view AreaInfoList = "AreaInfoList";
inline constexpr std::string_view ARENA_NOTICE_NEWEST = "arena_notice_newest";
inline constexpr std::string_view ARENA_DATA = "arena_data";
inline constexpr std::string_view ARENA_MATCH_PLAYER_DATA = "arena_match_player_data";
inline constexpr std::string_view ARENA_ROUND_PLAYER_DATA = "arena_round_player_data";
inline constexpr std::string_view ARENA_HEADLINE_MSG = "arena_headline_msg";
inline constexpr std::string_view ItemData = "ItemData";
// The text is not spelled like the constant. A literal typed from the constant's name would reach
// a different entry, so use the constant on both the writing and the listening side.
inline constexpr std::string_view ChannelConfig = "chanenlconfig";
inline constexpr std::string_view AdUserInfo = "AdUserInfo";
inline constexpr std::string_view DungeonFightHeroData = "DungeonFightHeroData";
inline constexpr std::string_view nickName = "nickName";
// The text is fashionpow, unrelated to the fashion_data entry of FASHION_DATA further down.
inline constexpr std::string_view fashion = "fashionpow";
inline constexpr std::string_view vipLevel = "vipLevel";
inline constexpr std::string_view VIPMSG = "vipMsg";
inline constexpr std::string_view vipExp = "vipExp";
inline constexpr std::string_view mainHead = "mainHead";
inline constexpr std::string_view mainFrame = "mainFrame";
// One of the two keys that isMoneyKey matches in full, so a text field bound to it shows the money
// format.
inline constexpr std::string_view totalGoldSpeed = "totalGoldSpeed";
// Name and text differ here: the entry is totalMoney. isMoneyKey compares against this text, so a
// field bound with the literal totalGold would get neither this entry nor the money format.
inline constexpr std::string_view totalGold = "totalMoney";
inline constexpr std::string_view level = "level";
inline constexpr std::string_view mainTaskID = "mainTaskID";
inline constexpr std::string_view BudilerData = "BudilerData";
// With a record id the key grows at its end: id 12 gives HeroData12, an entry of its own. A change
// to HeroData12 doesn't tell the listeners of plain HeroData.
inline constexpr std::string_view HeroData = "HeroData";
inline constexpr std::string_view HeroDefaultData = "HeroDefaultData";
inline constexpr std::string_view HeroTalentInfoData = "HeroTalentInfoData";
inline constexpr std::string_view HeroSkillInfoData = "HeroSkillInfoData";
inline constexpr std::string_view HeroPetInfoData = "HeroPetInfoData";
inline constexpr std::string_view ApprenticeData = "ApprenticeData";
inline constexpr std::string_view CooperationData = "CooperationData";
inline constexpr std::string_view InvestmentData = "InvestmentData";
// Also serves as a prefix in isMoneyKey: any longer key starting with this text is shown as money.
// A new key beginning with UserValue would therefore get money formatting in bound text fields,
// whatever its value means.
inline constexpr std::string_view UserValue = "UserValue";
// Differs from the constant only in its lower-case first letter, which is enough to make it
// another key.
inline constexpr std::string_view ShowAppareList = "showAppareList";
inline constexpr std::string_view PetData = "PetData";
inline constexpr std::string_view RankWorshipData = "RankWorshipData";
inline constexpr std::string_view HallRankWorshipData = "HallRankWorshipData";
inline constexpr std::string_view DungeonData = "DungeonData";
// The entry is named guideIdx, so searching logs or literals for GuideData won't find it.
inline constexpr std::string_view GuideData = "guideIdx";
inline constexpr std::string_view HeadIcon = "Head_Icon";
inline constexpr std::string_view HeadFrame = "Head_Frame";
inline constexpr std::string_view MAIL_DATA_LIST = "mail_datalist";
// This text is also the start of mail_datalist, but lookups match whole keys, so the two entries
// stay independent.
inline constexpr std::string_view MAIL_DATA = "mail_data";
inline constexpr std::string_view NOTICE_DATA = "notice_data";
inline constexpr std::string_view Title_Data = "title_data";
inline constexpr std::string_view RankData = "RankData";
// The text has its own spelling, and it is the text that identifies the entry. Changing it is
// harmless only if every user goes through the constant.
inline constexpr std::string_view RedPointData = "RedPiontData";
// Here the constant's spelling differs from the text, which reads shop_data_normal.
inline constexpr std::string_view SHOP_DATA_NORAML = "shop_data_normal";
inline constexpr std::string_view ShopItemInfoData = "ShopItemInfoData";
inline constexpr std::string_view DISCOUNT_SHOPDATA = "discountshopdata";
inline constexpr std::string_view DISCOUNT_SHOP_USER_DATA = "discountshopuserdata";
// The text is system_unlockids, not a lower-case form of the constant's name as with many
// neighbours.
inline constexpr std::string_view SYSTEM_DATA = "system_unlockids";
inline constexpr std::string_view TALKMSGLIST = "TalkMsgData";
// Shares its beginning with TALKMSGLIST but is a separate entry, and UNION_TALKMSG_FIRST is a
// third. Storing into one tells no listener of the others.
inline constexpr std::string_view TALKMSG_FIRST = "TalkMsgData_First";
inline constexpr std::string_view UNION_TALKMSG_FIRST = "UnionTalkMsgData_First";
inline constexpr std::string_view DAILY_DATA = "daily_data";
inline constexpr std::string_view MAIN_TASK_DATA = "main_task_data";
inline constexpr std::string_view ACHIEVE_TASK_DATA = "achieve_task_data";
inline constexpr std::string_view DAILY_ACTIVE_DATA = "daily_active_data";
// VIP_DATA below has this same text, so both constants reach one entry when used with the same
// value type.
inline constexpr std::string_view WELFARE_VIP_DATA = "welfare_vip_data";
inline constexpr std::string_view SyncUnionMsg = "SyncUnionMsg";
inline constexpr std::string_view SyncUnionUserMsg = "SyncUnionUserMsg";
// The text carries List at its end, which the constant's name lacks.
inline constexpr std::string_view UnionRank = "UnionRankList";
inline constexpr std::string_view UnionMoreInfo = "unionMoreInfo";
inline constexpr std::string_view UnionDungeonHeroList = "unionDungeonHeroList";
inline constexpr std::string_view UnionDungeonInfo = "unionDungeonInfo";
inline constexpr std::string_view UnionShopInfo = "UnionShopInfo";
inline constexpr std::string_view UnionNoticeInfo = "UnionNoticeInfo";
inline constexpr std::string_view UnionMemberList = "UnionMemberList";
inline constexpr std::string_view UnionApplyMemberList = "UnionApplyMemberList";
inline constexpr std::string_view FIRST_RECHARGE_LIST = "first_recharge_list";
inline constexpr std::string_view RECHARGE_TIME_REWARDLIST = "recharge_time_reward_list";
inline constexpr std::string_view CARD_INFO = "card_info";
inline constexpr std::string_view PRIVILEGE_CARD_INFO = "privilege_card_info";
// An alias of WELFARE_VIP_DATA by text. A value stored through either constant replaces the
// other's and tells the listeners of both, provided the value type is the same. Giving one of them
// a new text would split them into two entries.
inline constexpr std::string_view VIP_DATA = "welfare_vip_data";
inline constexpr std::string_view FUND_DATA = "fund_data";
inline constexpr std::string_view FASHION_DATA = "fashion_data";

// One row of the table below. Names are unique there but keys are not: welfare_vip_data stands in
// two rows, so an index built by key would hold one entry fewer than the table has rows.
struct Entry {
    // The constant's identifier as written in the code, which the store itself doesn't know.
    std::string_view name;
    // The text the store looks up, taken from the constant so that a changed text reaches the
    // table by itself.
    std::string_view key;
};

// Every constant above with its name.
inline constexpr auto all = std::to_array<Entry>({
    {"ActivityInfo", ActivityInfo},
    {"ActivityMSG", ActivityMSG},
    {"ActivityBaseMSG", ActivityBaseMSG},
    {"SevenDayData", SevenDayData},
    {"ApprenticeInfoData", ApprenticeInfoData},
    {"EntrepreneurInfoData", EntrepreneurInfoData},
    {"AreaInfoList", AreaInfoList},
    {"ARENA_NOTICE_NEWEST", ARENA_NOTICE_NEWEST},
    {"ARENA_DATA", ARENA_DATA},
    {"ARENA_MATCH_PLAYER_DATA", ARENA_MATCH_PLAYER_DATA},
    {"ARENA_ROUND_PLAYER_DATA", ARENA_ROUND_PLAYER_DATA},
    {"ARENA_HEADLINE_MSG", ARENA_HEADLINE_MSG},
    {"ItemData", ItemData},
    {"ChannelConfig", ChannelConfig},
    {"AdUserInfo", AdUserInfo},
    {"DungeonFightHeroData", DungeonFightHeroData},
    {"nickName", nickName},
    {"fashion", fashion},
    {"vipLevel", vipLevel},
    {"VIPMSG", VIPMSG},
    {"vipExp", vipExp},
    {"mainHead", mainHead},
    {"mainFrame", mainFrame},
    {"totalGoldSpeed", totalGoldSpeed},
    {"totalGold", totalGold},
    {"level", level},
    {"mainTaskID", mainTaskID},
    {"BudilerData", BudilerData},
    {"HeroData", HeroData},
    {"HeroDefaultData", HeroDefaultData},
    {"HeroTalentInfoData", HeroTalentInfoData},
    {"HeroSkillInfoData", HeroSkillInfoData},
    {"HeroPetInfoData", HeroPetInfoData},
    {"ApprenticeData", ApprenticeData},
    {"CooperationData", CooperationData},
    {"InvestmentData", InvestmentData},
    {"UserValue", UserValue},
    {"ShowAppareList", ShowAppareList},
    {"PetData", PetData},
    {"RankWorshipData", RankWorshipData},
    {"HallRankWorshipData", HallRankWorshipData},
    {"DungeonData", DungeonData},
    {"GuideData", GuideData},
    {"HeadIcon", HeadIcon},
    {"HeadFrame", HeadFrame},
    {"MAIL_DATA_LIST", MAIL_DATA_LIST},
    {"MAIL_DATA", MAIL_DATA},
    {"NOTICE_DATA", NOTICE_DATA},
    {"Title_Data", Title_Data},
    {"RankData", RankData},
    {"RedPointData", RedPointData},
    {"SHOP_DATA_NORAML", SHOP_DATA_NORAML},
    {"ShopItemInfoData", ShopItemInfoData},
    {"DISCOUNT_SHOPDATA", DISCOUNT_SHOPDATA},
    {"DISCOUNT_SHOP_USER_DATA", DISCOUNT_SHOP_USER_DATA},
    {"SYSTEM_DATA", SYSTEM_DATA},
    {"TALKMSGLIST", TALKMSGLIST},
    {"TALKMSG_FIRST", TALKMSG_FIRST},
    {"UNION_TALKMSG_FIRST", UNION_TALKMSG_FIRST},
    {"DAILY_DATA", DAILY_DATA},
    {"MAIN_TASK_DATA", MAIN_TASK_DATA},
    {"ACHIEVE_TASK_DATA", ACHIEVE_TASK_DATA},
    {"DAILY_ACTIVE_DATA", DAILY_ACTIVE_DATA},
    {"WELFARE_VIP_DATA", WELFARE_VIP_DATA},
    {"SyncUnionMsg", SyncUnionMsg},
    {"SyncUnionUserMsg", SyncUnionUserMsg},
    {"UnionRank", UnionRank},
    {"UnionMoreInfo", UnionMoreInfo},
    {"UnionDungeonHeroList", UnionDungeonHeroList},
    {"UnionDungeonInfo", UnionDungeonInfo},
    {"UnionShopInfo", UnionShopInfo},
    {"UnionNoticeInfo", UnionNoticeInfo},
    {"UnionMemberList", UnionMemberList},
    {"UnionApplyMemberList", UnionApplyMemberList},
    {"FIRST_RECHARGE_LIST", FIRST_RECHARGE_LIST},
    {"RECHARGE_TIME_REWARDLIST", RECHARGE_TIME_REWARDLIST},
    {"CARD_INFO", CARD_INFO},
    {"PRIVILEGE_CARD_INFO", PRIVILEGE_CARD_INFO},
    {"VIP_DATA", VIP_DATA},
    {"FUND_DATA", FUND_DATA},
    {"FASHION_DATA", FASHION_DATA},
});

}  // namespace PropertyType
