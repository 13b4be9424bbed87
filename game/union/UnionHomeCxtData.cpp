/*
 * Feeds the union home page with its texts, images and status, mostly from properties published by
 * UnionDataMgr. Construction loads the fixed texts, asks for the union's data if the player is a
 * member, and subscribes; each handler then copies its message into plain fields and asks for a
 * redraw or batch update. Status, talkMsg and leftTimer are shared by the union handler, the
 * cooldown handler and onTimerEnd. Position-change notices run apart from this, as a chain in
 * which dismissing one shows the next.
 */
#include "game/union/UnionHomeCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/SystemRows.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionLaunchers.h"
#include "model/TalkDataMgr.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

void UnionHomeCxtData::initData() {
    SCRIPT_HOOK(UnionHomeCxtData, initData);
    title = Language::getText("union_txt_lm");
    buttonLabel1 = Language::getText("union_btn_cjlm");
    buttonLabel2 = Language::getText("union_btn_sjjm");
    buttonLabel3 = Language::getText("union_btn_cxlm");
    buttonLabel4 = Language::getText("union_btn_lmbd");
    buildName1 = Language::getText("union_txt_glbm");
    buildName2 = Language::getText("union_txt_lmsd");
    buildName3 = Language::getText("union_txt_lmjs");
    buildName5 = Language::getText("union_txt_lmfb");
    label1 = Language::getText("union_txt_cy");
    label2 = Language::getText("union_txt_ssl");
    talkMsg = Language::getText("union_txt_cjhjrlmts");
    if (const auto* row =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(
                static_cast<std::int32_t>(vell::ui::GameSystem::Union)))
        heroImage = vellGameData::heroImage(*row);
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::UnionBg, "bg");
    auto* mgr = UnionDataMgr::getInstance();
    if (mgr && mgr->hasJoinInUnion()) mgr->GetUnionDataReq();
    OnUIEnable();
}

void UnionHomeCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionHomeCxtData, OnUIEnable);
    // Clears earlier subscriptions first, so enabling the model again does not register the same
    // handlers twice.
    removeAllProperty();
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo), [this](const auto&, const auto& current, bool) {
            // A message without data means the player is in no union, so the page falls back to
            // the join choices.
            if (!current || !current->has_data()) {
                status = UnionStatus::CanJoin;
                return;
            }
            const auto& d = current->data();
            status = UnionStatus::Joined;
            talkMsg.clear();
            bannerImage = UnionDataMgr::getBannerIcon(d.banner());
            unionName = vell::ui::UBBParser::escapePlayerText(d.unionname());
            unionLevel = d.unionlv();
            totalNumLabel = std::to_string(d.membernum()) + "/" + std::to_string(d.maxmembernum());
            reDrawUI();
        });
    addPropertyChange<std::shared_ptr<moraline::SyncUnionUserDataMsg>>(
        std::string(UnionDataMgr::kUserInfo), [this](const auto&, const auto& current, bool) {
            talkMsg = Language::getText("union_txt_cjhjrlmts");
            // The old countdown goes before a new one is made, so the model holds at most one
            // timer.
            disposeTimer();
            // Zero means no cooldown. Otherwise the timer gets the time left: a next join time of
            // 10500 at 10000 gives 500.
            if (current && current->nextjointime() != 0) {
                status = UnionStatus::JoinCD;
                leftTimer = vell::core::TimeCounter::CreateTimer(current->nextjointime() -
                                                                 vell::core::TimeCounter::now());
                talkMsg = Language::getText("union_txt_tmjmts");
            }
            reDrawUI();
        });
    addPropertyChange<std::shared_ptr<moraline::GetUnionDataResp>>(
        std::string(UnionDataMgr::kMoreInfo), [this](const auto&, const auto& current, bool) {
            auto* mgr = UnionDataMgr::getInstance();
            // The total belongs to members; an empty one keeps the value already shown.
            if (!current || !mgr || !mgr->hasJoinInUnion() || current->totalfashion().empty()) return;
            unionFashionValue = vell::core::StringFormat::getFashionFormat(current->totalfashion());
            reDrawUI();
        });
    addPropertyChange<std::shared_ptr<moraline::TalkDataMsg>>(
        std::string(TalkDataMgr::kUnionFirst), [this](const auto&, const auto& current, bool) {
            if (!current) return;
            unionFirstMsg = TalkDataMgr::getScrollText(*current);
            batchUpdate();
        });
}

// Kept out of OnUIEnable, which the constructor reaches: showNextNotice calls shared_from_this,
// and that works only once a shared_ptr owns the model.
void UnionHomeCxtData::watchNotices() {
    SCRIPT_HOOK(UnionHomeCxtData, watchNotices);
    const std::string key(UnionDataMgr::kNoticeInfo);
    removePropertyChange(key);
    addPropertyChange<std::shared_ptr<std::vector<moraline::NoticePositionChangeMsg>>>(
        key, [this](const auto&, const auto& current, bool) {
            // Shares the vector instead of copying it, so the erase in showNextNotice is seen by
            // any other holder of the list.
            currentList = current;
            showNextNotice();
        });
}

void UnionHomeCxtData::showNextNotice() {
    SCRIPT_HOOK(UnionHomeCxtData, showNextNotice);
    if (disposed() || !currentList || currentList->empty()) return;
    // Copied before the erase, which would invalidate a reference to the front. With notices A, B
    // and C, A is shown while B and C wait; dismissing A brings B, and an empty list ends the
    // chain.
    auto msg = currentList->front();
    currentList->erase(currentList->begin());
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // Weak, so an open notice does not keep a closed home's model alive.
    std::weak_ptr<UnionHomeCxtData> self = std::static_pointer_cast<UnionHomeCxtData>(shared_from_this());
    showUnionMessageView(*ui, msg, [self] {
        if (auto model = self.lock()) model->showNextNotice();
    });
}

void UnionHomeCxtData::onTimerEnd() {
    SCRIPT_HOOK(UnionHomeCxtData, onTimerEnd);
    talkMsg = Language::getText("union_txt_cjhjrlmts");
    // Cleared before the redraw, so onDisplayUI finds no timer and does not start the finished
    // countdown again.
    leftTimer = nullptr;
    status = UnionStatus::CanJoin;
    reDrawUI();
}

void UnionHomeCxtData::disposeTimer() {
    if (leftTimer) leftTimer->dispose();
    leftTimer = nullptr;
}

void UnionHomeCxtData::dispose() {
    SCRIPT_HOOK(UnionHomeCxtData, dispose);
    disposeTimer();
    BaseWindowContextData::dispose();
}
