// JSON from outside at any depth: the input, and the input wrapped hundreds of levels deep, go
// through the depth-limited reader and every reader of replies and downloaded files; nothing deeper
// than the limit is read, and what is read can be walked and written.

#include <cstddef>
#include <cstdint>
#include <string>

#include "content/ProtoDatabase.h"
#include "content/resources/VersionFile.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Package.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelInfo.h"
#include "net/HttpNetWork.h"
#include "net/SocketMgr.h"

namespace {

void readAll(const std::string& text) {
    using namespace engine::runtime;
    const auto doc = parseJson(text);
    if (!doc.is_discarded()) {
        if (jsonDepth(text) > kMaxJsonDepth) __builtin_trap();
        (void)doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    (void)vell::core::HttpNetWork::loggable(text);
    (void)vell::core::readReqAccountInfo(text);
    (void)readReqChannelInfo(text);
    (void)readReqServerListDto(text);
    (void)vell::content::parseVersionFile(text);
    (void)vell::content::ProtoDatabase::parseManifest(text);
    (void)engine::ui::Package::parse("bnd/fuzz", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::runtime::Log::setOutput(nullptr);
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    readAll(text);
    // The first byte picks how deep the rest is wrapped, in arrays or in objects, around the limit.
    const int levels = engine::runtime::kMaxJsonDepth - 64 + (data[0] & 0x7f);
    const bool objects = data[0] & 0x80;
    std::string wrapped;
    wrapped.reserve(text.size() + static_cast<std::size_t>(levels) * 6);
    for (int i = 0; i < levels; ++i) wrapped += objects ? R"({"data":)" : "[";
    wrapped += text.empty() ? "0" : text;
    for (int i = 0; i < levels; ++i) wrapped += objects ? "}" : "]";
    readAll(wrapped);
    return 0;
}
