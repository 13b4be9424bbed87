/*
 * Checks how core code behaves with and without the hooks through which it reaches game content.
 * The same tables are in place throughout, so the hooks alone make the difference between the
 * fallback answers and the real ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/CoreHooks.h"
#include "content/TableFixture.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "core/AudioMgr.h"
#include "core/ContentHooks.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/LuaController.h"

namespace {

using vell::core::ContentHooks;
using vell::core::GameConfig;
using vell::core::Language;

// The tables core reads: a text and a tunable.
void putTables() {
    vell::test::useTexts({"greeting"});
    vellGameData::TC_CONFIG_ENV_SET_ARRAY env;
    auto* row = env.add_items();
    row->set_env_key("hero_max_halo_level");
    row->set_env_value("9");
    vell::test::putTable(env);
}

// Both words must be in the same line, so an unrelated error that happens to name the hook does
// not count.
bool logged(const vell::test::ErrorLog& log, const std::string& hook) {
    for (const auto& line : log.lines)
        if (line.find("ContentHooks") != std::string::npos && line.find(hook) != std::string::npos)
            return true;
    return false;
}

// Without the content layer's hooks core answers as for a missing row or file, and logs which hook
// it lacked; the same tables read through the hooks once they are set.
TEST(ContentHooks, UnsetHooksLogAndAnswerAsMissing) {
    putTables();
    struct Case {
        std::string hook;
        std::function<void()> call;
    };
    // Each case pairs a hook with a call that depends on it and checks the fallback: a
    // placeholder, 0, an empty or null result, or a ConfigError.
    const Case cases[] = {
        {"languageText", [] { EXPECT_EQ(Language::getText("greeting"), "lost KeyName=greeting"); }},
        {"systemPrompt", [] { EXPECT_EQ(Language::getServerErrorType("101"), 0); }},
        {"buildingNameKey", [] { EXPECT_EQ(Language::getBuidlerName(3), ""); }},
        {"configValue", [] { EXPECT_THROW(GameConfig::HERO_HALO_MAXLEVEL(), GameConfig::ConfigError); }},
        {"randomNames", [] { EXPECT_THROW(GameConfig::GetRanDomName(0), GameConfig::ConfigError); }},
        {"loadAudioClip",
         [] { EXPECT_EQ(vell::core::AudioMgr::loadResourceClip("audio/effect/x"), nullptr); }},
        {"scriptText", [] { EXPECT_EQ(vell::core::LuaController::loader("main"), std::nullopt); }},
    };
    ContentHooks::set(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        // A fresh log for each case, so a line from an earlier one cannot satisfy the check.
        vell::test::ErrorLog log;
        c.call();
        EXPECT_TRUE(logged(log, c.hook));
    }

    vell::content::installCoreHooks();
    vell::test::ErrorLog log;
    EXPECT_EQ(Language::getText("greeting"), "text:greeting");
    // The table holds the text "9", which is read as a number.
    EXPECT_EQ(GameConfig::HERO_HALO_MAXLEVEL(), 9);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
