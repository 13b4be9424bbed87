/*
 * Checks how UI text fields turn the text they are given into what they show, and what typing,
 * link taps and button clicks report back. Tests on a bare field read its state straight after
 * setting it, while those about ink, links or clicks put the object under ui->root() and go
 * through the probe functions. The bracket parser, default font, synthetic bold and sound settings
 * are held by the fixture's ui object, and fields built with no reference to it still follow them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Probe.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

using ::testing::ElementsAre;

class UiTextTest : public UiTest {};

TEST_F(UiTextTest, TemplatesFillTheirPlacesFromVariables) {
    // A place is {name=default}: a variable wins over the default, and with neither the place is
    // empty. "{{" yields one literal brace, and a brace that is never closed stays as typed.
    const struct {
        const char* text;
        std::vector<std::pair<std::string, std::string>> vars;
        const char* shown;
    } cases[] = {
        {"{label=hello}", {}, "hello"},
        {"{label=hello}", {{"label", "bye"}}, "bye"},
        {"Lv.{level=1} {value=0}/{max=10}", {{"level", "7"}, {"value", "3"}}, "Lv.7 3/10"},
        {"{value}", {}, ""},
        {"no places", {{"label", "x"}}, "no places"},
        {"{{braces}", {}, "{braces}"},
        {"open {label", {}, "open {label"},
    };
    for (const auto& c : cases) {
        TextField field;
        field.setText(c.text);
        // Variables are set after the text, so setting one must refill a template already in
        // place. With level 7 and value 3 the third case shows "Lv.7 3/10", max keeping its
        // default of 10.
        for (const auto& [name, value] : c.vars) field.setVar(name, value);
        EXPECT_EQ(field.text(), c.shown) << c.text;
        EXPECT_EQ(field.rawText(), c.text);
    }
    TextField field;
    field.setText("Lv.{level=1}");
    EXPECT_TRUE(field.hasPlace("level"));
    EXPECT_FALSE(field.hasPlace("label"));
}

// A word joiner or zero-width space (as set after a player's '[') takes no room and inks nothing.
TEST_F(UiTextTest, ZeroWidthCharactersAreDrawnAsNothing) {
    auto& plain = static_cast<TextField&>(ui->root().addChild(std::make_unique<TextField>()));
    plain.setSize(400, 40);
    plain.setFontSize(20);
    const auto inked = [&](const std::string& text) {
        plain.setText(text);
        const auto drawn = probe::drawnOf(plain);
        // front() on an empty list is undefined, so a field that drew nothing gives an empty box
        // instead.
        return drawn.empty() ? engine::runtime::PixelRect{} : drawn.front().rect;
    };
    const auto bare = inked("ax");
    for (const char* joined : {"a\u2060x", "a\u200Bx", "\uFEFFax"}) {
        const auto with = inked(joined);
        EXPECT_EQ(with.x, bare.x) << joined;
        EXPECT_EQ(with.width, bare.width) << joined;
    }
}

TEST_F(UiTextTest, InputFieldsLimitMaskAndReportOnlyTyping) {
    InputTextField input;
    input.setPrompt("name");
    input.setMaxLength(4);
    int changes = 0;
    auto sub = input.onChanged().add([&](EventContext&) { ++changes; });
    EXPECT_EQ(input.displayText(), "name");
    // Each of these five characters takes three bytes in UTF-8, so a limit of 4 counted in bytes
    // would keep only one whole character rather than four.
    input.typeText("服装店铺子");  // code points, not bytes
    EXPECT_EQ(input.text(), "服装店铺");
    input.typeText("服装店铺");  // unchanged: no event
    input.setText("set by code");
    EXPECT_EQ(changes, 1);
    input.setPassword(true);
    input.typeText("abc");
    EXPECT_EQ(input.displayText(), "***");
    EXPECT_EQ(input.text(), "abc");
    input.setEditable(false);
    input.typeText("zz");
    EXPECT_EQ(input.text(), "abc");
    // The two events come from the first typing and from "abc". Typing the same text again,
    // setText and typing into a read-only field raise none.
    EXPECT_EQ(changes, 2);
}

TEST_F(UiTextTest, BracketTagsBecomeStyledRuns) {
    // The output is markup, so plain angle brackets and ampersands must be escaped or they would
    // be read as tags. An unknown tag passes through as text. A colour value that is not accepted
    // is dropped but its font element stays, which keeps the closing tag matched.
    const struct {
        const char* text;
        const char* markup;
    } cases[] = {
        {"[color=#ff0000]A[/color]", "<font color=\"#ff0000\">A</font>"},
        {"[size=30]big[/size]", "<font size=30>big</font>"},
        {"[b]x[/b][i]y[/i][u]z[/u]", "<b>x</b><i>y</i><u>z</u>"},
        {"[unknown]t[/unknown]", "[unknown]t[/unknown]"},
        {"a <b>not markup</b> & [", "a &lt;b&gt;not markup&lt;/b&gt; &amp; ["},
        {"[img=ui://common/Bg][/img]", "<img src=\"ui://common/Bg\"/>"},
        {"[color=\"><b>]x[/color]", "<font>x</font>"},
        {"[color=red]x[/color]", "<font>x</font>"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui->bracketParser().parse(c.text), c.markup) << c.text;

    RichTextField rich;
    rich.setText("[color=#ff0000]A[/color]B <i>");
    ASSERT_EQ(rich.spans().size(), 2u);
    EXPECT_EQ(rich.spans()[0].text, "A");
    EXPECT_EQ(rich.spans()[0].color, Color::parse("#ff0000"));
    EXPECT_EQ(rich.spans()[1].text, "B <i>");
    // A run without a colour tag holds no colour of its own, not a copy of the field's.
    EXPECT_EQ(rich.spans()[1].color, std::nullopt);
    EXPECT_EQ(rich.plainText(), "AB <i>");
}

// A game's parser: palette colours and its own tags, with the field being filled.
class GameParser : public BracketParser {
  public:
    GameParser() {
        setHandler("clr",
                   [](std::string_view, bool end, std::string_view attr, TextField* field) -> std::string {
                       if (end) return "</font>";
                       // The field is null when the parser is called on text alone, as
                       // parse(c.text) is above, so the outline is set only when there is a field
                       // to carry it.
                       if (field) field->setStroke(2, Color{0, 0, 0, 255});
                       return fontColor(attr == "1" ? "#00ff00" : std::string(attr));
                   });
        setHandler("lan", [](std::string_view, bool end, std::string_view attr, TextField*) -> std::string {
            // What a handler returns is taken as markup, so text built from an attribute has to be
            // escaped here.
            return end ? "" : escape("text of " + std::string(attr));
        });
    }
};

TEST_F(UiTextTest, AReplacedParserAndEmojiIcons) {
    ui->setBracketParser(std::make_unique<GameParser>());
    auto emojis = std::make_shared<Emojis>();
    emojis->add(U'\U0001F600', {"ui://common/Bg", 30, 20});
    RichTextField rich;
    rich.setEmojis(emojis);
    // The four escaped bytes are the UTF-8 form of U+1F600, the character registered above.
    rich.setText("[clr=1]ok[/clr] [lan=btn_queding][/lan] \xF0\x9F\x98\x80!");
    const auto& spans = rich.spans();
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "ok");
    EXPECT_EQ(spans[0].color, Color::parse("#00ff00"));
    // The spaces around the tag and the handler's text share one style, so they join into a single
    // span.
    EXPECT_EQ(spans[1].text, " text of btn_queding ");
    EXPECT_EQ(spans[2].icon, "ui://common/Bg");
    EXPECT_EQ(spans[2].iconWidth, 30);
    EXPECT_EQ(spans[2].iconHeight, 20);
    EXPECT_EQ(spans[3].text, "!");
    EXPECT_EQ(rich.stroke(), 2);
    EXPECT_TRUE(ui->bracketParser().hasHandler("clr"));
    EXPECT_TRUE(ui->bracketParser().hasHandler("color"));  // the standard tags stay
}

TEST_F(UiTextTest, ATappedLinkRaisesItsEventWithItsTarget) {
    auto& rich = static_cast<RichTextField&>(ui->root().addChild(std::make_unique<RichTextField>()));
    rich.setFontSize(20);
    rich.setSize(100, 60);
    // 10 narrow characters fill a line: "see " then the link wraps after "https:".
    rich.setText("see [url=https://example.org/a]https://x[/url] [url=https://example.org/b]b[/url]");
    std::vector<std::string> tapped;
    rich.onClickLink().set([&](EventContext& c) { tapped.push_back(std::any_cast<std::string>(c.data)); });

    const auto areas = rich.linkAreas();
    // Two links give three areas, because a link that wraps has one box for each line it touches.
    ASSERT_EQ(areas.size(), 3u);
    // At 10 units a character, "see " puts the link at x 40 and "https:" is 60 wide; the remaining
    // "//x" takes 30 on the second line.
    EXPECT_EQ(areas[0].box, (Rect{40, 0, 60, 20}));
    EXPECT_EQ(areas[1].box, (Rect{0, 20, 30, 20}));
    EXPECT_EQ(areas[2].link, "https://example.org/b");

    EXPECT_TRUE(probe::clickLink(rich, "https://example.org/b"));
    EXPECT_TRUE(probe::clickAt(rich, {15, 25}));  // the second line of the first link
    // The click itself succeeds, so the result is true, yet nothing is added to the tapped list.
    EXPECT_TRUE(probe::clickAt(rich, {10, 5}));   // plain text: no link
    EXPECT_THAT(tapped, ElementsAre("https://example.org/b", "https://example.org/a"));
    EXPECT_FALSE(probe::clickLink(rich, "https://example.org/none"));
}

TEST_F(UiTextTest, NewFieldsTakeTheDefaultFontAndBoldIsSyntheticWhereTheFontAsksForIt) {
    ui->setDefaultFont("SimHei");
    ui->setSyntheticBold("SimHei", true);
    TextField text;
    EXPECT_EQ(text.font(), "SimHei");
    EXPECT_FALSE(text.syntheticBold());
    text.setBold(true);
    EXPECT_TRUE(text.syntheticBold());
    text.setFont("Arial");
    // The field is still bold, but synthetic bold also needs the current font to be registered for
    // it, and Arial is not.
    EXPECT_FALSE(text.syntheticBold());
    ui->setSyntheticBold("SimHei", false);
    EXPECT_FALSE(ui->syntheticBold("SimHei"));
}

TEST_F(UiTextTest, ButtonSoundsPlayAtTheUiSoundVolume) {
    std::vector<std::pair<std::string, float>> played;
    ui->setSoundPlayer([&](std::string_view url, float volume) { played.emplace_back(url, volume); });
    auto& button = static_cast<Button&>(ui->root().addChild(std::make_unique<Button>()));
    button.setSize(100, 40);
    button.setSound("ui://sounds/click");
    ui->setSoundVolume(0.5f);
    EXPECT_TRUE(probe::click(button));
    ui->setSoundVolume(0);
    EXPECT_TRUE(probe::click(button));
    // Volumes above 1 are held at 1.
    ui->setSoundVolume(3);
    EXPECT_EQ(ui->soundVolume(), 1);
    // Of the two clicks only the one at 0.5 reaches the player; at volume 0 the player is not
    // called at all.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], (std::pair<std::string, float>{"ui://sounds/click", 0.5f}));
}

// Needs no fixture, since the conversions work without a UI. The broken input is the first two
// bytes of a three-byte character, which decode to two separate code points.
TEST(UiUtf8Test, DecodeAndEncodeRoundTrip) {
    for (const std::string text : {"abc", "服装", "\xF0\x9F\x98\x80", ""})
        EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // A broken sequence keeps its bytes one by one.
    EXPECT_EQ(decodeUtf8("\xE6\x9C").size(), 2u);
}

}  // namespace
}  // namespace engine::ui::testing
