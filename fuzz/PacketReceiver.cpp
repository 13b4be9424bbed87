// The frame receiver fed arbitrary bytes at arbitrary message boundaries: mostly frames with a valid
// header (any registered id, any body) mixed with raw bytes, cut into messages of any size.

#include "net/PacketReceiver.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "core/DebugTool.h"
#include "net/Event.h"
#include "net/ProtoBuf.h"
#include "net/messages/ProtocolCMDList.h"

namespace {

using namespace vell::core;

// All eight bytes differ, so an id read in the wrong byte order does not match.
constexpr int64_t kPlayer = 0x0102030405060708;

// Checks every decoded message: its text form, and that its encoding decodes again.
class Checker : public EventHandler {
  public:
    // The names in this table are the ones World passes to Event::registerIn. The table is static
    // because a reference to it is returned.
    const MethodTable& eventMethods() const override {
        static const MethodTable table{method("named", &Checker::named),
                                       method("message", &Checker::message)};
        return table;
    }
    void named(const std::string& name, const MessagePtr& m) {
        if (name != m->GetDescriptor()->name()) __builtin_trap();
        (void)messageText(*m);
    }
    // Only the success of the second decoding is checked, not that both messages are equal. The
    // encoded bytes stay in a local because the span merely points into them.
    void message(const MessagePtr& m) {
        const std::string bytes = WriteProtoBuf(*m);
        auto again =
            ReadProtoBuf(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), *m);
        if (!again) __builtin_trap();
    }
};

// Built once and kept for the whole process, so the handlers are registered a single time and the
// checker they refer to outlives every input.
struct World {
    World() {
        DebugTool::setSink([](engine::runtime::LogLevel, std::string_view, std::string_view) {});
        ProtocolCMDList::initProtocol(cmdList);
        for (const auto& [key, row] : cmdList) {
            keys.push_back(key);
            Event::registerIn(row.className(), checker, "named");
            Event::registerIn(row.className(), checker, "message");
        }
    }
    CmdList cmdList;
    std::vector<int32_t> keys;
    Checker checker;
};

// Appends the low bytes of v, highest first: 0x71AB with width 2 gives 0x71, then 0xAB. The width
// must not exceed 8, since a shift by 64 bits or more is undefined.
void put(std::vector<uint8_t>& out, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    FuzzedDataProvider in(data, size);

    std::vector<uint8_t> stream;
    const int frames = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < frames && in.remaining_bytes() > 0; ++i) {
        // One value in eight gives raw bytes without a header, which puts the following frames at
        // unexpected offsets.
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            const auto raw = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 64));
            stream.insert(stream.end(), raw.begin(), raw.end());
            continue;
        }
        // Needs at least one registered key; with none, size() - 1 would wrap around.
        const auto key = world.keys[in.ConsumeIntegralInRange<size_t>(0, world.keys.size() - 1)];
        const bool foreign = in.ConsumeIntegralInRange(0, 15) == 0;
        const auto body = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 512));
        put(stream, 0x71AB, 2);
        // The length counts the header too: 2 bytes of mark, 4 of length, 4 of key and 8 of player
        // id make 18, so a body of 10 bytes is sent as 28.
        put(stream, body.size() + 18, 4);
        put(stream, static_cast<uint32_t>(key), 4);
        put(stream, static_cast<uint64_t>(foreign ? kPlayer + 1 : kPlayer), 8);
        stream.insert(stream.end(), body.begin(), body.end());
    }
    // These last bytes can leave the stream ending in the middle of a frame.
    const auto tail = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 256));
    stream.insert(stream.end(), tail.begin(), tail.end());

    // A new receiver for each input, so bytes left pending by one input cannot change the next.
    PacketReceiver receiver(
        world.cmdList, [] { return kPlayer; }, [](const std::string&) {});
    size_t at = 0;
    while (at < stream.size()) {
        // Takes at least one byte, so the loop always ends. Once the fuzzer's bytes run out, the
        // rest of the stream goes in as one message.
        size_t n = in.remaining_bytes() > 0 ? in.ConsumeIntegralInRange<size_t>(1, stream.size() - at)
                                            : stream.size() - at;
        receiver.onRecvPacketMsg(std::span(stream.data() + at, n));
        at += n;
        // What is held back between messages must stay between 0 and 40959 bytes.
        if (receiver.pending() < 0 || receiver.pending() >= 40960) __builtin_trap();
        Event::processInEvents();
        Event::processOutEvents();
    }
    return 0;
}
