/*
 * Holds the state behind the head-icon window: entries built from the config tables, which of them
 * are owned, which are in use and what a frame costs. initData lists every entry as not owned; the
 * property handlers added in OnUIEnable then mark owned ids, follow the ids in use and ask for a
 * redraw. The requests only send the chosen id, and their replies change no entry, so ownership
 * and use follow the properties alone. GetCurStatus combines ownership, use and price into the one
 * status the window shows.
 */
#include "game/street/ChangeHeadIconViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RoleRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/street/HeadIcomDataMgr.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;
using vell::core::Language;

namespace {

// The cost item and count of an unlock2 text; none for "-1" or a malformed text.
std::optional<std::pair<std::int32_t, std::string>> costOf(const std::string& unlock2) {
    // For example, "101,50" gives item 101 and the text "50"; the count stays text because
    // GetUnlockItemData shows it as written.
    if (unlock2 == "-1") return std::nullopt;
    const auto item = vell::content::listEntry(unlock2, ',', 0);
    const auto count = vell::content::listEntry(unlock2, ',', 1);
    const auto itemId = item ? vell::content::parseInt32(*item) : std::nullopt;
    // The item must parse as a number, but the count need only be present; its digits are not
    // checked here.
    if (!itemId || !count) {
        DebugTool::LogError("head frame cost \"" + unlock2 + "\" is not an item and a count");
        return std::nullopt;
    }
    return std::make_pair(*itemId, std::string(*count));
}

// Sends the request of the chosen entry; nothing (logged) while none is chosen.
template <class Req>
void sendChoice(vell::ui::BaseWindowContextData& model, std::int32_t msgId, std::int32_t id,
                const char* what) {
    if (id == 0) {
        DebugTool::LogError(std::string(what) + ": no entry chosen; nothing sent");
        return;
    }
    Req req;
    req.set_id(id);
    model.sendMsg(msgId, &req, true);
}

void showTip(const std::string& key) {
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->showTipBox(Language::getText(key), nullptr);
}

}  // namespace

const vell::core::MethodTable& ChangeHeadIconViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by all models of this class. It extends the base
    // table, so the base's methods stay reachable by name.
    static const vell::core::MethodTable table(
        baseMethods(), {method("BuyHeadIconResp", &ChangeHeadIconViewCxtData::BuyHeadIconResp),
                        method("BuyHeadFrameResp", &ChangeHeadIconViewCxtData::BuyHeadFrameResp),
                        method("ChangeHeadIconResp", &ChangeHeadIconViewCxtData::ChangeHeadIconResp),
                        method("ChangeHeadFrameResp", &ChangeHeadIconViewCxtData::ChangeHeadFrameResp)});
    return table;
}

void ChangeHeadIconViewCxtData::initData() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, initData);
    descLabel = Language::getText("role_txt_ms");
    title = Language::getText("role_txt_ghtx");
    headIconLabel = Language::getText("role_txt_tx");
    headFrameLabel = Language::getText("role_txt_txk");
    useLabel = Language::getText("role_btn_sy");
    unlockLabel = Language::getText("role_btn_js");
    heroLabel = Language::getText("role_txt_rc");
    petLabel = Language::getText("role_txt_cw");
    headIconName.clear();
    detail.clear();
    // The order matters. InitHeadData puts heroLabel and petLabel into the groups, so the labels
    // come first; the handlers added by OnUIEnable search the lists, so the lists are filled
    // before it; ChangePage then derives the title, status and preview from the result.
    InitHeadData();
    InitHeadFrameData();
    OnUIEnable();
    ChangePage(uiSelected);
}

// Rebuilds both head lists from the table, each entry starting as UnUse until a push marks it
// owned. Type 1 goes to heroList and any other type to petList.
void ChangeHeadIconViewCxtData::InitHeadData() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, InitHeadData);
    typeItemList->clear();
    heroList->clear();
    petList->clear();
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_ROLE_HEAD_PORTRAIT>()) {
        for (const auto& row : *rows) {
            HeadIconItemCxtData entry{row.id(), vellGameData::realName(row), vellGameData::headIcon(row),
                                      vellGameData::unlockDescript(row),
                                      static_cast<std::int32_t>(HeadUseStatus::UnUse)};
            (row.type() == 1 ? heroList : petList)->push_back(std::move(entry));
            DebugTool::Log(" id Data  :  " + std::to_string(row.id()));
        }
    }
    // The groups refer to heroList and petList themselves, not to copies, so later status changes
    // and sorting show up in them. Both groups are added even when the table is missing.
    typeItemList->push_back({heroLabel, heroList, 0});
    typeItemList->push_back({petLabel, petList, 1});
}

// Rebuilds the frame list, every frame starting as UnUse; without the table it stays empty.
void ChangeHeadIconViewCxtData::InitHeadFrameData() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, InitHeadFrameData);
    frameList->clear();
    const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_ROLE_HEAD_FRAME>();
    if (!rows) return;
    const auto* dots = RedPointSys::getInstance();
    for (const auto& row : *rows) {
        // The bag lights the dot of the cost item while it holds the frame's count.
        const auto cost = costOf(row.unlock2());
        // A frame without a valid cost never lights, nor does any frame while there is no
        // RedPointSys.
        const bool lit = cost && dots && dots->getValue(RedPointType::HeadFrame, cost->first);
        frameList->push_back({row.id(), vellGameData::realName(row), vellGameData::unlockDescript(row),
                              vellGameData::headFrameIcon(row),
                              static_cast<std::int32_t>(FrameUseStatus::UnUse), lit});
    }
}

// Listens to four properties: two carry the head and frame in use as text, the other two carry
// messages with owned ids.
void ChangeHeadIconViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::string>("mainHead", [this](const std::string&, const std::string& current, bool) {
        onHeadIconChange(current);
    });
    addPropertyChange<std::string>("mainFrame", [this](const std::string&, const std::string& current, bool) {
        onHeadFrameChange(current);
    });
    addPropertyChange<std::shared_ptr<const moraline::SyncHeadIconMsg>>(
        "Head_Icon", [this](const auto&, const auto& current, bool) { onHeadIconUpdate(current); });
    addPropertyChange<std::shared_ptr<const moraline::SyncHeadFrameMsg>>(
        "Head_Frame", [this](const auto&, const auto& current, bool) { onHeadFrameUpdate(current); });
}

// The id is stored on either page, but status and description are refreshed only on the head page,
// because both pages share curStatus, detail and headIconName.
void ChangeHeadIconViewCxtData::onHeadIconChange(const std::string& current) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, onHeadIconChange, current);
    curHeadId = HeadIconLoader::parseId(current, "mainHead");
    if (uiSelected == 0) {
        curStatus = GetCurStatus(0, curHeadId);
        GetCurHead();
    }
    reDrawUI();
}

// The same rule for frames: the shared fields change only while page 1 is open.
void ChangeHeadIconViewCxtData::onHeadFrameChange(const std::string& current) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, onHeadFrameChange, current);
    curFrameId = HeadIconLoader::parseId(current, "mainFrame");
    if (uiSelected == 1) {
        curStatus = GetCurStatus(1, curFrameId);
        GetCurFrame();
    }
    reDrawUI();
}

// Marks the heads named in the message as owned. Ids found in neither list are ignored, and heads
// not named keep their status, so a message can add ownership but not take it away.
void ChangeHeadIconViewCxtData::onHeadIconUpdate(
    const std::shared_ptr<const moraline::SyncHeadIconMsg>& current) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, onHeadIconUpdate, current);
    if (current) {
        for (std::int32_t id : current->id())
            for (const auto& list : {heroList, petList})
                for (auto& entry : *list)
                    if (entry.id == id)
                        entry = HeadIconItemCxtData{entry.id, entry.name, entry.icon, entry.unlock_text,
                                                    static_cast<std::int32_t>(HeadUseStatus::Use)};
    }
    // Sorts by ascending status; being stable, it keeps the existing order among entries of equal
    // status. It runs even for a null message.
    for (const auto& list : {heroList, petList})
        std::stable_sort(list->begin(), list->end(),
                         [](const auto& a, const auto& b) { return a.status < b.status; });
    reDrawUI();
}

// Marks the named frames as owned and turns off their red point, since an owned frame needs no
// purchase. Unlike the heads, frames are not sorted again.
void ChangeHeadIconViewCxtData::onHeadFrameUpdate(
    const std::shared_ptr<const moraline::SyncHeadFrameMsg>& current) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, onHeadFrameUpdate, current);
    if (current) {
        for (std::int32_t id : current->id())
            for (auto& entry : *frameList)
                if (entry.id == id)
                    entry = HeadFrameItemData{entry.id,
                                              entry.name,
                                              entry.unlock_text,
                                              entry.icon,
                                              static_cast<std::int32_t>(FrameUseStatus::Use),
                                              false};
    }
    reDrawUI();
}

// Works out the status of a head (type 0) or a frame (any other type). It also stores the result
// in curStatus, so calling it for a clicked entry changes the state the next redraw shows.
std::int32_t ChangeHeadIconViewCxtData::GetCurStatus(std::int32_t type, std::int32_t id) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, GetCurStatus, type, id);
    std::optional<std::int32_t> status;
    // Starts as "-1", so an entry without a config row counts as having no price.
    std::string unlock2 = "-1";
    if (type == 0) {
        if (const auto* row = MainRolerDataMgr::getHeadPortraitConfig(id)) unlock2 = row->unlock2();
        for (const auto& list : {heroList, petList}) {
            auto it = std::find_if(list->begin(), list->end(), [id](const auto& e) { return e.id == id; });
            if (it != list->end()) {
                status = it->status;
                break;
            }
        }
    } else {
        if (const auto* row = MainRolerDataMgr::getFramePortraitConfig(id)) unlock2 = row->unlock2();
        auto it =
            std::find_if(frameList->begin(), frameList->end(), [id](const auto& e) { return e.id == id; });
        if (it != frameList->end()) status = it->status;
    }
    // An id missing from the lists keeps the previous status instead of inventing one.
    if (!status) return curStatus;
    CurStatus result;
    const bool owned = type == 0 ? *status == static_cast<std::int32_t>(HeadUseStatus::Use)
                                 : *status == static_cast<std::int32_t>(FrameUseStatus::Use);
    // Ownership is tested before price. With curFrameId 7, owned frame 7 gives Using and owned
    // frame 3 gives Use; a frame not owned gives UnUse for "-1" and ReqLock for "101,50", where a
    // head would give UnLock.
    if (owned)
        result = id == (type == 0 ? curHeadId : curFrameId) ? CurStatus::Using : CurStatus::Use;
    else if (unlock2 == "-1")
        result = CurStatus::UnUse;
    else
        result = type == 0 ? CurStatus::UnLock : CurStatus::ReqLock;
    curStatus = static_cast<std::int32_t>(result);
    return curStatus;
}

// Copies icon, text and name of the head in use into the fields the window reads; if the id is not
// listed, they keep their old values.
void ChangeHeadIconViewCxtData::GetCurHead() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, GetCurHead);
    for (const auto& list : {heroList, petList})
        for (const auto& entry : *list)
            if (entry.id == curHeadId) {
                curIcon = entry.icon;
                detail = entry.unlock_text;
                headIconName = entry.name;
                return;
            }
}

// The frame counterpart, which fills curFrame instead of curIcon but writes the same detail and
// headIconName.
void ChangeHeadIconViewCxtData::GetCurFrame() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, GetCurFrame);
    for (const auto& entry : *frameList)
        if (entry.id == curFrameId) {
            curFrame = entry.icon;
            detail = entry.unlock_text;
            headIconName = entry.name;
            return;
        }
}

// Switches between heads (0) and frames (any other value) and replaces the title that initData
// set.
void ChangeHeadIconViewCxtData::ChangePage(std::int32_t curPage) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, ChangePage, curPage);
    // -1 keeps the current page, so the call then only refreshes it.
    if (curPage != -1) uiSelected = curPage;
    title = Language::getText(uiSelected != 0 ? "role_txt_ghtxk" : "role_txt_ghtx");
    curStatus = GetCurStatus(uiSelected != 0 ? 1 : 0, uiSelected != 0 ? curFrameId : curHeadId);
    // Both run on either page because the preview combines the icon and the frame.
    GetCurHead();
    GetCurFrame();
    reDrawUI();
}

// Builds the icon and "held/needed" text for a frame's price. costData is emptied first, so a
// frame without a valid cost returns blanks rather than the previous frame's price.
ChangeHeadIconViewCxtData::CostItemData ChangeHeadIconViewCxtData::GetUnlockItemData(std::int32_t frameId) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, GetUnlockItemData, frameId);
    costData = CostItemData{};
    const auto* row = MainRolerDataMgr::getFramePortraitConfig(frameId);
    const auto cost = row ? costOf(row->unlock2()) : std::nullopt;
    if (!cost) return costData;
    const auto& owned = vell::ui::FeatureHooks::current().ownedAmount;
    // Without an ownedAmount hook, or with an amount that does not parse, the player counts as
    // holding 0.
    const std::int64_t held = owned ? vell::content::parseInt64(owned(cost->first)).value_or(0) : 0;
    const std::int64_t need = vell::content::parseInt64(cost->second).value_or(0);
    if (const auto* item = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(cost->first))
        costData.icon = vellGameData::itemIcon(*item);
    // With a cost of "101,50", holding 30 gives "[color=6]30/50" and holding 50 gives
    // "[color=24]50/50": an exact match counts as enough.
    costData.costNum =
        std::string(held < need ? "[color=6]" : "[color=24]") + std::to_string(held) + "/" + cost->second;
    return costData;
}

// Sends selIconId, which the view's onHeadClick sets, not curHeadId, the head in use.
void ChangeHeadIconViewCxtData::BuyHeadIconReq() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, BuyHeadIconReq);
    sendChoice<moraline::BuyHeadIconReq>(*this, ProtoColID::S_BUY_HEAD_ICON, selIconId, "BuyHeadIconReq");
}

// Sends selFrameId, set by onFrameClick in the view.
void ChangeHeadIconViewCxtData::BuyHeadFrameReq() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, BuyHeadFrameReq);
    sendChoice<moraline::BuyHeadFrameReq>(*this, ProtoColID::S_BUY_HEAD_FRAME, selFrameId, "BuyHeadFrameReq");
}

// Uses the same selIconId as the purchase; the status shown decides which of the two actions is
// offered.
void ChangeHeadIconViewCxtData::ChangeHeadIconReq() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, ChangeHeadIconReq);
    sendChoice<moraline::ChangeHeadIconReq>(*this, ProtoColID::S_CHANGE_HEAD_ICON, selIconId,
                                            "ChangeHeadIconReq");
}

void ChangeHeadIconViewCxtData::ChangeHeadFrameReq() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, ChangeHeadFrameReq);
    sendChoice<moraline::ChangeHeadFrameReq>(*this, ProtoColID::S_CHANGE_HEAD_FRAME, selFrameId,
                                             "ChangeHeadFrameReq");
}

// Ownership comes with the push.
void ChangeHeadIconViewCxtData::BuyHeadIconResp(const moraline::BuyHeadIconResp& resp) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, BuyHeadIconResp, resp);
}

// Changes nothing here either: onHeadFrameUpdate marks the frame as owned.
void ChangeHeadIconViewCxtData::BuyHeadFrameResp(const moraline::BuyHeadFrameResp& resp) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, BuyHeadFrameResp, resp);
}

// Only a ret of 0 shows the tip; curHeadId changes when the "mainHead" property does.
void ChangeHeadIconViewCxtData::ChangeHeadIconResp(const moraline::ChangeHeadIconResp& resp) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, ChangeHeadIconResp, resp);
    if (resp.ret() == 0) showTip("role_txt_sycg");
}

void ChangeHeadIconViewCxtData::ChangeHeadFrameResp(const moraline::ChangeHeadFrameResp& resp) {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, ChangeHeadFrameResp, resp);
    if (resp.ret() == 0) showTip("role_txt_sycg");
}

// Empties the lists but keeps the list objects, so a later initData can fill them again.
void ChangeHeadIconViewCxtData::dispose() {
    SCRIPT_HOOK(ChangeHeadIconViewCxtData, dispose);
    BaseWindowContextData::dispose();
    typeItemList->clear();
    heroList->clear();
    petList->clear();
    frameList->clear();
}
