/*
 * Keeps the main role's record, fashion values, owned and worn apparel and titles, and works out
 * from them the outfit's skins and the red dots. Messages arrive through the handlers registered
 * in initEvent and are written to member lists or to shared property entries that other code can
 * read. The apparel queries combine owned pieces with table rows, and the skin queries run from
 * worn ids through getFullApparelList to skin names. onCreate has to run before a title message,
 * because it fetches the entry that handler writes to.
 */
#include "model/MainRolerDataMgr.h"

#include <algorithm>
#include <exception>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_APPAREL_MENU.pb.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/PropertyType.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/HeroData.h"
#include "model/RedPointSys.h"
#include "model/UserData.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;
using vell::core::Event;

namespace {

// HeroDataMgr uses the same prefix for its entries. A table row has one hero_type, so a given id
// is stored by one of the two managers.
constexpr std::string_view kHeroKey = "HeroData";

const vellGameData::TC_HERO* heroRow(std::int32_t heroId) {
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO>(heroId);
}

// The apparel types a worn piece rules out; none for "-1" or a malformed entry (logged).
std::vector<std::int32_t> unmatchableTypes(const vellGameData::TC_APPAREL& row) {
    auto types = vell::content::toIntList(row.unmatchable_type());
    if (!types) {
        DebugTool::LogError("apparel " + std::to_string(row.id()) + ": unmatchable_type \"" +
                            row.unmatchable_type() + "\" is not a list of numbers");
        // A malformed entry excludes nothing, so the outfit is still built, with the default
        // pieces this entry might have ruled out.
        return {};
    }
    return *types;
}

std::int32_t typeOf(std::int32_t apparelId) {
    return MainRolerDataMgr::getApparelType(apparelId);
}

// Sets the dot of one piece, keyed by its id. The dot for the family as a whole is separate, so
// code that changes a piece's dot has to decide about setDressFamilyDot as well.
void setDressDot(std::int64_t id, bool show) {
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::FixClothes, id, toStatus(show));
}

void setDressFamilyDot(bool show) {
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::FixClothes, toStatus(show));
}

// Used both on creation and on clear, so a new session starts without dots left from the previous
// one.
void hideFamilyDots() {
    auto* dots = RedPointSys::getInstance();
    if (!dots) return;
    dots->updata(RedPointType::MainRoler, RedPointStatus::Hide);
    dots->updata(RedPointType::FixClothes, RedPointStatus::Hide);
}

}  // namespace

// Built once, on the first call. The names have to match those listed in initEvent, which uses
// them to find the handlers.
const vell::core::MethodTable& MainRolerDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("SyncAllHeroDataMsg", &MainRolerDataMgr::SyncAllHeroDataMsg),
                                 method("PlayerAbilityDataMsg", &MainRolerDataMgr::PlayerAbilityDataMsg),
                                 method("SyncAllApparelDataMsg", &MainRolerDataMgr::SyncAllApparelDataMsg),
                                 method("ShowApparelMsg", &MainRolerDataMgr::ShowApparelMsg),
                                 method("SyncTitleMsg", &MainRolerDataMgr::SyncTitleMsg),
                                 method("SyncExpireApparelMsg", &MainRolerDataMgr::SyncExpireApparelMsg)});
    return table;
}

void MainRolerDataMgr::onCreate() {
    SCRIPT_HOOK(MainRolerDataMgr, onCreate);
    BaseNetSingleton<MainRolerDataMgr>::onCreate();
    // Fetched here because SyncTitleMsg writes through titleList without testing it. The entry for
    // worn apparel is instead fetched by its first message, which is why its readers do test for
    // null.
    titleList = TitleEntry::getProperty("title_data");
    hideFamilyDots();
    // The texture cache serves the captured portrait from memory at the thumbnail's path.
    vell::content::ResMgr::textures().setThumbnail({[] {
                                                        // The manager is looked up on each call instead of
                                                        // being captured, so the texture cache does not hold
                                                        // a pointer to this object.
                                                        auto* mgr = MainRolerDataMgr::getInstance();
                                                        return mgr ? mgr->getHeroThumbUrl() : std::string();
                                                    },
                                                    [] { return vell::ui::GameTool::mainRolerTexture(); }});
}

void MainRolerDataMgr::initEvent() {
    SCRIPT_HOOK(MainRolerDataMgr, initEvent);
    // Each name serves twice, as the message to listen for and as the method to call, so it also
    // needs its line in eventMethods.
    for (const char* name : {"SyncAllHeroDataMsg", "PlayerAbilityDataMsg", "SyncAllApparelDataMsg",
                             "ShowApparelMsg", "SyncTitleMsg", "SyncExpireApparelMsg"})
        Event::registerIn(name, *this, name);
}

// The first record to arrive is the main role; later ones in the list are not consulted. The
// pointer is to the stored message itself, not to a copy, so changing it through the pointer would
// bypass the entry's listeners.
std::shared_ptr<moraline::HeroDataMsg> MainRolerDataMgr::mainRoler() const {
    SCRIPT_HOOK(MainRolerDataMgr, mainRoler);
    return mainRolerDataList.empty() ? nullptr : mainRolerDataList.front()->Value();
}

// 0 means that no main role has arrived yet, so callers for whom 0 could be a real argument should
// test mainRoler() as well.
std::int32_t MainRolerDataMgr::mainRolerId() const {
    SCRIPT_HOOK(MainRolerDataMgr, mainRolerId);
    const auto hero = mainRoler();
    return hero ? hero->heroid() : 0;
}

void MainRolerDataMgr::SyncAllHeroDataMsg(const moraline::SyncAllHeroDataMsg& info) {
    SCRIPT_HOOK(MainRolerDataMgr, SyncAllHeroDataMsg, info);
    for (const auto& hero : info.herodata()) {
        const auto* row = heroRow(hero.heroid());
        if (!row) {
            // One unknown hero: skipped, the rest of the push still applies.
            DebugTool::LogError("找不到英雄编号为" + std::to_string(hero.heroid()));
            continue;
        }
        // Heroes proper in the same push are left to HeroDataMgr, which makes the matching test.
        if (row->hero_type() == static_cast<std::int32_t>(vellGameData::HeroType::MainRoler))
            updateMainRolerData(hero);
    }
}

// Updates the entry with the same hero id or appends a new one. A record with a different id
// therefore does not replace the first, and mainRoler() keeps returning the first.
void MainRolerDataMgr::updateMainRolerData(const moraline::HeroDataMsg& info) {
    SCRIPT_HOOK(MainRolerDataMgr, updateMainRolerData, info);
    for (const auto& entry : mainRolerDataList) {
        if (entry->Value() && entry->Value()->heroid() == info.heroid()) {
            // a new object, so listeners see the change
            entry->Value(
                std::make_shared<moraline::HeroDataMsg>(HeroData::checked(info, entry->Value().get())));
            return;
        }
    }
    // With no earlier record, checked gets nullptr. The entry receives its value before it joins
    // the list, because mainRoler() reads the front entry as soon as the list is not empty.
    auto record = std::make_shared<moraline::HeroDataMsg>(HeroData::checked(info, nullptr));
    auto entry = HeroEntry::getProperty(std::string(kHeroKey) + std::to_string(info.heroid()));
    entry->Value(std::move(record));
    mainRolerDataList.push_back(std::move(entry));
}

void MainRolerDataMgr::PlayerAbilityDataMsg(const moraline::PlayerAbilityDataMsg& info) {
    SCRIPT_HOOK(MainRolerDataMgr, PlayerAbilityDataMsg, info);
    namespace server = vell::core::server;
    // Fashion values are counts; the pair whose sum is the fashion value is taken only when both are
    // and the sum exists.
    if (server::count("PlayerAbilityDataMsg.heroFashion", info.herofashion()) &&
        server::count("PlayerAbilityDataMsg.apprenticeFashion", info.apprenticefashion()) &&
        server::sum("PlayerAbilityDataMsg.heroFashion + apprenticeFashion", info.herofashion(),
                    info.apprenticefashion())) {
        // Both halves are written together or not at all. If one check fails, the earlier pair
        // stays, so the total is not made from one new and one old value.
        data.heroFashion = info.herofashion();
        data.apprenticeFashion = info.apprenticefashion();
    }
    // Checked on its own, so a refused pair above does not hold back the history value, nor the
    // other way round.
    if (server::count("PlayerAbilityDataMsg.historyFashion", info.historyfashion()))
        data.historyFashion = info.historyfashion();
    // Published after the fields are settled, so listeners read the new total. If the pair was
    // refused, this repeats the earlier total.
    Property<std::int64_t>::getProperty("fashionpow")->Value(data.totalFashion());
    // The dot is not worked out here; the flag asks onUpdate to do it on a later frame.
    needCheckRedPoint = true;
}

void MainRolerDataMgr::onUpdate() {
    SCRIPT_HOOK(MainRolerDataMgr, onUpdate);
    if (!needCheckRedPoint) return;
    // The counter moves only while a check is pending. Counting from 0 with a limit of 3, the
    // calls that see 0, 1 and 2 return, and the one that sees 3 goes on.
    if (RedTimeCount++ < kRedPointFrames) return;
    // Compares with the row of the next level: at level 4 the need of row 5 counts. At the top
    // level there is no next row, so the dot is hidden.
    const auto* next = getLevelData(Property<std::int32_t>::getProperty(PropertyType::level)->Value() + 1);
    const bool show =
        next && static_cast<float>(data.historyFashion) >= static_cast<float>(next->need_fashion());
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::MainRoler, toStatus(show));
    needCheckRedPoint = false;
}

// Merges the push into the owned list. A piece already owned is replaced, or removed when its
// count is below 1; a new piece is added only with a positive count. Pieces the push does not name
// stay as they are.
void MainRolerDataMgr::SyncAllApparelDataMsg(const moraline::SyncAllApparelDataMsg& info) {
    SCRIPT_HOOK(MainRolerDataMgr, SyncAllApparelDataMsg, info);
    for (const auto& piece : info.appareldata()) {
        auto it = std::find_if(apparelDataList.begin(), apparelDataList.end(),
                               [&](const auto& owned) { return owned.apparelno() == piece.apparelno(); });
        if (it != apparelDataList.end()) {
            if (piece.num() < 1)
                apparelDataList.erase(it);
            else
                *it = piece;
        } else if (piece.num() > 0) {
            apparelDataList.push_back(piece);
        }
    }
    // The dots are set in a second pass, after the list is up to date. The family dot here follows
    // the pieces in this push, while checkRedPoint decides it from the whole owned list.
    bool unread = false;
    for (const auto& piece : info.appareldata()) {
        setDressDot(piece.apparelno(), !piece.read());
        unread = unread || !piece.read();
    }
    setDressFamilyDot(unread);
}

// The worn list is replaced as a whole by a new const vector, so a reader holding the previous one
// is not affected. An empty message therefore means that nothing is worn.
void MainRolerDataMgr::ShowApparelMsg(const moraline::ShowApparelMsg& info) {
    SCRIPT_HOOK(MainRolerDataMgr, ShowApparelMsg, info);
    if (!showAppareList) showAppareList = WornEntry::getProperty("showAppareList");
    showAppareList->Value(std::make_shared<const std::vector<std::int32_t>>(info.apparelnos().begin(),
                                                                            info.apparelnos().end()));
}

void MainRolerDataMgr::SyncTitleMsg(const moraline::SyncTitleMsg& info) {
    SCRIPT_HOOK(MainRolerDataMgr, SyncTitleMsg, info);
    // Replaces all titles at once; a title absent from the message is gone afterwards.
    titleList->Value(
        std::make_shared<const std::vector<moraline::TitleData>>(info.title().begin(), info.title().end()));
}

void MainRolerDataMgr::SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& info) {
    SCRIPT_HOOK(MainRolerDataMgr, SyncExpireApparelMsg, info);
    // Ids that are not owned match nothing and are passed over.
    for (std::int32_t id : info.apparelno())
        std::erase_if(apparelDataList, [id](const auto& owned) { return owned.apparelno() == id; });
}

const vellGameData::TC_ROLE_TITLE* MainRolerDataMgr::getLevelData(std::int32_t level) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getLevelData, level);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ROLE_TITLE>(level);
}

// Takes the largest id rather than the number of rows, so gaps do not matter: ids 1, 2 and 5 give
// 5. Without the table the result is 0.
std::int32_t MainRolerDataMgr::highestLevel() {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, highestLevel);
    std::int32_t highest = 0;
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_ROLE_TITLE>())
        for (const auto& row : *rows) highest = std::max(highest, row.id());
    return highest;
}

// Tells whether a value meets the need of the level after the given one; at the last level there
// is no such row and the answer is false.
bool MainRolerDataMgr::canUpLevel(std::int32_t level, std::int64_t value) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, canUpLevel, level, value);
    const auto* next = getLevelData(level + 1);
    if (!next) return false;
    const auto& entry = UserData::Entry::getProperty(
        "UserValue" + std::to_string(static_cast<std::int64_t>(UserValueType::Title)));
    // This test comes before the passed value is looked at, so the stored title value has to exist
    // in both cases.
    if (!entry->Value()) return false;
    // -1 asks for the amount currently held; any other number is compared as given.
    if (value == -1) value = entry->Value()->itemNums();
    // Both sides are rounded to float. Above 16777216 neighbouring whole numbers can become equal,
    // so 16777216 meets a need of 16777217. onUpdate compares fashion in the same way, so the two
    // agree on rounding.
    return static_cast<float>(value) >= static_cast<float>(next->role_exp());
}

const vellGameData::TC_APPAREL* MainRolerDataMgr::getApparelData(std::int32_t id) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getApparelData, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL>(id);
}

// Finds the owned record, where the similarly named getApparelData finds the table row. The
// pointer leads into apparelDataList, so a later sync, expiry or clear can invalidate it; use it
// at once and do not keep it.
const moraline::ApparelDataMsg* MainRolerDataMgr::getAppareData(std::int32_t id) const {
    SCRIPT_HOOK(MainRolerDataMgr, getAppareData, id);
    for (const auto& owned : apparelDataList)
        if (owned.apparelno() == id) return &owned;
    return nullptr;
}

// A piece that is not owned has no dot.
bool MainRolerDataMgr::getAppareHasRed(std::int32_t id) const {
    SCRIPT_HOOK(MainRolerDataMgr, getAppareHasRed, id);
    const auto* owned = getAppareData(id);
    return owned && !owned->read();
}

// A menu tab covers several apparel types, named by its table row. An owned piece is returned when
// its type is among them; a missing row or type list gives an empty result. The records are
// copies, so changing them does not touch the owned list.
std::vector<moraline::ApparelDataMsg> MainRolerDataMgr::getAppareListData(ApparelMenuType type) const {
    SCRIPT_HOOK_FORM(MainRolerDataMgr, getAppareListData, type);
    if (type == ApparelMenuType::All) return apparelDataList;
    const auto* menu = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_MENU>(
        static_cast<std::int32_t>(type));
    const auto types = menu ? vellGameData::types(*menu) : std::nullopt;
    std::vector<moraline::ApparelDataMsg> out;
    if (!types) return out;
    for (const auto& owned : apparelDataList)
        if (std::find(types->begin(), types->end(), typeOf(owned.apparelno())) != types->end())
            out.push_back(owned);
    return out;
}

// Selects one apparel type directly, without the menu table. Order follows the owned list.
std::vector<moraline::ApparelDataMsg> MainRolerDataMgr::getAppareListData(ApparelType type) const {
    SCRIPT_HOOK_FORM(MainRolerDataMgr, getAppareListData, type);
    if (type == ApparelType::All) return apparelDataList;
    std::vector<moraline::ApparelDataMsg> out;
    for (const auto& owned : apparelDataList)
        if (typeOf(owned.apparelno()) == static_cast<std::int32_t>(type)) out.push_back(owned);
    return out;
}

std::int32_t MainRolerDataMgr::getApparelType(std::int32_t id) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getApparelType, id);
    const auto* row = getApparelData(id);
    // -1 stands for an unknown piece, so two unknown pieces appear to have the same type.
    return row ? row->apparel_type() : -1;
}

std::vector<std::int32_t> MainRolerDataMgr::getExcludedTypes(std::int32_t id) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getExcludedTypes, id);
    const auto* row = getApparelData(id);
    return row ? unmatchableTypes(*row) : std::vector<std::int32_t>{};
}

// Brings the family dot in line with all owned pieces. It reads the status now shown and writes
// only on a difference, so repeated calls cause no further updates.
void MainRolerDataMgr::checkRedPoint() {
    SCRIPT_HOOK(MainRolerDataMgr, checkRedPoint);
    auto* dots = RedPointSys::getInstance();
    if (!dots) return;
    const bool unread = std::any_of(apparelDataList.begin(), apparelDataList.end(),
                                    [](const auto& owned) { return !owned.read(); });
    const auto& entry = RedPointSys::Entry::getProperty(
        RedPointSys::propertyKey(RedPointSys::getKey(RedPointType::FixClothes)));
    const bool shown = entry->Value().status == RedPointStatus::Show;
    if (unread != shown) setDressFamilyDot(unread);
}

// Counts table rows, so pieces the player does not own are included.
int MainRolerDataMgr::getAppareTotal(ApparelType type) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getAppareTotal, type);
    const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL>();
    if (!rows) return 0;
    return static_cast<int>(std::count_if(rows->begin(), rows->end(), [type](const auto& row) {
        return row.apparel_type() == static_cast<std::int32_t>(type);
    }));
}

std::vector<std::int32_t> MainRolerDataMgr::getMainRolerApparelList() const {
    SCRIPT_HOOK(MainRolerDataMgr, getMainRolerApparelList);
    // There is no value before the first ShowApparelMsg and again after clear, which sets it to
    // null; both give an empty list.
    if (!showAppareList || !showAppareList->Value()) return {};
    return *showAppareList->Value();
}

std::vector<std::string> MainRolerDataMgr::getMainRolerSkinList() const {
    SCRIPT_HOOK(MainRolerDataMgr, getMainRolerSkinList);
    if (!showAppareList || !showAppareList->Value()) return {};
    // Works from the completed outfit, so the result can hold skins of default pieces that
    // getMainRolerApparelList does not list.
    return getFullSkin(showAppareList->Value().get());
}

// Worn pieces come first, in their order, followed by the defaults that fit. Suppose types 2 and 3
// are worn, the piece of type 2 rules out type 5, and the defaults have types 2, 4 and 5: only the
// default of type 4 is added.
std::vector<std::int32_t> MainRolerDataMgr::getFullApparelList(
    const std::vector<std::int32_t>& currentApparelList) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getFullApparelList, currentApparelList);
    std::vector<std::int32_t> result = currentApparelList;
    std::vector<std::int32_t> excluded;
    // Exclusions are gathered from all worn pieces before any default is tried, since a later
    // piece may rule out an earlier default. Unknown ids exclude nothing but stay in the result.
    for (std::int32_t id : currentApparelList)
        if (const auto* row = getApparelData(id)) {
            const auto types = unmatchableTypes(*row);
            excluded.insert(excluded.end(), types.begin(), types.end());
        }
    std::vector<std::int32_t> defaults;
    // If reading the defaults throws, the list stays empty and the worn pieces are returned alone.
    try {
        defaults = vell::core::GameConfig::getDefaultApparelList();
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("the default outfit: ") + e.what());
    }
    for (std::int32_t id : defaults) {
        const std::int32_t type = typeOf(id);
        if (std::find(excluded.begin(), excluded.end(), type) != excluded.end()) continue;
        // The comparison is with the worn pieces, not with the growing result, so two defaults of
        // one type would both be added.
        const bool worn = std::any_of(currentApparelList.begin(), currentApparelList.end(),
                                      [type](std::int32_t wornId) { return typeOf(wornId) == type; });
        if (!worn) result.push_back(id);
    }
    return result;
}

// Turns the completed outfit into skin names. A piece's effect follows its skin directly: skin "a"
// with effect "b" gives "a" and "effect#b". Ids without a row, which getFullApparelList lets
// through, are logged and left out here.
std::vector<std::string> MainRolerDataMgr::getFullSkin(const std::vector<std::int32_t>* currentApparelList) {
    std::vector<std::string> skins;
    if (!currentApparelList) return skins;
    for (std::int32_t id : getFullApparelList(*currentApparelList)) {
        if (!getApparelData(id)) {
            DebugTool::LogError("getFullSkin: no apparel row " + std::to_string(id));
            continue;
        }
        skins.push_back(getSkin(id));
        if (std::string effect = getSkinEffect(id); !effect.empty()) skins.push_back("effect#" + effect);
    }
    return skins;
}

std::string MainRolerDataMgr::getSkin(std::int32_t id) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getSkin, id);
    const auto* row = getApparelData(id);
    if (!row) return {};
    // "-1" marks a piece without a separate texture. Skin "coat" with texture "red" gives
    // "coat#red", and with "-1" just "coat".
    return row->skin_texture() == "-1" ? row->skin() : row->skin() + "#" + row->skin_texture();
}

std::string MainRolerDataMgr::getSkinEffect(std::int32_t id) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getSkinEffect, id);
    const auto* row = getApparelData(id);
    // The same "-1" marker gives empty text here, which getFullSkin takes as having no effect to
    // add.
    if (!row || row->effect_texture() == "-1") return {};
    return row->effect_texture();
}

// An unknown suit and a suit whose list cannot be read both give an empty list.
std::vector<std::int32_t> MainRolerDataMgr::getSuitApparelList(std::int32_t suitId) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getSuitApparelList, suitId);
    const auto* suit = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_SUIT>(suitId);
    const auto list = suit ? vellGameData::apparelList(*suit) : std::nullopt;
    return list ? *list : std::vector<std::int32_t>{};
}

std::vector<std::string> MainRolerDataMgr::getSuitSkinList(std::int32_t suitId) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getSuitSkinList, suitId);
    return getFullSkin(getSuitApparelList(suitId));
}

// Goes from the main role's id to its hero row and on to its resource row, whose image name ends
// the path. The folder must end with a slash because none is added: "ui/hero/thumb/" and image "x"
// end in "ui/hero/thumb/x.png". A missing link in the chain gives an empty path.
std::string MainRolerDataMgr::heroResPath(std::string_view folder) const {
    const auto* row = heroRow(mainRolerId());
    const auto* res = row ? vellGameData::resInfo(*row) : nullptr;
    if (!res) return {};
    return vell::content::ResMgr::store().persistentFolder().string() + "/Assets/Resources/" +
           std::string(folder) + res->img() + ".png";
}

// The callback installed in onCreate reports this same path to the texture cache, so a different
// folder here also moves the path at which the captured portrait is served.
std::string MainRolerDataMgr::getHeroThumbUrl() const {
    SCRIPT_HOOK(MainRolerDataMgr, getHeroThumbUrl);
    return heroResPath("ui/hero/thumb/");
}

std::string MainRolerDataMgr::getHeroIconUrl() const {
    SCRIPT_HOOK(MainRolerDataMgr, getHeroIconUrl);
    return heroResPath("ui/hero/icon/");
}

const vellGameData::TC_ROLE_HEAD_PORTRAIT* MainRolerDataMgr::getHeadPortraitConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getHeadPortraitConfig, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ROLE_HEAD_PORTRAIT>(id);
}

const vellGameData::TC_ROLE_HEAD_FRAME* MainRolerDataMgr::getFramePortraitConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(MainRolerDataMgr, getFramePortraitConfig, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ROLE_HEAD_FRAME>(id);
}

// Reports the pieces as read and marks them so locally at once, without waiting for an answer. The
// caller's list is emptied at the end, so a caller that still needs the ids has to copy them
// first.
void MainRolerDataMgr::ReadApparelReq(std::vector<std::int32_t>& list) {
    SCRIPT_HOOK(MainRolerDataMgr, ReadApparelReq, list);
    moraline::ReadApparelReq req;
    for (std::int32_t id : list) req.add_apparelid(id);
    sendMsg(ProtoColID::S_READ_APPAREL, &req, false);
    // Runs before the list is cleared, as it needs the ids. Only the dots of single pieces are
    // hidden; the family dot is left to checkRedPoint.
    for (std::int32_t id : list) {
        for (auto& owned : apparelDataList)
            if (owned.apparelno() == id) owned.set_read(true);
        setDressDot(id, false);
    }
    list.clear();
}

void MainRolerDataMgr::clear() {
    SCRIPT_HOOK(MainRolerDataMgr, clear);
    // The entry itself is kept and only its value dropped, so showAppareList stays usable for the
    // next message. It is null if no worn list has arrived yet.
    if (showAppareList) showAppareList->Value(nullptr);
    apparelDataList.clear();
    // Disposed before the list is cleared, while the entries can still be reached from here.
    for (const auto& entry : mainRolerDataList) entry->dispose();
    mainRolerDataList.clear();
    BaseNet::clear();
    hideFamilyDots();
}
