#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// A picture: a texture (a package image or an external one), a tint and a fill.
class Image final : public UiObject {
  public:
    Image() : UiObject(Kind::Image) {}

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // The package image it shows ("ui://..."), if any.
    const std::string& url() const { return url_; }
    void setUrl(std::string url);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0..1 of the picture shown by the fill.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void setup(const nlohmann::json& desc) override;
    Look currentLook(const Look& which) const override;
    void showLook(const Look& look) override;

  private:
    std::shared_ptr<Texture> texture_;
    std::string url_;
    Color color_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
};

// Frame animation: frames advance on the UI's frame time while playing. Each frame shows a package
// image; a clip without frame pictures shows nothing.
class MovieClip final : public UiObject {
  public:
    MovieClip() : UiObject(Kind::MovieClip) {}

    // The package images of the frames ("ui://..."), in order; they set the frame count.
    const std::vector<std::string>& pictureUrls() const { return pictureUrls_; }
    void setPictures(std::vector<std::string> urls);
    // The picture of the current frame; null when the clip has none.
    const Texture* framePicture() const;
    const std::string& frameUrl() const;

    int frameCount() const { return frames_; }
    void setFrameCount(int frames);
    double interval() const { return interval_; }
    void setInterval(double seconds) { interval_ = seconds > 0 ? seconds : 0.1; }
    int frame() const { return frame_; }
    void setFrame(int frame);
    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    // Plays from `start` to `end` (-1: last) `times` times (0: for ever), then rests at `endAt`
    // (-1: `end`) and calls `onEnd`.
    void setPlaySettings(int start = 0, int end = -1, int times = 0, int endAt = -1,
                         std::function<void()> onEnd = {});

    // Advances by `dt` seconds (the UI calls it every frame).
    void advance(double dt);
    void setup(const nlohmann::json& desc) override;

  protected:
    void handleAddedToStage() override;

  private:
    void startTicking();

    std::vector<std::string> pictureUrls_;
    std::vector<std::shared_ptr<Texture>> pictures_;
    int frames_ = 1;
    double interval_ = 0.1;
    int frame_ = 0;
    double time_ = 0;
    bool playing_ = true;
    bool ticking_ = false;
    int start_ = 0;
    int end_ = -1;
    int times_ = 0;
    int endAt_ = -1;
    std::function<void()> onEnd_;
};

enum class GraphShape { Empty, Rect, Ellipse };

// A drawn shape, and the holder that shows an engine object inside the UI.
class Graph final : public UiObject {
  public:
    Graph() : UiObject(Kind::Graph) {}

    GraphShape shape() const { return shape_; }
    void drawRect(Color fill, int lineSize = 0, Color line = {});
    void drawEllipse(Color fill);
    void clearShape() { shape_ = GraphShape::Empty; }
    Color fillColor() const { return fill_; }
    void setColor(Color fill) { fill_ = fill; }
    // A rectangle's outline, drawn inside its box.
    int lineSize() const { return lineSize_; }
    Color lineColor() const { return line_; }

    // The engine object shown in the graph (observed: null once it is destroyed).
    runtime::GameObject* nativeObject() const { return native_.get(); }
    void setNativeObject(runtime::GameObject* object) {
        native_ = runtime::Weak<runtime::GameObject>(object);
    }

    void setup(const nlohmann::json& desc) override;
    Look currentLook(const Look& which) const override;
    void showLook(const Look& look) override;

  private:
    GraphShape shape_ = GraphShape::Empty;
    Color fill_;
    Color line_;
    int lineSize_ = 0;
    runtime::Weak<runtime::GameObject> native_;
};

// A named set of sibling objects: hiding the group hides its members.
class Group final : public UiObject {
  public:
    Group() : UiObject(Kind::Group) {}
    UiObject* hitTest(Vec2) override { return nullptr; }

  protected:
    // Members hear of the change as of their own.
    void handleVisibleChanged() override;
};

}  // namespace engine::ui
