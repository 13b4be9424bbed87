// JSON from outside at any depth: the input goes through the depth-limited reader and every reader
// of replies and downloaded files, and the input wrapped hundreds of levels deep through the
// depth-limited reader and one of the others (by the input's length, so that each input costs two
// deep reads and each reader gets every depth); nothing deeper than the limit is read, and what is
// read can be walked and written.

#include <cstddef>
#include <cstdint>
#include <iterator>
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

void readDepthLimited(const std::string& text) {
    using namespace engine::runtime;
    const auto doc = parseJson(text);
    if (!doc.is_discarded()) {
        if (jsonDepth(text) > kMaxJsonDepth) __builtin_trap();
        (void)doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

using Reader = void (*)(const std::string&);
constexpr Reader kReaders[] = {
    [](const std::string& t) { (void)vell::core::HttpNetWork::loggable(t); },
    [](const std::string& t) { (void)vell::core::readReqAccountInfo(t); },
    [](const std::string& t) { (void)readReqChannelInfo(t); },
    [](const std::string& t) { (void)readReqServerListDto(t); },
    [](const std::string& t) { (void)vell::content::parseVersionFile(t); },
    [](const std::string& t) { (void)vell::content::ProtoDatabase::parseManifest(t); },
    [](const std::string& t) { (void)engine::ui::Package::parse("bnd/fuzz", t); },
};

void readAll(const std::string& text) {
    readDepthLimited(text);
    for (Reader read : kReaders) read(text);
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
    readDepthLimited(wrapped);
    kReaders[text.size() % std::size(kReaders)](wrapped);
    return 0;
}
