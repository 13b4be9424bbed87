/*
 * Applies pet pushes to a list of store entries and answers lookups over that list. SyncPetMsg
 * filters each pushed pet and hands it to updatePetData, which adds, replaces or removes one
 * entry. The lookups walk the list from the front, so where several pets match, the earliest
 * arrival wins. Records are shared as const and replaced whole on a change, so a caller's pointer
 * keeps showing the state it was fetched with.
 */
#include "model/PetDataMgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "content/ProtoDatabase.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"

using vell::core::DebugTool;

const vell::core::MethodTable& PetDataMgr::eventMethods() const {
    using vell::core::method;
    // Built once and chained to the base table; the names must match the handler names initEvent
    // registers.
    static const vell::core::MethodTable table(BaseNet::baseMethods(),
                                               {method("SyncPetMsg", &PetDataMgr::SyncPetMsg),
                                                method("PetHandBookMsg", &PetDataMgr::PetHandBookMsg)});
    return table;
}

void PetDataMgr::initEvent() {
    SCRIPT_HOOK(PetDataMgr, initEvent);
    vell::core::Event::registerIn("SyncPetMsg", *this, "SyncPetMsg");
    vell::core::Event::registerIn("PetHandBookMsg", *this, "PetHandBookMsg");
}

// A push is a set of changes: held pets it does not mention stay as they are. The star is checked
// only for pets that exist, so a removal passes whatever its star.
void PetDataMgr::SyncPetMsg(const moraline::SyncPetMsg& msg) {
    SCRIPT_HOOK(PetDataMgr, SyncPetMsg, msg);
    for (const auto& pet : msg.petdata()) {
        if (!getConfig(pet.petno())) {
            // One unknown pet number is skipped; the rest of the push still applies.
            DebugTool::LogError("找不到宠物编号为" + std::to_string(pet.petno()));
            continue;
        }
        // The star is counted on from (the next star's row): one past that is refused, the pet kept.
        if (pet.exist() && !vell::core::server::inRange("PetDataMsg.star", pet.star(), 0,
                                                        std::numeric_limits<std::int32_t>::max() - 1))
            continue;
        updatePetData(pet);
    }
}

// Pets are matched by pet id, not by pet number, since two held pets may share a number. A removal
// of a pet that is not held does nothing.
void PetDataMgr::updatePetData(const moraline::PetDataMsg& msg) {
    SCRIPT_HOOK(PetDataMgr, updatePetData, msg);
    auto it = std::find_if(petDataList.begin(), petDataList.end(), [&](const auto& entry) {
        return entry->Value() && entry->Value()->data.petid() == msg.petid();
    });
    if (!msg.exist()) {
        if (it == petDataList.end()) return;
        (*it)->dispose();
        // The entry is disposed first because erasing drops the list's handle to it; the remaining
        // pets keep their order.
        petDataList.erase(it);
        return;
    }
    if (it != petDataList.end()) {
        // The change goes into a clone, since readers may still hold the current record; the clone
        // also carries over the row already found.
        auto next = (*it)->Value()->Clone();
        next->data = msg;
        (*it)->Value(std::move(next));
        return;
    }
    // Pet id 42 gets the key "PetData42". The value is set before the entry joins the list, so
    // lookups find it filled.
    auto entry = PetEntry::getProperty(std::string(kPetKey) + std::to_string(msg.petid()));
    entry->Value(PetData::parse(msg));
    petDataList.push_back(std::move(entry));
}

// Replaces the earlier handbook outright; a number missing from the new push no longer counts as
// entered.
void PetDataMgr::PetHandBookMsg(const moraline::PetHandBookMsg& msg) {
    SCRIPT_HOOK(PetDataMgr, PetHandBookMsg, msg);
    IllstrateInfo = msg;
}

bool PetDataMgr::hasInIllustare(std::int32_t petNo) const {
    SCRIPT_HOOK(PetDataMgr, hasInIllustare, petNo);
    if (!IllstrateInfo) return false;
    const auto& list = IllstrateInfo->petno();
    return std::find(list.begin(), list.end(), petNo) != list.end();
}

const vellGameData::TC_PET* PetDataMgr::getConfig(std::int32_t petNo) {
    SCRIPT_HOOK_STATIC(PetDataMgr, getConfig, petNo);
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PET>(petNo);
}

// A heroId of 0 lists the pets that are on no hero.
std::vector<std::shared_ptr<const PetData>> PetDataMgr::getPetByHeroId(std::int32_t heroId) const {
    SCRIPT_HOOK(PetDataMgr, getPetByHeroId, heroId);
    std::vector<std::shared_ptr<const PetData>> list;
    for (const auto& entry : petDataList)
        if (entry->Value() && entry->Value()->data.heroid() == heroId) list.push_back(entry->Value());
    return list;
}

std::shared_ptr<const PetData> PetDataMgr::getPetByHeroShow(std::int32_t heroId) const {
    SCRIPT_HOOK(PetDataMgr, getPetByHeroShow, heroId);
    for (const auto& pet : getPetByHeroId(heroId))
        if (pet->data.show()) return pet;
    return nullptr;
}

std::shared_ptr<const PetData> PetDataMgr::getPetByPos(std::int32_t heroId, std::int32_t pos) const {
    SCRIPT_HOOK(PetDataMgr, getPetByPos, heroId, pos);
    for (const auto& entry : petDataList) {
        const auto& pet = entry->Value();
        if (pet && pet->data.heroid() == heroId && pet->data.pos() == pos) return pet;
    }
    return nullptr;
}

std::shared_ptr<const PetData> PetDataMgr::getData(std::int64_t petId) const {
    SCRIPT_HOOK_FORM(PetDataMgr, getData, petId);
    for (const auto& entry : petDataList)
        if (entry->Value() && entry->Value()->data.petid() == petId) return entry->Value();
    return nullptr;
}

// Takes a pet number, unlike the 64-bit overload above, which takes a pet id. A plain int argument
// lands here.
std::shared_ptr<const PetData> PetDataMgr::getData(std::int32_t petNo) const {
    SCRIPT_HOOK_FORM(PetDataMgr, getData, petNo);
    for (const auto& entry : petDataList) {
        const auto* row = entry->Value() ? entry->Value()->config() : nullptr;
        if (row && row->pet_id() == petNo) return entry->Value();
    }
    return nullptr;
}

std::vector<std::shared_ptr<const PetData>> PetDataMgr::getData() const {
    SCRIPT_HOOK_FORM(PetDataMgr, getData);
    std::vector<std::shared_ptr<const PetData>> list;
    for (const auto& entry : petDataList)
        if (entry->Value()) list.push_back(entry->Value());
    return list;
}

std::vector<std::shared_ptr<const PetData>> PetDataMgr::getData(PetType type) const {
    SCRIPT_HOOK_FORM(PetDataMgr, getData, type);
    std::vector<std::shared_ptr<const PetData>> list;
    for (const auto& entry : petDataList) {
        const auto& pet = entry->Value();
        const auto* row = pet ? pet->config() : nullptr;
        // A heroid of 0 marks a free pet; one without a table row is left out even for
        // PetType::All.
        if (!row || !pet->data.exist() || pet->data.heroid() != 0) continue;
        if (type == PetType::All || row->pet_type() == static_cast<std::int32_t>(type)) list.push_back(pet);
    }
    return list;
}

void PetDataMgr::clear() {
    SCRIPT_HOOK(PetDataMgr, clear);
    // Dispose runs while the list still holds the entries; after the clear below they could not be
    // reached from here.
    for (const auto& entry : petDataList) entry->dispose();
    petDataList.clear();
    BaseNet::clear();
}
