/*
 * Checks that captions given per language are drawn in the UI's current language and that an open
 * window follows later changes. The fixture loads a JSON package, a window built from it goes
 * under the root, and each test switches languages and compares the joined drawn text or the
 * logged errors. The language is set before the first window opens, so its first draw already uses
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

// A window whose captions are given per language (no Korean), beside a plain text, a template, a
// look gear's text and a button whose title code sets.
constexpr const char* kPackage = R"({
  "id": "cap00001", "name": "cap",
  "items": [
    {"id": "btn1", "name": "Button", "extends": "button", "size": [200, 60],
     "children": [{"kind": "text", "name": "title", "size": [200, 60]}]},
    {"id": "win1", "name": "Window", "size": [750, 600],
     "controllers": [{"name": "cState", "pages": ["open", "done"], "selected": 0}],
     "children": [
       {"kind": "text", "name": "txt_caption", "xy": [0, 0], "size": [300, 40],
        "text": {"cn": "详情", "hk": "詳情", "en": "Details"}},
       {"kind": "text", "name": "txt_count", "xy": [0, 50], "size": [300, 40],
        "text": {"cn": "剩余{value=0}", "hk": "剩餘{value=0}", "en": "Left {value=0}"}},
       {"kind": "text", "name": "txt_plain", "xy": [0, 100], "size": [300, 40], "text": "12/30"},
       {"kind": "text", "name": "txt_state", "xy": [0, 150], "size": [300, 40],
        "text": {"cn": "进行中", "hk": "進行中", "en": "Running"},
        "gearLook": {"controller": "cState",
                     "looks": [{}, {"text": {"cn": "已结束", "hk": "已結束", "en": "Ended"}}]}},
       {"name": "btn_ok", "src": "ui://cap00001btn1", "xy": [0, 200],
        "title": {"cn": "确定", "hk": "確定", "en": "OK"}},
       {"name": "btn_code", "src": "ui://cap00001btn1", "xy": [0, 300],
        "title": {"cn": "领取", "hk": "領取", "en": "Claim"}}
     ]}
  ]
})";

class UiCaptionTest : public UiTest {
  protected:
    UiCaptionTest() { ui->packages().addFromText("bnd/cap", kPackage); }
    // Moves the new window into the root and returns a reference to it there. After the root is
    // emptied, call this again rather than using the earlier reference.
    Component& open() {
        auto window = ui->factory().create("cap", "Window");
        return static_cast<Component&>(ui->root().addChild(std::move(window)));
    }
};

TEST_F(UiCaptionTest, CaptionsDrawInTheLanguageAndRedrawWhenItChanges) {
    ui->setLanguage("cn");
    auto& window = open();
    // This value replaces the template's default, so "剩余{value=0}" draws as "剩余3".
    static_cast<TextField*>(window.getChild("txt_count"))->setVar("value", "3");
    window.getChild("btn_code")->as<Button>()->setTitle("Done");
    EXPECT_EQ(probe::drawnText(window), "详情 | 剩余3 | 12/30 | 进行中 | 确定 | Done");

    // The open window redraws; the variable and the title code set stay.
    ui->setLanguage("hk");
    EXPECT_EQ(probe::drawnText(window), "詳情 | 剩餘3 | 12/30 | 進行中 | 確定 | Done");
    window.getController("cState")->setSelectedIndex(1);
    EXPECT_EQ(probe::drawnText(*window.getChild("txt_state")), "已結束");

    // A page's text and the designed one it goes back to follow the language too.
    ui->setLanguage("en");
    // The controller is still on page 1, so the language change alone has to redraw the page's own
    // text.
    EXPECT_EQ(probe::drawnText(*window.getChild("txt_state")), "Ended");
    // Page 0 has an empty look, so the designed text returns. It was last shown in hk, yet it has
    // to come back in English.
    window.getController("cState")->setSelectedIndex(0);
    EXPECT_EQ(probe::drawnText(*window.getChild("txt_state")), "Running");

    // A window built later draws the language at once.
    ui->root().removeChildren();
    // Nothing carries over from the first window: the count is back at its default 0 and btn_code
    // shows its caption, not "Done".
    EXPECT_EQ(probe::drawnText(open()), "Details | Left 0 | 12/30 | Running | OK | Claim");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UiCaptionTest, ALanguageACaptionLacksIsLoggedOnceAndTheOtherTextsStay) {
    ui->setLanguage("cn");
    auto& window = open();
    window.getChild("btn_code")->as<Button>()->setTitle("Done");
    ui->setLanguage("kro");
    // Captions without the language draw nothing at all, not even a separator; only the
    // language-free text and the title set by code remain.
    EXPECT_EQ(probe::drawnText(window), "12/30 | Done");
    std::set<std::string> owners;
    for (const auto& error : errors) {
        EXPECT_NE(error.find("\"kro\""), std::string::npos) << error;
        owners.insert(error.substr(error.find(" @") + 2));
    }
    // btn_code is absent because setTitle replaced its caption. txt_state appears twice, once for
    // its designed text and once for the text in its look gear.
    EXPECT_EQ(owners, (std::set<std::string>{"txt_caption", "txt_count", "txt_state", "txt_state gearLook",
                                             "btn_ok"}));

    const auto logged = errors.size();
    frame(2);  // past the second in which the log itself drops repeats
    // Leaving kro and returning makes the captions meet the missing language a second time, which
    // must add no error.
    ui->setLanguage("hk");
    ui->setLanguage("kro");
    EXPECT_EQ(errors.size(), logged) << "each caption logs its lack once";
    ui->setLanguage("hk");
    EXPECT_EQ(probe::drawnText(window), "詳情 | 剩餘0 | 12/30 | 進行中 | 確定 | Done");
}

}  // namespace
}  // namespace engine::ui::testing
