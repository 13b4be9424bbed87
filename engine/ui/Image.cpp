/*
 * Holds the state of the UI's simple visuals: pictures, frame animations, drawn shapes and groups.
 * Package URLs are resolved to textures when they are set, through the current Ui, so the package
 * must be loaded by then. A clip moves by a ticker that calls advance and removes itself once the
 * clip stops or leaves the stage; entering the stage starts it again. Images and graphs also
 * report and apply a Look, handling just the fields that are set in it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/ui/Component.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

namespace {

// A missing key and a value that is not a string both give none, so callers keep their own
// default.
std::optional<Color> readColor(const nlohmann::json& desc, const char* key) {
    auto it = desc.find(key);
    if (it == desc.end() || !it->is_string()) return std::nullopt;
    return Color::parse(it->get<std::string>());
}

// The picture of the package image at `url`; none (logged for `owner`) when no loaded package holds it.
std::shared_ptr<Texture> packagePicture(const std::string& url, const std::string& owner) {
    auto* ui = Ui::current();
    if (!ui) return nullptr;
    if (const auto* item = ui->packages().itemByUrl(url))
        return std::make_shared<Texture>(item->url(), static_cast<int>(item->size.x),
                                         static_cast<int>(item->size.y), item->pixels);
    runtime::Log::warning("image: no package item " + url, owner);
    return nullptr;
}

}  // namespace

// Image

void Image::setUrl(std::string url) {
    url_ = std::move(url);
    // The old texture goes first, so a failed lookup leaves no picture rather than the previous
    // one, while url_ still tells what was asked for.
    texture_.reset();
    if (!url_.empty()) texture_ = packagePicture(url_, name());
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::setup(const nlohmann::json& desc) {
    UiObject::setup(desc);
    if (auto c = readColor(desc, "color")) color_ = *c;
    if (const auto fill = fillMethodNamed(desc.value("fill", std::string()))) fillMethod_ = *fill;
    setFillAmount(desc.value("fillAmount", fillAmount_));
    if (auto it = desc.find("src"); it != desc.end() && it->is_string()) setUrl(it->get<std::string>());
}

// MovieClip

void MovieClip::setPictures(std::vector<std::string> urls) {
    pictureUrls_ = std::move(urls);
    pictures_.clear();
    // A picture that is not found stays in the list as null, so that one index serves the frame,
    // its picture and its URL.
    for (const auto& url : pictureUrls_) pictures_.push_back(packagePicture(url, name()));
    setFrameCount(static_cast<int>(pictures_.size()));
}

const Texture* MovieClip::framePicture() const {
    const auto at = static_cast<std::size_t>(frame_);
    return at < pictures_.size() ? pictures_[at].get() : nullptr;
}

const std::string& MovieClip::frameUrl() const {
    static const std::string none;
    const auto at = static_cast<std::size_t>(frame_);
    return at < pictureUrls_.size() ? pictureUrls_[at] : none;
}

void MovieClip::setFrameCount(int frames) {
    // A clip has at least one frame, even with no pictures; framePicture checks its bounds for
    // that reason.
    frames_ = std::max(frames, 1);
    frame_ = std::min(frame_, frames_ - 1);
}

void MovieClip::setFrame(int frame) {
    frame_ = std::clamp(frame, 0, frames_ - 1);
    time_ = 0;
}

void MovieClip::setPlaying(bool playing) {
    playing_ = playing;
    if (playing_) startTicking();
}

void MovieClip::setPlaySettings(int start, int end, int times, int endAt, std::function<void()> onEnd) {
    // The start is limited by the present frame count, so set the frames or pictures first. The
    // end is stored as given and resolved in advance.
    start_ = std::clamp(start, 0, frames_ - 1);
    end_ = end;
    times_ = times;
    endAt_ = endAt;
    onEnd_ = std::move(onEnd);
    frame_ = start_;
    time_ = 0;
    setPlaying(true);
}

void MovieClip::advance(double dt) {
    if (!playing_ || frames_ <= 1) return;
    const int last = end_ < 0 || end_ >= frames_ ? frames_ - 1 : end_;
    time_ += dt;
    // A long frame catches up: at an interval of 0.1, a dt of 0.25 moves two frames and leaves
    // 0.05 for the next call. The test of playing_ ends the loop as soon as the clip stops.
    while (time_ >= interval_ && playing_) {
        time_ -= interval_;
        if (frame_ < last) {
            ++frame_;
            continue;
        }
        // End of a run.
        if (times_ > 0 && --times_ == 0) {
            frame_ = endAt_ < 0 ? last : std::clamp(endAt_, 0, frames_ - 1);
            playing_ = false;
            // The callback is taken out of the member before it runs, so it may call
            // setPlaySettings with a new one. Nothing of the clip is touched after it returns.
            if (auto done = std::move(onEnd_)) done();
            return;
        }
        frame_ = start_;
    }
}

void MovieClip::startTicking() {
    // One ticker at a time, or the clip would run at double speed. Stopping and playing again
    // between two ticks just keeps the one already there.
    if (ticking_ || !onStage()) return;
    auto* ui = Ui::current();
    if (!ui) return;
    ticking_ = true;
    ui->addTicker(*this, [this](double dt) {
        if (!playing_ || !onStage()) {
            ticking_ = false;
            return false;
        }
        advance(dt);
        return true;
    });
}

void MovieClip::handleAddedToStage() {
    if (playing_) startTicking();
}

void MovieClip::setup(const nlohmann::json& desc) {
    UiObject::setup(desc);
    // The plain frame count is read first; a picture list, if there is one, then replaces it with
    // its own length.
    setFrameCount(desc.value("frames", frames_));
    if (auto it = desc.find("pictures"); it != desc.end() && it->is_array()) {
        std::vector<std::string> urls;
        for (const auto& url : *it) {
            if (url.is_string())
                urls.push_back(url.get<std::string>());
            else
                runtime::Log::warning("movie clip: a frame picture that is no URL: " + url.dump(), name());
        }
        setPictures(std::move(urls));
    }
    setInterval(desc.value("interval", interval_));
    // Set directly, without a ticker; handleAddedToStage starts one when the clip enters the
    // stage.
    playing_ = desc.value("playing", playing_);
}

// Graph

void Graph::drawRect(Color fill, int lineSize, Color line) {
    shape_ = GraphShape::Rect;
    fill_ = fill;
    lineSize_ = lineSize;
    line_ = line;
}

void Graph::drawEllipse(Color fill) {
    shape_ = GraphShape::Ellipse;
    fill_ = fill;
}

void Graph::setup(const nlohmann::json& desc) {
    UiObject::setup(desc);
    const auto shape = desc.value("shape", std::string());
    const Color fill = readColor(desc, "fillColor").value_or(Color{});
    if (shape == "rect")
        drawRect(fill, desc.value("lineSize", 0), readColor(desc, "lineColor").value_or(Color{}));
    if (shape == "ellipse") drawEllipse(fill);
}

// Group

void Group::handleVisibleChanged() {
    // Members are found among the siblings by their group link. A member that is itself a group
    // passes the change on to its own members.
    if (!parent()) return;
    for (const auto& sibling : parent()->children())
        if (sibling->group() == this) sibling->handleVisibleChanged();
}

UiObject::Look Image::currentLook(const Look& which) const {
    Look now = UiObject::currentLook(which);
    if (which.color) now.color = color_;
    if (which.url) now.url = url_;
    return now;
}

void Image::showLook(const Look& look) {
    UiObject::showLook(look);
    if (look.color) setColor(*look.color);
    // An unchanged URL is skipped, which spares the lookup and keeps a texture given through
    // setTexture.
    if (look.url && *look.url != url_) setUrl(*look.url);
}

UiObject::Look Graph::currentLook(const Look& which) const {
    Look now = UiObject::currentLook(which);
    // For a graph the look's colour is the fill; the outline is not part of it.
    if (which.color) now.color = fill_;
    return now;
}

void Graph::showLook(const Look& look) {
    UiObject::showLook(look);
    if (look.color) setColor(*look.color);
}

}  // namespace engine::ui
