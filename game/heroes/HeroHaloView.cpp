/*
 * Builds the halo entries of one hero and shows them in a scrolling dialog. The model makes a
 * personal entry and, when the hero belongs to a halo group, a combination entry; an owned hero's
 * list is rebuilt by onUpdate from its record, an unowned one's by initDataEx from table rows. The
 * view draws a copy of that list and sends a level-up click back to the model once the item check
 * passes. The reply only plays an effect, so new levels reach the list through the record and not
 * through the reply. Closing the dialog disposes the model together with the window.
 */
#include "game/heroes/HeroHaloView.h"

#include "content/tables/HeroGrowthRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "model/CommerceText.h"
#include "model/HeroDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::GameConfig;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = HeroHaloCxtData;

namespace {

// The cast comes before the division so that the fraction survives. If the rate were 10000, a
// product of 250 would give "2.5".
std::string percent(std::int64_t product) {
    return bonusText(static_cast<float>(product) / GameConfig::Rate() * 100);
}

// Without a hero manager each hero counts as not owned, which leads to the table-only path in
// OnUIEnable.
bool owned(std::int32_t heroId) {
    auto* heroes = HeroDataMgr::getInstance();
    return heroes && heroes->getHeroById(heroId);
}

}  // namespace

HeroHaloCxtData::HeroHaloCxtData(std::int32_t heroid) {
    initData(heroid);
}

HeroHaloCxtData::~HeroHaloCxtData() {
    vell::core::DebugTool::Log("HeroHaloCxtData==============================");
}

// The constructor comes through here, so the labels are set and OnUIEnable has already chosen its
// data path before a view receives the model. heroID must be set first because both paths read it.
void HeroHaloCxtData::initData(std::int32_t heroid) {
    SCRIPT_HOOK(HeroHaloCxtData, initData, heroid);
    heroID = heroid;
    label1 = Language::getText("hero_txt_ghdj");
    label2 = Language::getText("hero_txt_ssljc");
    label3 = Language::getText("hero_txt_sjxh");
    label4 = Language::getText("hero_txt_ymj");
    title = Language::getText("hero_txt_gh");
    OnUIEnable();
}

void HeroHaloCxtData::OnUIEnable() {
    SCRIPT_HOOK(HeroHaloCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    // A hero that is not owned has no record to follow, so its entries are built once from the
    // tables and no subscription is made. Ownership is tested again on the next call of
    // OnUIEnable.
    if (!owned(heroID)) {
        initDataEx();
        return;
    }
    followHeroRecord(*this, heroID, [this](const HeroData& hero) { onUpdate(hero); });
}

// Fills an entry whose level cannot be bought: its status ends as Lock or FullLevel, never
// CanUpLevel. An unknown halo id returns the default entry, which is locked and has no texts or
// figures; both callers still add it to their list.
Model::HaloCxtData HeroHaloCxtData::combination(std::int32_t id, int cur, bool capped,
                                                bool withOffsets) const {
    HaloCxtData entry;
    const auto* halo = HeroDataMgr::getHeroHaloData(id);
    if (!halo) return entry;
    if (const auto* ids = vellGameData::heroIds(*halo))
        for (const auto h : *ids) {
            // Each figure carries its own ownership flag, which later decides whether its picture
            // is greyed.
            HeroImageCxtData figure{HeroDataMgr::getHeroImage(h), owned(h), 0};
            // Only the list of an unowned hero asks for offsets. A missing config row or a text
            // that is not a number leaves the offset at 0.
            if (withOffsets)
                if (const auto* res = HeroDataMgr::getResConfig(h))
                    figure.offset = vell::content::parseInt32(res->ui_offset()).value_or(0);
            entry.heroImages.push_back(std::move(figure));
        }
    int next = cur + 1;
    // With a maximum of 5, level 4 gives next 5 and stays locked with an unlock text; level 5
    // gives next 6, which is pulled back to 5 and marked full. At full level the unlock text stays
    // empty and both bonuses are the same.
    if (capped && halo->max_level() < next) {
        next = halo->max_level();
        entry.status = StatusType::FullLevel;
    } else {
        entry.unLockDescript =
            commerce::format("hero_txt_sjtj1", {std::to_string(next), vellGameData::realName(*halo)});
        entry.status = StatusType::Lock;
    }
    entry.curAddtion = percent(vellGameData::getAddtion(*halo, cur));
    entry.nextAddtion = percent(vellGameData::getAddtion(*halo, next));
    entry.name = Language::getText("hero_txt_zhgh");
    entry.curLevel = std::to_string(cur);
    entry.nextLevel = std::to_string(next);
    entry.haloId = id;
    if (const auto* row = HeroDataMgr::getHeroDataT(heroID))
        entry.heroImageBg = vellGameData::heroImageBg(*row);
    // The number of figures less one, kept as text; the view parses it to choose the item's layout
    // page. Three figures give "2".
    entry.sign = std::to_string(static_cast<int>(entry.heroImages.size()) - 1);
    return entry;
}

namespace {

// The personal entry from level `cur`; `full` when the next level passes the maximum.
HeroHaloCxtData::HaloCxtData personal(const vellGameData::TC_HERO& row, int cur, bool canFill) {
    // Both level and bonus are linear: the row's bonus per level times the level. With 200 per
    // level and `cur` 3, the products are 600 now and 800 next.
    HeroHaloCxtData::HaloCxtData entry;
    int next = cur + 1;
    const int top = GameConfig::HERO_HALO_MAXLEVEL();
    entry.status = HeroHaloCxtData::StatusType::CanUpLevel;
    // At the top level the next level is held at the top, so both columns show the same figures.
    // The status becomes FullLevel only when `canFill` is set; otherwise it stays CanUpLevel.
    if (next > top) {
        next = top;
        if (canFill) entry.status = HeroHaloCxtData::StatusType::FullLevel;
    }
    entry.needItemData = NeedItemCxtData::parse(row.need_item());
    entry.name = Language::getText("hero_txt_grgh");
    entry.curLevel = std::to_string(cur);
    entry.nextLevel = std::to_string(next);
    // Widened before multiplying, so the product is computed in 64 bits.
    entry.curAddtion = percent(static_cast<std::int64_t>(row.personal_halo_add()) * cur);
    entry.nextAddtion = percent(static_cast<std::int64_t>(row.personal_halo_add()) * next);
    // The hero's own figure is always marked as owned, so it is drawn in colour even in the dialog
    // of a hero the player does not have.
    entry.heroImages = {{vellGameData::heroImage(row), true, 0}};
    entry.heroImageBg = vellGameData::heroImageBg(row);
    entry.sign = "0";
    entry.haloId = 0;
    return entry;
}

}  // namespace

// Rebuilds the whole list from the followed record. It is assembled aside and moved in at the end,
// so a missing row leaves the previous entries on screen and triggers no redraw.
void HeroHaloCxtData::onUpdate(const HeroData& hero) {
    SCRIPT_HOOK(HeroHaloCxtData, onUpdate, hero);
    const auto* row = HeroDataMgr::getHeroDataT(heroID);
    if (!row) {
        vell::core::DebugTool::LogError("halo: hero " + std::to_string(heroID) + " has no row");
        return;
    }
    const auto* heroes = HeroDataMgr::getInstance();
    std::vector<HaloCxtData> list{personal(*row, heroes ? heroes->getHaloLevel(hero, 0) : 0, true)};
    // A halo id of 0 means the hero has no combination halo, so the list holds the personal entry
    // alone.
    if (const auto id = HeroDataMgr::getHeroHaloId(heroID); id != 0 && heroes)
        list.push_back(combination(id, heroes->getHaloLevel(hero, id), true, false));
    haloCxtData = std::move(list);
    reDrawUI();
}

// The counterpart of onUpdate without a hero record: the personal level is 0, and the combination
// level comes from the manager by halo id. Maximum levels are not marked as full here, and the
// figures get their offsets.
void HeroHaloCxtData::initDataEx() {
    SCRIPT_HOOK(HeroHaloCxtData, initDataEx);
    const auto* row = HeroDataMgr::getHeroDataT(heroID);
    if (!row) {
        vell::core::DebugTool::LogError("halo: hero " + std::to_string(heroID) + " has no row");
        return;
    }
    std::vector<HaloCxtData> list{personal(*row, 0, false)};
    auto* heroes = HeroDataMgr::getInstance();
    if (const auto id = HeroDataMgr::getHeroHaloId(heroID); id != 0 && heroes)
        list.push_back(combination(id, heroes->getCombinationHaloLevel(id), false, true));
    haloCxtData = std::move(list);
    reDrawUI();
}

void HeroHaloCxtData::UpHeroHaloReq(std::int32_t haloId) {
    SCRIPT_HOOK(HeroHaloCxtData, UpHeroHaloReq, haloId);
    moraline::UpHeroHaloReq req;
    req.set_heroid(heroID);
    req.set_haloid(0);
    sendMsg(ProtoColID::S_UP_TALENT_HALO_LEVEL, playerID(), &req, true);
}

// A non-zero result ends quietly. Success plays the effect but changes no entry; the new level is
// shown when onUpdate runs.
void HeroHaloCxtData::UpHeroHaloResp(const moraline::UpHeroHaloResp& info) {
    SCRIPT_HOOK(HeroHaloCxtData, UpHeroHaloResp, info);
    if (info.ret() != 0) return;
    if (auto* effects = vell::ui::EffectMgr::getInstance()) effects->showHeroHaloUpLevelEffect();
}

void HeroHaloCxtData::dispose() {
    SCRIPT_HOOK(HeroHaloCxtData, dispose);
    haloCxtData.clear();
    BaseWindowContextData::dispose();
}

const vell::core::MethodTable& HeroHaloCxtData::eventMethods() const {
    // Built on the first call and shared by all instances. The handler is registered under a
    // string, so renaming the method does not rename its entry.
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("UpHeroHaloResp", &HeroHaloCxtData::UpHeroHaloResp)});
    return table;
}

void HeroHaloView::SetWindowId() {
    SCRIPT_HOOK(HeroHaloView, SetWindowId);
    setID(ViewType::HeroHalo);
}

void HeroHaloView::InitWindowData() {
    SCRIPT_HOOK(HeroHaloView, InitWindowData);
    // The resource names are set before the base call so that they are in place when it runs.
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroHaloUI";
    BasicMotionUIView::InitWindowData();
}

void HeroHaloView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroHaloView, ShowWindow, data);
    // Data of another type is ignored and the earlier model stays. A replaced model is disposed,
    // but showing the same one again must not dispose it, since that would clear its entries just
    // before they are drawn.
    if (auto typed = std::dynamic_pointer_cast<Model>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = view();
    // The handlers hold a weak reference, so a click that arrives after the view is gone does
    // nothing.
    engine::runtime::Weak<HeroHaloView> self(this);
    onClickUp = [self](const Model::HaloCxtData& entry) {
        if (self) self->onClickCB(entry);
    };
    if (ui && ui->mc_container && ui->mc_container->btn_close) {
        bindButton(*ui->mc_container->btn_close, [self] {
            if (self) self->onCloseClick();
        });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void HeroHaloView::onDisplayUI() {
    SCRIPT_HOOK(HeroHaloView, onDisplayUI);
    auto* ui = view();
    auto* box = ui ? ui->mc_container : nullptr;
    if (!box || !contextData) return;
    setChildText(box->mc_title, "txt_title", contextData->title);
    if (!box->list_items) return;
    engine::runtime::Weak<HeroHaloView> self(this);
    // The list gets its own shared copy of the entries, so onUpdate can replace the model's vector
    // while rows are still being rendered from the old one.
    GameTool::setList<Model::HaloCxtData, Bnd::game::UIHaloItemMc>(
        *box->list_items, std::make_shared<const std::vector<Model::HaloCxtData>>(contextData->haloCxtData),
        [self](int32_t index, Bnd::game::UIHaloItemMc* item, auto entry) {
            if (self) self->onRenderItem(index, item, entry);
        });
    // Fitted to its entries, but no taller than the room under the title: the rest scrolls.
    auto& list = *box->list_items;
    // The list is first sized to all its entries and then cut. With a box 800 high and the list at
    // y 120 the room is 680: a list of 900 becomes 680, one of 400 keeps its height. A room of
    // zero or less changes nothing.
    list.resizeToFit(static_cast<int>(contextData->haloCxtData.size()));
    const float room = box->height() - list.y();
    if (room > 0 && list.height() > room) list.setHeight(room);
}

void HeroHaloView::onRenderItem(int index, Bnd::game::UIHaloItemMc* item,
                                const HeroHaloCxtData::HaloCxtData& data) {
    SCRIPT_HOOK(HeroHaloView, onRenderItem, index, item, data);
    if (!item || !contextData) return;
    const auto& m = *contextData;
    // The enum value is used directly as the controller page, so the numbers of StatusType must
    // stay in step with the pages of the item.
    if (item->status) item->status->setSelectedIndex(static_cast<int>(data.status));
    // An entry without a layout text, such as one for an unknown halo, falls back to page 0.
    if (item->cType) item->cType->setSelectedIndex(vell::content::parseInt32(data.sign).value_or(0));
    GameTool::setOptionalValue(item->txt_title, data.name);
    if (item->txt_label1) {
        GameTool::setTextLevel(*item->txt_label1, data.curLevel);
        GameTool::setTextValue(*item->txt_label1, m.label1);
    }
    if (item->txt_label2) {
        GameTool::setTextLevel(*item->txt_label2, data.nextLevel);
        GameTool::setTextLabel(*item->txt_label2, m.label1);
    }
    if (item->txt_label3) {
        GameTool::setTextLabel(*item->txt_label3, m.label2);
        GameTool::setTextValue(*item->txt_label3, data.curAddtion);
    }
    if (item->txt_label4) {
        GameTool::setTextLabel(*item->txt_label4, m.label2);
        GameTool::setTextValue(*item->txt_label4, data.nextAddtion);
    }
    GameTool::setOptionalValue(item->txt_label5, m.label3);
    GameTool::setOptionalValue(item->txt_label6, data.needItemData.numLabel);
    GameTool::setOptionalValue(item->txt_label7, data.unLockDescript);
    GameTool::setOptionalValue(item->txt_label8, m.label4);
    if (auto* loader = loaderIn(item->mc_cost)) loadImge(*loader, data.needItemData.icon);
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(item->mc_imageBg)) bg->loadImg(data.heroImageBg);
    engine::ui::Component* slots[] = {item->mc_heroImage0, item->mc_heroImage1, item->mc_heroImage2,
                                      item->mc_heroImage3, item->mc_heroImage4};
    // Stops at the shorter of the five slots and the figures; slots beyond the figures are left
    // untouched, as the layout page is chosen from the same count.
    for (std::size_t i = 0; i < 5 && i < data.heroImages.size(); ++i) {
        if (!slots[i]) continue;
        const auto& figure = data.heroImages[i];
        if (auto* loader = loaderIn(slots[i])) loadImge(*loader, figure.heroImage);
        slots[i]->setGrayed(!figure.hased);
        slots[i]->setX(slots[i]->x() - static_cast<float>(figure.offset));
    }
    if (item->btn_uplevel) {
        item->btn_uplevel->setData(data);
        engine::runtime::Weak<HeroHaloView> self(this);
        // The handler keeps its own copy of the entry, because the reference passed to this method
        // need not outlive the call.
        item->btn_uplevel->onClick().set([self, data](engine::ui::EventContext&) {
            if (self && self->onClickUp) self->onClickUp(data);
        });
    }
}

void HeroHaloView::onClickCB(const HeroHaloCxtData::HaloCxtData& entry) {
    SCRIPT_HOOK(HeroHaloView, onClickCB, entry);
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!contextData || !windows) return;
    // The cost check uses the amounts from when the row was rendered. If it fails, no request is
    // sent.
    if (windows->hasEngoughItem(entry.needItemData.itemId, entry.needItemData.needNum, true, {}))
        contextData->UpHeroHaloReq(entry.haloId);
}

void HeroHaloView::onCloseClick() {
    SCRIPT_HOOK(HeroHaloView, onCloseClick);
    engine::runtime::Weak<HeroHaloView> self(this);
    // Destruction is handed to HideWindow as a callback instead of being run here.
    if (auto* center = vell::ui::UICenterMasterManager::Instance())
        center->HideWindow(static_cast<int>(ViewType::HeroHalo), [self] {
            if (self) self->DestroyWindow();
        });
}

void HeroHaloView::DestroyWindow() {
    SCRIPT_HOOK(HeroHaloView, DestroyWindow);
    // The effect is removed by type, since it belongs to the effect manager and not to this
    // window. The model is disposed after the base teardown and then released, so a second call
    // finds none.
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::HeroHaloUpLevel);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
