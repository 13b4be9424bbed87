#pragma once
// Small steps the login screens share: taking a view-model of the window's own class, and filling
// text fields and button titles that a package may lack.

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/DebugTool.h"
#include "core/Messenger.h"
#include "core/UIEvent.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"

namespace login {

// Keeps `given` in `held` when it is a T (a view-model of another class is logged and dropped);
// answers whether the window holds a view-model now.
template <class T>
bool takeModel(std::shared_ptr<T>& held, const std::shared_ptr<vell::ui::BaseWindowContextData>& given) {
    if (given) {
        auto typed = std::dynamic_pointer_cast<T>(given);
        if (!typed)
            vell::core::DebugTool::LogError(std::string("a window got a view-model that is not ") +
                                            typeid(T).name());
        held = std::move(typed);
    }
    return held != nullptr;
}

// Opens a window by id through its launcher, as a window button bound to that id does.
inline void open(vell::ui::ViewType type) {
    vell::core::Messenger<vell::ui::ViewType, std::vector<std::any>>::Broadcast(
        ::toString(::UIEvent::ShowWindow), type, std::vector<std::any>{});
}

inline void setText(engine::ui::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

inline void setTitle(engine::ui::Label* label, const std::string& text) {
    if (label) label->setTitle(text);
}

}  // namespace login
