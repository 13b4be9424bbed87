// The frame receiver decoding a stream of typical frames into messages, beside a bare protobuf parse of
// the same bodies; each receiver benchmark reports its speed against that parse as "vs_bare_parse".

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/DebugTool.h"
#include "net/Event.h"
#include "net/PacketReceiver.h"
#include "net/messages/ProtocolCMDList.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using vell::core::CmdList;
using vell::core::MessagePtr;
using vell::core::PacketReceiver;
using vell::core::ProcolData;

// Written into each frame's header and also returned by the receivers' player callback, so the two
// agree.
constexpr int64_t kPlayer = 1234567890123;

// Fills every field with a plausible value; lists get three entries, nesting stops at depth 3.
void fill(Message& m, int depth, int& seed) {
    // Working through the descriptor and reflection lets one function fill any message type in the
    // command list, with no code per type.
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        const int count = f->is_repeated() ? 3 : 1;
        for (int k = 0; k < count; ++k) {
            // The seed is shared by reference through nested calls and across messages, so list
            // entries and later messages get different values instead of copies.
            ++seed;
            switch (f->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32:
                    // Reflection has separate calls for lists and single fields; calling a Set on
                    // a repeated field is a usage error that aborts the program, hence the test in
                    // each case.
                    f->is_repeated() ? r->AddInt32(&m, f, seed * 37) : r->SetInt32(&m, f, seed * 37);
                    break;
                case FieldDescriptor::CPPTYPE_INT64:
                    // The factor gives numbers of realistic width: seed 1 gives 1000003, and from
                    // seed 4295 on the value no longer fits in 32 bits.
                    f->is_repeated() ? r->AddInt64(&m, f, seed * 1000003LL)
                                     : r->SetInt64(&m, f, seed * 1000003LL);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    f->is_repeated() ? r->AddBool(&m, f, seed % 2) : r->SetBool(&m, f, seed % 2);
                    break;
                case FieldDescriptor::CPPTYPE_STRING: {
                    std::string text = "value " + std::to_string(seed * 7919);
                    f->is_repeated() ? r->AddString(&m, f, text) : r->SetString(&m, f, text);
                    break;
                }
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    // Messages at depths 0 to 3 get their fields filled, but one at depth 3 leaves
                    // its own message fields unset. Without the bound, a type that contains itself
                    // would recurse without end, and lists multiply the work by three at each
                    // level.
                    if (depth < 3)
                        fill(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1,
                             seed);
                    break;
                // Other types, such as unsigned, floating-point and enum fields, stay unset and
                // add nothing to the body.
                default:
                    break;
            }
        }
    }
}

struct Stream {
    Stream() {
        vell::core::DebugTool::setSink([](engine::runtime::LogLevel, std::string_view, std::string_view) {});
        ProtocolCMDList::initProtocol(cmdList);
        const std::vector<std::string> typical = {
            "PingDataMsg", "GoldDataMsg", "SyncCurrencyData", "SyncBagMsg", "SyncAllHeroDataMsg",
            "BuyShopResp", "ComposeResp", "PlayerDataMsg",    "SyncPetMsg", "TalkDataMsg"};
        int seed = 0;
        // The seed keeps running across the eight rounds, so each type comes back with new values,
        // and the types are interleaved as the command list orders them.
        for (int round = 0; round < 8; ++round) {
            for (const auto& [key, row] : cmdList) {
                if (std::find(typical.begin(), typical.end(), row.className()) == typical.end()) continue;
                // entityType serves as a prototype: New() makes an empty message of the same type,
                // which the caller owns.
                std::unique_ptr<Message> m(row.entityType->New());
                fill(*m, 0, seed);
                const std::string body = m->SerializePartialAsString();
                std::vector<uint8_t> frame;
                // Appends the low w bytes of v, most significant first: put(0x71AB, 2) appends
                // 0x71 and then 0xAB.
                auto put = [&](uint64_t v, int w) {
                    for (int i = w - 1; i >= 0; --i) frame.push_back(static_cast<uint8_t>(v >> (8 * i)));
                };
                put(0x71AB, 2);
                // The length covers the whole frame, itself included: 18 is the header's 2 + 4 + 4
                // + 8 bytes. A body of 100 bytes gives 118, written as 00 00 00 76.
                put(body.size() + 18, 4);
                put(static_cast<uint32_t>(key), 4);
                put(static_cast<uint64_t>(kPlayer), 8);
                frame.insert(frame.end(), body.begin(), body.end());
                bodyBytes += body.size();
                // bodies and frames grow together, so the bare parse and the receiver work through
                // the same messages in the same order.
                bodies.push_back({row.entityType, body});
                frames.push_back(std::move(frame));
            }
        }
    }
    CmdList cmdList;
    std::vector<std::vector<uint8_t>> frames;  // one arrived message each
    std::vector<std::pair<const Message*, std::string>> bodies;
    size_t bodyBytes = 0;
};

const Stream& stream() {
    // Built on the first call and then shared. The benchmarks fetch it before their loops, so
    // building it is never timed.
    static const Stream s;
    return s;
}

using Clock = std::chrono::steady_clock;

// A bare protobuf parse of every body of the stream, as the yardstick of the receiver.
void bareParse(const Stream& s) {
    for (const auto& [prototype, body] : s.bodies) {
        // A new message for each body puts allocation and destruction into the yardstick as well
        // as the parsing.
        std::unique_ptr<Message> m(prototype->New());
        m->ParsePartialFromArray(body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(m.get());
    }
}

// Times `pass` as the benchmark's iteration and a bare parse of the same bodies right after it, so
// that "vs_bare_parse" (the bare parse's time over the pass's) compares both under the same load.
template <class Pass>
void againstBareParse(benchmark::State& state, const Stream& s, Pass pass) {
    double passSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        pass();
        const auto middle = Clock::now();
        bareParse(s);
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(middle - start).count();
        // Only the pass is reported as the iteration's time, which takes effect because the
        // callers register with UseManualTime; the bare parse stays out of it.
        state.SetIterationTime(seconds);
        passSeconds += seconds;
        bareSeconds += std::chrono::duration<double>(end - middle).count();
    }
    // Above 1 the pass is faster than the bare parse, below 1 slower: 2 ms of bare parsing against
    // 4 ms of passes gives 0.5.
    state.counters["vs_bare_parse"] = passSeconds > 0 ? bareSeconds / passSeconds : 0;
    state.SetBytesProcessed(static_cast<int64_t>(s.bodyBytes * state.iterations()));
    state.SetItemsProcessed(static_cast<int64_t>(s.frames.size() * state.iterations()));
}

void BM_ReceiverDecode(benchmark::State& state) {
    const Stream& s = stream();
    size_t decoded = 0;
    PacketReceiver receiver(
        s.cmdList, [] { return kPlayer; }, [](const std::string&) {},
        [&](const ProcolData&, MessagePtr m) {
            benchmark::DoNotOptimize(m.get());
            ++decoded;
        });
    againstBareParse(state, s, [&] {
        for (const auto& f : s.frames) receiver.onRecvPacketMsg(f);
    });
    // A frame that is dropped costs less than one that is decoded, so a shortfall would flatter
    // the figure; the run is reported as an error instead.
    if (decoded != s.frames.size() * state.iterations()) state.SkipWithError("frames lost");
}

void BM_BareParse(benchmark::State& state) {
    const Stream& s = stream();
    for (auto _ : state) bareParse(s);
    state.SetBytesProcessed(static_cast<int64_t>(s.bodyBytes * state.iterations()));
    state.SetItemsProcessed(static_cast<int64_t>(s.bodies.size() * state.iterations()));
}

// The whole road of an arriving push: decode, queue its events, run the handlers.
void BM_ReceiverToHandlers(benchmark::State& state) {
    const Stream& s = stream();
    struct Sink : vell::core::EventHandler {
        const vell::core::MethodTable& eventMethods() const override {
            static const vell::core::MethodTable table{vell::core::method("on", &Sink::on)};
            return table;
        }
        void on(const Message& m) { benchmark::DoNotOptimize(&m); }
    } sink;
    // Registers the handler for the whole command list, not just the typical classes, so each
    // message in the stream has a handler waiting.
    for (const auto& [key, row] : s.cmdList) vell::core::Event::registerIn(row.className(), sink, "on");
    // Unlike in BM_ReceiverDecode, no message callback is passed, so decoded messages take the
    // receiver's default way to the events.
    PacketReceiver receiver(
        s.cmdList, [] { return kPlayer; }, [](const std::string&) {});
    againstBareParse(state, s, [&] {
        for (const auto& f : s.frames) receiver.onRecvPacketMsg(f);
        // Both queues are processed inside the timed pass, so their cost counts and events do not
        // pile up from one pass to the next.
        vell::core::Event::processInEvents();
        vell::core::Event::processOutEvents();
    });
    // The registrations refer to sink, a local of this function, so they must be gone before it
    // returns.
    vell::core::Event::clear();
}

BENCHMARK(BM_BareParse);
BENCHMARK(BM_ReceiverDecode)->UseManualTime();
BENCHMARK(BM_ReceiverToHandlers)->UseManualTime();

}  // namespace
