/*
 * Fills a loader from a URL or a ready texture, letting the old content go first. A new URL runs
 * from setUrl() through clearContent() to loadContent(), which resolves package URLs itself and
 * passes others to LoadExternal(); that ends in a success or failure handler, possibly in a later
 * frame. The external_ flag records whether texture_ has to go through freeExternal() on release,
 * so the two must change together.
 */
#include "engine/ui/Loader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

// Walks up and stops before the root, the object without a parent, so the root's name enters
// neither field. Unnamed objects are left out of the path: an "icon" in an unnamed group in "Bag"
// gives the window "Bag" and the path "Bag/icon".
DrawnPlace drawnPlace(const UiObject& object) {
    DrawnPlace place;
    const UiObject* top = &object;
    for (const UiObject* at = &object; at->parent(); at = at->parent()) {
        top = at;
        if (!at->name().empty()) place.path = at->name() + (place.path.empty() ? "" : "/" + place.path);
    }
    place.window = top->name();
    return place;
}

Loader::~Loader() = default;

void Loader::setUrl(std::string url) {
    if (url == url_) return;
    clearContent();
    url_ = std::move(url);
    if (!url_.empty()) loadContent();
}

void Loader::setTexture(std::shared_ptr<Texture> texture) {
    clearContent();
    texture_ = std::move(texture);
    external_ = texture_ != nullptr;
}

void Loader::clearContent() {
    // freeExternal() gets the texture while texture_ still holds it. Package images are simply
    // dropped, since external_ stays false for them.
    if (texture_ && external_) freeExternal(texture_);
    texture_.reset();
    external_ = false;
    failed_ = false;
    if (content_) {
        content_->dispose();
        content_.reset();
    }
}

void Loader::loadContent() {
    if (url_.starts_with("ui://")) {
        auto* ui = Ui::current();
        const PackageItem* item = ui ? ui->packages().itemByUrl(url_) : nullptr;
        if (!item) {
            runtime::Log::warning("loader: no package item " + url_, name());
            failed_ = true;
            return;
        }
        if (item->type == PackageItem::Type::Component) {
            content_ = ui->factory().build(*item);
            if (content_ && autoSize_) setSize(content_->width(), content_->height());
            return;
        }
        texture_ = std::make_shared<Texture>(item->url(), static_cast<int>(item->size.x),
                                             static_cast<int>(item->size.y), item->pixels);
        if (autoSize_) setSize(item->size.x, item->size.y);
        return;
    }
    LoadExternal();
}

void Loader::LoadExternal() {
    auto* ui = Ui::current();
    std::shared_ptr<Texture> texture;
    if (ui && ui->textureProvider()) texture = ui->textureProvider()(url_);
    if (texture)
        onExternalLoadSuccess(std::move(texture));
    else
        onExternalLoadFailed(ui && ui->textureProvider() ? "no such picture" : "no texture provider");
}

void Loader::freeExternal(const std::shared_ptr<Texture>&) {}

void Loader::onExternalLoadSuccess(std::shared_ptr<Texture> texture) {
    // A subclass may answer after dispose(); the late texture is then dropped instead of being
    // shown by a dead object.
    if (isDestroyed()) return;
    texture_ = std::move(texture);
    external_ = true;
    failed_ = false;
    if (autoSize_ && texture_)
        setSize(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
}

void Loader::onExternalLoadFailed(std::string_view reason) {
    if (isDestroyed()) return;
    failed_ = true;
    const auto place = drawnPlace(*this);
    runtime::Log::warning("loader " + place.path + ": cannot load " + url_ + ": " + std::string(reason),
                          place.window);
}

void Loader::dispose() {
    if (isDestroyed()) return;
    clearContent();
    UiObject::dispose();
}

void Loader::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Loader::setup(const nlohmann::json& desc) {
    UiObject::setup(desc);
    if (const auto method = fillMethodNamed(desc.value("fillMethod", std::string()))) fillMethod_ = *method;
    setFillAmount(desc.value("fillAmount", fillAmount_));
    // Has to be read before the URL, because setUrl() loads at once and sizes the loader by
    // autoSize_.
    autoSize_ = desc.value("autoSize", autoSize_);
    const auto fill = desc.value("fill", std::string());
    // An absent or unknown name keeps the current fill.
    if (fill == "scale") fill_ = LoaderFill::Scale;
    if (fill == "scaleMatchHeight") fill_ = LoaderFill::ScaleMatchHeight;
    if (fill == "scaleMatchWidth") fill_ = LoaderFill::ScaleMatchWidth;
    if (fill == "scaleFree") fill_ = LoaderFill::ScaleFree;
    if (fill == "scaleNoBorder") fill_ = LoaderFill::ScaleNoBorder;
    if (auto it = desc.find("url"); it != desc.end() && it->is_string()) setUrl(it->get<std::string>());
}

// The argument works as a mask: its set fields choose what is captured, and the values in color
// and url are not read here.
UiObject::Look Loader::currentLook(const Look& which) const {
    Look now = UiObject::currentLook(which);
    if (which.color) now.color = color_;
    if (which.url) now.url = url_;
    return now;
}

void Loader::showLook(const Look& look) {
    UiObject::showLook(look);
    if (look.color) setColor(*look.color);
    if (look.url && *look.url != url_) setUrl(*look.url);
}

}  // namespace engine::ui
