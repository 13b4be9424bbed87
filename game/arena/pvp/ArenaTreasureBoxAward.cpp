/*
 * Runs the box window from the first tap to the teardown. A tap on a box stores its index in the
 * model and sends the request; the answer is applied to that stored index, the other rows are
 * filled from the configured pool, and the window is redrawn. The view keeps no reward state of
 * its own: it draws a copy of the model's rows and reads the tapped row back from the item's data.
 * Once a box is picked, a tap outside the list starts the hide, whose completion runs the opener's
 * continuation before the window is destroyed.
 */
#include "game/arena/pvp/ArenaTreasureBoxAward.h"

#include <exception>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/arena/pvp/ArenaConfig.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"

using Box = ArenaTreasureBoxAwardCxtData::BoxRewardCxtData;
using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::GameTool;

namespace {

std::string itemNameOf(std::int64_t id) {
    const auto* row = BagDataMgr::getConfig(id);
    return row ? vellGameData::realName(*row) : std::string();
}

// The picture sits one level down, in a child named loader_img of the frame. A null frame, or one
// that is no component, gives null, so callers test the result before loading.
engine::ui::Loader* loaderIn(engine::ui::UiObject* frame) {
    auto* holder = frame ? Bnd::as<engine::ui::Component>(frame) : nullptr;
    return holder ? Bnd::child<engine::ui::Loader>(holder, "loader_img") : nullptr;
}

}  // namespace

const vell::core::MethodTable& ArenaTreasureBoxAwardCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, at the first call, and shared by all instances. The name in the table is the one
    // the answer is looked up by, so it has to stay equal to the message's name.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetBoxRewardResp", &ArenaTreasureBoxAwardCxtData::GetBoxRewardResp)});
    return table;
}

void ArenaTreasureBoxAwardCxtData::initData(std::int32_t heroNo, std::function<void()> clickok) {
    SCRIPT_HOOK(ArenaTreasureBoxAwardCxtData, initData, heroNo, clickok);
    txt_cj = Language::getText("street_txt_cj");
    txt_xzyglhdk = Language::getText("street_txt_xzyglhdk");
    closeCallBack = std::move(clickok);
    targretHeroNo = heroNo;
    InitBox();
}

// Appends closed rows whose idx equals their position in the vector. onItemClick reads that idx
// back as the selection, so code that replaces a row must set idx again.
void ArenaTreasureBoxAwardCxtData::InitBox() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardCxtData, InitBox);
    for (std::int32_t i = 0; i < boxNum; ++i) {
        Box box;
        box.idx = i;
        boxRewardCxtDatas.push_back(std::move(box));
    }
}

void ArenaTreasureBoxAwardCxtData::GetBoxRewardReq() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardCxtData, GetBoxRewardReq);
    moraline::GetBoxRewardReq req;
    sendMsg(ProtoColID::S_GET_BOX_REWARD, &req, true);
}

// Applies the server's answer to the box picked last. A non-zero ret leaves the boxes closed and
// the game record untouched.
void ArenaTreasureBoxAwardCxtData::GetBoxRewardResp(const moraline::GetBoxRewardResp& answer) {
    SCRIPT_HOOK(ArenaTreasureBoxAwardCxtData, GetBoxRewardResp, answer);
    if (answer.ret() != 0) return;
    // Stored before the reward is looked at, so the record is updated even by an answer that
    // carries no reward. An answer without finish data clears the old record.
    if (auto* mgr = ArenaDataMgr::getInstance())
        mgr->gameRecord = answer.has_finishdata() ? std::optional(answer.finishdata()) : std::nullopt;
    if (answer.reward().reward_size() < 1) return;
    // The reward's count is an amount: an answer whose count is none is refused.
    if (!vell::core::server::amount("GetBoxRewardResp.reward.value", answer.reward().reward(0).value()))
        return;
    targretItemId = answer.reward().reward(0).itemid();
    targretItemNum = answer.reward().reward(0).value();
    // curSelectIndex was set by onItemClick before the request went out; the answer itself does
    // not say which box was tapped.
    SetCurItemInfo(curSelectIndex);
    vell::core::AudioMgr::playSound("spec_award_min");
}

// Opens the picked box on the real reward, then the others, and redraws once at the end so that
// they appear together. targretItemId and targretItemNum must be set before the call.
void ArenaTreasureBoxAwardCxtData::SetCurItemInfo(std::int32_t curIdx) {
    SCRIPT_HOOK(ArenaTreasureBoxAwardCxtData, SetCurItemInfo, curIdx);
    // After dispose the vector is empty, so this check turns away every index, 0 included.
    if (curIdx < 0 || curIdx >= static_cast<std::int32_t>(boxRewardCxtDatas.size())) return;
    curSelectIndex = curIdx;
    const auto* item = BagDataMgr::getConfig(targretItemId);
    Box box;
    const auto* hero = targretHeroNo != 0 ? HeroDataMgr::getHeroDataT(targretHeroNo) : nullptr;
    // A hero number other than 0 puts the hero's icon in the main picture and leaves the item to
    // littleImg; with 0 both pictures show the item. A hero or item without a table row gives an
    // empty picture, not a failure.
    if (targretHeroNo != 0) {
        box.itemImg = hero ? vellGameData::heroIcon(*hero) : std::string();
        box.chasHero = HasHero::has;
    } else {
        box.itemImg = item ? vellGameData::itemIcon(*item) : std::string();
        box.chasHero = HasHero::no;
    }
    box.idx = curIdx;
    box.littleImg = item ? vellGameData::itemIcon(*item) : std::string();
    box.itemNum = targretItemNum;
    box.itemName = item ? vellGameData::realName(*item) : std::string();
    box.status = BoxStatus::IsOpen;
    boxRewardCxtDatas[static_cast<std::size_t>(curIdx)] = std::move(box);
    SetOtherBoxReward(curIdx);
    reDrawUI();
}

// Fills the boxes that were not picked. What they show is drawn on the client and changes nothing
// in targretItemId or targretItemNum; the same pool entry may turn up in several boxes.
void ArenaTreasureBoxAwardCxtData::SetOtherBoxReward(std::int32_t curIdx) {
    SCRIPT_HOOK(ArenaTreasureBoxAwardCxtData, SetOtherBoxReward, curIdx);
    std::vector<std::string> pool;
    try {
        pool = ArenaConfig::GetPvpRewardPool();
    } catch (const std::exception& e) {
        // A malformed pool shows the other boxes empty; the picked one is the real reward.
        DebugTool::LogError(std::string("ArenaTreasureBoxAward: the box reward pool is malformed: ") +
                            e.what());
    }
    if (pool.empty()) DebugTool::LogError("ArenaTreasureBoxAward: the box reward pool is empty");
    auto* engine = engine::runtime::Engine::current();
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(boxRewardCxtDatas.size()); ++p) {
        if (p == curIdx) continue;
        Box box;
        box.idx = p;
        box.status = BoxStatus::IsOpen;
        box.chasHero = HasHero::no;
        // The row's default count is "0"; clearing it keeps a box without a usable pool entry from
        // showing a zero.
        box.itemNum.clear();
        if (!pool.empty()) {
            // The result indexes the pool unchecked, so it has to lie from 0 to size - 1. Without
            // a running engine the first entry is used.
            const int r = engine ? engine->random().range(0, static_cast<int>(pool.size())) : 0;
            const auto& entry = pool[static_cast<std::size_t>(r)];
            // Splits at the first comma: "1001,5" gives id text "1001" and count "5". An entry of
            // just "1001" has no count and is reported below as malformed.
            const auto comma = entry.find(',');
            const std::string idText = comma == std::string::npos ? entry : entry.substr(0, comma);
            const std::string count = comma == std::string::npos ? std::string() : entry.substr(comma + 1);
            const auto id = vell::content::parseInt32(idText);
            if (!id || count.empty()) {
                // A malformed entry shows an empty open box.
                DebugTool::LogError("ArenaTreasureBoxAward: box reward pool entry '" + entry +
                                    "' is no item,count");
            } else {
                box.itemImg =
                    vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, idText);
                box.itemNum = count;
                box.itemName = itemNameOf(*id);
            }
        }
        boxRewardCxtDatas[static_cast<std::size_t>(p)] = std::move(box);
    }
}

void ArenaTreasureBoxAwardCxtData::dispose() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardCxtData, dispose);
    BaseWindowContextData::dispose();
    boxRewardCxtDatas.clear();
}

void ArenaTreasureBoxAwardView::SetWindowId() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, SetWindowId);
    setID(vell::ui::ViewType::ArenaTreasureBoxAward);
}

void ArenaTreasureBoxAwardView::InitWindowData() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, InitWindowData);
    resURL = "bnd/dungeon";
    packageName = "dungeon";
    componentName = "ArenaTreasureBoxAwardView";
    BasicMotionUIView::InitWindowData();
}

// The click handler is bound here once for the list, not per item, and holds the view weakly so
// that a late event cannot reach a destroyed window.
void ArenaTreasureBoxAwardView::InitWindow() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui || !ui->list_rewards) return;
    engine::runtime::Weak<ArenaTreasureBoxAwardView> self(this);
    ui->list_rewards->onClickItem().set([self](engine::ui::EventContext& context) {
        // The pointer form of any_cast gives null when the event carries another type, and the
        // pointer it finds may itself be null; both are tested.
        auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
        if (self && item && *item) self->onItemClick(**item);
    });
}

void ArenaTreasureBoxAwardView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, ShowWindow, data);
    BasicMotionUIView::ShowWindow(data);
    if (auto model = std::dynamic_pointer_cast<ArenaTreasureBoxAwardCxtData>(data)) {
        // A model being replaced is disposed here, because the view drops its reference to it on
        // the next line. Showing the same model again must not dispose it.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    // The previous pick disabled the list, so a window shown again has to enable it or no box
    // could be tapped.
    if (auto* ui = view(); ui && ui->list_rewards) {
        ui->list_rewards->setEnabled(true);
        ui->list_rewards->setGrayed(false);
    }
    // Drops the closing handler of an earlier showing; until a box is picked, a tap on the
    // background must not close the window.
    OnMouseClick(nullptr);
    onDisplayUI();
    vell::core::AudioMgr::playSound("spec_award_max");
}

void ArenaTreasureBoxAwardView::onDisplayUI() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_BoxReward, contextData->txt_cj);
    GameTool::setOptionalLabel(ui->txt_tips, contextData->txt_xzyglhdk);
    if (!ui->list_rewards) return;
    engine::runtime::Weak<ArenaTreasureBoxAwardView> self(this);
    // The list gets its own copy of the rows. Later changes to the model's rows therefore appear
    // only when this method runs again.
    GameTool::setList<Box, Bnd::dungeon::UIRewardBox>(
        *ui->list_rewards, std::make_shared<const std::vector<Box>>(contextData->boxRewardCxtDatas),
        [self](int32_t idx, Bnd::dungeon::UIRewardBox* item, Box row) {
            if (self) self->onDisplayReward(idx, item, row);
        });
}

void ArenaTreasureBoxAwardView::onDisplayReward(int idx, Bnd::dungeon::UIRewardBox* item, const Box& row) {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, onDisplayReward, idx, item, row);
    if (!item) return;
    if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(row.status));
    if (item->chasHero) item->chasHero->setSelectedIndex(static_cast<int>(row.chasHero));
    auto* big = loaderIn(item->bigMc);
    if (big) loadImge(*big, row.itemImg);
    // The hero picture has its own frame. The big loader was filled just above and is emptied
    // again here, so that the icon does not show twice.
    if (row.chasHero == ArenaTreasureBoxAwardCxtData::HasHero::has) {
        if (auto* hero = loaderIn(item->mc_hero)) loadImge(*hero, row.itemImg);
        if (big) loadImge(*big, "");
    }
    if (item->txt_itemNum) {
        GameTool::setTextLabel(*item->txt_itemNum, row.itemNum);
        GameTool::setTextValue(*item->txt_itemNum, row.itemName);
    }
    // onItemClick recovers the tapped box from this data, so it must hold a Box and nothing else.
    item->setData(row);
}

void ArenaTreasureBoxAwardView::onItemClick(engine::ui::UiObject& item) {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, onItemClick, item);
    const auto* row = std::any_cast<Box>(&item.data());
    auto* ui = view();
    // The disabled list doubles as the mark that a box is already picked, which stops a second
    // request.
    if (!row || !contextData || !ui || !ui->list_rewards || !ui->list_rewards->enabled()) return;
    contextData->curSelectIndex = row->idx;
    contextData->GetBoxRewardReq();
    engine::runtime::Weak<ArenaTreasureBoxAwardView> self(this);
    engine::runtime::Weak<engine::ui::UiObject> boxes(ui->list_rewards);
    OnMouseClick([self, boxes](engine::ui::EventContext& context) {
        // The tap that picked the box goes on up to the background: it closes nothing, a later one does.
        for (const auto* o = context.initiator; o; o = o->parent())
            if (o == boxes.get()) return;
        if (self) self->hide();
    });
    ui->list_rewards->setEnabled(false);
}

// Closes in two steps: the manager hides the window, and the rest waits for its completion. The
// closing handler is removed first so that a second tap does not start another hide.
void ArenaTreasureBoxAwardView::hide() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, hide);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    OnMouseClick(nullptr);
    engine::runtime::Weak<ArenaTreasureBoxAwardView> self(this);
    // Held weakly, so the pending completion does not keep the model alive by itself.
    std::weak_ptr<ArenaTreasureBoxAwardCxtData> model = contextData;
    manager->HideWindow(ID(), [self, model] {
        if (auto* m = vell::ui::UICenterMasterManager::Instance())
            m->CloseWindow(static_cast<int>(vell::ui::ViewType::ArenaTreasureBoxAward));
        // Must come before DestroyWindow, which disposes the model and releases the view's
        // reference to it.
        if (auto m = model.lock()) m->callBack();
        if (auto* w = self.get()) w->DestroyWindow();
    });
}

void ArenaTreasureBoxAwardView::DestroyWindow() {
    SCRIPT_HOOK(ArenaTreasureBoxAwardView, DestroyWindow);
    OnMouseClick(nullptr);
    auto* ui = view();
    // The list is emptied while the UI object can still be reached, before the base class tears
    // the window down; the model goes last.
    if (ui && ui->list_rewards) {
        ui->list_rewards->onClickItem().clear();
        ui->list_rewards->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
