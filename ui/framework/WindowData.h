#pragma once
// A window's settings and one show request.

#include <memory>
#include <utility>

namespace vell::ui {

class BaseWindowContextData;

enum class UIWindowType { Normal = 0, Fixed = 1, PopUp = 2 };
enum class UIWindowShowMode { DoNothing = 0, HideOtherWindow = 1, DestoryOtherWindow = 2 };
enum class UIWindowColliderMode { None = 0, Normal = 1, WithBg = 2 };
enum class UIWindowNavigationMode { IgnoreNavigation = 0, NormalNavigation = 1 };
enum class UIWindowGroup { Bottom = 0, Mid1 = 1, Mid2 = 2, Mid3 = 3, Mid4 = 4, Top = 5, Tip = 6, Alert = 7 };

// The sorting order of what is added loose to the UI root (the effects): over every window. Group g
// numbers its windows from 20 * g up without bound, so this keeps far above the last group's band.
inline constexpr int kEffectsDepth = 20 * 8 * 100;

struct WindowData {
    bool forceClearNavigation = false;
    UIWindowType windowType = UIWindowType::Normal;
    UIWindowShowMode showMode = UIWindowShowMode::DoNothing;
    UIWindowColliderMode colliderMode = UIWindowColliderMode::None;
    UIWindowNavigationMode navigationMode = UIWindowNavigationMode::IgnoreNavigation;
    UIWindowGroup windowGroup = UIWindowGroup::Mid1;
};

struct ShowWindowData {
    bool forceResetWindow = true;
    bool forceClearBackSeqData = false;
    std::shared_ptr<BaseWindowContextData> contextData;
    bool executeNavLogic = true;
    bool checkNavigation = false;
    bool ignoreAddNavData = false;
};

// A show request that hands the window `model`.
inline ShowWindowData withModel(std::shared_ptr<BaseWindowContextData> model, bool ignoreAddNavData = false) {
    ShowWindowData data;
    data.contextData = std::move(model);
    data.ignoreAddNavData = ignoreAddNavData;
    return data;
}

}  // namespace vell::ui
