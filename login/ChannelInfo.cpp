/*
 * Turns the channel server's reply text into a ReqChannelInfo by handing readReply a function that
 * copies each named JSON member into the ChannelInfo field of the same name; a text readReply
 * can't take gives nullopt.
 */
#include "login/ChannelInfo.h"

#include "login/LoginJson.h"

std::optional<ReqChannelInfo> readReqChannelInfo(const std::string& text) {
    return readReply<ReqChannelInfo>(text, [](JsonReader& in, ChannelInfo& c) {
        in.read("openOuterNotice", c.openOuterNotice);
        in.read("verifyStatus", c.verifyStatus);
        in.read("verifyVersion", c.verifyVersion);
        in.read("gameVersion", c.gameVersion);
        in.read("clientFunctionVersion", c.clientFunctionVersion);
        in.read("outerNoticeUrl", c.outerNoticeUrl);
        in.read("updateUrl", c.updateUrl);
        in.read("hotFixResUrl", c.hotFixResUrl);
        in.read("serverListUrl", c.serverListUrl);
        in.read("faceBookUrl", c.faceBookUrl);
        return true;
    });
}
