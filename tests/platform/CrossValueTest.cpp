/*
 * Checks how values, objects and promises cross the bridge as texts, in both directions. Plain
 * values go through DefaultConverter on their own, while objects cross as a form with a __ref id.
 * A native object is registered under a counted id, by which Java can then call it; an id from
 * Java becomes a proxy that sends its calls out under that id and releases it when destroyed.
 * Tests that need a bridge build their own, so ids and recorded calls start afresh in each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <typeinfo>

#include "BridgeFixture.h"
#include "platform/cross/DefaultLocalPlatform.h"
#include "platform/cross/Exceptions.h"

namespace {

using namespace bridge_test;
using Parral::Cross::Impl::DefaultConverter;

enum class Colour { Red = 0, Green = 1, Blue = 2 };

struct Point {
    int x = 0;
    std::string label;
};
// The ordered JSON type keeps insertion order, so x is written before label; the default type
// sorts its keys and would put label first.
void to_json(nlohmann::ordered_json& j, const Point& p) {
    j = nlohmann::ordered_json{{"x", p.x}, {"label", p.label}};
}
// at() throws on a missing key and get() on a wrong type, which is how a malformed record is
// refused.
void from_json(const nlohmann::json& j, Point& p) {
    p.x = j.at("x").get<int>();
    p.label = j.at("label").get<std::string>();
}

// One row of the writing table. The lambda lets each row call ValueToString with its own type,
// which a plain value in a common table could not do.
struct ToCase {
    const char* kind;
    std::function<std::string(DefaultConverter&)> write;
    std::string expected;
};

// The texts are not all JSON: booleans are written with a capital letter and a char as its bare
// character, while strings are quoted and escaped.
TEST(CrossValues, ValuesBecomeTheirTexts) {
    Bridge bridge;
    std::vector<ToCase> cases = {
        {"bool true", [](DefaultConverter& c) { return c.ValueToString(true); }, "True"},
        {"bool false", [](DefaultConverter& c) { return c.ValueToString(false); }, "False"},
        {"int", [](DefaultConverter& c) { return c.ValueToString(-42); }, "-42"},
        {"float", [](DefaultConverter& c) { return c.ValueToString(1.5f); }, "1.5"},
        {"double", [](DefaultConverter& c) { return c.ValueToString(0.1); }, "0.1"},
        {"char", [](DefaultConverter& c) { return c.ValueToString('A'); }, "A"},
        {"string", [](DefaultConverter& c) { return c.ValueToString(std::string("say \"hi\"")); },
         "\"say \\\"hi\\\"\""},
        {"int64", [](DefaultConverter& c) { return c.ValueToString<std::int64_t>(9007199254740993); },
         "9007199254740993"},
        {"enum", [](DefaultConverter& c) { return c.ValueToString(Colour::Blue); }, "2"},
        {"list",
         [](DefaultConverter& c) {
             return c.ValueToString(std::vector<std::string>{"a", "b"});
         },
         "[\"a\",\"b\"]"},
        {"dictionary",
         [](DefaultConverter& c) {
             return c.ValueToString(std::map<std::string, std::string>{{"k", "v"}});
         },
         "{\"k\":\"v\"}"},
        {"record",
         [](DefaultConverter& c) {
             return c.ValueToString(Point{3, "p"});
         },
         "{\"x\":3,\"label\":\"p\"}"},
        {"json null", [](DefaultConverter& c) { return c.ValueToString(nlohmann::json()); }, "null"},
        {"CrossBool without entry",
         [](DefaultConverter& c) { return c.ValueToString(Orrin::Base::Boxed::CrossBool(true)); },
         "{\"Value\":true}"},
        {"CrossVoid without entry",
         [](DefaultConverter& c) { return c.ValueToString(Orrin::Base::Boxed::CrossVoid{}); }, "{}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.write(bridge.converter()), c.expected) << c.kind;
}

struct FromCase {
    const char* kind;
    std::function<bool(DefaultConverter&)> readsBack;
};

// Reading is not the exact mirror of writing. A char is written as A but read from its code 65,
// and booleans are read in any case though written as True and False.
TEST(CrossValues, TextsBecomeValues) {
    Bridge bridge;
    using Text = std::optional<std::string>;
    std::vector<FromCase> cases = {
        {"bool any case",
         [](DefaultConverter& c) {
             return c.StringToValue<bool>("true") && c.StringToValue<bool>("TRUE") &&
                    !c.StringToValue<bool>("False");
         }},
        {"int", [](DefaultConverter& c) { return c.StringToValue<int>("-7") == -7; }},
        {"float", [](DefaultConverter& c) { return c.StringToValue<float>("1.5") == 1.5f; }},
        {"char from its code", [](DefaultConverter& c) { return c.StringToValue<char>("65") == 'A'; }},
        {"string literal",
         [](DefaultConverter& c) { return c.StringToValue<std::string>("\"a\\\"b\"") == "a\"b"; }},
        {"int64",
         [](DefaultConverter& c) {
             // This number is 2^53 + 1, which a double cannot hold. A detour through floating
             // point would give 9007199254740992 and fail here.
             return c.StringToValue<std::int64_t>("9007199254740993") == 9007199254740993;
         }},
        {"enum", [](DefaultConverter& c) { return c.StringToValue<Colour>("1") == Colour::Green; }},
        {"list",
         [](DefaultConverter& c) {
             return c.StringToValue<std::vector<std::string>>("[\"x\"]") == std::vector<std::string>{"x"};
         }},
        {"record",
         [](DefaultConverter& c) {
             Point p = c.StringToValue<Point>("{\"x\":9,\"label\":\"q\"}");
             return p.x == 9 && p.label == "q";
         }},
        {"null gives defaults",
         [](DefaultConverter& c) {
             // An absent text is no error for these types; it gives zero, false, an empty string
             // or the null character.
             return c.StringToValue<int>(Text()) == 0 && !c.StringToValue<bool>(Text()) &&
                    c.StringToValue<std::string>(Text()).empty() && c.StringToValue<char>(Text()) == '\0';
         }},
        {"null interface",
         [](DefaultConverter& c) {
             // Both the text null and an absent text give a null pointer, so callers see no proxy
             // with a made-up id.
             return c.StringToValue<std::shared_ptr<IEcho>>("null") == nullptr &&
                    c.StringToValue<std::shared_ptr<IEcho>>(Text()) == nullptr;
         }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.readsBack(bridge.converter())) << c.kind;
}

// Several of these texts are near misses: 12x starts with a valid number that a lenient parser
// would accept, A is what a char is written as but not what it is read from, and the record has
// the right keys with a wrong type under x.
TEST(CrossValues, MalformedTextsFail) {
    Bridge bridge;
    DefaultConverter& c = bridge.converter();
    EXPECT_ANY_THROW(c.StringToValue<std::string>("bareword"));
    EXPECT_ANY_THROW(c.StringToValue<int>("12x"));
    EXPECT_ANY_THROW(c.StringToValue<bool>("yes"));
    EXPECT_ANY_THROW(c.StringToValue<char>("A"));
    EXPECT_ANY_THROW(c.StringToValue<Point>("{\"x\":\"nine\"}"));
}

TEST(CrossValues, ForcedConversionsComeFirstAndAreNeverReplaced) {
    Bridge bridge;
    DefaultConverter& c = bridge.converter();
    using Parral::Cross::ListDefinition;
    // The first list holds readers and the second writers. The reader is registered for the list
    // definition and not for a vector of int, yet vectors of int are read through it: the text
    // [1,2] comes back as 7.
    c.SetTypeConvert(
        {{typeid(ListDefinition),
          [](const Parral::Cross::CrossType&, const std::optional<std::string>&) {
              return std::any(std::vector<int>{7});
          }}},
        {{typeid(Point), [](const Parral::Cross::CrossType&, const std::any&) { return std::string("P"); }}});
    EXPECT_EQ(c.StringToValue<std::vector<int>>("[1,2]"), std::vector<int>{7});
    EXPECT_EQ(c.ValueToString(Point{}), "P");
    // A key already present fails; the pairs before it stay.
    EXPECT_ANY_THROW(c.SetTypeConvert(
        {},
        {{typeid(Colour), [](const Parral::Cross::CrossType&, const std::any&) { return std::string("C"); }},
         {typeid(int), [](const Parral::Cross::CrossType&, const std::any&) { return std::string("I"); }}}));
    // Pairs are added one by one with no rollback. The pair for Colour came before the failing
    // one, so its writer is in force, while int keeps its built-in writer and 5 is not written as
    // I.
    EXPECT_EQ(c.ValueToString(Colour::Red), "C");
    EXPECT_EQ(c.ValueToString(5), "5");
}

class LocalEcho : public IEcho {
  public:
    std::string Echo(std::string text) override { return text + "!"; }
};

TEST(CrossReferences, IdsCountUpAndAreNeverReused) {
    Bridge bridge;
    DefaultConverter& c = bridge.converter();
    auto echo = std::make_shared<LocalEcho>();
    // Ids are given per conversion and not per object: the same echo gets 0 and then 1, and even a
    // null pointer uses up 2.
    EXPECT_EQ(c.ValueToString<std::shared_ptr<IEcho>>(echo), "{\"__ref\":0,\"__type\":\"engine\"}");
    EXPECT_EQ(c.ValueToString<std::shared_ptr<IEcho>>(echo), "{\"__ref\":1,\"__type\":\"engine\"}");
    EXPECT_EQ(c.ValueToString<std::shared_ptr<IEcho>>(nullptr), "{\"__ref\":2,\"__type\":\"engine\"}");
    auto& refs = *bridge.context().ReferenceManager;
    // The first call frees id 1; releasing it again, or releasing the unknown 77, is ignored. The
    // next object gets 3 and not the freed 1, so a late message for an old id cannot reach a newer
    // object.
    refs.UnRef(1);
    refs.UnRef(1);
    refs.UnRef(77);
    EXPECT_EQ(c.ValueToString<std::shared_ptr<IEcho>>(echo), "{\"__ref\":3,\"__type\":\"engine\"}");
    EXPECT_NO_THROW(refs.Get(0));
    // Caught by hand and not with EXPECT_THROW because the text, which names the id, is checked
    // too.
    try {
        refs.Get(1);
        FAIL() << "released id still found";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "objRef: 1 not found!");
    }
}

TEST(CrossReferences, ProxiesReadFromReferenceFormsAndReleaseOnce) {
    Bridge bridge;
    {
        // The inner block limits the life of the proxy. Its release is sent on destruction, so the
        // list has to be empty inside the block and hold 12 exactly once after it.
        auto proxy = bridge.converter().StringToValue<std::shared_ptr<IEcho>>(
            "{\"__ref\":12,\"__type\":\"remotePlatform\"}");
        ASSERT_NE(proxy, nullptr);
        // Has to be queued before the call, since the remote takes its reply inside Invoke.
        bridge.remote->replies.push_back("\"pong\"");
        EXPECT_EQ(proxy->Echo("ping"), "pong");
        ASSERT_EQ(bridge.remote->calls.size(), 1u);
        EXPECT_EQ(bridge.remote->calls[0].ref, 12);
        EXPECT_EQ(bridge.remote->calls[0].method, "echo");
        EXPECT_EQ(bridge.remote->calls[0].args, Parral::Cross::ArgTexts{"\"ping\""});
        EXPECT_TRUE(bridge.remote->releases.empty());
    }
    EXPECT_EQ(bridge.remote->releases, std::vector<std::int64_t>{12});
    // The preset object is the proxy of id -1.
    auto preset = bridge.facade->GetRemotePresetObject<IEcho>();
    // nativeRef belongs to the proxy class and not to IEcho, hence the cast.
    EXPECT_EQ(std::dynamic_pointer_cast<EchoProxy>(preset)->nativeRef, -1);
}

TEST(CrossReferences, InterfaceWithoutProxyClassFails) {
    Bridge bridge;
    // No proxy map entry names this interface. Its CrossName is the text that the error message
    // shows.
    class IUnknownThing {
      public:
        static std::string CrossName() { return "Test.IUnknownThing"; }
        virtual ~IUnknownThing() = default;
    };
    try {
        bridge.converter().StringToValue<std::shared_ptr<IUnknownThing>>("{\"__ref\":1}");
        FAIL();
    } catch (const Parral::Cross::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "type(Test.IUnknownThing) not found!");
    }
}

}  // namespace

namespace {

using namespace bridge_test;

TEST(CrossReferences, AJavaProxyPassedBackIsRegisteredAndForwardsJavasCalls) {
    Bridge bridge;
    // A proxy passed back to Java is not turned into its old id 40. It is registered like a native
    // object under id 0, so Java's call to 0 runs through the proxy and goes out again to 40.
    auto handle =
        bridge.converter().StringToValue<std::shared_ptr<Orrin::Base::Api::IDisposable>>("{\"__ref\":40}");
    std::string form = bridge.converter().ValueToString(handle);
    EXPECT_EQ(form, "{\"__ref\":0,\"__type\":\"engine\"}");
    bridge.remote->replies.push_back("true");
    // The reply is read as a bool and written anew, which is why true comes back as True.
    EXPECT_EQ(bridge.remote->local->Invoke(0, "isCanceled", {}), "True");
    // No reply is scripted for this call, so the remote answers null, which is enough for a method
    // without a result.
    bridge.remote->local->Invoke(0, "cancel", {});
    ASSERT_EQ(bridge.remote->calls.size(), 2u);
    EXPECT_EQ(bridge.remote->calls[0].ref, 40);
    EXPECT_EQ(bridge.remote->calls[0].method, "isCanceled");
    EXPECT_EQ(bridge.remote->calls[1].method, "cancel");
    EXPECT_TRUE(bridge.remote->calls[1].args.empty());
}

TEST(CrossReferences, AGamePromiseAwaitedByJavaAnswersThroughAnAwaiterProxy) {
    Bridge bridge;
    namespace Api = Orrin::Base::Api;
    // One promise yields a value and the other throws inside its await action. That exception has
    // to come out as an onError call and must not escape from Invoke.
    auto ok = Api::Awaitable::Create<int>(std::function<int()>([] { return 7; }));
    auto failing = Api::Awaitable::Create<int>(Api::AwaitAction<int>(
        [](std::shared_ptr<Api::IAwaiter<int>>) { throw std::runtime_error("no luck"); }));
    // Writing a promise registers it; the id is taken from the form because a call from Java needs
    // it.
    auto okRef = nlohmann::json::parse(bridge.converter().ValueToString(ok))["__ref"].get<std::int64_t>();
    auto failRef =
        nlohmann::json::parse(bridge.converter().ValueToString(failing))["__ref"].get<std::int64_t>();
    // Java passes its own awaiter as a reference, which becomes a proxy, so the answer of the
    // promise goes out as a call on 50 or 51. The second form shows that __type may be left out.
    // Both answers are there when Invoke returns, with no frame pumped.
    bridge.remote->local->Invoke(okRef, "await", {"{\"__ref\":50,\"__type\":\"remotePlatform\"}"});
    bridge.remote->local->Invoke(failRef, "await", {"{\"__ref\":51}"});
    ASSERT_EQ(bridge.remote->calls.size(), 2u);
    EXPECT_EQ(bridge.remote->calls[0].ref, 50);
    EXPECT_EQ(bridge.remote->calls[0].method, "onSuccess");
    EXPECT_EQ(bridge.remote->calls[0].args, Parral::Cross::ArgTexts{"7"});
    EXPECT_EQ(bridge.remote->calls[1].method, "onError");
    EXPECT_EQ(nlohmann::json::parse(*bridge.remote->calls[1].args.at(0))["Msg"], "no luck");
}

TEST(ProxyStorage, ALaterRegistrationReplacesTheProxyClassAndAliases) {
    Parral::Cross::Impl::ProxyTypeStorage storage;
    // The second Put for the same interface replaces the whole entry and does not merge the
    // aliases, so a is gone and just b is left.
    storage.Put(Parral::Cross::Export::ProxyMap::Of<IEcho, EchoProxy>({{"a", "A"}}));
    storage.Put(Parral::Cross::Export::ProxyMap::Of<IEcho, EchoProxy>({{"b", "B"}}));
    const auto* data = storage.Find(typeid(IEcho));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->MethodAliasDict->count("a"), 0u);
    EXPECT_EQ(data->MethodAliasDict->at("b"), "B");
    // Builds by hand a type whose generic definition has no entry in this storage. That is an
    // error, whereas a plain type without an entry, like the double below, gives null and leaves
    // the decision to the caller.
    Parral::Cross::CrossType generic(typeid(int), "Generic<int>");
    generic.definition = typeid(Parral::Cross::ListDefinition);
    EXPECT_THROW(storage.GetProxyTypeData(generic), Parral::Cross::KeyNotFoundException);
    EXPECT_EQ(storage.GetProxyTypeData(Parral::Cross::CrossType(typeid(double), "double")), nullptr);
}

}  // namespace
