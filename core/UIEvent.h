#pragma once
// Event names of the typed bus; an event's name is the text of its value name.

#include <string_view>

enum class UIEvent { ShowWindow = 10001, Run_Command = 10002, UpdateRarePet = 10003 };

constexpr std::string_view toString(UIEvent e) {
    switch (e) {
        case UIEvent::ShowWindow:
            return "ShowWindow";
        case UIEvent::Run_Command:
            return "Run_Command";
        case UIEvent::UpdateRarePet:
            return "UpdateRarePet";
    }
    return {};
}
