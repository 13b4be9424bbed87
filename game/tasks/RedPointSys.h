#pragma once
// The red-dot store, keyed by type, id and sub-id.

#include <cstdint>
#include <string>

#include "core/Property.h"
#include "net/BaseNet.h"

enum class RedPointType : std::int32_t {
    Apprentice = 17,
    travel = 21,
    UnionApply = 22,
    UnionDungeon = 23,
};

enum class RedPointStatus : std::int32_t { Hide = 0, Show = 1 };

class RedPointSys : public BaseNetSingleton<RedPointSys> {
  public:
    using Entry = Property<RedPointStatus>;

    // The store key of a type's red dot.
    static std::string keyOf(RedPointType type) {
        return "RedPiontData" + std::to_string(static_cast<std::int32_t>(type));
    }
    // Sets a red dot; the listeners hear of a change only.
    static void updata(RedPointType type, RedPointStatus status) {
        auto entry = Entry::getProperty(keyOf(type));
        if (entry->Value() != status) entry->Value(status);
    }
    static RedPointStatus status(RedPointType type) { return Entry::getProperty(keyOf(type))->Value(); }
};
