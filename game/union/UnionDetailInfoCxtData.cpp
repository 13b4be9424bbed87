/*
 * Turns the union data held by UnionDataMgr into display-ready strings and numbers for the detail
 * dialog, and runs the quit request. The constructor calls initData, which fills the labels, asks
 * the manager for the extra information and subscribes to two of its properties. onUnionData and
 * onMoreInfo then copy each new value into the fields and ask for a redraw. Quitting goes from
 * quitUnion through a confirmation box to QuitUnionReq, and the answer arrives in QuitUnionResp.
 */
#include "game/union/UnionDetailInfoCxtData.h"

#include <limits>

#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::core::StringFormat;
using vell::ui::UBBParser;

// With 50 experience and a next-level need of 200 this gives 0.25 and "50/200"; a pushed -5 gives
// 0 and "0/200".
std::pair<float, std::string> unionExpProgress(std::int32_t level, std::int32_t pushed) {
    // Experience is a count: a negative one is refused and counts as none.
    const std::int32_t exp =
        vell::core::server::inRange("UnionData.exp", pushed, 0, std::numeric_limits<std::int32_t>::max())
            .value_or(0);
    // The bound keeps level + 1 from overflowing, which is undefined for a signed integer.
    const auto* next =
        level < std::numeric_limits<std::int32_t>::max() ? UnionDataMgr::getConfig(level + 1) : nullptr;
    // At the highest level there is no next row, so the text falls back to the current level's
    // need; with neither row the need is 0.
    const auto* row = next ? next : UnionDataMgr::getConfig(level);
    const std::int32_t need = row ? row->need_exp() : 0;
    const std::string text = std::to_string(exp) + "/" + std::to_string(need);
    // This return also keeps a need of 0 out of the division below.
    if (!next || need <= 0) return {1.0F, text};
    // Dividing as double matters: two integers would truncate 50/200 to 0.
    return {static_cast<float>(static_cast<double>(exp) / need), text};
}

// The table is built once, on the first call, and extends the base class's entries; the name
// string is what ties the answer to its handler.
const vell::core::MethodTable& UnionDetailInfoCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("QuitUnionResp", &UnionDetailInfoCxtData::QuitUnionResp)});
    return table;
}

void UnionDetailInfoCxtData::initData() {
    SCRIPT_HOOK(UnionDetailInfoCxtData, initData);
    title = Language::getText("union_txt_lmxx");
    memberLabel = Language::getText("union_txt_cy");
    fashionLabel = Language::getText("union_txt_zssl");
    subTitle = Language::getText("union_txt_xxxx");
    label3 = Language::getText("union_txt_dwxy");
    label4 = Language::getText("union_txt_lmgg");
    text1Label = Language::getText("union_txt_lmbh");
    text2Label = Language::getText("union_txt_lmcf");
    text3Label = Language::getText("union_txt_mzvx");
    text4Label = Language::getText("union_txt_lmqq");
    rankLabel = Language::getText("union_btn_lmph");
    exitLabel = Language::getText("union_btn_tclm");
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->GetUnionDataReq();
    // The callbacks hold a plain this, because initData runs inside the constructor, where
    // shared_from_this cannot work yet. The subscriptions must therefore not outlive this object.
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo),
        [this](const auto&, const auto& current, bool) { onUnionData(current); });
    addPropertyChange<std::shared_ptr<moraline::GetUnionDataResp>>(
        std::string(UnionDataMgr::kMoreInfo),
        [this](const auto&, const auto& current, bool) { onMoreInfo(current); });
}

// A null value or a message without data leaves the previous texts in place and skips the redraw.
void UnionDetailInfoCxtData::onUnionData(const std::shared_ptr<moraline::SyncUnionDataMsg>& current) {
    SCRIPT_HOOK(UnionDetailInfoCxtData, onUnionData, current);
    if (!current || !current->has_data()) return;
    const auto& d = current->data();
    bannerImage = UnionDataMgr::getBannerIcon(d.banner());
    wealthText = StringFormat::getMoneyFormat(std::to_string(d.wealth()));
    unionName = UBBParser::escapePlayerText(d.unionname());
    unionIdText = std::to_string(d.unionid());
    level = d.unionlv();
    memberText = std::to_string(d.membernum()) + "/" + std::to_string(d.maxmembernum());
    // The post comes from the manager, not from this message; without a manager the earlier post
    // stays.
    if (auto* mgr = UnionDataMgr::getInstance()) postType = mgr->postType();
    // Uses the level assigned above, so that assignment has to come first.
    std::tie(expProgress, expText) = unionExpProgress(level, d.exp());
    reDrawUI();
}

void UnionDetailInfoCxtData::onMoreInfo(const std::shared_ptr<moraline::GetUnionDataResp>& current) {
    SCRIPT_HOOK(UnionDetailInfoCxtData, onMoreInfo, current);
    if (!current) return;
    qq = UBBParser::escapePlayerText(current->qq());
    weiXin = UBBParser::escapePlayerText(current->weixin());
    notice = UBBParser::escapePlayerText(current->notice());
    outerManifesto = UBBParser::escapePlayerText(current->outermanifesto());
    totalFashion = StringFormat::getFashionFormat(std::string_view(current->totalfashion()));
    reDrawUI();
}

void UnionDetailInfoCxtData::quitUnion() {
    SCRIPT_HOOK(UnionDetailInfoCxtData, quitUnion);
    // Tests the post stored by the last onUnionData; before the first one it is Member, so the box
    // can open.
    if (postType == UnionPostType::Leader) return;
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // The box may be answered after the dialog has gone. A weak pointer neither keeps the
    // view-model alive nor dangles, and the disposed check stops the request when the object still
    // exists but is finished.
    std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
    ui->showMessageBox(
        Language::getText("union_txt_tclm"), Language::getText("union_txt_tclmts"),
        Language::getText("union_btn_qx"), nullptr, Language::getText("union_btn_qd"),
        [weak] {
            auto self = std::static_pointer_cast<UnionDetailInfoCxtData>(weak.lock());
            if (self && !self->disposed()) self->QuitUnionReq();
        },
        nullptr);
}

void UnionDetailInfoCxtData::QuitUnionReq() {
    SCRIPT_HOOK(UnionDetailInfoCxtData, QuitUnionReq);
    moraline::QuitUnionReq req;
    sendMsg(ProtoColID::S_QUIT_UNION, &req, true);
}

void UnionDetailInfoCxtData::QuitUnionResp(const moraline::QuitUnionResp& resp) {
    SCRIPT_HOOK(UnionDetailInfoCxtData, QuitUnionResp, resp);
    // A refusal's text is already shown; the dialog closes either way.
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->closeWindow(vell::ui::ViewType::UnionDetailInfo);
}
