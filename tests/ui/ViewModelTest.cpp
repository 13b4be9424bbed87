/*
 * Drives view-models and sub-views through the keyed Property stores and checks what their
 * subscriptions deliver while the holder is shown, hidden, replaced, disposed or freed. A write
 * through getProperty(key)->Value(v) reaches the subscribed callbacks at once, and the tests count
 * or record those calls. View-models are linked to a window with show or driven directly, while
 * sub-views are built straight on an element. The stores are reached by key alone, so the
 * table-driven test resets its keys before each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Loader.h"
#include "engine/ui/Text.h"
#include "net/NetServices.h"
#include "net/messages/activities.pb.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/BaiscViewController.h"

using namespace vell::ui;
using namespace vell::ui::test;

namespace {

// The target vector is borrowed, so it must outlive this object. Both kinds of box write to the
// same list, and their callbacks are dropped without being called.
struct RecordingUi : vell::core::NetUi {
    std::vector<std::string>* tips;
    explicit RecordingUi(std::vector<std::string>* t) : tips(t) {}
    void showTipBox(const std::string& text, std::function<void()>) override { tips->push_back(text); }
    void showMessageBox(const std::string& text, std::function<void()>, bool) override {
        tips->push_back(text);
    }
    std::string serverErrorText(int32_t code) override { return "error " + std::to_string(code); }
};

struct RewardCxtData : BaseWindowContextData {
    std::vector<int> replies;
    std::vector<int> golds;
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& r) { replies.push_back(r.ret()); }
    void OnUIEnable() override {
        BaseWindowContextData::OnUIEnable();
        // Subscribing calls the callback at once with the current value. The third argument, which
        // marks that first call, is ignored here, so golds starts with the value found at
        // subscription: 0, then 5 after a write of 5.
        addPropertyChange<int>("gold", [this](int, int current, bool) { golds.push_back(current); });
    }
    static const vell::core::MethodTable& methods() {
        // Built once, on the first call. Starting from baseMethods() keeps the inherited handlers,
        // and the string is the name that onReqMessage is given to find this handler.
        static const vell::core::MethodTable table(
            baseMethods(),
            {vell::core::method("GetActivityRewardResp", &RewardCxtData::GetActivityRewardResp)});
        return table;
    }
    const vell::core::MethodTable& eventMethods() const override { return methods(); }
};

struct ViewModelTest : WindowFixture {
    ViewModelTest() {
        vell::core::NetServices::setUi(std::make_unique<RecordingUi>(&tips));
        reg<HeroWin>(ViewType::Hero);
    }
    // The recording UI writes into this fixture, which ends before the run does.
    ~ViewModelTest() override { vell::core::NetServices::setUi(std::make_unique<vell::core::NetUi>()); }
    static vell::core::MessagePtr reply(int ret) {
        auto m = std::make_shared<moraline::GetActivityRewardResp>();
        m->set_ret(ret);
        return m;
    }
    std::vector<std::string> tips;
};

TEST_F(ViewModelTest, OneSubscriptionPerKeyAndNoneWhileHidden) {
    auto model = std::make_shared<RewardCxtData>();
    int second = 0;
    model->OnUIEnable();
    // The key is already taken by OnUIEnable, so this second subscription is dropped without even
    // its first call, and second stays 0.
    model->addPropertyChange<int>("gold", [&](int, int, bool) { ++second; });
    Property<int>::getProperty("gold")->Value(5);
    EXPECT_EQ(model->golds, (std::vector<int>{0, 5}));
    EXPECT_EQ(second, 0);

    ShowWindowData data;
    data.contextData = model;
    show(ViewType::Hero, data);
    // Hiding ends the subscription, so the write of 6 is not recorded. The next show passes no
    // view-model, keeps the linked one and subscribes it again, which is why 7 arrives.
    ui->HideWindow(ViewType::Hero);
    Property<int>::getProperty("gold")->Value(6);
    EXPECT_EQ(model->golds.back(), 5);
    show(ViewType::Hero, ShowWindowData{});
    Property<int>::getProperty("gold")->Value(7);
    EXPECT_EQ(model->golds.back(), 7);

    model->removePropertyChange("gold");
    model->removePropertyChange("never");
    Property<int>::getProperty("gold")->Value(8);
    EXPECT_EQ(model->golds.back(), 7);
}

TEST_F(ViewModelTest, RepliesReachTheNamedHandlerAlsoWithAnErrorAndAfterDispose) {
    auto model = std::make_shared<RewardCxtData>();
    model->onReqMessage("GetActivityRewardResp", reply(0));
    // A ret of 5 does both things: it shows the error text and still calls the handler. The
    // earlier ret of 0 adds no tip, so tips holds one entry.
    model->onReqMessage("GetActivityRewardResp", reply(5));
    EXPECT_EQ(model->replies, (std::vector<int>{0, 5}));
    EXPECT_EQ(tips, (std::vector<std::string>{"error 5"}));
    model->onReqMessage("NoSuchResp", reply(0));  // no handler: ignored

    int redraws = 0;
    model->onDisplayUI = [&] { ++redraws; };
    model->dispose();
    model->reDrawUI();
    model->onReqMessage("GetActivityRewardResp", reply(0));
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(model->replies, (std::vector<int>{0, 5, 0})) << "a pending reply still reaches the handler";
    EXPECT_TRUE(model->disposed());
}

TEST_F(ViewModelTest, WindowLinksAndReplacesItsViewModel) {
    auto first = std::make_shared<CountingCxtData>();
    ShowWindowData one;
    one.contextData = first;
    show(ViewType::Hero, one);
    UIWindowBase* hero = window(ViewType::Hero);
    EXPECT_EQ(hero->data, first);
    EXPECT_TRUE(static_cast<bool>(first->onDisplayUI));
    ui->HideWindow(ViewType::Hero);
    show(ViewType::Hero, ShowWindowData{});  // a re-show keeps the linked view-model
    EXPECT_EQ(hero->data, first);
    // The test holds its own reference, so the view-model can still be inspected after the window
    // is destroyed. Destroying must dispose it exactly once and cut the redraw link.
    hero->DestroyWindow();
    EXPECT_EQ(first->disposes, 1);
    EXPECT_FALSE(static_cast<bool>(first->onDisplayUI));
}

// The constructor runs the three init steps itself, because virtual calls made in a base
// constructor would not reach these overrides. steps is initialised before the body starts, so the
// hooks can append to it.
struct Panel : BaiscViewController<engine::ui::TextField> {
    Panel(engine::ui::TextField* binding, std::vector<std::any> param) : BaiscViewController(binding) {
        initData(std::move(param));
        initUI();
        initEvent();
    }
    void initData(std::vector<std::any> param) override {
        steps.push_back("data" + std::to_string(param.size()));
    }
    void initUI() override { steps.push_back("ui"); }
    void initEvent() override { steps.push_back("event"); }
    std::vector<std::string> steps;
};

// A field whose template shows the bound value.
struct ValueField : engine::ui::TextField {
    ValueField() { setText("{value=}"); }
};

TEST_F(ViewModelTest, SubViewBindsOnceAndDisposeEndsEveryBinding) {
    ValueField name, level, other;
    engine::ui::Loader icon;
    auto view = std::make_unique<Panel>(&name, std::vector<std::any>{1, 2});
    EXPECT_EQ(view->steps, (std::vector<std::string>{"data2", "ui", "event"}));
    EXPECT_TRUE(view->bindText<std::string>(name, "name"));
    EXPECT_TRUE(view->bindText<float>(level, "speed"));  // not one of the integer or text types
    EXPECT_TRUE(view->bindImage<std::string>(icon, "icon"));
    EXPECT_FALSE(view->bindText<std::string>(name, "title"));  // one binding per element, checked first
    Property<std::string>::bindText(other, "elsewhere");
    EXPECT_FALSE(view->bindText<std::string>(other, "name"));  // bound outside the sub-view: refused, logged
    int calls = 0;
    EXPECT_TRUE(view->bindProperty<int>("lv", [&](int, int, bool) { ++calls; }));
    EXPECT_FALSE(view->bindProperty<int>("lv", [&](int, int, bool) { calls += 100; }));
    Property<std::string>::getProperty("name")->Value("Ann");
    Property<std::string>::getProperty("title")->Value("Sir");
    Property<std::string>::getProperty("icon")->Value("ui://pkg/a");
    Property<int>::getProperty("lv")->Value(3);
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(icon.url(), "ui://pkg/a");
    EXPECT_EQ(other.text(), "");
    EXPECT_EQ(calls, 2);  // the first call at binding, then one change
    EXPECT_EQ(*view->boundKey(name), "name");

    view->unBindProperty("never");
    view->dispose();
    EXPECT_TRUE(view->disposed);
    // One write for each binding the view held: two texts, an image and a callback. The values
    // checked below stay as they were before dispose; level shows "0" because speed had not been
    // written until now.
    Property<std::string>::getProperty("name")->Value("Bob");
    Property<float>::getProperty("speed")->Value(2.5f);
    Property<std::string>::getProperty("icon")->Value("ui://pkg/b");
    Property<int>::getProperty("lv")->Value(4);
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(level.text(), "0");
    EXPECT_EQ(icon.url(), "ui://pkg/a");
    EXPECT_EQ(calls, 2);
    // Every element is free again; the one bound outside stays bound.
    EXPECT_NO_THROW(Property<std::string>::bindText(name, "name"));
    EXPECT_NO_THROW(Property<float>::bindText(level, "speed"));
    // The store throws when an element already has a binding, so this throw proves other is still
    // bound, and the two calls above prove name and level were released.
    EXPECT_THROW(Property<std::string>::bindText(other, "x"), std::invalid_argument);
    Property<std::string>::unBindText(name, "name");
    Property<float>::unBindText(level, "speed");
    Property<std::string>::unBindText(other, "elsewhere");
    Property<float>::clear();
}

}  // namespace

namespace {

// The hidden window keeps first linked, so showing it with second has to dispose first. The swap
// must leave second undisposed.
TEST_F(ViewModelTest, ANewViewModelEndsThePreviousOne) {
    auto first = std::make_shared<CountingCxtData>();
    auto second = std::make_shared<CountingCxtData>();
    ShowWindowData one, two;
    one.contextData = first;
    two.contextData = second;
    show(ViewType::Hero, one);
    ui->HideWindow(ViewType::Hero);
    show(ViewType::Hero, two);
    EXPECT_EQ(first->disposes, 1);
    EXPECT_EQ(second->disposes, 0);
    EXPECT_EQ(window(ViewType::Hero)->data, second);
}

}  // namespace

namespace {

// A holder of keyed store subscriptions, a view-model or a sub-view, driven the same way.
struct Holder {
    // Type-erased calls let one test body drive both holders. The closures capture the owning
    // pointers by reference, so free really empties them.
    std::function<void(const std::string&, Property<int>::onPropertyChanged)> add;
    std::function<void(const std::string&)> remove;
    std::function<bool(const std::string&)> has;
    std::function<void()> dispose;
    std::function<void()> free;  // drops the last reference: the holder is gone
};

// A callback may, in its first call or a later one, unsubscribe itself or another key, subscribe a
// new key, dispose its holder or let it go; the container keeps exactly what was asked.
TEST_F(ViewModelTest, ACallbackMayChangeItsHoldersSubscriptionsFromInsideItsCall) {
    enum class Act { RemoveSelf, RemoveOther, AddNew, Dispose, Free };
    struct Case {
        const char* name;
        Act act;
        // True acts in the call made while subscribing, false in the call caused by a later write.
        bool atFirstCall;
        // Calls of a, b and c from the later writes of all three keys.
        int a, b, c;
    };
    // In "removes another later", b and a are subscribed, a write of 1 to a removes b, and the
    // writes of 2 then give a one call and b none: 1, 0, 0. c can count only once AddNew has
    // subscribed it.
    const Case cases[] = {
        {"removes itself at once", Act::RemoveSelf, true, 0, 1, 0},
        {"removes itself later", Act::RemoveSelf, false, 0, 1, 0},
        {"removes another at once", Act::RemoveOther, true, 1, 0, 0},
        {"removes another later", Act::RemoveOther, false, 1, 0, 0},
        {"subscribes a new key at once", Act::AddNew, true, 1, 1, 1},
        {"subscribes a new key later", Act::AddNew, false, 1, 1, 1},
        {"disposes its holder at once", Act::Dispose, true, 0, 0, 0},
        {"disposes its holder later", Act::Dispose, false, 0, 0, 0},
        {"frees its holder at once", Act::Free, true, 0, 0, 0},
        {"frees its holder later", Act::Free, false, 0, 0, 0},
    };
    for (bool subView : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(subView ? "sub-view " : "view-model ") + c.name);
            // The stores outlast a case and hold 2 or 3 from the one before. Starting at 0 makes
            // each later write, 1, 2 or 3, a real change of value.
            for (const char* key : {"a", "b", "c"}) Property<int>::getProperty(key)->Value(0);
            ValueField field;
            std::shared_ptr<RewardCxtData> model;
            std::unique_ptr<Panel> panel;
            Holder h;
            if (subView) {
                panel = std::make_unique<Panel>(&field, std::vector<std::any>{});
                h = {[&](const std::string& k, auto cb) { panel->bindProperty<int>(k, std::move(cb)); },
                     [&](const std::string& k) { panel->unBindProperty(k); },
                     [&](const std::string& k) { return panel->isBound(k); }, [&] { panel->dispose(); },
                     [&] { panel.reset(); }};
            } else {
                model = std::make_shared<RewardCxtData>();
                h = {[&](const std::string& k, auto cb) { model->addPropertyChange<int>(k, std::move(cb)); },
                     [&](const std::string& k) { model->removePropertyChange(k); },
                     [&](const std::string& k) { return model->hasPropertyChange(k); },
                     [&] { model->dispose(); }, [&] { model.reset(); }};
            }
            int a = 0, b = 0, added = 0;
            bool acted = false;
            // b comes first so that it already exists when a acts in its own first call.
            h.add("b", [&](int, int, bool first) { b += first ? 0 : 1; });
            h.add("a", [&](int, int, bool first) {
                if (!first) ++a;
                // Acts once, in the chosen kind of call. acted is set before the action, so a call
                // arriving during it cannot act again.
                if (acted || first != c.atFirstCall) return;
                acted = true;
                // Removing a, or freeing the holder, may destroy this callback while it runs, so
                // nothing after the action reads a capture.
                switch (c.act) {
                    case Act::RemoveSelf:
                        h.remove("a");
                        break;
                    case Act::RemoveOther:
                        h.remove("b");
                        break;
                    case Act::AddNew:
                        h.add("c", [&](int, int, bool f) { added += f ? 0 : 1; });
                        break;
                    case Act::Dispose:
                        h.dispose();
                        break;
                    case Act::Free:
                        h.free();
                        break;
                }
            });
            if (!c.atFirstCall) Property<int>::getProperty("a")->Value(1);
            ASSERT_TRUE(acted);
            // Clears the calls from setup, so only the writes of 2 are counted.
            a = b = added = 0;
            for (const char* key : {"a", "b", "c"}) Property<int>::getProperty(key)->Value(2);
            EXPECT_EQ(a, c.a);
            EXPECT_EQ(b, c.b);
            EXPECT_EQ(added, c.c);
            // The closures in h would now dereference an empty pointer, so the checks that use
            // them are skipped.
            if (c.act == Act::Free) {
                EXPECT_FALSE(model || panel);
                continue;
            }
            // A key still subscribed is told exactly once by one write, so the expected count
            // doubles as the expected membership.
            EXPECT_EQ(h.has("a"), c.a == 1);
            EXPECT_EQ(h.has("b"), c.b == 1);
            EXPECT_EQ(h.has("c"), c.c == 1);
            if (c.act == Act::Dispose) continue;
            h.dispose();
            for (const char* key : {"a", "b", "c"}) Property<int>::getProperty(key)->Value(3);
            EXPECT_EQ(a, c.a) << "nothing is told after the holder is disposed";
        }
    }
}

}  // namespace
