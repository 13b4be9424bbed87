#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Component.h"

namespace engine::ui {

enum class ListLayout { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };
enum class ListSelection { Single, Multiple, None };
enum class ListRenderOrder { Ascent, Descent, Arch };

// Rows of items made from a default item. A plain list holds one object per item; a virtual list
// holds objects only for the items in view and renders them again as they are recycled.
// Clicking an item raises "onClickItem" with the item object (UiObject*) as data.
class List : public Component {
  public:
    using ItemRenderer = std::function<void(int index, UiObject& item)>;
    using ItemProvider = std::function<std::string(int index)>;

    List() : List(Kind::List) {}
    ~List() override;

    // URL of the item objects ("ui://..."), and an optional URL per index.
    const std::string& defaultItem() const { return defaultItem_; }
    void setDefaultItem(std::string url) { defaultItem_ = std::move(url); }
    void setItemProvider(ItemProvider provider) { provider_ = std::move(provider); }
    // Replaces the renderer; it is called for an index whenever its object is (re)drawn.
    void setItemRenderer(ItemRenderer renderer) { renderer_ = std::move(renderer); }
    const ItemRenderer& itemRenderer() const { return renderer_; }

    int numItems() const;
    // Plain: makes exactly `count` item objects (from the pool) and renders each in index order before
    // returning. Virtual: renders the items in view; refused (logged) without a renderer.
    void setNumItems(int count);

    bool isVirtual() const { return virtual_; }
    // Switches to virtual items for good; needs scrolling and a default item (refused otherwise).
    void setVirtual();

    ListLayout layout() const { return layout_; }
    void setLayout(ListLayout layout);
    float lineGap() const { return lineGap_; }
    float columnGap() const { return columnGap_; }
    void setGaps(float lineGap, float columnGap);
    ListRenderOrder renderOrder() const { return renderOrder_; }
    void setRenderOrder(ListRenderOrder order, int apexIndex = 0);
    int apexIndex() const { return apex_; }
    std::vector<UiObject*> drawOrder() const override;

    // Item objects from the list's pool of reusable objects.
    UiObject* addItemFromPool(const std::string& url = {});
    UiObject* getFromPool(const std::string& url = {});
    void returnToPool(std::unique_ptr<UiObject> object);
    void removeChildToPool(UiObject& child);
    void removeChildrenToPool();
    std::size_t poolSize() const;

    // Selection (by item index).
    ListSelection selectionMode() const { return selectionMode_; }
    void setSelectionMode(ListSelection mode) { selectionMode_ = mode; }
    int selectedIndex() const;
    void setSelectedIndex(int index);
    void addSelection(int index, bool scrollItToView = false);
    void removeSelection(int index);
    void clearSelection();
    std::vector<int> selection() const { return selection_; }
    // With a key for each item (its identity, say an id), the selection follows its items: when the
    // items are set again (`setNumItems`), the ones selected are those whose keys were, wherever they
    // now stand; an item that left takes its selection with it. Without one the selection stays on
    // its indexes.
    void setItemKey(std::function<std::string(int index)> key);

    // Sizes the list to show its first `itemCount` items (at least `minSize` along its layout).
    void resizeToFit(int itemCount = 1 << 30, float minSize = 0);
    // Scrolls item `index` into view.
    void scrollToView(int index, bool animated = false, bool setFirst = false);
    // Whether a clicked item is scrolled into view (on by default).
    bool scrollItemToViewOnClick() const { return scrollItemToViewOnClick_; }
    void setScrollItemToViewOnClick(bool on) { scrollItemToViewOnClick_ = on; }
    // Mapping between child indexes and item indexes (they differ in virtual lists).
    int childIndexToItemIndex(int childIndex) const;
    int itemIndexToChildIndex(int itemIndex) const;
    // The item object showing `index`, if it exists.
    UiObject* itemObject(int index) const;
    EventListener& onClickItem() { return on(events::kClickItem); }

    // Draws the items in view again (virtual lists).
    void refreshVirtualList();

    void setup(const nlohmann::json& desc) override;
    void dispose() override;

  protected:
    explicit List(Kind kind) : Component(kind) {}
    void handleScroll() override;
    void handleSizeChanged() override;
    void handleItemClick(UiObject& item);

  private:
    std::string urlFor(int index) const;
    std::unique_ptr<UiObject> make(const std::string& url);
    void layoutPlain();
    Vec2 itemSize();
    int itemsPerLine();
    Rect virtualRect(int index);
    void updateSelectionLook();
    // Notes the keys of the selected items; moves the selection to the items of those keys.
    void keepSelectedKeys();
    void followSelectedKeys(int count);

    std::string defaultItem_;
    ItemProvider provider_;
    ItemRenderer renderer_;
    bool virtual_ = false;
    int virtualCount_ = 0;
    std::vector<std::pair<int, UiObject*>> shown_;  // virtual: item index of each child
    std::optional<Vec2> itemSize_;
    ListLayout layout_ = ListLayout::SingleColumn;
    float lineGap_ = 0;
    float columnGap_ = 0;
    ListRenderOrder renderOrder_ = ListRenderOrder::Ascent;
    int apex_ = 0;
    ListSelection selectionMode_ = ListSelection::Single;
    bool scrollItemToViewOnClick_ = true;
    std::vector<int> selection_;
    std::function<std::string(int)> itemKey_;
    std::vector<std::string> selectedKeys_;  // the keys of selection_, when itemKey_ is set
    std::map<std::string, std::vector<std::unique_ptr<UiObject>>> pool_;  // by item URL (id form)
    std::map<std::string, std::string, std::less<>> poolKeys_;            // either form to the id form
    bool refreshing_ = false;
};

}  // namespace engine::ui
