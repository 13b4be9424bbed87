#pragma once
// One held pet: its last pushed message with its pet row; and the display card of a pet number that
// the pet windows share.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/tables/PetRows.h"
#include "content/tables/TC_PET.pb.h"
#include "engine/runtime/Input.h"
#include "net/messages/street.pb.h"

using PetType = vellGameData::PetType;

// A percentage column entry (hundredths) as "1.5%"; "-1" and other non-numbers stay as written.
std::string percentText(std::string_view entry);

class PetData {
  public:
    moraline::PetDataMsg data;

    static std::shared_ptr<PetData> parse(const moraline::PetDataMsg& msg);
    std::shared_ptr<PetData> Clone() const;
    const vellGameData::TC_PET* config() const;
    // The row the pet becomes at its next growth step: the next level's row of an ordinary pet, its
    // own row for a rare one; null otherwise.
    const vellGameData::TC_PET* getNextLevelData() const;

  private:
    mutable const vellGameData::TC_PET* _tdata = nullptr;
};

struct PetCxtData {
    PetType type = PetType::None;
    std::string name;
    std::string image;
    std::string spineUlr;
    std::string level;
    std::string addtion;
    std::string percent;
    bool have = false;
    std::int32_t petNo = 0;
    float scale = 0;
    float UIScale = 0;
    engine::runtime::Vec2 UIoffset{};  // x always 0

    // The card of a pet number; empty (logged) for a number without a row.
    static PetCxtData parse(std::int32_t petNo);
    // The card of a held pet at its star; empty (logged) for a pet not held.
    static PetCxtData parse(std::int64_t petId);
};
