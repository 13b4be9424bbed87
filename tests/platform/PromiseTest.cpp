#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/NativeEx.h"
#include "platform/base/Tasker.h"

namespace {

using namespace Orrin::Base::Api;
using Orrin::Base::NativeEx;

std::string messageOf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    }
}

struct Log {
    std::vector<std::string> lines;
    SuccessAction<int> success() {
        return [this](int v) { lines.push_back("ok " + std::to_string(v)); };
    }
    ErrorAction error() {
        return [this](std::exception_ptr e) { lines.push_back("err " + messageOf(e)); };
    }
};

TEST(Awaiters, PoliciesDecideWhatReachesTheActions) {
    struct Case {
        AwaiterFlags flag;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{AwaiterFlags::OneChance, {"ok 1", "handle"}},
                          Case{AwaiterFlags::Base, {"ok 1", "err late", "ok 2", "handle"}}}) {
        Log log;
        auto awaiter = Awaiter::Create<int>(
            log.success(), log.error(), [&](std::shared_ptr<IDisposable>) { log.lines.push_back("handle"); },
            c.flag);
        awaiter->OnSuccess(1);
        awaiter->OnError(std::make_exception_ptr(std::runtime_error("late")));
        awaiter->OnSuccess(2);
        awaiter->OnSubscribe(nullptr);  // never filtered
        EXPECT_EQ(log.lines, c.expected);
    }
}

TEST(Awaiters, AFirstResultAwaiterWhoseActionThrowsStaysOpen) {
    int calls = 0;
    auto awaiter = Awaiter::Create<int>(
        [&](int) {
            if (++calls == 1) throw std::runtime_error("handler failed");
        },
        nullptr);
    EXPECT_THROW(awaiter->OnSuccess(1), std::runtime_error);
    awaiter->OnSuccess(2);
    awaiter->OnSuccess(3);
    EXPECT_EQ(calls, 2);
}

TEST(Awaitables, TryCaughtTurnsAThrowIntoOneErrorWhileBaseLetsItOut) {
    auto action =
        AwaitAction<int>([](std::shared_ptr<IAwaiter<int>>) { throw std::runtime_error("start failed"); });
    Log log;
    Awaitable::Create<int>(action)->Await(
        Awaiter::Create<int>(log.success(), log.error(), AwaiterFlags::Base));
    EXPECT_EQ(log.lines, std::vector<std::string>{"err start failed"});
    EXPECT_THROW(Awaitable::Create<int>(action, AwaitableFlags::Base)
                     ->Await(Awaiter::Create<int>(log.success(), log.error())),
                 std::runtime_error);
    Awaitable::Create<int>(std::function<int()>([] {
        return 4;
    }))->Await(Awaiter::Create<int>(log.success(), log.error()));
    EXPECT_EQ(log.lines.back(), "ok 4");
}

TEST(NativeExText, ErrorTextsBecomeNativeEx) {
    struct Case {
        const char* text;
        int code;
        const char* message;
        int sdkCode;
    };
    for (const Case& c : {
             Case{"{\"Code\":1001,\"Msg\":\"timeout\",\"SdkCode\":7,\"CodeStack\":\"at x\"}", 1001, "timeout",
                  7},
             Case{"{\"Code\":5,\"Msg\":\"m\",\"SdkCode\":0,\"CodeStack\":null}", 5, "m", 0},
             Case{"not json", 0, "NativeEx 未知错误", 0},
             Case{"{\"Code\":\"five\",\"Msg\":\"m\",\"SdkCode\":0,\"CodeStack\":\"\"}", 0,
                  "NativeEx 未知错误", 0},
             // A partial text: the members that are there.
             Case{"{\"Code\":1001,\"Msg\":\"timeout\"}", 1001, "timeout", 0},
             Case{"{\"Msg\":\"no code\"}", 0, "no code", 0},
             Case{"{}", 0, "", 0},
             Case{"[1,2]", 0, "NativeEx 未知错误", 0},
         }) {
        NativeEx e = NativeEx::CreateNativeEx(c.text);
        EXPECT_EQ(e.Code, c.code) << c.text;
        EXPECT_STREQ(e.what(), c.message) << c.text;
        EXPECT_EQ(e.SdkCode, c.sdkCode) << c.text;
    }
    EXPECT_EQ(
        NativeEx::CreateNativeEx("{\"Code\":1,\"Msg\":\"a\",\"SdkCode\":2,\"CodeStack\":\"s\"}").CodeStack,
        "s");
}

TEST(AwaitBridge, ReportsValueOrErrorAndRunsContinuationsInOrder) {
    auto ok = AsyncExtension::GetAwaiter<int>(Tasker<int>::Success(8));
    EXPECT_TRUE(ok->IsCompleted);
    EXPECT_EQ(ok->GetResult(), 8);

    auto failed =
        AsyncExtension::GetAwaiter<int>(Tasker<int>::Error(std::make_exception_ptr(NativeEx("gone"))));
    EXPECT_THROW(failed->GetResult(), NativeEx);

    std::shared_ptr<IAwaiter<int>> later;
    auto pending = AsyncExtension::GetAwaiter<int>(
        Awaitable::Create<int>(AwaitAction<int>([&](std::shared_ptr<IAwaiter<int>> a) { later = a; })));
    std::vector<int> order;
    pending->OnCompleted([&] { order.push_back(1); });
    pending->UnsafeOnCompleted([&] { order.push_back(2); });
    EXPECT_FALSE(pending->IsCompleted);
    later->OnSuccess(3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(pending->GetResult(), 3);
}

TEST(Taskers, ChainsRunOnlyWhenAwaited) {
    int mapped = 0;
    Log log;
    auto chain = Tasker<int>::Just(5).Map<int>([&](int v) {
        ++mapped;
        return v + 1;
    });
    EXPECT_EQ(mapped, 0);
    chain.Await(log.success(), log.error());
    EXPECT_EQ(log.lines, std::vector<std::string>{"ok 6"});

    auto recovered =
        Tasker<int>::Create(Tasker<int>::Error(std::make_exception_ptr(std::runtime_error("first"))))
            .DoOnError([](std::exception_ptr) { return Tasker<int>::Success(9); })
            .TaskMap<int>([](int v) { return Tasker<int>::Success(v * 2); });
    recovered.Await(log.success(), log.error());
    EXPECT_EQ(log.lines.back(), "ok 18");

    Tasker<int>::Just(1)
        .DoOnError(
            [](std::exception_ptr) -> std::shared_ptr<IAwaitable<int>> { throw std::logic_error("never"); })
        .Map<int>([](int) -> int { return 2; })
        .ToTask()
        ->Await(Awaiter::Create<int>(log.success(), log.error()));
    EXPECT_EQ(log.lines.back(), "ok 2");

    Tasker<int>::Create(Tasker<int>::Error(std::make_exception_ptr(std::runtime_error("e1"))))
        .DoOnError(
            [](std::exception_ptr) -> std::shared_ptr<IAwaitable<int>> { throw std::logic_error("e2"); })
        .Await(log.success(), log.error());
    EXPECT_EQ(log.lines.back(), "err e2");
}

}  // namespace
