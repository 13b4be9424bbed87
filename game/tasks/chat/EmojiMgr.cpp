/*
 * Fills the two emoji sets and turns code points into the text that refers to them. Text fields
 * receive a set as a shared pointer, and the built-in icons are registered just before that. Item
 * icons join the system set on demand, under the item id taken as a code point, so the returned
 * character and the set entry must use the same number.
 */
#include "game/tasks/chat/EmojiMgr.h"

#include <fmt/format.h>

#include "content/tables/ItemRows.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Text.h"
#include "model/BagDataMgr.h"

namespace {

constexpr std::uint32_t kBlueDiamond = 0x1F10A;
constexpr std::uint32_t kPinkDiamond = 0x1F10B;
constexpr const char* kBlueIcon = "ui://common/icon_item_04";
constexpr const char* kPinkIcon = "ui://common/icon_item_03";

}  // namespace

// The sets live in the run's state and not in a static here; all accessors reach the same pair.
EmojiMgr::Sets& EmojiMgr::sets() {
    return vell::core::Run::state<Sets>();
}

const std::shared_ptr<engine::ui::Emojis>& EmojiMgr::sysEmojies() {
    return sets().sys;
}

const std::shared_ptr<engine::ui::Emojis>& EmojiMgr::expressEmojies() {
    return sets().express;
}

void EmojiMgr::registerBuiltIns() {
    SCRIPT_HOOK_STATIC(EmojiMgr, registerBuiltIns);
    auto& sys = *sysEmojies();
    if (sys.empty()) {
        sys.add(kBlueDiamond, {kBlueIcon, 38, 38});
        sys.add(kPinkDiamond, {kPinkIcon, 38, 38});
    }
    auto& talk = *expressEmojies();
    if (talk.empty()) {
        for (std::uint32_t row = 0x1F600; row <= 0x1F640; row += 0x10)
            for (std::uint32_t digit = 0xA; digit <= 0xF; ++digit) {
                const std::uint32_t code = row + digit;
                engine::ui::Emoji face{fmt::format("ui://talk/{:x}", code), {}, {}};
                // This face alone gets a fixed size; the others leave width and height unset.
                if (code == 0x1F60A) face.width = face.height = 24;
                talk.add(code, std::move(face));
            }
    }
}

void EmojiMgr::addSysText(engine::ui::TextField& field) {
    SCRIPT_HOOK_STATIC(EmojiMgr, addSysText, field);
    registerBuiltIns();
    field.setEmojis(sysEmojies());
}

void EmojiMgr::addTalkText(engine::ui::TextField& field) {
    SCRIPT_HOOK_STATIC(EmojiMgr, addTalkText, field);
    registerBuiltIns();
    field.setEmojis(expressEmojies());
}

std::string EmojiMgr::toText(std::uint32_t codePoint) {
    SCRIPT_HOOK_STATIC(EmojiMgr, toText, codePoint);
    // Surrogates and values past the Unicode range have no valid UTF-8 form, so they give an empty
    // text before anything is encoded. 0x1F10A passes and becomes the four bytes F0 9F 84 8A.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return {};
    std::string out;
    vell::core::utf8::append(out, static_cast<char32_t>(codePoint));
    return out;
}

std::string EmojiMgr::itemToEmoji(std::uint32_t itemId) {
    SCRIPT_HOOK_STATIC(EmojiMgr, itemToEmoji, itemId);
    const std::string text = toText(itemId);
    // An id that cannot be written as a character is not registered either, as no text could refer
    // to it.
    if (text.empty()) return text;
    auto& sys = *sysEmojies();
    if (!sys.contains(itemId)) {
        std::string url;
        // Ids 1 and 18 use the fixed currency icons and skip the item table. An id without a row
        // is still added, with no icon address, so later calls do not repeat the look-up.
        if (itemId == 1)
            url = kBlueIcon;
        else if (itemId == 18)
            url = kPinkIcon;
        else if (const auto* row = BagDataMgr::getConfig(itemId))
            url = vellGameData::itemIcon(*row);
        sys.add(itemId, {url, {}, {}});
    }
    return text;
}

std::string EmojiMgr::getBlueDiamondEmoji() {
    SCRIPT_HOOK_STATIC(EmojiMgr, getBlueDiamondEmoji);
    return toText(kBlueDiamond);
}

std::string EmojiMgr::getPinkDiamondEmoji() {
    SCRIPT_HOOK_STATIC(EmojiMgr, getPinkDiamondEmoji);
    return toText(kPinkDiamond);
}
