/*
 * Keeps an object's geometry, look and state, maps points between coordinate spaces, delivers
 * events and ties the object to its parent's controllers. Package data enters through setup(),
 * which only stores the gears; applyGear() later reads the parent's selected pages and turns them
 * into visibility, position and look. Looks are worked out from a designed look taken once, so
 * pages can change in any order without their effects adding up. dispose() marks a whole subtree
 * as destroyed but hands only its top to retire(), since the objects below stay owned by their
 * parents.
 */
#include "engine/ui/UiObject.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/runtime/Log.h"
#include "engine/ui/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

namespace {

// A pair of numbers, if `value` is one.
std::optional<Vec2> vec2Of(const nlohmann::json& value) {
    // The size is tested before the elements, because a const array must not be indexed past its
    // end. Exactly two numbers pass: [1, 2, 3] and ["1", 2] both give none.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return std::nullopt;
    return Vec2{value[0].get<float>(), value[1].get<float>()};
}

// A missing key and a malformed pair both give the fallback, without a log entry; setup() passes
// the current values, so such a field leaves the object as it was.
Vec2 readVec2(const nlohmann::json& desc, const char* key, Vec2 fallback) {
    auto it = desc.find(key);
    return it == desc.end() ? fallback : vec2Of(*it).value_or(fallback);
}

// One page's look from package data; a field of the wrong type is logged and left unset. A text given per
// language goes to `caption` and shows in the UI's language.
UiObject::Look lookOf(const nlohmann::json& value, const std::string& owner,
                      std::optional<Caption>& caption) {
    UiObject::Look look;
    // Null is the accepted way to say that a page sets nothing, so it is not logged.
    if (value.is_null()) return look;
    if (!value.is_object()) {
        runtime::Log::warning("gearLook: a page's look is no object " + value.dump(), owner);
        return look;
    }
    for (const auto& [key, field] : value.items()) {
        // A colour that does not parse fails this test and falls through to the warning at the
        // end, as does a text from which no caption can be made.
        if (key == "color" && field.is_string() && Color::parse(field.get<std::string>()))
            look.color = Color::parse(field.get<std::string>());
        else if (key == "alpha" && field.is_number())
            look.alpha = field.get<float>();
        else if (key == "text" && field.is_string())
            look.text = field.get<std::string>();
        else if (key == "text" && (caption = Caption::of(field, owner)))
            look.text = UiObject::inLanguage(*caption, owner + " gearLook");
        else if (key == "url" && field.is_string())
            look.url = field.get<std::string>();
        else
            runtime::Log::warning("gearLook: cannot set " + key + " to " + field.dump(), owner);
    }
    return look;
}

}  // namespace

UiObject::UiObject(Kind kind) : kind_(kind) {}

UiObject::~UiObject() = default;

void UiObject::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
}

void UiObject::setSize(float width, float height) {
    // Clamped before the comparison, so a width of -5 on an object already 0 wide is no change.
    // The new size is stored before the hook and the listeners run: a handler that sets the same
    // size again returns at once instead of recursing.
    width = std::max(width, 0.0f);
    height = std::max(height, 0.0f);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    handleSizeChanged();
    if (hasListener(events::kSizeChanged)) emit(events::kSizeChanged);
}

void UiObject::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void UiObject::setPivot(float px, float py, bool asAnchor) {
    pivotX_ = px;
    pivotY_ = py;
    pivotAsAnchor_ = asAnchor;
}

void UiObject::center() {
    Vec2 area;
    if (parent_)
        area = parent_->size();
    else if (auto* ui = Ui::current())
        area = ui->root().size();
    // With the pivot as anchor the position names the pivot, so its offset is added back. An
    // object 100 wide in a parent 750 wide gets x = 325, or 375 with a pivot of 0.5 as anchor. The
    // scale is not counted.
    const float ox = pivotAsAnchor_ ? pivotX_ * width_ : 0;
    const float oy = pivotAsAnchor_ ? pivotY_ * height_ : 0;
    setPosition((area.x - width_) / 2 + ox, (area.y - height_) / 2 + oy);
}

void UiObject::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void UiObject::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    handleVisibleChanged();
}

void UiObject::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Both setters share one grey flag, so enabling an object also ends a grey that was set
    // through setGrayed().
    setGrayed(!enabled);
}

void UiObject::setGrayed(bool grayed) {
    if (grayed_ == grayed) return;
    grayed_ = grayed;
    handleGrayedChanged();
}

int UiObject::sortingOrder() const {
    // The flag tells an order set to 0 from one never set: the first stays 0, the second follows
    // the parent.
    if (sortingOrderSet_ || !parent_) return sortingOrder_;
    return parent_->childSortingOrder();
}

void UiObject::setSortingOrder(int order) {
    sortingOrder_ = order;
    sortingOrderSet_ = true;
}

Root* UiObject::root() const {
    const UiObject* o = this;
    while (o->parent_) o = o->parent_;
    // Only a tree whose top is a Root is on stage; the kind test spares the dynamic_cast for a
    // detached object of another kind.
    if (o->kind_ != Kind::Component) return nullptr;
    return const_cast<Root*>(dynamic_cast<const Root*>(o));
}

Group* UiObject::group() const {
    return group_.get();
}

void UiObject::setGroup(Group* group) {
    group_ = runtime::Weak<Group>(group);
    hasGroup_ = group != nullptr;
}

bool UiObject::displayed() const {
    for (const UiObject* o = this; o; o = o->parent_)
        if (!o->shownInParent()) return false;
    return true;
}

bool UiObject::shownInParent() const {
    if (!visible_ || !gearVisible_) return false;
    // The flag spares the weak lookup for objects without a group. A group that has been destroyed
    // counts as none, so it no longer hides its members.
    const Group* g = hasGroup_ ? group_.get() : nullptr;
    return !g || g->displayed();
}

// Transforms: a point of this object maps to its parent's content as
//   origin + pivot + rotate((p - pivot) * scale), with origin the top-left corner.
Vec2 UiObject::localToParent(Vec2 p) const {
    const float px = pivotX_ * width_;
    const float py = pivotY_ * height_;
    const float ox = pivotAsAnchor_ ? x_ - px : x_;
    const float oy = pivotAsAnchor_ ? y_ - py : y_;
    // Take an object at (100, 50), 40 by 20, with pivot (0.5, 0.5) not used as anchor, turned by
    // 90 degrees. Its point (40, 10) lies (20, 0) from the pivot, turns to (0, 20) and lands at
    // (120, 80). With the pivot as anchor it lands at (100, 70).
    float dx = (p.x - px) * scaleX_;
    float dy = (p.y - py) * scaleY_;
    if (rotation_ != 0) {
        const float a = rotation_ * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        // The new x waits in rx because the next line still needs the old dx.
        const float rx = dx * c - dy * s;
        dy = dx * s + dy * c;
        dx = rx;
    }
    Vec2 r{ox + px + dx, oy + py + dy};
    // The offset moves the point from the parent's content into the parent's own coordinates,
    // which is what the parent's localToParent() takes for the next step up.
    if (parent_) {
        const Vec2 offset = parent_->contentOffset();
        r.x += offset.x;
        r.y += offset.y;
    }
    return r;
}

// Undoes localToParent() step by step in reverse order: content offset, origin and pivot,
// rotation, then scale. A change to either method has to be mirrored in the other.
Vec2 UiObject::parentToLocal(Vec2 p) const {
    if (parent_) {
        const Vec2 offset = parent_->contentOffset();
        p.x -= offset.x;
        p.y -= offset.y;
    }
    const float px = pivotX_ * width_;
    const float py = pivotY_ * height_;
    const float ox = pivotAsAnchor_ ? x_ - px : x_;
    const float oy = pivotAsAnchor_ ? y_ - py : y_;
    const float sx = scaleX_ == 0 ? 1e-6f : scaleX_;
    const float sy = scaleY_ == 0 ? 1e-6f : scaleY_;
    float dx = p.x - ox - px;
    float dy = p.y - oy - py;
    if (rotation_ != 0) {
        const float a = rotation_ * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        // The signs of the sine terms are swapped against localToParent(), which turns by the
        // opposite angle.
        const float rx = dx * c + dy * s;
        dy = -dx * s + dy * c;
        dx = rx;
    }
    return {dx / sx + px, dy / sy + py};
}

Vec2 UiObject::localToGlobal(Vec2 p) const {
    // The top object's own transform is included here, whereas localToRoot() stops below it; that
    // one step is the difference between screen pixels and design units.
    for (const UiObject* o = this; o; o = o->parent_) p = o->localToParent(p);
    return p;
}

Vec2 UiObject::globalToLocal(Vec2 p) const {
    // The parents are reached from the bottom up, but the inverse has to start at the top, as each
    // parentToLocal() needs a point already in its parent's coordinates.
    std::vector<const UiObject*> chain;
    for (const UiObject* o = this; o; o = o->parent_) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->parentToLocal(p);
    return p;
}

Vec2 UiObject::localToRoot(Vec2 p) const {
    // For an object without a parent the loop does not run and the point comes back unchanged; in
    // a detached tree the result is relative to the top object.
    for (const UiObject* o = this; o && o->parent_; o = o->parent_) p = o->localToParent(p);
    return p;
}

Vec2 UiObject::rootToLocal(Vec2 p) const {
    std::vector<const UiObject*> chain;
    for (const UiObject* o = this; o && o->parent_; o = o->parent_) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->parentToLocal(p);
    return p;
}

Rect UiObject::boundsInRoot() const {
    // All four corners are needed because rotation or a negative scale can make any of them the
    // outermost. A square of side 100 turned by 45 degrees gives a box about 141 wide.
    const Vec2 corners[] = {localToRoot({0, 0}), localToRoot({width_, 0}), localToRoot({0, height_}),
                            localToRoot({width_, height_})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

EventListener& UiObject::on(std::string_view name) {
    for (auto& l : listeners_)
        if (l->name == name) return l->listener;
    // Each entry is allocated on its own, so a reference returned earlier stays valid when the
    // vector grows.
    listeners_.push_back(std::make_unique<NamedListener>(NamedListener{std::string(name), {}}));
    return listeners_.back()->listener;
}

bool UiObject::hasListener(std::string_view name) const {
    // An entry may exist without handlers, since on() creates it at the first request, so finding
    // the name is not enough.
    for (const auto& l : listeners_)
        if (l->name == name) return !l->listener.empty();
    return false;
}

bool UiObject::emit(std::string_view name, std::any data) {
    EventContext context;
    context.type = name;
    context.initiator = this;
    context.data = std::move(data);
    dispatch(name, context);
    return context.defaultPrevented;
}

void UiObject::dispatch(std::string_view name, EventContext& context) {
    for (auto& l : listeners_) {
        if (l->name != name) continue;
        context.sender = this;
        EventListener listener = l->listener;  // shares the handlers: safe if this object goes
        listener.call(context);
        // Names are unique in the list, so nothing is left to find. The return must follow the
        // call directly: a handler may have added to the list or destroyed this object, and the
        // loop must not touch it again.
        return;
    }
}

void UiObject::clearListeners() {
    // The entries stay and only their handlers go, which keeps references from on() valid.
    for (auto& l : listeners_) l->listener.clear();
}

UiObject* UiObject::hitTest(Vec2 p) {
    if (!touchable_ || !visible_ || !gearVisible_ || !enabled_) return nullptr;
    // The far edges are excluded: at a width of 100, x = 0 hits and x = 100 does not, so of two
    // objects side by side only one takes a point on the shared edge.
    if (p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_) return this;
    return nullptr;
}

Tweener& UiObject::tweenMove(Vec2 to, double duration) {
    // This and the other tween methods need a live UI; Ui::get() throws std::logic_error without
    // one.
    return Ui::get().tweens().move(*this, to, duration);
}
Tweener& UiObject::tweenScale(Vec2 to, double duration) {
    return Ui::get().tweens().scale(*this, to, duration);
}
Tweener& UiObject::tweenFade(float to, double duration) {
    return Ui::get().tweens().fade(*this, to, duration);
}
Tweener& UiObject::tweenResize(Vec2 to, double duration) {
    return Ui::get().tweens().resize(*this, to, duration);
}

void UiObject::notifyStageTree(bool added) {
    if (added) {
        handleAddedToStage();
        if (hasListener(events::kAddedToStage)) emit(events::kAddedToStage);
    } else {
        handleRemovedFromStage();
        if (hasListener(events::kRemovedFromStage)) emit(events::kRemovedFromStage);
    }
}

void UiObject::dispose() {
    if (isDestroyed()) return;
    // The parent raises its disposing_ flag before it goes through its children. A child that sees
    // it sends no second stage notice and does not leave the parent's list, which would change the
    // list under the parent's loop.
    const bool inDisposingParent = parent_ && parent_->disposing_;
    // The top of a disposed tree tells the whole tree once.
    if (!inDisposingParent && onStage()) notifyStageTree(false);
    disposing_ = true;
    if (auto* component = dynamic_cast<Component*>(this))
        for (auto& child : component->children_) child->dispose();  // they stay owned until freed
    markDestroyed();
    clearListeners();
    if (parent_ && !inDisposingParent) {
        auto self = parent_->takeChild(*this);
        ui::retire(std::move(self));  // last: without a UI this frees the object
    }
}

void UiObject::setDisplayGears(std::vector<DisplayGear> gears) {
    gears_ = std::move(gears);
    applyGear();
}

void UiObject::applyGear() {
    bool shown = true;
    if (parent_) {
        // Every gear has to contain its controller's page; one whose controller the parent lacks
        // is passed over. With pages 0 and 1 of one controller and page 2 of another, selections 1
        // and 2 show the object, 1 and 0 hide it.
        for (const auto& gear : gears_)
            if (auto* c = parent_->getController(gear.controller))
                shown = shown && std::find(gear.pages.begin(), gear.pages.end(), c->selectedIndex()) !=
                                     gear.pages.end();
    }
    // Kept apart from visible_, so a page change does not overwrite what setVisible() chose.
    if (shown != gearVisible_) {
        gearVisible_ = shown;
        handleVisibleChanged();
    }
    if (parent_ && positionGear_) {
        if (auto* c = parent_->getController(positionGear_->controller)) {
            const int page = c->selectedIndex();
            // No designed position is kept: going from a page with a place to one without leaves
            // the object at the last place set.
            if (page >= 0 && page < static_cast<int>(positionGear_->xy.size()))
                if (const auto& at = positionGear_->xy[page]) setPosition(at->x, at->y);
        }
    }
    if (parent_ && !lookGears_.empty()) applyLookGears();
}

namespace {

// The fields some look of the list sets, each holding a placeholder.
UiObject::Look fieldsOf(const std::vector<UiObject::Look>& looks) {
    // Only the presence of a field matters. Looks with an alpha on page 0 and a colour on page 1
    // give both fields, so the gear governs both on each of its pages.
    UiObject::Look fields;
    for (const auto& l : looks) {
        if (l.color) fields.color = Color{};
        if (l.alpha) fields.alpha = 0.f;
        if (l.text) fields.text = std::string();
        if (l.url) fields.url = std::string();
    }
    return fields;
}

template <class T>
void takeField(std::optional<T>& out, const std::optional<T>& field, const std::optional<T>& page,
               const std::optional<T>& design) {
    // A field the gear sets on no page keeps what earlier gears gave it. Otherwise the page's
    // value or the designed one replaces it, so the later of two gears on one field wins. With a
    // designed alpha of 1 and 0.5 on page 0 only, page 0 gives 0.5 and page 1 gives 1.
    if (field) out = page ? page : design;
}

}  // namespace

void UiObject::applyLookGears() {
    // The designed look must be read before the first showLook(), or it would record a page's
    // values as the design. It holds just the fields some gear sets. A value set from outside on
    // such a field is replaced the next time the gears apply.
    if (!designLook_) {
        Look every;
        for (const auto& gear : lookGears_) {
            const Look f = fieldsOf(gear.looks);
            if (f.color) every.color = f.color;
            if (f.alpha) every.alpha = f.alpha;
            if (f.text) every.text = f.text;
            if (f.url) every.url = f.url;
        }
        designLook_ = currentLook(every);
    }
    Look shown = *designLook_;
    for (const auto& gear : lookGears_) {
        // Callers must have tested parent_, which is used here without a check.
        const auto* c = parent_->getController(gear.controller);
        if (!c) {
            runtime::Log::warning("gearLook: no controller " + gear.controller, name_);
            continue;
        }
        const int page = c->selectedIndex();
        // An empty look serves a negative page or one past the list: each field the gear governs
        // then falls back to the designed value.
        const Look none;
        const Look& look = page >= 0 && page < static_cast<int>(gear.looks.size()) ? gear.looks[page] : none;
        const Look f = fieldsOf(gear.looks);
        takeField(shown.color, f.color, look.color, designLook_->color);
        takeField(shown.alpha, f.alpha, look.alpha, designLook_->alpha);
        takeField(shown.text, f.text, look.text, designLook_->text);
        takeField(shown.url, f.url, look.url, designLook_->url);
    }
    showLook(shown);
}

void UiObject::applyLanguage() {
    // Rewriting the stored texts first lets the look gears run as usual, without knowing about
    // captions.
    for (auto& gear : lookGears_)
        for (std::size_t i = 0; i < gear.captions.size() && i < gear.looks.size(); ++i)
            if (gear.captions[i]) gear.looks[i].text = inLanguage(*gear.captions[i], name_ + " gearLook");
    if (parent_ && !lookGears_.empty()) applyLookGears();
}

std::string UiObject::inLanguage(const Caption& caption, std::string_view owner) {
    auto* ui = Ui::current();
    return caption.text(ui ? std::string_view(ui->language()) : std::string_view(), owner);
}

void UiObject::showsCaption() {
    // The flag keeps the object from entering the UI's list twice, which would repeat
    // applyLanguage() at each switch.
    if (showsCaption_) return;
    showsCaption_ = true;
    if (auto* ui = Ui::current()) ui->addCaptioned(*this);
}

void UiObject::setDesignedText(const std::string& text) {
    // Before the gears first apply there is nothing to update, as the designed look will then be
    // read from the object itself.
    if (designLook_ && designLook_->text) designLook_->text = text;
}

bool UiObject::gearedTo(std::string_view controller) const {
    return std::any_of(gears_.begin(), gears_.end(),
                       [&](const auto& g) { return g.controller == controller; }) ||
           (positionGear_ && positionGear_->controller == controller) ||
           std::any_of(lookGears_.begin(), lookGears_.end(),
                       [&](const auto& g) { return g.controller == controller; });
}

UiObject::Look UiObject::currentLook(const Look& which) const {
    Look now;
    // Fields that were not asked for stay empty, so showLook() later leaves them alone.
    if (which.alpha) now.alpha = alpha_;
    return now;
}

void UiObject::showLook(const Look& look) {
    if (look.alpha) setAlpha(*look.alpha);
}

void UiObject::setup(const nlohmann::json& desc) {
    if (auto it = desc.find("name"); it != desc.end() && it->is_string()) name_ = it->get<std::string>();
    const Vec2 xy = readVec2(desc, "xy", {x_, y_});
    const Vec2 size = readVec2(desc, "size", {width_, height_});
    const Vec2 scale = readVec2(desc, "scale", {scaleX_, scaleY_});
    const Vec2 pivot = readVec2(desc, "pivot", {pivotX_, pivotY_});
    // value() throws for a field of the wrong type, here and below, unlike the pairs above, which
    // fall back.
    setRotation(desc.value("rotation", rotation_));
    setSize(size.x, size.y);
    initialSize_ = size;
    setScale(scale.x, scale.y);
    setPivot(pivot.x, pivot.y, desc.value("anchor", pivotAsAnchor_));
    setPosition(xy.x, xy.y);
    setAlpha(desc.value("alpha", alpha_));
    setVisible(desc.value("visible", visible_));
    setTouchable(desc.value("touchable", touchable_));
    setGrayed(desc.value("grayed", grayed_));
    // This has to follow setGrayed(): data with grayed false and enabled false ends up grey, while
    // the other order would clear the grey again.
    if (!desc.value("enabled", true)) setEnabled(false);
    // The gears are only stored here, because the controllers they name belong to a parent the
    // object has not joined yet. Data without the key keeps the gears already set.
    if (auto it = desc.find("gear"); it != desc.end()) {
        // One gear, or a list of them that must all hold.
        const auto list = it->is_array() ? *it : nlohmann::json::array({*it});
        gears_.clear();
        for (const auto& g : list) {
            if (!g.is_object()) continue;
            DisplayGear gear;
            gear.controller = g.value("controller", std::string());
            if (auto pages = g.find("pages"); pages != g.end() && pages->is_array())
                for (const auto& p : *pages)
                    if (p.is_number_integer()) gear.pages.push_back(p.get<int>());
            // A gear left without pages matches no selection, so it hides the object whenever the
            // parent has its controller.
            gears_.push_back(std::move(gear));
        }
    }
    if (auto it = desc.find("gearXY"); it != desc.end() && it->is_object()) {
        PositionGear gear;
        gear.controller = it->value("controller", std::string());
        if (auto xy = it->find("xy"); xy != it->end() && xy->is_array())
            for (const auto& p : *xy) {
                // A page whose place is no pair keeps the object where it is, the pages after it theirs.
                gear.xy.push_back(vec2Of(p));
                if (!gear.xy.back())
                    runtime::Log::warning(
                        "gearXY: page " + std::to_string(gear.xy.size() - 1) + " has no place " + p.dump(),
                        name_);
            }
        positionGear_ = std::move(gear);
    }
    if (auto it = desc.find("gearLook"); it != desc.end()) {
        // One gear, or a list of them, each for its own controller.
        const auto list = it->is_array() ? *it : nlohmann::json::array({*it});
        lookGears_.clear();
        // A designed look taken for earlier gears may lack the fields of the new ones, so it is
        // read again at the next apply.
        designLook_.reset();
        for (const auto& g : list) {
            if (!g.is_object()) {
                runtime::Log::warning("gearLook: not a gear " + g.dump(), name_);
                continue;
            }
            LookGear gear;
            gear.controller = g.value("controller", std::string());
            if (auto looks = g.find("looks"); looks != g.end() && looks->is_array())
                for (const auto& l : *looks) {
                    // Declared anew for each page, so a caption cannot carry over to the next one.
                    std::optional<Caption> caption;
                    gear.looks.push_back(lookOf(l, name_, caption));
                    if (caption) showsCaption();
                    // Pushed even when empty, which keeps captions and looks in step;
                    // applyLanguage() pairs them by index.
                    gear.captions.push_back(std::move(caption));
                }
            lookGears_.push_back(std::move(gear));
        }
    }
}

void retire(std::unique_ptr<UiObject> object) {
    // The parameter owns the object, so leaving without moving it on destroys it here.
    if (!object) return;
    if (auto* ui = Ui::current()) ui->retire(std::move(object));
    // Without a UI nothing can be running inside the object: it goes at once.
}

}  // namespace engine::ui
