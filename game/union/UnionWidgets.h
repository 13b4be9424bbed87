#pragma once
// Small display helpers shared by the union windows.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/union/UnionSelectedBannerCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

// Loads a banner icon into a banner loader item (nothing for a missing item).
void showBanner(Bnd::union_::UIBannerLoaderItem* banner, const std::string& icon);
// Fills a banner picker's list: the arrows show past one page of banners, `select` is called with the
// item of banner `current`, and a tap on an item calls `select` with it and then `pick` with its id.
void showBannerGrid(engine::ui::List* list, engine::ui::Button* left, engine::ui::Button* right,
                    const std::shared_ptr<std::vector<BannerCxtData>>& banners, std::int32_t current,
                    std::function<void(Bnd::union_::UIBannerItem*)> select,
                    std::function<void(std::int32_t)> pick);
// The text of a language key with its placeholders {0}, {1}... filled in order.
std::string unionText(std::string_view key, std::initializer_list<std::string> args);
// UTF-16 units of a UTF-8 text.
int utf16Length(std::string_view text);
// Overwrites a secret before it is dropped.
void secureErase(std::string& secret);

using vell::ui::adoptModel;

// The package and component of a union dialog.
void setDialogPackage(vell::ui::UIWindowBase& window, const char* component);
void unBind(vell::ui::UIWindowBase& window, std::initializer_list<engine::ui::Button*> buttons);

// A click on `button` closes the window.
template <class W>
void bindClose(W& window, engine::ui::Button* button) {
    engine::runtime::Weak<W> self(&window);
    if (button)
        window.bindButton(*button, [self] {
            if (self) self->close();
        });
}

// The settings of a full-screen union window showing `component` of the UI package `package`.
void setScreenPackage(vell::ui::UIWindowBase& window, const char* package, const char* component);

// A click on `button` steps back through the navigation.
template <class W>
void bindBack(W& window, engine::ui::Button* button) {
    engine::runtime::Weak<W> self(&window);
    if (button)
        window.bindButton(*button, [self] {
            if (self) self->back();
        });
}

// Scrolls a list that may be missing to its top.
void scrollListTop(engine::ui::List* list);

// The price of a union change from two config getters: the item's icon and the count as text; both
// empty (logged) when the config entry is missing or malformed.
struct UnionCost {
    std::string icon;
    std::string count;
};
UnionCost unionCost(std::int32_t (*costId)(), std::int32_t (*costNum)(), std::string_view what);
