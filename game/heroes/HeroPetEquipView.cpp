/*
 * Turns a hero's pet slot and the held pets into display rows, draws them, and sends the equip and
 * take-off requests. initData fixes the hero and slot, then onHeroDataChanged chooses between
 * changing and granting and rebuilds the rows. ShowWindow copies them into the widgets, and a
 * row's button leads to EquipPetReq, whose successful reply closes the window. The take-off tip
 * sends the same message with hero 0 and closes without waiting for an answer. The views own their
 * context data through shared pointers while callbacks hold weak ones, so a click that arrives
 * after teardown does nothing.
 */
#include "game/heroes/HeroPetEquipView.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/PetRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/heroes/HeroGrowthText.h"
#include "model/FormulaUtils.h"
#include "model/PetDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = HeroPetEquipViewCxtData;

// The percentage is looked up in two steps: first the level that applies to the pet, then the
// row's bonus for that level. If either step yields no number, the error is logged and the
// percentage reads as 0, so callers always get two printable texts.
PetBonusText PetBonusText::of(const vellGameData::TC_PET& row, int star) {
    const bool levels = row.pet_type() == static_cast<std::int32_t>(PetType::Normal);
    std::optional<std::int32_t> lv;
    // A Normal pet has one level in its row and the star plays no part in its percentage; the
    // other types pick their level by star.
    if (levels) {
        lv = vell::content::parseInt32(row.level());
    } else {
        // The star is a zero-based index into the row's list: with three entries, stars 0 to 2
        // find a level, while star 3 or a negative star leaves lv empty and ends in the logged
        // error below.
        const auto stars = GameTool::toList(row.star());
        if (star >= 0 && star < static_cast<int>(stars.size())) lv = vell::content::parseInt32(stars[star]);
    }
    PetBonusText text;
    const auto value = lv ? vell::content::parseInt32(vellGameData::getAddByType(row, *lv)) : std::nullopt;
    if (!value)
        vell::core::DebugTool::LogError("pet " + std::to_string(row.pet_id()) + " has no bonus at star " +
                                        std::to_string(star));
    // The table value is in hundredths of a percent, so 1200 becomes "12%".
    text.fashionPer = vell::core::StringFormat::plainDecimal(value.value_or(0) * 0.01) + "%";
    // The flat bonus as it counts: a "-1" (none) or a negative entry adds 0.
    text.fashionAdd = std::to_string(vellGameData::getAddtion(row, star));
    return text;
}

HeroPetEquipViewCxtData::HeroPetEquipViewCxtData(std::int32_t heroId, std::int32_t _pos) {
    initData(heroId, _pos);
}

// Calls disposeTimers rather than the virtual dispose. After an earlier dispose() the rows are
// gone and this does nothing more.
HeroPetEquipViewCxtData::~HeroPetEquipViewCxtData() {
    vell::core::DebugTool::Log("~HeroPetViewCxtData============");
    disposeTimers();
}

// The hero and slot must be stored before onHeroDataChanged runs, because it looks up the slot's
// pet and works out the bonuses from them.
void HeroPetEquipViewCxtData::initData(std::int32_t heroId, std::int32_t _pos) {
    SCRIPT_HOOK(HeroPetEquipViewCxtData, initData, heroId, _pos);
    heroID = heroId;
    pos = _pos;
    descriptLabel = Language::getText("pet_txt_zwcw");
    hero_txt_xxz = Language::getText("hero_txt_xxz");
    txt_ghcw = Language::getText("hero_txt_ghcw");
    txt_zycw = Language::getText("hero_txt_zycw");
    txt_changePet = Language::getText("hero_txt_ghcw");
    onHeroDataChanged();
}

// Rebuilds the whole state from the pet manager, so it can be called again after a change. It does
// not touch the widgets; ShowWindow does that. Without a pet manager it returns early and the
// former state stays as it was.
void HeroPetEquipViewCxtData::onHeroDataChanged() {
    SCRIPT_HOOK(HeroPetEquipViewCxtData, onHeroDataChanged);
    auto* pets = PetDataMgr::getInstance();
    if (!pets) return;
    const auto fashion1 = Language::getText("pet_txt_ssljc") + "+";
    const auto fashion2 = Language::getText("pet_txt_ssl") + "+";
    auto slotPet = pets->getPetByPos(heroID, pos);
    // The slot's pet is shown from its row: a record without one is refused and the slot offered.
    if (slotPet && !slotPet->config()) {
        vell::core::DebugTool::LogError("pet equip: pet " + std::to_string(slotPet->data.petid()) +
                                        " of number " + std::to_string(slotPet->data.petno()) +
                                        " has no table row; refused");
        slotPet = nullptr;
    }
    // From here on changePet implies that the slot's pet has a table row, so the block below is
    // sure to run in that mode. In grantPet mode the slot's own texts are not refreshed, and
    // ShowWindow does not read them.
    windowType = slotPet ? WindowType::changePet : WindowType::grantPet;
    std::int64_t currValue = 0;
    if (const auto* row = slotPet ? slotPet->config() : nullptr) {
        const int star = slotPet->data.star();
        const auto bonus = PetBonusText::of(*row, star);
        const bool levels = row->pet_type() == static_cast<std::int32_t>(PetType::Normal);
        txt_fashionPer = bonus.fashionPer;
        txt_fashionAdd = bonus.fashionAdd;
        // Pets that go by level show star page 0 whatever star their record holds.
        petStar = levels ? 0 : star;
        txt_petName = vellGameData::realName(*row);
        txt_quailty = row->level();
        txt_level = "Lv." + row->level();
        txt_fashion1 = fashion1;
        txt_fashion2 = fashion2;
        petImageUrl = vellGameData::petImage(*row);
        petType = vellGameData::getPetType(*row);
        // Worked out by the same formula and for the same hero as the candidates' values below,
        // which is what makes the up and down marks comparable.
        currValue = FormulaUtils::getPetAddtion(slotPet->data.petid(), heroID);
    }
    // The timers have to be disposed while the rows still hold them; clearing the vector first
    // would lose the pointers that disposeTimers walks through.
    disposeTimers();
    singelPetDatas.clear();
    const bool change = windowType == WindowType::changePet;
    for (const auto& pet : pets->getData(PetType::All)) {
        const auto* row = pet->config();
        // A pet without a table row has no name, image or bonus to show, so it gets no list entry.
        if (!row) continue;
        SingelPetData entry;
        entry.addtionValue = FormulaUtils::getPetAddtion(pet->data.petid(), heroID);
        // Despite the field's name this is the record's petid, the value EquipPetReq puts in the
        // message.
        entry.petNo = pet->data.petid();
        entry.cGiveOrNot = change ? 1 : 0;
        // A tie counts as Down: with a current bonus of 120, a candidate of 120 or less is marked
        // Down and one of 121 is marked Up. When granting there is nothing to compare with, so
        // there is no mark.
        entry.cUpdown = !change ? Status::None : currValue >= entry.addtionValue ? Status::Down : Status::Up;
        const auto bonus = PetBonusText::of(*row, pet->data.star());
        entry.fashionPer = bonus.fashionPer;
        entry.fashionAdd = bonus.fashionAdd;
        if (pet->data.showtime() != 0) {
            // showtime is a point in time, and the timer takes what is left of it: a showtime of
            // 5000 at a clock reading of 4400 starts a timer of 600. A showtime of 0 means the pet
            // has no time limit.
            entry.showTimer =
                vell::core::TimeCounter::CreateTimer(pet->data.showtime() - vell::core::TimeCounter::now());
            // Besides choosing the item's page, this value is the first sort key below.
            entry.cStatus = 1;
        }
        entry.petName = vellGameData::realName(*row);
        entry.quailty = row->level();
        entry.level = "Lv." + row->level();
        entry.fashion1 = fashion1;
        entry.fashion2 = fashion2;
        entry.petImage = vellGameData::petImage(*row);
        if (pet->data.heroid() != 0)
            entry.heroImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Icon,
                                                                   std::to_string(pet->data.heroid()));
        entry.cPetType = vellGameData::getPetType(*row);
        // Page 1 stands for a pet that is on no hero, page 0 for one already given; heroid 0 means
        // free.
        entry.cHasHero = pet->data.heroid() == 0 ? 1 : 0;
        entry.alreadyGive = Language::getText("hero_txt_yzy");
        entry.btn_choose = Language::getText("btn_xuanze");
        entry.btn_change = Language::getText("hero_btn_th");
        entry.id = row->id();
        singelPetDatas.push_back(std::move(entry));
    }
    // Pets without a timer come first, timed ones after them. Within each group the order depends
    // on the mode: by bonus from high to low when changing, by table id from high to low when
    // granting. The sort is stable, so equal entries keep the manager's order.
    std::stable_sort(singelPetDatas.begin(), singelPetDatas.end(),
                     [change](const SingelPetData& a, const SingelPetData& b) {
                         if (a.cStatus != b.cStatus) return a.cStatus < b.cStatus;
                         return change ? a.addtionValue > b.addtionValue : a.id > b.id;
                     });
}

// Gives the pet to the hero and slot this window was opened for. The same request serves granting
// and changing, and the window stays open until the reply.
void HeroPetEquipViewCxtData::EquipPetReq(std::int64_t petNo) {
    SCRIPT_HOOK(HeroPetEquipViewCxtData, EquipPetReq, petNo);
    moraline::EquipPetReq req;
    req.set_petid(petNo);
    req.set_heroid(heroID);
    req.set_pos(pos);
    sendMsg(ProtoColID::S_EQUIP_PET, playerID(), &req, true);
}

// A non-zero result leaves the window open so that another pet can be chosen. On success the
// window is closed through UIMgr by its type, since the context data holds no pointer to its view.
void HeroPetEquipViewCxtData::EquipPetResp(const moraline::EquipPetResp& info) {
    SCRIPT_HOOK(HeroPetEquipViewCxtData, EquipPetResp, info);
    if (info.ret() != 0) return;
    vell::core::DebugTool::Log("***************** 装备成功 *****************");
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->HideWindow(ViewType::HeroPetEquip);
}

// Safe to repeat, as each pointer is reset once its timer is disposed.
void HeroPetEquipViewCxtData::disposeTimers() {
    for (auto& entry : singelPetDatas)
        if (entry.showTimer) {
            // The list was given copies of the rows, which carry the timer pointer too. Resetting
            // only this copy could leave the timer running, hence the explicit dispose.
            entry.showTimer->dispose();
            entry.showTimer.reset();
        }
}

// Ends this class's own timers and rows before handing over to the base class.
void HeroPetEquipViewCxtData::dispose() {
    SCRIPT_HOOK(HeroPetEquipViewCxtData, dispose);
    disposeTimers();
    singelPetDatas.clear();
    BaseWindowContextData::dispose();
}

// Offers EquipPetResp by name beside the base class's methods. The table is static, built on the
// first call and shared by all instances, so nothing in it may depend on one object.
const vell::core::MethodTable& HeroPetEquipViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("EquipPetResp", &HeroPetEquipViewCxtData::EquipPetResp)});
    return table;
}

void HeroPetEquipView::SetWindowId() {
    SCRIPT_HOOK(HeroPetEquipView, SetWindowId);
    setID(ViewType::HeroPetEquip);
}

void HeroPetEquipView::InitWindowData() {
    SCRIPT_HOOK(HeroPetEquipView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroPetEquipView";
    // The base call sits between the resource names and the windowData modes, so the two modes set
    // below are the ones that remain.
    BasicMotionUIView::InitWindowData();
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = vell::ui::UIWindowShowMode::DoNothing;
}

// Takes over the new context data, fills the widgets from it, then lets the base class show the
// window. Data of another type, or null, leaves the present contextData in place and draws it
// again.
void HeroPetEquipView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroPetEquipView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<Model>(data)) {
        // The replaced context is disposed so that its timers end. When the same object is passed
        // in again it must be kept intact, because its rows are about to be drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = view();
    if (ui && contextData) {
        const auto& m = *contextData;
        engine::runtime::Weak<HeroPetEquipView> self(this);
        std::weak_ptr<Model> model = contextData;
        // The enum's values serve directly as page numbers: 0 for changePet and 1 for grantPet.
        if (ui->cType) ui->cType->setSelectedIndex(static_cast<int>(m.windowType));
        // The granting title is set first and replaced below when the slot already has a pet.
        GameTool::setOptionalLabel(ui->txt_title, m.txt_zycw);
        if (m.windowType == Model::WindowType::changePet) {
            if (ui->cpetType) ui->cpetType->setSelectedIndex(m.petType);
            GameTool::setOptionalLabel(ui->txt_title, m.txt_ghcw);
            const std::pair<engine::ui::TextField*, const std::string*> rows[] = {
                {ui->txt_level, &m.txt_level},           {ui->txt_quailty, &m.txt_quailty},
                {ui->txt_petName1, &m.txt_petName},      {ui->txt_petName2, &m.txt_petName},
                {ui->txt_fashion1, &m.txt_fashion1},     {ui->txt_fashion2, &m.txt_fashion2},
                {ui->txt_fashionPer, &m.txt_fashionPer}, {ui->txt_fashionAdd, &m.txt_fashionAdd},
                {ui->txt_changePet, &m.txt_changePet}};
            for (const auto& [field, text] : rows)
                if (field) GameTool::setTextLabel(*field, *text);
            if (auto* slot = ui->petMc) {
                if (slot->status) slot->status->setSelectedIndex(2);
                // The slot's controller is offset by one from the pet type, so type 0 selects page
                // 1, while cpetType above uses the type unshifted.
                if (slot->cType) slot->cType->setSelectedIndex(m.petType + 1);
                if (auto* loader = loaderIn(slot->mc_pet)) loadImge(*loader, m.petImageUrl);
                if (slot->mc_star && slot->mc_star->cLevel)
                    slot->mc_star->cLevel->setSelectedIndex(m.petStar);
                GameTool::setOptionalLabel(slot->txt_level, m.txt_level);
                GameTool::setOptionalLabel(slot->txt_level2, m.txt_quailty);
            }
        }
        if (ui->mc_txtTip) {
            // The hint takes the list's place when there is no pet to offer; clicking it opens the
            // pet window.
            ui->mc_txtTip->setVisible(m.singelPetDatas.empty());
            if (auto* title = ui->mc_txtTip->titleField()) GameTool::setTextLabel(*title, m.descriptLabel);
            bindButton(*ui->mc_txtTip, [] {
                if (auto* windows = vell::ui::UIMgr::getInstance())
                    windows->ShowWindow(ViewType::Pet, std::vector<std::any>{false});
            });
        }
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
        // Copied because the item renderer runs after this function has returned, when the
        // reference m is gone.
        const auto waiting = m.hero_txt_xxz;
        // The list works on its own copy of the rows, so a later rebuild of singelPetDatas cannot
        // change or free entries while items are being rendered. Those new rows reach the screen
        // only through another ShowWindow.
        if (ui->list_pets)
            GameTool::setVirtualList<Model::SingelPetData, Bnd::game::UIHeroPetItem>(
                *ui->list_pets, std::make_shared<const std::vector<Model::SingelPetData>>(m.singelPetDatas),
                [self, model, waiting](int32_t, Bnd::game::UIHeroPetItem* item, auto entry) {
                    if (!item || !self) return;
                    const std::pair<engine::ui::Controller*, int> pages[] = {
                        {item->cGiveOrNot, entry.cGiveOrNot},
                        {item->cUpdown, static_cast<int>(entry.cUpdown)},
                        {item->cPetType, entry.cPetType},
                        {item->cHasHero, entry.cHasHero},
                        {item->cStatus, entry.cStatus}};
                    for (const auto& [controller, page] : pages)
                        if (controller) controller->setSelectedIndex(page);
                    if (entry.showTimer && item->txt_leftTime) {
                        // The timer may outlive the text field, so it gets a weak label and skips
                        // the update once the field is gone.
                        engine::runtime::Weak<engine::ui::TextField> label(item->txt_leftTime);
                        entry.showTimer->addLabel([label](const std::string& text) {
                            if (auto* t = label.get()) t->setText(text);
                        });
                    }
                    const std::pair<engine::ui::TextField*, const std::string*> rows[] = {
                        {item->txt_Label, &waiting},
                        {item->txt_quailty, &entry.quailty},
                        {item->txt_level, &entry.level},
                        {item->txt_petName1, &entry.petName},
                        {item->txt_petName2, &entry.petName},
                        {item->txt_fashion1, &entry.fashion1},
                        {item->txt_fashion2, &entry.fashion2},
                        {item->txt_fashionPer, &entry.fashionPer},
                        {item->txt_fashionAdd, &entry.fashionAdd},
                        {item->txt_AlreadyGive, &entry.alreadyGive}};
                    for (const auto& [field, text] : rows)
                        if (field) GameTool::setTextLabel(*field, *text);
                    const auto petNo = entry.petNo;
                    const std::pair<engine::ui::Button*, const std::string*> buttons[] = {
                        {item->btn_change, &entry.btn_change}, {item->btn_choose, &entry.btn_choose}};
                    // The two buttons differ only in caption: either one sends this row's pet for
                    // the slot. The handler captures the petNo by value and the model weakly, so
                    // it neither depends on the entry's lifetime nor keeps the context data alive.
                    for (const auto& [button, caption] : buttons) {
                        if (!button) continue;
                        button->setTitle(*caption);
                        button->setData(entry);
                        button->onClick().set([model, petNo](engine::ui::EventContext&) {
                            if (auto mm = model.lock()) mm->EquipPetReq(petNo);
                        });
                    }
                    if (item->loader_pet) self->loadImge(*item->loader_pet, entry.petImage);
                    if (auto* hero = item->com_heroItem) {
                        if (auto* loader = loaderIn(hero)) self->loadImge(*loader, entry.heroImage);
                        if (auto* quality = hero->getController("quality")) quality->setSelectedIndex(6);
                    }
                });
    }
    // Passes the held contextData rather than the argument, so the base class sees the object that
    // was actually drawn even if the cast failed.
    BasicMotionUIView::ShowWindow(contextData);
}

// Disposes the context data, which stops the countdowns and empties the rows, but keeps the
// pointer; DestroyWindow is what lets go of it.
void HeroPetEquipView::HideWindowDirectly() {
    SCRIPT_HOOK(HeroPetEquipView, HideWindowDirectly);
    if (contextData) contextData->dispose();
    BasicMotionUIView::HideWindowDirectly();
}

// The close button is unbound first, while the widgets can still be reached through view(). The
// context data is released last.
void HeroPetEquipView::DestroyWindow() {
    SCRIPT_HOOK(HeroPetEquipView, DestroyWindow);
    if (auto* ui = view(); ui && ui->btn_close) unBindButton(*ui->btn_close);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

// The texts are set before the pet is looked up, so a tip for a pet that is not held, or has no
// table row, still has its title, message and button labels, with an empty image path and scale 1.
HeroPetPutOffTipsCxtData::HeroPetPutOffTipsCxtData(std::int64_t id) : petId(id) {
    title = Language::getText("hero_txt_jccw");
    msg = Language::getText("hero_txt_jccwsm");
    buttonLabel1 = Language::getText("role_btn_qx");
    buttonLabel2 = Language::getText("hero_btn_jc");
    auto* pets = PetDataMgr::getInstance();
    const auto pet = pets ? pets->getData(id) : nullptr;
    const auto* row = pet ? pet->config() : nullptr;
    if (!row) {
        vell::core::DebugTool::LogError("take-off tip: pet " + std::to_string(id) + " is not held");
        return;
    }
    petImage = vellGameData::spineUrl(*row);
    const auto parsed = GameTool::toFloatList(row->scale_size());
    // Only the first number of the list counts; an unreadable or empty list keeps the default
    // scale of 1.
    if (parsed && !parsed->empty()) scale = parsed->front();
}

HeroPetPutOffTipsCxtData::~HeroPetPutOffTipsCxtData() {
    vell::core::DebugTool::Log("~HeroPetPutOffTipsCxtData============");
}

// Taking a pet off is an equip request with hero 0 and slot 0, matching the heroid of 0 by which
// the equip window recognises a free pet.
void HeroPetPutOffTipsCxtData::EquipPetReq() {
    SCRIPT_HOOK(HeroPetPutOffTipsCxtData, EquipPetReq);
    moraline::EquipPetReq req;
    req.set_petid(petId);
    req.set_heroid(0);
    req.set_pos(0);
    sendMsg(ProtoColID::S_EQUIP_PET, playerID(), &req, true);
}

// Registers the reply here as well, although its handler does nothing: the view closes the tip
// when the request is sent.
const vell::core::MethodTable& HeroPetPutOffTipsCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("EquipPetResp", &HeroPetPutOffTipsCxtData::EquipPetResp)});
    return table;
}

void HeroPetPutOffTipsView::SetWindowId() {
    SCRIPT_HOOK(HeroPetPutOffTipsView, SetWindowId);
    setID(ViewType::HeroPetPutOffTips);
}

void HeroPetPutOffTipsView::InitWindowData() {
    SCRIPT_HOOK(HeroPetPutOffTipsView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "HeroPetPutOffTipsView";
    BasicMotionUIView::InitWindowData();
}

namespace {

// Finds the animation loader inside its holder. The result is null when there is no holder, so
// callers must check it before use.
vell::ui::SpineLoader* spineIn(engine::ui::Component* holder) {
    return holder ? Bnd::as<vell::ui::SpineLoader>(holder->getChild("spine")) : nullptr;
}

}  // namespace

// Follows the same pattern as the equip window: adopt matching data, dispose a different
// predecessor, fill the widgets, then call the base class with the held data.
void HeroPetPutOffTipsView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroPetPutOffTipsView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<HeroPetPutOffTipsCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    auto* ui = view();
    if (ui && contextData) {
        const auto& m = *contextData;
        GameTool::setOptionalLabel(ui->txt_title, m.title);
        GameTool::setOptionalLabel(ui->txt_msg, m.msg);
        if (ui->btn_cancel)
            if (auto* title = ui->btn_cancel->titleField()) GameTool::setTextLabel(*title, m.buttonLabel1);
        if (ui->btn_ok)
            if (auto* title = ui->btn_ok->titleField()) GameTool::setTextLabel(*title, m.buttonLabel2);
        if (auto* spine = spineIn(ui->mc_spine)) {
            spine->setScale(m.scale, m.scale);
            spine->loadSpine(m.petImage);
        }
        engine::runtime::Weak<HeroPetPutOffTipsView> self(this);
        // Closing and cancelling are the same action and send nothing.
        for (auto* button : {ui->btn_close, ui->btn_cancel})
            if (button)
                bindButton(*button, [self] {
                    if (self) self->hide();
                });
        if (ui->btn_ok)
            bindButton(*ui->btn_ok, [self] {
                if (!self) return;
                // The request goes out before hide(), because closing may lead on to
                // DestroyWindow, which drops contextData.
                if (self->contextData) self->contextData->EquipPetReq();
                self->hide();
            });
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void HeroPetPutOffTipsView::DestroyWindow() {
    SCRIPT_HOOK(HeroPetPutOffTipsView, DestroyWindow);
    if (auto* ui = view()) {
        if (ui->btn_close) unBindButton(*ui->btn_close);
        // The animation is disposed before the base class tears the window down, while its loader
        // can still be found.
        if (auto* spine = spineIn(ui->mc_spine)) spine->dispose(true);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
