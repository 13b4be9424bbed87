// The check of what scripts reach, run by the program itself: the local server publishes the check as
// the hot-fix script "test" beside the built resources, the program downloads it with its update and
// runs it when the update finishes, and the test reads the check's report from the program's output.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "client/ScriptClasses.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Files.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    std::vector<std::string> lines;
    bool finished = false;  // the report's last line came
};

// Runs the program against the channel until `last` starts a line (then stops it) or it ends.
ProgramRun runProgram(const std::string& channel, const fs::path& data, const std::string& last) {
    ProgramRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    std::string dataVar = "VELL_DATA=" + data.string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("VELL_DATA=")) env.emplace_back(*e);
    env.push_back(dataVar);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = VELL_GAME_CLIENT, channelFlag = "--channel", frames = "--frames", count = "30000";
    std::string url = channel;
    char* argv[] = {program.data(), channelFlag.data(), url.data(), frames.data(), count.data(), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::execve(program.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::FILE* in = ::fdopen(out[0], "r");
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, in) != nullptr) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.lines.push_back(line);
        if (line.starts_with(last)) {
            run.finished = true;
            ::kill(child, SIGTERM);
        }
    }
    std::fclose(in);
    int status = 0;
    ::waitpid(child, &status, 0);
    return run;
}

// The script names of the classes the client binds, one per declaration.
template <class... T>
std::vector<std::string> declaredClasses(engine::script::ScriptClasses<T...>) {
    std::vector<std::string> names{engine::script::ScriptClass<T>::name...};
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(HotFixReachE2E, TheProgramsHotFixReachesAndReplacesEveryDeclaredMember) {
    const fs::path root = fs::temp_directory_path() / ("vell-e2e-reach-" + std::to_string(::getpid()));
    fs::remove_all(root);
    devserver::DevServer server(devserver::DevServer::defaultScenario());
    auto files = devserver::builtResourceBundles();
    const auto script = engine::assets::readFile(VELL_REACH_SCRIPT);
    ASSERT_TRUE(script) << VELL_REACH_SCRIPT;
    files.push_back(
        {"test_1", "Resources/lua/",
         engine::assets::encodeBundle({{"test", engine::assets::AssetKind::Text, *script}}, "test")});
    devserver::publishHotUpdate(server, "1.0", "1.0.09", files);

    const ProgramRun run = runProgram(server.channelInfoUrl(), root / "data", "reach: done");
    fs::remove_all(root);
    std::string faults, unexercised, all;
    std::vector<std::string> classes;
    for (const auto& line : run.lines) {
        all += "\n  " + line;
        if (line.starts_with("reach fault: ")) faults += "\n  " + line.substr(13);
        if (line.starts_with("reach unexercised: ")) unexercised += "\n  " + line.substr(19);
        if (line.starts_with("reach class: ")) classes.push_back(line.substr(13, line.rfind(' ') - 13));
    }
    ASSERT_TRUE(run.finished) << "the hot fix gave no report; the program said:" << all;
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, declaredClasses(vell::core::ClientScriptClasses{}))
        << "the program lists every declaration";
    EXPECT_TRUE(faults.empty()) << run.lines.back() << ":" << faults;
    // What the running client has no object or argument for: replaced, not called.
    if (!unexercised.empty()) std::printf("not called by the hot fix:%s\n", unexercised.c_str());
}
