/*
 * Builds the privilege-card list from the item table, then lays the expiry times from the server
 * over it. The constructor fills the cards through initData; OnUIEnable subscribes to the
 * privilege property, and each change goes to onSyncProvilegeTime, which refreshes the matching
 * cards and asks for a redraw. The countdown timers live inside the cards, so they must be
 * disposed before the list is emptied. A second, static model turns one privilege's table row into
 * numbered description lines.
 */
#include "game/commerce/ActivatingPrivilegesCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/RechargeRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"
#include "model/CommerceText.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/street.pb.h"
#include "ui/framework/GameTool.h"

using vell::content::ProtoDatabase;
using vell::core::Language;

namespace {

constexpr std::int32_t kPrivilegeCard = 10;

// Reads the count from the bag at the moment of the call; a missing bag manager or an item the
// player does not have both count as zero. Cards store the result, so it has to be asked for again
// to stay current.
std::int64_t owned(std::int32_t itemId) {
    auto* bag = BagDataMgr::getInstance();
    const auto item = bag ? bag->getItemData(itemId) : nullptr;
    return item ? item->itemNums() : 0;
}

}  // namespace

ActivatingPrivilegesCxtData::ActivatingPrivilegesCxtData() {
    initData();
}

ActivatingPrivilegesCxtData::~ActivatingPrivilegesCxtData() {
    // After dispose has run the list is already empty, so this second pass finds nothing to do; it
    // covers a model destroyed without dispose.
    clearTimer();
}

void ActivatingPrivilegesCxtData::initData() {
    SCRIPT_HOOK(ActivatingPrivilegesCxtData, initData);
    title = Language::getText("welfare_txt_jhtq");
    hasLabel = Language::getText("role_txt_yy");
    desc = Language::getText("welfare_txt_tyksm");
    // Cards are appended below, so without emptying the list first a repeated initData would show
    // every card twice.
    clearTimer();
    if (const auto* all = ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>())
        for (const auto& row : *all) {
            if (row.item_type() != kPrivilegeCard) continue;
            std::int64_t privilege = 0;
            // The first field of open_get is the privilege the card grants: a first field of "3"
            // gives privilege_id 3, which sync messages are matched against. A row without a
            // readable number there gets no card.
            const auto fields = vell::ui::GameTool::toList(row.open_get());
            if (fields.empty() || !commerce::parseInt(fields.front(), privilege, "privilege card open_get"))
                continue;
            CardCxtData card;
            card.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                             std::to_string(row.id()));
            card.name = vellGameData::realName(row);
            card.privilege_id = static_cast<std::int32_t>(privilege);
            card.itemId = row.id();
            card.num = owned(row.id());
            // Status is 1 when none is owned and 0 otherwise, so a count of 0 gives 1 and a count
            // of 3 gives 0. The view uses it directly as a controller page index.
            card.status = card.num < 1 ? 1 : 0;
            card.title = "[color=23]" + Language::getText("welfare_txt_gjtqzwjh");
            cardList.push_back(std::move(card));
        }
}

void ActivatingPrivilegesCxtData::OnUIEnable() {
    SCRIPT_HOOK(ActivatingPrivilegesCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    using Msg = std::shared_ptr<moraline::SyncPrivilegeMsg>;
    addPropertyChange<Msg>("privilege_card_info",
                           [this](const Msg&, const Msg& current, bool) { onSyncProvilegeTime(current); });
}

void ActivatingPrivilegesCxtData::onSyncProvilegeTime(
    const std::shared_ptr<moraline::SyncPrivilegeMsg>& current) {
    SCRIPT_HOOK(ActivatingPrivilegesCxtData, onSyncProvilegeTime, current);
    if (current) {
        const std::int64_t now = vell::core::TimeCounter::now();
        for (const auto& privilege : current->privilegedata())
            for (auto& card : cardList) {
                // A privilege whose expiry equals the current time already counts as expired. With
                // now at 1000 and an expiry of 1600, the card gets a timer of 600. Several cards
                // may share one privilege id, and each of them is updated.
                if (privilege.id() != card.privilege_id || now >= privilege.expiretime()) continue;
                // Syncs can arrive repeatedly, so the previous countdown is ended before the
                // pointer to it is overwritten below.
                if (card.cdTime) card.cdTime->dispose();
                card.num = owned(card.itemId);
                card.status = card.num < 1 ? 1 : 0;
                card.title = "[color=3]" + Language::getText("welfare_txt_tqsysj");
                card.cdTime = vell::core::TimeCounter::CreateTimer(
                    static_cast<std::int64_t>(privilege.expiretime()) - now);
            }
    }
    // The redraw is requested even when the message is null or matches no card.
    reDrawUI();
}

void ActivatingPrivilegesCxtData::UseItemReq(std::int32_t id) {
    SCRIPT_HOOK(ActivatingPrivilegesCxtData, UseItemReq, id);
    moraline::UseItemReq req;
    req.set_itemid(id);
    req.set_num(1);
    sendMsg(ProtoColID::S_USE_ITEM, playerID(), &req, true);
}

void ActivatingPrivilegesCxtData::clearTimer() {
    SCRIPT_HOOK(ActivatingPrivilegesCxtData, clearTimer);
    // The view's list holds copies of the cards, and with them further references to the timers.
    // Emptying the vector alone would therefore not be sure to end a countdown; it has to be
    // disposed explicitly.
    for (auto& card : cardList)
        if (card.cdTime) card.cdTime->dispose();
    cardList.clear();
}

void ActivatingPrivilegesCxtData::dispose() {
    SCRIPT_HOOK(ActivatingPrivilegesCxtData, dispose);
    clearTimer();
    BaseWindowContextData::dispose();
}

PrivilegeDesViewCxtData::PrivilegeDesViewCxtData(std::int32_t privilegeId) {
    initData(privilegeId);
}

void PrivilegeDesViewCxtData::initData(std::int32_t privilegeId) {
    SCRIPT_HOOK(PrivilegeDesViewCxtData, initData, privilegeId);
    privilegeMsgs.clear();
    // Counts accepted lines only, so a skipped piece leaves no gap in the numbering.
    int counter = 0;
    const auto* all = ProtoDatabase::getInstance().GetData<vellGameData::TC_PRIVILEGE>();
    if (!all) return;
    for (const auto& row : *all) {
        if (row.id() != privilegeId) continue;
        txt_name = vellGameData::realName(row);
        // Pieces are separated by ";" and their fields by ",": "5,20" means type 5 with value 20,
        // while "5" alone leaves the value empty and any "{0}" in the description unreplaced.
        for (const auto& piece : vell::ui::GameTool::toList(row.privilege_type(), ';')) {
            const auto fields = vell::ui::GameTool::toList(piece, ',');
            std::int64_t type = 0;
            if (fields.empty() || !commerce::parseInt(fields[0], type, "privilege type")) continue;
            const auto* kind =
                ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PRIVILEGE_TYPE>(type);
            if (!kind) {
                vell::core::DebugTool::LogError("PrivilegeDesViewCxtData: no privilege type " + fields[0]);
                continue;
            }
            std::string value = fields.size() > 1 ? fields[1] : std::string();
            std::int64_t seconds = 0;
            // For this one type the value is turned from seconds into whole minutes, rounding
            // down: "5400" becomes "90" and "119" becomes "1". If it does not parse, the original
            // text is kept.
            if (type == static_cast<std::int64_t>(vellGameData::PrivilegeType::OUTLineGoldBUF) &&
                !value.empty() && commerce::parseInt(value, seconds, "privilege value"))
                value = std::to_string(seconds / 60);
            std::string line = vellGameData::descript(*kind);
            if (!value.empty()) line = vell::core::StringUtils::replaceAll(line, "{0}", value);
            privilegeMsgs.push_back({std::to_string(++counter) + "、" + line});
        }
    }
}
