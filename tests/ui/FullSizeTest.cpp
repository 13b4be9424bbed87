// Every component of the shipped built-in packages, built as a window builds it: no child is drawn
// smaller than its own size, so its texts read at the size of their font. The few that still are stand
// in the list below with the reason.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/ui/Component.h"
#include "engine/ui/Package.h"
#include "tests/engine/UiFixture.h"
#include "ui/bindings/BuiltinPackages.h"

namespace {

// "package/Item" -> why its children are drawn smaller.
const std::map<std::string, std::string> kShrunk = {
    {"activitygame/SquareStylessItem",
     "the item icon on a board cell, the common ItemMc of 100 by 100, is drawn at 0.77 to fit the 77 by 77 "
     "cell"},
    {"shop/priceItem",
     "the price's item icon, the common ItemMc of 100 by 100, is drawn at 0.6 beside the price on its "
     "100 high button"},
    {"turntable/TurnLuckItem",
     "the prize's item icon, the common ItemMc of 100 by 100, is drawn at 0.8 so that the badge above it and "
     "the name below it fit the 140 high wheel cell without covering it"},
    {"turntable/TurnStarItem",
     "the prize's item icon, the common ItemMc of 100 by 100, is drawn at 0.8 so that the badge above it and "
     "the name below it fit the 140 high wheel cell without covering it"},
    {"common/RewardItemGroup",
     "a hero reward's figure, the common HeroMaskLoader of 200 by 270, is drawn at 0.53 in the 142 high "
     "place "
     "the reward list has on the other pages"},
};

class FullSizeTest : public engine::ui::testing::UiTest {};

TEST_F(FullSizeTest, NoChildOfAShippedComponentIsDrawnSmaller) {
    // All packages are loaded before anything is built, because components use items of other
    // packages, such as the common ItemMc inside shop/priceItem.
    for (auto path : Bnd::builtinPackagePaths())
        ASSERT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
    // Faults are gathered and not asserted one by one, so a single run names them all.
    std::string faults;
    // Notes which exceptions were really met, so that an outdated entry can be found at the end.
    std::map<std::string, bool> listed;
    for (const auto* package : ui->packages().all()) {
        for (const auto& item : package->items()) {
            if (item->type != engine::ui::PackageItem::Type::Component) continue;
            const std::string name = package->name() + "/" + item->name;
            std::unique_ptr<engine::ui::UiObject> object = ui->factory().create(package->name(), item->name);
            const auto* component = object ? object->as<engine::ui::Component>() : nullptr;
            ASSERT_NE(component, nullptr) << name;
            // Looks at direct children only. A component nested in another is an item of a package
            // itself and gets its own turn.
            for (int i = 0; i < component->numChildren(); ++i) {
                const auto* child = component->getChildAt(i);
                // Both axes must reach 1: a scale of 1 by 0.8 is a fault, while enlarging is
                // accepted.
                if (child->scale().x >= 1 && child->scale().y >= 1) continue;
                // An exception covers the whole component, so each of its shrunk children is let
                // through.
                if (kShrunk.count(name)) {
                    listed[name] = true;
                    continue;
                }
                faults +=
                    name + "/" + child->name() + " is drawn at " + std::to_string(child->scale().x) + "\n";
            }
        }
    }
    // Keeps the list honest in the other direction: once a component has no shrunk child left, its
    // entry fails the test until it is removed.
    for (const auto& [name, reason] : kShrunk)
        if (!listed.count(name)) faults += name + " is listed as drawn smaller but is drawn at full size\n";
    // Comparing with an empty string prints the collected faults when the test fails.
    EXPECT_EQ(faults, "");
}

}  // namespace
