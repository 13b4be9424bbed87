/*
 * Resolves hero names, art and skill lists. A hero row holds no art itself: its accessors go
 * through fromRes, which finds the TC_CHARACTER_RES row by `res_id` and hands it to the overload
 * or column that builds the path. Art rows are looked up again on each call, while parsed skill
 * lists stay in the run's state.
 */
#include "content/tables/HeroRows.h"

#include <fmt/format.h>

#include "content/ProtoDatabase.h"
#include "content/tables/RowSupport.h"
#include "core/Run.h"

namespace vellGameData {

using vell::content::ResIconType;

namespace {

// `art` runs only when the art row exists, so the lambdas below can take it by reference without a
// null check.
template <class F>
std::string fromRes(const TC_HERO& row, F art) {
    const auto* res = resInfo(row);
    if (!res) {
        rows::logBad("TC_HERO", "res_id", fmt::format("no TC_CHARACTER_RES row {}", row.res_id()));
        return {};
    }
    return art(*res);
}

}  // namespace

std::string realName(const TC_HERO& row) {
    return rows::text(row.key_name());
}

// Does not log a missing row; fromRes does that for the art accessors, and other callers must test
// for null.
const TC_CHARACTER_RES* resInfo(const TC_HERO& row) {
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<TC_CHARACTER_RES>(int64_t{row.res_id()});
}

std::string heroImage(const TC_HERO& row) {
    // The argument's type picks the TC_CHARACTER_RES overload, so this does not call itself.
    return fromRes(row, [](const TC_CHARACTER_RES& res) { return heroImage(res); });
}
std::string heroImageBg(const TC_HERO& row) {
    return fromRes(row, [](const TC_CHARACTER_RES& res) { return heroImageBg(res); });
}
std::string heroSpineUrl(const TC_HERO& row) {
    return fromRes(row, [](const TC_CHARACTER_RES& res) { return heroSpineUrl(res); });
}
std::string humanSoundUrl(const TC_HERO& row) {
    // The `dub` column is returned as stored, with no asset path built around it.
    return fromRes(row, [](const TC_CHARACTER_RES& res) { return res.dub(); });
}
std::string heroThumb(const TC_HERO& row) {
    // The thumbnail and the icon come from the same `img` column; only the resource type differs.
    return fromRes(
        row, [](const TC_CHARACTER_RES& res) { return rows::asset(ResIconType::Hero_Thumb, res.img()); });
}
std::string heroIcon(const TC_HERO& row) {
    return fromRes(
        row, [](const TC_CHARACTER_RES& res) { return rows::asset(ResIconType::Hero_Icon, res.img()); });
}

const std::vector<int32_t>* skills(const TC_HERO& row) {
    struct SkillLists : rows::KeptLists {};
    return vell::core::Run::state<SkillLists>().get(
        &row, row.intimate_skill_id(), [](const std::string& ids) -> std::optional<std::vector<int32_t>> {
            // Handled before splitting, because "-1" is itself a valid integer and would otherwise
            // become a list holding the id -1.
            if (ids == "-1") return std::vector<int32_t>{};
            return rows::intPieces("TC_HERO", "intimate_skill_id", ids);
        });
}

std::string heroImage(const TC_CHARACTER_RES& row) {
    return rows::asset(ResIconType::Hero_Image, row.img());
}
std::string heroIcon(const TC_CHARACTER_RES& row) {
    return rows::asset(ResIconType::Hero_Icon, row.img());
}
std::string heroImageBg(const TC_CHARACTER_RES& row) {
    return rows::asset(ResIconType::Hero_ImageBg, row.background_img());
}
std::string heroSpineUrl(const TC_CHARACTER_RES& row) {
    // "-1" is passed through instead of being built into a path, so callers can compare the result
    // with "-1" to detect a character without a spine.
    return row.spine() == "-1" ? row.spine() : rows::asset(ResIconType::Hero_Spine, row.spine());
}
std::string heroHumanUrl(const TC_CHARACTER_RES& row) {
    return row.dub();
}

std::string realName(const TC_HERO_JOB& row) {
    return rows::text(row.key_name());
}

}  // namespace vellGameData
