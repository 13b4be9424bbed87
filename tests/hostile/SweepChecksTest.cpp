// The sweep's own parts: which texts of a window line it calls wrong, and which edits it makes of a
// scenario's messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "net/FrameFormat.h"
#include "tools/devserver/DevServer.h"
#include "tools/hostile/Findings.h"
#include "tools/hostile/Mutations.h"
#include "tools/hostile/Progress.h"
#include "tools/hostile/Runner.h"

namespace {

using nlohmann::json;

// Feeds written outputs, a small scenario and the server's default scenario to the sweep's helpers
// and compares what comes back. On the editing side, sitesOf finds the places of a scenario,
// fieldCases and nameCases turn them into labelled edits, and applied gives the edited scenario.
// On the judging side, baselineOf records what an unchanged run already shows, and findings
// reports what a run adds to that. runAll links the two by playing jobs and returning one result
// for each, in job order. The labels and reasons are compared as exact text, so rewording one in
// the tools means changing it here too.
TEST(SweepChecks, WrongTextsAreTheOnesAPlayerShouldNeverRead) {
    // Each row pairs a text with the reason expected for it; an empty reason means the text is
    // accepted. The accepted rows are near misses that hold the rules in place: a minus after a
    // letter or digit is a hyphen or a range ("x-1", "1-3"), "inf" inside "information" is no
    // number, and a missing-text marker counts only when its key is a name, not a number such as
    // 10000 or -1.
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
    // Both the "window shown" and the "now shows" form give texts, and the window's name is not
    // one of them. The tour line and the closed window's line give none.
    const auto texts = hostile::windowTexts(
        "window shown: HeroView: a | b\nwindow HeroView now shows: c\ntour: heroes ok\nwindow closed: X\n");
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c"}));
    // A failed step counts like a passed one: two of the three lines are tour lines, whatever
    // their outcome.
    EXPECT_EQ(hostile::tourLines("tour: a ok\nwindow shown: X\ntour: b failed: why\n"), 2u);
}

TEST(SweepChecks, AStoppedTourACrashAndANewWrongTextAreFindingsAndTheBaselinesTextsAreNot) {
    hostile::RunResult base;
    // The baseline run holds a wrong text of its own, "-1", so the empty result below shows that
    // findings subtracts the baseline and not merely that the run was clean.
    base.out = "window shown: A: -1\ntour: a ok\ntour: b ok\n";
    const auto baseline = hostile::baselineOf(base);
    EXPECT_TRUE(hostile::findings(base, baseline).empty());
    hostile::RunResult run;
    // "-1" is known from the baseline and "-7" is new, so only the second may be reported although
    // both stand in one window line.
    run.out = "window shown: A: -1 | -7\ntour: a ok\n";
    run.err = "[error] routine failed: time stamp out of range\n";
    run.signal = 6;
    const auto found = hostile::findings(run, baseline);
    // Exactly three, in a fixed order: the crash, the dead routine, then the text. The tour ends
    // one line short of the baseline's, but beside the crash that gets no entry of its own.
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
    // A label is the place of the message, its type, the path inside its body and the name of the
    // value put there. A failing check below therefore tells which edit is absent or unwanted.
    for (const auto& c : hostile::fieldCases(scenario, sites)) labels.push_back(c.label);
    const auto has = [&](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData.0.level = int32 max"));
    EXPECT_FALSE(has("login push 0 SyncAllHeroDataMsg.heroData.0.level = int64 max")) << "no int32 takes it";
    EXPECT_FALSE(has("login push 0 SyncAllHeroDataMsg.heroData.0.level = id 99999999")) << "no id";
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData.0.heroId = id -5"));
    // The protobuf JSON form writes an int64 as a quoted text, so "10" here is still a number. It
    // gets the 64-bit extremes but no long text, while the gold, quoted in the same way, is a real
    // text field and does get one.
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData.0.fashionValue = int64 min"));
    EXPECT_FALSE(has("login push 0 SyncAllHeroDataMsg.heroData.0.fashionValue = a 4000-character text"));
    EXPECT_TRUE(has("login push 1 GoldDataMsg.gold = a 4000-character text"));
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData = an empty list"));
    EXPECT_TRUE(has("login push 0 SyncAllHeroDataMsg.heroData = removed"));
    EXPECT_TRUE(has("login push 1 GoldDataMsg.gold = -1"));
    // A decimal text's edge is a number past 64 bits; the 64-bit extremes of one are no edge of it.
    EXPECT_TRUE(has("login push 1 GoldDataMsg.gold = an amount past 64 bits"));
    EXPECT_FALSE(has("login push 1 GoldDataMsg.gold = int64 max"));
    EXPECT_TRUE(has("login push 1 GoldDataMsg.gold = int64 min")) << "a sign is no amount";
    EXPECT_FALSE(has("login push 0 SyncAllHeroDataMsg.heroData.0.fashionValue = an amount past 64 bits"));
    for (const auto& c : hostile::fieldCases(scenario, sites)) {
        if (c.label != "login push 0 SyncAllHeroDataMsg.heroData = a list as long as a frame allows")
            continue;
        // The list is copied out by value, so it does not depend on how long the edited scenario
        // lives.
        const auto list = hostile::applied(scenario, c)["login"]["pushes"][0]["body"]["heroData"];
        // The scenario's list has one hero. The edit has to grow it past 500 entries and still
        // keep its JSON text under the bound on the next line.
        EXPECT_GT(list.size(), 500u);
        EXPECT_LT(list.dump().size(), 40960u);
    }
    // One name across all messages: every "level" at once.
    bool named = false;
    // The number in the label is the count of fields changed together. This scenario has a single
    // hero with a level, hence "(1 places)".
    for (const auto& c : hostile::nameCases(scenario, sites))
        named = named || c.label == "every level = 0 (1 places)";
    EXPECT_TRUE(named);
}

TEST(SweepChecks, TheUnchangedScenariosMissingTextsAreFaultsAndADamageDrawnWithItsMinusIsNot) {
    hostile::RunResult base;
    base.out = "window shown: A: lost KeyName=hero_tip_rcyybz | lost KeyName=10000\ntour: a ok\n";
    const auto baseline = hostile::baselineOf(base);
    // The unchanged scenario's own markers come from missingTexts, since findings leaves out
    // whatever the baseline holds. The marker with the key 10000 is not in the list.
    EXPECT_EQ(
        hostile::missingTexts(base),
        (std::vector<std::string>{
            "wrong text (the missing-text marker of a key the client names): lost KeyName=hero_tip_rcyybz"}));
    EXPECT_TRUE(hostile::findings(base, baseline).empty()) << "reported once, with the unchanged scenario";
    hostile::RunResult fight;
    // These are the largest 32-bit and 64-bit values, 2147483647 and 9223372036854775807, each
    // drawn with a minus in front: what a window shows when a damage field was set to its maximum.
    fight.out = "window shown: Fight: -2147483647 | -9223372036854775807 | 12\ntour: a ok\n";
    fight.fields = {"damage"};
    EXPECT_TRUE(hostile::findings(fight, baseline).empty())
        << ::testing::PrintToString(hostile::findings(fight, baseline));
    // The damage field is still the edited one, yet "-5/100" is reported: the exemption covers a
    // plain negative number, not a negative part of a longer text.
    fight.out = "window shown: Fight: -5/100 | 12\ntour: a ok\n";
    EXPECT_EQ(hostile::findings(fight, baseline),
              (std::vector<std::string>{"wrong text (a negative number): -5/100"}));
    // The same number as in the first fight, with another edited field. Only the field's name
    // decides that it is a finding now.
    fight.fields = {"level"};
    fight.out = "window shown: Fight: -2147483647\ntour: a ok\n";
    EXPECT_EQ(hostile::findings(fight, baseline),
              (std::vector<std::string>{"wrong text (a negative number): -2147483647"}));
}

TEST(SweepChecks, ListsAndTextsAsLongAsAFrameAllowsKeepEachMessagesFrameWithinTheClientsLimit) {
    // Several lists or texts of one name in one message share its frame: the conditions of every
    // activity in one push, their paramList texts.
    const auto scenario = devserver::DevServer::defaultScenario();
    const auto sites = hostile::sitesOf(scenario);
    std::size_t lists = 0;
    bool paramList = false;
    for (const auto& c : hostile::nameCases(scenario, sites)) {
        // The blank that ends each prefix matters: without it "every condition" would also match
        // the labels of "every conditionData".
        const bool list = c.label.find("a list as long as a frame allows") != std::string::npos &&
                          (c.label.starts_with("every condition ") ||
                           c.label.starts_with("every conditionData ") || c.label.starts_with("every data "));
        const bool text = c.label.find("a 4000-character text") != std::string::npos;
        if (!list && !text) continue;
        const auto edited = hostile::applied(scenario, c);
        for (const auto& e : c.edits) {
            // Both are optional and are dereferenced below, so an edit that lacks one has to end
            // the test here.
            ASSERT_TRUE(e.frame && e.message) << c.label;
            // The size is taken from the whole edited frame, after all edits of the case. Lists
            // that share a frame are thus measured together; each could fit alone while their sum
            // does not.
            const auto bytes = hostile::frameBytes(edited[*e.frame], *e.message);
            ASSERT_TRUE(bytes) << c.label << " " << e.frame->to_string();
            EXPECT_LE(*bytes, static_cast<std::size_t>(vell::core::RECV_BUFFER_MAX)) << c.label;
            if (list) {
                // The edit's JSON pointer is valid in both documents, so the same place is
                // compared before and after. Growth is required because a list cut back to its old
                // length would pass the size check without testing anything.
                EXPECT_GT(edited[e.pointer].size(), scenario[e.pointer].size())
                    << c.label << " " << e.pointer.to_string();
                ++lists;
            } else {
                // Shortened to fit, yet longer than any text of the scenario.
                EXPECT_GT(edited[e.pointer].get<std::string>().size(), 100u) << c.label;
                paramList = paramList || c.label.starts_with("every paramList ");
            }
        }
    }
    // Guards against a loop that skipped everything: a changed label would otherwise leave the
    // test green with no list checked. The count is of edits, not of cases.
    EXPECT_GT(lists, 30u);
    EXPECT_TRUE(paramList);
}

TEST(SweepRunner, AHangIsToldByCpuTimeWithoutProgressAndIdlenessNotByTheClock) {
    // A folder of this process's own: another run of the suite may play the same jobs beside it.
    const auto dir =
        std::filesystem::temp_directory_path() / ("vell-hostile-runner-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::vector<hostile::Job> jobs;
    // The script of the fourth job writes this file, so the path is needed before the loop makes
    // the folders. The "3" is that job's index and has to follow it if the jobs are reordered.
    const std::string progress = (dir / "3" / "progress.txt").string();  // the fourth job's
    // In turn: slow but finishing, busy without progress, idle, and busy with progress. The last
    // one reads its own user and system ticks from /proc, items 13 and 14 counted from zero, until
    // they reach one and a half seconds' worth; at 100 ticks a second that is 150. It loops with
    // shell builtins so that the time is spent in its own process.
    for (const auto& argv : std::vector<std::vector<std::string>>{
             {"/bin/sh", "-c", "sleep 2; echo slow"},
             {"/bin/sh", "-c", "while :; do :; done"},
             {"/bin/sleep", "600"},
             // Busy for a second and a half of its own CPU time, its progress changing all the while.
             {"/bin/bash", "-c",
              "n=0; t=$((3 * $(getconf CLK_TCK) / 2)); "
              "while read -ra s </proc/$$/stat && [ $((s[13] + s[14])) -lt $t ]; do n=$((n + 1)); echo $n >" +
                  progress + "; done; echo busy"}}) {
        // The size before the push is the index of the new job, so the folders are named 0 to 3 in
        // the order of the results.
        const auto d = dir / std::to_string(jobs.size());
        std::filesystem::create_directories(d);
        jobs.push_back({argv, d, {}});
    }
    // Two seconds on the clock pass a one-second CPU bound: a slow run, not a hang; so does a second and
    // a half of CPU with progress.
    const hostile::Limits limits{std::chrono::seconds(1), std::chrono::seconds(4), std::chrono::seconds(120)};
    const auto results = hostile::runAll(jobs, 4, limits, [](std::size_t, const hostile::RunResult&) {});
    ASSERT_EQ(results.size(), 4u);
    EXPECT_FALSE(results[0].timedOut) << results[0].hang;
    EXPECT_EQ(results[0].exitCode, 0);
    EXPECT_EQ(results[0].out, "slow\n");
    EXPECT_TRUE(results[1].timedOut);
    EXPECT_EQ(results[1].hang, "it used more than 1 s of CPU without progress");
    EXPECT_TRUE(results[2].timedOut);
    EXPECT_EQ(results[2].hang, "it used no CPU for 4 s");
    // Even with an empty baseline the hang is the only finding, worded from the result's own hang
    // text.
    EXPECT_EQ(hostile::findings(results[1], {}),
              (std::vector<std::string>{"hang: it used more than 1 s of CPU without progress"}));
    EXPECT_FALSE(results[3].timedOut) << results[3].hang;
    EXPECT_EQ(results[3].out, "busy\n");
    // Shows that the job did pass the one-second bound, so it was its progress that kept it from
    // being stopped.
    EXPECT_GT(results[3].cpu, std::chrono::seconds(1));
    std::filesystem::remove_all(dir);
}

TEST(SweepProgress, TheLineTellsRunsFaultsTimeTakenAndAnEstimateOfTheTimeLeft) {
    using std::chrono::seconds;
    // The estimate is the time per finished run times the runs left: 281 runs in 370 s leave 1124
    // runs, four times as many, so 1480 s or 24:40. Percentages and seconds are cut, not rounded:
    // 1404 of 1405 is 99%, and 2.65 s left reads 2 s. With no run finished there is no rate to
    // reckon with, and with all finished nothing is left, so neither line has an estimate.
    const struct {
        std::size_t done, total, faults;
        seconds elapsed;
        const char* line;
    } cases[] = {
        {0, 1405, 0, seconds(3), "hostile: 0/1405 runs (0%), 0 faults, 3 s so far"},
        {281, 1405, 1, seconds(370), "hostile: 281/1405 runs (20%), 1 fault, 6:10 so far, about 24:40 left"},
        {1404, 1405, 2, seconds(3725),
         "hostile: 1404/1405 runs (99%), 2 faults, 1:02:05 so far, about 2 s left"},
        {1405, 1405, 0, seconds(3800), "hostile: 1405/1405 runs (100%), 0 faults, 1:03:20 so far"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hostile::Progress::line(c.done, c.total, c.faults, c.elapsed), c.line);
}

}  // namespace
