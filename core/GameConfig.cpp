/*
 * Reads game settings as text by key and converts them on demand to numbers, lists and scaled
 * values, and also puts together random character names. Most getters go through value() and then
 * the parsing helpers, which throw ConfigError naming the key when an entry is missing or
 * malformed. Tables come from ContentHooks, displayed text from Language. The instance holds only
 * the channel address; the other getters are static and work without it.
 */
#include "core/GameConfig.h"

#include <algorithm>

#include "core/ContentHooks.h"
#include "core/EngineAccess.h"
#include "core/Language.h"
#include "core/NumberText.h"
#include "core/Run.h"
#include "core/SplitText.h"
#include "engine/assets/AssetFolders.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

GameConfig::Values& GameConfig::values() {
    return Run::state<Values>();
}

namespace {

std::string nameText(const std::string& key) {
    return Language::getText(key);
}

// Compared with the looked-up text of a name, not with its raw key, so it has to be built from the
// same prefix Language uses.
const std::string kEndOfColumn = std::string(Language::kLostPrefix) + "-1";

// The name of row id's column for the gender (the surname for gender < 0).
std::string nameOf(std::int32_t id, std::int32_t gender) {
    const auto row = ContentHooks::get().randomName(id);
    if (!row) throw GameConfig::ConfigError("随机名字表缺少编号 " + std::to_string(id));
    if (gender < 0) return nameText(row->lastName);
    return nameText(gender != 0 ? row->femaleName : row->maleName);
}

// Gives the exclusive upper bound for drawing an id from one name column. With three names
// followed by the end marker, the marker sits at i = 3 and the result is 4, so ids 1 to 3 can be
// drawn; five rows without a marker give 6. The count starts at 1, so it fits a table whose ids
// run consecutively from 1.
template <typename Text>
std::int32_t columnEnd(const GameConfig::NameRows& rows, Text text) {
    if (rows.empty()) return 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (text(rows[i]) == kEndOfColumn) return static_cast<std::int32_t>(i + 1);
    }
    return static_cast<std::int32_t>(rows.size() + 1);
}

std::int32_t apprenticeGender(std::int32_t apprenticeId) {
    // An id without a gender entry counts as 0, which selects the male name column.
    return ContentHooks::get().apprenticeGender(apprenticeId).value_or(0);
}

}  // namespace

void GameConfig::fault(std::string_view key, std::string_view what) {
    throw ConfigError("配置错误 " + std::string(key) + ": " + std::string(what));
}

// index counts from 0 while the error message counts from 1, so a missing index 1 is reported as
// item 2. The result is a view into the caller's text, which must outlive it.
std::string_view GameConfig::piece(std::string_view key, const std::vector<std::string_view>& pieces,
                                   std::size_t index) {
    if (index >= pieces.size()) fault(key, "缺少第" + std::to_string(index + 1) + "项");
    return pieces[index];
}

std::int32_t GameConfig::intOf(std::string_view key, std::string_view text) {
    if (auto v = parseInt32(text)) return *v;
    fault(key, "不是整数: " + std::string(text));
}

float GameConfig::floatOf(std::string_view key, std::string_view text) {
    if (auto v = parseFloat(text)) return *v;
    fault(key, "不是数字: " + std::string(text));
}

void GameConfig::onCreate() {
    SCRIPT_HOOK(GameConfig, onCreate);
    getInstance() = this;
    // Read once at creation; a later change to the stored setting does not reach this instance.
    _channelURL = settingsStore().getString(kChannelUrlSetting, kDefaultChannelUrl);
}

void GameConfig::onDestroy() {
    SCRIPT_HOOK(GameConfig, onDestroy);
    // Checked so that destroying an old instance does not unregister a newer one that has already
    // taken its place.
    if (getInstance() == this) getInstance() = nullptr;
}

std::string GameConfig::channelHttpServerURL() {
    SCRIPT_HOOK_STATIC(GameConfig, channelHttpServerURL);
    // Without an instance the answer is the built-in default, even if the settings store holds
    // another address.
    return getInstance() ? getInstance()->_channelURL : std::string(kDefaultChannelUrl);
}

std::string GameConfig::resUpdateURL() {
    SCRIPT_HOOK_STATIC(GameConfig, resUpdateURL);
    return hotFixResUrl();
}

std::string GameConfig::getLocaVersionTxt() {
    SCRIPT_HOOK_STATIC(GameConfig, getLocaVersionTxt);
    return ::engine::assets::AssetFolders::fromEnvironment().persistent().string() + "/" +
           VERSION_FILE_NAME();
}

std::string GameConfig::value(std::string_view key) {
    SCRIPT_HOOK_STATIC(GameConfig, value, key);
    auto text = ContentHooks::get().configValue(key);
    // A missing key is an error, never an empty string, so callers need no fallback of their own.
    if (!text) fault(key, "TC_CONFIG_ENV_SET 中没有这个键");
    return std::move(*text);
}

std::int32_t GameConfig::whole(std::string_view key) {
    SCRIPT_HOOK_STATIC(GameConfig, whole, key);
    return intOf(key, value(key));
}

std::int32_t GameConfig::part(std::string_view key, std::size_t index) {
    SCRIPT_HOOK_STATIC(GameConfig, part, key, index);
    // Kept in a named variable because the split pieces are views into it. For "3,7", index 1
    // gives 7.
    const std::string text = value(key);
    return intOf(key, piece(key, splitText(text, ','), index));
}

std::vector<std::int32_t> GameConfig::intList(std::string_view key) {
    SCRIPT_HOOK_STATIC(GameConfig, intList, key);
    auto list = toIntList(value(key), ',');
    if (!list) fault(key, "不是整数列表");
    return *list;
}

// Converts piece by piece, so the error quotes the piece that failed, whereas intList() rejects
// the list as a whole.
std::vector<std::int32_t> GameConfig::everyPart(std::string_view key) {
    SCRIPT_HOOK_STATIC(GameConfig, everyPart, key);
    const std::string text = value(key);
    std::vector<std::int32_t> out;
    for (std::string_view p : splitText(text, ',')) out.push_back(intOf(key, p));
    return out;
}

std::vector<std::int32_t> GameConfig::apparelTypes(const std::vector<std::int32_t>& ids) {
    SCRIPT_HOOK_STATIC(GameConfig, apparelTypes, ids);
    std::vector<std::int32_t> types;
    for (std::int32_t id : ids) {
        const auto type = ContentHooks::get().apparelType(id);
        if (!type) throw ConfigError("服装表缺少编号 " + std::to_string(id));
        // One type per id in the same order, duplicates included, so both lists can be walked by
        // the same index.
        types.push_back(*type);
    }
    return types;
}

const std::vector<float>& GameConfig::Formula_hero_talent() {
    SCRIPT_HOOK_STATIC(GameConfig, Formula_hero_talent);
    // Parsed on first use and then kept, so later changes to the setting are not seen while the
    // kept list exists. A failed parse stores nothing, and the next call tries again.
    auto& kept = formula_hero_talent();
    if (!kept) {
        auto list = toFloatList(value("formula_hero_talent"), ',');
        if (!list) fault("formula_hero_talent", "不是数字列表");
        kept = std::move(*list);
    }
    return *kept;
}

std::vector<std::int32_t> GameConfig::getDefaultApparelList() {
    SCRIPT_HOOK_STATIC(GameConfig, getDefaultApparelList);
    return intList("init_protagonist_makeup");
}
std::vector<std::int32_t> GameConfig::getOutDefaultApparelList() {
    SCRIPT_HOOK_STATIC(GameConfig, getOutDefaultApparelList);
    return intList("init_apparel_not_show");
}
std::vector<std::int32_t> GameConfig::getDefaultApparelTypeList() {
    SCRIPT_HOOK_STATIC(GameConfig, getDefaultApparelTypeList);
    return apparelTypes(getDefaultApparelList());
}
std::vector<std::int32_t> GameConfig::getOutDefaultApparelTypeList() {
    SCRIPT_HOOK_STATIC(GameConfig, getOutDefaultApparelTypeList);
    return apparelTypes(getOutDefaultApparelList());
}
std::vector<std::int32_t> GameConfig::getInitApparel() {
    SCRIPT_HOOK_STATIC(GameConfig, getInitApparel);
    return everyPart("init_protagonist_apparel");
}
std::vector<std::int32_t> GameConfig::getLoginApparel() {
    SCRIPT_HOOK_STATIC(GameConfig, getLoginApparel);
    return everyPart("login_interface_apparel");
}

float GameConfig::getLossNum() {
    SCRIPT_HOOK_STATIC(GameConfig, getLossNum);
    constexpr std::string_view key = "formula_gold_loss_ratio";
    const std::string text = value(key);
    // Takes the second number of the pair: "0.2,0.5" gives 0.5.
    return floatOf(key, piece(key, splitText(text, ','), 1));
}

// Entries are "min,bonus" or "min,max,bonus", with both bounds exclusive, and the first match
// wins. With "0,10,2;10,5" and a small loss number, 4 gives level 0 and 6, and 12 gives level 1
// and 17. Exactly 10 matches neither entry and comes back unchanged with level 0, so level 0 alone
// does not prove a match. Each result is raised to getLossNum() if it is lower.
float GameConfig::getDungeonScale(float value_, std::int32_t& level) {
    SCRIPT_HOOK_STATIC(GameConfig, getDungeonScale, value_, level);
    constexpr std::string_view key = "formula_gold_loss_rating";
    const std::string text = value(key);
    level = 0;
    const auto entries = splitText(text, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto parts = splitText(entries[i], ',');
        // An entry with any other number of parts is skipped but still takes up an index, so level
        // remains the position in the configured list, which getDungeonScaleText() uses to pick
        // its text.
        if (parts.size() == 2) {
            const float min = floatOf(key, parts[0]);
            if (min < value_) {
                level = static_cast<std::int32_t>(i);
                return std::max(floatOf(key, parts[1]) + value_, getLossNum());
            }
        } else if (parts.size() == 3) {
            const float min = floatOf(key, parts[0]);
            const float max = floatOf(key, parts[1]);
            if (min < value_ && value_ < max) {
                level = static_cast<std::int32_t>(i);
                return std::max(floatOf(key, parts[2]) + value_, getLossNum());
            }
        }
    }
    return std::max(value_, getLossNum());
}

std::string GameConfig::getDungeonScaleText(std::int32_t level) {
    SCRIPT_HOOK_STATIC(GameConfig, getDungeonScaleText, level);
    constexpr std::string_view key = "key_gold_loss_rating";
    const std::string text = value(key);
    // Tested before the cast below, which would turn a negative level into a huge index.
    if (level < 0) fault(key, "等级为负");
    return Language::getText(piece(key, splitText(text, ';'), static_cast<std::size_t>(level)));
}

std::string GameConfig::getAdReward(std::int32_t time) {
    SCRIPT_HOOK_STATIC(GameConfig, getAdReward, time);
    constexpr std::string_view key = "video_watch_reward";
    const std::string text = value(key);
    const auto pieces = splitText(text, '|');
    if (time < 0) fault(key, "次数为负");
    // Counts from 0 and stays on the last reward once the list runs out: for "a|b|c", time 1 gives
    // "b" and time 5 gives "c". This needs at least one piece, since size() - 1 would wrap around
    // on an empty list.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(time), pieces.size() - 1);
    return std::string(pieces[index]);
}

std::string GameConfig::GetRanDomName(std::int32_t curNo) {
    SCRIPT_HOOK_STATIC(GameConfig, GetRanDomName, curNo);
    // Number 0 draws from the female column without a lookup; other numbers use the apprentice's
    // own gender.
    const std::int32_t gender = curNo == 0 ? 1 : apprenticeGender(curNo);
    const NameRows rows = ContentHooks::get().randomNames();
    if (rows.empty()) throw ConfigError("随机名字表为空");
    const std::int32_t firstId = rows.front().id;
    // Drawn in a statement of its own, so the surname uses the random generator before the given
    // name does; inside one expression the order of the two calls would not be fixed.
    std::string surname = RandomSurname(firstId, GetSurnameMaxCount(rows));
    return surname + RandomName(firstId, GetNameMaxCount(rows, gender), gender);
}

std::int32_t GameConfig::GetSurnameMaxCount(const NameRows& rows) {
    SCRIPT_HOOK_STATIC(GameConfig, GetSurnameMaxCount, rows);
    return columnEnd(rows, [](const RandomNameRow& r) { return nameText(r.lastName); });
}

// Given names are measured per gender, apart from surnames, because each column can end at a
// different row.
std::int32_t GameConfig::GetNameMaxCount(const NameRows& rows, std::int32_t gender) {
    SCRIPT_HOOK_STATIC(GameConfig, GetNameMaxCount, rows, gender);
    return columnEnd(
        rows, [gender](const RandomNameRow& r) { return nameText(gender != 0 ? r.femaleName : r.maleName); });
}

std::string GameConfig::RandomSurname(std::int32_t min, std::int32_t max) {
    SCRIPT_HOOK_STATIC(GameConfig, RandomSurname, min, max);
    auto& random = engineRandom();
    std::int32_t id = random.range(min, max);
    // With one id in the range the repeat is accepted; otherwise draw until it differs.
    auto& last = tempId();
    // A last id of 0 means no surname has been drawn yet. The loop can end because the range holds
    // at least two ids: with min 1, max 3 and last 2, it draws until it gets 1.
    if (last != 0 && max - min > 1) {
        while (id == last) id = random.range(min, max);
    }
    last = id;
    return nameOf(id, -1);
}

std::string GameConfig::RandomName(std::int32_t min, std::int32_t max, std::int32_t gender) {
    SCRIPT_HOOK_STATIC(GameConfig, RandomName, min, max, gender);
    // No earlier draw is remembered here, so the same given name may come up twice in a row.
    return nameOf(engineRandom().range(min, max), gender);
}

}  // namespace vell::core
