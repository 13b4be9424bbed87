/*
 * Drives four panels of the hero info window: base values, talents, skills and pets. Each
 * controller registers for one property key of HeroInfoViewCxtData while it is being constructed,
 * and its onChanged repaints the panel whenever a new model value arrives. Clicks open other
 * windows through UIMgr or, for showing a pet, send a request through the model. The listeners
 * hold a plain `this`, so dispose has to drop the registration before the controller goes away.
 */
#include "game/heroes/HeroInfoPanels.h"

#include <optional>
#include <string>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/HeroDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using Info = HeroInfoViewCxtData;

HeroInfoDefaultView::HeroInfoDefaultView(Bnd::game::UIHeroDefaultnfoView* binding)
    : BaiscViewController(binding) {
    initData({});
    initUI();
    initEvent();
}

HeroInfoDefaultView::~HeroInfoDefaultView() {
    vell::core::DebugTool::Log("HeroInfoDefaultView");
}

void HeroInfoDefaultView::initUI() {
    SCRIPT_HOOK(HeroInfoDefaultView, initUI);
    // The returned handle keeps the subscription, unlike the other panels, which register through
    // bindProperty. dispose gives it up by assigning an empty handle.
    modelChanged_ = Info::DefaultEntry::onProperValueChanged(
        Info::kDefaultKey,
        [this](const Data& last, const Data& current, bool first) { onChanged(last, current, first); });
}

void HeroInfoDefaultView::onChanged(const Data& lastValue, const Data& value, bool isFirst) {
    SCRIPT_HOOK(HeroInfoDefaultView, onChanged, lastValue, value, isFirst);
    // An empty value leaves the last painted hero in place instead of blanking the panel.
    if (!value || !ui) return;
    // True only when the hero painted last is the same one. Starting from 0, hero 7 gives false, a
    // second update of hero 7 gives true, and a change to hero 8 gives false. The old id must be
    // compared before the next line overwrites it.
    const bool same = lastHeroID != 0 && lastHeroID == value->heroId;
    lastHeroID = value->heroId;
    GameTool::setOptionalLabel(ui->txt_label1, value->txtLabel1);
    GameTool::setOptionalLabel(ui->txt_label2, value->txtLabel2);
    GameTool::setOptionalLabel(ui->txt_label3, value->txtLabel3);
    GameTool::setOptionalLabel(ui->txt_label4, value->txtLabel4);
    GameTool::setOptionalLabel(ui->txt_label5, value->txtLabel5);
    GameTool::setOptionalLabel(ui->txt_label6, value->txtLabel6);
    GameTool::setOptionalLabel(ui->txt_label7, value->txtLabel7);
    GameTool::setOptionalLabel(ui->txt_label8, value->txtLabel8);
    GameTool::setOptionalLabel(ui->txt_label9, value->txtLabel9);
    if (ui->txt_value1) GameTool::setTextValue(*ui->txt_value1, value->txtValue1, same);
    if (ui->txt_value2) {
        GameTool::setTextValue(*ui->txt_value2, value->txtValue2, same);
        GameTool::setTextLabel(*ui->txt_value2, value->txtLabel10);
    }
    if (ui->txt_value3) GameTool::setTextValue(*ui->txt_value3, value->txtValue3, same);
    if (ui->txt_value4) GameTool::setTextValue(*ui->txt_value4, value->txtValue4, same);
    if (ui->txt_value6) GameTool::setTextValue(*ui->txt_value6, value->txtValue6, same);
    GameTool::setOptionalValue(ui->txt_value5, value->txtValue5);
    if (ui->item_loaderimg) loadImge(*ui->item_loaderimg, value->itemImg);
    if (ui->progress_exp) ui->progress_exp->setValue(value->progress1);
    if (ui->status) ui->status->setSelectedIndex(static_cast<int>(value->status));
    if (ui->btn_upGrade) ui->btn_upGrade->setTitle(value->buttonLabel);
    // Runs once now so that the cost text and the model's `quick` flag match the switch as it
    // stands; the handler below repeats it when the switch moves.
    showModel(value);
    if (ui->cUpGradeModel) {
        // The handler sits on a UI control that can outlive the model value. A weak pointer keeps
        // it from holding a replaced model alive.
        std::weak_ptr<Info::HeroBaseInfoCxtData> weak = value;
        ui->cUpGradeModel->onChanged().set([this, weak](engine::ui::EventContext&) {
            if (auto v = weak.lock()) showModel(v);
        });
    }
}

// Page 1 of the switch selects txtValue8, any other page or a missing switch txtValue7. The choice
// is written back into the shared model as `quick`, so its other users see the mode chosen here.
// Needs a model and a bound `ui`; onChanged checks both before calling.
void HeroInfoDefaultView::showModel(const Data& value) {
    SCRIPT_HOOK(HeroInfoDefaultView, showModel, value);
    const bool ten = ui->cUpGradeModel && ui->cUpGradeModel->selectedIndex() == 1;
    GameTool::setOptionalValue(ui->txt_value7, ten ? value->txtValue8 : value->txtValue7);
    value->quick = ten;
}

void HeroInfoDefaultView::dispose() {
    SCRIPT_HOOK(HeroInfoDefaultView, dispose);
    // The subscription goes first so that no update can repaint a panel being torn down. The
    // switch handler is cleared while `ui` is still at hand, since it captures `this` as well.
    modelChanged_ = {};
    if (ui && ui->cUpGradeModel) ui->cUpGradeModel->onChanged().clear();
    BaiscViewController::dispose();
}

HeroInfoTalentView::HeroInfoTalentView(Bnd::game::UIHeroTalentView* binding) : BaiscViewController(binding) {
    initData({});
    initUI();
    initEvent();
}

void HeroInfoTalentView::initUI() {
    SCRIPT_HOOK(HeroInfoTalentView, initUI);
    // The key given here must be the one dispose unbinds, or the listener would stay behind with a
    // dangling `this`.
    bindProperty<Data>(Info::kTalentKey, [this](const Data& last, const Data& current, bool first) {
        onChanged(last, current, first);
    });
}

void HeroInfoTalentView::onChanged(const Data& lastValue, const Data& value, bool isFirst) {
    SCRIPT_HOOK(HeroInfoTalentView, onChanged, lastValue, value, isFirst);
    if (!value || !ui) return;
    if (ui->txt_title) {
        GameTool::setTextValue(*ui->txt_title, value->title);
        GameTool::setTextLevel(*ui->txt_title, value->talenValue);
    }
    if (ui->list_info)
        GameTool::setList<TalentInfoCxtData, Bnd::game::UITalentMc>(
            *ui->list_info, std::make_shared<const std::vector<TalentInfoCxtData>>(value->listData),
            [this](int32_t i, Bnd::game::UITalentMc* item, auto info) { onItemRender(i, item, info); });
}

void HeroInfoTalentView::onItemRender(int idex, Bnd::game::UITalentMc* item, const TalentInfoCxtData& info) {
    SCRIPT_HOOK(HeroInfoTalentView, onItemRender, idex, item, info);
    if (!item) return;
    // The star count is used directly as the page of the star control.
    if (item->heroStarMc && item->heroStarMc->cLevel) item->heroStarMc->cLevel->setSelectedIndex(info.star);
    if (item->txt_value1) {
        GameTool::setTextValue(*item->txt_value1, info.name);
        GameTool::setTextLevel(*item->txt_value1, std::to_string(info.level));
    }
    if (item->txt_value2) {
        GameTool::setTextValue(*item->txt_value2, info.typeName);
        GameTool::setTextLevel(*item->txt_value2, info.point);
    }
    if (item->mcRed) item->mcRed->setVisible(info.redPoint);
    if (auto* loader = loaderIn(item->mc_item)) loadImge(*loader, info.icon);
    item->setData(info);
    // The row is named after the talent's id, not its place in the list, so the name stays with
    // the talent when the order changes.
    item->setName(std::to_string(info.id));
    // `info` is captured by value because the reference belongs to the render call, while the
    // click comes later.
    item->onClick().set([this, info](engine::ui::EventContext&) { onClickCallBack(info); });
}

void HeroInfoTalentView::onClickCallBack(const TalentInfoCxtData& info) {
    SCRIPT_HOOK(HeroInfoTalentView, onClickCallBack, info);
    auto* heroes = HeroDataMgr::getInstance();
    // Ownership is tested at the click and not when the row is drawn, so a hero gained while the
    // panel is open leads to the talent window without a repaint. For a hero not owned a tip asks
    // the player to unlock it first.
    if (heroes && heroes->getHeroById(info.heroId)) {
        if (auto* mgr = vell::ui::UIMgr::getInstance())
            showHeroTalentView(*mgr, info.heroId, info.pos, info.id);
    } else if (auto* mgr = vell::ui::UIMgr::getInstance()) {
        mgr->showTipBox("请先解锁该人才!", nullptr);
    }
}

void HeroInfoTalentView::dispose() {
    SCRIPT_HOOK(HeroInfoTalentView, dispose);
    // Ends the updates before the base class lets go of the rest.
    unBindProperty(Info::kTalentKey);
    BaiscViewController::dispose();
}

HeroInfoSkillView::HeroInfoSkillView(Bnd::game::UIHeroSkillView* binding) : BaiscViewController(binding) {
    initData({});
    initUI();
    initEvent();
}

void HeroInfoSkillView::initUI() {
    SCRIPT_HOOK(HeroInfoSkillView, initUI);
    bindProperty<Data>(Info::kSkillKey, [this](const Data& last, const Data& current, bool first) {
        onChanged(last, current, first);
    });
}

void HeroInfoSkillView::onChanged(const Data& lastValue, const Data& value, bool isFirst) {
    SCRIPT_HOOK(HeroInfoSkillView, onChanged, lastValue, value, isFirst);
    if (!value || !ui) return;
    // Must be stored before anything is drawn: onDisplayUI and onItemRender read the labels from
    // `cxtData`, not from an argument, and return early without it.
    cxtData = value;
    onDisplayUI();
    auto* mc = ui->mc;
    if (!mc) return;
    if (mc->btn_give) {
        mc->btn_give->setTitle(value->buttonLabel);
        // The id is copied out so that the handler depends on neither this controller nor the
        // model.
        const std::int32_t heroId = value->heroId;
        mc->btn_give->onClick().set([heroId](engine::ui::EventContext&) {
            if (auto* mgr = vell::ui::UIMgr::getInstance()) showHeroIntimacyGiveToView(*mgr, heroId);
        });
    }
    if (mc->list_info) {
        GameTool::setList<Info::SkillInfoCxtData, Bnd::game::UISkillItem>(
            *mc->list_info, std::make_shared<const std::vector<Info::SkillInfoCxtData>>(value->listData),
            [this](int32_t i, Bnd::game::UISkillItem* item, auto info) { onItemRender(i, item, info); });
        // Fitted to its skills, but no lower than the give button under it: the rest scrolls.
        auto& list = *mc->list_info;
        list.resizeToFit(static_cast<int>(value->listData.size()));
        // The room ends at the give button, or at the container's height when there is none. With
        // the list at y 100 and the button at y 500 it is 400, so a list of 620 is cut to 400 and
        // one of 250 is left alone.
        const float room = (mc->btn_give ? mc->btn_give->y() : mc->height()) - list.y();
        if (room > 0 && list.height() > room) list.setHeight(room);
    }
    if (mc->img_progress) mc->img_progress->setFillAmount(value->intimacyProgress);
    GameTool::setOptionalLabel(mc->txt_exp, value->intimacyProgressLabel);
}

// Paints the headings alone, from the stored model. Before the first value arrives it does
// nothing.
void HeroInfoSkillView::onDisplayUI() {
    SCRIPT_HOOK(HeroInfoSkillView, onDisplayUI);
    if (!cxtData || !ui) return;
    if (ui->txt_title) {
        GameTool::setTextValue(*ui->txt_title, cxtData->heroIntimate, true);
        GameTool::setTextLabel(*ui->txt_title, cxtData->titleLabel);
    }
    if (ui->mc) GameTool::setOptionalLabel(ui->mc->txt_title, cxtData->titleLabel2);
}

void HeroInfoSkillView::onItemRender(int idex, Bnd::game::UISkillItem* item,
                                     const Info::SkillInfoCxtData& info) {
    SCRIPT_HOOK(HeroInfoSkillView, onItemRender, idex, item, info);
    if (!item || !cxtData) return;
    if (item->cLock) item->cLock->setSelectedIndex(info.isLock ? 1 : 0);
    if (item->txt_value1) {
        GameTool::setTextValue(*item->txt_value1, info.name);
        GameTool::setTextLevel(*item->txt_value1, std::to_string(info.level));
    }
    if (item->txt_value2) {
        // The label is the unlock condition for a locked skill and the shared fashion caption for
        // an open one; the value beside it is set in both cases.
        GameTool::setTextLabel(*item->txt_value2, info.isLock ? info.unlockDes : cxtData->fashionLabel);
        GameTool::setTextValue(*item->txt_value2, info.fashion);
    }
    if (item->mcRed) item->mcRed->setVisible(info.redPoint);
    if (auto* loader = loaderIn(item->mc_item)) loadImge(*loader, info.image);
    item->setData(info);
    item->onClick().set([this, info](engine::ui::EventContext&) { onClickCallback(info); });
}

// A locked skill opens the same window as an open one. Its unlock text is passed along in that
// case, and an empty optional otherwise, so the presence of the text is what tells the two apart.
void HeroInfoSkillView::onClickCallback(const Info::SkillInfoCxtData& info) {
    SCRIPT_HOOK(HeroInfoSkillView, onClickCallback, info);
    auto* mgr = vell::ui::UIMgr::getInstance();
    if (!mgr || !cxtData) return;
    showHeroSkillLevelUp(*mgr, cxtData->heroId, info.skillID,
                         info.isLock ? std::optional<std::string>(info.unlockDes) : std::nullopt);
}

void HeroInfoSkillView::dispose() {
    SCRIPT_HOOK(HeroInfoSkillView, dispose);
    unBindProperty(Info::kSkillKey);
    // Rows still on screen keep their click handlers, but onClickCallback returns once the model
    // is gone.
    cxtData.reset();
    BaiscViewController::dispose();
}

// The bound object is the list of pet lines itself, not a panel around it, so `ui` is passed
// straight to setList.
HeroInfoPetView::HeroInfoPetView(engine::ui::List* binding) : BaiscViewController(binding) {
    initData({});
    initUI();
    initEvent();
}

void HeroInfoPetView::initUI() {
    SCRIPT_HOOK(HeroInfoPetView, initUI);
    bindProperty<Data>(Info::kPetKey, [this](const Data& last, const Data& current, bool first) {
        onChanged(last, current, first);
    });
}

void HeroInfoPetView::onChanged(const Data& lastValue, const Data& value, bool isFirst) {
    SCRIPT_HOOK(HeroInfoPetView, onChanged, lastValue, value, isFirst);
    if (!value || !ui) return;
    cxtData = value;
    // The selection is dropped along with the old data, because a card may now stand for another
    // slot. No call to setUnSelected is needed: onItemLineRender puts each line it draws back to
    // page 0.
    currentItem = {};
    GameTool::setList<Info::HeroPetLineCxtData, Bnd::game::UIHeroPetLineItem>(
        *ui, std::make_shared<const std::vector<Info::HeroPetLineCxtData>>(value->listData),
        [this](int32_t i, Bnd::game::UIHeroPetLineItem* item, auto line) {
            onItemLineRender(i, item, line);
        });
}

void HeroInfoPetView::onItemLineRender(int idex, Bnd::game::UIHeroPetLineItem* item,
                                       const Info::HeroPetLineCxtData& info) {
    SCRIPT_HOOK(HeroInfoPetView, onItemLineRender, idex, item, info);
    if (!item || !cxtData) return;
    // Page 0 is the line without a selected card; setSelected switches it to page 1.
    if (item->cStatus) item->cStatus->setSelectedIndex(0);
    if (item->list_pets)
        GameTool::setList<Slot, Bnd::game::UIHeroPetSlotItem>(
            *item->list_pets, std::make_shared<const std::vector<Slot>>(info.list),
            [this](int32_t i, Bnd::game::UIHeroPetSlotItem* slot, auto data) {
                onItemRender(i, slot, data);
            });
    // Only the captions are set here. The button actions depend on the chosen card and are
    // attached in setSelected.
    if (auto* bar = item->mc_tab) {
        if (bar->btn_upGrade) bar->btn_upGrade->setTitle(cxtData->buttonLabel1);
        if (bar->btn_instea) bar->btn_instea->setTitle(cxtData->buttonLabel2);
        if (bar->btn_show) bar->btn_show->setTitle(cxtData->buttonLabel3);
        if (bar->btn_putoff) bar->btn_putoff->setTitle(cxtData->buttonLabel4);
    }
    item->setName(std::to_string(idex));
}

// Draws one slot card and decides what its click does. An empty image or tip is skipped, which
// leaves whatever the card already holds.
void HeroInfoPetView::onItemRender(int index, Bnd::game::UIHeroPetSlotItem* item, const Slot& data) {
    SCRIPT_HOOK(HeroInfoPetView, onItemRender, index, item, data);
    if (!item) return;
    vell::core::DebugTool::Log("(int)data.status==" + std::to_string(static_cast<int>(data.status)));
    if (item->status) item->status->setSelectedIndex(static_cast<int>(data.status));
    if (item->cType) item->cType->setSelectedIndex(static_cast<int>(data.type));
    if (!data.image.empty())
        if (auto* loader = loaderIn(item->mc_pet)) loadImge(*loader, data.image);
    if (!data.tips.empty() && item->txt_tip) GameTool::setTextLabel(*item->txt_tip, data.tips);
    // Rare pets use a level field of their own and a star control; the other types write to
    // txt_level.
    if (data.type == PetType::Rare) {
        if (item->txt_level2) item->txt_level2->setText(data.level);
        if (item->mc_star && item->mc_star->cLevel) item->mc_star->cLevel->setSelectedIndex(data.star);
    } else if (item->txt_level) {
        GameTool::setTextLabel(*item->txt_level, data.level);
    }
    // Comes after the general tip and writes to the same field, so on a locked slot the unlock
    // condition wins.
    if (data.status == Info::SlotStatus::LOCK && item->txt_tip)
        GameTool::setTextLabel(*item->txt_tip, data.unlockDes);
    // The handler is stored on the card itself, so it refers back to it weakly and returns when
    // the card is gone.
    engine::runtime::Weak<Bnd::game::UIHeroPetSlotItem> card(item);
    item->onClick().set([this, card, data](engine::ui::EventContext&) {
        auto* self = card.get();
        if (!self) return;
        // An ADD slot toggles the selection of its card and opens no window at once. Any other
        // slot first closes the current selection; then UNLOCK opens the equip window for its
        // position, and the remaining states show the unlock text.
        if (data.status == Info::SlotStatus::ADD) {
            setSelected(*self, data);
            return;
        }
        if (auto* selected = currentItem.get()) setUnSelected(*selected);
        currentItem = {};
        auto* mgr = vell::ui::UIMgr::getInstance();
        if (!mgr) return;
        if (data.status == Info::SlotStatus::UNLOCK)
            showHeroPetEquipView(*mgr, cxtData ? cxtData->heroId : 0, data.pos);
        else
            mgr->showMessageBox(data.unlockDes);
    });
    item->setName(std::to_string(index));
}

namespace {

// The pet line a slot card sits in: the card's list, then that list's line.
Bnd::game::UIHeroPetLineItem* lineOf(Bnd::game::UIHeroPetSlotItem& card) {
    // A card outside a list, or a list without a parent, gives null; setSelected and setUnSelected
    // both check for it.
    auto* list = card.parent();
    return list && list->parent() ? Bnd::as<Bnd::game::UIHeroPetLineItem>(list->parent()) : nullptr;
}

}  // namespace

// Makes the card the one selected, or clears the selection when it was already chosen. The action
// bar belongs to the line, not to the card, so its captions and handlers are set anew for each
// selection.
void HeroInfoPetView::setSelected(Bnd::game::UIHeroPetSlotItem& card, const Slot& data) {
    SCRIPT_HOOK(HeroInfoPetView, setSelected, card, data);
    auto* selected = currentItem.get();
    // The old card is closed before the new one is opened. Two cards can share a line, and in the
    // reverse order switching between them would leave that line closed.
    if (selected) setUnSelected(*selected);
    // A second click on the same card ends here: its line was closed just above, and only the
    // reference is left to clear.
    if (selected == &card) {
        currentItem = {};
        return;
    }
    currentItem = engine::runtime::Weak<Bnd::game::UIHeroPetSlotItem>(&card);
    // The bar's handlers read this member when they are clicked, not a copy of their own, so it
    // has to describe the card held in `currentItem`.
    curretnData = data;
    auto* line = lineOf(card);
    if (!line || !cxtData) return;
    // Three columns, with a second set of pages for rare pets: position 4 gives page 1 for other
    // types and page 4 for a rare one.
    if (line->cPos) line->cPos->setSelectedIndex(data.pos % 3 + (data.type == PetType::Rare ? 3 : 0));
    if (line->cStatus) line->cStatus->setSelectedIndex(1);
    auto* bar = line->mc_tab;
    if (!bar) return;
    std::weak_ptr<Info::HeroPetInfoCxtData> model = cxtData;
    // The colour page exists only on this button type, so it is set through the cast, while the
    // caption and click below work on the plain button.
    if (auto* show = Bnd::as<Bnd::common::UIbtn_blue_big>(bar->btn_show)) {
        if (show->colorType) show->colorType->setSelectedIndex(data.isShow ? 2 : 0);
    }
    if (bar->btn_show) {
        bar->btn_show->setTitle(data.isShow ? cxtData->buttonLabel5 : cxtData->buttonLabel3);
        // The same request serves to show and to hide: it carries just the pet's id, and the
        // caption alone differs. The model is held weakly, so a click after it is gone sends
        // nothing.
        bar->btn_show->onClick().set([this, model](engine::ui::EventContext&) {
            if (auto m = model.lock()) m->ChangePetShowReq(curretnData.id);
        });
    }
    if (bar->btn_upGrade) {
        bar->btn_upGrade->setTitle(cxtData->buttonLabel1);
        bar->btn_upGrade->onClick().set([this](engine::ui::EventContext&) {
            if (auto* mgr = vell::ui::UIMgr::getInstance()) showPetStarUpGrade(*mgr, curretnData.id);
        });
    }
    if (bar->btn_putoff) {
        bar->btn_putoff->setTitle(cxtData->buttonLabel4);
        bar->btn_putoff->onClick().set([this](engine::ui::EventContext&) {
            if (auto* mgr = vell::ui::UIMgr::getInstance()) showHeroPetPutOffTipView(*mgr, curretnData.id);
        });
    }
    if (bar->btn_instea) {
        bar->btn_instea->setTitle(cxtData->buttonLabel2);
        // Replacing passes the slot's position rather than the pet's id, to the same equip window
        // that an empty unlocked slot opens.
        bar->btn_instea->onClick().set([this, model](engine::ui::EventContext&) {
            auto m = model.lock();
            auto* mgr = vell::ui::UIMgr::getInstance();
            if (m && mgr) showHeroPetEquipView(*mgr, m->heroId, curretnData.pos);
        });
    }
}

// Closes the card's line but leaves `currentItem` alone; each caller clears or replaces it
// afterwards.
void HeroInfoPetView::setUnSelected(Bnd::game::UIHeroPetSlotItem& card) {
    SCRIPT_HOOK(HeroInfoPetView, setUnSelected, card);
    if (auto* line = lineOf(card); line && line->cStatus) line->cStatus->setSelectedIndex(0);
}

void HeroInfoPetView::dispose() {
    SCRIPT_HOOK(HeroInfoPetView, dispose);
    // The binding is dropped first so that no update can refill the model and selection cleared
    // below. Without the model, setSelected stops before it touches a line's controls.
    unBindProperty(Info::kPetKey);
    cxtData.reset();
    currentItem = {};
    BaiscViewController::dispose();
}
