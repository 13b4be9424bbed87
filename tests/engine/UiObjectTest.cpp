/*
 * Exercises single UI objects and the probe that finds, reads and taps them. Most tests put an
 * object or a panel from the common package under the root, change it through its setters or
 * simulated input, and check its state, its events and the strings collected in the fixture's
 * journal. Disposal takes effect at once for events, weak pointers and the tree, while the memory
 * stays readable until the frame ends, so the tests call frame() after their last look at a
 * disposed object. Smaller packages given as JSON text supply the groups, bars, sliders and combo
 * boxes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UiObjectTest : public UiTest {
  protected:
    UiObjectTest() { addCommon(); }
    // Builds a new panel with each call and hands it to the root, which owns it. The caller gets a
    // reference that must not be used past the frame in which the panel is disposed.
    Component& panel() {
        return ui->root().addChild(ui->factory().create("common", "Panel")).cast<Component>();
    }
};

// Releases what it holds when disposed, as the game's loaders do.
class HoldingLoader : public Loader {
  public:
    // The journal is held by reference and must outlive the loader, which writes to it even while
    // it is being disposed.
    explicit HoldingLoader(std::vector<std::string>& journal) : journal_(journal) {}
    void dispose() override {
        // The check keeps a repeated dispose from writing a second entry. It has to come before
        // the base call, after which disposed() is true.
        if (!disposed()) journal_.push_back("released " + url());
        Loader::dispose();
    }

  protected:
    void freeExternal(const std::shared_ptr<Texture>& texture) override {
        journal_.push_back("free " + texture->name());
    }

  private:
    std::vector<std::string>& journal_;
};

TEST_F(UiObjectTest, DisposingATreeTellsTheStageAndDisposesEveryObjectBelow) {
    auto& p = panel();
    auto& holder = p.add(std::make_unique<HoldingLoader>(journal));
    // A package texture does not go through freeExternal, so the journal below holds the release
    // and no "free" entry.
    holder.setUrl("ui://common/Bg");
    UiObject* ok = p.getChild("btn_ok");
    runtime::Weak<UiObject> weak(ok);
    int removed = 0;
    // Listens on the button, not on the panel being disposed, to show that the news reaches the
    // objects further down.
    auto sub = p.getChild("btn_ok")->on(events::kRemovedFromStage).add([&](EventContext&) { ++removed; });
    p.dispose();
    EXPECT_EQ(removed, 1);
    EXPECT_THAT(journal, ElementsAre("released ui://common/Bg"));
    EXPECT_TRUE(ok->disposed());  // still readable until the frame ends
    // The weak pointer lets go at disposal, earlier than the memory does, so it can tell a
    // disposed object from a live one while a raw pointer still works.
    EXPECT_FALSE(weak);
    EXPECT_EQ(ui->root().numChildren(), 0);
    frame();
}

TEST_F(UiObjectTest, AnObjectMayDisposeItsWindowFromItsOwnClick) {
    auto& p = panel();
    auto& ok = p.getChild("btn_ok")->cast<Button>();
    int later = 0;
    // The handler disposes the panel, and the button with it, while the button's own click is
    // still being delivered. The handlers are added in this order on purpose: the second must find
    // the button disposed and not run.
    ok.onClick().add([&p](EventContext&) { p.dispose(); }).release();
    ok.onClick().add([&](EventContext&) { ++later; }).release();
    EXPECT_TRUE(probe::click(ok));
    EXPECT_EQ(later, 0);  // nothing more reaches the disposed button
    frame();
    EXPECT_EQ(ui->root().numChildren(), 0);
}

TEST_F(UiObjectTest, StateSizeEventsAndFilters) {
    auto& p = panel();
    std::vector<float> widths;
    // Three calls give two events: 300 is a change, the same size again is not, and -5 is clamped
    // to 0, which is one. The initial size stays as designed throughout.
    auto sub = p.onSizeChanged().add([&](EventContext& c) { widths.push_back(c.sender->width()); });
    p.setSize(300, 100);
    p.setSize(300, 100);
    p.setSize(-5, 100);
    EXPECT_THAT(widths, ElementsAre(300, 0));
    EXPECT_EQ(p.initialSize(), (Vec2{750, 1334}));
    // Disabling an object also grays it.
    p.setEnabled(false);
    EXPECT_TRUE(p.grayed());
    p.setAlpha(3);
    EXPECT_EQ(p.alpha(), 1);
    ColorFilter filter;
    filter.brightness = 0.2f;
    filter.saturation = -1;
    p.setFilter(filter);
    EXPECT_FALSE(p.filter().empty());
    p.setData(std::string("row"));
    EXPECT_EQ(std::any_cast<std::string>(p.data()), "row");
    // Custom named events.
    int changed = 0;
    // The result of emit tells whether a handler prevented the default, not whether the event was
    // known. The name without a handler gives false and leaves the count at 1.
    auto custom = p.on("onGripTouchEnd").add([&](EventContext& c) {
        ++changed;
        c.preventDefault();
    });
    EXPECT_TRUE(p.emit("onGripTouchEnd"));
    EXPECT_FALSE(p.emit("onChanged"));
    EXPECT_EQ(changed, 1);
}

TEST_F(UiObjectTest, LoadersShowPackageItemsAndExternalTextures) {
    auto& loader = ui->root().add(std::make_unique<Loader>());
    // Lets the loader take the size of what it shows, here the 64 by 64 image.
    loader.setAutoSize(true);
    loader.setUrl("ui://common/Bg");
    ASSERT_NE(loader.texture(), nullptr);
    // The texture carries the id form of the URL although the loader was given the name form.
    EXPECT_EQ(loader.texture()->name(), "ui://pkgc0001im01");
    EXPECT_EQ(loader.size(), (Vec2{64, 64}));
    // This URL names a component, so the loader builds an object as its content and lets go of the
    // texture. It shows one or the other.
    loader.setUrl("ui://common/Item");
    ASSERT_NE(loader.content(), nullptr);
    EXPECT_EQ(loader.texture(), nullptr);
    EXPECT_EQ(loader.content()->as<Button>() != nullptr, true);

    auto texture = std::make_shared<Texture>("icons/gold", 32, 32);
    std::vector<std::string> asked;
    // Asked for URLs that are not package items. A null result marks the loader as failed, and the
    // list of requests shows how often it was asked.
    ui->setTextureProvider([&](std::string_view url) -> std::shared_ptr<Texture> {
        asked.emplace_back(url);
        return url == "icons/gold" ? texture : nullptr;
    });
    loader.setUrl("icons/gold");
    EXPECT_EQ(loader.texture(), texture);
    EXPECT_EQ(loader.content(), nullptr);
    EXPECT_FALSE(loader.failed());
    loader.setUrl("icons/gold");  // the same URL loads nothing
    loader.setUrl("icons/missing");
    EXPECT_TRUE(loader.failed());
    EXPECT_EQ(loader.texture(), nullptr);
    EXPECT_THAT(asked, ElementsAre("icons/gold", "icons/missing"));
}

TEST_F(UiObjectTest, AReplacedLoaderFreesWhatItLoadedExternally) {
    auto& loader = ui->root().add(std::make_unique<HoldingLoader>(journal));
    ui->setTextureProvider(
        [](std::string_view url) { return std::make_shared<Texture>(std::string(url), 1, 1); });
    // Each new URL frees the external texture before it: "b.png" frees a.png, the package image
    // frees b.png. The last call replaces a package texture and adds nothing.
    loader.setUrl("a.png");
    loader.setUrl("b.png");
    loader.setUrl("ui://common/Bg");  // package textures are not external
    loader.setUrl("");
    EXPECT_THAT(journal, ElementsAre("free a.png", "free b.png"));
}

TEST_F(UiObjectTest, ImagesMovieClipsAndGraphs) {
    Image image;
    image.setFillMethod(FillMethod::Radial360);
    // The fill amount is a share of the whole, so 1.5 is clamped to 1.
    image.setFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.setFillAmount(0.25f);
    EXPECT_EQ(image.fillAmount(), 0.25f);

    auto& clip = ui->root().add(std::make_unique<MovieClip>());
    clip.setFrameCount(4);
    clip.setInterval(0.1);
    int ended = 0;
    // Plays from frame 0 to the last one (-1), twice, then rests at frame 1 and calls back. At 0.1
    // seconds a frame, 0.25 seconds reach frame 2, and two runs of four frames take 0.8 seconds.
    // The six further steps bring the total to 0.85, just past the end.
    clip.setPlaySettings(0, -1, 2, 1, [&] { ++ended; });
    frame(0.25);
    EXPECT_EQ(clip.frame(), 2);
    for (int i = 0; i < 6; ++i) frame(0.1);
    EXPECT_EQ(clip.frame(), 1);  // two runs of four frames done: rests at frame 1
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(clip.playing());

    auto& holderObject = engine->createObject("figure");
    Graph graph;
    graph.setNativeObject(&holderObject);
    EXPECT_EQ(graph.nativeObject(), &holderObject);
    // The graph does not own the native object and must not keep pointing at it, so destroying the
    // object clears the graph's pointer.
    holderObject.destroy();
    EXPECT_EQ(graph.nativeObject(), nullptr);
}

// Plays while it is displayed, as an effect holder does.
class VisibilityProbe : public TextField {
  public:
    std::vector<bool> seen;

  protected:
    // Records displayed(), not the object's own visible flag, so a change of the group counts as
    // well.
    void handleVisibleChanged() override { seen.push_back(displayed()); }
};

TEST_F(UiObjectTest, GroupsHideTheirMembers) {
    const char* text = R"({"id": "pkgg0001", "name": "grouped", "items": [
      {"id": "c", "name": "C", "size": [100, 100], "children": [
        {"kind": "group", "name": "g"},
        {"kind": "text", "name": "member", "group": "g", "size": [50, 50], "text": "in"},
        {"kind": "text", "name": "other", "xy": [50, 50], "size": [50, 50], "text": "out"}]}]})";
    ASSERT_NE(ui->packages().addFromText("bnd/grouped", text), nullptr);
    auto& c = ui->root().addChild(ui->factory().create("grouped", "C")).cast<Component>();
    UiObject* member = c.getChild("member");
    EXPECT_EQ(member->group(), c.getChild("g"));
    // Hiding the group leaves each member's own flag alone, but members no longer count as
    // displayed and cannot be hit. The point (10, 10) tested below lies inside the member's 50 by
    // 50 area.
    c.getChild("g")->setVisible(false);
    EXPECT_FALSE(member->displayed());
    EXPECT_TRUE(c.getChild("other")->displayed());
    EXPECT_NE(ui->root().hitTest({10, 10}), member);

    auto& watcher = c.add(std::make_unique<VisibilityProbe>());
    // The watcher joins while the group is hidden, which adds no entry. Showing the group gives
    // true, and hiding the watcher itself gives false.
    watcher.setGroup(c.getChild("g")->as<Group>());
    c.getChild("g")->setVisible(true);
    watcher.setVisible(false);
    EXPECT_THAT(watcher.seen, ElementsAre(true, false));
}

TEST_F(UiObjectTest, ProgressBarsSlidersAndComboBoxes) {
    const char* text = R"({"id": "pkgw0001", "name": "widgets", "items": [
      {"id": "pb", "name": "Bar", "extends": "progressbar", "size": [200, 20], "max": 200, "value": 50,
       "titleType": "valueAndMax", "children": [
         {"kind": "image", "name": "bar", "size": [200, 20]}, {"kind": "text", "name": "title"}]},
      {"id": "hb", "name": "Holder", "children": [{"name": "wide", "src": "ui://pkgw0001pb", "size": [400, 20]}]},
      {"id": "sl", "name": "Slider", "extends": "slider", "size": [200, 20], "max": 10, "value": 5,
       "wholeNumbers": true, "children": [
         {"kind": "image", "name": "bar", "size": [200, 20]}, {"kind": "component", "name": "grip", "size": [20, 20]}]},
      {"id": "cb", "name": "Combo", "extends": "combobox", "size": [200, 40], "items": ["a", "b"],
       "values": ["1", "2"], "children": [{"kind": "text", "name": "title"}]}]})";
    ASSERT_NE(ui->packages().addFromText("bnd/widgets", text), nullptr);
    auto& bar = ui->root().addChild(ui->factory().create("widgets", "Bar")).cast<ProgressBar>();
    // The bar's width is the value's share of its full width: 50 / 200 * 200 = 50.
    EXPECT_EQ(bar.getChild("bar")->width(), 50);
    EXPECT_EQ(probe::drawnText(*bar.getChild("title")), "50/200");
    bar.tweenValue(200, 0.2);
    frame(0.2);
    EXPECT_EQ(bar.getChild("bar")->width(), 200);
    // An instance twice its item's width shows the value's share of its own width, also when resized.
    auto& holder = ui->root().addChild(ui->factory().create("widgets", "Holder")).cast<Component>();
    auto& wide = holder.getChild("wide")->cast<ProgressBar>();
    // The holder makes the instance 400 wide, so the same value of 50 gives 50 / 200 * 400 = 100.
    // After the resize to 300 the value of 100 gives 150, so the width must follow the current
    // size and not the designed one.
    EXPECT_EQ(wide.getChild("bar")->width(), 100);
    wide.setValue(100);
    EXPECT_EQ(wide.getChild("bar")->width(), 200);
    wide.setSize(300, 20);
    EXPECT_EQ(wide.getChild("bar")->width(), 150);
    wide.setValue(200);
    EXPECT_EQ(wide.getChild("bar")->width(), 300);

    auto& slider = ui->root().addChild(ui->factory().create("widgets", "Slider")).cast<Slider>();
    slider.setY(100);
    std::vector<double> values;
    auto sub = slider.on(events::kChanged).add([&](EventContext&) { values.push_back(slider.value()); });
    int gripEnds = 0;
    auto end = slider.on(events::kGripTouchEnd).add([&](EventContext&) { ++gripEnds; });
    UiObject& grip = *slider.getChild("grip");
    // The middle of the grip sits at the value's share of the width: 5 / 10 * 200 = 100, less half
    // the grip's 20, gives 90. At 8 it is 160 - 10 = 150.
    EXPECT_EQ(grip.x(), 90);
    // Three moves of 20 pixels each. One is a tenth of the width, so a whole step of 1 on a scale
    // of 10, and each reports a change.
    probe::swipe(grip, {60, 0}, 3);  // 60 of 200 pixels: three tenths more
    EXPECT_THAT(values, ElementsAre(6, 7, 8));
    EXPECT_EQ(gripEnds, 1);
    EXPECT_EQ(grip.x(), 150);

    auto& combo = ui->root().addChild(ui->factory().create("widgets", "Combo")).cast<ComboBox>();
    int picks = 0;
    auto picked = combo.onChanged().add([&](EventContext&) { ++picks; });
    EXPECT_EQ(combo.title(), "a");
    combo.setSelectedIndex(1);  // from code: no event
    // The index is 1 at this point, so the first choice of 0 is a change and raises the event; the
    // second picks what is already chosen and does not. The value comes from the list that runs
    // parallel to the items.
    combo.choose(0);
    combo.choose(0);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(combo.value(), "1");
}

TEST_F(UiObjectTest, TheProbeFindsReadsAndDrives) {
    auto& p = panel();
    p.setName("dialog");
    EXPECT_EQ(probe::find("dialog.btn_ok"), p.getChild("btn_ok"));
    // The star searches by name among displayed objects, while a dotted path follows the names
    // down and also finds hidden ones. A name that is not there gives null.
    EXPECT_EQ(probe::find("*btn_ok"), p.getChild("btn_ok"));
    EXPECT_EQ(probe::find("dialog.btn_left"), p.getChild("btn_left"));
    EXPECT_EQ(probe::find("*btn_left"), nullptr);  // not displayed on this page
    EXPECT_EQ(probe::find("dialog.nothing"), nullptr);
    EXPECT_EQ(probe::drawnText(*probe::find("dialog.txt_msg")), "hello");
    int clicks = 0;
    auto sub = p.getChild("btn_ok")->onClick().add([&](EventContext&) { ++clicks; });
    EXPECT_TRUE(probe::click("dialog.btn_ok"));
    // Finding a hidden button does not make it clickable: the click is refused and no handler
    // runs.
    EXPECT_FALSE(probe::click("dialog.btn_left"));
    EXPECT_EQ(clicks, 1);
    const std::string outline = probe::dump(p);
    // The outline indents children by two spaces, quotes an object's text after its name and
    // leaves out what is not displayed.
    EXPECT_THAT(outline, HasSubstr("component dialog\n"));
    EXPECT_THAT(outline, HasSubstr("  button btn_ok \"OK\"\n"));
    EXPECT_THAT(outline, ::testing::Not(HasSubstr("btn_left")));
}

TEST_F(UiObjectTest, ATapGoesWhereAFingerWouldAndOtherwiseSaysWhatItMet) {
    auto& p = panel();
    p.setName("dialog");
    UiObject& ok = *p.getChild("btn_ok");
    int clicks = 0;
    auto sub = ok.onClick().add([&](EventContext&) { ++clicks; });
    ASSERT_TRUE(probe::tap(ok));
    EXPECT_EQ(clicks, 1);

    // Added to the root after the panel, so it lies on top and takes the touch over the whole
    // screen.
    auto& cover = ui->root().add(std::make_unique<Component>());
    cover.setName("cover");
    cover.setSize(750, 1334);
    const auto covered = probe::tap(ok);
    EXPECT_FALSE(covered);
    EXPECT_THAT(covered.fault, HasSubstr("dialog.btn_ok ["));
    EXPECT_THAT(covered.fault, HasSubstr("is under cover [0, 0, 750x1334]"));
    // A hole over the button lets the finger through to it, and only there.
    cover.setTouchHole(Rect{ok.x(), ok.y(), ok.width(), ok.height()});
    EXPECT_TRUE(probe::tap(ok));
    EXPECT_EQ(clicks, 2);
    // The message text lies outside the hole, so the cover still blocks it.
    EXPECT_FALSE(probe::tap(*p.getChild("txt_msg")));
    // Takes the cover out of the way, as it would block the list taps that follow.
    cover.setVisible(false);

    // A row of a list out of its view is scrolled in, as a swipe would, then tapped.
    auto& list = p.getChild("list")->cast<List>();
    list.enableScrolling(ScrollType::Vertical);
    list.setNumItems(20);
    int tappedRow = -1;
    auto rows = list.onClickItem().add(
        [&](EventContext& c) { tappedRow = list.getChildIndex(*std::any_cast<UiObject*>(c.data)); });
    // The list is plain, so row 19 exists as a child even while it is out of view.
    UiObject& last = *list.getChildAt(19);
    ASSERT_TRUE(probe::tap(last)) << probe::tap(last).fault;
    EXPECT_EQ(tappedRow, 19);
    EXPECT_GT(list.scrollPane()->posY(), 0);

    struct Case {
        const char* what;
        std::function<void(UiObject&)> change;
        const char* fault;
    };
    const std::vector<Case> cases{
        {"no size", [](UiObject& o) { o.setSize(0, 0); }, "has no size"},
        {"off the screen", [](UiObject& o) { o.setPosition(2000, 200); }, "lies off the screen"},
        {"hidden", [](UiObject& o) { o.setVisible(false); }, "is not shown"},
    };
    for (const Case& c : cases) {
        // A fresh panel for each case, so that the one change made to its button is the single
        // reason the tap can fail. Disposing it at the end keeps the panels, which share a name,
        // from piling up.
        auto& fresh = panel();
        fresh.setName("fresh");
        UiObject& button = *fresh.getChild("btn_ok");
        c.change(button);
        const auto missed = probe::tap(button);
        EXPECT_FALSE(missed) << c.what;
        EXPECT_THAT(missed.fault, HasSubstr("fresh.btn_ok")) << c.what;
        EXPECT_THAT(missed.fault, HasSubstr(c.fault)) << c.what;
        fresh.dispose();
    }
}

}  // namespace
}  // namespace engine::ui::testing
