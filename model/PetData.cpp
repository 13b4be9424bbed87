/*
 * Joins a pushed pet message with its table row and flattens that row into display text. A held
 * record keeps the whole message and finds its row on demand through PetDataMgr. The cards read
 * the same columns, at index 0 for a pet number and at the pet's star for a held pet.
 */
#include "model/PetData.h"

#include <cstdio>

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/PetDataMgr.h"

using vell::core::DebugTool;

// Seven significant digits drop trailing zeros and float noise: "150" gives "1.5%", "200" gives
// "2%".
std::string percentText(std::string_view entry) {
    const auto value = vell::content::parseInt32(entry);
    if (!value || *value == -1) return std::string(entry);  // "-1" and the like stay as written
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(static_cast<float>(*value) * 0.01f));
    return std::string(text) + "%";
}

namespace {

std::string entryOf(const std::string& list, int index) {
    const auto entry = vell::content::listEntry(list, ',', index);
    return entry ? std::string(*entry) : std::string();
}

}  // namespace

std::shared_ptr<PetData> PetData::parse(const moraline::PetDataMsg& msg) {
    SCRIPT_HOOK_STATIC(PetData, parse, msg);
    auto record = std::make_shared<PetData>();
    record->data = msg;
    return record;
}

std::shared_ptr<PetData> PetData::Clone() const {
    SCRIPT_HOOK(PetData, Clone);
    auto copy = std::make_shared<PetData>();
    copy->data.CopyFrom(data);
    copy->_tdata = _tdata;
    return copy;
}

const vellGameData::TC_PET* PetData::config() const {
    SCRIPT_HOOK(PetData, config);
    // A found row is kept for later calls; a failed lookup leaves null, so the next call searches
    // again.
    if (!_tdata) _tdata = PetDataMgr::getConfig(data.petno());
    return _tdata;
}

// Levels are text compared as numbers: an ordinary pet at "3" gets the first row of its type whose
// level reads 4. At the top level no row matches, which gives null.
const vellGameData::TC_PET* PetData::getNextLevelData() const {
    SCRIPT_HOOK(PetData, getNextLevelData);
    const auto* row = config();
    if (!row) return nullptr;
    if (row->pet_type() == static_cast<std::int32_t>(PetType::Rare)) return row;
    if (row->pet_type() != static_cast<std::int32_t>(PetType::Normal)) return nullptr;
    const auto level = vell::content::parseInt32(row->level());
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_PET>();
    if (!level || !rows) return nullptr;
    for (const auto& next : *rows)
        if (next.pet_type() == row->pet_type() && vell::content::parseInt32(next.level()) == *level + 1)
            return &next;
    return nullptr;
}

// The argument's width picks the overload: 32 bits mean a pet number, 64 bits a pet id.
PetCxtData PetCxtData::parse(std::int32_t petNo) {
    SCRIPT_HOOK_FORM_STATIC(PetCxtData, parse, petNo);
    PetCxtData card;
    const auto* row = PetDataMgr::getConfig(petNo);
    if (!row) {
        DebugTool::LogError("PetCxtData: pet number " + std::to_string(petNo) + " has no table row");
        return card;
    }
    card.type = static_cast<PetType>(row->pet_type());
    card.name = vellGameData::realName(*row);
    card.image = vellGameData::petImage(*row);
    card.spineUlr = vellGameData::spineUrl(*row);
    card.level = row->level();
    card.addtion = entryOf(row->pet_fixed_add(), 0);
    card.percent = percentText(entryOf(row->pet_percentage_add(), 0));
    card.have = PetDataMgr::getInstance() && PetDataMgr::getInstance()->hasInIllustare(petNo);
    card.petNo = petNo;
    card.scale = vell::content::parseFloat(row->scale_size()).value_or(1);
    // Index 0 is the scale and index 1 the vertical offset: "0.8,-20" gives UIScale 0.8 and y -20.
    card.UIScale = vell::content::parseFloat(entryOf(row->detail_size(), 0)).value_or(1);
    const auto offset = vell::content::listEntry(row->detail_size(), ',', 1);
    card.UIoffset.y = offset ? static_cast<float>(vell::content::parseInt32(*offset).value_or(0)) : 0;
    return card;
}

// Fills only name, image, level, addtion and percent; the other fields keep their defaults, so
// scale and UIScale read 0 here.
PetCxtData PetCxtData::parse(std::int64_t petId) {
    SCRIPT_HOOK_FORM_STATIC(PetCxtData, parse, petId);
    PetCxtData card;
    const auto* mgr = PetDataMgr::getInstance();
    const auto pet = mgr ? mgr->getData(petId) : nullptr;
    const auto* row = pet ? pet->config() : nullptr;
    if (!row) {
        DebugTool::LogError("PetCxtData: pet " + std::to_string(petId) + " is not held");
        return card;
    }
    card.name = vellGameData::realName(*row);
    card.image = vellGameData::petImage(*row);
    card.level = row->level();
    // A star of 2 reads the entry at index 2; a star without an entry gives empty text.
    card.addtion = entryOf(row->pet_fixed_add(), pet->data.star());
    card.percent = percentText(entryOf(row->pet_percentage_add(), pet->data.star()));
    return card;
}
