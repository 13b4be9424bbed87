#pragma once
// The two emoji sets of the rich texts: the system set (currency icons, and item icons added on
// demand under the item id) and the talk set (the chat faces). A field given a set draws its code
// points as images; entries added later show in fields that hold the set already.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/RichText.h"

namespace engine::ui {
class TextField;
}

class EmojiMgr {
  public:
    // The sets of the run.
    static const std::shared_ptr<engine::ui::Emojis>& sysEmojies();
    static const std::shared_ptr<engine::ui::Emojis>& expressEmojies();

    static void addSysText(engine::ui::TextField& field);
    static void addTalkText(engine::ui::TextField& field);
    // Registers the item's icon under its id and returns the character of that code point (UTF-8);
    // empty for an id that is no valid code point.
    static std::string itemToEmoji(std::uint32_t itemId);
    static std::string getBlueDiamondEmoji();
    static std::string getPinkDiamondEmoji();

    // The UTF-8 text of one code point; empty for surrogates and values above U+10FFFF.
    static std::string toText(std::uint32_t codePoint);

  private:
    struct Sets {
        std::shared_ptr<engine::ui::Emojis> sys = std::make_shared<engine::ui::Emojis>();
        std::shared_ptr<engine::ui::Emojis> express = std::make_shared<engine::ui::Emojis>();
    };
    static Sets& sets();
    static void registerBuiltIns();
};
