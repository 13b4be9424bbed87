/*
 * Runs the window that levels up one talent slot of a hero, either with an item at a chance or
 * with talent experience. The model follows the hero record and the bag item; a change of either
 * one rebuilds all display values in update, which then asks for a redraw. The view draws from the
 * model alone and sends a tapped row back to it as a request. Replies start an effect.
 */
#include "game/heroes/HeroTalentView.h"

#include <cmath>

#include "content/resources/ResMgr.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/heroes/HeroGrowthEffects.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::GameConfig;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = HeroTalentCxtData;

HeroTalentCxtData::HeroTalentCxtData(std::int32_t heroId, std::int32_t _pos, std::int32_t talentId) {
    initData(heroId, _pos, talentId);
}

HeroTalentCxtData::~HeroTalentCxtData() {
    vell::core::DebugTool::Log("~HeroTalentCxtData============");
}

// The slot is found by hero and pos; the talent id is stored but takes no part in the lookup. Ends
// by subscribing, so the ids and itemData must be set before that.
void HeroTalentCxtData::initData(std::int32_t heroId, std::int32_t _pos, std::int32_t talentId) {
    SCRIPT_HOOK(HeroTalentCxtData, initData, heroId, _pos, talentId);
    heroID = heroId;
    pos = _pos;
    m_talentId = talentId;
    title = Language::getText("hero_txt_zzsj");
    title2 = Language::getText("hero_txt_sjtj2");
    fullLabel = Language::getText("hero_txt_ymj");
    buttonLabel = Language::getText("hero_btn_sj");
    auto* heroes = HeroDataMgr::getInstance();
    const auto hero = heroes ? heroes->getHeroById(heroId) : nullptr;
    const auto* talent = hero ? talentAt(*hero, pos) : nullptr;
    const auto* row = talent ? HeroDataMgr::getHeroTalentData(talent->talentid()) : nullptr;
    const auto* type = row ? HeroDataMgr::getHeroTalentTypeData(row->talent_type()) : nullptr;
    auto* bag = BagDataMgr::getInstance();
    // The item to follow is found through a chain: slot, talent row, talent type row, needed item.
    // Any missing link leaves itemData as it was.
    if (type && bag) itemData = bag->getItemData(type->need_item());
    if (!itemData) {
        vell::core::DebugTool::LogError("talent window: hero " + std::to_string(heroId) +
                                        " has no talent slot " + std::to_string(pos) + " with a talent item");
        // An empty record stands in, so the item fields can be read without a null case.
        // OnUIEnable skips the item subscription when the id is 0.
        itemData = std::make_shared<ItemData>();
    }
    OnUIEnable();
}

// Follows two sources, as the experience is in the hero record and the item count is in the bag.
// The property keys are built from heroID and itemData, so both must be set first.
void HeroTalentCxtData::OnUIEnable() {
    SCRIPT_HOOK(HeroTalentCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    followHeroRecord(*this, heroID, [this](const HeroData& hero) {
        // Keeps a parsed copy of its own, so that a later change of the item alone can run update
        // again without a new hero record.
        curHeroData = HeroData::parse(hero.data);
        update(*curHeroData);
    });
    if (!itemData || itemData->itemId() == 0) return;
    addPropertyChange<std::shared_ptr<ItemData>>(
        std::string(BagDataMgr::kItemKey) + std::to_string(itemData->itemId()),
        [this](const std::shared_ptr<ItemData>&, const std::shared_ptr<ItemData>& current, bool) {
            // A null record is ignored and the last known item stays. Until a hero record has
            // arrived there is nothing to recompute.
            if (!current) return;
            itemData = current;
            if (curHeroData) update(*curHeroData);
        });
}

// Derives every display value from the hero record plus itemData and rebuilds both cost rows from
// scratch, so it can run any number of times.
void HeroTalentCxtData::update(const HeroData& hd) {
    SCRIPT_HOOK(HeroTalentCxtData, update, hd);
    const auto* talent = talentAt(hd, pos);
    const auto* T = talent ? HeroDataMgr::getHeroTalentData(talent->talentid()) : nullptr;
    const auto* Y = T ? HeroDataMgr::getHeroTalentTypeData(T->talent_type()) : nullptr;
    const auto* U = T ? HeroDataMgr::getHeroTalentUpGradeData(T->star()) : nullptr;
    // Checked before any field is written: when a row is missing, the window keeps its former
    // values as a whole instead of a mix of old and new.
    if (!T || !Y || !U) {
        vell::core::DebugTool::LogError("talent window: no talent rows for hero " + std::to_string(heroID) +
                                        " slot " + std::to_string(pos));
        return;
    }
    const auto* I = BagDataMgr::getConfig(Y->need_item());
    talentType = vellGameData::realName(*Y);
    // Two caps are compared: the one at the hero's present star, and the one from the row just
    // below getMaxStarNum(), which ends the upgrades for good. A missing row counts as a cap of 0.
    const auto* now = HeroDataMgr::getHeroUpGradeStarData(hd.data.starlevel());
    const auto* top = HeroDataMgr::getHeroUpGradeStarData(HeroDataMgr::getMaxStarNum() - 1);
    const int capNow = now ? now->max_talent_level() : 0;
    const int capTop = top ? top->max_talent_level() : 0;
    const int level = talent->level();
    // With a present cap of 20, level 19 gives Not and level 20 gives Is, which turns the upgrade
    // button off until the hero gains a star.
    heroStarLimit = level < capNow ? HeroStarLimit::Not : HeroStarLimit::Is;
    uiType = level >= capTop ? UIType::FUll : UIType::NoFull;
    // This is the star of the talent, not of the hero. It also selects the upgrade row and goes
    // into the effect.
    starLevel = T->star();
    icon = ResMgr::getAssetsPath(ResIconType::HeroTalentIcon, T->icon());
    name = vellGameData::realName(*T);
    txt_value1 = std::to_string(level);
    // The even-numbered values describe the next level: at level 12, txt_value1 is "12" and
    // txt_value2 is "13".
    txt_value2 = std::to_string(level + 1);
    const auto valueCaption = Language::getText("hero_talent_type_name_2") + ":";
    txt_value3 = valueCaption + std::to_string(HeroDataMgr::getTalentValue(starLevel, level));
    txt_value4 = valueCaption + std::to_string(HeroDataMgr::getTalentValue(starLevel, level + 1));

    // The list always gets two rows in this order, item then experience. The order matters because
    // getButton finds a row by its index.
    talentCxtData.clear();
    const std::int64_t have = itemData ? itemData->itemNums() : 0;
    const std::int64_t need = GameConfig::TalentNeedItemNum();
    TalentCxtData item;
    item.itemId = itemData ? itemData->itemId() : 0;
    item.icon = ResMgr::getAssetsPath(ResIconType::ItemIcon, std::to_string(Y->need_item()));
    item.quality = I ? I->quality() : 0;
    item.label1 = I ? vellGameData::realName(*I) : std::string();
    item.label2 = Language::getText("hero_txt_sjgl");
    item.value1 = costLine(have, need, "(", ")");
    // The chance as a whole percent, rounded up: a ratio of 0.251 gives 25.1 and shows as 26.
    item.value2 =
        std::to_string(static_cast<int>(std::ceil(U->upgrade_chance_value() / GameConfig::Rate() * 100)));
    item.type = TalentUpLevelType::Item;
    item.status = have < need ? TalentUpLevelStatus::NotEnough : TalentUpLevelStatus::Enough;
    talentCxtData.push_back(item);

    TalentCxtData exp;
    exp.itemId = GameConfig::heroTalentExpItemID();
    exp.icon =
        ResMgr::getAssetsPath(ResIconType::ItemIcon, std::to_string(GameConfig::heroTalentExpItemID()));
    // The experience row borrows the quality of the item row, so both rows show the same frame
    // page.
    exp.quality = item.quality;
    exp.label1 = Language::getText("hero_txt_zzjy");
    exp.label2 = item.label2;
    exp.value1 = costLine(hd.data.talentexp(), U->need_talent_exp(), "(", ")");
    // The experience row shows a fixed 100; only the item row reads its chance from the table.
    exp.value2 = "100";
    exp.type = TalentUpLevelType::Exp;
    exp.status = hd.data.talentexp() < U->need_talent_exp() ? TalentUpLevelStatus::NotEnough
                                                            : TalentUpLevelStatus::Enough;
    talentCxtData.push_back(exp);
    // Comes last, so the redraw finds both rows and all texts complete.
    reDrawUI();
}

// The choice between the two costs travels as one flag: true spends the item, false the talent
// experience.
void HeroTalentCxtData::UpHeroTalentReq(TalentUpLevelType type) {
    SCRIPT_HOOK(HeroTalentCxtData, UpHeroTalentReq, type);
    moraline::UpHeroTalentReq req;
    req.set_heroid(heroID);
    req.set_pos(pos);
    req.set_useitem(type == TalentUpLevelType::Item);
    sendMsg(ProtoColID::S_UP_TALENT_APTITUDE, playerID(), &req, true);
}

// A ret other than 0 ends here without an effect. With ret 0 the attempt itself may still have
// failed, which success reports, since the item route works at a chance.
void HeroTalentCxtData::UpHeroTalentResp(const moraline::UpHeroTalentResp& reply) {
    SCRIPT_HOOK(HeroTalentCxtData, UpHeroTalentResp, reply);
    if (reply.ret() != 0) return;
    if (reply.success()) {
        showHeroTalentUpLevel(0, talentType, starLevel);
        return;
    }
    // The first argument tells the two outcomes apart, 0 for success and 1 for failure. After a
    // failure the hero's entry is also told to freshData, if there is one.
    showHeroTalentUpLevel(1, talentType, starLevel);
    const auto key = std::string(HeroDataMgr::kHeroKey) + std::to_string(heroID);
    if (auto entry = HeroDataMgr::HeroEntry::getProperty(key)) entry->freshData();
}

void HeroTalentCxtData::dispose() {
    SCRIPT_HOOK(HeroTalentCxtData, dispose);
    talentCxtData.clear();
    BaseWindowContextData::dispose();
}

// One table for all instances, made on the first call. The name given here must stay equal to that
// of the reply handler.
const vell::core::MethodTable& HeroTalentCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("UpHeroTalentResp", &HeroTalentCxtData::UpHeroTalentResp)});
    return table;
}

void HeroTalentView::SetWindowId() {
    SCRIPT_HOOK(HeroTalentView, SetWindowId);
    setID(ViewType::HeroTalent);
}

void HeroTalentView::InitWindowData() {
    SCRIPT_HOOK(HeroTalentView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroTalentUI";
    BasicMotionUIView::InitWindowData();
}

// Takes over a new model only if its type fits, and disposes the old one only if it is a different
// object. Drawing comes before the base call, so the widgets are filled when the window is shown.
void HeroTalentView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroTalentView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<Model>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (auto* ui = view(); ui && ui->btn_close) {
        engine::runtime::Weak<HeroTalentView> self(this);
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

// Can be run again at any time, as it only copies model values into widgets. Without UI or model
// it does nothing.
void HeroTalentView::onDisplayUI() {
    SCRIPT_HOOK(HeroTalentView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    if (ui->status) ui->status->setSelectedIndex(static_cast<int>(m.uiType));
    if (ui->mc_star) {
        if (ui->mc_star->cLevel) ui->mc_star->cLevel->setSelectedIndex(m.starLevel);
        // The width grows by 33 per star while the height is kept: 3 stars give 99.
        ui->mc_star->setSize(m.starLevel * 33.0f, ui->mc_star->height());
    }
    if (auto* loader = loaderIn(ui->mc_item)) loadImge(*loader, m.icon);
    setChildText(ui->mc_title, "txt_title", m.title);
    GameTool::setOptionalValue(ui->txt_title, m.title2);
    GameTool::setOptionalValue(ui->txt_name, m.name);
    GameTool::setOptionalValue(ui->txt_value1, m.txt_value1);
    GameTool::setOptionalValue(ui->txt_value2, m.txt_value2);
    GameTool::setOptionalValue(ui->txt_value3, m.txt_value3);
    GameTool::setOptionalValue(ui->txt_value4, m.txt_value4);
    if (!ui->list_items) return;
    engine::runtime::Weak<HeroTalentView> self(this);
    // The list works on a copy, because update clears and refills talentCxtData in place.
    GameTool::setList<Model::TalentCxtData, Bnd::game::UIUpLevelTalentItem>(
        *ui->list_items, std::make_shared<const std::vector<Model::TalentCxtData>>(m.talentCxtData),
        [self](int32_t index, Bnd::game::UIUpLevelTalentItem* item, auto entry) {
            // The renderer reads the model when it runs, not when it was set, so the view and its
            // contextData are both tested again.
            if (!item || !self || !self->contextData) return;
            const auto& model = *self->contextData;
            // Three controllers with separate meanings: status1 whether this row can be paid,
            // status2 whether the talent is at its top level, status3 whether the hero's star
            // holds it back. The enum values serve as page numbers.
            if (item->status1) item->status1->setSelectedIndex(static_cast<int>(entry.status));
            if (item->status2) item->status2->setSelectedIndex(static_cast<int>(model.uiType));
            if (item->status3) item->status3->setSelectedIndex(static_cast<int>(model.heroStarLimit));
            GameTool::setOptionalLabel(item->txt_label1, entry.label1);
            GameTool::setOptionalLabel(item->txt_label2, entry.label2);
            GameTool::setOptionalValue(item->txt_value1, entry.value1);
            GameTool::setOptionalValue(item->txt_value2, entry.value2);
            GameTool::setOptionalLabel(item->txt_label3, model.fullLabel);
            if (auto* loader = loaderIn(item->mc_item)) self->loadImge(*loader, entry.icon);
            if (auto* quality = item->mc_item ? item->mc_item->getController("quality") : nullptr)
                quality->setSelectedIndex(entry.quality);
            if (item->btn_uplevel) {
                item->btn_uplevel->setTitle(model.buttonLabel);
                // Only the star limit disables the button. A row that cannot be paid stays
                // clickable, so that onClickCallBack can run the item check.
                item->btn_uplevel->setEnabled(model.heroStarLimit == Model::HeroStarLimit::Not);
                item->btn_uplevel->setData(entry);
                item->btn_uplevel->onClick().set([self, entry](engine::ui::EventContext&) {
                    if (self) self->onClickCallBack(entry);
                });
            }
            item->setData(entry);
            // getButton looks rows up by this name, so it must stay the plain index.
            item->setName(std::to_string(index));
        });
    ui->list_items->resizeToFit(static_cast<int>(m.talentCxtData.size()));
}

// Works on the entry captured when the row was drawn. An Enough row goes straight to the request;
// a NotEnough row gets there only if hasEngoughItem returns true.
void HeroTalentView::onClickCallBack(const HeroTalentCxtData::TalentCxtData& entry) {
    SCRIPT_HOOK(HeroTalentView, onClickCallBack, entry);
    if (!contextData) return;
    if (entry.status == Model::TalentUpLevelStatus::NotEnough) {
        auto* ui = vell::ui::UIMgr::getInstance();
        if (!ui || !ui->hasEngoughItem(entry.itemId, "1", true, {})) return;
    }
    contextData->UpHeroTalentReq(entry.type);
}

void HeroTalentView::onCloseClick() {
    SCRIPT_HOOK(HeroTalentView, onCloseClick);
    engine::runtime::Weak<HeroTalentView> self(this);
    if (auto* ui = vell::ui::UIMgr::getInstance())
        ui->HideWindow(ViewType::HeroTalent, [self] {
            if (self) self->DestroyWindow();
        });
}

// The effect is removed here and in DestroyWindow, so it does not stay on screen whichever of the
// two runs first.
void HeroTalentView::hide() {
    SCRIPT_HOOK(HeroTalentView, hide);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::HeroTalentUpLevel);
    BasicMotionUIView::hide();
}

// Names that guideItemIndex does not map to an index go to the base class. For the rest the result
// is the whole list row, not the button inside it.
engine::ui::UiObject* HeroTalentView::getButton(const std::string& name) const {
    SCRIPT_HOOK(HeroTalentView, getButton, name);
    const auto index = guideItemIndex(name);
    if (!index) return BasicMotionUIView::getButton(name);
    auto* ui = view();
    // Index 0 is the item row and 1 the experience row, found by the names set in onDisplayUI. A
    // negative index or a missing list gives null.
    return ui && ui->list_items && *index >= 0 ? ui->list_items->getChild(std::to_string(*index)) : nullptr;
}

// The model is disposed after the base class has taken down the window. Resetting contextData
// makes later clicks and row renders return early.
void HeroTalentView::DestroyWindow() {
    SCRIPT_HOOK(HeroTalentView, DestroyWindow);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::HeroTalentUpLevel);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
