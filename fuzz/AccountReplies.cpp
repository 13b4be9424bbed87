// The account API's JSON replies: the HTTP login, the channel information and the server list, and
// the version pair of the channel information. A reply is either refused or read whole; a chosen
// default server is always one of the list.

#include <cstdint>
#include <string>

#include "login/AreaDataMgr.h"
#include "login/ChannelInfo.h"
#include "login/ChannelMgr.h"
#include "net/SocketMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)vell::core::readReqAccountInfo(text);
    if (auto channel = readReqChannelInfo(text)) {
        if (auto bounds = parseGameVersion(channel->data.gameVersion)) {
            if (bounds->first < 0 || bounds->second < 0) __builtin_trap();
        }
    }
    if (auto list = readReqServerListDto(text)) {
        for (const auto& server : list->data.serverInfoList) {
            if (list->data.find(server.serverId) == nullptr) __builtin_trap();
        }
    }
    (void)parseGameVersion(text);
    return 0;
}
