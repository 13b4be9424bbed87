/*
 * Draws the union management window and its four panels from their view-models and turns clicks
 * into requests or dialogs. The window's onDisplayUI() picks one panel from the model's two page
 * types, creates it on first need and hands it its view-model through setData(), which draws it.
 * The panels work on the same window binding, so each touches its own widgets there. A tab change
 * travels the other way, from the controllers through onSeleteChange() into setUIType(). Buttons
 * are shown according to the player's own post, read afresh at each draw. Teardown drops the
 * handlers before the panels and models are released.
 */
#include "game/union/UnionManagementView.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionWidgets.h"
#include "model/HeadIconLoader.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;

namespace {

// Notice and manifesto lengths in display units.
constexpr int kTextLimit = 80;

// Null when there is no manager or it gives no post config. Callers combine the result with an
// authority test as "post && ...", so an unknown post counts as having no rights and the buttons
// stay hidden.
const vellGameData::TC_UNION_JOB* ownPost() {
    auto* mgr = UnionDataMgr::getInstance();
    return mgr ? mgr->postConfig() : nullptr;
}

// Replaces the held model only when data really is a Model. A null pointer or another model type
// makes the cast give null, and the panel goes on with what it had; on a first call that may still
// be null, which is why the draw methods test contextData.
template <class Model>
std::shared_ptr<Model> adoptPanel(std::shared_ptr<Model>& held,
                                  const std::shared_ptr<vell::ui::BaseWindowContextData>& data) {
    if (auto typed = std::dynamic_pointer_cast<Model>(data)) held = std::move(typed);
    return held;
}

// This and the next helper accept null, so a draw method can loop over widgets without testing
// each one.
void setVisible(engine::ui::UiObject* o, bool visible) {
    if (o) o->setVisible(visible);
}

void setTouchable(engine::ui::UiObject* o, bool touchable) {
    if (o) o->setTouchable(touchable);
}

std::string inputText(const engine::ui::InputTextField* input) {
    return input ? input->text() : std::string();
}

// Ties the handler to the caller's vector: the subscription is stored there and dropped when the
// vector is cleared. Handlers that capture a panel's this depend on that, so dispose() clears the
// vector first. A missing widget is skipped and leaves no entry.
void clickOn(std::vector<engine::runtime::Subscription>& clicks, engine::ui::UiObject* o,
             std::function<void()> fn) {
    if (o) clicks.push_back(o->onClick().add([fn = std::move(fn)](engine::ui::EventContext&) { fn(); }));
}

}  // namespace

// Does nothing when the icon is null or is not a HeadIconLoader. Head and frame arrive as text and
// are parsed to ids here; the second argument of parseId() labels which of the two is being
// parsed.
void showUnionHead(engine::ui::UiObject* icon, const std::string& head, const std::string& frame) {
    if (auto* loader = icon ? Bnd::as<HeadIconLoader>(icon) : nullptr)
        loader->setHeadAllData(HeadIconLoader::parseId(head, "union member head"),
                               HeadIconLoader::parseId(frame, "union member frame"));
}

// Shared by the member list page, which passes page 0, and the management list, which passes 2;
// application rows select page 1 on their own because their row type differs. The page is set on
// the item's cType controller before the fields are filled. Anything that only one of the lists
// shows belongs in that list's own row callback.
void drawUnionMemberItem(Bnd::union_::UIUnionMemberItem& item, const UnionMemberCxtData& row, int page) {
    if (item.cType) item.cType->setSelectedIndex(page);
    GameTool::setOptionalValue(item.txt_name, row.userName);
    GameTool::setOptionalValue(item.txt_title, row.titleType);
    GameTool::setOptionalValue(item.txt_fashion, row.fashionValue);
    GameTool::setOptionalValue(item.txt_time, row.loginTime);
    if (item.loader_vip) item.loader_vip->setUrl(row.vipIcon);
    if (item.postTypeIcon) item.postTypeIcon->setUrl(row.postTypeIcon);
    if (item.loader_construct) item.loader_construct->setUrl(row.constructIcon);
    showUnionHead(item.mc_icon, row.headImage, row.borldImage);
}

// The base gets the binding first, since initUI() and initEvent() read ui. The other three panels
// are built in the same order, and the window creates each once and then reuses it, so click
// handlers are added a single time.
UnionMemberInfoView::UnionMemberInfoView(Bnd::union_::UIUnionManagementView* binding)
    : UnionManagementPanel(binding) {
    initData({});
    initUI();
    initEvent();
}

void UnionMemberInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(UnionMemberInfoView, initData, param);
}
void UnionMemberInfoView::initUI() {
    SCRIPT_HOOK(UnionMemberInfoView, initUI);
}
void UnionMemberInfoView::initEvent() {
    SCRIPT_HOOK(UnionMemberInfoView, initEvent);
}

void UnionMemberInfoView::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UnionMemberInfoView, setData, data);
    adoptPanel(contextData, data);
    UnionManagementPanel::setData(contextData);
    onDisplayUI();
    // Comes after the draw, when the list has its rows. Each setData() thus returns the reader to
    // the first row, while a plain onDisplayUI() does not ask for a scroll.
    if (ui && ui->list_member1 && ui->list_member1->scrollPane()) ui->list_member1->scrollPane()->scrollTop();
}

void UnionMemberInfoView::onDisplayUI() {
    SCRIPT_HOOK(UnionMemberInfoView, onDisplayUI);
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_member1, contextData->memberTotalLabel);
    if (!ui->list_member1) return;
    GameTool::setList<UnionMemberCxtData, Bnd::union_::UIUnionMemberItem>(
        *ui->list_member1, contextData->memberList,
        [](std::int32_t, Bnd::union_::UIUnionMemberItem* item, UnionMemberCxtData row) {
            if (!item) return;
            drawUnionMemberItem(*item, row, 0);
            // Filled here and not in drawUnionMemberItem() because the management rows use that
            // function without this value.
            GameTool::setOptionalValue(item->txt_constructValue, row.personalContribution);
        });
}

// The list is emptied while the model still exists, then the model is disposed, and the base part
// goes last. The other panels keep this order.
void UnionMemberInfoView::dispose() {
    SCRIPT_HOOK(UnionMemberInfoView, dispose);
    if (ui && ui->list_member1) ui->list_member1->setNumItems(0);
    if (contextData) contextData->dispose();
    UnionManagementPanel::dispose();
}

UnionInfoManagementView::UnionInfoManagementView(Bnd::union_::UIUnionManagementView* binding)
    : UnionManagementPanel(binding) {
    initData({});
    initUI();
    initEvent();
}

void UnionInfoManagementView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(UnionInfoManagementView, initData, param);
}

// Puts the limit on the two long texts, manifesto and notice, once at construction; save() checks
// the same two against the same limit again.
void UnionInfoManagementView::initUI() {
    SCRIPT_HOOK(UnionInfoManagementView, initUI);
    if (!ui) return;
    if (ui->input_xy) GameTool::setInputTextLimit(*ui->input_xy, kTextLimit);
    if (ui->input_gg) GameTool::setInputTextLimit(*ui->input_gg, kTextLimit);
}

// The first three buttons only open dialogs and capture nothing, whereas save needs this and so
// relies on clicks_ being cleared in dispose().
void UnionInfoManagementView::initEvent() {
    SCRIPT_HOOK(UnionInfoManagementView, initEvent);
    if (!ui) return;
    clickOn(clicks_, ui->btn_changedBanner, [] {
        if (auto* w = UIMgr::getInstance()) showUnionModifyBannerView(*w);
    });
    clickOn(clicks_, ui->btn_changeName, [] {
        if (auto* w = UIMgr::getInstance()) showUnionModifyNameView(*w);
    });
    clickOn(clicks_, ui->btn_modifyPassWord, [] {
        if (auto* w = UIMgr::getInstance()) showUnionChangePassWordView(*w);
    });
    clickOn(clicks_, ui->btn_save, [this] { save(); });
}

void UnionInfoManagementView::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UnionInfoManagementView, setData, data);
    adoptPanel(contextData, data);
    UnionManagementPanel::setData(contextData);
    onDisplayUI();
}

// Leaves the widgets as they are when the player is in no union. Otherwise one right,
// detailAuthority, governs both the edit buttons and the inputs, and then the model's values are
// written.
void UnionInfoManagementView::onDisplayUI() {
    SCRIPT_HOOK(UnionInfoManagementView, onDisplayUI);
    auto* mgr = UnionDataMgr::getInstance();
    if (!ui || !contextData || !mgr || !mgr->hasJoinInUnion()) return;
    const auto* post = ownPost();
    const bool detail = post && vellGameData::detailAuthority(*post);
    for (engine::ui::UiObject* o :
         std::initializer_list<engine::ui::UiObject*>{ui->btn_changedBanner, ui->btn_changeName,
                                                      ui->btn_modifyPassWord, ui->btn_save, ui->txt_editNum})
        setVisible(o, detail);
    // Without the right the inputs stay visible but take no touch, so an ordinary member can still
    // read the texts that the hidden buttons would let others change.
    for (engine::ui::UiObject* o :
         std::initializer_list<engine::ui::UiObject*>{ui->input_vx, ui->input_qq, ui->input_gg, ui->input_xy})
        setTouchable(o, detail);
    const auto& d = *contextData;
    GameTool::setOptionalValue(ui->txt_name, d.unionName);
    if (ui->txt_name) GameTool::setTextLevel(*ui->txt_name, d.unionLevel);
    GameTool::setOptionalValue(ui->txt_exp, d.exp);
    GameTool::setOptionalValue(ui->txt_editNum, d.editNum);
    showBanner(ui->mc_banner, d.bannerImage);
    if (ui->img_progress) ui->img_progress->setFillAmount(d.expProgress);
    // Pairs each input with its prompt and its text, in that order. The pointers refer to strings
    // inside the model and are used only within this call.
    const std::pair<engine::ui::InputTextField*, std::pair<const std::string*, const std::string*>> inputs[] =
        {{ui->input_vx, {&d.unionVXTip, &d.unionVX}},
         {ui->input_qq, {&d.unionQQTip, &d.unionQQ}},
         {ui->input_gg, {&d.unionNoticeTip, &d.unionNotice}},
         {ui->input_xy, {&d.unionManifestoTip, &d.outerManifesto}}};
    for (const auto& [input, texts] : inputs) {
        if (!input) continue;
        input->setPrompt(*texts.first);
        // Each draw writes the model's text into the input, so text typed but not yet saved gives
        // way to the model's value.
        input->setText(*texts.second);
    }
}

// Sends the four texts together, whichever of them was edited. An input absent from the binding
// contributes an empty string through inputText().
void UnionInfoManagementView::save() {
    SCRIPT_HOOK(UnionInfoManagementView, save);
    if (!ui || !contextData) return;
    // The limit check has to precede the reads below, so that the request carries the inputs as
    // they stand after it.
    if (ui->input_xy) GameTool::checkInputTextLimit(*ui->input_xy, kTextLimit);
    if (ui->input_gg) GameTool::checkInputTextLimit(*ui->input_gg, kTextLimit);
    moraline::ChangeUnionOtherInfoReq req;
    req.set_weixin(inputText(ui->input_vx));
    req.set_qq(inputText(ui->input_qq));
    req.set_notice(inputText(ui->input_gg));
    req.set_outermanifesto(inputText(ui->input_xy));
    contextData->saveData(req);
}

void UnionInfoManagementView::dispose() {
    SCRIPT_HOOK(UnionInfoManagementView, dispose);
    clicks_.clear();
    if (contextData) contextData->dispose();
    UnionManagementPanel::dispose();
}

UnionApplyMemberView::UnionApplyMemberView(Bnd::union_::UIUnionManagementView* binding)
    : UnionManagementPanel(binding) {
    initData({});
    initUI();
    initEvent();
}

void UnionApplyMemberView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(UnionApplyMemberView, initData, param);
}

void UnionApplyMemberView::initUI() {
    SCRIPT_HOOK(UnionApplyMemberView, initUI);
}

// The two options are read at the moment of the click and their state is passed on as it is: a
// selected option_rank asks for sorting by fashion, an unselected one for the other order.
void UnionApplyMemberView::initEvent() {
    SCRIPT_HOOK(UnionApplyMemberView, initEvent);
    if (!ui) return;
    // Clicks only: a state set from the view-model sends nothing.
    clickOn(clicks_, ui->option_random, [this] {
        if (contextData && ui->option_random) contextData->ChangeRandomJoinReq(ui->option_random->selected());
    });
    clickOn(clicks_, ui->option_rank, [this] {
        if (contextData && ui->option_rank) contextData->setSortByFashion(ui->option_rank->selected());
    });
    clickOn(clicks_, ui->btn_refust, [this] {
        if (contextData) contextData->IgnoreAllApplyReq();
    });
}

void UnionApplyMemberView::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UnionApplyMemberView, setData, data);
    adoptPanel(contextData, data);
    UnionManagementPanel::setData(contextData);
    onDisplayUI();
}

// Two conditions shape the panel: the right to handle applications and whether there are any. With
// the right and three applicants, the bulk controls show and txt_error is hidden; with the right
// and none, it is the reverse. Without the right the applicants are still listed, but their
// buttons are hidden.
void UnionApplyMemberView::onDisplayUI() {
    SCRIPT_HOOK(UnionApplyMemberView, onDisplayUI);
    if (!ui || !contextData) return;
    const auto* post = ownPost();
    const bool right = post && vellGameData::applicationAuthority(*post);
    const bool empty = contextData->aplyMemberList->empty();
    setVisible(ui->txt_error, empty);
    for (engine::ui::UiObject* o : std::initializer_list<engine::ui::UiObject*>{
             ui->btn_refust, ui->txt_applyNum, ui->option_rank, ui->txt_sortLabel})
        setVisible(o, right && !empty);
    // The random-join option depends on the right alone, not on the list, so it can be changed
    // while nobody is applying.
    if (ui->option_random) {
        ui->option_random->setTouchable(right);
        ui->option_random->setSelected(contextData->randomJoin);
    }
    GameTool::setOptionalValue(ui->txt_applyNum, contextData->applyNum);
    if (!ui->list_member2) return;
    // Copied so that the row callback owns its titles and does not depend on this method's locals
    // or on the model if it is run later. The right is captured by value as well, so a change of
    // post shows up at the next draw.
    const std::string refuse = contextData->buttonLabel1, accept = contextData->buttonLabel2;
    GameTool::setList<UnioApplynMemberCxtData, Bnd::union_::UIUnionMemberItem>(
        *ui->list_member2, contextData->aplyMemberList,
        [this, right, refuse, accept](std::int32_t, Bnd::union_::UIUnionMemberItem* item,
                                      UnioApplynMemberCxtData row) {
            if (!item) return;
            if (item->cType) item->cType->setSelectedIndex(1);
            GameTool::setOptionalValue(item->txt_name, row.userName);
            GameTool::setOptionalValue(item->txt_title, row.titleType);
            GameTool::setOptionalValue(item->txt_fashion, row.fashionValue);
            GameTool::setOptionalValue(item->txt_time, row.applyTime);
            if (item->loader_vip) item->loader_vip->setUrl(row.vipIcon);
            showUnionHead(item->mc_icon, row.headImage, row.borldImage);
            // One table drives both buttons: btn_1 gets the refuse title and false, btn_2 the
            // accept title and true. The flag later decides which click method is called.
            const std::pair<engine::ui::Button*, std::pair<const std::string*, bool>> buttons[] = {
                {item->btn_1, {&refuse, false}}, {item->btn_2, {&accept, true}}};
            for (const auto& [btn, spec] : buttons) {
                if (!btn) continue;
                btn->setTitle(*spec.first);
                btn->setVisible(right);
                // Uses set rather than add because a row item can be drawn again for another
                // applicant; an added handler would pile up and also act on the earlier one. The
                // id and the flag are copied, since the row and the table end with this callback.
                btn->onClick().set([this, id = row.userId, agree = spec.second](engine::ui::EventContext&) {
                    if (agree)
                        onApplyClick(id);
                    else
                        onRefuseClick(id);
                });
            }
        });
}

// The row's two click methods end in the same request and differ only in the flag: true accepts,
// false refuses.
void UnionApplyMemberView::onApplyClick(std::int64_t userId) {
    SCRIPT_HOOK(UnionApplyMemberView, onApplyClick, userId);
    if (contextData) contextData->DealUnionApplyReq(userId, true);
}

void UnionApplyMemberView::onRefuseClick(std::int64_t userId) {
    SCRIPT_HOOK(UnionApplyMemberView, onRefuseClick, userId);
    if (contextData) contextData->DealUnionApplyReq(userId, false);
}

// Clicks go first so that none can reach the model while it is being disposed. The row buttons are
// not in clicks_; emptying the list takes their items out of it.
void UnionApplyMemberView::dispose() {
    SCRIPT_HOOK(UnionApplyMemberView, dispose);
    clicks_.clear();
    if (ui && ui->list_member2) ui->list_member2->setNumItems(0);
    if (contextData) contextData->dispose();
    UnionManagementPanel::dispose();
}

UnionMemberManagementView::UnionMemberManagementView(Bnd::union_::UIUnionManagementView* binding)
    : UnionManagementPanel(binding) {
    initData({});
    initUI();
    initEvent();
}

void UnionMemberManagementView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(UnionMemberManagementView, initData, param);
}
void UnionMemberManagementView::initUI() {
    SCRIPT_HOOK(UnionMemberManagementView, initUI);
}

// Both dialogs are opened without capturing the panel. The disband dialog gets a callback that
// pops the navigation window, and the centre is looked up when the callback runs, not when the
// click is bound.
void UnionMemberManagementView::initEvent() {
    SCRIPT_HOOK(UnionMemberManagementView, initEvent);
    if (!ui) return;
    clickOn(clicks_, ui->btn_transfer, [] {
        if (auto* w = UIMgr::getInstance()) showUnionDemiseView(*w);
    });
    clickOn(clicks_, ui->btn_dismiss, [] {
        if (auto* w = UIMgr::getInstance())
            showUnionDisbandView(*w, [] {
                if (auto* center = vell::ui::UICenterMasterManager::Instance()) center->PopNavigationWindow();
            });
    });
}

void UnionMemberManagementView::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UnionMemberManagementView, setData, data);
    adoptPanel(contextData, data);
    UnionManagementPanel::setData(contextData);
    onDisplayUI();
    if (ui && ui->list_member && ui->list_member->scrollPane()) ui->list_member->scrollPane()->scrollTop();
}

// Draws the leader's card from leaderData and the other rows from memberList, then applies three
// separate rights: transfer, disband and member management. Holding one does not show the buttons
// of another.
void UnionMemberManagementView::onDisplayUI() {
    SCRIPT_HOOK(UnionMemberManagementView, onDisplayUI);
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    const auto& leader = d.leaderData;
    GameTool::setOptionalValue(ui->txt_leaderName, leader.userName);
    GameTool::setOptionalValue(ui->txt_title, leader.titleType);
    GameTool::setOptionalValue(ui->txt_fashion, leader.fashionValue);
    GameTool::setOptionalValue(ui->txt_constructLabel, leader.historyTotalConstrut);
    GameTool::setOptionalValue(ui->txt_memberNum2, d.memberTotalLabel);
    // Until a list with a leader has arrived, leaderData is default-built and its head string is
    // empty; the test keeps that empty text away from the id parsing in showUnionHead().
    if (!leader.headImage.empty()) showUnionHead(ui->mc_icon, leader.headImage, leader.borldImage);
    if (ui->loader_vip) ui->loader_vip->setUrl(leader.vipIcon);
    if (ui->postIcon) ui->postIcon->setUrl(leader.postTypeIcon);
    const auto* post = ownPost();
    setVisible(ui->btn_transfer, post && vellGameData::transferAuthority(*post));
    setVisible(ui->btn_dismiss, post && vellGameData::disbandAuthority(*post));
    if (!ui->list_member) return;
    // Worked out once per draw and shared by the rows, so the kick-out and change-post buttons of
    // a list appear or vanish together.
    const bool manage = post && vellGameData::memberManagementAuthority(*post);
    const std::string kick = d.buttonLabel1, change = d.buttonLabel2;
    GameTool::setList<UnionMemberCxtData, Bnd::union_::UIUnionMemberItem>(
        *ui->list_member, d.memberList,
        [this, manage, kick, change](std::int32_t, Bnd::union_::UIUnionMemberItem* item,
                                     UnionMemberCxtData row) {
            if (!item) return;
            drawUnionMemberItem(*item, row, 2);
            if (auto* b = item->btn_1) {
                b->setTitle(kick);
                b->setVisible(manage);
                // The whole row is copied into the handler, because the dialog needs the record
                // and the callback's own row is gone by the time of a click.
                b->onClick().set([this, row](engine::ui::EventContext&) { onKickClck(row); });
            }
            if (auto* b = item->btn_2) {
                b->setTitle(change);
                b->setVisible(manage);
                b->onClick().set([this, row](engine::ui::EventContext&) { onPostChangeClick(row); });
            }
        });
}

// The dialog may outlast this panel, so its callback holds the model weakly instead of capturing
// this. When it runs, the model must both still exist and not be disposed before the member list
// is asked for again; otherwise the callback does nothing.
void UnionMemberManagementView::onKickClck(const UnionMemberCxtData& record) {
    SCRIPT_HOOK(UnionMemberManagementView, onKickClck, record);
    std::weak_ptr<UnionMemberManagementCxtData> model = contextData;
    if (auto* w = UIMgr::getInstance())
        showUnionKickOutSureView(*w, record, [model] {
            if (auto m = model.lock(); m && !m->disposed()) m->LookUnionMemberInfoReq();
        });
}

// Follows the same rule as onKickClck(): a weak model, tested for disposal, refreshes the list
// after the dialog calls back.
void UnionMemberManagementView::onPostChangeClick(const UnionMemberCxtData& record) {
    SCRIPT_HOOK(UnionMemberManagementView, onPostChangeClick, record);
    std::weak_ptr<UnionMemberManagementCxtData> model = contextData;
    if (auto* w = UIMgr::getInstance())
        showUnionChangePostView(*w, record, [model] {
            if (auto m = model.lock(); m && !m->disposed()) m->LookUnionMemberInfoReq();
        });
}

void UnionMemberManagementView::dispose() {
    SCRIPT_HOOK(UnionMemberManagementView, dispose);
    clicks_.clear();
    if (ui && ui->list_member) ui->list_member->setNumItems(0);
    if (contextData) contextData->dispose();
    UnionManagementPanel::dispose();
}

void UnionManagementView::SetWindowId() {
    SCRIPT_HOOK(UnionManagementView, SetWindowId);
    setID(vell::ui::ViewType::UnionManagement);
}

void UnionManagementView::InitWindowData() {
    SCRIPT_HOOK(UnionManagementView, InitWindowData);
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionManagementView";
    bgSoung = "bg_normal1";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// The back handler holds the window weakly and tests it, so a click arriving after the window is
// gone has no effect. DestroyWindow() undoes this binding.
void UnionManagementView::InitWindow() {
    SCRIPT_HOOK(UnionManagementView, InitWindow);
    if (auto* ui = view(); ui && ui->btn_back) {
        engine::runtime::Weak<UnionManagementView> self(this);
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    }
    UIWindowBase::InitWindow();
}

// Accepts a new model or, when the context is null or of another type, shows the current one
// again; with neither it returns before the base class is called. The base always receives
// contextData, not the raw argument.
void UnionManagementView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionManagementView, ShowWindow, context);
    auto typed = std::dynamic_pointer_cast<UnionManagementCxtData>(context);
    if (typed) {
        // The old model is disposed only when it is a different object, since showing the window
        // again with the same model must not dispose what is about to be drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = typed;
    }
    if (!contextData) return;
    auto* ui = view();
    if (ui && typed) {
        // Handlers are removed before the indexes move. Take a model asking for Management and
        // UnionApply: onDisplayUI() sets cType to 1 while cSubType is still 0, and a change
        // handler running in between would store Management and UnionInfo, losing the requested
        // page.
        for (auto* c : {ui->cType, ui->cSubType}) {
            if (!c) continue;
            c->onChanged().clear();
            c->setSelectedIndex(0);
        }
    }
    onDisplayUI();
    if (ui) {
        engine::runtime::Weak<UnionManagementView> self(this);
        // Attached only after the draw has brought the controllers in line with the model, so from
        // here on a change stands for a new choice of page. set keeps a single handler when the
        // window is shown repeatedly without a new model.
        for (auto* c : {ui->cType, ui->cSubType})
            if (c)
                c->onChanged().set([self](engine::ui::EventContext&) {
                    if (self) self->onSeleteChange();
                });
    }
    UIWindowBase::ShowWindow(contextData);
}

// Reads both controllers whichever of them changed, so the model always receives a complete pair.
void UnionManagementView::onSeleteChange() {
    SCRIPT_HOOK(UnionManagementView, onSeleteChange);
    auto* ui = view();
    if (!ui || !contextData || !ui->cType || !ui->cSubType) return;
    const int t1 = ui->cType->selectedIndex(), t2 = ui->cSubType->selectedIndex();
    // The bounds mirror the two enums, 0 to 1 and 0 to 3, and must grow with them. A controller at
    // -1, for instance, is logged and leaves the model unchanged instead of being cast to a value
    // no enumerator has.
    if (t1 < 0 || t1 > 1 || t2 < 0 || t2 > 3) {
        vell::core::DebugTool::LogError("UnionManagementView: no page " + std::to_string(t1) + "/" +
                                        std::to_string(t2));
        return;
    }
    contextData->setUIType(static_cast<UnionManagementCxtData::UIType1>(t1),
                           static_cast<UnionManagementCxtData::UIType2>(t2));
}

// Brings the controllers in line with the model, then draws the one panel that the page types
// select. Panels made earlier are kept but not redrawn until their page is chosen again.
void UnionManagementView::onDisplayUI() {
    SCRIPT_HOOK(UnionManagementView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    using T1 = UnionManagementCxtData::UIType1;
    using T2 = UnionManagementCxtData::UIType2;
    const auto& d = *contextData;
    // Set only on a difference, so a redraw that follows a tab change finds the index already
    // right and does not set it a second time.
    if (ui->cType && ui->cType->selectedIndex() != static_cast<int>(d.uiType1))
        ui->cType->setSelectedIndex(static_cast<int>(d.uiType1));
    if (ui->cSubType && ui->cSubType->selectedIndex() != static_cast<int>(d.uiType2))
        ui->cSubType->setSelectedIndex(static_cast<int>(d.uiType2));
    // MemberInfo wins whatever uiType2 holds; the second type counts only under Management.
    // Management with None matches no branch, so only the base class draws.
    if (d.uiType1 == T1::MemberInfo) {
        if (!memberInfoView) memberInfoView = std::make_unique<UnionMemberInfoView>(ui);
        memberInfoView->setData(d.memberInfoCxtData);
    } else if (d.uiType2 == T2::UnionInfo) {
        if (!unionInfoManagementView) unionInfoManagementView = std::make_unique<UnionInfoManagementView>(ui);
        unionInfoManagementView->setData(d.unionInfoManagementCxtData);
    } else if (d.uiType2 == T2::UnionApply) {
        if (!unionApplyMemberView) unionApplyMemberView = std::make_unique<UnionApplyMemberView>(ui);
        unionApplyMemberView->setData(d.unionApplyManagementCxtData);
    } else if (d.uiType2 == T2::MemberMgr) {
        if (!unionMemberManagementView)
            unionMemberManagementView = std::make_unique<UnionMemberManagementView>(ui);
        unionMemberManagementView->setData(d.unionMemberManagementCxtData);
    }
    UIWindowBase::onDisplayUI();
}

// Unbinds the back button and the controllers first, so no page change can reach panels that are
// being taken down.
void UnionManagementView::DestroyWindow() {
    SCRIPT_HOOK(UnionManagementView, DestroyWindow);
    if (auto* ui = view()) {
        if (ui->btn_back) unBindButton(*ui->btn_back);
        for (auto* c : {ui->cType, ui->cSubType})
            if (c) c->onChanged().clear();
    }
    UIWindowBase::DestroyWindow();
    // Each panel disposes the model it holds, so the panels are disposed and released before the
    // window's own model, which shares ownership of those models. A page that was never opened has
    // no panel, hence the null tests.
    if (memberInfoView) memberInfoView->dispose();
    if (unionInfoManagementView) unionInfoManagementView->dispose();
    if (unionApplyMemberView) unionApplyMemberView->dispose();
    if (unionMemberManagementView) unionMemberManagementView->dispose();
    memberInfoView.reset();
    unionInfoManagementView.reset();
    unionApplyMemberView.reset();
    unionMemberManagementView.reset();
    if (contextData) contextData->dispose();
    contextData.reset();
}
