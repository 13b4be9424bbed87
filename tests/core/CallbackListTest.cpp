/*
 * Pins down how callbacks compare and how a list of them behaves when it is changed, fails or
 * loses a subscriber. Adding a callback returns a handle that owns the entry, while remove() looks
 * for an equal callback instead. The tests record names into a shared vector, so both the calls
 * and their order can be compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Callback.h"

using vell::core::Callback;
using vell::core::CallbackList;
using vell::core::Subscription;

namespace {

struct Recorder {
    std::vector<std::string>* calls;
    std::string name;
    void hit() { calls->push_back(name); }
    void other() { calls->push_back(name + "-other"); }
};

struct CallbackListTest : ::testing::Test {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    CallbackList<> list;
    // Keeps the handles alive, since an entry ends with its handle. Declared after the list, so
    // the handles are destroyed first.
    std::vector<Subscription> subs;

    void add(const Callback<>& cb) { subs.push_back(list.add(cb)); }
};

}  // namespace

TEST(CallbackTest, IdentityIsTargetAndMethodOrTheClosureItself) {
    // The null vector is never touched: these recorders are only compared, not called.
    Recorder r1{nullptr, "1"};
    Recorder r2{nullptr, "2"};
    auto closure = [] {};
    Callback<> c1 = closure;
    Callback<> c2 = closure;
    Callback<> c1Copy = c1;

    EXPECT_EQ(Callback<>::bind(&r1, &Recorder::hit), Callback<>::bind(&r1, &Recorder::hit));
    EXPECT_NE(Callback<>::bind(&r1, &Recorder::hit), Callback<>::bind(&r2, &Recorder::hit));
    EXPECT_NE(Callback<>::bind(&r1, &Recorder::hit), Callback<>::bind(&r1, &Recorder::other));
    // Wrapping the same closure twice gives two identities; only a copy of the callback stays
    // equal to it.
    EXPECT_NE(c1, c2);
    EXPECT_EQ(c1, c1Copy);
}

TEST(CallbackTest, ShortNamesCountTheTypeArguments) {
    EXPECT_EQ(Callback<>::shortName(), "Callback");
    EXPECT_EQ(Callback<int>::shortName(), "Callback`1");
    EXPECT_EQ((Callback<std::string, std::string>::shortName()), "Callback`2");
    EXPECT_EQ((Callback<int, long, bool>::shortName()), "Callback`3");
}

TEST_F(CallbackListTest, DuplicatesRunTwiceAndRemovalTakesTheLastEqualEntry) {
    add(Callback<>::bind(&a, &Recorder::hit));
    add(Callback<>::bind(&b, &Recorder::hit));
    add(Callback<>::bind(&a, &Recorder::hit));
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    calls.clear();
    // A separately made callback of the same target and method removes the last "a".
    EXPECT_TRUE(list.remove(Callback<>::bind(&a, &Recorder::hit)));
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    // Same target but another method: nothing matches, so false is returned and the list stays as
    // it was.
    EXPECT_FALSE(list.remove(Callback<>::bind(&a, &Recorder::other)));
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(CallbackListTest, ChangesDuringAPassTakeEffectFromTheNextPass) {
    Callback<> late = Callback<>::bind(&b, &Recorder::hit);
    bool added = false;
    add([&] {
        calls.push_back("remover");
        list.remove(late);  // later in the list: still called in this pass
        // The flag limits this to one addition, since the callback runs again in the second pass.
        if (!added) {
            added = true;
            add([&] { calls.push_back("added"); });
        }
    });
    add(late);

    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b"}));
    calls.clear();
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST_F(CallbackListTest, AnErrorEndsOnlyThatPass) {
    bool fail = true;
    add(Callback<>::bind(&a, &Recorder::hit));
    add([&] {
        if (fail) throw std::runtime_error("boom");
    });
    add(Callback<>::bind(&b, &Recorder::hit));

    EXPECT_THROW(list(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // The throwing callback and the one it kept from running are both still subscribed.
    EXPECT_EQ(list.size(), 3u);

    calls.clear();
    fail = false;
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(CallbackListTest, AnEndedHandleIsNeverCalledAgainEvenLaterInARunningPass) {
    // Declared before the first callback, which captures it by reference, and filled in only after
    // that callback is added. Unlike remove(), ending a handle works at once, even within the
    // running pass.
    Subscription second;
    subs.push_back(list.add([&] {
        calls.push_back("first");
        second.reset();  // the owner of the second goes away
    }));
    second = list.add(Callback<>::bind(&b, &Recorder::hit));

    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(CallbackListTest, HandleOutlivingTheListIsHarmless) {
    Subscription kept;
    {
        CallbackList<int> local;
        kept = local.add([](int) {});
    }
    // The list is already gone here, so the handle must not reach into it.
    kept.reset();
    EXPECT_FALSE(kept);
}

TEST_F(CallbackListTest, HandleEndsItsOwnEntryNotAnEqualOne) {
    Callback<> cb = Callback<>::bind(&a, &Recorder::hit);
    Subscription first = list.add(cb);
    Subscription second = list.add(Callback<>::bind(&b, &Recorder::hit));
    Subscription third = list.add(cb);
    // The handle ends exactly its own entry: a, b, a becomes b, a. Searching for the last equal
    // entry, as remove() does, would leave a, b.
    first.reset();
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}
