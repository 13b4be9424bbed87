// The emoji sets: each field draws the code points of the set it was given, at the set's sizes; the
// built-in entries are registered once; item icons join the system set on demand under the item id
// (also showing in fields given the set before).
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/framework/UBBParser.h"

namespace {

using engine::ui::TextSpan;

class EmojiMgrTest : public streettest::StreetFixture {
  protected:
    void SetUp() override { start({}, {}, {}); }
    // The icon runs of a field: {url, width, height}, a size of -1 for none.
    static std::vector<std::tuple<std::string, int, int>> icons(const std::vector<TextSpan>& spans) {
        std::vector<std::tuple<std::string, int, int>> out;
        for (const auto& span : spans)
            if (!span.icon.empty())
                out.emplace_back(span.icon, span.iconWidth.value_or(-1), span.iconHeight.value_or(-1));
        return out;
    }
    using Icons = std::vector<std::tuple<std::string, int, int>>;
};

TEST_F(EmojiMgrTest, EachFieldDrawsItsOwnSetAtItsSizes) {
    const std::string text = "\U0001F10A 5 \U0001F60A\U0001F60B";
    engine::ui::RichTextField plain, price, chat;
    EmojiMgr::addSysText(price);
    EmojiMgr::addTalkText(chat);
    for (auto* field : {&plain, &price, &chat}) field->setText(text);
    EXPECT_TRUE(icons(plain.spans()).empty()) << "a field without a set draws no emoji";
    EXPECT_EQ(icons(price.spans()), (Icons{{"ui://common/icon_item_04", 38, 38}}));
    EXPECT_EQ(icons(chat.spans()), (Icons{{"ui://talk/1f60a", 24, 24}, {"ui://talk/1f60b", -1, -1}}));
    // A face drawn at its size takes that much of its line.
    chat.setFontSize(30);
    chat.setText("\U0001F60A[url=go]x[/url]");
    const auto links = chat.linkAreas();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_FLOAT_EQ(links[0].box.x, 24);

    // The chat input takes the faces too.
    engine::ui::InputTextField input;
    EmojiMgr::addTalkText(input);
    input.setText("hi \U0001F64F");
    EXPECT_EQ(icons(input.spans()), (Icons{{"ui://talk/1f64f", -1, -1}}));
}

TEST_F(EmojiMgrTest, TheSetsRegisterTheirBuiltInsOnce) {
    engine::ui::RichTextField field;
    EmojiMgr::addTalkText(field);
    EmojiMgr::addTalkText(field);
    EXPECT_EQ(EmojiMgr::expressEmojies()->size(), 30u);
    ASSERT_NE(EmojiMgr::expressEmojies()->find(0x1F64F), nullptr);
    EXPECT_EQ(EmojiMgr::expressEmojies()->find(0x1F64F)->url, "ui://talk/1f64f");
    EXPECT_EQ(EmojiMgr::expressEmojies()->find(0x1F610), nullptr);
    EXPECT_EQ(EmojiMgr::sysEmojies()->size(), 2u);
    EXPECT_EQ(EmojiMgr::getBlueDiamondEmoji(), "\U0001F10A");
    EXPECT_EQ(EmojiMgr::getPinkDiamondEmoji(), "\U0001F10B");
}

TEST_F(EmojiMgrTest, ItemEmojiShowInFieldsGivenTheSetBefore) {
    vell::ui::UBBParser::inst();  // the game's tags, as at start-up
    engine::ui::RichTextField field, chat;
    EmojiMgr::addSysText(field);
    EmojiMgr::addTalkText(chat);
    struct Case {
        std::uint32_t item;
        const char* text;
        const char* url;
    };
    for (const auto& c :
         {Case{1, "\x01", "ui://common/icon_item_04"}, Case{18, "\x12", "ui://common/icon_item_03"}}) {
        // The rich texts' icon tag names the item by id.
        field.setText("[icon=" + std::to_string(c.item) + "]");
        EXPECT_EQ(field.plainText(), c.text);
        EXPECT_EQ(icons(field.spans()), (Icons{{c.url, -1, -1}})) << c.item;
        chat.setText(field.text());
        EXPECT_TRUE(icons(chat.spans()).empty()) << "the talk set has no items";
    }
    const auto before = EmojiMgr::sysEmojies()->size();
    EXPECT_EQ(EmojiMgr::itemToEmoji(1), "\x01");
    EXPECT_EQ(EmojiMgr::sysEmojies()->size(), before);
    // No character for surrogates and values past the last code point.
    EXPECT_EQ(EmojiMgr::itemToEmoji(0xD800), "");
    EXPECT_EQ(EmojiMgr::itemToEmoji(0x110000), "");
}

}  // namespace
