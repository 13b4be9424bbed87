// Opening windows by number: the dispatcher, the tables between features and windows, jumps and
// the small window services around them.

#include <algorithm>
#include <array>
#include <utility>

#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "net/BaseNet.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/WindowDispatch.h"

namespace vell::ui {

using core::DebugTool;

namespace {

using G = GameSystem;
using V = ViewType;

// getSystemType reads this table and kWindowOfSystem serves getViewType; the two are not inverses,
// so a new pair may need a row in each. The size in the type must grow with the rows: with one row
// too few, the array ends in a zero-filled pair that the search would also compare.
constexpr std::array<std::pair<ViewType, GameSystem>, 27> kSystemOfWindow{{
    {V::Main, G::MainHome},
    {V::Dungeon, G::DungeonSys},
    {V::Hero, G::HeorSys},
    {V::HeroInfo, G::HeroInfo},
    {V::HeroHalo, G::Halo},
    {V::HeroDispatch, G::HeroDispatch},
    {V::DungeoFight, G::DungeonFightSys},
    {V::UnLockNewFeater, G::UnlockBuidler},
    {V::MainRolerUpGrade, G::MainRoleUpgrade},
    {V::Pet, G::Pet},
    {V::RarePet, G::RarePet},
    {V::GetNewPet, G::GetNewPet},
    {V::Jounrney, G::JounrneySys},
    {V::ApprenticeHome, G::ApprenticeSys},
    {V::ApprenticeTrain, G::ApprenticeTrain},
    {V::ApprentNaming, G::ApprenticeName},
    {V::EntrepreneurshipMain, G::EntrepreneurshipMain},
    {V::ArenaHome, G::ArenaSys},
    {V::ArenaMatch, G::ArenaMatch},
    {V::ArenaEnterRound, G::ArenaEnter},
    {V::ArenaBuyBuff, G::ArenaAddtionBuff},
    {V::NewBieGuide, G::NewBieGuide},
    {V::HallWorship, G::HallWorish},
    {V::PetOfParadiseGame, G::PetParadiseGame},
    {V::GameMainMerge, G::MergeGame},
    {V::MergeMain, G::MergeGameActivity},
    {V::HeroIntimacyGiveTo, G::HeroIntimacyGiveTo},
}};

// Several features may share a window: HeorSys, HeroUpStar, HeroPet and HeroTalent all give Hero,
// while kSystemOfWindow takes Hero back to HeorSys alone. A feature without a row ends at Main.
constexpr std::array<std::pair<GameSystem, ViewType>, 58> kWindowOfSystem{{
    {G::HeorSys, V::Hero},
    {G::HeroUpStar, V::Hero},
    {G::HeroPet, V::Hero},
    {G::HeroTalent, V::Hero},
    {G::Halo, V::HeroHalo},
    {G::HeroInfo, V::HeroInfo},
    {G::HeroIntimacyGiveTo, V::HeroIntimacyGiveTo},
    {G::BuildeSys, V::BuildeCreate},
    {G::HeroDispatch, V::HeroDispatch},
    {G::DungeonSys, V::Dungeon},
    {G::DungeonFightSys, V::DungeoFight},
    {G::JounrneySys, V::Jounrney},
    {G::ApprenticeSys, V::ApprenticeHome},
    {G::ApprenticeTrain, V::ApprenticeTrain},
    {G::EntrepreneurshipMain, V::EntrepreneurshipMain},
    {G::ApprenticeName, V::ApprentNaming},
    {G::ArenaSys, V::ArenaHome},
    {G::ArenaEnter, V::ArenaEnterRound},
    {G::ArenaMatch, V::ArenaMatch},
    {G::ArenaAddtionBuff, V::ArenaBuyBuff},
    {G::Pet, V::Pet},
    {G::GetNewPet, V::GetNewPet},
    {G::RarePet, V::RarePet},
    {G::Union, V::UnionHome},
    {G::UnionConstruct, V::UnionConstruct},
    {G::UnionDungeon, V::UnionDungeon},
    {G::Bag, V::Bag},
    {G::AchievementSys, V::AchievementTask},
    {G::DailySys, V::DailyTask},
    {G::MainRolerSys, V::MainRoler},
    {G::MainRolerFixClothes, V::FixClothes},
    {G::MainRoleUpgrade, V::MainRolerUpGrade},
    {G::ShopMall, V::ShopMall},
    {G::UnionShop, V::UnionShop},
    {G::GiftShopMall, V::GiftShopMall},
    {G::RechargeActivity, V::RechargeActivity},
    {G::VIP, V::Welfare},
    {G::Welfare, V::Welfare},
    {G::FIRST_RECHARGE, V::FirstChargePackage},
    {G::SECOND_RECHARGE, V::SecondChargePackage},
    {G::MonthlyCard, V::MonthCard},
    {G::YearCard, V::YearCard},
    {G::LimitedRanking, V::RankingActivity},
    {G::LimitedReward, V::LimitTimeActivity},
    {G::GrowthFund, V::GrowthFund},
    {G::LimitedRecruitment, V::LimitedRecruitment},
    {G::CashGiftShop, V::GiftShop},
    {G::TurnTable, V::TurnTable},
    {G::MainTask, V::MainTask},
    {G::PetParadiseActivity, V::PetOfParadise},
    {G::PetParadiseGame, V::PetOfParadiseGame},
    {G::HallRank, V::HallRank},
    {G::HallWorish, V::HallWorship},
    {G::RankWorship, V::GameRankUI},
    {G::MainScene, V::MainScene},
    {G::UnlockBuidler, V::UnLockNewFeater},
    {G::FashionFund, V::FashionFund},
    {G::MergeGameActivity, V::MergeMain},
}};

// The union windows that a jump opens only for a member of a union.
constexpr std::array<ViewType, 5> kUnionJumps{V::UnionHome, V::UnionShop, V::UnionDungeonFightBoss,
                                              V::UnionManagement, V::UnionConstruct};

constexpr int32_t kActivityClosedCode = 10002;

std::string idText(ViewType type) {
    return std::to_string(static_cast<int32_t>(type));
}

// Runs a dispatch or launcher row; a malformed array (the row throws) is logged under `what`.
bool runRow(const WindowDispatch::Row& row, UIMgr& ui, const WindowArgs& param, const std::string& what) {
    // A true result means only that the row returned, not that a window appeared. Anything thrown
    // that does not derive from std::exception passes through to the caller.
    try {
        row(ui, param);
        return true;
    } catch (const std::exception& e) {
        DebugTool::LogError(what + ": " + e.what());
        return false;
    }
}

}  // namespace

// A missing row counts as success, so false is left for a row that threw. gotoPlace relies on this
// to tell a malformed jump from a window that has nothing to open.
bool UIMgr::dispatchById(ViewType type, const WindowArgs& param) {
    SCRIPT_HOOK(UIMgr, dispatchById, type, param);
    const WindowDispatch::Row* row = WindowDispatch::find(type);
    return !row || runRow(*row, *this, param, "ShowWindow " + idText(type));
}

bool UIMgr::showByLauncher(std::string_view name, const WindowArgs& param) {
    const LauncherRow* row = FeatureModules::launcher(name);
    if (!row) {
        DebugTool::LogError("no launcher " + std::string(name));
        return false;
    }
    return runRow(row->run, *this, param, std::string(name));
}

// A window without a row belongs to MainScene; Bag, for example, is listed only in the other
// table.
GameSystem UIMgr::getSystemType(ViewType sysId) {
    SCRIPT_HOOK_STATIC(UIMgr, getSystemType, sysId);
    const auto* it = std::find_if(kSystemOfWindow.begin(), kSystemOfWindow.end(),
                                  [sysId](const auto& entry) { return entry.first == sysId; });
    return it == kSystemOfWindow.end() ? GameSystem::MainScene : it->second;
}

// Takes a plain number because GotoCommand::parse passes on what it read from text. A number that
// matches no feature gives Main.
ViewType UIMgr::getViewType(int32_t sysId) {
    SCRIPT_HOOK_STATIC(UIMgr, getViewType, sysId);
    const auto* it = std::find_if(kWindowOfSystem.begin(), kWindowOfSystem.end(), [sysId](const auto& entry) {
        return static_cast<int32_t>(entry.first) == sysId;
    });
    return it == kWindowOfSystem.end() ? ViewType::Main : it->second;
}

// Reads "feature[,arg[,arg]]". The text "-1" gives a default command, and text that does not start
// with a number gives nullopt, so the caller must check the result.
std::optional<GotoCommand> GotoCommand::parse(std::string_view command) {
    SCRIPT_HOOK_STATIC(GotoCommand, parse, command);
    GotoCommand out;
    if (command == "-1") return out;
    const auto fields = content::splitText(command, ',');
    const auto sysId = content::parseInt32(fields.front());
    if (!sysId) {
        DebugTool::LogError("GotoCommand: \"" + std::string(command) + "\" does not start with a feature id");
        return std::nullopt;
    }
    out.sysType = static_cast<GameSystem>(*sysId);
    out.type = UIMgr::getViewType(*sysId);
    // With one argument or two, they become param as strings: a feature id followed by ",5,6"
    // gives {"5", "6"}. With no argument, or with more than two, param keeps its default.
    if (fields.size() == 2 || fields.size() == 3) {
        std::vector<std::any> items;
        for (std::size_t i = 1; i < fields.size(); ++i) items.emplace_back(std::string(fields[i]));
        out.param = std::move(items);
    }
    return out;
}

bool UIMgr::gotoPlace(const GotoCommand& data) {
    SCRIPT_HOOK(UIMgr, gotoPlace, data);
    // The unlock check comes first and shows its own tip, so a closed feature never reaches the
    // union test below.
    if (!checkUnLockSys(data.sysType, true)) return false;
    auto& hooks = FeatureHooks::current();
    // An unset hasJoinInUnion hook counts as not being in a union.
    if (std::find(kUnionJumps.begin(), kUnionJumps.end(), data.type) != kUnionJumps.end() &&
        !(hooks.hasJoinInUnion && hooks.hasJoinInUnion())) {
        showTipBox(core::Language::getText("chat_txt_swjslmgn"), nullptr);
        return false;
    }
    // Captures copies because the guide may start after gotoPlace has returned and data is gone;
    // the hooks are fetched again at that moment for the same reason.
    auto weakGuide = [weakGuideId = data.weakGuideId, param = data.guideParamm] {
        auto& guides = FeatureHooks::current();
        if (weakGuideId > 0 && guides.playWeakGuide) guides.playWeakGuide(weakGuideId, param);
    };
    // This jump goes to the street instead of opening BuildeCreate. The building number is parsed
    // before showMain, so a malformed argument returns false with the current windows untouched.
    if (data.type == ViewType::BuildeCreate) {
        std::optional<int32_t> building;
        if (hasItems(data.param)) {
            try {
                building = argParsed(data.param, 0);
            } catch (const WindowArgError& e) {
                DebugTool::LogError("gotoPlace " + idText(data.type) + ": " + e.what());
                return false;
            }
        }
        showMain();
        if (building) {
            // The building window opens, and the guide plays, once the street has scrolled there.
            auto scrolled = [param = data.param, weakGuide] {
                if (auto* ui = UIMgr::getInstance()) ui->ShowWindow(ViewType::Builder, param);
                weakGuide();
            };
            // By now showMain has already run, so a failure here returns false but leaves the
            // player on the street.
            if (!hooks.moveToBuilding || !hooks.moveToBuilding(*building, scrolled)) {
                DebugTool::LogError("gotoPlace " + idText(data.type) +
                                    ": the main window has no street view");
                return false;
            }
            // Returns early because the scrolled callback plays the guide; falling through would
            // play it a second time. Without a building number the code does fall through, and the
            // guide starts at once.
            return true;
        }
    } else if (!ShowWindow(data.type, data.param)) {
        return false;
    }
    weakGuide();
    return true;
}

bool UIMgr::hasEngoughItem(int64_t itemId, const std::string& needNums, bool needShowWindow,
                           const WindowArgs& _param) {
    SCRIPT_HOOK(UIMgr, hasEngoughItem, itemId, needNums, needShowWindow, _param);
    // The order is what the NotEnoughRes row receives: item 7 with needNums "100" and one extra
    // argument x gives {int64 7, string "100", x}.
    std::vector<std::any> args{itemId, needNums};
    if (_param) args.insert(args.end(), _param->begin(), _param->end());
    auto& hooks = FeatureHooks::current();
    const std::string owned = hooks.ownedAmount ? hooks.ownedAmount(itemId) : "0";
    const auto have = content::parseInt64(owned);
    const auto need = content::parseInt64(needNums);
    // An amount that does not parse returns false without opening the window, even when
    // needShowWindow is set.
    if (!have || !need) {
        DebugTool::LogError("hasEngoughItem " + std::to_string(itemId) + ": \"" + owned + "\" or \"" +
                            needNums + "\" is not a decimal amount");
        return false;
    }
    // Compares numbers, not text, since "9" would sort after "10". Owning exactly the needed
    // amount is enough.
    if (*have >= *need) return true;
    if (needShowWindow) ShowWindow(ViewType::NotEnoughRes, args);
    return false;
}

void UIMgr::showNoEnoughBlueDiamonNum() {
    SCRIPT_HOOK(UIMgr, showNoEnoughBlueDiamonNum);
    // The button callback looks the manager up again when it runs and does nothing if there is
    // none. The empty vector is an argument array with no items, which is not the same as passing
    // nullopt.
    showMessageBox(core::Language::getText("shop_txt_zsbzts"), core::Language::getText("btn_queding"), [] {
        // The VIP window's first page, through its row.
        if (auto* ui = UIMgr::getInstance()) ui->ShowWindow(ViewType::RechargeVIP, std::vector<std::any>{});
    });
}

bool UIMgr::checkCloseActivityView(const moraline::ActivityInfo* activityInfo, ViewType type) {
    SCRIPT_HOOK(UIMgr, checkCloseActivityView, activityInfo, type);
    if (activityInfo) return false;
    // The callback keeps the id, not a window pointer, because the window may have closed before
    // the player confirms.
    BaseNet::LogError2(kActivityClosedCode, [type] {
        auto* ui = UIMgr::getInstance();
        if (UIWindowBase* window = ui ? ui->GetGameWindow(type) : nullptr) window->uiBack();
    });
    return true;
}

}  // namespace vell::ui
