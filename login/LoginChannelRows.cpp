/*
 * Looks up login channels in the TC_CHANNEL table and compares their names, with each name passing
 * through the same lower-casing first. "Device" and "DEVICE" therefore reach the same row and
 * count as equal.
 */
#include "login/LoginChannelRows.h"

#include <algorithm>
#include <cctype>

#include "content/ProtoDatabase.h"
#include "content/tables/ChannelRows.h"
#include "engine/script/MethodHooks.h"

namespace login {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

const vellGameData::TC_CHANNEL* rowOf(std::string_view channelName) {
    // The lower-cased temporary lives until the call ends, so the view is valid during the lookup.
    // Callers must handle a null result.
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_CHANNEL>(
        std::string_view(lower(channelName)));
}

}  // namespace

std::string channelRealName(std::string_view channelName) {
    const auto* row = rowOf(channelName);
    return row ? vellGameData::realName(*row) : std::string();
}

std::string channelIcon(std::string_view channelName) {
    const auto* row = rowOf(channelName);
    return row ? vellGameData::icon(*row) : std::string();
}

bool sameChannel(std::string_view a, std::string_view b) {
    return lower(a) == lower(b);
}

}  // namespace login
