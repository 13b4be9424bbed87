#include <gtest/gtest.h>

#include "engine/ui/Component.h"
#include "engine/ui/Ui.h"
#include "tests/engine/UiFixture.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/GameTool.h"

using namespace vell::ui;
using namespace vell::ui::test;

namespace {

template <UIWindowColliderMode M>
struct PanelWindow : UIWindowBase {
    void SetWindowId() override { setID(ViewType::Bag); }
    void InitWindowData() override {
        packageName = "common";
        componentName = "Panel";
        windowData.colliderMode = M;
    }
    void initWindowStyles() override { ++styles; }
    int styles = 0;
};

struct WindowBaseTest : WindowFixture {
    WindowBaseTest() {
        engine::ui::Ui::get().packages().addFromText("bnd/common", engine::ui::testing::kCommonPackage);
    }
    ~WindowBaseTest() override { UIWindowBase::screen = {}; }
};

TEST_F(WindowBaseTest, RootComponentWithAndWithoutBackground) {
    auto& plain = engine().createObject("a").addComponent<PanelWindow<UIWindowColliderMode::None>>();
    ASSERT_NE(plain.gui(), nullptr);
    EXPECT_EQ(plain.gui(), plain.originPanel()->content());
    EXPECT_EQ(plain.styles, 0);

    auto& backed = engine().createObject("b").addComponent<PanelWindow<UIWindowColliderMode::WithBg>>();
    EXPECT_EQ(backed.styles, 1);
    ASSERT_NE(backed.gui(), nullptr);
    EXPECT_EQ(backed.gui()->name(), "Panel");
    EXPECT_NE(backed.gui(), backed.originPanel()->content());
}

TEST_F(WindowBaseTest, NotchAdaptationOnlyAboveTheDesignHeight) {
    struct Case {
        int height;
        bool moved;
    } cases[] = {{1334 + 15, false}, {1334 + 16, true}};
    for (const auto& c : cases) {
        UIWindowBase::screen.heightPixels = c.height;
        auto& w = engine().createObject("w").addComponent<PanelWindow<UIWindowColliderMode::None>>();
        ASSERT_NE(w.gui(), nullptr);
        EXPECT_EQ(w.gui()->y() != 0, c.moved) << c.height;
        if (c.moved) {
            EXPECT_EQ(w.gui()->y(), static_cast<float>(GameTool::TopFilletHeight()));
        }
    }
}

}  // namespace
