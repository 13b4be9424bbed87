/*
 * Fills and runs two windows: one raises a hero's star level, the other compares two star levels.
 * Each model's initData turns hero and star table data into finished texts and numbers, and
 * ShowWindow puts them into the widgets. An upgrade tap checks the costs, turns touch off and
 * sends the request; the reply reaches the model, which starts the effect or runs onRefused, the
 * callback the view installed to turn touch on again. Both views hold their model in contextData
 * and dispose it when another replaces it or the window is destroyed.
 */
#include "game/heroes/HeroStarUpGradeView.h"

#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/heroes/HeroGrowthText.h"
#include "model/BagDataMgr.h"
#include "model/FigureLoaders.h"
#include "model/HeroDataMgr.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
namespace server = vell::core::server;

namespace {

// A missing row reads as "0", so callers can pass a table lookup straight in without a null check.
// maxTalent keeps the same rule.
std::string maxLevel(const vellGameData::TC_HERO_STAR_UPGRADE* row) {
    return std::to_string(row ? row->max_hero_level() : 0);
}

std::string maxTalent(const vellGameData::TC_HERO_STAR_UPGRADE* row) {
    return std::to_string(row ? row->max_talent_level() : 0);
}

// The star level is itself the page number of cLevel: level 3 selects page 3. A missing widget or
// controller is skipped.
void setStars(Bnd::game::UIHeroStarMc* stars, int page) {
    if (stars && stars->cLevel) stars->cLevel->setSelectedIndex(page);
}

// Yields null when the holder is missing, is no component, or its child mc_hero is not a
// HeroLoader, so callers must test the result.
HeroLoader* heroLoaderIn(engine::ui::UiObject* holder) {
    auto* component = holder ? holder->as<engine::ui::Component>() : nullptr;
    return component ? Bnd::as<HeroLoader>(component->getChild("mc_hero")) : nullptr;
}

}  // namespace

HeroUpGradeStarCxtData::HeroUpGradeStarCxtData(std::int32_t heroid) {
    initData(heroid);
}

// Texts are set first, so they are there even when a later check returns early. An early return
// leaves the fields it did not reach as they were, which on a new object means the defaults given
// in the class.
void HeroUpGradeStarCxtData::initData(std::int32_t heroid) {
    SCRIPT_HOOK(HeroUpGradeStarCxtData, initData, heroid);
    heroID = heroid;
    title = Language::getText("hero_txt_sx");
    title2 = Language::getText("hero_txt_sxsxcl");
    buttonLabel = Language::getText("hero_btn_sx");
    levelLimitLabel = Language::getText("hero_txt_djsx");
    talentLimitLabel = Language::getText("hero_txt_zzdjsx");
    auto* heroes = HeroDataMgr::getInstance();
    const auto hero = heroes ? heroes->getHeroById(heroid) : nullptr;
    if (!hero) {
        vell::core::DebugTool::LogError("star-up: hero " + std::to_string(heroid) + " is not owned");
        return;
    }
    // The star level comes from hero data and is used below as a table key and later as a
    // controller page, so it has to pass the range check before either use.
    const auto star =
        server::inRange("hero star level", hero->data.starlevel(), 0, HeroDataMgr::getMaxStarNum());
    if (!star) return;
    const int s = *star;
    curStarLevel = s;
    nextStarLevel = s + 1;
    const auto* now = HeroDataMgr::getHeroUpGradeStarData(s);
    // A star level without a table row shows a cap of 0.
    curLimitLevel = now ? now->max_hero_level() : 0;
    if (const auto* row = HeroDataMgr::getHeroDataT(heroid)) heroImageBg = vellGameData::heroImageBg(*row);
    // Cleared before the next row is looked up, so a repeated initData does not append to old
    // costs, and the returns below leave an empty list, which onUpgradeClick treats as nothing to
    // upgrade.
    needItemCxtData->clear();
    // The lookup stops at the maximum: with a maximum of 7, star 6 asks for row 7 and star 7 gets
    // null.
    const auto* next =
        s < HeroDataMgr::getMaxStarNum() ? HeroDataMgr::getHeroUpGradeStarData(s + 1) : nullptr;
    // Without a next star the cap after equals the cap before, and no cost is listed.
    if (!next) {
        nextLimitLevel = curLimitLevel;
        return;
    }
    nextLimitLevel = next->max_hero_level();
    // The next cap is already set at this point, so a cost text that cannot be parsed still shows
    // the right caps but leaves the cost list empty and the upgrade button without effect.
    const auto costs = GameTool::parseItemList(next->need_item());
    if (!costs) {
        vell::core::DebugTool::LogError("star-up: star " + std::to_string(s + 1) + " has a malformed cost");
        return;
    }
    auto* bag = BagDataMgr::getInstance();
    for (const auto& cost : *costs) {
        const auto item = bag ? bag->getItemData(cost.itemId) : nullptr;
        // An item the bag does not hold counts as 0 owned.
        const std::int64_t have = item ? item->itemNums() : 0;
        NeedItemCxtData line;
        line.itemId = cost.itemId;
        line.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                         std::to_string(cost.itemId));
        // Owned stands before needed: 3 owned of 5 needed gives "3/5" and NoEnough, while 5 of 5
        // gives "5/5" and Enough.
        line.numLabel = std::to_string(have) + "/" + std::to_string(cost.itemNums);
        line.status = have < cost.itemNums ? ItemStatus::NoEnough : ItemStatus::Enough;
        // Kept as text because onUpgradeClick hands it to hasEngoughItem, which is given the
        // amount as a string.
        line.needNum = std::to_string(cost.itemNums);
        needItemCxtData->push_back(std::move(line));
    }
}

// The request carries the hero id only. Neither the star level nor the costs shown are sent along.
void HeroUpGradeStarCxtData::UpHeroStarLevelReq() {
    SCRIPT_HOOK(HeroUpGradeStarCxtData, UpHeroStarLevelReq);
    moraline::UpHeroStarLevelReq req;
    req.set_heroid(heroID);
    sendMsg(ProtoColID::S_UP_TALENT_STAR_LEVEL, playerID(), &req, true);
}

// Each path through here either runs onRefused or starts the effect. Touch was turned off before
// the request, so a new early return must also run onRefused, or the window stays without touch
// until it is destroyed.
void HeroUpGradeStarCxtData::UpHeroStarLevelResp(const moraline::UpHeroStarLevelResp& reply) {
    SCRIPT_HOOK(HeroUpGradeStarCxtData, UpHeroStarLevelResp, reply);
    if (reply.ret() != 0) {
        // May be unset: ShowWindow installs it and dispose drops it.
        if (onRefused) onRefused();
        return;
    }
    const auto pre =
        server::inRange("UpHeroStarLevelResp.preLv", reply.prelv(), 0, HeroDataMgr::getMaxStarNum());
    const auto cur =
        server::inRange("UpHeroStarLevelResp.curLv", reply.curlv(), 0, HeroDataMgr::getMaxStarNum());
    // A level that fails the range check is handled like a refusal, before it can be used for a
    // table lookup.
    if (!pre || !cur) {
        if (onRefused) onRefused();
        return;
    }
    const int preLv = *pre;
    const int curLv = *cur;
    // This case fills one column only. With a maximum of 7, curLv 6 takes both caps from row 6,
    // puts them into the txtLastValue pair and sets cLevel to 1.
    if (HeroDataMgr::getMaxStarNum() == curLv + 1) {
        const auto* R = HeroDataMgr::getHeroUpGradeStarData(curLv);
        upSuccessData.txtLastValue1 = maxLevel(R);
        upSuccessData.txtLastValue2 = maxTalent(R);
        upSuccessData.nextStarLevel = curLv;
        upSuccessData.cLevel = 1;
    } else {
        const auto* A = HeroDataMgr::getHeroUpGradeStarData(preLv + 1);
        const auto* B = HeroDataMgr::getHeroUpGradeStarData(curLv + 1);
        upSuccessData.curStarLevel = preLv + 1;
        upSuccessData.nextStarLevel = curLv + 1;
        upSuccessData.txtLastValue1 = maxLevel(A);
        upSuccessData.txtLastValue2 = maxTalent(A);
        upSuccessData.txtCurValue1 = maxLevel(B);
        upSuccessData.txtCurValue2 = maxTalent(B);
        upSuccessData.cLevel = 0;
    }
    showHeroStarUpEffect(upSuccessData, needItemCxtData);
}

// The vector is emptied in place, so any other holder of the shared pointer sees it empty too.
// Dropping onRefused means a later reply no longer calls into the view.
void HeroUpGradeStarCxtData::dispose() {
    SCRIPT_HOOK(HeroUpGradeStarCxtData, dispose);
    needItemCxtData->clear();
    onRefused = nullptr;
    BaseWindowContextData::dispose();
}

// Built once, on the first call, and shared by all instances. It adds the reply handler to the
// methods of the base class; the string has to stay in step with the method name.
const vell::core::MethodTable& HeroUpGradeStarCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("UpHeroStarLevelResp", &HeroUpGradeStarCxtData::UpHeroStarLevelResp)});
    return table;
}

void HeroStarUpGradeView::SetWindowId() {
    SCRIPT_HOOK(HeroStarUpGradeView, SetWindowId);
    setID(ViewType::HeroStarUpGrade);
}

void HeroStarUpGradeView::InitWindowData() {
    SCRIPT_HOOK(HeroStarUpGradeView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroUpGradeStarUI";
    BasicMotionUIView::InitWindowData();
}

// btn_ok needs no model, so it is bound here. The close and upgrade buttons are bound in
// ShowWindow, once there is data.
void HeroStarUpGradeView::InitWindow() {
    SCRIPT_HOOK(HeroStarUpGradeView, InitWindow);
    BasicMotionUIView::InitWindow();
    engine::runtime::Weak<HeroStarUpGradeView> self(this);
    if (auto* ui = view(); ui && ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (self) self->hide();
        });
}

// Data of another type makes the cast null and leaves the current model in place, so the window is
// then drawn from that one again.
void HeroStarUpGradeView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroStarUpGradeView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<HeroUpGradeStarCxtData>(data)) {
        // The same model may be passed again. Disposing it then would empty the cost list that is
        // about to be drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = view();
    if (ui && contextData) {
        const auto& m = *contextData;
        engine::runtime::Weak<HeroStarUpGradeView> self(this);
        // Installed after the model swap, since dispose clears it. The model may outlive the view,
        // so the callback holds a weak reference and does nothing once the view is gone.
        contextData->onRefused = [self] {
            if (auto* u = self ? self->view() : nullptr) u->setTouchable(true);
        };
        if (ui->cType) ui->cType->setSelectedIndex(0);
        if (ui->list_items) ui->list_items->setVisible(true);
        setChildText(ui->mc_title, "txt_title", m.title);
        GameTool::setOptionalValue(ui->txt_label1, m.levelLimitLabel);
        GameTool::setOptionalValue(ui->txt_label2, m.levelLimitLabel);
        GameTool::setOptionalValue(ui->txt_value1, "lv." + std::to_string(m.curLimitLevel));
        GameTool::setOptionalValue(ui->txt_value2, "lv." + std::to_string(m.nextLimitLevel));
        GameTool::setOptionalValue(ui->txt_tips, m.title2);
        GameTool::setOptionalValue(ui->txt_label3, m.levelLimitLabel);
        GameTool::setOptionalValue(ui->txt_label4, m.talentLimitLabel);
        if (ui->btn_upgrade) ui->btn_upgrade->setTitle(m.buttonLabel);
        setStars(ui->mc_star1, m.curStarLevel);
        setStars(ui->mc_star2, m.nextStarLevel);
        // The list gets its own copy of the cost rows, so a later clear of needItemCxtData in
        // initData or dispose does not change the rows being rendered.
        if (ui->list_items)
            GameTool::setList<NeedItemCxtData, Bnd::common::UINeedItemMc>(
                *ui->list_items, std::make_shared<const std::vector<NeedItemCxtData>>(*m.needItemCxtData),
                [self](int32_t, Bnd::common::UINeedItemMc* item, auto line) {
                    if (!item || !self) return;
                    // The enum value is used as the page number, so the values of ItemStatus must
                    // match the page order of cType.
                    if (item->cType) item->cType->setSelectedIndex(static_cast<int>(line.status));
                    GameTool::setOptionalValue(item->txt_label, line.numLabel);
                    if (auto* loader = loaderIn(item->mc_item)) self->loadImge(*loader, line.icon);
                    item->setData(line);
                    // The detail window takes a 32-bit item id and its flag.
                    const auto itemId = static_cast<std::int32_t>(line.itemId);
                    // The id is captured by value because the row data ends with this call.
                    // std::any matches exact types only, so a 64-bit id would not be found by a
                    // cast to std::int32_t.
                    item->onClick().set([itemId](engine::ui::EventContext&) {
                        if (auto* windows = vell::ui::UIMgr::getInstance())
                            windows->ShowWindow(ViewType::ClothesItemDetail,
                                                std::vector<std::any>{itemId, true});
                    });
                });
        // The hero loaded here is let go again by release in DestroyWindow.
        if (auto* hero = heroLoaderIn(ui->mc_heroImage)) {
            hero->setData(m.heroID);
            hero->setMask();
        }
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_heroImageBg)) bg->loadImg(m.heroImageBg);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->onCloseClick();
            });
        if (ui->btn_upgrade)
            bindButton(*ui->btn_upgrade, [self] {
                if (self) self->onUpgradeClick();
            });
    }
    // Passes the kept model rather than the argument, so the base class sees the same object that
    // was just drawn.
    BasicMotionUIView::ShowWindow(contextData);
}

// An empty cost list stops here. It stands for a hero that is not owned, a top star level or a
// cost that could not be read.
void HeroStarUpGradeView::onUpgradeClick() {
    SCRIPT_HOOK(HeroStarUpGradeView, onUpgradeClick);
    auto* ui = view();
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!ui || !contextData || !windows || contextData->needItemCxtData->empty()) return;
    // The first cost that is not covered ends the click, while touch is still on, so the player
    // can go on using the window.
    for (const auto& cost : *contextData->needItemCxtData)
        if (!windows->hasEngoughItem(cost.itemId, cost.needNum, true, {})) return;
    // Touch goes off before the request is sent, so a second tap cannot send another one while the
    // reply is pending.
    ui->setTouchable(false);
    contextData->UpHeroStarLevelReq();
}

// Destruction waits for the callback of HideWindow. The weak reference covers the case that the
// view is gone by then.
void HeroStarUpGradeView::onCloseClick() {
    SCRIPT_HOOK(HeroStarUpGradeView, onCloseClick);
    engine::runtime::Weak<HeroStarUpGradeView> self(this);
    if (auto* windows = vell::ui::UIMgr::getInstance())
        windows->HideWindow(ViewType::HeroStarUpGrade, [self] {
            if (self) self->DestroyWindow();
        });
}

// The widgets are cleaned up before the base class destroys the window, because view() is needed
// for it. The model goes last.
void HeroStarUpGradeView::DestroyWindow() {
    SCRIPT_HOOK(HeroStarUpGradeView, DestroyWindow);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::HeroStarUp);
    if (auto* ui = view()) {
        if (auto* hero = heroLoaderIn(ui->mc_heroImage)) hero->release();
        if (ui->list_items) ui->list_items->removeChildrenToPool();
        // The window may be closed while a request is pending; touch is restored so that the UI
        // object is not left turned off.
        ui->setTouchable(true);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

HeroUpGradeStarSucCxtData::HeroUpGradeStarSucCxtData(std::int32_t heroid, std::int32_t prevLv,
                                                     std::int32_t curLv) {
    initData(heroid, prevLv, curLv);
}

// Takes both levels as given and reads the row of each: 2 and 3 compare the caps of row 2 with
// those of row 3. A level without a row shows "0".
void HeroUpGradeStarSucCxtData::initData(std::int32_t heroid, std::int32_t prevLv, std::int32_t curLv) {
    SCRIPT_HOOK(HeroUpGradeStarSucCxtData, initData, heroid, prevLv, curLv);
    heroID = heroid;
    descript = Language::getText("txt_djryqygb");
    title = Language::getText("hero_txt_sxcg");
    txtLabel1 = Language::getText("hero_txt_djsx");
    txtLabel2 = Language::getText("hero_txt_zzdjsx");
    txtLabel3 = Language::getText("hero_txt_zzjy");
    HeroImg = HeroDataMgr::getHeroImage(heroid);
    curStarLevel = prevLv;
    nextStarLevel = curLv;
    const auto* P = HeroDataMgr::getHeroUpGradeStarData(prevLv);
    const auto* C = HeroDataMgr::getHeroUpGradeStarData(curLv);
    txtLastValue1 = maxLevel(P);
    txtLastValue2 = maxTalent(P);
    txtCurValue1 = maxLevel(C);
    txtCurValue2 = maxTalent(C);
    // Only the new level has a reward, so there is no matching last value. Without a row the text
    // is empty.
    txtCurValue3 = C ? C->reward() : std::string();
}

void HeroStarUpGradeSucView::SetWindowId() {
    SCRIPT_HOOK(HeroStarUpGradeSucView, SetWindowId);
    setID(ViewType::HeroStarUpGradeSuccess);
}

void HeroStarUpGradeSucView::InitWindowData() {
    SCRIPT_HOOK(HeroStarUpGradeSucView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroUpGradeStarSuccessUI";
    effectSound = "spec_hero_upstar";
    BasicMotionUIView::InitWindowData();
}

// Swaps the model by the same rule as HeroStarUpGradeView: another type keeps the old one, and the
// same object is not disposed.
void HeroStarUpGradeSucView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroStarUpGradeSucView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<HeroUpGradeStarSucCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = getUI<Bnd::game::UIHeroUpGradeStarSuccessUI>();
    if (ui && contextData) {
        const auto& m = *contextData;
        setStars(ui->mc_star1, m.curStarLevel);
        setStars(ui->mc_star2, m.nextStarLevel);
        if (auto* hero = heroLoaderIn(ui->heroImgMc)) {
            hero->setData(m.heroID);
            hero->setMask();
        }
        // Pairs each text field with a pointer into the model, which contextData keeps alive
        // during the loop. A new text needs only one more pair, and a field the layout lacks is
        // skipped.
        const std::pair<engine::ui::TextField*, const std::string*> rows[] = {
            {ui->txt_title, &m.title},
            {ui->txt_Des, &m.descript},
            {ui->txt_label1, &m.txtLabel1},
            {ui->txt_label2, &m.txtLabel2},
            {ui->txt_label3, &m.txtLabel3},
            {ui->txt_curValue1, &m.txtCurValue1},
            {ui->txt_curValue2, &m.txtCurValue2},
            {ui->txt_curValue3, &m.txtCurValue3},
            {ui->txt_lastValue1, &m.txtLastValue1},
            {ui->txt_lastValue2, &m.txtLastValue2}};
        for (const auto& [field, text] : rows)
            if (field) GameTool::setTextValue(*field, *text);
        engine::runtime::Weak<HeroStarUpGradeSucView> self(this);
        // No button is bound here; a click on the window closes it.
        OnMouseClick([self](engine::ui::EventContext&) {
            if (self) self->close();
        });
    }
    BasicMotionUIView::ShowWindow(contextData);
}

// The hero loader is released while the UI can still be reached, then the base class destroys the
// window and the model is disposed.
void HeroStarUpGradeSucView::DestroyWindow() {
    SCRIPT_HOOK(HeroStarUpGradeSucView, DestroyWindow);
    if (auto* ui = getUI<Bnd::game::UIHeroUpGradeStarSuccessUI>())
        if (auto* hero = heroLoaderIn(ui->heroImgMc)) hero->release();
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
