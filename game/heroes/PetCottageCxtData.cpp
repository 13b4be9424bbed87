/*
 * Decides where each pet stands in the pet room and carries out adoption and merging. Slots are
 * shared pointers in two lists: a saved one in the run's state, which remembers places, and
 * petPosList, which holds the slots this model shows. A reply may name a pet whose record has not
 * reached PetDataMgr; waitForPet then puts off its display until the record comes. Changes go out
 * through newPetList and currentDelList, which are filled, followed by batchUpdate and then
 * cleared. The rare room reuses all this with its own saved slots and rebuilds on UpdateRarePet.
 */
#include "game/heroes/PetCottageCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/Run.h"
#include "core/UIEvent.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "model/BagDataMgr.h"
#include "model/PetDataMgr.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;

namespace {

int draw(int min, int max) {
    auto* engine = engine::runtime::Engine::current();
    // Without a running engine the result is min, so positions are still defined, only no longer
    // random.
    return engine ? engine->random().range(min, max) : min;
}

void newPetPopUp(const moraline::AddPetMsg& pet) {
    // Only a pet flagged as new gets the popup; a further one of a known kind is added without it.
    if (!pet.isnew()) return;
    if (auto* windows = vell::ui::UIMgr::getInstance()) showGetNewPet(*windows, pet.petno());
}

}  // namespace

PetCottageCxtData::~PetCottageCxtData() = default;

void PetCottageCxtData::initData() {
    SCRIPT_HOOK(PetCottageCxtData, initData);
    init();
}

void PetCottageCxtData::init() {
    SCRIPT_HOOK(PetCottageCxtData, init);
    title = Language::getText("txt_chongwu");
    label = Language::getText("pet_txt_xycw2");
    buttonLabel1 = Language::getText("pet_btn_ly");
    buttonLabel2 = Language::getText("pet_btn_ckxycw");
    buttonLabel3 = Language::getText("btn_tujian");
    descriptLabel = Language::getText("pet_txt_tishi1");
    setPosData(PetType::Normal);
}

void PetCottageCxtData::setPosData(PetType type) {
    SCRIPT_HOOK(PetCottageCxtData, setPosData, type);
    updateItemNusm();
    // Only the list on show is reset. The saved slots remain, so addPet finds each known pet's old
    // place again.
    petPosList = {};
    auto* pets = PetDataMgr::getInstance();
    if (!pets) return;
    for (const auto& pet : pets->getData(type)) addPet(pet->data.petid(), pet->data.petno());
}

void PetCottageCxtData::updateItemNusm() {
    SCRIPT_HOOK(PetCottageCxtData, updateItemNusm);
    const std::int64_t n = BagDataMgr::getItemNums(vell::core::GameConfig::ItemID_Pet());
    // Having fewer than needed picks colour 6, otherwise colour 3. With 3 held and 5 needed,
    // card_num is "[color=6]3" and need_num is "/5".
    card_num = (n < vell::core::GameConfig::PetNums() ? "[color=6]" : "[color=3]") + std::to_string(n);
    need_num = "/" + std::to_string(vell::core::GameConfig::PetNums());
}

PetCottageCxtData::SlotList& PetCottageCxtData::savePetPosList() {
    SCRIPT_HOOK(PetCottageCxtData, savePetPosList);
    // Returns a reference into the run's state, so a slot pushed by the model is still there for
    // the next model.
    return vell::core::Run::state<SavedSlots>().list;
}

PetCottageCxtData::Slot PetCottageCxtData::getPetPos(std::int64_t petId) {
    SCRIPT_HOOK(PetCottageCxtData, getPetPos, petId);
    // The order matters: a slot that already belongs to the pet comes first, so it keeps its
    // place; then a free slot in the room; only then is a new one made.
    for (const auto& slot : savePetPosList())
        if (slot->petData.petId == petId) return slot;
    for (const auto& slot : petPosList)
        if (slot->status == PosStatus::Empty) return slot;
    return CreateNewPos();
}

engine::ui::Vec2 PetCottageCxtData::gridPlace(std::int32_t c, std::int32_t jx, std::int32_t jy) {
    // Lays out four cells to a row, 150 apart, starting at 150 across and 600 down, plus the given
    // offsets. For c = 5, jx = 3 and jy = -2 the cell is column 1, row 1, which gives x = 303 and
    // y = 748.
    return {static_cast<float>(jx + (c % 4) * 150 + 150), static_cast<float>(jy + (c / 4) * 150 + 600)};
}

PetCottageCxtData::Slot PetCottageCxtData::CreateNewPos() {
    SCRIPT_HOOK(PetCottageCxtData, CreateNewPos);
    // Counted before the new slot joins petPosList, so the first slot gets number 0.
    const auto count = static_cast<std::int32_t>(petPosList.size());
    const std::int32_t c = count % pageCell;
    // A small random offset keeps the figures from standing in an exact grid.
    const int jx = draw(-10, 10);
    const int jy = draw(-10, 10);
    auto slot = std::make_shared<PetPosData>();
    slot->status = PosStatus::Empty;
    slot->postId = count;
    // originalPos keeps the grid place, to which removePos returns the slot after pos has been
    // moved.
    slot->pos = slot->originalPos = gridPlace(c, jx, jy);
    // The slot is saved at once, but enters petPosList only when placePet adds it.
    savePetPosList().push_back(slot);
    pageNum = pageCell > 0 ? (count + pageCell - 1) / pageCell : 1;
    return slot;
}

void PetCottageCxtData::fillSlot(PetPosData& slot, const PetData& pet, std::int32_t star) {
    // The row is used without a check, so callers must pass a pet whose config() is not null;
    // addPet, AdoptPetResp and waitForPet all test this first.
    const auto* row = pet.config();
    PetItemCxtData item;
    item.spineUrl = vellGameData::spineUrl(*row);
    item.petId = pet.data.petid();
    item.petNo = pet.data.petno();
    item.star = star;
    item.idx = row->id();
    // A scale that cannot be parsed counts as 1, the natural size.
    item.scale = vell::content::parseFloat(row->scale_size()).value_or(1);
    // The size is a comma-separated pair: "120,160" gives width 120 and height 160.
    const auto w = vell::content::listEntry(row->size(), ',', 0);
    const auto h = vell::content::listEntry(row->size(), ',', 1);
    const auto width = w ? vell::content::parseInt32(*w) : std::nullopt;
    const auto height = h ? vell::content::parseInt32(*h) : std::nullopt;
    // A figure without a box cannot be dropped on: the table row is at fault.
    if (!width || !height)
        vell::core::DebugTool::LogError("TC_PET " + std::to_string(row->pet_id()) + ": size \"" +
                                        row->size() + "\" is not a width and a height");
    // A missing part becomes 0 after the error is logged, so the pet is still placed.
    item.size = {static_cast<float>(width.value_or(0)), static_cast<float>(height.value_or(0))};
    slot.petData = std::move(item);
    slot.status = PosStatus::Using;
}

void PetCottageCxtData::addPet(std::int64_t petId, std::int64_t petNo) {
    SCRIPT_HOOK(PetCottageCxtData, addPet, petId, petNo);
    auto* pets = PetDataMgr::getInstance();
    const auto pet = pets ? pets->getData(petId) : nullptr;
    // The record must exist, have a table row and carry the expected number. Otherwise the pet is
    // logged and takes no slot.
    if (!pet || !pet->config() || pet->data.petno() != petNo) {
        DebugTool::LogError("pet room: pet " + std::to_string(petId) + " has no record yet");
        return;
    }
    placePet(*pet);
}

void PetCottageCxtData::placePet(const PetData& pet) {
    const auto petId = pet.data.petid();
    auto slot = getPetPos(petId);
    // A matching id means the pet already has this slot, so only its star is refreshed and its
    // position stays. Any other slot is a free one and gets filled completely.
    if (slot->petData.petId == petId)
        slot->petData.star = pet.data.star();
    else
        fillSlot(*slot, pet, pet.data.star());
    // A saved slot may be missing from the list on show, while a reused free one is already in it.
    // Comparing pointers adds the first and avoids a duplicate of the second.
    if (std::find(petPosList.begin(), petPosList.end(), slot) == petPosList.end()) petPosList.push_back(slot);
}

void PetCottageCxtData::removePos(PetPosData& slot) {
    SCRIPT_HOOK_FORM(PetCottageCxtData, removePos, slot);
    // The slot itself stays in both lists, emptied and back at its grid place, so the next pet can
    // take it without shifting the others between pages.
    slot.pos = slot.originalPos;
    slot.petData = {};
    slot.status = PosStatus::Empty;
}

void PetCottageCxtData::removePos(std::int64_t petId) {
    SCRIPT_HOOK_FORM(PetCottageCxtData, removePos, petId);
    // A pet without a slot in this room is ignored.
    if (auto slot = slotOf(petId)) removePos(*slot);
}

PetCottageCxtData::Slot PetCottageCxtData::slotOf(std::int64_t petId) const {
    for (const auto& slot : petPosList)
        if (slot->petData.petId == petId) return slot;
    return nullptr;
}

PetCottageCxtData::SlotList PetCottageCxtData::getPetDataList(std::int32_t at) const {
    SCRIPT_HOOK(PetCottageCxtData, getPetDataList, at);
    // Worked out in 64 bits so that a large page number cannot overflow. With 12 cells a page and
    // 20 slots, page 1 runs from 12 to min(20, 24) = 20 and returns 8 slots.
    const auto start = static_cast<std::int64_t>(at) * pageCell;
    const auto size = static_cast<std::int64_t>(petPosList.size());
    // A negative page or one past the end gives an empty list, which also keeps the iterators
    // below in range.
    if (at < 0 || start >= size) return {};
    const auto end = std::min(size, start + pageCell);
    return SlotList(petPosList.begin() + start, petPosList.begin() + end);
}

void PetCottageCxtData::AdoptPetReq() {
    SCRIPT_HOOK(PetCottageCxtData, AdoptPetReq);
    auto* windows = vell::ui::UIMgr::getInstance();
    const auto need = std::to_string(vell::core::GameConfig::PetNums());
    // Without enough of the item no request is sent.
    if (!windows || !windows->hasEngoughItem(vell::core::GameConfig::ItemID_Pet(), need, true, {})) return;
    moraline::AdoptPetReq req;
    sendMsg(ProtoColID::S_ADOPT_PET, playerID(), &req, true);
}

void PetCottageCxtData::waitForPet(std::int64_t petId, std::function<void(const PetData&)> arrived) {
    // While a wait for this pet is open, a second call adds nothing.
    if (waiting_[petId]) return;
    waiting_[petId] = true;
    const auto key = std::string(PetDataMgr::kPetKey) + std::to_string(petId);
    addPropertyChange<std::shared_ptr<const PetData>>(
        key, [this, key, petId, arrived = std::move(arrived)](
                 const std::shared_ptr<const PetData>&, const std::shared_ptr<const PetData>& current, bool) {
            // Changes that bring no record or no table row are passed over and the wait goes on.
            // After dispose has cleared waiting_, the lookup gives false, so a late record does
            // nothing.
            if (!current || !current->config() || !waiting_[petId]) return;
            // Lowered before the callback, so that later changes to the same record do not show
            // the pet as new again.
            waiting_[petId] = false;
            arrived(*current);
        });
}

void PetCottageCxtData::showAdopted(const PetData& pet) {
    const auto petId = pet.data.petid();
    placePet(pet);
    // Looks the slot up again, since placePet does not return it; the id is in the slot by now.
    // The check after it keeps a free slot from being moved by mistake.
    auto slot = getPetPos(petId);
    if (slot->petData.petId != petId) return;
    // Outside the guide the new pet appears at a random spot, counted from 150 across and 700
    // down. During the guide it stays at its slot's own position. originalPos is untouched either
    // way.
    if (!guidePlaying())
        slot->pos = {static_cast<float>(150 + draw(0, 500)), static_cast<float>(700 + draw(0, 600))};
    newPetList.push_back(slot);
    updateItemNusm();
    // The update must come before the clearing, because newPetList carries the slot only for this
    // one update.
    batchUpdate();
    cleaTempData();
}

void PetCottageCxtData::AdoptPetResp(const moraline::AdoptPetResp& resp) {
    SCRIPT_HOOK(PetCottageCxtData, AdoptPetResp, resp);
    if (resp.ret() != 0 || !resp.has_addpet()) return;
    const auto& added = resp.addpet();
    auto* pets = PetDataMgr::getInstance();
    if (const auto pet = pets ? pets->getData(added.petid()) : nullptr; pet && pet->config()) {
        showAdopted(*pet);
    } else {
        DebugTool::LogError("pet room: adopted pet " + std::to_string(added.petid()) +
                            " has no record yet; shown when it comes");
        waitForPet(added.petid(), [this](const PetData& pet) { showAdopted(pet); });
    }
    // Needs only the reply, so the popup appears even while the pet's record is still awaited.
    newPetPopUp(added);
}

void PetCottageCxtData::PetComposeReq(std::int64_t petId1, std::int64_t petId2, std::int64_t petNo) {
    SCRIPT_HOOK(PetCottageCxtData, PetComposeReq, petId1, petId2, petNo);
    // Kept for PetComposeResp, which empties the first pet's slot and puts the merged pet into the
    // second's.
    lastId1 = petId1;
    lastId2 = petId2;
    // A pet at the top level cannot be merged further; the player gets a message and no request
    // goes out.
    if (PetIsMaxLevelOrNot(petNo)) {
        if (auto* windows = vell::ui::UIMgr::getInstance())
            windows->showMessageBox(Language::getText("pet_tip_zgdjwfhc"));
        return;
    }
    moraline::PetComposeReq req;
    req.add_petid(petId1);
    req.add_petid(petId2);
    sendMsg(ProtoColID::S_COMPOSE_PET, playerID(), &req, true);
}

void PetCottageCxtData::showComposed(const PetData& pet, const Slot& target) {
    // The merged pet starts with star 0. fillSlot leaves the position alone, so it appears where
    // the second pet stood.
    fillSlot(*target, pet, 0);
    newPetList.push_back(target);
    batchUpdate();
    cleaTempData();
}

void PetCottageCxtData::PetComposeResp(const moraline::PetComposeResp& resp) {
    SCRIPT_HOOK(PetCottageCxtData, PetComposeResp, resp);
    if (resp.ret() != 0 || !resp.has_addpet()) return;
    GuideDataMgr::sysGuideDoNext();
    const auto& added = resp.addpet();
    newPetPopUp(added);
    // The two old pets go out in an update of their own, before the merged one is announced, so
    // removal and arrival are never mixed in one update.
    currentDelList = {lastId1, lastId2};
    batchUpdate();
    cleaTempData();
    // Done after the update that names both pets. Only the first slot is emptied here; the second
    // is reused as the target.
    removePos(lastId1);
    if (auto target = slotOf(lastId2)) {
        auto* pets = PetDataMgr::getInstance();
        if (const auto pet = pets ? pets->getData(added.petid()) : nullptr; pet && pet->config()) {
            showComposed(*pet, target);
        } else {
            DebugTool::LogError("pet room: merged pet " + std::to_string(added.petid()) +
                                " has no record yet; shown when it comes");
            // The target's figure is gone; its slot waits for the new pet's record.
            target->petData.petId = added.petid();
            // The slot already carries the new id, so slotOf finds it for the merged pet while its
            // record is awaited. The captured shared pointer keeps the slot alive until then.
            waitForPet(added.petid(), [this, target](const PetData& pet) { showComposed(pet, target); });
        }
    }
    updateItemNusm();
    vell::core::AudioMgr::playSound("btn_click");
}

bool PetCottageCxtData::PetIsMaxLevelOrNot(std::int64_t petNo) {
    SCRIPT_HOOK_STATIC(PetCottageCxtData, PetIsMaxLevelOrNot, petNo);
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_PET>();
    if (!rows || rows->empty()) return false;
    // The top level is read from the row just before the first row of type 2 that is not the
    // table's first, or from the last row if there is none. With levels 1, 2 and 3 followed by a
    // type 2 row, the top is 3. This relies on the table listing the other type first, in rising
    // order.
    std::string top;
    const vellGameData::TC_PET* previous = nullptr;
    const vellGameData::TC_PET* mine = nullptr;
    int index = 0;
    bool found = false;
    for (const auto& row : *rows) {
        if (!found && index >= 1 && row.pet_type() == 2 && previous) {
            top = previous->level();
            found = true;
        }
        if (row.pet_id() == petNo) mine = &row;
        previous = &row;
        ++index;
    }
    if (!found && previous) top = previous->level();
    // An unknown pet counts as not at the top, so its merge request is still sent.
    if (!mine) return false;
    const auto level = vell::content::parseInt32(mine->level());
    const auto topLevel = vell::content::parseInt32(top);
    // Levels are compared as numbers, and one that cannot be parsed never counts as the top.
    return level && topLevel && *level == *topLevel;
}

void PetCottageCxtData::cleaTempData() {
    SCRIPT_HOOK(PetCottageCxtData, cleaTempData);
    currentDelList.clear();
    newPetList.clear();
}

void PetCottageCxtData::dispose() {
    SCRIPT_HOOK(PetCottageCxtData, dispose);
    // Ends all open waits, so their callbacks no longer place pets in a closed room.
    waiting_.clear();
    BaseWindowContextData::dispose();
}

bool PetCottageCxtData::guidePlaying() {
    const auto& playing = vell::ui::FeatureHooks::current().isPlayGuide;
    // An unset hook means that no guide is playing.
    return playing && playing();
}

const vell::core::MethodTable& PetCottageCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("AdoptPetResp", &PetCottageCxtData::AdoptPetResp),
                        vell::core::method("PetComposeResp", &PetCottageCxtData::PetComposeResp)});
    return table;
}

void RarePetCottageCxtData::init() {
    SCRIPT_HOOK(RarePetCottageCxtData, init);
    title = Language::getText("pet_txt_xycwxw");
    label = Language::getText("pet_txt_cwxw");
    buttonLabel1 = Language::getText("pet_btn_xycw");
    buttonLabel2 = Language::getText("pet_btn_fh");
    buttonLabel3 = Language::getText("btn_tujian");
    descriptLabel = Language::getText("pet_txt_tishi2");
    // The handler is registered by name, so the string must match the entry in eventMethods and
    // the one that dispose deregisters.
    vell::core::Event::registerIn(toString(UIEvent::UpdateRarePet), *this, "updateRatePet");
    setPosData(PetType::Rare);
}

PetCottageCxtData::SlotList& RarePetCottageCxtData::savePetPosList() {
    SCRIPT_HOOK(RarePetCottageCxtData, savePetPosList);
    // A state type of its own keeps the rare pets' places apart from those of the ordinary room.
    return vell::core::Run::state<SavedRareSlots>().list;
}

PetCottageCxtData::Slot RarePetCottageCxtData::getPetPos(std::int64_t petId) {
    SCRIPT_HOOK(RarePetCottageCxtData, getPetPos, petId);
    return PetCottageCxtData::getPetPos(petId);
}

PetCottageCxtData::Slot RarePetCottageCxtData::CreateNewPos() {
    SCRIPT_HOOK(RarePetCottageCxtData, CreateNewPos);
    return PetCottageCxtData::CreateNewPos();
}

void RarePetCottageCxtData::updateRatePet() {
    SCRIPT_HOOK(RarePetCottageCxtData, updateRatePet);
    petPosList = {};
    // Pets already in the room return to their saved slots and only new ones take free or new
    // places, so a refresh does not shuffle the room.
    setPosData(PetType::Rare);
    reDrawUI();
}

void RarePetCottageCxtData::dispose() {
    SCRIPT_HOOK(RarePetCottageCxtData, dispose);
    PetCottageCxtData::dispose();
    // Undoes the registration made in init, so that the event no longer reaches a disposed model.
    vell::core::Event::deregisterIn(toString(UIEvent::UpdateRarePet), *this, "updateRatePet");
}

const vell::core::MethodTable& RarePetCottageCxtData::eventMethods() const {
    // Extends the ordinary room's table, so the adoption and merge replies are still handled here.
    static const vell::core::MethodTable table(
        PetCottageCxtData::eventMethods(),
        {vell::core::method("updateRatePet", &RarePetCottageCxtData::updateRatePet)});
    return table;
}
