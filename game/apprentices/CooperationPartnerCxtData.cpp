/*
 * Fills and drives the models of three dialogs: publishing an offer, browsing the offers found and
 * agreeing with one. Constructing a model runs initData, which loads its texts and state from the
 * entry id; the views then change the selection fields and call the Req methods, which copy those
 * fields into a message. Replies come back through the handlers named in eventMethods, which hide
 * windows or refill the offer list. The publishing and agreeing models share costOptions for their
 * cost rows and keep the chosen item in currentItemID. A cooperation id of 0 stands for no offer
 * throughout.
 */
#include "game/apprentices/CooperationPartnerCxtData.h"

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeConfig.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationRecordCxtData.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "model/Data.h"
#include "model/TypedId.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace apprentices {

// Goes from the entry to its title row and from there to the item list in the row's text. A null
// at one step passes down to the next, so a missing entry, row or list ends in the same log line
// and an empty result.
std::vector<PusherItemCxtData> costOptions(std::int64_t cooperationId) {
    std::vector<PusherItemCxtData> options;
    auto* mgr = ApprenticeDataMgr::getInstance();
    const auto entry = mgr ? mgr->getCooperationDataData(cooperationId) : nullptr;
    const auto* row = entry ? JourneyDataMgr::getApprenticeTitle(entry->data.title()) : nullptr;
    const auto items = row ? vell::ui::GameTool::parseItemList(row->need_item()) : std::nullopt;
    if (!items) {
        vell::core::DebugTool::LogError("apprentices: no cost items for cooperation " +
                                        std::to_string(cooperationId));
        return options;
    }
    // The selection flag is read before the push, while the vector is still empty for the first
    // item only: items 11, 12 and 13 get true, false, false.
    for (const auto& item : *items)
        options.push_back({NeedItemCxtData::parse(item.itemId, item.itemNums), options.empty(), item.itemId});
    return options;
}

// Splits at the first slash, so "5/12" becomes "12/5". A label without a slash comes back
// unchanged.
std::string ownedFirst(const std::string& numLabel) {
    const auto slash = numLabel.find('/');
    if (slash == std::string::npos) return numLabel;
    return numLabel.substr(slash + 1) + "/" + numLabel.substr(0, slash);
}

}  // namespace apprentices

namespace {

// Matches the option that costOptions marks as selected, so the model and the highlighted row
// agree from the start. Without options the result is 0.
std::int32_t firstItem(const std::vector<apprentices::PusherItemCxtData>& options) {
    return options.empty() ? 0 : options.front().itemId;
}

// The tunable cost of a refresh, "10" without it.
std::string refreshCost() {
    // Only ConfigError is caught here; another exception would leave initData and with it the
    // model's constructor.
    try {
        return ApprenticeConfig::FreshCooprationCostNums();
    } catch (const vell::core::GameConfig::ConfigError& e) {
        vell::core::DebugTool::LogError(std::string("apprentices: no refresh cost: ") + e.what());
    }
    return "10";
}

}  // namespace

PusherEntrepreneurshipCxtData::PusherEntrepreneurshipCxtData(std::int64_t id) {
    initData(id);
}

const vell::core::MethodTable& PusherEntrepreneurshipCxtData::eventMethods() const {
    using vell::core::method;
    // Built on the first call and then shared by the instances of this class. It starts from
    // baseMethods(), so a new reply handler is added to the list beside these and the base entries
    // stay.
    static const vell::core::MethodTable table(
        baseMethods(), {method("ServerPublishResp", &PusherEntrepreneurshipCxtData::ServerPublishResp),
                        method("PlayerPublishResp", &PusherEntrepreneurshipCxtData::PlayerPublishResp)});
    return table;
}

void PusherEntrepreneurshipCxtData::initData(std::int64_t id) {
    SCRIPT_HOOK(PusherEntrepreneurshipCxtData, initData, id);
    // currnetInputId is left alone here; the view fills it from its input box.
    cooperationId = id;
    title = Language::getText("apprentice_txt_fbcyqq");
    descript = Language::getText("apprentice_txt_qxzdjhhcy");
    sharetoWorldLabel = Language::getText("apprentice_txt_zdfxsj");
    buttonLabel1 = Language::getText("apprentice_btn_qffb");
    buttonLabel2 = Language::getText("apprentice_btn_zdfb");
    promptText = Language::getText("street_txt_qsrwjid");
    itemList = apprentices::costOptions(id);
    currentItemID = firstItem(itemList);
}

void PusherEntrepreneurshipCxtData::setCurrentItemId(std::int32_t itemId) {
    SCRIPT_HOOK(PusherEntrepreneurshipCxtData, setCurrentItemId, itemId);
    currentItemID = itemId;
}

void PusherEntrepreneurshipCxtData::ServerPublishReq() {
    SCRIPT_HOOK(PusherEntrepreneurshipCxtData, ServerPublishReq);
    moraline::ServerPublishReq msg;
    // The message is built from the fields as they stand at the click, so the view has to write
    // the selection and the share flag into the model beforehand.
    msg.set_cooperationid(cooperationId);
    msg.set_itemid(currentItemID);
    msg.set_notice(shareToWorld);
    sendMsg(ProtoColID::S_COOPERATION_SERVER_PUBLISH, &msg, true);
}

void PusherEntrepreneurshipCxtData::ServerPublishResp(const moraline::ServerPublishResp& info) {
    SCRIPT_HOOK(PusherEntrepreneurshipCxtData, ServerPublishResp, info);
    // A result other than 0 leaves the dialog open with its input and selection kept.
    if (info.ret() != 0) return;
    if (auto* ui = UIMgr::getInstance()) ui->HideWindow(ViewType::PusherEntrepreneurship);
}

void PusherEntrepreneurshipCxtData::PlayerPublishReq() {
    SCRIPT_HOOK(PusherEntrepreneurshipCxtData, PlayerPublishReq);
    // The manager is needed only for the messages: without it a bad id is still refused, just
    // silently.
    auto* ui = UIMgr::getInstance();
    // Digits only and within 64 bits; the player's own id is refused whatever zeros lead it.
    const auto userId = currnetInputId.empty() ? std::nullopt : parseTypedId(currnetInputId);
    if (!userId) {
        if (ui) ui->showMessageBox(Language::getText("apprentice_txt_slwjid"));
        return;
    }
    const Data* root = Data::getInstance();
    if (root && *userId == root->userData().userId) {
        if (ui) ui->showMessageBox(Language::getText("apprentice_txt_hzdxbnszj"));
        return;
    }
    moraline::PlayerPublishReq msg;
    msg.set_cooperationid(cooperationId);
    msg.set_userid(*userId);
    msg.set_itemid(currentItemID);
    sendMsg(ProtoColID::S_COOPERATION_PLAYER_PUBLISH, &msg, true);
}

void PusherEntrepreneurshipCxtData::PlayerPublishResp(const moraline::PlayerPublishResp& info) {
    SCRIPT_HOOK(PusherEntrepreneurshipCxtData, PlayerPublishResp, info);
    // Same rule as for the public offer: only a result of 0 closes the dialog.
    if (info.ret() != 0) return;
    if (auto* ui = UIMgr::getInstance()) ui->HideWindow(ViewType::PusherEntrepreneurship);
}

void PusherEntrepreneurshipCxtData::dispose() {
    SCRIPT_HOOK(PusherEntrepreneurshipCxtData, dispose);
    BaseWindowContextData::dispose();
    itemList.clear();
}

RecruitPartnersCxtData::RecruitPartnersCxtData(std::int64_t id) {
    initData(id);
}

const vell::core::MethodTable& RecruitPartnersCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("SearchServerCooperationResp", &RecruitPartnersCxtData::SearchServerCooperationResp)});
    return table;
}

RecruitPartnersCxtData::PartnerCxtData RecruitPartnersCxtData::noPartner() const {
    return {NullLable, NullLable, NullLable, NullLable, "", 0};
}

void RecruitPartnersCxtData::initData(std::int64_t id) {
    SCRIPT_HOOK(RecruitPartnersCxtData, initData, id);
    curId = id;
    title = Language::getText("apprentice_txt_qfzhhr");
    apprenticeshipLabel = Language::getText("apprentice_txt_xt");
    levelLabel = Language::getText("txt_dengji_zw");
    fashionLabel = Language::getText("txt_shishangli");
    // Has to be set before the noPartner() calls below, which copy it into four fields.
    NullLable = Language::getText("apprentice_txt_zw");
    freshTitle = Language::getText("apprentice_txt_sx");
    freshTips = Language::getText("apprentice_txt_sxhhr");
    needCost = refreshCost();
    noPlayerTips = Language::getText("apprentice_txt_myhzdx");
    buttonLabel = Language::getText("apprentice_btn_hhcy");
    const Data* root = Data::getInstance();
    myData = noPartner();
    // Replaces the placeholder name: the player's nickname is escaped as player text, and without
    // user data the name is empty.
    myData.name = root && root->userData().nickName
                      ? vell::ui::UBBParser::escapePlayerText(root->userData().nickName->Value())
                      : std::string();
    auto* mgr = ApprenticeDataMgr::getInstance();
    // Without the entry the other fields of myData keep the placeholder text.
    if (const auto entry = mgr ? mgr->getCooperationDataData(id) : nullptr) {
        const auto& d = entry->data;
        myData.apprenticeshipName = d.name();
        myData.levelName = JourneyDataMgr::getApprenticeTitle(
            d.title(), JourneyDataMgr::getApprenticeGender(d.apprenticeno()));
        // A fashion number that count() gives no value for is shown as 0.
        myData.fashion = vell::core::StringFormat::getFashionFormat(
            vell::core::server::count("CooperationDataMsg.fashion", d.fashion()).value_or(0));
    }
    currentSelPartnerData = noPartner();
    // Opening the dialog already searches, without using an item. Until the reply arrives the
    // placeholder partner set above is shown.
    SearchServerCooperationReq(id, false);
}

void RecruitPartnersCxtData::SearchServerCooperationReq(std::int64_t id, bool useItem) {
    SCRIPT_HOOK(RecruitPartnersCxtData, SearchServerCooperationReq, id, useItem);
    moraline::SearchServerCooperationReq msg;
    msg.set_cooperationid(id);
    msg.set_useitem(useItem);
    sendMsg(ProtoColID::S_COOPERATION_SERVER_SEARCH, &msg, true);
}

void RecruitPartnersCxtData::refresh() {
    SCRIPT_HOOK(RecruitPartnersCxtData, refresh);
    // Asks for the same entry again, this time with the item flag set; the reply takes the same
    // path as that of the first search.
    SearchServerCooperationReq(curId, true);
}

void RecruitPartnersCxtData::SearchServerCooperationResp(const moraline::SearchServerCooperationResp& info) {
    SCRIPT_HOOK(RecruitPartnersCxtData, SearchServerCooperationResp, info);
    // The reply replaces the earlier offers rather than adding to them.
    playerList.clear();
    for (const auto& offer : info.cooperationdata()) {
        PartnerCxtData partner;
        // The nickname is another player's text, so it is escaped before it reaches a label.
        partner.name = vell::ui::UBBParser::escapePlayerText(offer.nickname());
        partner.apprenticeshipName = offer.cooperationname();
        partner.levelName = JourneyDataMgr::getApprenticeTitle(
            offer.level(), JourneyDataMgr::getApprenticeGender(offer.apprenticeno()));
        partner.fashion = vell::core::StringFormat::getFashionFormat(
            vell::core::server::count("ServerCooperationData.fashion", offer.fashion()).value_or(0));
        partner.apprenticeshipImage = apprentices::grownImage(offer.apprenticeno());
        partner.cooperationId = offer.cooperationid();
        playerList.push_back(std::move(partner));
    }
    if (playerList.empty()) {
        currentSelPartnerData = noPartner();
    } else {
        // The first offer is the current one, in step with the view, whose setDefault puts image 0
        // in front.
        currentSelPartnerData = playerList.front();
        bgImg = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "apprentice_background_img_40");
    }
    // The list, the selection and the count must be complete before reDrawUI, because the view
    // picks its page from them: one offer has a page of its own.
    playerNums = static_cast<int>(playerList.size());
    reDrawUI();
}

void RecruitPartnersCxtData::dispose() {
    SCRIPT_HOOK(RecruitPartnersCxtData, dispose);
    BaseWindowContextData::dispose();
    // The countdown is disposed before the pointer is dropped. It exists only after a first
    // refresh, hence the check.
    if (timer) timer->dispose();
    timer.reset();
    playerList.clear();
    for (auto* text : {&title, &apprenticeshipLabel, &levelLabel, &fashionLabel, &NullLable, &freshTitle,
                       &freshTips, &noPlayerTips, &buttonLabel})
        text->clear();
}

EntrepreneurshipSureCxtData::EntrepreneurshipSureCxtData(std::int64_t id, std::int64_t cooperationId) {
    initData(id, cooperationId);
}

const vell::core::MethodTable& EntrepreneurshipSureCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("AgreeServerCooperationResp", &EntrepreneurshipSureCxtData::AgreeServerCooperationResp)});
    return table;
}

void EntrepreneurshipSureCxtData::initData(std::int64_t id, std::int64_t cooperationId) {
    SCRIPT_HOOK(EntrepreneurshipSureCxtData, initData, id, cooperationId);
    // Two entries meet here: id is the player's own, cooperationId the offer picked in the partner
    // window. The cost options come from the player's own entry.
    curApprenticeId = id;
    otherCooperId = cooperationId;
    title = Language::getText("apprentice_btn_hhcy");
    descript = Language::getText("apprentice_txt_qxzdjhhcy");
    buttonLabel1 = Language::getText("btn_queding");
    itemList = apprentices::costOptions(id);
    currentItemID = firstItem(itemList);
}

void EntrepreneurshipSureCxtData::setCurrentItemId(std::int32_t itemId) {
    SCRIPT_HOOK(EntrepreneurshipSureCxtData, setCurrentItemId, itemId);
    currentItemID = itemId;
}

void EntrepreneurshipSureCxtData::AgreeServerCooperationReq() {
    SCRIPT_HOOK(EntrepreneurshipSureCxtData, AgreeServerCooperationReq);
    if (otherCooperId == 0) {
        vell::core::DebugTool::LogError("apprentices: no offer to agree with");
        return;
    }
    moraline::AgreeServerCooperationReq msg;
    msg.set_selfcooperationid(curApprenticeId);
    msg.set_othercooperationid(otherCooperId);
    msg.set_itemid(currentItemID);
    sendMsg(ProtoColID::S_COOPERATION_AGREE_SERVER, &msg, true);
}

void EntrepreneurshipSureCxtData::AgreeServerCooperationResp(
    const moraline::AgreeServerCooperationResp& info) {
    SCRIPT_HOOK(EntrepreneurshipSureCxtData, AgreeServerCooperationResp, info);
    // A refusal leaves both windows open, so another item or offer can still be chosen.
    if (info.ret() != 0) return;
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    ui->HideWindow(ViewType::EntrepreneurshipSure);
    ui->HideWindow(ViewType::RecruitPartners);
    // Checked after the windows are hidden: a successful agreement closes them even when there is
    // no record to show.
    if (!info.has_record()) {
        vell::core::DebugTool::LogError("apprentices: an agreement without its record");
        return;
    }
    auto* core = vell::core::GameCore::It();
    if (!core) return;
    // Copied by value because the callback runs after this handler has returned, when info may be
    // gone. The callback captures no model and asks for the window manager anew, so it does not
    // depend on this dialog still existing.
    const auto record = info.record();
    core->startRoutine(vell::core::kpUtility::DelayCallBack([record] {
        if (auto* windows = UIMgr::getInstance()) showEntrepreneurshipSuccess(*windows, record, nullptr);
    }));
}

void EntrepreneurshipSureCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipSureCxtData, dispose);
    BaseWindowContextData::dispose();
    itemList.clear();
}
