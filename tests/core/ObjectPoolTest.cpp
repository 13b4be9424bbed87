/*
 * Exercises the named free lists of ObjectPool: an object given back with reclaimObject is handed
 * out again by createObject, and the factory runs when the list of that name has nothing to offer.
 * The pools are static and outlive a test, so the names used keep the tests apart, and refused
 * objects show up as error lines. A disposal of its own records what removePoolObject ends. The
 * last two tests use weak handles to engine objects, which can die while they wait in a pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/DebugTool.h"
#include "core/ObjectPool.h"

using engine::runtime::LogLevel;
using vell::core::DebugTool;
using vell::core::ObjectPool;

namespace {

// The serial tells where an object came from: 1 and up from the counting factory, 0 from default
// construction, and numbers such as 100 or 7 from the test itself.
struct Item {
    int serial = 0;
};
using ItemPtr = std::shared_ptr<Item>;
using Pool = ObjectPool<ItemPtr>;

// A handle type whose objects count how often the pool destroyed them.
struct Tracked {
    std::string name;
    // Not owned: it points at a vector local to the test and is read in PoolDisposal::destroy, not
    // when the last handle goes.
    std::vector<std::string>* destroyed;
};
using TrackedPtr = std::shared_ptr<Tracked>;

}  // namespace

// Has to stand before the first use that instantiates ObjectPool<TrackedPtr>, and outside the
// unnamed namespace, because a specialisation belongs to a namespace enclosing its template.
template <>
struct vell::core::PoolDisposal<TrackedPtr> {
    static void destroy(TrackedPtr& t) { t->destroyed->push_back(t->name); }
};

namespace {

struct ObjectPoolTest : ::testing::Test {
    void SetUp() override {
        // Other log levels are dropped, so errors.size() counts refusals alone. The sink holds
        // `this`, which is why TearDown must replace it before the fixture goes.
        DebugTool::setSink([this](LogLevel kind, std::string_view line, std::string_view) {
            if (kind == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { DebugTool::setSink({}); }

    // A name of its own for every test, since pools live for the whole run.
    std::string name(const char* suffix) {
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + suffix;
    }
    Pool::DelegateCreateObject factory() {
        // Counts before it builds, so the first object made in a test has serial 1 and an
        // unexpected extra call shows in the next serial.
        return [this] { return std::make_shared<Item>(Item{++made}); };
    }

    int made = 0;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(ObjectPoolTest, TakingUnderANewNameMakesAnObjectAndRegistersAnEmptyPool) {
    auto item = Pool::createObject(name(""), factory());
    EXPECT_EQ(item->serial, 1);
    EXPECT_TRUE(Pool::isRegistered(name("")));
    // The object taken is in the caller's hands and the list holds free objects only, hence
    // registered but empty.
    EXPECT_TRUE(Pool::getAllObjects(name("")).empty());
    EXPECT_FALSE(Pool::isRegistered(name("other")));
    EXPECT_TRUE(Pool::getAllObjects(name("other")).empty());
    // Asked a second time because the getAllObjects call in between must not register the name it
    // looks up.
    EXPECT_FALSE(Pool::isRegistered(name("other")));
}

TEST_F(ObjectPoolTest, TheLastGivenBackIsHandedOutFirst) {
    auto a = std::make_shared<Item>(Item{100});
    auto b = std::make_shared<Item>(Item{200});
    Pool::reclaimObject(name(""), a);  // a name never used: registered and kept
    Pool::reclaimObject(name(""), b);
    EXPECT_EQ(Pool::createObject(name(""), factory()), b);
    EXPECT_EQ(Pool::createObject(name(""), factory()), a);
    auto fresh = Pool::createObject(name(""), factory());
    // Serial 1, not 3: the two takes before it were served from the list without running the
    // factory.
    EXPECT_EQ(fresh->serial, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ObjectPoolTest, AnObjectGivenBackTwiceReachesOnlyOneUser) {
    auto a = std::make_shared<Item>(Item{7});
    Pool::reclaimObject(name(""), a);
    Pool::reclaimObject(name(""), a);
    Pool::reclaimObject(name("second"), a);  // also not into another pool of the type
    // The first return is accepted; the second and third log one error each, which makes 2.
    EXPECT_EQ(errors.size(), 2u);

    auto first = Pool::createObject(name(""), factory());
    auto second = Pool::createObject(name(""), factory());
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    EXPECT_NE(Pool::createObject(name("second"), factory()), a);

    Pool::reclaimObject(name(""), first);  // taken out again, so it may come back once more
    EXPECT_EQ(Pool::createObject(name(""), factory()), a);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ObjectPoolTest, NoObjectIsRefused) {
    Pool::reclaimObject(name(""), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Pool::getAllObjects(name("")).empty());
}

TEST_F(ObjectPoolTest, AFactoryErrorReachesTheCallerAndLeavesThePoolAlone) {
    auto a = std::make_shared<Item>();
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    EXPECT_THROW(Pool::createObject(name(""), []() -> ItemPtr { throw std::runtime_error("no"); }),
                 std::runtime_error);
    Pool::reclaimObject(name(""), a);
    EXPECT_EQ(Pool::createObject(name(""), factory()), a);
}

TEST_F(ObjectPoolTest, DefaultConstructionAndIndependentTypes) {
    auto made = Pool::createObject(name(""));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->serial, 0);
    Pool::reclaimObject(name(""), made);
    // Free lists are kept per handle type as well as per name, so this take leaves the Item
    // waiting under the same name.
    EXPECT_NE(ObjectPool<std::shared_ptr<int>>::createObject(name("")), nullptr);  // same name, other type
    EXPECT_EQ(Pool::createObject(name("")), made);
}

TEST_F(ObjectPoolTest, RemovingEndsTheFreeObjectsMostRecentFirstAndKeepsTheName) {
    std::vector<std::string> destroyed;
    using TrackedPool = ObjectPool<TrackedPtr>;
    auto inUse = TrackedPool::createObject(name(""), [&] {
        return std::make_shared<Tracked>(Tracked{"used", &destroyed});
    });
    TrackedPool::reclaimObject(name(""), std::make_shared<Tracked>(Tracked{"a", &destroyed}));
    TrackedPool::reclaimObject(name(""), std::make_shared<Tracked>(Tracked{"b", &destroyed}));

    TrackedPool::removePoolObject(name(""));
    // "a" went in before "b", so "b" is ended first; "used" is missing because that object was not
    // in the list at the time.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(TrackedPool::isRegistered(name("")));
    EXPECT_TRUE(TrackedPool::getAllObjects(name("")).empty());

    TrackedPool::reclaimObject(name(""), inUse);  // an object in use may come back afterwards
    EXPECT_EQ(TrackedPool::getAllObjects(name("")).size(), 1u);

    // Removing under an unknown name does nothing and, unlike taking or giving back, does not
    // register it.
    TrackedPool::removePoolObject(name("never"));
    EXPECT_FALSE(TrackedPool::isRegistered(name("never")));
}

namespace {

struct Marker : engine::runtime::Component {};

struct EnginePoolTest : EngineFixture {};

}  // namespace

TEST_F(EnginePoolTest, RemovingDestroysEngineObjectsAndTheObjectsCarryingComponents) {
    using Objects = ObjectPool<engine::runtime::Weak<engine::runtime::GameObject>>;
    using Markers = ObjectPool<engine::runtime::Weak<Marker>>;
    auto& plain = engine().createObject("plain");
    auto& carrier = engine().createObject("carrier");
    auto& marker = carrier.addComponent<Marker>();
    Objects::reclaimObject("RemovingDestroys", plain);
    Markers::reclaimObject("RemovingDestroys", marker);

    Objects::removePoolObject("RemovingDestroys");
    Markers::removePoolObject("RemovingDestroys");
    EXPECT_TRUE(plain.isDestroyed());
    // Only the marker was pooled, yet ending a pooled component ends the object that carries it.
    EXPECT_TRUE(carrier.isDestroyed());
    EXPECT_TRUE(Objects::isRegistered("RemovingDestroys"));
    EXPECT_TRUE(Markers::getAllObjects("RemovingDestroys").empty());
}

TEST_F(EnginePoolTest, AnEngineObjectDestroyedWhileFreeIsNeverHandedOut) {
    using Objects = ObjectPool<engine::runtime::Weak<engine::runtime::GameObject>>;
    auto& kept = engine().createObject("kept");
    auto& gone = engine().createObject("gone");
    Objects::reclaimObject("DestroyedWhileFree", kept);
    Objects::reclaimObject("DestroyedWhileFree", gone);
    // `gone` was given back last and would be next in line, so the take below has to pass over it
    // to reach `kept`. The empty handle from that factory would fail the comparison if the factory
    // ran.
    gone.destroy();
    frames(1);  // the engine frees it

    EXPECT_EQ(Objects::createObject("DestroyedWhileFree",
                                    [] { return engine::runtime::Weak<engine::runtime::GameObject>(); })
                  .get(),
              &kept);
    auto fresh = Objects::createObject("DestroyedWhileFree", [this] {
        return engine::runtime::Weak<engine::runtime::GameObject>(engine().createObject("fresh"));
    });
    EXPECT_EQ(fresh->name(), "fresh");
    Objects::reclaimObject("DestroyedWhileFree", engine::runtime::Weak<engine::runtime::GameObject>());
    EXPECT_EQ(errors.size(), 1u);  // no object: refused
}
