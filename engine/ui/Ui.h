#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/ObjectFactory.h"
#include "engine/ui/Package.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Root.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class InputTextField;

// The UI of the application, as an engine component: the root, the packages, the object factory,
// the tweens, the rich-text parser and the settings every object shares. Each frame it
// feeds the engine's pointer input to the root, advances the tweens, transitions and animations on
// the frame time, and frees the objects disposed during the frame.
class Ui final : public runtime::Component {
  public:
    static constexpr float kDesignWidth = 750;
    static constexpr float kDesignHeight = 1334;

    // Gives the texture of an external URL (not "ui://"), or none.
    using TextureProvider = std::function<std::shared_ptr<Texture>(std::string_view url)>;
    // Per-frame work bound to an object; ends when it returns false or the object is gone.
    using Ticker = std::function<bool(double dt)>;

    Ui();
    ~Ui() override;

    // The UI alive in this process (the last one built), or null.
    static Ui* current();
    // The current UI; throws std::logic_error when there is none.
    static Ui& get();

    Root& root() { return *root_; }
    Tweens& tweens() { return tweens_; }
    Packages& packages() { return packages_; }
    ObjectFactory& factory() { return factory_; }
    BracketParser& bracketParser() { return *parser_; }
    // Replaces the process's bracket-tag parser.
    void setBracketParser(std::unique_ptr<BracketParser> parser);

    // The font new text fields take.
    const std::string& defaultFont() const { return defaultFont_; }
    void setDefaultFont(std::string font) { defaultFont_ = std::move(font); }
    // Fonts without a bold face: bold text in them is drawn thickened.
    void setSyntheticBold(std::string_view font, bool enabled);
    bool syntheticBold(std::string_view font) const;

    // Volume (0..1) of the sounds components play, such as a button's click sound.
    float soundVolume() const { return soundVolume_; }
    void setSoundVolume(float volume);
    // Where the sounds go: a URL and the volume to play it at.
    using SoundPlayer = std::function<void(std::string_view url, float volume)>;
    void setSoundPlayer(SoundPlayer player) { soundPlayer_ = std::move(player); }
    // Plays `url` at the sound volume; nothing at volume 0 or without a player.
    void playSound(std::string_view url);
    const TextureProvider& textureProvider() const { return textureProvider_; }
    void setTextureProvider(TextureProvider provider) { textureProvider_ = std::move(provider); }

    // Sets the design size and its matching to the screen: on a handheld of less than 7 inches the
    // width is matched, otherwise width or height.
    void setDesignSize(float width = kDesignWidth, float height = kDesignHeight);
    // Reads touches and the mouse from the engine's input every frame (on by default).
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    // The input field that takes typed text, or none (also once that field is destroyed).
    InputTextField* focus() const { return focus_.get(); }
    void setFocus(InputTextField* field);

    // The language code the packages' captions show in (a caption gives a text per language); none at
    // first. Setting another shows every caption of the objects built so far anew in it.
    const std::string& language() const { return language_; }
    void setLanguage(std::string code);
    // Keeps `object`, which shows a caption, for the switches of the language.
    void addCaptioned(UiObject& object);

    void addTicker(UiObject& owner, Ticker ticker);
    // Real seconds the UI has run (the sum of its frames).
    double time() const { return time_; }
    // One frame of the UI (called by the engine; callable directly).
    void update(double dt, double unscaledDt);
    void retire(std::unique_ptr<UiObject> object);

    void onUpdate() override;

  private:
    void readInput();

    std::unique_ptr<Root> root_;
    Tweens tweens_;
    Packages packages_;
    ObjectFactory factory_{packages_};
    std::unique_ptr<BracketParser> parser_;
    std::string defaultFont_ = "Arial";
    std::set<std::string, std::less<>> syntheticBold_;
    float soundVolume_ = 1;
    SoundPlayer soundPlayer_;
    TextureProvider textureProvider_;
    struct TickerEntry {
        runtime::Weak<UiObject> owner;
        Ticker ticker;
    };
    std::vector<TickerEntry> tickers_;
    std::string language_;
    std::vector<runtime::Weak<UiObject>> captioned_;
    std::size_t captionedKept_ = 256;  // the list is pruned of gone objects when it doubles this
    std::vector<std::unique_ptr<UiObject>> retired_;
    bool inputEnabled_ = true;
    runtime::Weak<InputTextField> focus_;
    bool pointerDown_ = false;
    Vec2 lastPointer_;
    double time_ = 0;
};

}  // namespace engine::ui
