/*
 * Holds what the player enters while founding a union, sends it and then feeds the dialog that
 * confirms the result. The form writes each field straight into one request message, which
 * canCreate checks and reqCreateUnion hands to UnionDataMgr. A successful reply closes the form
 * and passes the name and password to the success dialog. That dialog takes its name and banner
 * from the shared union property, so they can arrive after it opens. Both contexts hold the
 * password as plain text and erase it in dispose.
 */
#include "game/union/UnionCreateCxtData.h"

#include <charconv>
#include <exception>

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionConfig.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionWidgets.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

const vell::core::MethodTable& UnionCreateCxtData::eventMethods() const {
    // Built once on first use and shared by all instances. The text "CreateUnionResp" is the key
    // under which the reply finds its handler, so it must stay equal to the message name.
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("CreateUnionResp", &UnionCreateCxtData::CreateUnionResp)});
    return table;
}

void UnionCreateCxtData::initData() {
    SCRIPT_HOOK(UnionCreateCxtData, initData);
    // Fields are reset before the banner is drawn, because doRandomBannerIcon overwrites the flag
    // set to 0 here. If the banner table is missing or empty, the flag stays 0.
    msgInfo.set_unionname("");
    msgInfo.set_weixin("");
    msgInfo.set_qq("");
    msgInfo.set_outermanifesto("");
    msgInfo.set_randomjoin(true);
    msgInfo.set_pass("");
    msgInfo.set_flag(0);
    doRandomBannerIcon();
    title = Language::getText("union_txt_cjlm");
    label1 = Language::getText("union_txt_lmmc");
    label5 = Language::getText("union_txt_mzvx");
    label2 = Language::getText("union_txt_lmqq");
    label3 = Language::getText("union_txt_dwxy");
    label4 = Language::getText("union_txt_lmmm");
    label6 = Language::getText("union_txt_yxqtwjsjjr");
    nameTips = Language::getText("union_txt_lmmcts");
    passTips = Language::getText("union_txt_lmmmts");
    qqTips = Language::getText("union_txt_lmqqts");
    vxTips = Language::getText("union_txt_mzvxts");
    manifestoTips = Language::getText("union_txt_dwxyts");
    // The two config methods go in as a pair, so the item's icon and the count come from the same
    // config entry.
    const auto cost =
        unionCost(&UnionConfig::CreateUnionCostId, &UnionConfig::CreateUnionCostNum, "union creation");
    costLabel = cost.count;
    costIcon = cost.icon;
}

void UnionCreateCxtData::dispose() {
    SCRIPT_HOOK(UnionCreateCxtData, dispose);
    // The password is wiped before the base class disposes, and the wipe works on the message's
    // own string rather than on a copy.
    secureErase(*msgInfo.mutable_pass());
    BaseWindowContextData::dispose();
}

bool UnionCreateCxtData::setUnionName(const std::string& msg) {
    SCRIPT_HOOK(UnionCreateCxtData, setUnionName, msg);
    // The text is stored even when it fails the test, so the request mirrors the input field. The
    // result only drives the marker beside the field; the upper length is tested in canCreate.
    msgInfo.set_unionname(msg);
    return utf16Length(msg) > 0;
}

bool UnionCreateCxtData::setUnionPassWord(const std::string& msg) {
    SCRIPT_HOOK(UnionCreateCxtData, setUnionPassWord, msg);
    msgInfo.set_pass(msg);
    // Length is counted in UTF-16 units: "abcde" gives 5 and fails, "abcdef" gives 6 and passes.
    return utf16Length(msg) >= kPassMin;
}

bool UnionCreateCxtData::canCreate() const {
    SCRIPT_HOOK(UnionCreateCxtData, canCreate);
    const auto& name = msgInfo.unionname();
    // The name is measured in two ways: UTF-16 units show that it is not empty, while getStrLength
    // is held against kNameMax. The form limits typing to the smaller kNameLimit, so this upper
    // bound is the wider of the two.
    return utf16Length(name) >= 1 && vell::core::StringUtils::getStrLength(name) <= kNameMax &&
           utf16Length(msgInfo.pass()) >= kPassMin;
}

void UnionCreateCxtData::doRandomBannerIcon() {
    SCRIPT_HOOK(UnionCreateCxtData, doRandomBannerIcon);
    const auto* table = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_UNION_BANNER>();
    // Without rows the current flag and image stay as they are.
    if (!table || table->empty()) return;
    // With no running engine there is no random source, and the first row is taken.
    int index = 0;
    if (auto* engine = engine::runtime::Engine::current())
        index = engine->random().range(0, static_cast<int>(table->size()));
    const auto& row = *std::next(table->begin(), index);
    // Flag and image change together so that the banner shown is the one sent. No redraw is asked
    // for here; the caller shows the new image itself.
    msgInfo.set_flag(row.id());
    bannerImage = vellGameData::IconUrl(row);
}

void UnionCreateCxtData::ChangeBanner() {
    SCRIPT_HOOK(UnionCreateCxtData, ChangeBanner);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // The picker may outlive this form, so its callback holds a weak reference. shared_from_this
    // requires that a shared_ptr already owns the context.
    std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
    showUnionSelecteBanner(*ui, msgInfo.flag(), [weak](const std::string& id) {
        // The cast holds because the weak pointer was made from this very object. A context can be
        // disposed while someone still owns it, hence the second test.
        if (auto self = std::static_pointer_cast<UnionCreateCxtData>(weak.lock()); self && !self->disposed())
            self->onChangeBanner(id);
    });
}

void UnionCreateCxtData::onChangeBanner(const std::string& banerId) {
    SCRIPT_HOOK(UnionCreateCxtData, onChangeBanner, banerId);
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(banerId.data(), banerId.data() + banerId.size(), id);
    // Both tests are needed: "12x" parses as 12 but stops before the end, while an empty or too
    // large text sets ec. Only a text used up completely, such as "12", is taken.
    if (ec != std::errc() || end != banerId.data() + banerId.size()) {
        vell::core::DebugTool::LogError("onChangeBanner: '" + banerId + "' is no banner id");
        return;
    }
    msgInfo.set_flag(id);
    bannerImage = UnionDataMgr::getBannerIcon(id);
    reDrawUI();
}

void UnionCreateCxtData::reqCreateUnion() {
    SCRIPT_HOOK(UnionCreateCxtData, reqCreateUnion);
    // Passing this as the requester sends the message through the context itself rather than
    // through the manager.
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->CreateUnionReq(msgInfo, this);
}

void UnionCreateCxtData::CreateUnionResp(const moraline::CreateUnionResp& resp) {
    SCRIPT_HOOK(UnionCreateCxtData, CreateUnionResp, resp);
    // On a refusal the form stays open with its entries, so the player can correct them and try
    // again.
    if (resp.ret() != 0) return;
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // Name and password are copied out before the close, since closing the view disposes this
    // context and erases the password. After closeWindow only local variables are used.
    const std::string name = msgInfo.unionname();
    std::string pass = msgInfo.pass();
    // The closed form keeps no copy of the password.
    secureErase(*msgInfo.mutable_pass());
    ui->closeWindow(vell::ui::ViewType::UnionCreate);
    showUnionCreateSuccess(*ui, name, pass);
    // The local copy is wiped once the success dialog has been given the password.
    secureErase(pass);
}

UnionCreateSucessCxtData::UnionCreateSucessCxtData(std::string passWord)
    : unionPassWord(std::move(passWord)) {
    // A virtual call in a constructor reaches this class's own version, so a derived class's
    // initData would not run here.
    initData();
}

void UnionCreateSucessCxtData::initData() {
    SCRIPT_HOOK(UnionCreateSucessCxtData, initData);
    title = Language::getText("union_txt_cg");
    des1 = Language::getText("union_txt_jllmcgts");
    des2 = Language::getText("union_txt_jtts");
    nameLabel = Language::getText("union_txt_lmmc2");
    passLabel = Language::getText("union_txt_lmmm2");
    okLabel = Language::getText("union_btn_qd");
    // The union data may arrive after the dialog opens, so name and banner are filled from the
    // property. A null or empty message leaves the present values in place.
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo), [this](const auto&, const auto& current, bool) {
            if (!current || !current->has_data()) return;
            bannerImage = UnionDataMgr::getBannerIcon(current->data().banner());
            // The name is player text and is escaped so that markup typed into it is not read as
            // formatting.
            unionName = vell::ui::UBBParser::escapePlayerText(current->data().unionname());
            reDrawUI();
        });
}

void UnionCreateSucessCxtData::dispose() {
    SCRIPT_HOOK(UnionCreateSucessCxtData, dispose);
    // The context owns its password string, so erasing it here is separate from the wipe done by
    // the creation form.
    secureErase(unionPassWord);
    BaseWindowContextData::dispose();
}
