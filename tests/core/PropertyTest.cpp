/*
 * Pins down how Property entries, looked up by value type and string key, tell their listeners.
 * Subscribing calls the new listener at once with the first flag set; a write tells the listeners
 * the old and new value and then stores it; freshData repeats the stored value to them. The tests
 * record these calls and go on to errors, nested writes and listener changes in the middle of a
 * notification. The registry is static, so the fixture empties it around each test, and a
 * Subscription has to be kept, since its end takes the listener out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/DebugTool.h"
#include "core/Property.h"

using engine::runtime::LogLevel;
using vell::core::DebugTool;
using vell::core::Subscription;

namespace {

using Call = std::tuple<int, int, bool>;

struct PropertyTest : ::testing::Test {
    void SetUp() override {
        // clear() empties the registry of one value type, so each type that these tests share
        // needs its own call.
        Property<int>::clear();
        Property<long>::clear();
        DebugTool::setSink([this](LogLevel kind, std::string_view line, std::string_view) {
            if (kind == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        DebugTool::setSink({});
        Property<int>::clear();
        Property<long>::clear();
    }

    // A listener that records its calls and the value stored while it runs.
    Property<int>::onPropertyChanged recorder(const std::string& key, std::vector<Call>& calls,
                                              std::vector<int>& seen) {
        // The key is copied, but both vectors are held by reference and must outlive the
        // subscription; the tests declare them before it for that reason.
        return [&calls, &seen, key](int last, int current, bool first) {
            calls.emplace_back(last, current, first);
            seen.push_back(Property<int>::getProperty(key)->Value());
        };
    }

    std::vector<std::string> errors;
};

// Gives bind an object and a method. Two bindings of the same pair count as equal, which lets
// offProperValueChanged find a listener again, as it could not with a lambda.
struct Counter {
    int calls = 0;
    void onChanged(int, int, bool) { ++calls; }
};

}  // namespace

TEST_F(PropertyTest, ListenersAreToldBeforeTheValueIsStored) {
    std::vector<Call> calls;
    std::vector<int> seen;
    auto entry = Property<int>::getProperty("level");
    Subscription s = Property<int>::onProperValueChanged("level", recorder("level", calls, seen));

    entry->Value(5);
    EXPECT_EQ(entry->Value(), 5);
    entry->Value(5);  // an equal value tells the listeners again

    EXPECT_EQ(calls, (std::vector<Call>{{0, 0, true}, {0, 5, false}, {5, 5, false}}));
    // The subscribing call sees 0, the write of 5 still sees the old 0, and the second write of 5
    // sees the 5 stored by the one before.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 5}));
}

TEST_F(PropertyTest, SubscribingCallsOnlyTheNewListenerAtOnce) {
    std::vector<Call> first, second;
    std::vector<int> seen;
    // Written before anyone subscribes, so the first call of both listeners reports 7 as last and
    // as current value.
    Property<int>::getProperty("gold")->Value(7);
    Subscription a = Property<int>::onProperValueChanged("gold", recorder("gold", first, seen));
    Subscription b = Property<int>::onProperValueChanged("gold", recorder("gold", second, seen));
    // Still a single call: the second subscription did not tell the first listener again.
    EXPECT_EQ(first, (std::vector<Call>{{7, 7, true}}));
    EXPECT_EQ(second, (std::vector<Call>{{7, 7, true}}));
}

TEST_F(PropertyTest, TwiceSubscribedRunsTwiceAndOneUnsubscribeLeavesOne) {
    Counter counter;
    auto cb = Property<int>::onPropertyChanged::bind(&counter, &Counter::onChanged);
    Subscription a = Property<int>::onProperValueChanged("k", cb);
    Subscription b = Property<int>::onProperValueChanged("k", cb);
    // Both subscribing calls were counted too; from here on only the write counts.
    counter.calls = 0;
    Property<int>::getProperty("k")->Value(1);
    EXPECT_EQ(counter.calls, 2);

    // A binding built anew matches by object and method, and one call takes out one of the two
    // equal entries.
    Property<int>::offProperValueChanged(
        "k", Property<int>::onPropertyChanged::bind(&counter, &Counter::onChanged));
    counter.calls = 0;
    Property<int>::getProperty("k")->Value(2);
    EXPECT_EQ(counter.calls, 1);

    b.reset();  // its entry was the one taken out: nothing changes
    counter.calls = 0;
    Property<int>::getProperty("k")->Value(3);
    EXPECT_EQ(counter.calls, 1);

    a.reset();
    counter.calls = 0;
    Property<int>::getProperty("k")->Value(4);
    EXPECT_EQ(counter.calls, 0);
}

TEST_F(PropertyTest, UnsubscribingFromAnUnusedKeyMakesAnEmptyEntry) {
    EXPECT_FALSE(Property<int>::ContainsKey("never"));
    // The lambda matches no listener, but the lookup itself creates the entry, with the default
    // value 0.
    Property<int>::offProperValueChanged("never", [](int, int, bool) {});
    EXPECT_TRUE(Property<int>::ContainsKey("never"));
    EXPECT_EQ(Property<int>::getProperty("never")->Value(), 0);
}

TEST_F(PropertyTest, FreshDataRetellsAndLetsErrorsThrough) {
    auto entry = Property<int>::getProperty("fresh");
    EXPECT_NO_THROW(entry->freshData());
    entry->Value(4);

    std::vector<Call> calls;
    bool fail = false;
    // `fail` is read by reference, so the listener can subscribe without trouble and be made to
    // throw later.
    Subscription a = Property<int>::onProperValueChanged("fresh", [&](int l, int c, bool f) {
        calls.emplace_back(l, c, f);
        if (fail) throw std::runtime_error("fresh failed");
    });
    std::vector<Call> later;
    Subscription b = Property<int>::onProperValueChanged(
        "fresh", [&](int l, int c, bool f) { later.emplace_back(l, c, f); });
    entry->freshData();
    // Both values are the stored 4 and the flag is false, which sets a retelling apart from a
    // subscribing call.
    EXPECT_EQ(calls.back(), (Call{4, 4, false}));
    EXPECT_EQ(later.back(), (Call{4, 4, false}));

    fail = true;
    later.clear();
    EXPECT_THROW(entry->freshData(), std::runtime_error);
    // The error leaves freshData at once, so the listener subscribed after the throwing one is not
    // reached; nothing is logged either, unlike in a write.
    EXPECT_TRUE(later.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PropertyTest, AWriteCatchesAListenerErrorLogsItAndStoresTheValue) {
    bool bCalled = false;
    Subscription a = Property<int>::onProperValueChanged("err", [](int, int, bool first) {
        // Throws on writes only, because an error in the subscribing call would go to the
        // subscriber and leave nothing to test here.
        if (!first) throw std::runtime_error("listener broke");
    });
    Subscription b = Property<int>::onProperValueChanged("err", [&](int, int, bool first) {
        if (!first) bCalled = true;
    });
    auto entry = Property<int>::getProperty("err");
    EXPECT_NO_THROW(entry->Value(9));
    // The first error ends the round, so the listener behind it misses this write although the
    // value is stored.
    EXPECT_FALSE(bCalled);
    EXPECT_EQ(entry->Value(), 9);
    EXPECT_EQ(errors, (std::vector<std::string>{"Property=err", "Property=error=======================",
                                                "StackTrace=listener broke"}));
}

TEST_F(PropertyTest, AnErrorOfTheFirstCallReachesTheCallerAndSubscribesNothing) {
    int calls = 0;
    auto subscribe = [&] {
        Subscription s = Property<int>::onProperValueChanged("first", [&](int, int, bool) {
            ++calls;
            throw std::runtime_error("first call");
        });
    };
    EXPECT_THROW(subscribe(), std::runtime_error);
    // A listener left behind by the failed subscription would raise the count to 2 and log an
    // error here.
    Property<int>::getProperty("first")->Value(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PropertyTest, NestedWritesRunAtOnceAndTheOuterValueWins) {
    std::vector<Call> calls;
    auto entry = Property<int>::getProperty("nest");
    std::vector<int> other;
    Subscription o = Property<int>::onProperValueChanged("other", [&](int, int c, bool f) {
        if (!f) other.push_back(c);
    });
    Subscription s = Property<int>::onProperValueChanged("nest", [&](int l, int c, bool f) {
        calls.emplace_back(l, c, f);
        // The guard ends the recursion: the nested call comes in with 20 and writes nothing more.
        if (c == 10) {
            Property<int>::getProperty("other")->Value(1);  // another entry: its listeners run now
            entry->Value(20);                               // this entry: a nested write
            EXPECT_EQ(entry->Value(), 20);
        }
    });
    entry->Value(10);
    // The nested write reports 0 as its last value because the outer 10 is not stored yet. It
    // stores 20, control returns to the outer write, and that stores 10 over it.
    EXPECT_EQ(calls, (std::vector<Call>{{0, 0, true}, {0, 10, false}, {0, 20, false}}));
    EXPECT_EQ(other, (std::vector<int>{1}));
    EXPECT_EQ(entry->Value(), 10);
}

TEST_F(PropertyTest, ListenersAddedOrRemovedDuringANotificationCountFromTheNext) {
    std::vector<std::string> calls;
    Subscription added;
    Counter removed;
    auto removedCb = Property<int>::onPropertyChanged::bind(&removed, &Counter::onChanged);
    Subscription first = Property<int>::onProperValueChanged("during", [&](int, int, bool f) {
        // Skips the subscribing call, which would otherwise try to change the listeners before the
        // second one is subscribed.
        if (f) return;
        calls.push_back("first");
        Property<int>::offProperValueChanged("during", removedCb);
        // The handle is empty until the first write, so the second write does not subscribe
        // another listener.
        if (!added) {
            added = Property<int>::onProperValueChanged("during", [&](int, int, bool f2) {
                if (!f2) calls.push_back("added");
            });
        }
    });
    Subscription second = Property<int>::onProperValueChanged("during", removedCb);
    removed.calls = 0;
    Property<int>::getProperty("during")->Value(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(removed.calls, 1);  // removed during the notification: still told this time

    calls.clear();
    Property<int>::getProperty("during")->Value(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(removed.calls, 1);
}

TEST_F(PropertyTest, DisposeAndClearFreeTheKey) {
    // The removers capture nothing and so convert to plain function pointers.
    struct Case {
        const char* name;
        void (*remove)(Property<int>&);
    };
    const Case cases[] = {
        {"dispose", [](Property<int>& p) { p.dispose(); }},
        {"clear", [](Property<int>&) { Property<int>::clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Property<long>::getProperty("HeroData1005")->Value(3);
        // This handle keeps the entry usable after the registry has let it go, which the last
        // write of the loop relies on.
        auto old = Property<int>::getProperty("HeroData1005");
        old->Value(8);
        int oldCalls = 0;
        Subscription s =
            Property<int>::onProperValueChanged("HeroData1005", [&](int, int, bool) { ++oldCalls; });
        c.remove(*old);

        auto fresh = Property<int>::getProperty("HeroData1005");
        EXPECT_NE(fresh, old);
        EXPECT_EQ(fresh->Value(), 0);
        // The subscribing call and any earlier one are wiped, so a count of 0 proves that the new
        // entry did not inherit the listener.
        oldCalls = 0;
        fresh->Value(1);
        EXPECT_EQ(oldCalls, 0);
        old->Value(2);  // the old entry keeps its listeners
        EXPECT_EQ(oldCalls, 1);
        EXPECT_EQ(Property<long>::getProperty("HeroData1005")->Value(), 3);  // other value types untouched
    }
}

TEST_F(PropertyTest, ReferenceValuesAreSharedAndHandlesOutliveTheirEntry) {
    auto record = std::make_shared<std::string>("shared");
    std::vector<const std::string*> seen;
    // Declared outside the block so that it outlives both the registry's hold on the entry and the
    // local handle to it.
    Subscription s;
    {
        s = Property<std::shared_ptr<std::string>>::onProperValueChanged(
            "ref", [&](std::shared_ptr<std::string> last, std::shared_ptr<std::string> current, bool) {
                seen.push_back(last.get());
                seen.push_back(current.get());
            });
        auto entry = Property<std::shared_ptr<std::string>>::getProperty("ref");
        entry->Value(record);
        // Drops what the subscribing call and the write recorded, which include the null start
        // value.
        seen.clear();
        entry->freshData();
        // Last and current are the very same pointer: the entry holds the shared record, not a
        // copy of the string.
        EXPECT_EQ(seen, (std::vector<const std::string*>{record.get(), record.get()}));
        Property<std::shared_ptr<std::string>>::clear();
    }
    s.reset();  // the entry is gone; ending the handle is harmless
}

namespace {

// A listener, told of a write, may end its own subscription or another's, subscribe a new listener,
// free the key or empty the registry, or let the owner of its handles go: the write goes on safely,
// an ended listener is not told again, and the next write reaches exactly what is left.
TEST_F(PropertyTest, AListenerMayChangeTheEntrysListenersFromInsideItsCall) {
    enum class Act { EndSelf, EndOther, Subscribe, DisposeEntry, ClearAll, FreeOwner };
    struct Case {
        const char* name;
        Act act;
        // Calls of the acting listener, the one after it and the new one, in this write and the next.
        std::vector<int> now, next;
    };
    const std::vector<Case> cases = {
        {"ends itself", Act::EndSelf, {1, 1, 0}, {0, 1, 0}},
        {"ends the next listener", Act::EndOther, {1, 0, 0}, {1, 0, 0}},
        {"subscribes a new one", Act::Subscribe, {1, 1, 0}, {1, 1, 1}},
        {"frees the key", Act::DisposeEntry, {1, 1, 0}, {0, 0, 0}},
        {"empties the registry", Act::ClearAll, {1, 1, 0}, {0, 0, 0}},
        {"lets the owner of the handles go", Act::FreeOwner, {1, 0, 0}, {0, 0, 0}},
    };
    struct Owner {
        Subscription acting, after, added;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case leaves its entry and value behind; each case starts from an unused key.
        Property<int>::clear();
        // Held by pointer so that a listener can destroy all the handles, its own included, in the
        // middle of its call.
        auto owner = std::make_unique<Owner>();
        std::vector<int> calls(3, 0);
        bool acted = false;
        owner->acting = Property<int>::onProperValueChanged("k", [&](int, int, bool first) {
            // Acting in the subscribing call would be too early: owner->after is not set yet.
            if (first) return;
            ++calls[0];
            // The action happens in the first write only; the second write just counts who is
            // left.
            if (acted) return;
            acted = true;
            switch (c.act) {
                case Act::EndSelf:
                    owner->acting.reset();
                    break;
                case Act::EndOther:
                    // Ending a handle takes effect within the running write, so the counts are {1,
                    // 0, 0}. That differs from offProperValueChanged, after which the listener is
                    // still told this once.
                    owner->after.reset();
                    break;
                case Act::Subscribe:
                    owner->added = Property<int>::onProperValueChanged("k", [&](int, int, bool f) {
                        if (!f) ++calls[2];
                    });
                    break;
                case Act::DisposeEntry:
                    // The running write goes on to the next listener, giving {1, 1, 0}, but the
                    // key then leads to a new entry without listeners, giving {0, 0, 0}.
                    Property<int>::getProperty("k")->dispose();
                    break;
                case Act::ClearAll:
                    Property<int>::clear();
                    break;
                case Act::FreeOwner:
                    // Destroys the handle of the listener now running and that of the next one,
                    // which is therefore not told in this write.
                    owner.reset();
                    break;
            }
        });
        owner->after = Property<int>::onProperValueChanged("k", [&](int, int, bool f) {
            if (!f) ++calls[1];
        });
        Property<int>::getProperty("k")->Value(1);
        EXPECT_EQ(calls, c.now);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        std::fill(calls.begin(), calls.end(), 0);
        // Looked up again on purpose: after a dispose or clear this is a new entry, and the write
        // must still store its value.
        Property<int>::getProperty("k")->Value(2);
        EXPECT_EQ(calls, c.next);
        EXPECT_EQ(Property<int>::getProperty("k")->Value(), 2);
    }
}

}  // namespace
