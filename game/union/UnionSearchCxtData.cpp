/*
 * Turns typed text into a search request and keeps the union found for display and for a later
 * join request. Both requests go through UnionDataMgr with this model as the last argument; the
 * replies arrive in the two handlers of the method table, which update searchData and then ask for
 * a redraw. A search has to succeed before a join can be sent, because the join takes its id from
 * searchData.
 */
#include "game/union/UnionSearchCxtData.h"

#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"
#include "model/TypedId.h"
#include "net/messages/ProtoColID.h"

using vell::core::Language;

const vell::core::MethodTable& UnionSearchCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("SearchUnionResp", &UnionSearchCxtData::SearchUnionResp),
                        method("ApplyJoinUnionResp", &UnionSearchCxtData::ApplyJoinUnionResp)});
    return table;
}

void UnionSearchCxtData::initData() {
    SCRIPT_HOOK(UnionSearchCxtData, initData);
    title = Language::getText("union_txt_cxlm");
    label1 = Language::getText("union_txt_lmidcx");
    label2 = Language::getText("union_txt_lmxx");
    inputTips = Language::getText("union_txt_lmidcxts");
    btnSearch = Language::getText("union_btn_cx");
    btnJoin = Language::getText("union_btn_sqrm");
    leaderLabel = Language::getText("union_txt_mz");
    memberLabel = Language::getText("union_txt_cy");
    fashionLabel = Language::getText("role_txt_zssl");
    rankLabel = Language::getText("txt_paiming");
    manifestoLabel = Language::getText("union_txt_lmxy");
}

bool UnionSearchCxtData::SearchUnionReq(const std::string& text) {
    SCRIPT_HOOK(UnionSearchCxtData, SearchUnionReq, text);
    const auto id = parseTypedId(text);
    // Text such as "abc" gives no id; it is logged and refused here, before the manager is asked
    // for.
    if (!id) {
        vell::core::DebugTool::LogError("SearchUnionReq: '" + text + "' is no union id; nothing sent");
        return false;
    }
    auto* mgr = UnionDataMgr::getInstance();
    if (!mgr) return false;
    mgr->SearchUnionReq(*id, this);
    return true;
}

bool UnionSearchCxtData::ApplyJoinUnionReq() {
    SCRIPT_HOOK(UnionSearchCxtData, ApplyJoinUnionReq);
    // Id 0 would be the home's random join.
    if (searchData.unionId == 0) return false;
    auto* mgr = UnionDataMgr::getInstance();
    if (!mgr) return false;
    // Sends the id of the last union found, not what now stands in the input, which may have been
    // edited since the search.
    mgr->ApplyJoinUnionReq(searchData.unionId, this);
    return true;
}

void UnionSearchCxtData::SearchUnionResp(const moraline::SearchUnionResp& resp) {
    SCRIPT_HOOK(UnionSearchCxtData, SearchUnionResp, resp);
    // A reply without data changes nothing: the earlier result stays and no redraw is asked for.
    if (!resp.has_data()) return;
    // Replaces the whole record, so no field of the previous union, its status included, survives
    // into the new one.
    searchData = UnionCxtData::from(resp.data());
    reDrawUI();
}

void UnionSearchCxtData::ApplyJoinUnionResp(const moraline::ApplyJoinUnionResp& resp) {
    SCRIPT_HOOK(UnionSearchCxtData, ApplyJoinUnionResp, resp);
    if (resp.ret() != 0) return;
    // Changes only the status and keeps the rest of the found union, so the redraw shows the same
    // row in its new state.
    searchData.status = UnionApplyStatus::Joined;
    reDrawUI();
}
