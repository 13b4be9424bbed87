/*
 * Builds user interface objects out of the built-in packages and checks that the binding classes'
 * fields point at the right children, controllers and transitions. Two steps feed a build: a
 * package is loaded from text, which supplies the items, and a binder registers classes with the
 * factory under item URLs. The steps may come in either order, but both must precede creation if
 * the bound class is to come out. The factory keeps one class per URL and the last registration
 * wins, which several tests use to swap classes. Tests that need a damaged package edit its JSON
 * and load it again under the same path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/UiFixture.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/bindings/petParadise/petParadiseBindings.h"
#include "ui/bindings/union/unionBindings.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The own classes of the window framework stand in as plain subclasses of their binding classes.
template <class Base>
class Widget : public Base {};

// Must run after the binders: it registers under the same URLs, so a later bindAllPackages would
// put the plain binding classes back. Ten of the fourteen entries belong to the common package,
// and the other four to fight, bagpack, apprentice and game.
void registerWidgets() {
    auto& f = engine::ui::Ui::get().factory();
    f.setExtension<Widget<Bnd::fight::UIBloodbar>>(Bnd::fight::UIBloodbar::URL);
    f.setExtension<Widget<Bnd::bagpack::UIPacksItemDetail>>(Bnd::bagpack::UIPacksItemDetail::URL);
    f.setExtension<Widget<Bnd::common::UISlider>>(Bnd::common::UISlider::URL);
    f.setExtension<Widget<Bnd::common::UIBigImageLoader>>(Bnd::common::UIBigImageLoader::URL);
    f.setExtension<Widget<Bnd::common::UIRedPointItem>>(Bnd::common::UIRedPointItem::URL);
    f.setExtension<Widget<Bnd::common::UISpineLoader>>(Bnd::common::UISpineLoader::URL);
    f.setExtension<Widget<Bnd::apprentice::UICooperationInfo>>(Bnd::apprentice::UICooperationInfo::URL);
    f.setExtension<Widget<Bnd::game::UIScrollText>>(Bnd::game::UIScrollText::URL);
    f.setExtension<Widget<Bnd::common::UIItemMc>>(Bnd::common::UIItemMc::URL);
    f.setExtension<Widget<Bnd::common::UIHeadIcomMc>>(Bnd::common::UIHeadIcomMc::URL);
    f.setExtension<Widget<Bnd::common::UIHeroPetLoaderMc>>(Bnd::common::UIHeroPetLoaderMc::URL);
    f.setExtension<Widget<Bnd::common::UIImageLoader>>(Bnd::common::UIImageLoader::URL);
    f.setExtension<Widget<Bnd::common::UIHeroImageLoader>>(Bnd::common::UIHeroImageLoader::URL);
    f.setExtension<Widget<Bnd::common::UIPetBigLoader>>(Bnd::common::UIPetBigLoader::URL);
}

class BindingsTest : public engine::ui::testing::UiTest {
  protected:
    // Only loads package data and registers no class, so a test still has to call bindAllPackages
    // before bound classes come out of the factory. A failed assertion here returns from this
    // helper alone; the calling test goes on.
    void loadAll() {
        for (auto path : Bnd::builtinPackagePaths())
            ASSERT_NE(ui->packages().addFromText(path, *Bnd::builtinPackage(path)), nullptr) << path;
    }
    // The built-in package at `path` with `edit` applied, loaded in its place.
    void loadEdited(std::string_view path, const std::function<void(nlohmann::json&)>& edit) {
        // Each call starts again from the built-in text, so edits never add up: a second edit of
        // the same path drops the first one.
        auto doc = nlohmann::json::parse(*Bnd::builtinPackage(path));
        edit(doc);
        // The old package goes first because the edited one takes the same path. Class
        // registrations live in the factory by URL, so they survive the swap and need no second
        // bind.
        ui->packages().remove(path);
        ASSERT_NE(ui->packages().addFromText(path, doc.dump()), nullptr);
    }
    // Returns a reference into `doc`, so changes made through it end up in the text that is
    // loaded. It holds only while `doc` lives and its items array is not resized.
    static nlohmann::json& item(nlohmann::json& doc, std::string_view name) {
        for (auto& i : doc["items"])
            if (i["name"] == name) return i;
        // An unknown name throws, so a renamed item stops the test here and cannot leave the
        // package silently unedited.
        throw std::runtime_error("no item " + std::string(name));
    }
    // Creates by URL, unlike CreateInstance, and gives null both when nothing is created and when
    // the factory's class for that URL is not T.
    template <class T>
    std::unique_ptr<T> build() {
        auto object = ui->factory().createFromUrl(T::URL);
        // The type is checked while `object` still owns the instance, so a wrong class is freed on
        // return. After this check the static_cast below is valid, and a null object simply passes
        // through as null.
        if (object && !dynamic_cast<T*>(object.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }
};

TEST_F(BindingsTest, EveryRegisteredClassBuildsFromItsPackageWithEveryFieldBound) {
    loadAll();
    Bnd::bindAllPackages();
    // Class count per package. A binder whose package is not listed makes `at` throw, so a new
    // package needs an entry here and a new total below.
    const std::map<std::string_view, size_t> expected = {
        {"common", 127},      {"game", 113},      {"enter", 27}, {"bagpack", 14},
        {"shop", 7},          {"clothes", 19},    {"pet", 16},   {"welfare", 23},
        {"rank", 19},         {"apprentice", 71}, {"union", 48}, {"activity", 43},
        {"activitygame", 57}, {"turntable", 7},   {"fight", 33}, {"dungeon", 28}};
    size_t total = 0;
    for (const auto& binder : Bnd::startupBinders()) {
        const auto classes = binder.classes();
        EXPECT_EQ(classes.size(), expected.at(binder.package)) << binder.package;
        total += classes.size();
        for (const auto& info : classes) {
            auto object = ui->factory().createFromUrl(info.url);
            // Stops the test at once, since the next checks dereference the object.
            ASSERT_NE(object, nullptr) << info.className << " " << info.url;
            EXPECT_TRUE(info.isInstance(*object)) << info.className;
            // `unbound` names the fields left empty on this instance, so a failure prints exactly
            // which names the package lacks.
            EXPECT_THAT(info.unbound(*object), IsEmpty()) << binder.package << " " << info.className;
            EXPECT_EQ(ui->packages().itemByUrl(info.url)->package->name(), binder.package);
        }
    }
    // The loop sees only the binders it is given, so one dropped from the list would fail no check
    // above. The sum catches it: without turntable's 7 classes it would be 645.
    EXPECT_EQ(total, 652u);
}

TEST_F(BindingsTest, BindersRegisterInAscendingUrlOrderInTheStartUpOrder) {
    std::vector<std::string_view> order;
    for (const auto& b : Bnd::startupBinders()) order.push_back(b.package);
    EXPECT_THAT(order, ElementsAre("game", "common", "dungeon", "enter", "bagpack", "apprentice", "pet",
                                   "rank", "shop", "activity", "union", "turntable", "activitygame",
                                   "clothes", "fight", "welfare"));
    for (const auto& b : Bnd::startupBinders()) {
        std::vector<std::string_view> urls;
        for (const auto& info : b.classes()) urls.push_back(info.url);
        // Ascending order also puts equal URLs side by side, which is what lets adjacent_find on
        // the next check detect a URL registered twice within a binder.
        EXPECT_TRUE(std::ranges::is_sorted(urls)) << b.package;
        EXPECT_EQ(std::ranges::adjacent_find(urls), urls.end()) << b.package;
    }
}

TEST_F(BindingsTest, WidgetsLaidOverBindingUrlsReplaceTheClassesUntilABinderRunsAgain) {
    loadAll();
    Bnd::bindAllPackages();
    // Laid on top after binding, because the last class registered for a URL is the one built.
    registerWidgets();

    auto item = Bnd::common::UIItemMc::CreateInstance();
    EXPECT_NE(dynamic_cast<Widget<Bnd::common::UIItemMc>*>(item.get()), nullptr);
    auto bear = Bnd::common::UIBearRewardItem::CreateInstance();
    ASSERT_NE(bear, nullptr);
    // The replacement also reaches children: the nested item is created through the factory by its
    // own URL, so the parent's field receives the widget although the parent's class was not
    // touched.
    EXPECT_NE(dynamic_cast<Widget<Bnd::common::UIItemMc>*>(bear->mc_item), nullptr);
    auto mask = Bnd::common::UIHeroMaskLoader::CreateInstance();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(dynamic_cast<Widget<Bnd::common::UIHeroImageLoader>*>(mask->mc_hero), nullptr);
    EXPECT_NE(dynamic_cast<Widget<Bnd::common::UIImageLoader>*>(mask->mc_hero->mc_img), nullptr);
    auto boss = Bnd::fight::UIBloodbarCom::CreateInstance();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(dynamic_cast<Widget<Bnd::fight::UIBloodbar>*>(boss->pbar), nullptr);
    // Widget adds no code of its own, so filled fields here show that the binding inherited from
    // the base class still runs for a subclass.
    EXPECT_NE(boss->pbar->Cstyless, nullptr);
    EXPECT_NE(boss->pbar->bar_2, nullptr);
    auto request = Bnd::apprentice::UIEntrepreneurReqItem::CreateInstance();
    ASSERT_NE(request, nullptr);
    EXPECT_NE(dynamic_cast<Widget<Bnd::apprentice::UICooperationInfo>*>(request->mc_info), nullptr);

    // The common binder again: its ten items go back to the binding classes, the others stay.
    Bnd::common::commonBinder::BindAll();
    item = Bnd::common::UIItemMc::CreateInstance();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(dynamic_cast<Widget<Bnd::common::UIItemMc>*>(item.get()), nullptr);
    auto slider = Bnd::common::UISlider::CreateInstance();
    EXPECT_EQ(dynamic_cast<Widget<Bnd::common::UISlider>*>(slider.get()), nullptr);
    auto detail = Bnd::bagpack::UIPacksItemDetail::CreateInstance();
    EXPECT_NE(dynamic_cast<Widget<Bnd::bagpack::UIPacksItemDetail>*>(detail.get()), nullptr);
}

TEST_F(BindingsTest, UnregisteredOlderBinderReplacesItsNamesakesWhenCalled) {
    loadAll();
    Bnd::bindAllPackages();
    // With one URL for both classes the factory can hold just one of them at a time, so whichever
    // binder ran last decides what is built.
    EXPECT_EQ(Bnd::petParadise::UICandyItem::URL, Bnd::activitygame::UICandyItem::URL);
    EXPECT_NE(build<Bnd::activitygame::UICandyItem>(), nullptr);
    // No package "petParadise" is loaded, so its classes create nothing by name.
    EXPECT_EQ(Bnd::petParadise::UICandyItem::CreateInstance(), nullptr);
    Bnd::petParadise::petParadiseBinder::BindAll();
    // Created through the other class's URL, since petParadise's own CreateInstance looks for a
    // package of that name. Registration needs no such package.
    auto object = ui->factory().createFromUrl(Bnd::activitygame::UICandyItem::URL);
    EXPECT_NE(dynamic_cast<Bnd::petParadise::UICandyItem*>(object.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Bnd::activitygame::UICandyItem*>(object.get()), nullptr);
}

TEST_F(BindingsTest, NamesakesOfTwoPackagesAreDistinctClasses) {
    loadAll();
    Bnd::bindAllPackages();
    // Different URLs let both classes stay registered together. The casts in both directions then
    // show that neither object passes for the other, despite the shared short name.
    EXPECT_NE(Bnd::common::UIHeroIconItem::URL, Bnd::fight::UIHeroIconItem::URL);
    auto common = ui->factory().createFromUrl(Bnd::common::UIHeroIconItem::URL);
    auto fight = ui->factory().createFromUrl(Bnd::fight::UIHeroIconItem::URL);
    EXPECT_NE(dynamic_cast<Bnd::common::UIHeroIconItem*>(common.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Bnd::fight::UIHeroIconItem*>(common.get()), nullptr);
    EXPECT_NE(dynamic_cast<Bnd::fight::UIHeroIconItem*>(fight.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Bnd::common::UIHeroIconItem*>(fight.get()), nullptr);
}

TEST_F(BindingsTest, CreateInstanceNeedsTheLoadedPackageAndBindsNestedClasses) {
    Bnd::bindAllPackages();
    // Binding before loading is allowed, but creation finds no item yet and returns null. Once the
    // packages are loaded the same call works without binding again.
    EXPECT_EQ(Bnd::dungeon::UIStageItem::CreateInstance(), nullptr);
    loadAll();
    auto stage = Bnd::dungeon::UIStageItem::CreateInstance();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->mc_Icon, nullptr);
    // The field holds the very object a lookup by name returns, one level down in a nested bound
    // class; the controller on the next check follows the same rule.
    EXPECT_EQ(stage->mc_Icon->mc_Icon, stage->mc_Icon->getChild("mc_Icon"));
    EXPECT_EQ(stage->mc_Icon->status, stage->mc_Icon->getController("status"));
    auto home = Bnd::dungeon::UIArenaHome::CreateInstance();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->mc_infoPanel, nullptr);
    EXPECT_NE(home->mc_infoPanel->list_msg, nullptr);
    EXPECT_NE(home->btn_hero->loader_img, nullptr);
}

TEST_F(BindingsTest, RepeatedNamesBindTheFirstChildOfTheName) {
    loadAll();
    Bnd::bindAllPackages();
    auto view = Bnd::union_::UIUnionModifyPassWordView::CreateInstance();
    ASSERT_NE(view, nullptr);
    int named = 0;
    // Adds one for each child with the name. Three fields exist for these three children, but all
    // of them look up the same name, so the suffixes _2 and _3 do not reach the second and third
    // child.
    for (const auto& child : view->children()) named += child->name() == "txt_Label1";
    EXPECT_EQ(named, 3);
    EXPECT_EQ(view->txt_Label1, view->getChild("txt_Label1"));
    EXPECT_EQ(view->txt_Label1_2, view->txt_Label1);
    EXPECT_EQ(view->txt_Label1_3, view->txt_Label1);
    auto motion = Bnd::fight::UIDungonFightMotion::CreateInstance();
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->hit4_2, motion->hit4);
    // Guards the comparison above, which two null fields would also satisfy.
    EXPECT_NE(motion->hit4, nullptr);
    // Real names that end in a digit are their own children.
    auto round = Bnd::fight::UIArenaEnterRound::CreateInstance();
    ASSERT_NE(round, nullptr);
    EXPECT_NE(round->txt_label_1, round->txt_label_2);
}

TEST_F(BindingsTest, MissingNamesLeaveOnlyTheirFieldsEmpty) {
    loadAll();
    Bnd::bindAllPackages();
    // Edited after binding, so the classes still expect the names that the new package no longer
    // has.
    loadEdited("bnd/union", [](nlohmann::json& doc) {
        auto& view = item(doc, "UnionModifyPassWordView");
        auto& children = view["children"];
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const nlohmann::json& c) { return c["name"] == "txt_Label1"; }),
                       children.end());
    });
    loadEdited("bnd/dungeon", [](nlohmann::json& doc) {
        item(doc, "PlotViewUI").erase("controllers");
        // Removes the first transition, which is t0. The ones behind it move up a place, and shock
        // still binds because fields are matched by name and not by position.
        item(doc, "PlotViewUI")["transitions"].erase(0);
    });
    auto view = Bnd::union_::UIUnionModifyPassWordView::CreateInstance();
    ASSERT_NE(view, nullptr);
    // Starts at the first entry so that the pointer is set, then the loop moves it to the entry
    // with the view's URL.
    const auto* info = &Bnd::union_::unionBinder::classes()[0];
    for (const auto& i : Bnd::union_::unionBinder::classes())
        if (i.url == Bnd::union_::UIUnionModifyPassWordView::URL) info = &i;
    // One missing name empties all three fields that look it up, and they are reported in this
    // order. The neighbouring input field stays bound.
    EXPECT_THAT(info->unbound(*view), ElementsAre("txt_Label1", "txt_Label1_2", "txt_Label1_3"));
    EXPECT_NE(view->input_passWord3, nullptr);
    auto plot = Bnd::dungeon::UIPlotViewUI::CreateInstance();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->HeroPosType, nullptr);
    EXPECT_EQ(plot->autoPlayStatus, nullptr);
    EXPECT_EQ(plot->t0, nullptr);
    EXPECT_NE(plot->shock, nullptr);
    EXPECT_NE(plot->mc_dialog, nullptr);
}

TEST_F(BindingsTest, AChildOfAnotherKindFailsTheBuildNamingClassChildAndKinds) {
    loadAll();
    Bnd::bindAllPackages();
    // One mismatch to provoke: `child` of `item` is swapped for `replacement`, and each string in
    // `message` must then occur somewhere in the logged errors.
    struct Case {
        const char* package;
        const char* item;
        const char* child;
        nlohmann::json replacement;
        std::vector<std::string> message;
    };
    const std::vector<Case> cases = {
        {"bnd/dungeon",
         "ArenaHome",
         "btn_back",
         {{"name", "btn_back"}, {"kind", "text"}},
         {"Bnd::dungeon::UIArenaHome", "\"btn_back\"", "text", "bound as button"}},
        // A plain component where a button is bound.
        {"bnd/apprentice",
         "PusherItem",
         "mc_icon",
         {{"name", "mc_icon"}, {"kind", "component"}},
         {"Bnd::apprentice::UIPusherItem", "\"mc_icon\"", "component", "bound as button"}},
        // Another item where a class of the package is bound.
        {"bnd/dungeon",
         "StageItem",
         "mc_Icon",
         {{"name", "mc_Icon"}, {"kind", "component"}},
         {"Bnd::dungeon::UIStageItem", "\"mc_Icon\"", "component", "bound as UItaskIcon"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Reloading from the built-in text also undoes an earlier case on the same package: the
        // StageItem case starts with ArenaHome intact again.
        loadEdited(c.package, [&](nlohmann::json& doc) {
            for (auto& child : item(doc, c.item)["children"])
                if (child["name"] == c.child) child = c.replacement;
        });
        std::string logged;
        // Declared after `logged`, so it is destroyed before the string its listener writes to by
        // reference.
        auto sub = engine::runtime::Log::addListener([&](const engine::runtime::LogMessage& m) {
            if (m.level == engine::runtime::LogLevel::Error) logged += m.text;
        });
        // Packages are loaded by path but looked up by name, so the first four characters are cut:
        // "bnd/dungeon" becomes "dungeon".
        const auto* found = ui->packages().item(std::string_view(c.package).substr(4), c.item);
        ASSERT_NE(found, nullptr);
        // A wrong kind gives null for the whole object and an error in the log, unlike a missing
        // name, which leaves just its field empty.
        EXPECT_EQ(ui->factory().createFromUrl(found->url()), nullptr);
        for (const auto& part : c.message) EXPECT_THAT(logged, HasSubstr(part));
    }
    // A button where a component is bound is accepted: every button is a component.
    loadEdited("bnd/dungeon", [](nlohmann::json& doc) {
        for (auto& child : item(doc, "ArenaHome")["children"])
            if (child["name"] == "mc_bg") child = {{"name", "mc_bg"}, {"kind", "button"}};
    });
    auto home = Bnd::dungeon::UIArenaHome::CreateInstance();
    ASSERT_NE(home, nullptr);
    // The field has the wider component type, so the cast confirms that the swapped-in button was
    // really built.
    EXPECT_NE(dynamic_cast<engine::ui::Button*>(home->mc_bg), nullptr);
}

}  // namespace

namespace {

// What the windows look up by name, beyond the fields, is in the built-in packages.
TEST_F(BindingsTest, BuiltinPackagesHoldTheNamesLookedUpAtRunTime) {
    loadAll();
    Bnd::bindAllPackages();
    auto top = Bnd::common::UITopBarMc::CreateInstance();
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->getChild("n85"), nullptr);
    auto game = Bnd::game::UIGame::CreateInstance();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<Bnd::common::UIRedPointItem*>(game->red_FixClothes), nullptr);
    auto street = Bnd::game::UIBuidlerContainer::CreateInstance();
    ASSERT_NE(street, nullptr);
    // Ten ids, with three children looked up for each: 1001 needs b_1001, mc_lock_1001 and
    // mc_name_1001. The casts check the class as well as the presence, since a null or wrongly
    // typed child gives null.
    for (int id = 1001; id <= 1010; ++id) {
        const auto n = std::to_string(id);
        EXPECT_NE(dynamic_cast<engine::ui::Component*>(street->getChild("b_" + n)), nullptr) << n;
        EXPECT_NE(dynamic_cast<Bnd::game::UILockIconItem*>(street->getChild("mc_lock_" + n)), nullptr) << n;
        EXPECT_NE(dynamic_cast<Bnd::game::UIBuidleLevelItem*>(street->getChild("mc_name_" + n)), nullptr)
            << n;
    }
    auto hut = Bnd::activitygame::UIPetParadiseBearPawHutView::CreateInstance();
    ASSERT_NE(hut, nullptr);
    ASSERT_NE(hut->ItemMC, nullptr);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Row digit first, then column, so the sixteen names run from n00 to n33; row 2,
            // column 3 is n23.
            const auto name = "n" + std::to_string(row) + std::to_string(col);
            EXPECT_NE(dynamic_cast<Bnd::activitygame::UIbearRewardItem*>(hut->ItemMC->getChild(name)),
                      nullptr)
                << name;
        }
    auto info = Bnd::game::UIHeroInfoViewUI::CreateInstance();
    ASSERT_NE(info, nullptr);
    auto* red = info->mcRed1;
    ASSERT_NE(red, nullptr);
    EXPECT_NE(dynamic_cast<Bnd::common::UIRedPointItem*>(red->getChild("mc")), nullptr);
    auto train = Bnd::apprentice::UIApprenticeTrainView::CreateInstance();
    ASSERT_NE(train, nullptr);
    // The list creates its entries from this URL, so it has to match the binding class's URL for
    // the entries to come out as that class.
    EXPECT_EQ(train->list_hero->defaultItem(), Bnd::apprentice::UIApprentIconItem::URL);
    // The one label class has the label's own title beside its field.
    auto caption = Bnd::union_::UITextInfoItem::CreateInstance();
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(caption->titleField(), nullptr);
    EXPECT_NE(caption->txt_value, nullptr);
}

}  // namespace
