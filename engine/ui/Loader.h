#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Texture.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// Where an object is drawn, as the painter names it: the window (the top object under the root) and
// the names from there down to the object, joined by '/'.
struct DrawnPlace {
    std::string window;
    std::string path;
};
DrawnPlace drawnPlace(const UiObject& object);

enum class LoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

// Shows what its URL names: a package image or component ("ui://...") or an external texture, loaded
// through LoadExternal(). A game may install its own loader class (see ObjectFactory).
class Loader : public UiObject {
  public:
    Loader() : UiObject(Kind::Loader) {}
    ~Loader() override;

    const std::string& url() const { return url_; }
    // Loads at once; the same URL again does nothing; an empty URL clears.
    void setUrl(std::string url);
    // The texture shown (a package image or an external one).
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Shows `texture` directly (as an external texture, clearing the URL's content).
    void setTexture(std::shared_ptr<Texture> texture);
    // The component shown when the URL names a package component.
    UiObject* content() const { return content_.get(); }
    // The last load of an external URL failed.
    bool failed() const { return failed_; }

    LoaderFill fill() const { return fill_; }
    void setFill(LoaderFill fill) { fill_ = fill; }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // The part of its picture shown, as an image's fill (a bar's health, a meter).
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void setup(const nlohmann::json& desc) override;
    Look currentLook(const Look& which) const override;
    void showLook(const Look& look) override;
    void dispose() override;

  protected:
    // Loads a URL that is not a package item; the default asks the UI's texture provider. It ends
    // with onExternalLoadSuccess or onExternalLoadFailed (now or in a later frame).
    virtual void LoadExternal();
    // Gives back an external texture the loader no longer shows; the default does nothing.
    virtual void freeExternal(const std::shared_ptr<Texture>& texture);
    void onExternalLoadSuccess(std::shared_ptr<Texture> texture);
    // Shows nothing and logs the window, the loader's path in it, the URL and why it was refused.
    void onExternalLoadFailed(std::string_view reason);

  private:
    void clearContent();
    void loadContent();

    std::string url_;
    std::shared_ptr<Texture> texture_;
    bool external_ = false;
    std::unique_ptr<UiObject> content_;
    bool failed_ = false;
    LoaderFill fill_ = LoaderFill::None;
    bool autoSize_ = false;
    Color color_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
};

}  // namespace engine::ui
