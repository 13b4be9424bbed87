#pragma once
// The process-wide table of window classes by window id, filled once at start-up.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/runtime/GameObject.h"

namespace vell::ui {

class UIWindowBase;

class WindowRegistry {
  public:
    struct Entry {
        std::string className;
        std::function<UIWindowBase&(engine::runtime::GameObject&)> create;
    };

    // Throws std::invalid_argument when the id already has a class.
    static void add(int id, Entry entry);
    // The class of the id, or null.
    static const Entry* find(int id);
    // Empties the table (a new start of the client inside one process).
    static void clear();

    template <class T>
    static Entry entryOf(std::string className) {
        return Entry{std::move(className), [](engine::runtime::GameObject& object) -> UIWindowBase& {
                         return object.addComponent<T>();
                     }};
    }

  private:
    static std::map<int, Entry>& table();
};

}  // namespace vell::ui
