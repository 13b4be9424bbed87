/*
 * Creates objects from JSON packages through the UI factory and checks what comes back: which C++
 * class is used, when its hook runs and what a failed creation gives. The classes at the top
 * override onConstructed, and several append notes to a vector reached through g_built, which the
 * fixture points at its own member for the length of a test. The earlier tests register a class
 * under an item's url, load the shared package and inspect the created object or the notes. The
 * last tests load small packages of their own, put the created object on the root and drive it
 * with probe presses, clicks and swipes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

using ::testing::ElementsAre;

// The factory constructs the classes itself, so the hooks reach the running test's vector through
// this pointer. It is null outside a UiFactoryTest, which is why they test it before writing.
std::vector<std::string>* g_built = nullptr;

// Binding-like classes: each hook looks up its children and notes that it ran.
class ItemClass : public Button {
  public:
    void onConstructed() override {
        Button::onConstructed();
        // A missing child leaves title null, but a child of another kind makes cast throw, so only
        // absence is tolerated here.
        title = getChild("title") ? &getChild("title")->cast<TextField>() : nullptr;
        // Records whether the object already hangs in a tree when its hook runs. Nested items are
        // expected to note "alone", so a hook cannot count on its parent or siblings.
        if (g_built) g_built->push_back("Item:" + std::string(parent() ? "in-parent" : "alone"));
    }
    TextField* title = nullptr;
};

// A second class for the same button item, so that a test can tell which of two registrations won.
class OtherItemClass : public Button {
  public:
    void onConstructed() override {
        Button::onConstructed();
        if (g_built) g_built->push_back("OtherItem");
    }
};

class PanelClass : public Component {
  public:
    void onConstructed() override {
        Component::onConstructed();
        cType = getController("cType");
        // as gives null rather than throwing when btn_ok was built as some other class, for
        // example when nothing registered ItemClass for it.
        ok = getChild("btn_ok") ? getChild("btn_ok")->as<ItemClass>() : nullptr;
        ani = getTransition("ani");
        if (g_built) g_built->push_back("Panel");
    }
    // These three point into the panel's own tree and own nothing. They stay null until the hook
    // has run, and also when a lookup finds nothing.
    Controller* cType = nullptr;
    ItemClass* ok = nullptr;
    Transition* ani = nullptr;
};

// Binds a child by name with a kind it does not have.
class BadPanelClass : public Component {
  public:
    // txt_msg is a text in the common package, so the cast throws out of the hook while the
    // factory is still creating the panel. There is no null check: the class fits only components
    // that have a child of this name.
    void onConstructed() override { getChild("txt_msg")->cast<Button>(); }
};

class UiFactoryTest : public UiTest {
  protected:
    // The body runs once built exists, and the destructor body clears the pointer before built is
    // destroyed, so a hook that runs during teardown finds null and not a dead vector.
    UiFactoryTest() { g_built = &built; }
    ~UiFactoryTest() override { g_built = nullptr; }
    std::vector<std::string> built;
};

TEST_F(UiFactoryTest, NestedClassesAreBuiltFirstAndEachHookRunsLast) {
    // A url can join the package id and the item id, here pkgc0001 and it01, or give both names as
    // in common/Panel. This test uses one form for each class.
    ui->factory().setExtension<ItemClass>("ui://pkgc0001it01");
    ui->factory().setExtension<PanelClass>("ui://common/Panel");  // registered before the package is loaded
    addCommon();

    // Panel places btn_ok by the id url and btn_left by the name url. The single registration of
    // ItemClass covers both, which gives two Item notes; the list adds none because it has no
    // items yet.
    auto object = ui->factory().create("common", "Panel");
    ASSERT_NE(object, nullptr);
    // The nested items (btn_ok, btn_left) are complete before the panel's hook.
    EXPECT_THAT(built, ElementsAre("Item:alone", "Item:alone", "Panel"));
    auto* panel = object->as<PanelClass>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->cType, nullptr);
    ASSERT_NE(panel->ok, nullptr);
    // Comparing with a fresh lookup shows that the hook already saw the transition the finished
    // panel has, so transitions are in place before onConstructed runs.
    EXPECT_EQ(panel->ani, panel->getTransition("ani"));
    ASSERT_NE(panel->ok->title, nullptr);
    EXPECT_EQ(panel->ok->title->text(), "OK");  // the instance's title over the item's
    EXPECT_EQ(panel->ok->position(), (Vec2{100, 200}));
    EXPECT_EQ(panel->ok->resourceUrl(), "ui://pkgc0001it01");
}

TEST_F(UiFactoryTest, LaterRegistrationReplacesEarlierInEitherUrlForm) {
    addCommon();
    auto& factory = ui->factory();
    factory.setExtension<ItemClass>("ui://common/Item");
    // Both urls lead to the item it01, so this replaces the line above instead of standing beside
    // it. Creating by the name url must then give OtherItemClass.
    factory.setExtension<OtherItemClass>("ui://pkgc0001it01");
    EXPECT_NE(factory.createFromUrl("ui://common/Item")->as<OtherItemClass>(), nullptr);
    factory.setExtension<ItemClass>("ui://common/Item");
    auto again = factory.createFromUrl("ui://pkgc0001it01");
    EXPECT_NE(again->as<ItemClass>(), nullptr);
    EXPECT_EQ(again->as<OtherItemClass>(), nullptr);
    // Every kind of creation goes through the registration: list items too.
    auto panel = factory.create("common", "Panel");
    // The list makes its children from defaultItem, an id url, while the registration in force was
    // made by name.
    auto& list = panel->cast<Component>().getChild("list")->cast<List>();
    list.setNumItems(2);
    EXPECT_NE(list.getChildAt(1)->as<ItemClass>(), nullptr);
}

TEST_F(UiFactoryTest, MissingItemsAndFailingHooksGiveNothing) {
    EXPECT_EQ(ui->factory().create("common", "Panel"), nullptr);  // not loaded yet
    addCommon();
    // Drops what was logged so far, so that the count below covers only the creation with the
    // failing hook.
    errors.clear();
    ui->factory().setExtension<BadPanelClass>("ui://pkgc0001pn01");
    // The exception from the hook does not reach the caller: creation gives null and logs one
    // error that names the child.
    EXPECT_EQ(ui->factory().create("common", "Panel"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("txt_msg"));
    // A class of the wrong kind for a component item is refused.
    ui->factory().setExtension("ui://pkgc0001pn01", [] { return std::make_unique<TextField>(); });
    // This null cannot come from the failing hook, as the maker above has replaced BadPanelClass
    // under the same url. It comes from a TextField being offered for a component item.
    EXPECT_EQ(ui->factory().create("common", "Panel"), nullptr);
}

TEST_F(UiFactoryTest, CreatingAsAClassChecksTheClass) {
    auto& factory = ui->factory();
    EXPECT_EQ(factory.createAs<ItemClass>("common", "Item"), nullptr);  // the package is not loaded
    addCommon();
    factory.setExtension<ItemClass>("ui://common/Item");
    auto item = factory.createAs<Button>("common", "Item");  // a subclass passes as its base
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->as<ItemClass>(), nullptr);
    // An item that is not there gives null, but one that exists with another class throws.
    // ItemClass and OtherItemClass share the base Button, and that is not enough.
    EXPECT_THROW(factory.createAs<OtherItemClass>("common", "Item"), InvalidCast);
}

TEST_F(UiFactoryTest, CheckedCastsAndBareObjectsOfEveryKind) {
    const Kind kinds[] = {Kind::Image,       Kind::MovieClip, Kind::Graph,     Kind::Group,
                          Kind::Text,        Kind::RichText,  Kind::InputText, Kind::Loader,
                          Kind::Component,   Kind::Label,     Kind::Button,    Kind::ComboBox,
                          Kind::ProgressBar, Kind::Slider,    Kind::List,      Kind::Tree};
    // No package is loaded in this test: newObject works from the kind alone, and each object must
    // report the kind it was asked for.
    for (Kind kind : kinds) {
        auto object = ui->factory().newObject(kind);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->kind(), kind) << toString(kind);
    }
    // as answers a mismatch with null and cast with an exception. A button passes as Label and
    // Component as well as Button, but not as List.
    auto button = ui->factory().newObject(Kind::Button);
    EXPECT_NE(button->as<Label>(), nullptr);
    EXPECT_NE(button->as<Component>(), nullptr);
    EXPECT_EQ(button->as<List>(), nullptr);
    EXPECT_THROW(button->cast<List>(), InvalidCast);
    EXPECT_NO_THROW(button->cast<Button>());
}

// Counts its constructions in a static, so a test also notices loaders it holds no pointer to. The
// count outlives a test and has to be set to zero before use.
class CountingLoader : public Loader {
  public:
    static inline int made = 0;
    CountingLoader() { ++made; }
};

TEST_F(UiFactoryTest, TheLoaderClassIsReplaceable) {
    CountingLoader::made = 0;
    ui->factory().setLoaderClass([] { return std::make_unique<CountingLoader>(); });
    addCommon();
    auto item = ui->factory().create("common", "Item");
    EXPECT_NE(item->cast<Component>().getChild("icon")->as<CountingLoader>(), nullptr);
    // Item has a single loader child, icon, so a higher count would mean that a loader was made
    // and thrown away.
    EXPECT_EQ(CountingLoader::made, 1);
}

}  // namespace
TEST_F(UiFactoryTest, ATabButtonSelectsItsPageWhenPressedAndAMissingControllerIsReported) {
    // Declared before the listener, and so destroyed after it: the lambda holds a reference to
    // this vector. Listening starts before the package is loaded, so warnings from loading,
    // creating and pressing are all collected.
    std::vector<std::string> warnings;
    auto listening = runtime::Log::addListener([&](const runtime::LogMessage& m) {
        if (m.level == runtime::LogLevel::Warning) warnings.emplace_back(m.text);
    });
    ASSERT_NE(ui->packages().addFromText("bnd/tabs", R"({"id": "tabs0001", "name": "tabs", "items": [
      {"id": "pg01", "name": "Pages", "size": [750, 1334],
       "controllers": [{"name": "cPage", "pages": ["0", "1"]}],
       "children": [
         {"kind": "button", "name": "btn_first", "xy": [0, 0], "size": [100, 50],
          "controllers": [{"name": "button", "pages": ["up", "down"]}],
          "related": {"controller": "cPage", "page": "0"}},
         {"kind": "button", "name": "btn_second", "xy": [200, 0], "size": [100, 50],
          "controllers": [{"name": "button", "pages": ["up", "down"]}],
          "related": {"controller": "cPage", "page": "1"}},
         {"kind": "button", "name": "btn_lost", "xy": [400, 0], "size": [100, 50],
          "controllers": [{"name": "button", "pages": ["up", "down"]}],
          "related": {"controller": "cTab", "page": "1"}}
       ]}]})"),
              nullptr);
    auto& pages = ui->root().addChild(ui->factory().create("tabs", "Pages")).cast<Component>();
    auto* controller = pages.getController("cPage");
    // The second tab goes first because page 0 is the starting page: pressing btn_first now would
    // pass even if tabs did nothing.
    ASSERT_TRUE(probe::press(*pages.getChild("btn_second")));
    EXPECT_EQ(controller->selectedIndex(), 1);
    ASSERT_TRUE(probe::press(*pages.getChild("btn_first")));
    EXPECT_EQ(controller->selectedIndex(), 0);
    // btn_lost names cTab, a controller Pages does not have. The press still arrives, the page
    // stays at 0, and this is the only warning expected in the whole test.
    ASSERT_TRUE(probe::press(*pages.getChild("btn_lost")));
    EXPECT_EQ(controller->selectedIndex(), 0);
    EXPECT_THAT(warnings,
                ElementsAre("tabs/Pages: \"controller cTab\" is missing, expected the controller of "
                            "the tab btn_lost"));
}

// A panel built to scroll, shown shorter than what it holds, scrolls over its designed children: a
// swipe up brings its lower text into view.
TEST_F(UiFactoryTest, APanelBuiltToScrollScrollsOverItsDesignedChildren) {
    // Window shows the panel 600 high although it was designed 1200 high, so txt_low at y 1100
    // starts below the view.
    ASSERT_NE(ui->packages().addFromText("bnd/scrolls", R"({"id": "scrl0001", "name": "scrolls", "items": [
      {"id": "pn01", "name": "Panel", "size": [400, 1200], "scroll": "vertical",
       "children": [
         {"kind": "text", "name": "txt_top", "xy": [0, 0], "size": [200, 40], "text": "top"},
         {"kind": "text", "name": "txt_low", "xy": [0, 1100], "size": [200, 40], "text": "low"}
       ]},
      {"id": "wn01", "name": "Window", "size": [750, 1334],
       "children": [{"name": "panel", "src": "ui://scrl0001pn01", "xy": [0, 0], "size": [400, 600]}]}]})"),
              nullptr);
    auto& window = ui->root().addChild(ui->factory().create("scrolls", "Window")).cast<Component>();
    auto& panel = window.getChild("panel")->cast<Component>();
    ASSERT_NE(panel.scrollPane(), nullptr);
    EXPECT_EQ(probe::drawnText(*panel.getChild("txt_low")), "");
    // txt_low comes into view once the scroll passes 500, since 1100 - 500 = 600, and txt_top, 40
    // high, is gone after 40. A swipe of 700 is ample for both.
    ASSERT_TRUE(probe::swipe(panel, {0, -700}));
    EXPECT_EQ(probe::drawnText(*panel.getChild("txt_low")), "low");
    EXPECT_EQ(probe::drawnText(*panel.getChild("txt_top")), "");
}

// A tab in radio mode shows itself selected while its page is: after a tap on it or on another tab,
// and when the window selects the page itself, even after it set the controller's only handler.
TEST_F(UiFactoryTest, ARadioTabIsSelectedWhileItsPageIsWhoeverSelectsIt) {
    // Three pages but only two tabs: page "2" belongs to neither, which the last checks need.
    ASSERT_NE(
        ui->packages().addFromText("bnd/radiotabs", R"({"id": "rtab0001", "name": "radiotabs", "items": [
      {"id": "pg01", "name": "Pages", "size": [750, 1334],
       "controllers": [{"name": "cPage", "pages": ["0", "1", "2"]}],
       "children": [
         {"kind": "button", "name": "btn_first", "xy": [0, 0], "size": [100, 50], "mode": "radio",
          "controllers": [{"name": "button", "pages": ["up", "down", "selected"]}],
          "related": {"controller": "cPage", "page": "0"}},
         {"kind": "button", "name": "btn_second", "xy": [200, 0], "size": [100, 50], "mode": "radio",
          "controllers": [{"name": "button", "pages": ["up", "down", "selected"]}],
          "related": {"controller": "cPage", "page": "1"}}
       ]}]})"),
        nullptr);
    auto& pages = ui->root().addChild(ui->factory().create("radiotabs", "Pages")).cast<Component>();
    auto& first = pages.getChild("btn_first")->cast<Button>();
    auto& second = pages.getChild("btn_second")->cast<Button>();
    auto* controller = pages.getController("cPage");
    // Reads both buttons afresh at each call, so a comparison also catches both being selected at
    // once.
    const auto selected = [&] { return std::pair{first.selected(), second.selected()}; };
    EXPECT_EQ(selected(), std::pair(true, false)) << "page 0 is chosen from the start";
    ASSERT_TRUE(probe::click(second));
    EXPECT_EQ(controller->selectedIndex(), 1);
    EXPECT_EQ(selected(), std::pair(false, true));
    EXPECT_EQ(second.getController("button")->selectedPage(), "selected");
    // set takes the place of the controller's single handler. If the tabs followed the page
    // through that slot, they would lose it here and the checks below would fail.
    controller->onChanged().set([](EventContext&) {});
    controller->setSelectedIndex(0);
    EXPECT_EQ(selected(), std::pair(true, false));
    controller->setSelectedIndex(2);
    EXPECT_EQ(selected(), std::pair(false, false)) << "a page no tab selects";
    // The button's own controller must leave "selected" too, otherwise the tab would go on looking
    // chosen.
    EXPECT_EQ(first.getController("button")->selectedPage(), "up");
}

// A toggle placed as an instance of a button item takes its mode from the placing child, and an
// image given a picture the package lacks logs it.
TEST_F(UiFactoryTest, AnInstancedToggleTurnsAndAMissingPictureIsReported) {
    std::vector<std::string> warnings;
    auto listening = runtime::Log::addListener([&](const runtime::LogMessage& m) {
        if (m.level == runtime::LogLevel::Warning) warnings.emplace_back(m.text);
    });
    ASSERT_NE(ui->packages().addFromText("bnd/toggles", R"({"id": "togl0001", "name": "toggles", "items": [
      {"id": "bt01", "name": "Toggle", "extends": "button", "size": [60, 60],
       "controllers": [{"name": "button", "pages": ["up", "down", "selected"]}]},
      {"id": "pic1", "name": "dot", "type": "image", "size": [8, 8]},
      {"id": "pn01", "name": "Panel", "size": [750, 1334],
       "children": [
         {"name": "btn_fast", "src": "ui://togl0001bt01", "mode": "check"},
         {"name": "img_dot", "src": "ui://toggles/dot"}
       ]}]})"),
              nullptr);
    auto& panel = ui->root().addChild(ui->factory().create("toggles", "Panel")).cast<Component>();
    auto& toggle = panel.getChild("btn_fast")->cast<Button>();
    // In check mode each press flips the state, so two presses lead back to unselected.
    ASSERT_TRUE(probe::press(toggle));
    EXPECT_TRUE(toggle.selected());
    ASSERT_TRUE(probe::press(toggle));
    EXPECT_FALSE(toggle.selected());
    // Nothing was logged while the panel was created with a picture the package has, so the one
    // warning below comes from setUrl.
    EXPECT_TRUE(warnings.empty());
    auto& dot = panel.getChild("img_dot")->cast<Image>();
    dot.setUrl("ui://toggles/lost");
    EXPECT_THAT(warnings, ElementsAre(::testing::HasSubstr("no package item ui://toggles/lost")));
}

}  // namespace engine::ui::testing
