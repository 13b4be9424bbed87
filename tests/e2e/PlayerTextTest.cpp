// The console writes a text as a player reads it: the rich-text tags rendered away, the rest unchanged.
#include <gtest/gtest.h>

#include <string>

#include "app/PlayerText.h"
#include "ui/framework/UBBParser.h"

namespace {

TEST(PlayerTextTest, TagsAreRenderedAwayAndEverythingElseStays) {
    struct Case {
        std::string text;
        std::string read;
    };
    const Case cases[] = {
        {"Raise a hero to level 5[color=4](5/5)[u]可领取[/u]", "Raise a hero to level 5(5/5)可领取"},
        {"[clr=#ff0000]red[/clr] and [color=12]blue[/color]", "red and blue"},
        {"[size=30]big[/size] [b]bold[/b] [i]slanted[/i]", "big bold slanted"},
        {"[url=goto:300]to the dungeon[/url]", "to the dungeon"},
        {"[img=ui://common/vip1]VIP", "VIP"},
        {"[lan=no_such_key][/lan]", "lost KeyName=no_such_key"},
        // An item icon is its character; an emoji in the text stays as it is.
        {"a[icon=9731]b 😀", "a\u2603b 😀"},
        // Brackets that open no tag, markup characters and a player's escaped text stay as written.
        {"plain text", "plain text"},
        {"[5/5] a < b & c > d", "[5/5] a < b & c > d"},
        {"[unknown]x[/unknown]", "[unknown]x[/unknown]"},
        {vell::ui::UBBParser::escapePlayerText("[b]name[/b]"), "[\u2060b]name[\u2060/b]"},
        {"[color=red]x[/color]", "[color=red]x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(app::playerText(c.text), c.read) << c.text;
}

}  // namespace
