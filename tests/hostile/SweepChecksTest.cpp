// The sweep's own parts: which texts of a window line it calls wrong, and which edits it makes of a
// scenario's messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tools/hostile/Findings.h"
#include "tools/hostile/Mutations.h"

namespace {

using nlohmann::json;

TEST(SweepChecks, WrongTextsAreTheOnesAPlayerShouldNeverRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"離開時間：-2147483648秒", "a negative number"},
        {"-5", "a negative number"},
        {"x-1", ""},
        {"2024.03.01-2024.03.05", ""},
        {"1-3", ""},
        {"9223372036854775807", "a 64-bit extreme"},
        {"power -9223372036854775808", "a 64-bit extreme"},
        {"nan%", "NaN or inf"},
        {"inf", "NaN or inf"},
        {"information", ""},
        {"Lv.{0}", "an unfilled place"},
        {"lost KeyName=hero_tip_rcyybz", "the missing-text marker of a key the client names"},
        {"lost KeyName=10000", ""},
        {"lost KeyName=-1", ""},
        {"Gold 1,000", ""},
    };
    for (const auto& [text, why] : cases) EXPECT_EQ(hostile::wrongText(text), why) << text;
}

TEST(SweepChecks, TheTextsOfWindowLinesAreSplitAtTheirBars) {
    const auto texts = hostile::windowTexts(
        "window shown: HeroView: a | b\nwindow HeroView now shows: c\ntour: heroes ok\nwindow closed: X\n");
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(hostile::tourLines("tour: a ok\nwindow shown: X\ntour: b failed: why\n"), 2u);
}

TEST(SweepChecks, AStoppedTourACrashAndANewWrongTextAreFindingsAndTheBaselinesTextsAreNot) {
    hostile::RunResult base;
    base.out = "window shown: A: -1\ntour: a ok\ntour: b ok\n";
    const auto baseline = hostile::baselineOf(base);
    EXPECT_TRUE(hostile::findings(base, baseline).empty());
    hostile::RunResult run;
    run.out = "window shown: A: -1 | -7\ntour: a ok\n";
    run.err = "[error] routine failed: time stamp out of range\n";
    run.signal = 6;
    const auto found = hostile::findings(run, baseline);
    ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0], "crash: signal 6");
    EXPECT_EQ(found[1], "a routine died: [error] routine failed: time stamp out of range");
    EXPECT_EQ(found[2], "wrong text (a negative number): -7");
}

TEST(SweepChecks, EachFieldTakesTheValuesOfItsKind) {
    // The hero push (106): an int32 level, an int64, a list of messages; the gold push (21): a decimal text.
    const json scenario = json::parse(R"({"login": {"pushes": [
        {"id": 106, "body": {"heroData": [{"heroId": 1, "level": 3, "fashionValue": "10"}]}},
        {"id": 21, "body": {"gold": "1000"}}]}, "replies": {}})");
    const auto sites = hostile::sitesOf(scenario);
    std::vector<std::string> labels;
    for (const auto& c : hostile::fieldCases(scenario, sites)) labels.push_back(c.label);
    const auto has = [&](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData.0.level = int32 max"));
    EXPECT_FALSE(has("login push 0 SyncAllHeroDataMsg.heroData.0.level = int64 max")) << "no int32 takes it";
    EXPECT_FALSE(has("login push 0 SyncAllHeroDataMsg.heroData.0.level = id 99999999")) << "no id";
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData.0.heroId = id -5"));
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData.0.fashionValue = int64 min"));
    EXPECT_FALSE(has("login push 0 SyncAllHeroDataMsg.heroData.0.fashionValue = a 4000-character text"));
    EXPECT_TRUE(has("login push 1 GoldDataMsg.gold = a 4000-character text"));
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData = an empty list"));
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData = removed"));
    EXPECT_TRUE(has("login push 1 GoldDataMsg.gold = -1"));
    for (const auto& c : hostile::fieldCases(scenario, sites)) {
        if (c.label != "login push 0 SyncAllHeroDataMsg.heroData = a list as long as a frame allows")
            continue;
        const auto list = hostile::applied(scenario, c)["login"]["pushes"][0]["body"]["heroData"];
        EXPECT_GT(list.size(), 500u);
        EXPECT_LT(list.dump().size(), 40960u);
    }
    // One name across all messages: every "level" at once.
    bool named = false;
    for (const auto& c : hostile::nameCases(scenario, sites))
        named = named || c.label == "every level = 0 (1 places)";
    EXPECT_TRUE(named);
}

}  // namespace
