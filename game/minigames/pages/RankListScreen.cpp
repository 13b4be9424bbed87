/*
 * Fetches one of two rankings for an activity and draws it as a list, with the player's own line.
 * Building the context already picks a tab and sends the first request; each later tab change goes
 * from the page controller through onTypeChanged to updata, which sends another. The reply
 * replaces the rows and asks for a redraw. The view owns the context while it is shown and
 * disposes it when the window is destroyed or another context takes over.
 */
#include "game/minigames/pages/RankListScreen.h"

#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "model/ActivityDataMgr.h"
#include "model/ActivityPageRules.h"
#include "model/Data.h"
#include "model/HeadIconLoader.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UBBParser.h"

using Bnd::activitygame::UIPetParadiseRankListView;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

const RankListMember kBrickRankList{ViewType::PetParadiseRankList, ActivitySubType::PetParadise};
const RankListMember kMergeRankList{ViewType::MergeRankList, ActivitySubType::MergeGame};
// Uses the same activity type as the merge member, so both look up the same activity; only the
// window id differs.
const RankListMember kProjectRankList{ViewType::ProjectRankList, ActivitySubType::MergeGame};

const vell::core::MethodTable& RankListCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by all instances. The string is the name under
    // which the handler is found, so it has to change together with whoever raises that event.
    static const vell::core::MethodTable table(
        baseMethods(), {method("RespActivityRankData", &RankListCxtData::RespActivityRankData)});
    return table;
}

RankListCxtData::RankListCxtData(const RankListMember& member, std::int32_t type) : member_(member) {
    initData(type);
}

// Fills in the texts, finds the activity, then loads the tab that matches the type. The activity
// id must be known before updata, because the request carries it.
void RankListCxtData::initData(std::int32_t type) {
    SCRIPT_HOOK(RankListCxtData, initData, type);
    RankList.clear();
    curType = type;
    txt_title = Language::getText("brick_btn_cbbd");
    txt_singleRank = Language::getText("brick_txt_djpm");
    txt_addRank = Language::getText("brick_txt_ljpm");
    txt_title1 = Language::getText("brick_txt_pm");
    txt_title2 = Language::getText("brick_txt_wjmc");
    txt_title3 = Language::getText("brick_txt_grjf");
    if (const Data* data = Data::getInstance(); data && data->userData().nickName)
        txt_name = vell::ui::UBBParser::escapePlayerText(data->userData().nickName->Value());
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfoByType(member_.activityType) : nullptr;
    if (!info)
        vell::core::DebugTool::LogError("ranking list: no open activity of type " +
                                        std::to_string(member_.activityType));
    activityID = info ? info->id() : 0;
    // Single_Rank opens tab 0; every other type opens tab 1.
    uiSelected = type == minipages::ConditionType::Single_Rank ? 0 : 1;
    updata(uiSelected);
}

// Switches to a tab and requests its ranking. -1 means reload the current tab; an index other than
// 0 or 1 is stored but sends no request.
void RankListCxtData::updata(std::int32_t index) {
    SCRIPT_HOOK(RankListCxtData, updata, index);
    if (index == -1) index = uiSelected;
    uiSelected = index;
    if (index != 0 && index != 1) return;
    ReqActivityRankData(index == 1 ? minipages::ConditionType::Total_Rank
                                   : minipages::ConditionType::Single_Rank);
    // Redraws at once with the rows of the previous tab; the new ones follow with the reply.
    reDrawUI();
}

void RankListCxtData::ReqActivityRankData(std::int32_t type) {
    SCRIPT_HOOK(RankListCxtData, ReqActivityRankData, type);
    moraline::ReqActivityRankData req;
    req.set_activityid(activityID);
    req.set_type(type);
    sendMsg(ProtoColID::S_GET_ACTIVITY_RANK, playerID(), &req, true);
}

void RankListCxtData::RespActivityRankData(const moraline::RespActivityRankData& reply) {
    SCRIPT_HOOK(RankListCxtData, RespActivityRankData, reply);
    // The reply replaces the whole list; rows are not merged with earlier ones.
    RankList.clear();
    std::int32_t idx = 0;
    for (const auto& row : reply.data())
        RankList.push_back({row.userid(), ++idx, row.rankidx(),
                            vell::ui::UBBParser::escapePlayerText(row.name()), row.headicon(),
                            row.headframeicon(), minipages::scoreOf(row)});
    const Data* data = Data::getInstance();
    // Without user data the player's id is passed as 0.
    txt_value = minipages::ownScore(reply, data ? data->userData().userId : 0);
    // A rank that is none is refused and the last one kept.
    if (const auto rank = minipages::ownRank(reply))
        txt_idx = *rank <= 9999 ? std::to_string(*rank) : "9999+";
    reDrawUI();
}

void RankListCxtData::dispose() {
    SCRIPT_HOOK(RankListCxtData, dispose);
    BaseWindowContextData::dispose();
    RankList.clear();
}

void RankListView::SetWindowId() {
    SCRIPT_HOOK(RankListView, SetWindowId);
    setID(member_.id);
}

void RankListView::InitWindowData() {
    SCRIPT_HOOK(RankListView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetParadiseRankListView";
    // Set after the base call, so that these two options replace whatever it chose.
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
}

void RankListView::InitWindow() {
    SCRIPT_HOOK(RankListView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<UIPetParadiseRankListView>();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<RankListView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->back();
    });
}

// Takes over the context, sets the tab and draws. Null data keeps the current context; one of
// another type leaves none, and the window is then not shown.
void RankListView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RankListView, ShowWindow, data);
    if (data) {
        auto model = std::dynamic_pointer_cast<RankListCxtData>(data);
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    auto* ui = getUI<UIPetParadiseRankListView>();
    if (ui && ui->cPage) {
        // The old handler is removed before the page is set. Otherwise setting it here could reach
        // onTypeChanged and request the same ranking a second time.
        ui->cPage->onChanged().clear();
        ui->cPage->setSelectedIndex(contextData->uiSelected != 0 ? 1 : 0);
        engine::runtime::Weak<RankListView> self(this);
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            if (self) self->onTypeChanged();
        });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void RankListView::onTypeChanged() {
    SCRIPT_HOOK(RankListView, onTypeChanged);
    auto* ui = getUI<UIPetParadiseRankListView>();
    if (ui && ui->cPage && contextData) contextData->updata(ui->cPage->selectedIndex());
}

void RankListView::onDisplayUI() {
    SCRIPT_HOOK(RankListView, onDisplayUI);
    auto* ui = getUI<UIPetParadiseRankListView>();
    if (!ui || !contextData) return;
    auto& m = *contextData;
    // Set only when it differs. The change handler is active by now, and a needless change could
    // start another request.
    if (ui->cPage && ui->cPage->selectedIndex() != (m.uiSelected != 0 ? 1 : 0))
        ui->cPage->setSelectedIndex(m.uiSelected != 0 ? 1 : 0);
    GameTool::setOptionalLabel(ui->txt_title, m.txt_title);
    // Two labels carry the same caption, so both must be kept in step.
    for (auto* label : {ui->txt_singleRank1, ui->txt_singleRank2})
        GameTool::setOptionalLabel(label, m.txt_singleRank);
    for (auto* label : {ui->txt_addRank1, ui->txt_addRank2}) GameTool::setOptionalLabel(label, m.txt_addRank);
    GameTool::setOptionalLabel(ui->txt_title1, m.txt_title1);
    GameTool::setOptionalLabel(ui->txt_title2, m.txt_title2);
    GameTool::setOptionalLabel(ui->txt_title3, m.txt_title3);
    GameTool::setOptionalLabel(ui->txt_idx, m.txt_idx);
    GameTool::setOptionalLabel(ui->txt_name, m.txt_name);
    GameTool::setOptionalLabel(ui->txt_value, m.txt_value);
    if (ui->list_rank)
        GameTool::setList<RankListCxtData::RankingCxtData, Bnd::activitygame::UIPetParadiseRandItem>(
            *ui->list_rank, std::make_shared<const std::vector<RankListCxtData::RankingCxtData>>(m.RankList),
            [](int32_t, Bnd::activitygame::UIPetParadiseRandItem* item,
               const RankListCxtData::RankingCxtData& row) {
                if (!item) return;
                if (item->rank)
                    item->rank->setSelectedIndex(row.rank >= 1 && row.rank <= 3 ? row.rank - 1 : 3);
                // The number is written only below the medal ranks.
                if (row.rank > 3) GameTool::setOptionalValue(item->txt_idx, std::to_string(row.rank));
                GameTool::setOptionalValue(item->txt_name, row.name);
                GameTool::setOptionalValue(item->txt_value, row.score);
                if (auto* head = Bnd::as<HeadIconLoader>(item->mc_Icon))
                    head->setHeadAllData(vell::content::parseInt32(row.icon).value_or(0),
                                         vell::content::parseInt32(row.frame).value_or(0));
            });
    BasicMotionUIView::onDisplayUI();
}

void RankListView::DestroyWindow() {
    SCRIPT_HOOK(RankListView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    // Dropping the reference makes a later ShowWindow without data return early and not show a
    // disposed list.
    contextData.reset();
}
