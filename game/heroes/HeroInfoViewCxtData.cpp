/*
 * Builds the data behind the hero info window and keeps it current. The constructor lists the hero
 * ids in sorted order and selects one; initData then subscribes to that hero's record, and a
 * record that arrives goes through update, which derives the window's own fields and publishes
 * fresh tab models to the store entries tab1Info to tab4Info. Stepping left or right repeats
 * initData for another id. Requests go out as messages, and the pet replies, registered by name,
 * rebuild just the pet tab from the managers' records. dispose takes back those registrations.
 */
#include "game/heroes/HeroInfoViewCxtData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/PetRows.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/CheckFunctionSys.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "model/HeroEffects.h"
#include "model/PetDataMgr.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::GameConfig;
using vell::core::Language;
using vell::core::StringFormat;

namespace {

constexpr const char* kPetEvents[] = {"ChangePetShowResp", "EquipPetResp", "PetUpStarResp"};

std::shared_ptr<const HeroData> recordOf(std::int32_t heroId) {
    auto* mgr = HeroDataMgr::getInstance();
    return mgr ? mgr->getHeroById(heroId) : nullptr;
}

// A talent without a table row still yields an entry with its id, the other fields left at their
// defaults, and an error in the log, so the list does not lose a place.
TalentInfoCxtData talentOf(std::int32_t talentId) {
    TalentInfoCxtData info;
    info.id = talentId;
    if (const auto* row = HeroDataMgr::getHeroTalentData(talentId)) {
        info.icon = ResMgr::getAssetsPath(ResIconType::HeroTalentIcon, row->icon());
        info.name = vellGameData::realName(*row);
        info.star = row->star();
        if (const auto* type = HeroDataMgr::getHeroTalentTypeData(row->talent_type()))
            info.typeName = vellGameData::realName(*type);
    } else {
        vell::core::DebugTool::LogError("hero talent " + std::to_string(talentId) + " has no row");
    }
    return info;
}

}  // namespace

// A hero's record is followed under one key but in one of two types: the raw message for the main
// role, and a parsed HeroData for other heroes. The subscription must name the type in use, so the
// hero's table row decides it, with a missing row treated as not the main role. Both branches skip
// a null value and give the caller a HeroData.
void followHeroRecord(vell::ui::BaseWindowContextData& model, std::int32_t heroId,
                      std::function<void(const HeroData&)> changed) {
    const std::string key = std::string(HeroDataMgr::kHeroKey) + std::to_string(heroId);
    const auto* row = HeroDataMgr::getHeroDataT(heroId);
    if (row && row->hero_type() == static_cast<std::int32_t>(HeroInfoViewCxtData::HeroType::MainRoler)) {
        model.addPropertyChange<std::shared_ptr<moraline::HeroDataMsg>>(
            key, [changed](const std::shared_ptr<moraline::HeroDataMsg>&,
                           const std::shared_ptr<moraline::HeroDataMsg>& current, bool) {
                if (current) changed(*HeroData::parse(*current));
            });
        return;
    }
    model.addPropertyChange<std::shared_ptr<const HeroData>>(
        key, [changed](const std::shared_ptr<const HeroData>&, const std::shared_ptr<const HeroData>& current,
                       bool) {
            if (current) changed(*current);
        });
}

HeroInfoViewCxtData::HeroBaseInfoCxtData& HeroInfoViewCxtData::HeroBaseInfoCxtData::init(
    const HeroData& hero) {
    SCRIPT_HOOK(HeroBaseInfoCxtData, init, hero);
    txtLabel1 = Language::getText("hero_txt_zhss");
    txtLabel2 = Language::getText("hero_txt_zqsd");
    txtLabel3 = Language::getText("hero_txt_dj");
    txtLabel4 = Language::getText("hero_txt_zhzz");
    txtLabel5 = Language::getText("hero_txt_zy");
    txtLabel6 = Language::getText("hero_txt_qmd");
    txtLabel7 = Language::getText("hero_txt_lssj");
    txtLabel8 = Language::getText("hero_txt_ymj");
    txtLabel9 = Language::getText("hero_txt_sxtgrcdjsx");
    buttonLabel = Language::getText("hero_btn_sj");
    txtLabel10 = Language::getText("txt_zqsd_dw");
    heroId = hero.data.heroid();
    const int L = hero.data.level();
    txtValue1 = std::to_string(hero.fashionValue());
    txtValue2 = std::to_string(hero.profitSpeed());
    txtValue3 = std::to_string(L);
    txtValue4 = std::to_string(hero.talenValue());
    txtValue5 = HeroDataMgr::getHeroJobName(hero.config() ? hero.config()->job_type() : 0);
    txtValue6 = hero.intimacyText();
    itemImg = ResMgr::getAssetsPath(ResIconType::ItemIcon, std::to_string(GameConfig::heroExpItemID()));
    const auto* star = HeroDataMgr::getHeroUpGradeStarData(hero.data.starlevel());
    // The star level caps the hero level. Without a row for the star the cap is 0, so a hero of
    // level 0 or more is asked for no experience and cannot be Enough.
    const int C = star ? star->max_hero_level() : 0;
    // Experience is a count: a negative one is refused and counts as none.
    const std::int64_t E = vell::core::server::count("HeroDataMsg.curExp", hero.data.curexp()).value_or(0);
    const std::int64_t need1 = L < C ? HeroDataMgr::getHeroUpGradeNeedExp(L + 1) : 0;
    const std::int64_t owned = BagDataMgr::getItemNums(std::int64_t{GameConfig::heroExpItemID()});
    txtValue7 = StringFormat::getExpFormat(owned) + "/" + StringFormat::getExpFormat(need1);
    // Rounded up and held to 100: 1 of 3 is 33.3 and shows as 34, and 500 of 200 shows as 100. A
    // need of 0 counts as a full bar, which also avoids the division by zero.
    progress1 = need1 != 0 ? static_cast<std::int32_t>(std::ceil(
                                 std::min(1.0f, static_cast<float>(E) / static_cast<float>(need1)) * 100.0f))
                           : 100;
    // Looks up to ten levels ahead but not past the cap: at level 35 with a cap of 40, n is 5 and
    // the need covers 35 to 40. If that comes to 1200 and the hero has 300, the text asks for 900.
    // At the cap n is 0 and so is the need.
    const int n = std::min(C - L, 10);
    const std::int64_t needN = n > 0 ? HeroDataMgr::getHeroUpGradeNeedExp(L, L + n) : 0;
    // More than the ten levels need leaves nothing needed; both at 0 or more, the difference cannot overflow.
    txtValue8 =
        std::to_string(owned) + "/" + StringFormat::getExpFormat(std::max<std::int64_t>(0, needN - E));
    // The top level is tested first: with a top level and a star cap both at 100, a hero of level
    // 100 would otherwise fall through to LevelLimit and be offered a star upgrade.
    if (L >= HeroDataMgr::getMaxLevelNum()) {
        status = Status::Full;
    } else if (L < C) {
        status = Status::Enough;
    } else {
        status = Status::LevelLimit;
        buttonLabel = Language::getText("hero_btn_sx");
    }
    return *this;
}

// Builds the talents from the hero's own record, in the record's order. A talent with 3 stars at
// level 12 gets 36 points. Returning *this lets update build the model and pass it to make_shared
// in one expression.
HeroInfoViewCxtData::HeroTalentInfoCxtData& HeroInfoViewCxtData::HeroTalentInfoCxtData::init(
    const HeroData& hero) {
    listData.clear();
    title = Language::getText("hero_txt_zhzz");
    talenValue = std::to_string(hero.talenValue());
    for (const auto& talent : hero.data.talent()) {
        auto info = talentOf(talent.talentid());
        // A talent level is a count: one outside a count's range shows 0; the points are computed in 64 bits.
        info.level = vell::core::server::inRange("HeroTalentDataMsg.level", talent.level(), 0,
                                                 std::numeric_limits<std::int32_t>::max())
                         .value_or(0);
        info.pos = talent.pos();
        info.point = std::to_string(std::int64_t{info.star} * info.level);
        info.heroId = hero.data.heroid();
        info.redPoint = hero.hasTalentRedPoint(talent);
        listData.push_back(std::move(info));
    }
    return *this;
}

// Also serves a hero for whom no record is found: it then lists the talents named in the hero's
// table row, each at level 1, which makes the points equal to the stars. Ids that are not numbers
// are skipped, and without a table row the list stays empty. Position, hero id and red point are
// not set for these entries.
HeroInfoViewCxtData::HeroTalentInfoCxtData& HeroInfoViewCxtData::HeroTalentInfoCxtData::init(
    std::int32_t heroId) {
    listData.clear();
    if (auto hero = recordOf(heroId)) return init(*hero);
    title = Language::getText("hero_txt_zhzz");
    talenValue = std::to_string(HeroDataMgr::getHeroTalentValue(heroId));
    const auto* row = HeroDataMgr::getHeroDataT(heroId);
    if (!row) return *this;
    for (const auto& id : vell::ui::GameTool::toList(row->talent_id())) {
        const auto talentId = vell::content::parseInt32(id);
        if (!talentId) continue;
        auto info = talentOf(*talentId);
        info.level = 1;
        info.point = std::to_string(info.star);
        listData.push_back(std::move(info));
    }
    return *this;
}

void HeroInfoViewCxtData::HeroSkillInfoCxtData::init(const HeroData& hero) {
    SCRIPT_HOOK(HeroSkillInfoCxtData, init, hero);
    heroIntimate = hero.intimacyText();
    titleLabel = Language::getText("hero_txt_qmd1");
    titleLabel2 = Language::getText("hero_txt_qmdjy");
    buttonLabel = Language::getText("hero_btn_zy");
    fashionLabel = Language::getText("pet_txt_ssl");
    intimacyProgress = hero.intimacyProgress();
    intimacyProgressLabel = hero.intimacyProgressLabel();
    heroId = hero.data.heroid();
    auto* bag = BagDataMgr::getInstance();
    setDefaultItem(bag ? bag->getDefaultSkillItemId() : 0);
    listData.clear();
    const auto* row = hero.config();
    const auto* ids = row ? vellGameData::skills(*row) : nullptr;
    if (!ids) return;
    for (const std::int32_t id : *ids) {
        const auto* skill = HeroDataMgr::getHeroSkillData(id);
        if (!skill) {
            vell::core::DebugTool::LogError("hero skill " + std::to_string(id) + " has no row");
            continue;
        }
        const auto* learned = hero.getSkillById(id);
        SkillInfoCxtData info;
        info.skillID = skill->id();
        // A skill the hero has not learned is listed as locked and described at level 1. The level
        // has to be set first, since the fashion value is read for it.
        info.level = learned ? learned->level() : 1;
        info.isLock = learned == nullptr;
        info.fashion = vellGameData::getFashion(*skill, info.level);
        info.unlockDes = vellGameData::unLockDes(*skill);
        info.image = ResMgr::getAssetsPath(ResIconType::SkillIcon, skill->icon());
        info.name = vellGameData::realName(*skill);
        info.redPoint = hero.hasSkillRedPoint(skill->id());
        listData.push_back(std::move(info));
    }
}

// An item without a table row changes the id and the count but leaves the name and image as they
// were.
void HeroInfoViewCxtData::HeroSkillInfoCxtData::setDefaultItem(std::int64_t id) {
    SCRIPT_HOOK(HeroSkillInfoCxtData, setDefaultItem, id);
    itemId = id;
    if (const auto* item = BagDataMgr::getConfig(id)) {
        name = vellGameData::realName(*item);
        image = vellGameData::itemIcon(*item);
    }
    itemNums = BagDataMgr::getItemNums(id);
}

void HeroInfoViewCxtData::HeroSkillInfoCxtData::HeroInfoUseItem(std::int64_t nums) {
    SCRIPT_HOOK(HeroSkillInfoCxtData, HeroInfoUseItem, nums);
    if (auto* bag = BagDataMgr::getInstance())
        bag->UseItemReq(itemId, nums, heroId, UseItemType::HeroAddIntimacy, nullptr);
}

void HeroInfoViewCxtData::HeroPetInfoCxtData::init(const HeroData& hero) {
    SCRIPT_HOOK(HeroPetInfoCxtData, init, hero);
    heroId = hero.data.heroid();
    buttonLabel1 = Language::getText("hero_btn_cwsx");
    buttonLabel2 = Language::getText("hero_btn_th");
    buttonLabel3 = Language::getText("hero_btn_zs");
    buttonLabel5 = Language::getText("hero_btn_yc");
    buttonLabel4 = Language::getText("hero_btn_jccw");
    const auto* star = HeroDataMgr::getHeroUpGradeStarData(hero.data.starlevel());
    const int unlocked = star ? star->unlock_pet_slot_num() : 0;
    auto* petMgr = PetDataMgr::getInstance();
    const auto pets = petMgr ? petMgr->getPetByHeroId(heroId) : std::vector<std::shared_ptr<const PetData>>{};
    listData.clear();
    HeroPetLineCxtData line;
    // Slot i takes the first pet whose position is i, even if the star level does not unlock that
    // slot. With two slots unlocked and one pet at 0, slot 0 is ADD, slot 1 is UNLOCK, and slot 2
    // is LOCK with a text naming the level for slot number 3, since that lookup is given i + 1.
    for (int i = 0; i < GameConfig::Max_BuildeHeroSlotNums(); ++i) {
        PetCxtData slot;
        const auto pet =
            std::find_if(pets.begin(), pets.end(), [i](const auto& p) { return p->data.pos() == i; });
        if (pet != pets.end()) {
            const auto& msg = (*pet)->data;
            slot.status = SlotStatus::ADD;
            slot.id = msg.petid();
            slot.star = msg.star();
            slot.isShow = msg.show();
            if (const auto* row = (*pet)->config()) {
                slot.level = "Lv." + row->level();
                slot.image = vellGameData::petImage(*row);
                slot.type = static_cast<PetType>(row->pet_type());
            }
        } else if (i < unlocked) {
            slot.status = SlotStatus::UNLOCK;
            slot.tips = Language::getText("hero_txt_zycw");
        } else {
            slot.status = SlotStatus::LOCK;
            slot.unlockDes = vell::core::StringUtils::replaceAll(
                Language::getText("hero_txt_rcxjjs"), "{0}",
                std::to_string(HeroDataMgr::getHeroSoltUnLockLevel(i + 1)));
        }
        slot.pos = i;
        line.list.push_back(std::move(slot));
        // Slots are grouped in threes: 8 of them would make lines of 3, 3 and 2. The exchange
        // leaves line empty for the next group, and a short last line is added after the loop.
        if (line.list.size() == 3) listData.push_back(std::exchange(line, {}));
    }
    if (!line.list.empty()) listData.push_back(std::move(line));
}

void HeroInfoViewCxtData::HeroPetInfoCxtData::ChangePetShowReq(std::int64_t petId) {
    SCRIPT_HOOK(HeroPetInfoCxtData, ChangePetShowReq, petId);
    moraline::ChangePetShowReq req;
    req.set_petid(petId);
    sendMsg(ProtoColID::S_PET_SHOW, playerID(), &req, true);
}

void HeroInfoViewCxtData::HeroPetInfoCxtData::EquipPetReq(std::int64_t petId) {
    SCRIPT_HOOK(HeroPetInfoCxtData, EquipPetReq, petId);
    moraline::EquipPetReq req;
    req.set_petid(petId);
    req.set_heroid(0);
    req.set_pos(0);
    sendMsg(ProtoColID::S_EQUIP_PET, playerID(), &req, true);
}

const vell::core::MethodTable& HeroInfoViewCxtData::HeroPetInfoCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("ChangePetShowResp", &HeroPetInfoCxtData::ChangePetShowResp),
                        vell::core::method("EquipPetResp", &HeroPetInfoCxtData::EquipPetResp)});
    return table;
}

// The order counts: update writes to the four store entries, so they are set before initData runs,
// and the list is sorted by type and must exist before initData looks up the hero's place in it.
HeroInfoViewCxtData::HeroInfoViewCxtData(std::int32_t id, HeroSortType _type)
    : tab1Info(DefaultEntry::getProperty(kDefaultKey)),
      tab2Info(TalentEntry::getProperty(kTalentKey)),
      tab3Info(SkillEntry::getProperty(kSkillKey)),
      tab4Info(PetEntry::getProperty(kPetKey)),
      type(_type) {
    initHeroList();
    initData(id);
}

void HeroInfoViewCxtData::initHeroList() {
    SCRIPT_HOOK(HeroInfoViewCxtData, initHeroList);
    heroIds.clear();
    auto* mgr = HeroDataMgr::getInstance();
    if (!mgr) return;
    auto heroes = mgr->getHeroList();
    sortHeroes(heroes, type);
    for (const auto& hero : heroes) heroIds.push_back(hero->data.heroid());
}

void HeroInfoViewCxtData::initData(std::int32_t id) {
    SCRIPT_HOOK(HeroInfoViewCxtData, initData, id);
    heroId = id;
    haloConfLabel = Language::getText("hero_txt_jsghtj");
    haloLabel = Language::getText("hero_txt_gh");
    tabLabel1 = Language::getText("hero_txt_mr");
    tabLabel2 = Language::getText("hero_txt_zz");
    tabLabel3 = Language::getText("hero_txt_qmjn");
    tabLabel4 = Language::getText("hero_txt_cw");
    fixClothesLabel = Language::getText("role_btn_hz");
    // heroId names the record to follow, and update copies tabLabel4 for the main role, so both
    // are set before this subscription, which may call update at once.
    OnUIEnable();
    const auto at = std::find(heroIds.begin(), heroIds.end(), heroId);
    // -1 marks a hero outside the list. The arrows cope with it: right goes from -1 to 0, and left
    // wraps to the last hero.
    curIdx = at == heroIds.end() ? -1 : static_cast<std::int32_t>(at - heroIds.begin());
}

void HeroInfoViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(HeroInfoViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    followHeroRecord(*this, heroId, [this](const HeroData& hero) { update(hero); });
}

void HeroInfoViewCxtData::update(const HeroData& hero) {
    SCRIPT_HOOK(HeroInfoViewCxtData, update, hero);
    talentRedPoint = hero.hasTalentRedPoint();
    skilRedPoint = hero.hasSkillRedPoint();
    upLevelRedPoint = hero.hasUpLevelRedPoint();
    const auto* row = hero.config();
    heroType = row && row->hero_type() == 1 ? HeroType::MainRoler : HeroType::Hero;
    // The pets are on page 2 for the main role and page 3 for other heroes, so an open pet tab
    // moves along when the type changes: stepping from the main role to another hero turns 2 into
    // 3, and the way back turns 3 into 2. A lastType of -1 skips this.
    if (lastType != -1 && lastType != static_cast<std::int32_t>(heroType)) {
        if (tabIdex == 2 && lastType == 1)
            tabIdex = 3;
        else if (tabIdex == 3 && lastType == 2)
            tabIdex = 2;
    }
    tabLabel3 = Language::getText("hero_txt_qmjn");
    if (heroType == HeroType::MainRoler) tabLabel3 = tabLabel4;
    haloOpen = CheckFunctionSys::hasOpen(vell::ui::GameSystem::Halo);
    nameLabel = row ? vellGameData::realName(*row) : std::string();
    heroImageBg = row ? vellGameData::heroImageBg(*row) : std::string();
    level = hero.data.level();
    starLevel = hero.data.starlevel();
    tab1Info->Value(std::make_shared<HeroBaseInfoCxtData>(HeroBaseInfoCxtData().init(hero)));
    tab2Info->Value(std::make_shared<HeroTalentInfoCxtData>(HeroTalentInfoCxtData().init(hero)));
    // For the main role tab3Info keeps its former value, which the window does not put on show
    // because that role's third page is the pet panel.
    if (row && row->hero_type() == 2) {
        auto skill = std::make_shared<HeroSkillInfoCxtData>();
        skill->init(hero);
        tab3Info->Value(std::move(skill));
    }
    updatePetData(hero);
    registerEvents(true);
    // Set after updatePetData has asked for the redraw, so a redraw that runs at once can still
    // compare the new type with the old one.
    lastType = static_cast<std::int32_t>(heroType);
    const std::string voice = row ? vellGameData::humanSoundUrl(*row) : std::string();
    // The voice is announced only when its path changes, so a new level or another update of the
    // same hero does not play it again. soundUrl is stored first because the window's
    // onBatchUpdate reads it.
    if (soundUrl != voice) {
        soundUrl = voice;
        batchUpdate();
    }
}

// The old pet model is disposed while the entry still holds it, before the new one takes its
// place. petId takes petno, not the petid used for slots, from the first pet marked as shown, and
// stays 0 if none is. The redraw at the end also covers the fields update changed before calling
// this.
void HeroInfoViewCxtData::updatePetData(const HeroData& hero) {
    SCRIPT_HOOK_FORM(HeroInfoViewCxtData, updatePetData, hero);
    if (const auto& old = tab4Info->Value()) old->dispose();
    auto pets = std::make_shared<HeroPetInfoCxtData>();
    pets->init(hero);
    tab4Info->Value(std::move(pets));
    petId = 0;
    if (auto* petMgr = PetDataMgr::getInstance())
        for (const auto& pet : petMgr->getPetByHeroId(heroId))
            if (pet->data.show()) {
                petId = pet->data.petno();
                break;
            }
    reDrawUI();
}

void HeroInfoViewCxtData::updatePetData() {
    SCRIPT_HOOK_FORM(HeroInfoViewCxtData, updatePetData);
    if (const auto hero = recordOf(heroId)) updatePetData(*hero);
}

void HeroInfoViewCxtData::moveLeft() {
    SCRIPT_HOOK(HeroInfoViewCxtData, moveLeft);
    if (heroIds.empty()) return;
    curIdx = curIdx - 1 < 0 ? static_cast<std::int32_t>(heroIds.size()) - 1 : curIdx - 1;
    initData(heroIds[curIdx]);
}

void HeroInfoViewCxtData::moveRight() {
    SCRIPT_HOOK(HeroInfoViewCxtData, moveRight);
    if (heroIds.empty()) return;
    curIdx = curIdx + 1 >= static_cast<std::int32_t>(heroIds.size()) ? 0 : curIdx + 1;
    initData(heroIds[curIdx]);
}

// True means the request was handed over for sending, not that the level has risen. It is false
// when no base info has been published, since quickup is read from there.
bool HeroInfoViewCxtData::UpHeroLevelReq() {
    SCRIPT_HOOK(HeroInfoViewCxtData, UpHeroLevelReq);
    const auto& base = tab1Info->Value();
    if (!base) return false;
    moraline::UpHeroLevelReq req;
    req.set_heroid(heroId);
    req.set_quickup(base->quick);
    sendMsg(ProtoColID::S_UP_TALENT_LEVEL, playerID(), &req, true);
    return true;
}

// A non-zero ret ends the call with nothing shown. A success with a non-zero previous level plays
// the level-up effect, and one with prelv 0 shows a tip. The level on screen is not set here but
// by update, when the hero's record changes.
void HeroInfoViewCxtData::UpHeroLevelResp(const moraline::UpHeroLevelResp& result) {
    SCRIPT_HOOK(HeroInfoViewCxtData, UpHeroLevelResp, result);
    if (result.ret() != 0) return;
    if (result.prelv() != 0) {
        showHeroUpLevelEffect(result);
    } else if (auto* ui = vell::ui::UIMgr::getInstance()) {
        ui->showTipBox(Language::getText("hero_tip_rcyybz"), nullptr);
    }
}

// This handler and the two below take no values from the reply: they rebuild the pet tab from the
// managers' records, which must already hold the change for it to show.
void HeroInfoViewCxtData::PetUpStarResp(const moraline::PetUpStarResp& info) {
    SCRIPT_HOOK(HeroInfoViewCxtData, PetUpStarResp, info);
    updatePetData();
}

void HeroInfoViewCxtData::ChangePetShowResp(const moraline::ChangePetShowResp& info) {
    SCRIPT_HOOK(HeroInfoViewCxtData, ChangePetShowResp, info);
    updatePetData();
}

void HeroInfoViewCxtData::EquipPetResp(const moraline::EquipPetResp& info) {
    SCRIPT_HOOK(HeroInfoViewCxtData, EquipPetResp, info);
    updatePetData();
}

void HeroInfoViewCxtData::registerEvents(bool on) {
    SCRIPT_HOOK(HeroInfoViewCxtData, registerEvents, on);
    for (const char* name : kPetEvents) {
        if (on)
            vell::core::Event::registerIn(name, *this, name);
        else
            vell::core::Event::deregisterIn(name, *this, name);
    }
}

void HeroInfoViewCxtData::dispose() {
    SCRIPT_HOOK(HeroInfoViewCxtData, dispose);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::HeroUpLevel);
    // Goes through the same list of names that update registered, so the two stay in step when a
    // name is added.
    registerEvents(false);
    BaseWindowContextData::dispose();
}

const vell::core::MethodTable& HeroInfoViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("UpHeroLevelResp", &HeroInfoViewCxtData::UpHeroLevelResp),
                        vell::core::method("PetUpStarResp", &HeroInfoViewCxtData::PetUpStarResp),
                        vell::core::method("ChangePetShowResp", &HeroInfoViewCxtData::ChangePetShowResp),
                        vell::core::method("EquipPetResp", &HeroInfoViewCxtData::EquipPetResp)});
    return table;
}
