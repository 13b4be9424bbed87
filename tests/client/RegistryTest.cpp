// The window table of the whole client: every area's rows in the fixed order of ids.
#include <gtest/gtest.h>

#include <string>

#include "client/ClientSetUp.h"
#include "tests/client/Registrations.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/FeatureModule.h"

namespace vell::ui::test {
namespace {

struct RegistryTest : WindowFixture {
    RegistryTest() { FeatureModules::install(client::features()); }
    ~RegistryTest() override { FeatureModules::install({}); }
};

TEST_F(RegistryTest, EveryRegisteredIdCreatesItsWindowClass) {
    ui->regisiterUI();
    ASSERT_EQ(std::size(kRegistrations), mgr->managedWindowIds.size());
    for (size_t i = 0; i < std::size(kRegistrations); ++i) {
        const auto [id, name] = kRegistrations[i];
        SCOPED_TRACE(id);
        EXPECT_EQ(mgr->managedWindowIds[i], id);
        const auto* entry = WindowRegistry::find(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->className, name);
        auto& object = engine().createObject(name);
        UIWindowBase& w = entry->create(object);
        const std::string demangled = typeid(w).name();
        EXPECT_NE(demangled.find(name), std::string::npos);
        EXPECT_EQ(w.ID(), id == 112 ? 111 : id);
        object.destroy();
    }
    for (int id : {2, 5, 7, 11, 13, 15, 32, 45, 80, 102, 115, 116, 137, 169, 182, 193, 216, 217})
        EXPECT_EQ(WindowRegistry::find(id), nullptr) << id;
    EXPECT_THROW(ui->regisiterUI(), std::invalid_argument);
}

TEST_F(RegistryTest, ShopMallTwiceButOnlyOneOpensDirectly) {
    ui->regisiterUI();
    EXPECT_EQ(WindowRegistry::find(111)->className, WindowRegistry::find(112)->className);
    show(ViewType::GiftShopMall);
    EXPECT_TRUE(loggedAny("[Baseint :111 != shownint :112]"));
    show(ViewType::ShopMall);
    EXPECT_NE(window(ViewType::ShopMall), nullptr);
}

}  // namespace
}  // namespace vell::ui::test
