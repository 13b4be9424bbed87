// The emoji sets: the built-in entries registered once, item icons added on demand under the item
// id (also showing in fields attached before), and the code points that have no character.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Ui.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "tests/game/street/StreetFixture.h"

namespace {

class EmojiMgrTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        EmojiMgr::reset();
        start({}, {}, {});
    }
    static const std::string* drawn(char32_t code) { return engine::ui::Ui::get().emojis().find(code); }
};

TEST_F(EmojiMgrTest, TheSetsRegisterTheirBuiltInsOnce) {
    engine::ui::TextField field;
    EmojiMgr::addTalkText(field);
    EmojiMgr::addTalkText(field);
    EXPECT_EQ(EmojiMgr::expressEmojies().size(), 30u);
    EXPECT_EQ(EmojiMgr::expressEmojies().at(0x1F64F).url, "ui://talk/1f64f");
    EXPECT_EQ(EmojiMgr::expressEmojies().at(0x1F60A).width, 24);
    EXPECT_FALSE(EmojiMgr::expressEmojies().at(0x1F60B).width);
    EXPECT_EQ(EmojiMgr::sysEmojies().size(), 2u);
    EXPECT_EQ(EmojiMgr::getBlueDiamondEmoji(), "\U0001F10A");
}

TEST_F(EmojiMgrTest, ItemEmojiShowInFieldsAttachedBefore) {
    engine::ui::TextField field;
    EmojiMgr::addSysText(field);
    struct Case {
        std::uint32_t item;
        const char* text;
        const char* url;
    };
    for (const auto& c :
         {Case{1, "\x01", "ui://common/icon_item_04"}, Case{18, "\x12", "ui://common/icon_item_03"}}) {
        EXPECT_EQ(EmojiMgr::itemToEmoji(c.item), c.text);
        ASSERT_NE(drawn(c.item), nullptr) << c.item;
        EXPECT_EQ(*drawn(c.item), c.url);
    }
    const auto before = EmojiMgr::sysEmojies().size();
    EmojiMgr::itemToEmoji(1);
    EXPECT_EQ(EmojiMgr::sysEmojies().size(), before);
    // No character for surrogates and values past the last code point.
    EXPECT_EQ(EmojiMgr::itemToEmoji(0xD800), "");
    EXPECT_EQ(EmojiMgr::itemToEmoji(0x110000), "");
}

}  // namespace
