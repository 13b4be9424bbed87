/*
 * Builds the writers that show stored values in text fields and image loaders. Each returned
 * target pairs a weak reference, by which the store notices a destroyed element, with a function
 * that takes the value's text. The key matters only while a text target is built, when it settles
 * whether money formatting applies.
 */
#include "core/PropertyBinding.h"

#include "core/PropertyType.h"
#include "core/StringFormat.h"
#include "engine/ui/Loader.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/Text.h"

namespace vell::core::binding {

// UserValue counts only with something after it: UserValue3 has 10 characters and passes, while
// the bare 9-character UserValue does not.
bool isMoneyKey(std::string_view key) {
    const std::string_view perCurrency = PropertyType::UserValue;
    return key == PropertyType::totalGold || key == PropertyType::totalGoldSpeed ||
           (key.size() >= perCurrency.size() + 1 && key.substr(0, perCurrency.size()) == perCurrency);
}

Target textTarget(engine::ui::TextField& txt, std::string_view key) {
    engine::runtime::Weak<engine::ui::TextField> field(txt);
    bool money = isMoneyKey(key);
    engine::ui::checkPlace(txt, "value");
    return {engine::runtime::Weak<engine::runtime::Object>(&txt), [field, money](const std::string& text) {
                auto* target = field.get();
                if (!target) return;
                // The text template's "value" variable, written only when it changes.
                const std::string value = money ? StringFormat::getMoneyFormat(text) : text;
                // Binding writes the stored value twice in a row, and this comparison spares the
                // field the repeat.
                if (target->var("value") != value) target->setVar("value", value);
            }};
}

Target urlTarget(engine::ui::Loader& img) {
    engine::runtime::Weak<engine::ui::Loader> loader(img);
    return {engine::runtime::Weak<engine::runtime::Object>(&img), [loader](const std::string& text) {
                if (auto* target = loader.get()) target->setUrl(text);
            }};
}

}  // namespace vell::core::binding
