#pragma once
// One shop of the street as the client mirrors it: a plain value, always copied whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BuildeData {
  public:
    enum class StatusType : std::int32_t { OFF = 0, CANBUDILE = 1, OPEN = 2 };

    std::int32_t Id = 0;
    std::int32_t level = 1;
    std::int32_t star = 0;
    // Hero ids by slot (0 = empty); none before the server has sent the shop.
    std::optional<std::vector<std::int32_t>> hero;
    std::string baseGoldSpeed;
    std::string totalGoldSpeed;
    std::string iconUrl;
    StatusType status = StatusType::OFF;

    bool operator==(const BuildeData&) const = default;
};
