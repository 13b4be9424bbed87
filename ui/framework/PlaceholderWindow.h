#pragma once
// The window of a screen whose feature is not built yet: it states its id and shows nothing.

#include "ui/framework/UIWindowBase.h"

namespace vell::ui {

template <ViewType Id>
class PlaceholderWindow : public UIWindowBase {
  public:
    void SetWindowId() override {
        setID(Id);
        if constexpr (Id == ViewType::MainScene) setPreWindowID(static_cast<int>(ViewType::Main));
    }
    void InitWindowData() override {
        if constexpr (Id == ViewType::GameTopBar || Id == ViewType::NewBieGuide) {
            windowData.windowType = UIWindowType::Fixed;
            windowData.windowGroup = UIWindowGroup::Mid3;
        }
    }
};

}  // namespace vell::ui

#define VELL_PLACEHOLDER_WINDOW(Name, Id) \
    class Name final : public ::vell::ui::PlaceholderWindow<Id> {};
