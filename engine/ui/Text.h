#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiObject.h"

namespace engine::ui {

class Emojis;

// One run of a rich text: plain text with its style, or an inline icon.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string icon;              // image URL of an inline icon (an emoji or an <img>)
    std::optional<int> iconWidth;  // an emoji's size, when its set gives one
    std::optional<int> iconHeight;
    std::string link;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The smallest font size a text is laid out at, in design units (of the 750-wide design): a phone
// player reads it. Shrinking stops here; a text still too wide wraps. Packages give no smaller size.
inline constexpr int kMinTextSize = 16;

enum class TextAlign { Left, Center, Right };
enum class AutoSize { None, Both, Height, Shrink };

// A text field. Its text may be a template: "{name=default}" places are filled from the variables
// set with setVar (a place without a variable shows its default).
class TextField : public UiObject {
  public:
    TextField() : TextField(Kind::Text) {}

    // The shown text (template places filled).
    const std::string& text() const { return shown_; }
    // A text set from code takes the place of the package's caption, in every language.
    virtual void setText(std::string text);
    // The text as set, template places unfilled.
    const std::string& rawText() const { return raw_; }
    // Bracket tags in the shown text become styled runs, as in a rich text ("ubb" in a package); off,
    // a text that holds tags shows them as characters, which is logged.
    bool ubb() const { return ubb_; }
    void setUbb(bool enabled);
    // The runs the field draws: its markup's runs when it renders tags, else the shown text as one.
    const std::vector<TextSpan>& spans() const { return spans_; }
    // The shown text without markup: what the field draws.
    const std::string& plainText() const { return plain_; }
    // The markup the tags produced (the shown text escaped when none).
    const std::string& markup() const { return markup_; }

    // Template variables; setVar fills a place at once.
    void setVar(const std::string& name, std::string value);
    std::optional<std::string> var(const std::string& name) const;
    // True when the text has a place for `name`.
    bool hasPlace(std::string_view name) const;
    void clearVars();

    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Color strokeColor() const { return strokeColor_; }
    int stroke() const { return stroke_; }
    void setStroke(int width, Color color) {
        stroke_ = width;
        strokeColor_ = color;
    }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    // Bold drawn by thickening, because the font has no bold face (Ui::setSyntheticBold).
    bool syntheticBold() const;
    bool italic() const { return italic_; }
    void setItalic(bool italic) { italic_ = italic; }
    bool underline() const { return underline_; }
    void setUnderline(bool underline) { underline_ = underline; }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign align) { align_ = align; }
    bool singleLine() const { return singleLine_; }
    void setSingleLine(bool single) { singleLine_ = single; }
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize mode) { autoSize_ = mode; }
    // The emoji the field draws as images; none by default.
    const std::shared_ptr<const Emojis>& emojis() const { return emojis_; }
    void setEmojis(std::shared_ptr<const Emojis> emojis);

    // Estimated width of the drawn text (half the font size per narrow character, full per wide one).
    float textWidth() const;
    // The same estimate for one code point at a font size.
    static float charWidth(char32_t codePoint, int fontSize);

    void setup(const nlohmann::json& desc) override;
    Look currentLook(const Look& which) const override;
    void showLook(const Look& look) override;
    void applyLanguage() override;

  protected:
    explicit TextField(Kind kind);
    // Sets the raw text, keeping the caption.
    void assignText(std::string text);
    // Recomputes the shown text from the raw text and the variables.
    virtual void refresh();
    void setShown(std::string shown);
    bool ubb_ = false;

  private:
    // The runs of the shown text.
    void makeRuns();

    std::optional<Caption> caption_;  // the package's text per language, until code sets a text
    std::string raw_;
    std::string shown_;
    std::string markup_;
    std::string plain_;
    std::vector<TextSpan> spans_;
    std::map<std::string, std::string, std::less<>> vars_;
    std::shared_ptr<const Emojis> emojis_;
    std::string font_;
    int fontSize_ = 24;
    Color color_{0, 0, 0, 255};
    Color strokeColor_{0, 0, 0, 255};
    int stroke_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool singleLine_ = false;
    TextAlign align_ = TextAlign::Left;
    AutoSize autoSize_ = AutoSize::None;
};

// A text with bracket tags ("[color=#ff0000]A[/color]") turned into styled runs by the UI's bracket
// parser, and emoji code points turned into icons.
class RichTextField final : public TextField {
  public:
    RichTextField();

    // Where a link's runs lie in the field's own coordinates. The runs are laid out left to right
    // by the width estimate, wrapping at the field's width unless it is single-line; a line is as
    // high as its largest font size.
    struct LinkArea {
        std::string link;
        Rect box;
    };
    std::vector<LinkArea> linkAreas() const;
    // The link under a point of the field's own coordinates.
    std::optional<std::string> linkAt(Vec2 local) const;
    // A tap on a link raises "onClickLink" with the link's target as the data.
    EventListener& onClickLink() { return on(events::kClickLink); }

    bool bracketTags() const { return ubb(); }
    void setBracketTags(bool enabled) { setUbb(enabled); }

    void setup(const nlohmann::json& desc) override;

  private:
    runtime::Subscription clickHandler_;
};

// An editable text field: a prompt shown while empty, an optional password mask and length limit.
// What the user types raises "onChanged"; setText from code does not.
class InputTextField final : public TextField {
  public:
    InputTextField() : TextField(Kind::InputText) {}

    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt) { prompt_ = std::move(prompt); }
    bool password() const { return password_; }
    void setPassword(bool password) { password_ = password; }
    // Characters (code points) at most; 0 is no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    bool editable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    // What the field shows: the prompt while empty, dots for a password.
    std::string displayText() const;
    // The shown text as runs, the field's emoji drawn as icons.
    std::vector<TextSpan> spans() const;

    void setText(std::string text) override;
    // Text as the user typed it: cut to the length limit, then "onChanged" (not when unchanged).
    void typeText(std::string text);
    EventListener& onChanged() { return on(events::kChanged); }
    // Makes this the field that takes typed text.
    void requestFocus();
    bool focused() const;

    void setup(const nlohmann::json& desc) override;

  private:
    std::string prompt_;
    bool password_ = false;
    int maxLength_ = 0;
    bool editable_ = true;
};

// Code points of a UTF-8 text (invalid bytes are kept one by one).
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine::ui
