#pragma once
// What the windows read in the shipped built-in packages: one row per component, child path and what
// the child must be. A group of rows is one instantiation of the test suite PackagePlaces:
//   INSTANTIATE_TEST_SUITE_P(Group, PackagePlaces, ::testing::ValuesIn(kGroupRows), placeName);

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/UiFixture.h"

namespace packagetest {

// `component` "package/Item"; `path` child names joined with '.'; `must` one of "@package/Item" (an
// instance of that item), "list:@package/Item" (a list whose items are of that item), "{name=}" (a text
// with a place of that variable), "controller:name" or "transition:name" (a component with a controller
// or a transition of that name), a kind ("text", "loader" ...) or "*" (any child of that name).
struct Place {
    const char* component;
    const char* path;
    const char* must;
};

class PackagePlaces : public engine::ui::testing::UiTest, public ::testing::WithParamInterface<Place> {};

// "game_HeroDetailInfoUI_mc_title_txt_title" for the row's test name.
std::string placeName(const ::testing::TestParamInfo<Place>& info);

}  // namespace packagetest
