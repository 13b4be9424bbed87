/*
 * Gives UI tests a running engine with a Ui component and a JSON package to create objects from.
 * The constructor prepares the Ui before a test body starts, but the package is loaded only when a
 * test calls addCommon, so behaviour without it can be checked as well. Tests compare literal ids,
 * names, positions and texts from the package, so a change to the JSON has to be matched in them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/ui/Ui.h"

namespace engine::ui::testing {

// A package of the shapes windows use: a list item button, a dialog panel and an image.
inline const char* const kCommonPackage = R"({
  "id": "pkgc0001",
  "name": "common",
  "items": [
    {"id": "it01", "name": "Item", "extends": "button", "size": [200, 50],
     "controllers": [{"name": "button", "pages": ["up", "down"]}],
     "children": [
       {"kind": "text", "name": "title", "size": [200, 50]},
       {"kind": "loader", "name": "icon", "size": [40, 40]}
     ]},
    {"id": "pn01", "name": "Panel", "size": [750, 1334],
     "controllers": [{"name": "cType", "pages": ["one", "two"]}],
     "children": [
       {"kind": "text", "name": "txt_msg", "xy": [0, 0], "size": [400, 40], "text": "{label=hello}"},
       {"name": "btn_ok", "src": "ui://pkgc0001it01", "xy": [100, 200], "title": "OK"},
       {"name": "btn_left", "src": "ui://common/Item", "xy": [100, 300], "title": "Left",
        "gear": {"controller": "cType", "pages": [1]}},
       {"kind": "list", "name": "list", "xy": [0, 400], "size": [200, 300], "defaultItem": "ui://pkgc0001it01"},
       {"kind": "graph", "name": "mark", "xy": [10, 10], "size": [20, 20],
        "gearXY": {"controller": "cType", "xy": [[10, 10], [300, 40]]}},
       {"kind": "graph", "name": "mark2", "xy": [10, 10], "size": [20, 20],
        "gearXY": {"controller": "cType", "xy": ["nowhere", [300, 40]]}}
     ],
     "transitions": [
       {"name": "ani", "items": [
         {"target": "btn_ok", "property": "xy", "time": 0, "duration": 0.5, "from": [100, 200], "to": [100, 100],
          "ease": "linear"},
         {"target": "btn_ok", "property": "alpha", "time": 0.5, "duration": 0, "from": 1, "to": 0.5}
       ]}
     ]},
    {"id": "lk01", "name": "LookPanel", "size": [750, 1334],
     "controllers": [{"name": "cType", "pages": ["one", "two"]}],
     "children": [
       {"kind": "text", "name": "txt_state", "xy": [0, 0], "size": [200, 40], "text": "Open",
        "gearLook": {"controller": "cType", "looks": [{}, {"text": "Locked", "color": "#ff0000"}]}},
       {"kind": "loader", "name": "ico_state", "xy": [0, 50], "size": [40, 40], "url": "ui://common/Bg",
        "gearLook": [{"controller": "cType", "looks": [null, {"alpha": 0.5}]},
                     {"controller": "cType", "looks": [{}, {"url": "ui://pkgc0001im01"}]}]},
       {"name": "btn_buy", "src": "ui://pkgc0001it01", "xy": [0, 100], "title": "Buy",
        "gearLook": {"controller": "cType", "looks": [{}, {"text": "Owned"}]}}
     ]},
    {"id": "im01", "name": "Bg", "type": "image", "size": [64, 64]}
  ]
})";

// An engine with a UI on its first object; frames advance the fake clock.
class UiTest : public runtime::testing::EngineTest {
  protected:
    // Runs before each test body, on a new fixture object, so settings a test changes on its Ui do
    // not carry over to the next one.
    UiTest() {
        auto& object = engine->createObject("ui");
        ui = &object.addComponent<Ui>();
        // With input off, a test sends touches to the root itself and the engine's pointer does
        // not interfere. A test of that pointer has to switch it on again.
        ui->setInputEnabled(false);
        // Tests that change the screen size or dpi call this again afterwards, so that the root is
        // fitted to the new screen.
        ui->setDesignSize();
        // The shipped packages' captions show in simplified Chinese, as the game starts.
        ui->setLanguage("cn");
    }

    // Gives back the result of addFromText. Registrations may be made before or after this call,
    // but creating from the package works only after it.
    const Package* addCommon() { return ui->packages().addFromText("bnd/common", kCommonPackage); }

    // Borrowed from the engine object that holds the component; tests must not delete it.
    Ui* ui = nullptr;
};

}  // namespace engine::ui::testing
