/*
 * Runs the star-up of one held pet and shows its result. Each model subscribes to the pet's
 * record, and onDataChanged turns that record into texts and star counts, which the views copy
 * into widgets in onDisplayUI. In the star-up window a click sends PetUpStarReq; an answer with
 * code 0 redraws the window and starts the star effect. The result card has a separate model over
 * the same record and sends nothing. The effect draws inside the star-up window, so it needs that
 * window to be open.
 */
#include "game/heroes/PetStarUpGradeView.h"

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/UIEvent.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Widgets.h"
#include "game/heroes/PetDialogViews.h"
#include "model/BagDataMgr.h"
#include "model/PetDataMgr.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/bindings/pet/petBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

using PetEntryValue = std::shared_ptr<const PetData>;

// Subscribes the model to the pet's record; the callback runs at once with the current one.
template <class Model>
void followPet(Model& model, std::int64_t petId) {
    // Stored before subscribing, because the callback runs at once and onDataChanged prints Id
    // when the pet is not held.
    model.Id = petId;
    // The key ends in the pet's id, so the model follows this one pet. The callback captures the
    // model by reference, so the subscription must not outlive it. As initData runs in the
    // constructors, the first onDataChanged happens while the model is still being built and may
    // rely only on members that are already initialized.
    model.template addPropertyChange<PetEntryValue>(
        std::string(PetDataMgr::kPetKey) + std::to_string(petId),
        [&model](const PetEntryValue& last, const PetEntryValue& current, bool first) {
            model.onDataChanged(last, current, first);
        });
}

// The values of the next star, when there is one; false at the top star.
template <class Model>
bool nextStar(Model& model, const PetData& pet, const vellGameData::TC_PET& row, int s) {
    // The next star's bonuses come from the row getNextLevelData returns, read at s + 1: a pet at
    // star 3 gets the values of star 4 and nextStarLevel 4. When hasNext promises a star but that
    // row is missing, the gap is logged and treated like the top star. On false the model is left
    // untouched.
    if (!vellGameData::hasNext(row, s)) return false;
    const auto* next = pet.getNextLevelData();
    if (!next) {
        vell::core::DebugTool::LogError("pet star-up: pet " + std::to_string(pet.data.petid()) +
                                        " has no next row");
        return false;
    }
    model.txt_afterNum = std::to_string(vellGameData::getAddtion(*next, s + 1));
    model.txt_afterPer = percentText(vellGameData::getPercentage_add(*next, s + 1));
    model.nextStarLevel = s + 1;
    return true;
}

// The star count is used directly as the page number, so star 0 selects page 0. A holder that is
// not a star component is skipped.
void setStars(engine::ui::Component* holder, int page) {
    auto* stars = Bnd::as<Bnd::game::UIHeroStarMc>(holder);
    if (stars && stars->cLevel) stars->cLevel->setSelectedIndex(page);
}

void drawSpine(engine::ui::Component* holder, float scale, const std::string& url) {
    if (auto* spine = petFigureOf(holder)) {
        spine->setScale(scale, scale);
        spine->loadSpine(url);
    }
}

void disposeSpine(engine::ui::Component* holder) {
    if (auto* spine = petFigureOf(holder)) spine->dispose(true);
}

}  // namespace

PetUpGradeStarCxtData::PetUpGradeStarCxtData(std::int64_t petId) {
    initData(petId);
}

void PetUpGradeStarCxtData::initData(std::int64_t petId) {
    SCRIPT_HOOK(PetUpGradeStarCxtData, initData, petId);
    txt_title = Language::getText("pet_txt_cwsx");
    txt_btnUp = Language::getText("pet_btn_sx");
    txt_fashionAdd = Language::getText("pet_txt_ssljc");
    txt_fashion = Language::getText("pet_txt_ssl");
    txt_full = Language::getText("hero_txt_ymj");
    followPet(*this, petId);
}

// Recomputes the fields that depend on the record, on the first call and on later changes. It
// writes only to the model; the widgets are filled by the view's onDisplayUI.
void PetUpGradeStarCxtData::onDataChanged(const PetEntryValue& last, const PetEntryValue& current,
                                          bool isFirst) {
    SCRIPT_HOOK(PetUpGradeStarCxtData, onDataChanged, last, current, isFirst);
    const auto* row = current ? current->config() : nullptr;
    // A pet that is not held, or has no table row, leaves the fields from the last good record in
    // place.
    if (!row) {
        vell::core::DebugTool::LogError("pet star-up: pet " + std::to_string(Id) + " is not held");
        return;
    }
    const int s = current->data.star();
    data = PetCxtData::parse(current->data.petno());
    txt_petName = vellGameData::realName(*row);
    txt_quaitly = row->level();
    image = vellGameData::petImage(*row);
    // Kept as written beside the number below, because an entry of "-1" counts as 0 there and the
    // text "+0" alone could not tell the view to hide the bonus.
    fixedEntry = vellGameData::getFixed_add(*row, s);
    txt_fashionNum = "+" + std::to_string(vellGameData::getAddtion(*row, s));
    txt_fashionPer = "+" + percentText(vellGameData::getPercentage_add(*row, s));
    curStarLevel = s;
    // The top star has no further cost, so the method ends before an entry for s + 1 is looked up.
    // The cost text is emptied because an earlier star may have filled it.
    if (!nextStar(*this, *current, *row, s)) {
        isFull = 1;
        txt_needItemNum.clear();
        return;
    }
    // The cost stands in the current row under the star to be reached: a pet at star 2 shows the
    // price of star 3. With 5 of the item in the bag and 10 needed the text is "5/10". The bag is
    // counted when this method runs.
    const auto cost = NeedItemCxtData::parse(vellGameData::getNeedItem(*row, s + 1));
    txt_needItemNum = std::to_string(BagDataMgr::getItemNums(cost.itemId)) + "/" + cost.needNum;
    itemImg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                   std::to_string(cost.itemId));
    isFull = 0;
}

// Changes nothing in the model: the answer arrives in PetUpStarResp, and the new star through the
// pet's record.
void PetUpGradeStarCxtData::PetUpStarReq() {
    SCRIPT_HOOK(PetUpGradeStarCxtData, PetUpStarReq);
    moraline::PetUpStarReq req;
    req.set_petid(Id);
    sendMsg(ProtoColID::S_PET_UP_STAR, playerID(), &req, true);
}

// A nonzero code leaves the window as it is. The message's values are not copied into the model;
// the stars and bonuses come from onDataChanged.
void PetUpGradeStarCxtData::PetUpStarResp(const moraline::PetUpStarResp& msg) {
    SCRIPT_HOOK(PetUpGradeStarCxtData, PetUpStarResp, msg);
    if (msg.ret() != 0) return;
    reDrawUI();
    if (auto* effects = vell::ui::EffectMgr::getInstance()) effects->showPetUpStarEffect();
}

void PetUpGradeStarCxtData::dispose() {
    SCRIPT_HOOK(PetUpGradeStarCxtData, dispose);
    needItemCxtData.clear();
    BaseWindowContextData::dispose();
}

// Adds the answer's handler to the base class's table. The table is built on the first call and
// shared by all models of this class, which works because it holds a member pointer and no object.
const vell::core::MethodTable& PetUpGradeStarCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("PetUpStarResp", &PetUpGradeStarCxtData::PetUpStarResp)});
    return table;
}

PetUpGradeSuccessStarCxtData::PetUpGradeSuccessStarCxtData(std::int64_t petId) {
    initData(petId);
}

void PetUpGradeSuccessStarCxtData::initData(std::int64_t petId) {
    SCRIPT_HOOK(PetUpGradeSuccessStarCxtData, initData, petId);
    txt_upSucess = Language::getText("pet_txt_sxcg");
    txt_fashionAdd = Language::getText("pet_txt_ssljc");
    txt_fashion = Language::getText("pet_txt_ssl");
    followPet(*this, petId);
}

// Reads the record as the star-up model does, but writes the bonuses without a leading plus and
// works out no cost.
void PetUpGradeSuccessStarCxtData::onDataChanged(const PetEntryValue& last, const PetEntryValue& current,
                                                 bool isFirst) {
    SCRIPT_HOOK(PetUpGradeSuccessStarCxtData, onDataChanged, last, current, isFirst);
    const auto* row = current ? current->config() : nullptr;
    if (!row) {
        vell::core::DebugTool::LogError("pet star-up: pet " + std::to_string(Id) + " is not held");
        return;
    }
    const int s = current->data.star();
    qualityLabel = row->level();
    image = vellGameData::petImage(*row);
    fixedEntry = vellGameData::getFixed_add(*row, s);
    txt_fashionNum = std::to_string(vellGameData::getAddtion(*row, s));
    txt_fashionPer = percentText(vellGameData::getPercentage_add(*row, s));
    curStarLevel = s;
    data = PetCxtData::parse(current->data.petno());
    nextStar(*this, *current, *row, s);
}

void PetStarUpGradeView::SetWindowId() {
    SCRIPT_HOOK(PetStarUpGradeView, SetWindowId);
    setID(ViewType::PetStarUpGrade);
}

void PetStarUpGradeView::InitWindowData() {
    SCRIPT_HOOK(PetStarUpGradeView, InitWindowData);
    resURL = "bnd/pet";
    packageName = "pet";
    componentName = "PetStarUpGradeView";
    BasicMotionUIView::InitWindowData();
}

void PetStarUpGradeView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetStarUpGradeView, ShowWindow, data);
    // Showing the window without a matching model keeps the one it holds. A model that is replaced
    // is disposed here, since DestroyWindow only sees the latest one.
    if (auto model = std::dynamic_pointer_cast<PetUpGradeStarCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::pet::UIPetStarUpGradeView>();
    if (ui && contextData) {
        // Can be read here because the model's constructor has already run onDataChanged. It
        // decides what btn_upStar does: close the window for a pet at its top star, otherwise send
        // the request.
        closesOnUp = contextData->isFull == 1;
        engine::runtime::Weak<PetStarUpGradeView> self(this);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
                // Stands outside the check on the view, so the event is fired even when the view
                // is already gone.
                vell::core::Event::fireIn(toString(UIEvent::UpdateRarePet), {});
            });
        if (ui->btn_upStar)
            bindButton(*ui->btn_upStar, [self] {
                if (!self) return;
                if (self->closesOnUp) {
                    self->hide();
                } else if (self->contextData) {
                    self->contextData->PetUpStarReq();
                }
            });
    }
    // The widgets are filled before the base class takes over the showing.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void PetStarUpGradeView::onDisplayUI() {
    SCRIPT_HOOK(PetStarUpGradeView, onDisplayUI);
    auto* ui = getUI<Bnd::pet::UIPetStarUpGradeView>();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    GameTool::setOptionalLabel(ui->txt_label8, m.txt_full);
    // Pairs each field with a pointer to the model's text, so no strings are copied; the pointers
    // hold for the loop because contextData keeps the model alive.
    const std::pair<engine::ui::TextField*, const std::string*> labels[] = {
        {ui->txt_title, &m.txt_title},           {ui->txt_afterNum, &m.txt_afterNum},
        {ui->txt_afterPer, &m.txt_afterPer},     {ui->txt_fashion, &m.txt_fashion},
        {ui->txt_fashionAdd, &m.txt_fashionAdd}, {ui->txt_fashionPer, &m.txt_fashionPer}};
    for (const auto& [field, text] : labels) GameTool::setOptionalLabel(field, *text);
    if (ui->com_name) {
        GameTool::setOptionalLabel(ui->com_name->txt_petName, m.txt_petName);
        GameTool::setOptionalLabel(ui->com_name->txt_quaitly, m.txt_quaitly);
    }
    GameTool::setOptionalLabel(ui->txt_foodNum, m.txt_needItemNum);
    if (ui->btn_upStar) ui->btn_upStar->setTitle(m.txt_btnUp);
    // This method can run repeatedly on one window, so the layout height is stored only the first
    // time. Otherwise the offset would pile up: from 200 with an offset of 15, the figure would go
    // to 215 and then to 230.
    if (ui->mc_spine && !spineTaken) {
        spineY = ui->mc_spine->y();
        spineTaken = true;
    }
    // Only the entry "-1" hides the group; an entry of "0" still shows as "+0".
    const bool hideFixed = m.fixedEntry == "-1";
    if (ui->Group_add) ui->Group_add->setVisible(!hideFixed);
    if (!hideFixed) GameTool::setOptionalLabel(ui->txt_fashionNum, m.txt_fashionNum);
    if (ui->mc_spine) ui->mc_spine->setY(spineY + m.data.UIoffset.y);
    // isFull doubles as the page number, which is why it is an integer and has to stay 0 or 1.
    if (ui->cLevel) ui->cLevel->setSelectedIndex(m.isFull);
    if (auto* item = Bnd::as<Bnd::common::UIItemMc>(ui->loader_itemImg); item && item->loader_img)
        loadImge(*item->loader_img, m.itemImg);
    drawSpine(ui->mc_spine, m.data.UIScale, m.data.spineUlr);
    setStars(ui->com_beforeStar, m.curStarLevel);
    setStars(ui->com_AfterStar, m.nextStarLevel);
}

// The effect goes first because its particles sit in this window's mc_effect. The figure follows
// while the widgets are still there to find it, then the model, and the base class comes last.
void PetStarUpGradeView::DestroyWindow() {
    SCRIPT_HOOK(PetStarUpGradeView, DestroyWindow);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::PetUpStar);
    if (auto* ui = getUI<Bnd::pet::UIPetStarUpGradeView>()) disposeSpine(ui->mc_spine);
    if (contextData) contextData->dispose();
    contextData.reset();
    BasicMotionUIView::DestroyWindow();
}

void PetStarUpGradeSuccessView::SetWindowId() {
    SCRIPT_HOOK(PetStarUpGradeSuccessView, SetWindowId);
    setID(ViewType::PetStarUpGradeSuccess);
}

void PetStarUpGradeSuccessView::InitWindowData() {
    SCRIPT_HOOK(PetStarUpGradeSuccessView, InitWindowData);
    resURL = "bnd/pet";
    packageName = "pet";
    componentName = "PetStarUpGradeSuccessView";
    BasicMotionUIView::InitWindowData();
}

void PetStarUpGradeSuccessView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetStarUpGradeSuccessView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<PetUpGradeSuccessStarCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::pet::UIPetStarUpGradeSuccessView>();
    engine::runtime::Weak<PetStarUpGradeSuccessView> self(this);
    // Bound without asking for a model, so the card can be closed even when it has none to draw.
    if (ui && ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (self) self->hide();
        });
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void PetStarUpGradeSuccessView::onDisplayUI() {
    SCRIPT_HOOK(PetStarUpGradeSuccessView, onDisplayUI);
    auto* ui = getUI<Bnd::pet::UIPetStarUpGradeSuccessView>();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    const std::pair<engine::ui::TextField*, const std::string*> labels[] = {
        {ui->txt_afterNum, &m.txt_afterNum},     {ui->txt_afterPer, &m.txt_afterPer},
        {ui->txt_fashion, &m.txt_fashion},       {ui->txt_fashionAdd, &m.txt_fashionAdd},
        {ui->txt_fashionPer, &m.txt_fashionPer}, {ui->txt_upSucess, &m.txt_upSucess}};
    for (const auto& [field, text] : labels) GameTool::setOptionalLabel(field, *text);
    // One flag drives the page, the group and the text, so the three agree on whether the fixed
    // bonus is shown.
    const bool hideFixed = m.fixedEntry == "-1";
    if (ui->cFashion) ui->cFashion->setSelectedIndex(hideFixed ? 1 : 0);
    if (ui->Group_add) ui->Group_add->setVisible(!hideFixed);
    if (!hideFixed) GameTool::setOptionalLabel(ui->txt_fashionNum, m.txt_fashionNum);
    // Uses the card's scale, where the star-up window uses UIScale. No vertical offset is applied,
    // so this view has no layout height to remember.
    drawSpine(ui->mc_spine, m.data.scale, m.data.spineUlr);
    setStars(ui->com_beforeStar, m.curStarLevel);
    setStars(ui->com_AfterStar, m.nextStarLevel);
}

void PetStarUpGradeSuccessView::DestroyWindow() {
    SCRIPT_HOOK(PetStarUpGradeSuccessView, DestroyWindow);
    if (auto* ui = getUI<Bnd::pet::UIPetStarUpGradeSuccessView>()) disposeSpine(ui->mc_spine);
    if (contextData) contextData->dispose();
    contextData.reset();
    BasicMotionUIView::DestroyWindow();
}

// The effect does not own the window, so it asks UIMgr for the star-up window on each play and
// does nothing when that window or its mc_effect is missing. The particles are created on the
// first play and reused while they live; once they are gone the weak pointer is empty and new ones
// are made.
void PetUpStarEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetUpStarEffect, play, data);
    auto* windows = vell::ui::UIMgr::getInstance();
    auto* ui = windows ? windows->GetGameWindowUI<Bnd::pet::UIPetStarUpGradeView>(ViewType::PetStarUpGrade)
                       : nullptr;
    auto* effects = vell::ui::EffectMgr::getInstance();
    if (!ui || !ui->mc_effect || !effects) return;
    if (!obj)
        obj = engine::runtime::Weak<vell::ui::EffectObj>(
            effects->CreateEffect(*ui->mc_effect, "Effects/Prefabs/role_up"));
    ui->mc_effect->setVisible(true);
    // Checked again because the creation above may have yielded nothing; the sound plays either
    // way.
    if (auto* particles = obj.get()) particles->play(3);
    vell::core::AudioMgr::playSound("spec_hero_upstar", 0, 1);
}

// Emptying obj makes the next play create new particles instead of reusing disposed ones. Without
// an earlier play there is nothing to dispose.
void PetUpStarEffect::disposeEffect() {
    SCRIPT_HOOK(PetUpStarEffect, disposeEffect);
    if (auto* particles = obj.get()) particles->dispose();
    obj = {};
}
