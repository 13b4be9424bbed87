#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"

namespace engine::ui {

namespace {

using runtime::intersect;
using runtime::pixelBox;
using runtime::PixelRect;
using runtime::unite;

// The pixels of a texture wrapper: its engine texture is a decoded image (what every loader sets);
// none for a package image, which has only its size.
const assets::Texture* pixelsOf(const Texture& texture) {
    if (!texture.alive()) return nullptr;
    return static_cast<const assets::Texture*>(texture.native().get());
}

std::array<float, 4> tintOf(Color c, float alpha) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f * alpha};
}

// A light colour of its own for every picture name, so neighbouring swatches differ.
Color swatchColor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return {static_cast<std::uint8_t>(150 + h % 90), static_cast<std::uint8_t>(150 + (h >> 8) % 90),
            static_cast<std::uint8_t>(150 + (h >> 16) % 90), 255};
}

Color times(Color a, Color b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255), static_cast<std::uint8_t>(a.a * b.a / 255)};
}

// The runs a field shows.
std::vector<TextSpan> spansOf(const TextField& field) {
    if (const auto* input = field.as<InputTextField>()) return input->spans();
    return field.spans();
}

}  // namespace

Painter::Transform Painter::Transform::then(const Transform& local) const {
    return {(*this)(local.origin),
            {ex.x * local.ex.x + ey.x * local.ex.y, ex.y * local.ex.x + ey.y * local.ex.y},
            {ex.x * local.ey.x + ey.x * local.ey.y, ex.y * local.ey.x + ey.y * local.ey.y}};
}

float Painter::Transform::scale() const {
    return std::sqrt(std::fabs(ex.x * ey.y - ex.y * ey.x));
}

Painter::Transform Painter::placement(const UiObject& object) {
    // The object's own mapping into its parent, read off at three points.
    const Vec2 o = object.localToParent({0, 0});
    const Vec2 x = object.localToParent({1, 0});
    const Vec2 y = object.localToParent({0, 1});
    return {o, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

Painter::Painter(std::shared_ptr<Font> font) : font_(std::move(font)) {
    if (!font_) runtime::Log::error("painter: no font; texts are not drawn");
}

void Painter::draw(const UiObject& object, runtime::RenderTexture& target, DrawnList* drawn) {
    target_ = &target;
    screen_ = {0, 0, target.width(), target.height()};
    walk(object, drawn);
    target_ = nullptr;
}

DrawnList Painter::record(const UiObject& object, Vec2 screen) {
    DrawnList drawn;
    screen_ = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    walk(object, &drawn);
    return drawn;
}

void Painter::walk(const UiObject& object, DrawnList* drawn) {
    drawn_ = drawn;
    current_ = -1;
    window_.clear();
    path_.clear();
    depth_ = 0;
    State state;
    std::vector<const UiObject*> chain;
    for (const UiObject* o = object.parent(); o; o = o->parent()) chain.push_back(o);
    designScale_ = placement(chain.empty() ? object : *chain.back()).scale();
    if (designScale_ <= 0) designScale_ = 1;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        state.transform = state.transform.then(placement(**it));
        state.alpha *= (*it)->alpha();
        // The top of the chain is the root, above every window.
        if (it != chain.rbegin()) enter(**it);
    }
    if (!object.parent() || object.parent()->displayed()) drawObject(object, state);
    drawn_ = nullptr;
}

void Painter::enter(const UiObject& object) {
    if (++depth_ == 1) window_ = object.name();
    // A window's own component in its panel carries the window's name: one step of the path.
    if (object.name().empty() || (depth_ == 2 && object.name() == window_)) return;
    if (!path_.empty()) path_ += '/';
    path_ += object.name();
}

// Called for the walk's first object once its parent is displayed, and then for the children of what it
// draws.
void Painter::drawObject(const UiObject& object, const State& parent) {
    if (!object.shownInParent() || object.disposed()) return;
    State state = parent;
    state.transform = parent.transform.then(placement(object));
    state.alpha = parent.alpha * object.alpha();
    state.grey = parent.grey || object.grayed();
    if (state.alpha <= 0 || outOfView(object, state)) return;
    // The root (the object without a parent) is no window and no step of a path.
    const bool root = !object.parent();
    const std::string window = window_;
    const std::size_t pathLength = path_.size();
    const int depth = depth_;
    if (!root) enter(object);
    const int outer = current_;
    // The root is the screen, not an element on it.
    const bool listed = drawn_ && !root;
    if (listed) {
        DrawnElement element;
        element.window = window_;
        element.path = path_;
        element.kind = object.kind();
        element.parent = outer;
        element.object = &object;
        drawn_->push_back(std::move(element));
        current_ = static_cast<int>(drawn_->size()) - 1;
    }
    drawKind(object, state);
    if (listed) {
        list(object, state, current_);
        current_ = outer;
    }
    window_ = window;
    path_.resize(pathLength);
    depth_ = depth;
}

PixelRect Painter::visibleBox(const State& state, Rect area) const {
    const auto& t = state.transform;
    PixelRect box = intersect(pixelBox({t({area.x, area.y}), t({area.right(), area.y}),
                                        t({area.right(), area.bottom()}), t({area.x, area.bottom()})}),
                              screen_);
    if (state.clip) box = intersect(box, *state.clip);
    return box;
}

bool Painter::outOfView(const UiObject& object, const State& state) const {
    const float w = object.width(), h = object.height();
    // A component without a size draws its children wherever they lie.
    if (w <= 0 || h <= 0 || !object.parent() || !object.as<Component>()) return false;
    const PixelRect box = visibleBox(state, {-w, -h, 3 * w, 3 * h});
    return box.width <= 0 || box.height <= 0;
}

void Painter::list(const UiObject& object, const State& state, int index) {
    DrawnList& drawn = *drawn_;
    DrawnElement& element = drawn[static_cast<std::size_t>(index)];
    const bool underIt = drawn.size() > static_cast<std::size_t>(index) + 1;
    if (object.as<Component>() && underIt) {
        const float w = object.width(), h = object.height();
        const PixelRect own = visibleBox(state, {0, 0, w, h});
        if (w > 0 && h > 0 && own.width > 0 && own.height > 0) {
            element.rect = own;
        } else {
            for (std::size_t i = static_cast<std::size_t>(index) + 1; i < drawn.size(); ++i)
                if (drawn[i].parent == index) element.rect = unite(element.rect, drawn[i].rect);
        }
    }
    if (!underIt && (element.rect.width <= 0 || element.rect.height <= 0)) {
        drawn.pop_back();
        return;
    }
    element.grey = state.grey;
    const auto inked = [&](Color c) {
        c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(state.alpha, 0.f, 1.f)));
        element.color = c;
    };
    if (const auto* text = object.as<TextField>())
        inked(text->color());
    else if (const auto* graph = object.as<Graph>())
        inked(graph->fillColor());
    else if (const auto* image = object.as<Image>())
        inked(image->color());
    else if (const auto* loader = object.as<Loader>())
        inked(loader->color());
    if (const auto* image = object.as<Image>())
        element.picture = image->url().empty() ? image->resourceUrl() : image->url();
    else if (const auto* loader = object.as<Loader>())
        // A picture handed to the loader itself has its texture's name and no URL.
        element.picture =
            loader->url().empty() && loader->texture() ? loader->texture()->name() : loader->url();
    else if (const auto* clip = object.as<MovieClip>())
        element.picture = clip->frameUrl();
}

void Painter::drawKind(const UiObject& object, const State& state) {
    switch (object.kind()) {
        case Kind::Image:
            drawImage(static_cast<const Image&>(object), state);
            return;
        case Kind::MovieClip:
            drawMovieClip(static_cast<const MovieClip&>(object), state);
            return;
        case Kind::Graph:
            drawGraph(static_cast<const Graph&>(object), state);
            return;
        case Kind::Group:
            return;
        case Kind::Text:
        case Kind::RichText:
        case Kind::InputText:
            drawText(static_cast<const TextField&>(object), state);
            return;
        case Kind::Loader:
            drawLoader(static_cast<const Loader&>(object), state);
            return;
        default:
            if (const auto* component = object.as<Component>()) drawChildren(*component, state);
    }
}

void Painter::drawChildren(const Component& component, const State& outer) {
    State state = outer;
    // A view without a size (a package that gives the component none) clips nothing.
    if (auto mask = component.mask(); mask && mask->area.width > 0 && mask->area.height > 0) {
        const Rect& a = mask->area;
        const PixelRect box =
            pixelBox({state.transform({a.x, a.y}), state.transform({a.right(), a.y}),
                      state.transform({a.right(), a.bottom()}), state.transform({a.x, a.bottom()})});
        if (mask->inverted)
            state.cut = box;
        else
            state.clip = state.clip ? intersect(*state.clip, box) : box;
    }
    for (const UiObject* child : component.drawOrder()) drawObject(*child, state);
}

runtime::QuadStyle Painter::styleOf(const State& state, Color color) const {
    return {tintOf(color, state.alpha), state.clip, state.cut, state.grey};
}

void Painter::quad(const State& state, Rect area, const assets::Texture* texture, Color color, Rect uv) {
    const auto& t = state.transform;
    const runtime::QuadStyle style = styleOf(state, color);
    ink({t({area.x, area.y}), t({area.right(), area.y}), t({area.right(), area.bottom()}),
         t({area.x, area.bottom()})},
        {uv.x, uv.y, uv.right(), uv.y, uv.right(), uv.bottom(), uv.x, uv.bottom()}, texture, style);
}

void Painter::ink(const std::array<Vec2, 4>& corners, const std::array<float, 8>& uvs,
                  const assets::Texture* texture, const runtime::QuadStyle& style) {
    if (target_) target_->drawQuad(corners, uvs, texture, style);
    if (drawn_ && style.tint[3] > 0) inkBox(pixelBox(corners), {{}, 1, style.clip, style.cut, style.grey});
}

void Painter::inkBox(PixelRect box, const State& state) {
    if (!drawn_ || current_ < 0) return;
    box = intersect(box, screen_);
    if (state.clip) box = intersect(box, *state.clip);
    if (box.width <= 0 || box.height <= 0) return;
    auto& element = (*drawn_)[static_cast<std::size_t>(current_)];
    element.rect = unite(element.rect, box);
}

void Painter::swatch(const State& state, Rect area, std::string_view name, Color tint) {
    if (area.width <= 0 || area.height <= 0) return;
    const Color fill = times(swatchColor(name), tint);
    quad(state, area, nullptr, fill);
    // A two-pixel outline in a darker shade of the fill.
    const Color edge{static_cast<std::uint8_t>(fill.r * 3 / 5), static_cast<std::uint8_t>(fill.g * 3 / 5),
                     static_cast<std::uint8_t>(fill.b * 3 / 5), fill.a};
    outline(state, area, 2 / std::max(state.transform.scale(), 1e-3f), edge);
}

void Painter::outline(const State& state, Rect area, float line, Color color) {
    line = std::min({line, area.width / 2, area.height / 2});
    if (line <= 0) return;
    quad(state, {area.x, area.y, area.width, line}, nullptr, color);
    quad(state, {area.x, area.bottom() - line, area.width, line}, nullptr, color);
    quad(state, {area.x, area.y + line, line, area.height - 2 * line}, nullptr, color);
    quad(state, {area.right() - line, area.y + line, line, area.height - 2 * line}, nullptr, color);
}

namespace {

constexpr float kPi = 3.14159265f;

// Where a ray from `from` (inside or on the edge of `area`) along `d` leaves the area.
Vec2 edgeHit(Rect area, Vec2 from, Vec2 d) {
    float t = std::numeric_limits<float>::max();
    if (d.x > 1e-6f) t = std::min(t, (area.right() - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (area.x - from.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (area.bottom() - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (area.y - from.y) / d.y);
    return {from.x + d.x * t, from.y + d.y * t};
}

bool radial(FillMethod method) {
    return method == FillMethod::Radial90 || method == FillMethod::Radial180 ||
           method == FillMethod::Radial360;
}

// The part of `area` a radial fill of `amount` (0..1) shows, as a fan: its centre, then the points of
// its edge in order. It sweeps clockwise about its centre: radial90 about the bottom-left corner, from
// straight up to the right; radial180 about the middle of the bottom edge, from the left over the top
// to the right; radial360 about the middle, from straight up round.
std::vector<Vec2> radialPart(FillMethod method, float amount, Rect area) {
    const float x0 = area.x, y0 = area.y, x1 = area.right(), y1 = area.bottom();
    Vec2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
    float start = 0, span = 2 * kPi;
    if (method == FillMethod::Radial180) centre = {(x0 + x1) / 2, y1}, start = -kPi / 2, span = kPi;
    if (method == FillMethod::Radial90) centre = {x0, y1}, span = kPi / 2;
    const float sweep = span * amount;
    // A direction on the screen (y down) by its angle clockwise from straight up.
    const auto direction = [](float angle) { return Vec2{std::sin(angle), -std::cos(angle)}; };
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
        const float dx = corner.x - centre.x, dy = corner.y - centre.y;
        if (std::fabs(dx) < 1e-4f && std::fabs(dy) < 1e-4f) continue;
        float swept = std::atan2(dx, -dy) - start;
        while (swept < -1e-4f) swept += 2 * kPi;
        if (swept > 1e-4f && swept < sweep) corners.emplace_back(swept, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec2> fan{centre, edgeHit(area, centre, direction(start))};
    for (const auto& c : corners) fan.push_back(c.second);
    fan.push_back(edgeHit(area, centre, direction(start + sweep)));
    return fan;
}

// Cuts a picture's area and its texture window to the part a horizontal or vertical fill shows.
void cutToFill(FillMethod method, float amount, Rect& area, Rect& uv) {
    if (method == FillMethod::Horizontal) area.width *= amount, uv.width *= amount;
    if (method == FillMethod::Vertical) area.height *= amount, uv.height *= amount;
}

}  // namespace

void Painter::picture(const State& state, Rect area, Rect uv, FillMethod method, float amount,
                      const assets::Texture* pixels, Color color, std::string_view swatchName) {
    if (method != FillMethod::None && amount <= 0) return;
    if (radial(method) && amount < 1) {
        const std::vector<Vec2> fan = radialPart(method, amount, area);
        const runtime::QuadStyle style =
            styleOf(state, pixels ? color : times(swatchColor(swatchName), color));
        const auto& t = state.transform;
        const auto u = [&](Vec2 p) { return uv.x + (p.x - area.x) / area.width * uv.width; };
        const auto v = [&](Vec2 p) { return uv.y + (p.y - area.y) / area.height * uv.height; };
        // Each triangle of the fan is drawn as a quad whose fourth corner is the middle of its far edge.
        for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
            const Vec2 a = fan[0], b = fan[i], d = fan[i + 1];
            const Vec2 c{(b.x + d.x) / 2, (b.y + d.y) / 2};
            ink({t(a), t(b), t(c), t(d)}, {u(a), v(a), u(b), v(b), u(c), v(c), u(d), v(d)}, pixels, style);
        }
        return;
    }
    if (amount < 1) cutToFill(method, amount, area, uv);
    if (pixels)
        quad(state, area, pixels, color, uv);
    else
        swatch(state, area, swatchName, color);
}

void Painter::drawImage(const Image& image, const State& state) {
    const auto& texture = image.texture();
    picture(state, {0, 0, image.width(), image.height()}, {0, 0, 1, 1}, image.fillMethod(),
            image.fillAmount(), texture ? pixelsOf(*texture) : nullptr, image.color(),
            image.url().empty() ? image.name() : image.url());
}

void Painter::drawMovieClip(const MovieClip& clip, const State& state) {
    // A clip without a picture for its frame draws nothing.
    const Texture* picture = clip.framePicture();
    if (const auto* pixels = picture ? pixelsOf(*picture) : nullptr)
        quad(state, {0, 0, clip.width(), clip.height()}, pixels, {});
}

void Painter::drawLoader(const Loader& loader, const State& state) {
    if (const UiObject* content = loader.content()) {
        State inner = state;
        inner.transform = state.transform.then(placement(*content));
        inner.alpha = state.alpha * content->alpha();
        if (const auto* component = content->as<Component>()) drawChildren(*component, inner);
        return;
    }
    const auto& texture = loader.texture();
    if (!texture || !texture->alive()) return;
    const float w = loader.width(), h = loader.height();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    if (tw <= 0 || th <= 0) return;
    float sx = 1, sy = 1;
    Rect uv{0, 0, 1, 1};
    switch (loader.fill()) {
        case LoaderFill::None:
            break;
        case LoaderFill::Scale:
            sx = sy = std::min(w / tw, h / th);
            break;
        case LoaderFill::ScaleMatchHeight:
            sx = sy = h / th;
            break;
        case LoaderFill::ScaleMatchWidth:
            sx = sy = w / tw;
            break;
        case LoaderFill::ScaleFree:
            sx = w / tw, sy = h / th;
            break;
        case LoaderFill::ScaleNoBorder:
            // Covers the loader; what lies past it is cut from the picture's middle.
            sx = sy = std::max(w / tw, h / th);
            uv = {(1 - w / (tw * sx)) / 2, (1 - h / (th * sy)) / 2, w / (tw * sx), h / (th * sy)};
            break;
    }
    const float dw = loader.fill() == LoaderFill::ScaleNoBorder ? w : tw * sx;
    const float dh = loader.fill() == LoaderFill::ScaleNoBorder ? h : th * sy;
    // A scaled picture sits in the loader's middle; an unscaled one at its top-left corner.
    const bool centred = loader.fill() != LoaderFill::None;
    const Rect area{centred ? (w - dw) / 2 : 0, centred ? (h - dh) / 2 : 0, dw, dh};
    picture(state, area, uv, loader.fillMethod(), loader.fillAmount(), pixelsOf(*texture), loader.color(),
            loader.url());
}

void Painter::drawGraph(const Graph& graph, const State& state) {
    const float w = graph.width(), h = graph.height();
    const Color fill = graph.fillColor();
    if (graph.shape() == GraphShape::Rect) {
        quad(state, {0, 0, w, h}, nullptr, fill);
        outline(state, {0, 0, w, h}, static_cast<float>(graph.lineSize()), graph.lineColor());
    } else if (graph.shape() == GraphShape::Ellipse) {
        // Rows of trapezoids, as many as the ellipse is high in pixels (at most 256).
        const int rows = std::clamp(static_cast<int>(h * state.transform.scale()), 1, 256);
        auto halfWidth = [&](float y) {
            const float t = 2 * y / h - 1;
            return w / 2 * std::sqrt(std::max(0.0f, 1 - t * t));
        };
        const auto& t = state.transform;
        const runtime::QuadStyle style = styleOf(state, fill);
        for (int r = 0; r < rows; ++r) {
            const float y0 = h * static_cast<float>(r) / rows, y1 = h * static_cast<float>(r + 1) / rows;
            const float a = halfWidth(y0), b = halfWidth(y1), cx = w / 2;
            ink({t({cx - a, y0}), t({cx + a, y0}), t({cx + b, y1}), t({cx - b, y1})},
                {0, 0, 1, 0, 1, 1, 0, 1}, nullptr, style);
        }
    }
    const runtime::GameObject* native = graph.nativeObject();
    if (!native) return;
    // The object's scene origin sits at the graph's top-left corner, one scene unit a local unit of the
    // graph, turned and scaled as the graph is; y goes up. Without a frame its drawing is only measured.
    const Transform& t = state.transform;
    runtime::RenderContext context{target_,
                                   screen_.width,
                                   screen_.height,
                                   1,
                                   native->position(),
                                   {},
                                   {},
                                   // The views' clips, the alpha and the grey of what holds the graph.
                                   styleOf(state, {}),
                                   t.ex,
                                   {-t.ey.x, -t.ey.y},
                                   t({0, 0})};
    runtime::renderTree(*native, context);
    inkBox(context.drawn, state);
    if (!drawn_ || current_ < 0 || context.sources.empty()) return;
    // The element's picture: what drew in it (a skeleton's path).
    std::string& picture = (*drawn_)[static_cast<std::size_t>(current_)].picture;
    for (const std::string& source : context.sources) picture += (picture.empty() ? "" : ",") + source;
}

namespace {

// Whether a character belongs to a script written with spaces between its words (Latin, Hangul), where
// a line breaks between words; Chinese and Japanese break between any two characters.
bool spaced(char32_t cp) {
    return !((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
             (cp >= 0xFF00 && cp <= 0xFFEF));
}

}  // namespace

void Painter::drawText(const TextField& field, const State& state) {
    if (!font_) return;
    const float scale = state.transform.scale();
    if (scale <= 0) return;
    struct Piece {
        char32_t codePoint = 0;
        const TextSpan* span = nullptr;
        float size = 0;  // local units
        float width = 0;
        bool icon = false;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };
    const auto spans = spansOf(field);
    if (drawn_ && current_ >= 0) {
        std::string& text = (*drawn_)[static_cast<std::size_t>(current_)].text;
        for (const TextSpan& span : spans)
            for (const char c : span.text)
                if (c != '\r') text += c;
    }
    bool wrap = !field.singleLine() && field.width() > 0 && field.autoSize() != AutoSize::Both;
    // Shrinking fits the widest line into the field, never below the readable minimum (a size given
    // smaller stays as given); a text still too wide there wraps at the field's width.
    float shrink = 1;
    auto layout = [&] {
        std::vector<Line> lines(1);
        for (const TextSpan& span : spans) {
            const float given = static_cast<float>(span.size.value_or(field.fontSize()));
            const float size = std::max(given * shrink, std::min(given, static_cast<float>(kMinTextSize)));
            const auto append = [&](Line& line, const Piece& piece) {
                line.width += piece.width;
                line.height =
                    std::max(line.height, piece.icon ? piece.size : font_->lineHeight(64) / 64 * piece.size);
                line.pieces.push_back(piece);
            };
            auto place = [&](Piece piece) {
                Line* line = &lines.back();
                if (wrap && !line->pieces.empty() && line->width + piece.width > field.width()) {
                    // A space at the break is dropped; a word of a script written with spaces goes to
                    // the next line whole when a space before it on this line lets it.
                    if (piece.codePoint == U' ' && !piece.icon) {
                        lines.emplace_back();
                        return;
                    }
                    std::vector<Piece> word;
                    auto& pieces = line->pieces;
                    auto start = pieces.size();
                    const auto inWord = [](const Piece& p) {
                        return !p.icon && p.codePoint != U' ' && spaced(p.codePoint);
                    };
                    while (!piece.icon && spaced(piece.codePoint) && start > 0 && inWord(pieces[start - 1]))
                        --start;
                    if (start > 0 && start < pieces.size() && pieces[start - 1].codePoint == U' ' &&
                        !pieces[start - 1].icon) {
                        word.assign(pieces.begin() + static_cast<std::ptrdiff_t>(start), pieces.end());
                        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(start - 1), pieces.end());
                        line->width = 0;
                        for (const Piece& p : pieces) line->width += p.width;
                    }
                    lines.emplace_back();
                    line = &lines.back();
                    for (const Piece& p : word) append(*line, p);
                }
                append(*line, piece);
            };
            if (!span.icon.empty()) {
                const float w = static_cast<float>(span.iconWidth.value_or(static_cast<int>(size)));
                const float h = static_cast<float>(span.iconHeight.value_or(static_cast<int>(size)));
                place({0, &span, h, w, true});
                continue;
            }
            for (const char32_t cp : decodeUtf8(span.text)) {
                if (cp == U'\n') {
                    lines.emplace_back();
                    continue;
                }
                if (cp == U'\r') continue;
                place({cp, &span, size, font_->advance(cp, 64) / 64 * size, false});
            }
        }
        return lines;
    };
    auto lines = layout();
    auto widestOf = [&] {
        float widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        return widest;
    };
    if (field.autoSize() == AutoSize::Shrink && field.width() > 0 && widestOf() > field.width()) {
        shrink = field.width() / widestOf();
        lines = layout();
        if (widestOf() > field.width() + 0.01f) {
            wrap = true;
            lines = layout();
        }
    }
    if (drawn_ && current_ >= 0) {
        float smallest = 0;
        for (const Line& l : lines)
            for (const Piece& piece : l.pieces)
                if (!piece.icon && (smallest == 0 || piece.size < smallest)) smallest = piece.size;
        (*drawn_)[static_cast<std::size_t>(current_)].textSize = smallest * scale / designScale_;
    }
    const float stroke = static_cast<float>(field.stroke());
    // A text whose lines (with a glyph's overhang) lie wholly off the screen or outside the clip draws
    // nothing: the rows of a long list that are scrolled away.
    {
        float widest = 0, height = 0, size = 0;
        for (const Line& l : lines) {
            widest = std::max(widest, l.width);
            height += l.height > 0 ? l.height : font_->lineHeight(64) / 64 * field.fontSize();
            for (const Piece& piece : l.pieces) size = std::max(size, piece.size);
        }
        const float m = size + stroke + 2 / scale;
        const float left = std::min(0.f, field.width() - widest) - m,
                    right = std::max(field.width(), widest) + m;
        const PixelRect box = visibleBox(state, {left, -m, right - left, height + 2 * m});
        if (box.width <= 0 || box.height <= 0) return;
    }
    float y = 0;
    for (const Line& line : lines) {
        const float lineHeight =
            line.height > 0 ? line.height : font_->lineHeight(64) / 64 * field.fontSize();
        float x = 0;
        if (field.align() == TextAlign::Center) x = (field.width() - line.width) / 2;
        if (field.align() == TextAlign::Right) x = field.width() - line.width;
        const float baseline = y + lineHeight * 0.8f;
        for (const Piece& piece : line.pieces) {
            const TextSpan& span = *piece.span;
            if (piece.icon) {
                swatch(state, {x, baseline - piece.size * 0.85f, piece.width, piece.size}, span.icon, {});
                x += piece.width;
                continue;
            }
            const Color color = span.color.value_or(field.color());
            const int pixels = static_cast<int>(std::lround(piece.size * scale));
            const Font::Glyph& glyph = font_->glyph(piece.codePoint, pixels);
            if (glyph.image) {
                const float gw = static_cast<float>(glyph.image->width()) / scale;
                const float gh = static_cast<float>(glyph.image->height()) / scale;
                const float left = x + static_cast<float>(glyph.left) / scale;
                const float top = baseline + static_cast<float>(glyph.top) / scale;
                const bool italic = span.italic || field.italic();
                const float slant = italic ? gh * 0.2f : 0;
                auto draw = [&](float dx, float dy, Color c) {
                    const auto& t = state.transform;
                    const runtime::QuadStyle style = styleOf(state, c);
                    const float l = left + dx, tp = top + dy;
                    ink({t({l + slant, tp}), t({l + gw + slant, tp}), t({l + gw, tp + gh}), t({l, tp + gh})},
                        {0, 0, 1, 0, 1, 1, 0, 1}, glyph.image.get(), style);
                };
                if (stroke > 0) {
                    for (int k = 0; k < 8; ++k) {
                        const float a = static_cast<float>(k) * 3.14159265f / 4;
                        draw(std::cos(a) * stroke, std::sin(a) * stroke, field.strokeColor());
                    }
                }
                draw(0, 0, color);
                if (span.bold || field.bold()) draw(1 / scale, 0, color);
            }
            if (span.underline || field.underline())
                quad(state,
                     {x, baseline + piece.size * 0.1f, piece.width, std::max(1 / scale, piece.size / 16)},
                     nullptr, color);
            x += piece.width;
        }
        y += lineHeight;
    }
}

}  // namespace engine::ui
