// The bag's use of items: the request and what its answer shows by use type.

#include "core/AudioMgr.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/BagDataMgr.h"
#include "game/street/StreetText.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

// Keeps type and callback in members before sending, because UseItemResp picks its tip by useType_
// and runs useCallback_. There is one slot for each, so a new request replaces what the one before
// it stored.
void BagDataMgr::UseItemReq(std::int32_t itemId, std::int32_t itemNum, std::int64_t targetId,
                            UseItemType type, std::function<void()> callback) {
    SCRIPT_HOOK(BagDataMgr, UseItemReq, itemId, itemNum, targetId, type, callback);
    useType_ = type;
    useCallback_ = std::move(callback);
    moraline::UseItemReq msg;
    msg.set_itemid(itemId);
    msg.set_num(itemNum);
    msg.set_target(targetId);
    sendMsg(ProtoColID::S_USE_ITEM, &msg, true);
}

const vell::core::MethodTable& BagDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(BaseNet::baseMethods(),
                                               {method("UseItemResp", &BagDataMgr::UseItemResp)});
    return table;
}

// A non-zero ret ends here, with no tip, sound or callback. Use types other than the two handled
// below show nothing themselves and go straight to the callback.
void BagDataMgr::UseItemResp(const moraline::UseItemResp& msg) {
    SCRIPT_HOOK(BagDataMgr, UseItemResp, msg);
    if (msg.ret() != 0) return;
    auto* ui = vell::ui::UIMgr::getInstance();
    // Only the first reward entry is shown. With a value of 5 the tip reads name[clr=24]+5; an
    // item without a config row leaves the name part empty.
    if (useType_ == UseItemType::TravelItem && msg.has_reward() && msg.reward().reward_size() > 0) {
        const auto& first = msg.reward().reward(0);
        const auto* row = getConfig(first.itemid());
        const std::string name = row ? vell::core::Language::getText(row->key_name()) : std::string();
        if (ui) ui->showTipBox(name + "[clr=24]+" + first.value(), nullptr);
        vell::core::AudioMgr::playSound("spec_award_min");
    } else if (useType_ == UseItemType::ApprenticeTrain) {
        if (ui)
            ui->showTipBox(street::format("apprentice_txt_hlhfts", std::to_string(msg.addvalue())), nullptr);
        vell::core::AudioMgr::playSound("spec_award_min");
    }
    // The callback is moved into a local first, so it may itself call UseItemReq and fill
    // useCallback_ without destroying the function that is running.
    if (auto callback = std::move(useCallback_)) callback();
}
