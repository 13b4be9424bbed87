#pragma once
// The two code-point-to-image sets of the rich texts: the system set (currency icons, and item icons
// added on demand under the item id) and the talk set (the chat faces). Attaching a set to a field
// makes the UI draw its code points as images; entries added later show in fields attached before.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine::ui {
class TextField;
}

class EmojiMgr {
  public:
    struct Emoji {
        std::string url;
        std::optional<int> width;
        std::optional<int> height;
    };
    using Set = std::map<std::uint32_t, Emoji>;

    static Set& sysEmojies() { return runState().sysEmojies; }
    static Set& expressEmojies() { return runState().expressEmojies; }

    static void addSysText(engine::ui::TextField& field);
    static void addTalkText(engine::ui::TextField& field);
    // Registers the item's icon under its id and returns the character of that code point (UTF-8);
    // empty for an id that is no valid code point.
    static std::string itemToEmoji(std::uint32_t itemId);
    static std::string getBlueDiamondEmoji();
    static std::string getPinkDiamondEmoji();

    // The UTF-8 text of one code point; empty for surrogates and values above U+10FFFF.
    static std::string toText(std::uint32_t codePoint);
    // Forgets both sets and their attachment (tests).
    static void reset();

  private:
    static void registerBuiltIns();
    static void attach(const Set& set);
    static bool& sysAttached_() { return runState().sysAttached_; }
    static bool& talkAttached_() { return runState().talkAttached_; }

  private:
    // What the run keeps of this class.
    struct RunState {
        Set sysEmojies;
        Set expressEmojies;
        bool sysAttached_ = false;
        bool talkAttached_ = false;
    };
    static RunState& runState();
};
