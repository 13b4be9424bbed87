#pragma once
// Small text and number rules shared by the arena's screens.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "net/messages/arena.pb.h"

namespace arena {

// The kind of a buff offer and of a buff in force.
enum class BuffTypeEnum : std::int32_t { Attack = 1, Crit = 2, Health = 3 };

// The language text of `key` with "{0}", "{1}"... replaced by the arguments in order.
std::string text(std::string_view key, std::initializer_list<std::string> args = {});
// A bonus in ten-thousandths as a percentage: 1500 -> "15%", 1250 -> "12.5%".
std::string bonusPercent(std::int32_t addition);
// A pushed bonus, never negative: one below 0 is refused with a logged error naming `field`.
std::optional<std::int32_t> bonusOf(std::string_view field, std::int32_t addition);
// The hero's first attack and first critical bonus as percentages; "0%" for none.
std::pair<std::string, std::string> bonusTexts(const moraline::ArenaHeroDataMsg& hero);
// A fighter's health left of its total, each a count.
struct Health {
    std::int64_t left = 0;
    std::int64_t total = 0;
};
// `cur` of `total` when 0 <= cur <= total <= int32 max; a total outside a count's range is refused and
// the fighter has none, a `cur` outside 0..total is refused and none is left, each refusal one logged
// error naming the message `what`.
Health health(std::string_view what, std::int64_t cur, std::int64_t total);
// The health fraction cur / total in single precision; 0 (an empty bar) for a total of 0 or less.
float fraction(std::int64_t cur, std::int64_t total);
// The display name of a hero's table row; empty for an unknown hero.
std::string heroName(std::int32_t heroId);
// Unix seconds as local "yyyy-MM-dd HH:mm:ss".
std::string dateTime(std::int64_t seconds);
// Unix seconds as the local clock time "HH:mm:ss".
std::string clockTime(std::int64_t seconds);
// Whether a pushed player id is one the lists show: positive and within what a JSON number carries
// exactly (2^53), the form ids take in the platform's payloads; another one is refused with a logged
// error naming `field`.
bool shownPlayerId(std::string_view field, std::int64_t id);
// The player's own user id; 0 outside a game.
std::int64_t selfId();

}  // namespace arena
