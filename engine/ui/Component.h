#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Controller.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// A container: owns its children (drawn in child order, sorting order first), controllers,
// transitions and an optional scroll pane.
class Component : public UiObject {
  public:
    Component() : Component(Kind::Component) {}
    ~Component() override;

    // Children.
    UiObject& addChild(std::unique_ptr<UiObject> child);
    UiObject& addChildAt(std::unique_ptr<UiObject> child, int index);
    template <class T>
    T& add(std::unique_ptr<T> child) {
        return static_cast<T&>(addChild(std::move(child)));
    }
    // Takes a child out of the tree and hands it to the caller.
    std::unique_ptr<UiObject> removeChild(UiObject& child);
    std::unique_ptr<UiObject> removeChildAt(int index);
    // Disposes every child.
    void removeChildren();
    int numChildren() const { return static_cast<int>(children_.size()); }
    UiObject* getChildAt(int index) const;
    // The first direct child of that name, in child order.
    UiObject* getChild(std::string_view name) const;
    // A child by a dotted path of names ("panel.btn_ok"), each step a direct child.
    UiObject* getChildByPath(std::string_view path) const;
    int getChildIndex(const UiObject& child) const;
    void setChildIndex(UiObject& child, int index);
    const std::vector<std::unique_ptr<UiObject>>& children() const { return children_; }
    // Children in the order they are drawn (last on top).
    virtual std::vector<UiObject*> drawOrder() const;
    // The sorting order of the children that set none of their own (0 by default): a layer for what
    // is added loose beside the children that are placed by their sorting order.
    int childSortingOrder() const { return childSortingOrder_; }
    void setChildSortingOrder(int order) { childSortingOrder_ = order; }

    // Controllers and transitions, found by name (the first of that name).
    Controller& addController(std::unique_ptr<Controller> controller);
    Controller* getController(std::string_view name) const;
    const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
    Transition& addTransition(std::unique_ptr<Transition> transition);
    Transition* getTransition(std::string_view name) const;
    const std::vector<std::unique_ptr<Transition>>& transitions() const { return transitions_; }

    // Scrolling.
    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    ScrollPane& enableScrolling(ScrollType type);
    // Content bounds from the children.
    Vec2 contentBounds() const;
    // An opaque component takes touches on its empty area.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    // A hole in the component (own coordinates): touches inside it pass through the component and
    // everything in it to what lies below. None by default.
    const std::optional<Rect>& touchHole() const { return touchHole_; }
    void setTouchHole(std::optional<Rect> area) { touchHole_ = area; }

    // The offset of the content (the scroll position, negated).
    Vec2 contentOffset() const;

    // The mask: a scrolling component is masked by its view, others have none. Inverted, the mask
    // cuts its area out; it then lets through only what lies outside the view.
    std::optional<Mask> mask() const;
    bool maskInverted() const { return maskInverted_; }
    void setMaskInverted(bool inverted) { maskInverted_ = inverted; }
    // The nearest mask above an object (its parent's, else further up), in root coordinates.
    static std::optional<Mask> maskAbove(const UiObject& object);

    UiObject* hitTest(Vec2 p) override;
    void setup(const nlohmann::json& desc) override;

    // Called by a controller of this component after its page changed.
    virtual void handleControllerChanged(Controller& controller);
    // Called by the scroll pane after the position changed.
    virtual void handleScroll() {}

  protected:
    explicit Component(Kind kind) : UiObject(kind) {}
    void handleSizeChanged() override;
    void notifyStageTree(bool added) override;

  private:
    friend class UiObject;
    // Takes a child out without stage notifications.
    std::unique_ptr<UiObject> takeChild(UiObject& child);
    void attach(UiObject& child);

    std::vector<std::unique_ptr<UiObject>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    bool opaque_ = true;
    std::optional<Rect> touchHole_;
    bool maskInverted_ = false;
    int childSortingOrder_ = 0;
};

}  // namespace engine::ui
