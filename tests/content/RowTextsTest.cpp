// The text and picture accessors read the right column: every key column of a row holds its own
// language key, so a mix-up shows as the wrong text.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/tables/ActivityRows.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/ApprenticeRows.h"
#include "content/tables/ArenaRows.h"
#include "content/tables/ChannelRows.h"
#include "content/tables/DungeonRows.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ProgressRows.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/RoleRows.h"
#include "content/tables/StreetRows.h"
#include "content/tables/SystemRows.h"
#include "content/tables/TextRows.h"
#include "content/tables/UnionRows.h"
#include "tests/content/TableFixture.h"

using namespace vellGameData;

namespace {

// read is a lambda rather than a finished string, so the accessor runs inside the loop, next to
// the message that names its case.
struct TextCase {
    std::string what;
    std::function<std::string()> read;
    std::string want;
};

// Within a row the columns get different letters, and a key reads back as "text:" plus itself, so
// a wrong column yields a wrong letter. Letters may repeat between rows, since a case reads a
// single row. A key used below must also stand in useTexts, or its accessor gives the "lost
// KeyName=" text.
TEST(RowTexts, LanguageKeyColumns) {
    vell::test::useTexts({"n", "d", "f", "t", "a", "b", "c"});
    TC_ITEM item;
    item.set_key_name("n");
    item.set_key_effect_desc("d");
    item.set_key_from_desc("f");
    TC_MAIL mail;
    mail.set_key_headline("t");
    mail.set_key_detail("d");
    TC_RANDOM_NAME name;
    name.set_key_last_name("a");
    name.set_key_male_name("b");
    name.set_key_female_name("c");
    TC_RANK_WORSHIP_LINES worship;
    worship.set_key_service_worship_lines("a");
    worship.set_key_cross_service_worship_lines("b");
    TC_PRIVILEGE_TYPE privilege;
    privilege.set_key_name("n");
    privilege.set_key_privilege_desc("d");
    TC_APPRENTICE_TITLE title;
    title.set_key_male_apprentice_title("a");
    title.set_key_female_apprentice_title("b");
    TC_DUNGEON stage;
    stage.set_key_stage_name("a");
    stage.set_key_chapter_name("b");
    stage.set_key_chapter_desc("c");
    // One column lists several enemies, and getEnemyName counts from 1, so 2 gives "d". Entry 3
    // exists but its key has no text, which shows as "lost KeyName=missing"; 4 lies past the end
    // and gives empty text.
    stage.set_key_enemy_name("n,d,missing");
    TC_DUNGEON_PLOT plot;
    plot.set_key_name("n");
    plot.set_key_text_1("a");
    plot.set_key_text_2("b");
    // This column is an integer, so npcId is checked on its own after the loop; TextCase compares
    // strings.
    plot.set_res_id(5003);
    TC_FAME_HALL fame;
    fame.set_key_fame_hall_name("a");
    fame.set_key_name("b");
    fame.set_key_title("c");
    TC_UNION_JOB post;
    post.set_key_naem("n");
    TC_HERO_INTIMATE_SKILL skill;
    skill.set_key_name("n");
    skill.set_key_unlock_intimacy_desc("d");

    // Where an accessor takes a selector, 1 stands apart: getLine gives the service line for 1 and
    // the cross-service line for 0 and 2, and getTitle gives the female title for 1 and the male
    // title for 0 and 2. The lambdas hold references to the rows above, so those rows must live
    // until the loop has run.
    const std::vector<TextCase> cases = {
        {"item name", [&] { return realName(item); }, "text:n"},
        {"item effect", [&] { return Effect_desc(item); }, "text:d"},
        {"item source", [&] { return From_desc(item); }, "text:f"},
        {"mail title", [&] { return realTitle(mail); }, "text:t"},
        {"mail body", [&] { return realDetail(mail); }, "text:d"},
        {"surname", [&] { return last_name(name); }, "text:a"},
        {"male name", [&] { return male_name(name); }, "text:b"},
        {"female name", [&] { return female_name(name); }, "text:c"},
        {"worship local", [&] { return getLine(worship, 1); }, "text:a"},
        {"worship cross", [&] { return getLine(worship, 2); }, "text:b"},
        {"worship other", [&] { return getLine(worship, 0); }, "text:b"},
        {"privilege name", [&] { return realName(privilege); }, "text:n"},
        {"privilege text", [&] { return descript(privilege); }, "text:d"},
        {"female title", [&] { return getTitle(title, 1); }, "text:b"},
        {"male title", [&] { return getTitle(title, 0); }, "text:a"},
        {"title of sex 2", [&] { return getTitle(title, 2); }, "text:a"},
        {"stage", [&] { return stageName(stage); }, "text:a"},
        {"chapter", [&] { return chapterName(stage); }, "text:b"},
        {"chapter text", [&] { return chapterDescript(stage); }, "text:c"},
        {"enemy 2", [&] { return getEnemyName(stage, 2); }, "text:d"},
        {"enemy without text", [&] { return getEnemyName(stage, 3); }, "lost KeyName=missing"},
        {"enemy past the list", [&] { return getEnemyName(stage, 4); }, ""},
        {"speaker", [&] { return realName(plot); }, "text:n"},
        {"plot text 1", [&] { return text1(plot); }, "text:a"},
        {"plot text 2", [&] { return text2(plot); }, "text:b"},
        {"fame place", [&] { return real_Fame_hall_name(fame); }, "text:a"},
        {"fame holder", [&] { return realName(fame); }, "text:b"},
        {"fame title", [&] { return realTitle(fame); }, "text:c"},
        {"cup", [&] { return cupName(fame); }, ""},
        {"union post", [&] { return realName(post); }, "text:n"},
        {"skill", [&] { return realName(skill); }, "text:n"},
        {"skill unlock", [&] { return unLockDes(skill); }, "text:d"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.want) << c.what;
    EXPECT_EQ(npcId(plot), 5003);
}

// No table is filled here, because these results come from the row's own columns, mostly with a
// fixed folder put in front.
TEST(RowTexts, AssetPaths) {
    TC_APPAREL apparel;
    apparel.set_icon("a1");
    TC_BUILD_BASE shop;
    shop.set_id(12);
    // This value is there to be passed over: thumb builds the shop's address from id 12, and
    // reading img would give a path ending in "ignored".
    shop.set_img("ignored");
    TC_UNION_JOB post;
    post.set_icon("p");
    TC_UNION_BANNER banner;
    banner.set_icon("b");
    TC_UNION_CONSTRUCTION construct;
    construct.set_icon("c");
    TC_UNION_BOSS boss;
    boss.set_img("1004");
    TC_ACTIVITY_COORDINATE menu;
    menu.set_icon("m");
    TC_ACTIVITY_TYPE activity;
    activity.set_img("i");
    // The two pictures of one row go to different folders, img under ui/activity and
    // background_img under ui/bg. Their values differ, so a swapped column shows as well as a
    // swapped folder.
    activity.set_background_img("bg");
    TC_CHANNEL channel;
    channel.set_img("guest");
    TC_RECHARGE_ITEM good;
    good.set_icon("d1");
    TC_LOGIN_REWARD day;
    day.set_show_img("day1");
    TC_SYSTEM_UNLOCK unlock;
    unlock.set_img("1002");
    TC_ROLE_HEAD_FRAME frame;
    frame.set_icon("f");
    TC_RECHARGE price;
    // PriceLabel hands this text back with its currency sign and adds no prefix.
    price.set_amount_rmb("¥6");

    const std::vector<TextCase> cases = {
        {"apparel", [&] { return img(apparel); }, "ui/apparel/icon/a1"},
        {"shop by id", [&] { return thumb(shop); }, "ui://game/12"},
        {"post", [&] { return postIcon(post); }, "ui/union/icon/p"},
        {"banner", [&] { return IconUrl(banner); }, "ui/union/icon/b"},
        {"construction", [&] { return iconUrl(construct); }, "ui/union/icon/c"},
        {"boss", [&] { return heroImage(boss); }, "ui/hero/image/1004"},
        {"menu", [&] { return menuIcon(menu); }, "ui/activity/m"},
        {"activity", [&] { return thumb(activity); }, "ui/activity/i"},
        {"activity bg", [&] { return bgImage(activity); }, "ui/bg/bg"},
        {"channel", [&] { return icon(channel); }, "ui/channel/guest"},
        {"recharge good", [&] { return itemIcon(good); }, "ui/activity/d1"},
        {"login day", [&] { return ShowImg(day); }, "ui/thumb/day1"},
        {"feature image", [&] { return heroImage(unlock); }, "ui/hero/image/1002"},
        {"frame", [&] { return headFrameIcon(frame); }, "ui/hero/icon/f"},
        {"price label", [&] { return PriceLabel(price); }, "¥6"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.want) << c.what;
}

// oneLines picks a column at random, and a column left unset still takes part: its empty key gives
// "lost KeyName=". That third value shows that the draw goes beyond the two columns set here.
TEST(RowTexts, OneLinesDrawsEveryLine) {
    vell::test::useTexts({"a", "b"});
    TC_LINES lines;
    lines.set_key_lines_1("a");
    lines.set_key_lines_2("b");
    std::set<std::string> seen;
    // With three columns drawn evenly, a given one stays out of 200 draws with a chance of
    // (2/3)^200, about 10^-35, so a random failure is no concern. The set drops repeats, and
    // comparing it whole also catches a value that should not occur.
    for (int i = 0; i < 200; ++i) seen.insert(oneLines(lines));
    EXPECT_EQ(seen, (std::set<std::string>{"text:a", "text:b", "lost KeyName="}));
}

}  // namespace
