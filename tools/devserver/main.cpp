// Runs the local game server until interrupted or for --seconds N.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"

namespace {
// The handler does nothing but set this flag, since little else is allowed inside a signal
// handler; the wait loop in main polls it.
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) {
    gStop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    std::string scenario = VELL_DEVSERVER_SCENARIO;
    unsigned long port = 0;
    long seconds = -1;
    std::string host = "127.0.0.1";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advances i past the value, so the loop does not take the value for an option. With
        // "--port" as the last argument there is nothing to take, and the process ends with code
        // 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--scenario") {
            scenario = next();
        } else if (arg == "--port") {
            port = std::stoul(next());
        } else if (arg == "--host") {
            host = next();
        } else if (arg == "--seconds") {
            seconds = std::stol(next());
        } else {
            std::cerr
                << "usage: devserver [--scenario FILE] [--port N] [--host 127.0.0.1|::1] [--seconds N]\n";
            return 2;
        }
    }
    // Checked while the number is still an unsigned long: the cast to unsigned short below would
    // turn 65536 into 0.
    if (port > 65535) {
        std::cerr << "bad port\n";
        return 2;
    }
    try {
        devserver::DevServer server(devserver::DevServer::loadScenario(scenario),
                                    static_cast<unsigned short>(port), host);
        devserver::publishBuiltResources(server);
        std::cout << "channel information: " << server.channelInfoUrl() << "\n"
                  << "game server:         " << server.baseUrl() << "\n"
                  << "gateway:             " << server.gatewayAddress() << "/socket.io/"
                  << "\n"
                  << "hot update:          " << server.baseUrl() << "/hotfix/1.0/version.txt" << std::endl;
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        // Counts sleeps of a tenth of a second: "--seconds 3" gives 30 of them, 0 ends at once,
        // and the default -1 waits for a signal. Leaving the loop ends the try block, so the
        // server's destructor runs before main returns.
        for (long tenths = 0; !gStop && (seconds < 0 || tenths < seconds * 10); ++tenths) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } catch (const std::exception& e) {
        std::cerr << "devserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
