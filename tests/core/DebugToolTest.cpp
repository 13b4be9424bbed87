/*
 * Checks the text, level and gating of debug log lines, the log file and the on-screen panel. The
 * fixture fixes the clock and the time zone and routes output into a vector of entries, so whole
 * lines can be compared. The logger's switch, sink, time source and folder are static, so tests
 * set what they need and put back what would affect others.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DebugTool.h"

using engine::runtime::LogLevel;
using vell::core::DebugTool;

namespace {

// Owns its texts, because the sink only receives views that may not outlive the call.
struct Entry {
    LogLevel kind;
    std::string line;
    std::string context;
};

// 2023-04-05 06:07:08 UTC.
constexpr std::int64_t kStamp = 1680674828;

class DebugToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied at once, since setenv may invalidate the pointer from getenv. No value is kept
        // apart from an empty one, so that TearDown can unset the variable again.
        savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Needed after each change of TZ for the C library to take up the new zone.
        tzset();
        DebugTool::isOpen() = false;
        DebugTool::setTimeSource([] { return kStamp; });
        DebugTool::setSink([this](LogLevel k, std::string_view line, std::string_view ctx) {
            entries.push_back({k, std::string(line), std::string(ctx)});
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is.
        DebugTool::setSink({});
        DebugTool::setTimeSource({});
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::vector<Entry> entries;

  private:
    std::optional<std::string> savedTz_;
};

}  // namespace

TEST_F(DebugToolTest, LineFormatFollowsTheArgumentCount) {
    DebugTool::isOpen() = true;
    int context = 0;
    DebugTool::Log("message text");
    DebugTool::Log("with context", &context);
    DebugTool::Log("with value", 3);
    DebugTool::Log(nullptr);
    DebugTool::Log(42);
    const char* none = nullptr;
    DebugTool::Log(none);
    DebugTool::Log(std::string("text"));
    DebugTool::Log(true);
    DebugTool::Log("a", "b", "c");
    DebugTool::Log();

    // Ten calls give eight lines: the ones with three arguments and with none log nothing.
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0].line, "时间:2023.04.05 06:07:08:message text");
    EXPECT_EQ(entries[0].context, "");
    // Lines logged with two arguments have a space after the hour's colon, "06: 07:08", which the
    // one-argument form lacks. The second argument does not appear in the text.
    EXPECT_EQ(entries[1].line, "时间:2023.04.05 06: 07:08:with context");
    EXPECT_EQ(entries[1].context, "");  // not an engine object: no context
    EXPECT_EQ(entries[2].line, "时间:2023.04.05 06: 07:08:with value");
    EXPECT_EQ(entries[2].context, "");
    // A null literal and a null char pointer both log as an empty text after the time stamp.
    EXPECT_EQ(entries[3].line, "时间:2023.04.05 06:07:08:");
    EXPECT_EQ(entries[4].line, "时间:2023.04.05 06:07:08:42");
    EXPECT_EQ(entries[5].line, "时间:2023.04.05 06:07:08:");
    EXPECT_EQ(entries[6].line, "时间:2023.04.05 06:07:08:text");
    EXPECT_EQ(entries[7].line, "时间:2023.04.05 06:07:08:True");
    for (const auto& e : entries) EXPECT_EQ(e.kind, LogLevel::Info);
}

TEST_F(DebugToolTest, TheSwitchGatesEverythingButLogError) {
    struct Case {
        bool open;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false, {"error entry"}},
        {true,
         {"时间:2023.04.05 06:07:08:line", "时间:2023.04.05 06:07:08:warning", "format 7 x", "error entry"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        // Cleared at the start of each case and not at the end, so the checks after the loop still
        // see the four entries of the open case.
        entries.clear();
        DebugTool::isOpen() = c.open;
        DebugTool::Log("line");
        DebugTool::LogWarning("warning");
        DebugTool::LogErrorFormat("format {0} {1}", 7, "x");
        DebugTool::LogError("error entry");
        std::vector<std::string> lines;
        for (const auto& e : entries) lines.push_back(e.line);
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_EQ(entries[1].kind, LogLevel::Info);  // a warning is an ordinary line
    EXPECT_EQ(entries[2].kind, LogLevel::Error);
    EXPECT_EQ(entries[3].kind, LogLevel::Error);
}

TEST_F(DebugToolTest, TheTimeIsTheTimeSourceInLocalTime) {
    // POSIX zone texts count hours west as positive, so -8 lies east: 06:07:08 becomes 14:07:08.
    setenv("TZ", "UTC-8", 1);  // eight hours east of UTC
    tzset();
    DebugTool::isOpen() = true;
    DebugTool::Log("east");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].line, "时间:2023.04.05 14:07:08:east");
}

TEST_F(DebugToolTest, OnLogAppendsTwoLinesOnlyWhileOpen) {
    // The seed and the fixture's address make the folder name differ between runs.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("debugtool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder);
    DebugTool::setDataFolder(folder);

    DebugTool::OnLog("closed", "trace", LogLevel::Info);
    // While closed, the file is not even created.
    EXPECT_FALSE(std::filesystem::exists(folder / "Log.txt"));

    DebugTool::isOpen() = true;
    DebugTool::OnLog("first", "at a", LogLevel::Info);
    DebugTool::OnLog("second", "at b", LogLevel::Error);
    std::ifstream in(folder / "Log.txt");
    std::stringstream text;
    text << in.rdbuf();
    // Each call adds the message and then the trace, one line each; the level is not written.
    EXPECT_EQ(text.str(), "first\nat a\nsecond\nat b\n");

    // The log file cannot be opened in a folder that does not exist, and this is reported by an
    // exception.
    DebugTool::setDataFolder(folder / "missing");
    EXPECT_THROW(DebugTool::OnLog("x", "y", LogLevel::Info), std::ios_base::failure);
    // Points the static folder away from the directory about to be deleted.
    DebugTool::setDataFolder(".");
    std::filesystem::remove_all(folder);
}

TEST(DebugToolPanelTest, LogStrPrependsOnlyWhileShown) {
    DebugTool panel;
    panel.LogStr("hidden");
    EXPECT_EQ(panel.kLines, "");
    panel.bShow(true);
    panel.LogStr("one");
    panel.LogStr("two");
    // The newest line comes first, and the text logged while hidden is lost, not shown later.
    EXPECT_EQ(panel.kLines, "two\none\n");
    panel.MiniLog("mini");
    EXPECT_EQ(panel.kMiniLines, "mini");
}

TEST_F(DebugToolTest, EveryLineIsOneEscapedLineWhateverItsArguments) {
    // A server text that would start a forged line, clear the terminal, return the carriage, ring the
    // bell, turn the text right to left and break the UTF-8.
    const std::string text = "x\n[error] forged\x1b[2J\r\a\xe2\x80\xae\xff";
    const std::string shown = "x\\n[error] forged\\x1b[2J\\r\\x07\\u202e\xef\xbf\xbd";
    DebugTool::isOpen() = true;
    DebugTool::Log("msg.param===" + text);
    DebugTool::LogError("mainHead \"" + text + "\"");
    DebugTool::LogErrorFormat("mainFrame {}", text);
    DebugTool::LogErrorRecord(text);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].line, "时间:2023.04.05 06:07:08:msg.param===" + shown);
    // The quotes come through unchanged: only characters that could disturb the output are
    // rewritten.
    EXPECT_EQ(entries[1].line, "mainHead \"" + shown + "\"");
    EXPECT_EQ(entries[2].line, "mainFrame " + shown);
    EXPECT_EQ(entries[3].line, shown);
}
