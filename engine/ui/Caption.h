#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// A text a package gives once per language ({"cn": "…", "hk": "…"}): the UI's language picks the one
// shown (Ui::setLanguage, UiObject::inLanguage).
class Caption {
  public:
    Caption() = default;
    explicit Caption(std::map<std::string, std::string, std::less<>> texts) : texts_(std::move(texts)) {}

    // The caption of a package value that gives a text per language; none for any other value (an
    // entry that is no text is logged for `owner`).
    static std::optional<Caption> of(const nlohmann::json& value, std::string_view owner);

    // The text in `language`. A language the caption lacks shows an empty text and is logged once for
    // `owner`.
    std::string text(std::string_view language, std::string_view owner) const;
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
    friend bool operator==(const Caption& a, const Caption& b) { return a.texts_ == b.texts_; }

  private:
    std::map<std::string, std::string, std::less<>> texts_;
    mutable std::string reported_;  // the language last logged as missing
};

}  // namespace engine::ui
