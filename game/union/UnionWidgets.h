#pragma once
// Small display helpers shared by the union windows.

#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/bindings/union/unionBindings.h"

// Loads a banner icon into a banner loader item (nothing for a missing item).
void showBanner(Bnd::union_::UIBannerLoaderItem* banner, const std::string& icon);
// The text of a language key with its placeholders {0}, {1}... filled in order.
std::string unionText(std::string_view key, std::initializer_list<std::string> args);
// UTF-16 units of a UTF-8 text.
int utf16Length(std::string_view text);
// Overwrites a secret before it is dropped.
void secureErase(std::string& secret);
