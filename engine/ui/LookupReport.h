#pragma once
// A lookup into package data that finds nothing fitting (a missing child, a child of another class, a
// controller page the controller lacks, a text variable that no place of the text shows) is a fault of
// the package or of the code that reads it: it is logged as a warning, once per component and path.

#include <string>
#include <string_view>

namespace engine::ui {

class TextField;
class UiObject;

// Logs that the lookup of `path` below `from` (empty: `from` itself) did not give `expected`, but
// `found`. The warning names the nearest package component at or above `from`, the path from it and,
// as its context, the outermost package component above (the window's). Each component, path and
// expectation is logged once per run.
void reportLookup(const UiObject& from, std::string_view path, std::string_view expected,
                  std::string_view found);

// Forgets what was reported, so that each report is logged once more (a new run inside one process).
void forgetLookupReports();

// Reports a text whose template has no place for the variable `name` (its value would show nowhere).
void checkPlace(const TextField& text, std::string_view name);

// The kind of an object for such a report: its item's "package/Item" when it is a package
// component, else its kind ("button", "text" ...).
std::string describeObject(const UiObject& object);

}  // namespace engine::ui
