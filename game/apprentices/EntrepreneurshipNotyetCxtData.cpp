/*
 * Builds the models behind the list of the player's open cooperations and the detail panel of the
 * selected one. updata reloads the list from the manager and selects its first entry;
 * setCurSelectePos then subscribes to that entry's record in the property store. Each change of
 * the record reaches onDataChanged, which builds a fresh panel model, publishes it through
 * entrepreneurInfo and refreshes the partner fields. A success ends the subscription and reloads
 * the list. Two free functions work out item counts and refund texts.
 */
#include "game/apprentices/EntrepreneurshipNotyetCxtData.h"

#include <fmt/format.h>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeConfig.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/CooperationRecordCxtData.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UBBParser.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

namespace {

// Unscoped, so the names compare directly with the integer status in the message.
enum Status : int { kWait = 0, kPublish = 1, kReject = 2, kTimeOut = 3, kSuccess = 4 };

std::string background() {
    return ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "apprentice_background_img_30");
}

}  // namespace

namespace apprentices {

// Looks up how many of an item the title of this cooperation costs. The result is 0 when the
// manager, the entry, its title row or the item is missing. If an item is listed twice, the last
// amount wins and they are not added up: 2 followed by 3 gives 3.
std::int32_t getItemCountByItemId(std::int64_t cooperationId, std::int32_t itemId) {
    auto* mgr = ApprenticeDataMgr::getInstance();
    const auto entry = mgr ? mgr->getCooperationDataData(cooperationId) : nullptr;
    const auto* row = entry ? JourneyDataMgr::getApprenticeTitle(entry->data.title()) : nullptr;
    if (!row) return 0;
    const auto items = vell::ui::GameTool::parseItemList(row->need_item());
    std::int32_t count = 0;
    if (items)
        for (const auto& item : *items)
            if (item.itemId == itemId) count = item.itemNums;
    return count;
}

// Multiplies the count by the configured return ratio. With a ratio of 0.5, a count of 3 gives
// "1.5" and 4 gives "2", since {:g} drops trailing zeros; it keeps six significant digits.
std::string refundText(std::int32_t itemId, std::int32_t count) {
    using vell::core::GameConfig;
    using vell::core::ReturnRule;
    float ratio = 0;
    try {
        // Item id 1 has a return rule of its own, and other ids share the item rule. If the rule
        // is missing, the error is logged and the ratio stays 0, so the text becomes "0".
        ratio = ApprenticeConfig::GetApprenticeCooperReturnRule(itemId == 1 ? ReturnRule::ActiveDiamon
                                                                            : ReturnRule::ActiveItem);
    } catch (const GameConfig::ConfigError& e) {
        vell::core::DebugTool::LogError(std::string("apprentices: no return rule: ") + e.what());
    }
    return fmt::format("{:g}", ratio * static_cast<float>(count));
}

}  // namespace apprentices

using InfoCxtData = EntrepreneurshipNotyetCxtData::EntrepreneurshipInfoCxtData;

// Fills the panel from one record and returns the object itself. It has to be owned by a
// shared_ptr already, as with make_shared in onDataChanged, or shared_from_this fails.
std::shared_ptr<InfoCxtData> InfoCxtData::Init(const CooperationData& entry) {
    SCRIPT_HOOK(EntrepreneurshipInfoCxtData, Init, entry);
    const auto& d = entry.data;
    txt_level = Language::getText("txt_dengji_zw");
    txt_fashion = Language::getText("txt_shishangli");
    txt_teacher = Language::getText("travel_txt_sf");
    txt_cancel = Language::getText("btn_quxiao");
    txt_ok = Language::getText("btn_queren");
    btn_fbcy = Language::getText("apprentice_btn_fbcy");
    btn_zhhr = Language::getText("apprentice_btn_zhhr");
    txt_cancelRequest = Language::getText("apprentice_txt_qxhzcy");
    txt_cancelRequestTips = Language::getText("apprentice_txt_zzhzcy");
    curId = d.id();
    // A negative item id is stored as 0.
    requestItemId = d.itemid() < 0 ? 0 : d.itemid();
    switch (d.status()) {
        case kPublish:
            txt_tips = Language::getText("apprentice_txt_qqzddhf");
            break;
        case kReject:
            txt_tips = Language::getText("apprentice_txt_cyqqbj");
            break;
        case kTimeOut:
            txt_tips = Language::getText("apprentice_txt_cyqqcs");
            break;
        default:
            break;
    }
    // Lets only the three states that have a tip through. Waiting, success and unknown values all
    // become 0, so a success (4) is stored as 0.
    status = d.status() == kPublish || d.status() == kReject || d.status() == kTimeOut ? d.status() : 0;
    publishEndTime = d.publishendtime();
    // Time left until the request runs out, signed so that a past end gives a negative value. An
    // end of 1000 at time 940 leaves 60; at 1010 it leaves -10, and the timer is dropped below. An
    // end time of 0 counts as no deadline.
    const auto left = static_cast<std::int64_t>(publishEndTime) - vell::core::TimeCounter::now();
    if (publishEndTime >= 1 && left > 0) {
        // An existing timer is reused and reset, so a second Init does not leave an old countdown
        // running.
        if (!publishTimer) publishTimer = vell::core::TimeCounter::CreateTimer(left);
        publishTimer->resetTime(left);
    } else if (publishTimer) {
        publishTimer->dispose();
        publishTimer.reset();
    }
    gender = JourneyDataMgr::getApprenticeGender(d.apprenticeno());
    value_fashion = vell::core::server::countText("CooperationDataMsg.fashion", d.fashion());
    // A teacher id of 0 skips the lookup, and an unknown teacher also leaves the name empty.
    const auto* teacher = d.teacherid() != 0 ? HeroDataMgr::getHeroDataT(d.teacherid()) : nullptr;
    value_teacher = teacher ? vellGameData::realName(*teacher) : std::string();
    value_giveName = d.name();
    auto* heroes = HeroDataMgr::getInstance();
    // Ends with a closing bracket, as in "35)", so the text placed in front of it has to supply
    // the opening one.
    value_intimacy = std::to_string(heroes ? heroes->getHeroIntimacy(d.teacherid()) : 0) + ")";
    value_title = JourneyDataMgr::getApprenticeTitle(d.title(), gender);
    if (auto* mgr = ApprenticeDataMgr::getInstance())
        for (const auto& failed : mgr->getCooperationFaileList())
            if (failed.apprenticeid() == d.id()) {
                refuseName = failed.rejectusername();
                break;
            }
    return std::static_pointer_cast<InfoCxtData>(shared_from_this());
}

void InfoCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipInfoCxtData, dispose);
    // Stops the countdown; a panel that is replaced or closed has to pass through here.
    if (publishTimer) publishTimer->dispose();
    publishTimer.reset();
    BaseWindowContextData::dispose();
}

EntrepreneurshipNotyetCxtData::EntrepreneurshipNotyetCxtData() {
    initData();
}

void EntrepreneurshipNotyetCxtData::initData() {
    SCRIPT_HOOK(EntrepreneurshipNotyetCxtData, initData);
    BaseWindowContextData::initData();
    txt_title = Language::getText("apprentice_txt_wcyxt");
    txt_requestDialog2 = Language::getText("apprentice_txt_qfqqhzz");
    apprenticeBg = background();
    // Must be set before updata: subscribing there calls onDataChanged at once, and that
    // dereferences entrepreneurInfo.
    entrepreneurInfo = InfoEntry::getProperty(kInfoKey);
    updata();
}

void EntrepreneurshipNotyetCxtData::updata() {
    SCRIPT_HOOK(EntrepreneurshipNotyetCxtData, updata);
    InitHeadListData();
    if (cdList.empty()) {
        // The value reads backwards: 1 stands for an empty list and 0 for a list with entries.
        hasStudent = 1;
    } else {
        hasStudent = 0;
        curID = cdList.front()->data.id();
        // curID already equals this id, so without the forced flag setCurSelectePos would return
        // early and no subscription would be made.
        setCurSelectePos(curID, true);
    }
    reDrawUI();
}

void EntrepreneurshipNotyetCxtData::InitHeadListData() {
    SCRIPT_HOOK(EntrepreneurshipNotyetCxtData, InitHeadListData);
    auto* mgr = ApprenticeDataMgr::getInstance();
    cdList = mgr ? mgr->getCooperationDataList() : std::vector<std::shared_ptr<CooperationData>>{};
    // Built as a new vector and swapped in at the end, so a holder of the former list keeps it
    // unchanged.
    auto icons = std::make_shared<std::vector<ApprenticeIconData>>();
    for (const auto& entry : cdList) {
        const auto& d = entry->data;
        ApprenticeIconData icon;
        // Taken before the push, so it is the icon's zero-based position in the list.
        icon.idx = static_cast<int>(icons->size());
        icon.cStar = apprentices::titlePage(d.title());
        icon.apprenticeIcon = apprentices::grownIcon(d.apprenticeno());
        icon.apprenticeId = d.id();
        icon.apprenticeNo = d.apprenticeno();
        icon.status = d.status();
        icon.value_fashion = vell::core::server::countText("CooperationDataMsg.fashion", d.fashion());
        icons->push_back(std::move(icon));
    }
    apprenticeList = std::move(icons);
    vell::core::DebugTool::Log("apprentices: open cooperation entries " + std::to_string(cdList.size()));
}

void EntrepreneurshipNotyetCxtData::setCurSelectePos(std::int64_t id, bool mustbe) {
    SCRIPT_HOOK(EntrepreneurshipNotyetCxtData, setCurSelectePos, id, mustbe);
    if (id == curID && !mustbe) return;
    // The former subscription goes first. When the same id is forced, this keeps the entry from
    // being subscribed twice.
    removePropertyChange(entryKey(curID));
    using Record = std::shared_ptr<CooperationData>;
    // The store calls back at once with the current record: curID names the entry it is about.
    curID = id;
    addPropertyChange<Record>(entryKey(id), [this](const Record& last, const Record& current, bool first) {
        onDataChanged(last, current, first);
    });
}

void EntrepreneurshipNotyetCxtData::onDataChanged(const std::shared_ptr<CooperationData>& last,
                                                  const std::shared_ptr<CooperationData>& current,
                                                  bool first) {
    SCRIPT_HOOK(EntrepreneurshipNotyetCxtData, onDataChanged, last, current, first);
    if (!current || disposed()) return;
    const auto& d = current->data;
    // A finished cooperation leaves this screen: the subscription is dropped and updata picks the
    // first remaining entry. This relies on the manager no longer listing a finished entry first,
    // as selecting it would lead straight back here.
    if (d.status() == kSuccess) {
        removePropertyChange(entryKey(curID));
        updata();
        return;
    }
    // The old panel's countdown is stopped before its replacement is built, since every accepted
    // change creates a new panel model.
    if (panel_) panel_->dispose();
    panel_ = std::make_shared<EntrepreneurshipInfoCxtData>()->Init(*current);
    entrepreneurInfo->Value(panel_);
    apprenticeImage = apprentices::grownImage(d.apprenticeno());
    apprenticeBg = background();
    curRequestStatus = d.status();
    if (d.has_partnerinfo()) {
        partnerInfo = d.partnerinfo();
        nickName = d.partnerinfo().nickname();
        partnerId = d.partnerinfo().partnerid();
        // Fills {0} with the partner's nickname and {1} with the partner's id. The nickname is
        // text chosen by another player, so it goes through escapePlayerText first.
        txt_requestDialog1 = vell::core::StringUtils::replaceAll(
            vell::core::StringUtils::replaceAll(Language::getText("apprentice_txt_zdwjqqhzz"), "{0}",
                                                vell::ui::UBBParser::escapePlayerText(nickName)),
            "{1}", std::to_string(partnerId));
    } else {
        // These fields outlive a change of selection, so an entry without a partner has to clear
        // them or the previous partner would still be shown.
        partnerInfo.reset();
        partnerId = 0;
        nickName.clear();
        txt_requestDialog1.clear();
    }
    // The first call comes from subscribing itself; later ones report a change, and the matching
    // icon in the shared list is then patched in place instead of rebuilding the list.
    if (!first)
        for (auto& icon : *apprenticeList)
            if (icon.apprenticeId == curID) icon.status = d.status();
    batchUpdate();
}

// Returns a copy of the selected icon, or nullopt when curID is not in the list, as after dispose,
// which leaves the list empty.
std::optional<EntrepreneurshipNotyetCxtData::ApprenticeIconData>
EntrepreneurshipNotyetCxtData::getCurrentData() const {
    for (const auto& icon : *apprenticeList)
        if (icon.apprenticeId == curID) return icon;
    return std::nullopt;
}

void EntrepreneurshipNotyetCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipNotyetCxtData, dispose);
    BaseWindowContextData::dispose();
    // The panel model outlives the window in the store: its countdown ends here.
    if (panel_) panel_->dispose();
    // The store is cleared only if it still holds this model's panel; a panel published since by
    // another instance stays.
    if (entrepreneurInfo && panel_ && entrepreneurInfo->Value() == panel_) entrepreneurInfo->Value(nullptr);
    panel_.reset();
    // Replaced by an empty list, not null, because getCurrentData and onDataChanged dereference
    // the pointer without a check.
    apprenticeList = std::make_shared<std::vector<ApprenticeIconData>>();
}
