/*
 * Turns arena numbers into what the screens show: percentages, health, names, dates and clock
 * times. Values pushed by the server first pass a range check, shownPlayerId, bonusOf or health,
 * which logs a refusal and yields false, none or zeros, so the formatting functions need no error
 * path of their own. The functions hold no state; heroName reads the hero table and selfId the
 * current game's user data.
 */
#include "model/ArenaText.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>
#include <vector>

#include "content/tables/HeroRows.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "core/kpUtility.h"
#include "model/Data.h"
#include "model/HeroDataMgr.h"
#include "model/UserData.h"
#include "net/ServerNumbers.h"

namespace arena {

std::string text(std::string_view key, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return vell::core::StringUtils::toRexText(vell::core::Language::getText(key), list, "");
}

// Above 2^53 a double can no longer hold each integer: 2^53 + 1 rounds to 2^53, so two ids could
// turn into one.
bool shownPlayerId(std::string_view field, std::int64_t id) {
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    if (id > 0 && id <= kExact) return true;
    vell::core::DebugTool::LogError(std::string(field) + " " + std::to_string(id) +
                                    " is no player id; refused");
    return false;
}

std::string bonusPercent(std::int32_t addition) {
    // The cast makes this a floating division: 1250 at a rate of 10000 gives 0.125 and then 12.5,
    // where integers would give 0.
    const float percent = static_cast<float>(addition) / vell::core::GameConfig::Rate() * 100.0f;
    // Seven significant digits, as a single-precision number is shown: 15, 12.5.
    return fmt::format("{:.7g}", percent) + "%";
}

std::optional<std::int32_t> bonusOf(std::string_view field, std::int32_t addition) {
    return vell::core::server::inRange(field, addition, 0, std::numeric_limits<std::int32_t>::max());
}

std::pair<std::string, std::string> bonusTexts(const moraline::ArenaHeroDataMsg& hero) {
    std::pair<std::string, std::string> texts{"0%", "0%"};
    bool attackSet = false;
    bool criptSet = false;
    const auto shown = [](std::int32_t addition) {
        return bonusPercent(bonusOf("BuffData.addition", addition).value_or(0));
    };
    // The flags, not the texts, mark a slot as taken: an attack bonus of -5 is refused and shown
    // as "0%", and a later one of 1500 no longer replaces it. Other kinds are passed over.
    for (const auto& buff : hero.buffdata()) {
        const auto kind = static_cast<BuffTypeEnum>(buff.type());
        if (kind == BuffTypeEnum::Attack && !attackSet) {
            texts.first = shown(buff.addition());
            attackSet = true;
        } else if (kind == BuffTypeEnum::Crit && !criptSet) {
            texts.second = shown(buff.addition());
            criptSet = true;
        }
    }
    return texts;
}

Health health(std::string_view what, std::int64_t cur, std::int64_t total) {
    namespace server = vell::core::server;
    const std::string field(what);
    if (!server::inRange(field + ".totalBlood", total, 0, std::numeric_limits<std::int32_t>::max()))
        return {};
    // Both at 0 or more, total - cur cannot overflow.
    if (!server::count(field + ".curBlood", cur) ||
        !server::count(field + ".totalBlood - curBlood", total - cur))
        return {0, total};
    return {cur, total};
}

// The test also keeps a refused total, which health returns as 0, from being a divisor.
float fraction(std::int64_t cur, std::int64_t total) {
    if (total <= 0) return 0.0f;
    return static_cast<float>(cur) / static_cast<float>(total);
}

std::string heroName(std::int32_t heroId) {
    const auto* row = HeroDataMgr::getHeroDataT(heroId);
    return row ? vellGameData::realName(*row) : std::string();
}

namespace {

auto localSeconds(std::int64_t seconds) {
    return std::chrono::floor<std::chrono::seconds>(
        vell::core::kpUtility::StampToDateTime(std::to_string(seconds)));
}

}  // namespace

std::string dateTime(std::int64_t seconds) {
    const auto t = localSeconds(seconds);
    // Rounding down, not toward zero, keeps the time of day at 0 or more for stamps before 1970
    // too.
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::year_month_day ymd(day);
    return fmt::format("{:04}-{:02}-{:02} ", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day())) +
           clockTime(seconds);
}

std::string clockTime(std::int64_t seconds) {
    const auto t = localSeconds(seconds);
    const std::chrono::hh_mm_ss hms(t - std::chrono::floor<std::chrono::days>(t));
    return fmt::format("{:02}:{:02}:{:02}", hms.hours().count(), hms.minutes().count(),
                       hms.seconds().count());
}

// The 0 given outside a game matches no listed player, since shownPlayerId refuses it.
std::int64_t selfId() {
    const Data* data = Data::getInstance();
    return data ? data->userData().userId : 0;
}

}  // namespace arena
