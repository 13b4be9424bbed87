/*
 * Writes settings, then opens a second store on the same folder to see what really reached the
 * file. Scopes close the first store before the next one opens. Other tests end a child process
 * abruptly, plant a damaged file or name a folder that cannot exist. The fixture gives every test
 * a folder of its own and gathers the logged errors in `errors`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/runtime/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine::storage {
namespace {

namespace fs = std::filesystem;
using runtime::Log;
using runtime::LogLevel;
using runtime::LogMessage;

class SettingsStoreTest : public ::testing::Test {
  protected:
    // Process id, suite and test name make the folder unique, so tests running at the same time do
    // not share files. Leftovers under the same name are removed first.
    SettingsStoreTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                              info->test_suite_name() + "-" + info->name());
        fs::remove_all(folder);
        previous_ = Log::setOutput(nullptr);
        sub_ = Log::addListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(std::string(m.text));
        });
    }
    ~SettingsStoreTest() override {
        // The listener writes into `errors` through `this`, so it is detached before any member
        // goes. The log output is shared by the whole process and is put back for later tests.
        sub_.reset();
        Log::setOutput(previous_);
        fs::remove_all(folder);
    }

    fs::path folder;
    std::vector<std::string> errors;

  private:
    Log::Output previous_;
    runtime::Subscription sub_;
};

TEST_F(SettingsStoreTest, ValuesRoundTripThroughTheFile) {
    // Used as key and as value: quotes and SQL text must come back as plain data.
    const std::string odd = "it's \"quoted\"; DROP TABLE settings; --";
    {
        SettingsStore store(folder);
        ASSERT_TRUE(store.persistent());
        store.setInt("language", 2);
        // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has
        // no literal of its own.
        store.setInt("negative", -2147483647 - 1);
        store.setFloat("bgSoundCtrlKey", 0.25f);
        store.setFloat("tiny", 1.17549435e-38f);
        store.setString("name", "玩家 one");
        store.setString(odd, odd);
        store.setString("empty", "");
        // One key holds one value: the text set next replaces the number and its type, so
        // getInt("replaced", -1) below gives -1.
        store.setInt("replaced", 1);
        store.setString("replaced", "now text");
    }
    SettingsStore store(folder);
    EXPECT_EQ(store.getInt("language"), 2);
    EXPECT_EQ(store.getInt("negative"), -2147483647 - 1);
    EXPECT_EQ(store.getFloat("bgSoundCtrlKey"), 0.25f);
    EXPECT_EQ(store.getFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(store.getString("name"), "玩家 one");
    EXPECT_EQ(store.getString(odd), odd);
    EXPECT_TRUE(store.hasKey("empty"));
    // A stored empty string is a value, so the fallback is not used.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getString("replaced"), "now text");
    EXPECT_EQ(store.getInt("replaced", -1), -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsStoreTest, FallbacksForMissingKeysAndOtherTypes) {
    SettingsStore store(folder);
    store.setFloat("volume", 0.5f);
    store.setInt("count", 3);
    struct Case {
        const char* key;
        int intValue;
        float floatValue;
        std::string text;
    };
    // A getter answers for its own type without converting: "count" holds the int 3, yet as a
    // float it gives the fallback 1.0, not 3.0.
    const Case cases[] = {
        {"missing", 7, 1.0f, "none"},
        {"volume", 7, 0.5f, "none"},
        {"count", 3, 1.0f, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, 7), c.intValue);
        EXPECT_EQ(store.getFloat(c.key, 1.0f), c.floatValue);
        EXPECT_EQ(store.getString(c.key, "none"), c.text);
    }
    EXPECT_FALSE(store.hasKey("missing"));
    EXPECT_EQ(store.getInt("missing"), 0);
}

TEST_F(SettingsStoreTest, DeletionsLast) {
    {
        SettingsStore store(folder);
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        store.deleteKey("b");
        // Deleting a key that does not exist must leave the others alone.
        store.deleteKey("never there");
        EXPECT_FALSE(store.hasKey("b"));
    }
    {
        SettingsStore store(folder);
        EXPECT_TRUE(store.hasKey("a"));
        EXPECT_FALSE(store.hasKey("b"));
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("a"));
        store.setInt("after", 4);
    }
    SettingsStore store(folder);
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("c"));
    EXPECT_EQ(store.getInt("after"), 4);
}

// Sets values in a child process that is then killed without any clean-up.
void setThenDie(const fs::path& folder, bool save, bool kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store's destructor does not run in the child, since SIGKILL and _exit both skip it.
        // What the parent finds was therefore written by the calls themselves.
        SettingsStore store(folder);
        store.setInt("language", 1);
        store.setFloat("EffectSoundCtrlKey", 0.75f);
        store.setString("account", "someone");
        if (save) store.save();
        // Set after the optional save(), so it shows that a value lasts without one.
        store.setInt("after save", 9);
        if (kill) ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    // The child must be gone before the caller opens the same folder. The status then tells that
    // it ended the intended way and not earlier.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (kill) {
        ASSERT_TRUE(WIFSIGNALED(status));
    } else {
        ASSERT_TRUE(WIFEXITED(status));
    }
}

TEST_F(SettingsStoreTest, SetValuesSurviveAKilledProcess) {
    struct Case {
        const char* name;
        bool save;
        bool kill;
    };
    const Case cases[] = {
        {"killed", false, true}, {"killed after save", true, true}, {"exited at once", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Values left by the previous case would otherwise satisfy the checks.
        fs::remove_all(folder);
        setThenDie(folder, c.save, c.kill);
        SettingsStore store(folder);
        EXPECT_EQ(store.getInt("language"), 1);
        EXPECT_EQ(store.getFloat("EffectSoundCtrlKey"), 0.75f);
        EXPECT_EQ(store.getString("account"), "someone");
        EXPECT_EQ(store.getInt("after save"), 9);
    }
}

TEST_F(SettingsStoreTest, DamagedFileIsSetAsideAndANewOneStarted) {
    fs::create_directories(folder);
    const fs::path file = folder / SettingsStore::kFileName;
    {
        std::ofstream out(file, std::ios::binary);
        // 8192 bytes that form no valid settings file, written before a store has touched the
        // folder.
        out << std::string(8192, 'x');
    }
    {
        SettingsStore store(folder);
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.hasKey("language"));
        store.setInt("language", 3);
    }
    // One error for the damaged file. It is kept under a new name and the store goes on with a
    // fresh, persistent one.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".corrupt")));
    SettingsStore store(folder);
    EXPECT_EQ(store.getInt("language"), 3);
}

TEST_F(SettingsStoreTest, UnusableFolderKeepsValuesInMemory) {
    fs::create_directories(folder);
    {
        std::ofstream out(folder / "plain-file");
        out << "not a folder";
    }
    // The path leads through a plain file, so the folder cannot be created and the store falls
    // back to memory.
    SettingsStore store(folder / "plain-file" / "inside");
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(errors.size(), 1u);
    store.setInt("language", 2);
    store.save();
    EXPECT_EQ(store.getInt("language"), 2);
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("language"));
    // Setting, saving and deleting without a file add no errors to the one from opening.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine::storage
