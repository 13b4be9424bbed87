// Every controller of the shipped packages draws each of its pages its own way: a player tells a
// selected tab, a locked seat or a claimed reward from the other pages by what is drawn (which
// elements, where, their texts, pictures and colours), never by a state the client only stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Package.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/UiFixture.h"
#include "ui/bindings/BuiltinPackages.h"

namespace {

using engine::ui::Component;
using engine::ui::UiObject;

// Controllers whose pages truly draw alike, each with the reason.
struct Alike {
    // The first three fields are the key that allowedAlike compares, and `why` is there for
    // whoever reads the table. `item` is the name of the package item being checked, even when the
    // controller sits on an inline component inside it.
    std::string_view package, item, controller, why;
};
// An entry excuses the whole controller, not one pair of its pages: once it matches, no page of
// that controller is drawn or compared. So a page added later to a listed controller goes
// unchecked until its entry is removed, and the reason has to hold for every page.
const std::vector<Alike> kAlike = {
    {"common", "BuildNameItem", "cRedPoint",
     "its second page only lets the plate's red dot show, and the dot draws only while its feature has news"},
    {"common", "RedPointItem", "cType",
     "its pages pick the dot, the count or the effect, which the badge shows only while its keys hold news"},
    {"common", "GetRewardEffect", "cType",
     "its pages pick the named value or the icon with its value, which the pop-up draws only once played "
     "with them"},
    {"apprentice", "EntrepreneurshipNotyetView", "cGender",
     "no code selects it: the panel's own gender controller shows the chosen apprentice's gender"},
    {"bagpack", "BagItemMc", "cType",
     "the bag sets its third page on every prop cell; the other two are never shown"},
    {"bagpack", "ComposeItem", "cIsVIP",
     "no code selects it: a recipe cell shows its icon, name and buy button"},
    {"bagpack", "ComposeItem", "cLimit",
     "no code selects it: a recipe cell shows its icon, name and buy button"},
    {"bagpack", "ItemInfoMc", "pos", "no code refers to the component and no window places it"},
    {"bagpack", "ItemTabListItem", "status", "no code refers to the component and no window places it"},
    {"bagpack", "extendButton", "status", "only the unused tab row places it, and no code selects it"},
    {"game", "HeroSkillsLevelUpView", "cStatus",
     "no code selects it: the dialog shows its lock through cLock"},
    {"game", "HeroStarMc", "status", "no code selects it: the row shows its stars through cLevel"},
    {"game", "HeroPetButtonBar", "cType", "no code selects it: the bar always offers its four actions"},
    {"game", "HeroCard", "rStatus", "no code selects it: a card shows only its quality picture"},
    {"game", "HeroPetLineItem", "cPos",
     "it moves the action bar's pointer, drawn only while the bar is open (cStatus shown)"},
    {"game", "HonorItem", "cStatus",
     "a title not held draws its icon faded, and the icon draws only once the row loads a title's picture"},
    {"game", "UpLevelHaloItem", "status", "no code refers to the component and no window places it"},
    {"pet", "petItem", "cSize", "no code selects it: a figure stands in the box its table gives it"},
    {"pet", "PetIllustratedUI", "status",
     "no code selects it: the handbook shows its lines of pets on one page"},
    {"pet", "CardNumTitleMC", "cType", "no code selects it: the counter shows its two numbers"},
    {"pet", "PetViewBtn", "status", "no code selects it: the button shows its caption"},
    {"pet", "PetOverViewBtn", "status", "no code selects it: the button shows its caption"},
    {"activity", "RankingActivityDetailView", "cStatus",
     "it shows on the score page only (cPage 2): the unlock button stands there until the senior track is "
     "bought"},
    {"activity", "RankingActivityDetailView", "cRankType",
     "it shows on the leaderboard page only (cPage 1): the unions' list takes the players' list's place"},
    {"activitygame", "CandyItem", "cType",
     "a brick shows its width by the size and cells the board gives it; the page carries the width for the "
     "effects"},
    {"activitygame", "CandyItem", "cColor",
     "a brick shows its colour by its cells; the page carries the colour for the clear-colour effect"},
    {"common", "HeroImageLoader", "cType",
     "each page shows another of its loaders (picture, main role, animation), which draw only once loaded"},
    {"common", "HeroImageMc", "cType",
     "each page shows another of its loaders (picture, main role), which draw only once loaded"},
    {"common", "PetLoader", "Color", "its second page greys the pet's picture, which draws only once loaded"},
    {"common", "HeroUpLevelTxt", "c1",
     "its pages colour the counter, a gain green and a drop red; it has no text until the effect plays"},
    {"enter", "NewBieGuideUI", "cType",
     "a story step hides the whole overlay while its story plays and a wait step shows nothing until its "
     "window settles, so those two pages draw alike"},
    {"game", "ActivityMenuItem", "status",
     "it folds a folder's sub-entries, shown only on a folder (cType); a plain entry has none to fold"},
    {"rank", "RankBottomBar", "cType",
     "its second page only makes room for the own union's name, which the board never fills"},
    {"dungeon", "DialogMc", "cType",
     "its narration, option, side-text and fight pages show no text box: the story window's own cType draws "
     "those steps apart"},
    {"dungeon", "PlotViewUI", "HeroPosType",
     "it moves the speaking hero and its shadow, drawn only on a dialog step (cType 2)"},
    {"dungeon", "RewardBox", "chasHero",
     "it picks the hero or the item frame of an opened box; a closed box (cStatus locked) shows neither"},
    {"union", "UnionManagementView", "cSubType",
     "its sub-panels stand on the management page: the member list page (cType members) shows none of them"},
};

// All three names must match exactly, including case. The inline holder's name is not part of the
// key, so one entry covers each controller of that name within the item, whether on the item
// itself or on an inline component.
bool allowedAlike(std::string_view package, std::string_view item, std::string_view controller) {
    return std::any_of(kAlike.begin(), kAlike.end(), [&](const Alike& a) {
        return a.package == package && a.item == item && a.controller == controller;
    });
}

// What the player sees of `top`, one line an element: path, kind, box, text, picture, colour.
std::vector<std::string> lookOf(const UiObject& top) {
    // The lines keep the order drawnOf gives them and are later compared as whole vectors. Two
    // pages therefore also differ when the same elements come in another order or when one page
    // draws an element more.
    std::vector<std::string> look;
    // Each field that can make two pages differ for the player has to go into this string, since
    // the test compares nothing else. The brackets set the text off from the box and the picture,
    // an element without a colour leaves that place empty, and a greyed one gets " grey" at the
    // end.
    for (const auto& e : engine::ui::probe::drawnOf(top))
        look.push_back(e.path + " " + std::string(engine::ui::toString(e.kind)) + " " +
                       std::to_string(e.rect.x) + "," + std::to_string(e.rect.y) + "," +
                       std::to_string(e.rect.width) + "," + std::to_string(e.rect.height) + " [" + e.text +
                       "] " + e.picture + " " + (e.color ? e.color->toString() : std::string()) +
                       (e.grey ? " grey" : ""));
    return look;
}

// The components of an item's own design that hold controllers: the item and the inline components
// under it, not the instances of other items (each of those is checked as its own item).
void ownComponents(Component& component, bool top, std::vector<Component*>& out) {
    // A non-empty resource URL marks a child as an instance of another item, and returning here
    // leaves out its whole subtree as well. The top is exempt because it is itself built from a
    // package item; without the `top` flag the walk could end before it began.
    if (!top && !component.resourceUrl().empty()) return;
    // A parent is listed before its children. The pointers don't own anything, so they are good
    // only while the built item lives.
    if (!component.controllers().empty()) out.push_back(&component);
    // Children that are not components are skipped by the cast. A component without controllers is
    // not listed, but its children are still walked, so a controller nested deeper is found.
    for (int i = 0; i < component.numChildren(); ++i)
        if (auto* child = component.getChildAt(i)->as<Component>()) ownComponents(*child, false, out);
}

// The parameter is a package name. GoogleTest builds a new fixture for each one, so no package's
// check sees objects left by another.
class ControllerPages : public engine::ui::testing::UiTest,
                        public ::testing::WithParamInterface<std::string> {
  protected:
    // Every package is loaded, not just the one under test, so that an item can place pieces of
    // another package. EXPECT is used because the ASSERT macros return from the function, which a
    // constructor does not allow.
    ControllerPages() {
        for (auto path : Bnd::builtinPackagePaths())
            EXPECT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
    }
};

// Faults are gathered over the whole package and reported once at the end, so a single run shows
// every controller that needs work instead of stopping at the first.
TEST_P(ControllerPages, EachPageOfEveryControllerDrawsItsOwnLook) {
    const std::string& name = GetParam();
    const auto* package = ui->packages().byName(name);
    // This has to be an ASSERT: the loop below dereferences the pointer.
    ASSERT_NE(package, nullptr) << name;
    std::vector<std::string> faults;
    for (const auto& entry : package->items()) {
        const auto& item = *entry;
        if (item.type != engine::ui::PackageItem::Type::Component) continue;
        auto built = ui->factory().create(name, item.name);
        if (!built) {
            // An item that fails to build counts as a fault too, and the loop goes on with the
            // next item.
            faults.push_back(item.name + ": cannot be built");
            continue;
        }
        // The root takes over ownership here, so from now on the item is reached through the
        // reference `top`.
        auto& top = ui->root().addChild(std::move(built));
        std::vector<Component*> holders;
        if (auto* component = top.as<Component>()) ownComponents(*component, true, holders);
        for (Component* holder : holders) {
            for (const auto& controller : holder->controllers()) {
                // A button's press looks are checked with the buttons.
                if (holder->as<engine::ui::Button>() && controller->name() == "button") continue;
                const int pages = controller->pageCount();
                // A single page has no other to be mistaken for.
                if (pages < 2) continue;
                // The label reads "Item.controller" for a controller of the item itself and
                // "Item/inline.controller" for one on an inline component.
                const std::string where = item.name +
                                          (holder == &top ? std::string() : "/" + holder->name()) + "." +
                                          controller->name();
                if (allowedAlike(name, item.name, controller->name())) continue;
                // Two pages are told apart when they draw otherwise with the other controllers as
                // they start or with one of them on another page (a seat's gender shows only on a
                // seat that is not empty).
                std::vector<std::vector<bool>> apart(pages, std::vector<bool>(pages, false));
                // Each call draws every page once and can only turn entries of `apart` to true, so
                // the results of several calls add up. Only pairs with a < b are used: three pages
                // give 0-1, 0-2 and 1-2.
                const auto compare = [&] {
                    std::vector<std::vector<std::string>> looks;
                    for (int page = 0; page < pages; ++page) {
                        controller->setSelectedIndex(page);
                        // The look is taken of the whole item, not just of the holder, so a page
                        // of an inline controller also counts as different when it changes
                        // something elsewhere in the item.
                        looks.push_back(lookOf(top));
                    }
                    // The controller is left on page 0, so the controllers checked after it are
                    // compared with this one on its first page.
                    controller->setSelectedIndex(0);
                    for (int a = 0; a < pages; ++a)
                        for (int b = a + 1; b < pages; ++b)
                            if (looks[a] != looks[b]) apart[a][b] = true;
                };
                // This first round has the other controllers where they stand, which is why the
                // loop below can skip each one's current page.
                compare();
                // The others are moved one at a time, not in combination, which keeps the work a
                // sum instead of a product. For a controller of three pages beside two others of
                // two and four pages, compare runs 1 + 1 + 3 = 5 times and takes 15 looks. Only
                // controllers of the same holder are tried.
                for (const auto& other : holder->controllers()) {
                    if (other == controller || other->name() == "button") continue;
                    const int was = other->selectedIndex();
                    for (int page = 0; page < other->pageCount(); ++page) {
                        if (page == was) continue;
                        other->setSelectedIndex(page);
                        compare();
                    }
                    // Without this the next controller would be tried with this one still on its
                    // last page, and the later checks would start from a changed item.
                    other->setSelectedIndex(was);
                }
                std::string alike;
                // Pairs that no round told apart are listed by page name. If pages a, b and c all
                // draw alike, the text is " a=b a=c b=c".
                for (int a = 0; a < pages; ++a)
                    for (int b = a + 1; b < pages; ++b)
                        if (!apart[a][b])
                            alike += " " + controller->pageName(a) + "=" + controller->pageName(b);
                if (!alike.empty())
                    faults.push_back(where + " (" + std::to_string(pages) + " pages):" + alike);
            }
        }
        // Neither `top` nor the pointers in `holders` may be used past this point. Removing each
        // item before the next is built keeps the root from filling up with a whole package.
        top.dispose();
        frame(0);
    }
    std::string list;
    for (const auto& f : faults) list += "\n  " + f;
    // One expectation covers the package, and the message lists each fault on its own line.
    EXPECT_TRUE(faults.empty()) << faults.size() << " controllers of " << name
                                << " draw two of their pages alike:" << list;
}

// The names are worked out when the tests are registered, before any fixture exists, so this
// relies on the path list alone and not on loaded packages.
INSTANTIATE_TEST_SUITE_P(Shipped, ControllerPages, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (auto path : Bnd::builtinPackagePaths()) {
                                 std::string p(path);
                                 // The name is what follows the last slash: "a/b/common" gives
                                 // "common". Without a slash rfind returns npos, and npos + 1
                                 // wraps to 0, so the whole path is kept. The result must equal
                                 // the name byName looks up and the one used in kAlike. It is also
                                 // the test's name suffix, where GoogleTest accepts only unique
                                 // names made of letters, digits and underscores.
                                 names.push_back(p.substr(p.rfind('/') + 1));
                             }
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

}  // namespace
