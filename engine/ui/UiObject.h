#pragma once

#include <any>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/ui/Caption.h"
#include "engine/ui/Events.h"
#include "engine/ui/Types.h"

namespace engine::ui {

class Component;
class Group;
class Root;
class Tweener;

// A conversion to a kind or class the object is not.
class InvalidCast : public std::bad_cast {
  public:
    InvalidCast(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// Base of every object of the toolkit: geometry, appearance, state, events. A parent component owns
// its children; dispose() takes an object out of its tree and frees it after the current frame.
// Main thread only.
class UiObject : public runtime::Object {
  public:
    explicit UiObject(Kind kind);
    ~UiObject() override;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The package item this object was built from ("ui://" + package id + item id), if any.
    const std::string& resourceUrl() const { return resourceUrl_; }

    // Geometry, in the parent's coordinates. With a pivot used as anchor the position is the pivot's.
    float x() const { return x_; }
    float y() const { return y_; }
    Vec2 position() const { return {x_, y_}; }
    void setX(float x) { setPosition(x, y_); }
    void setY(float y) { setPosition(x_, y); }
    void setPosition(float x, float y);
    float width() const { return width_; }
    float height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    void setWidth(float w) { setSize(w, height_); }
    void setHeight(float h) { setSize(width_, h); }
    void setSize(float width, float height);
    // The size the object was designed with.
    Vec2 initialSize() const { return initialSize_; }
    Vec2 scale() const { return {scaleX_, scaleY_}; }
    void setScale(float sx, float sy);
    // In degrees about the pivot, clockwise on the screen (y grows downwards): 90 turns the x axis
    // onto the y axis. The engine has no other rotation.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 pivot() const { return {pivotX_, pivotY_}; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    void setPivot(float px, float py, bool asAnchor = false);
    // Centres the object in its parent (or the root when it has none).
    void center();

    // Appearance and state.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    // A disabled object is greyed and takes no touches.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool grayed() const { return grayed_; }
    void setGrayed(bool grayed);
    const ColorFilter& filter() const { return filter_; }
    void setFilter(const ColorFilter& filter) { filter_ = filter; }
    // The order among its siblings' (higher draws above); one that sets none takes its parent's
    // default order of children (0 unless the parent names one).
    int sortingOrder() const;
    void setSortingOrder(int order);

    // Free slot for the owner's data.
    std::any& data() { return data_; }
    const std::any& data() const { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

    // Tree.
    Component* parent() const { return parent_; }
    Root* root() const;
    bool onStage() const { return root() != nullptr; }
    // The group this object belongs to (a group hides its members with itself).
    Group* group() const;
    void setGroup(Group* group);
    // Visible, with every group and ancestor and every controller page it depends on.
    bool displayed() const;
    // The same without the ancestors: shown when its parent is.
    bool shownInParent() const;

    // Dragging by touch, optionally kept inside `bounds` (root coordinates).
    bool draggable() const { return draggable_; }
    void setDraggable(bool draggable) { draggable_ = draggable; }
    const std::optional<Rect>& dragBounds() const { return dragBounds_; }
    void setDragBounds(std::optional<Rect> bounds) { dragBounds_ = bounds; }

    // Coordinates: local, global (screen pixels) and root (design units).
    Vec2 localToGlobal(Vec2 p) const;
    Vec2 globalToLocal(Vec2 p) const;
    Vec2 localToRoot(Vec2 p) const;
    Vec2 rootToLocal(Vec2 p) const;
    // A point of this object's parent's content from one of its own.
    Vec2 localToParent(Vec2 p) const;
    Vec2 parentToLocal(Vec2 p) const;
    Rect boundsInRoot() const;

    // Events by name; "onClick" and the others of `events`, or any custom name.
    EventListener& on(std::string_view name);
    bool hasListener(std::string_view name) const;
    EventListener& onClick() { return on(events::kClick); }
    EventListener& onTouchBegin() { return on(events::kTouchBegin); }
    EventListener& onTouchMove() { return on(events::kTouchMove); }
    EventListener& onTouchEnd() { return on(events::kTouchEnd); }
    EventListener& onSizeChanged() { return on(events::kSizeChanged); }
    // Calls the listeners of `name` on this object only; true when the default was prevented.
    bool emit(std::string_view name, std::any data = {});
    void dispatch(std::string_view name, EventContext& context);
    // Removes every handler of every event.
    void clearListeners();

    // The deepest touchable, displayed object under `p` (local coordinates), or null.
    virtual UiObject* hitTest(Vec2 p);

    // Tweens of this object's properties on the current UI; they end with the object.
    Tweener& tweenMove(Vec2 to, double duration);
    Tweener& tweenScale(Vec2 to, double duration);
    Tweener& tweenFade(float to, double duration);
    Tweener& tweenResize(Vec2 to, double duration);

    // Leaves the tree (raising "onRemovedFromStage" when on stage) and is freed after the frame.
    // Disposing a component disposes every object below it, each through its own dispose().
    // Overrides release what they hold, then call the base.
    virtual void dispose();
    bool disposed() const { return isDestroyed(); }

    // Checked conversions.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }
    // Throws InvalidCast when the object is not a T.
    template <class T>
    T& cast() {
        if (auto* t = dynamic_cast<T*>(this)) return *t;
        throw InvalidCast("cannot convert \"" + name_ + "\" (" + std::string(toString(kind_)) + ") to " +
                          typeid(T).name());
    }

    // Building from package data: setup() reads the object's own fields before it joins its parent;
    // onConstructed() is the class's hook, run last, when the whole object (children included) exists.
    virtual void setup(const nlohmann::json& desc);
    virtual void onConstructed() {}
    void setResourceUrl(std::string url) { resourceUrl_ = std::move(url); }

    // The controller pages that show this object (from package data): it shows while every gear's
    // controller is on one of the gear's pages; none, always.
    struct DisplayGear {
        std::string controller;
        std::vector<int> pages;
    };
    const std::vector<DisplayGear>& displayGears() const { return gears_; }
    void setDisplayGears(std::vector<DisplayGear> gears);
    // The position on each page of a parent's controller (from package data): on page i the object
    // stands at `xy[i]`; on a page past the list, or whose place is none, it stays where it is.
    struct PositionGear {
        std::string controller;
        std::vector<std::optional<Vec2>> xy;
    };
    const std::optional<PositionGear>& positionGear() const { return positionGear_; }
    // What a page of a controller sets of the object's look; a field left empty is not set.
    struct Look {
        std::optional<Color> color;
        std::optional<float> alpha;
        std::optional<std::string> text;
        std::optional<std::string> url;
        friend bool operator==(const Look&, const Look&) = default;
    };
    // The look on each page of a parent's controller (from package data): on page i each field that
    // some look of the gear sets takes `looks[i]`'s value, or the designed one where that look (or a
    // page past the list) lacks it.
    struct LookGear {
        std::string controller;
        std::vector<Look> looks;
        // The texts given per language, by page; a page whose text is none of them holds none.
        std::vector<std::optional<Caption>> captions;
    };
    const std::vector<LookGear>& lookGears() const { return lookGears_; }
    // True when any gear of the object follows the named controller.
    bool gearedTo(std::string_view controller) const;
    // Re-evaluates the display, position and look gears against the parent's controllers.
    void applyGear();
    // Shows the captions of the object's package data in the UI's language (Ui::setLanguage).
    virtual void applyLanguage();
    // A caption's text in the UI's language.
    static std::string inLanguage(const Caption& caption, std::string_view owner);

  protected:
    // Marks the object as one showing a caption, once: it follows the switches of the language.
    void showsCaption();
    // Sets the designed text that the look gears go back to where a page sets none.
    void setDesignedText(const std::string& text);

    // The current value of each field `which` sets, and setting the fields `look` sets: alpha here,
    // the rest in the kinds that have a colour, a text or a picture.
    virtual Look currentLook(const Look& which) const;
    virtual void showLook(const Look& look);

    virtual void handleSizeChanged() {}
    virtual void handleVisibleChanged() {}
    virtual void handleGrayedChanged() {}
    virtual void handleAddedToStage() {}
    virtual void handleRemovedFromStage() {}

  private:
    friend class Component;
    friend class Group;
    friend class Root;

    void setParent(Component* parent) { parent_ = parent; }
    void applyLookGears();
    // Stage notifications of this object and everything below it.
    virtual void notifyStageTree(bool added);

    Kind kind_;
    std::string name_;
    std::string resourceUrl_;
    float x_ = 0, y_ = 0;
    float width_ = 0, height_ = 0;
    Vec2 initialSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float pivotX_ = 0, pivotY_ = 0;
    bool pivotAsAnchor_ = false;
    float alpha_ = 1;
    bool visible_ = true;
    bool gearVisible_ = true;
    bool touchable_ = true;
    bool enabled_ = true;
    bool grayed_ = false;
    bool draggable_ = false;
    bool disposing_ = false;
    int sortingOrder_ = 0;
    bool sortingOrderSet_ = false;
    ColorFilter filter_;
    std::optional<Rect> dragBounds_;
    std::vector<DisplayGear> gears_;
    std::optional<PositionGear> positionGear_;
    std::vector<LookGear> lookGears_;
    std::optional<Look> designLook_;  // taken when the look gears first apply
    bool showsCaption_ = false;
    std::any data_;
    Component* parent_ = nullptr;
    runtime::Weak<Group> group_;
    bool hasGroup_ = false;
    struct NamedListener {
        std::string name;
        EventListener listener;
    };
    std::vector<std::unique_ptr<NamedListener>> listeners_;
};

// Holds an object until the end of the current frame of the UI (or until the UI goes).
void retire(std::unique_ptr<UiObject> object);

}  // namespace engine::ui
