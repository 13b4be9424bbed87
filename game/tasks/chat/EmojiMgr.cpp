#include "game/tasks/chat/EmojiMgr.h"

#include <fmt/format.h>

#include "content/tables/ItemRows.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Ui.h"
#include "game/base/BagDataMgr.h"

EmojiMgr::RunState& EmojiMgr::runState() {
    return vell::core::Run::state<RunState>();
}

namespace {

constexpr std::uint32_t kBlueDiamond = 0x1F10A;
constexpr std::uint32_t kPinkDiamond = 0x1F10B;
constexpr const char* kBlueIcon = "ui://common/icon_item_04";
constexpr const char* kPinkIcon = "ui://common/icon_item_03";

// The UI's emoji set; a stand-in when no UI runs.
engine::ui::Emojis& emojiSet() {
    static engine::ui::Emojis none;
    auto* ui = engine::ui::Ui::current();
    return ui ? ui->emojis() : none;
}

}  // namespace

void EmojiMgr::registerBuiltIns() {
    SCRIPT_HOOK_STATIC(EmojiMgr, registerBuiltIns);
    if (sysEmojies().empty()) {
        sysEmojies()[kBlueDiamond] = {kBlueIcon, 38, 38};
        sysEmojies()[kPinkDiamond] = {kPinkIcon, 38, 38};
    }
    if (expressEmojies().empty()) {
        for (std::uint32_t row = 0x1F600; row <= 0x1F640; row += 0x10)
            for (std::uint32_t digit = 0xA; digit <= 0xF; ++digit) {
                const std::uint32_t code = row + digit;
                Emoji face{fmt::format("ui://talk/{:x}", code), {}, {}};
                if (code == 0x1F60A) face.width = face.height = 24;
                expressEmojies()[code] = std::move(face);
            }
    }
}

void EmojiMgr::attach(const Set& set) {
    SCRIPT_HOOK_STATIC(EmojiMgr, attach, set);
    auto& emojis = emojiSet();
    for (const auto& [code, emoji] : set) emojis.add(static_cast<char32_t>(code), emoji.url);
}

void EmojiMgr::addSysText(engine::ui::TextField& field) {
    SCRIPT_HOOK_STATIC(EmojiMgr, addSysText, field);
    registerBuiltIns();
    attach(sysEmojies());
    sysAttached_() = true;
}

void EmojiMgr::addTalkText(engine::ui::TextField& field) {
    SCRIPT_HOOK_STATIC(EmojiMgr, addTalkText, field);
    registerBuiltIns();
    attach(expressEmojies());
    talkAttached_() = true;
}

std::string EmojiMgr::toText(std::uint32_t codePoint) {
    SCRIPT_HOOK_STATIC(EmojiMgr, toText, codePoint);
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return {};
    std::string out;
    vell::core::utf8::append(out, static_cast<char32_t>(codePoint));
    return out;
}

std::string EmojiMgr::itemToEmoji(std::uint32_t itemId) {
    SCRIPT_HOOK_STATIC(EmojiMgr, itemToEmoji, itemId);
    const std::string text = toText(itemId);
    if (text.empty()) return text;
    if (!sysEmojies().contains(itemId)) {
        std::string url;
        if (itemId == 1)
            url = kBlueIcon;
        else if (itemId == 18)
            url = kPinkIcon;
        else if (const auto* row = BagDataMgr::getConfig(itemId))
            url = vellGameData::itemIcon(*row);
        sysEmojies()[itemId] = {url, {}, {}};
        if (sysAttached_()) emojiSet().add(static_cast<char32_t>(itemId), url);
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

void EmojiMgr::reset() {
    SCRIPT_HOOK_STATIC(EmojiMgr, reset);
    auto& emojis = emojiSet();
    for (const auto* set : {&sysEmojies(), &expressEmojies()})
        for (const auto& [code, emoji] : *set) emojis.remove(static_cast<char32_t>(code));
    sysEmojies().clear();
    expressEmojies().clear();
    sysAttached_() = talkAttached_() = false;
}
