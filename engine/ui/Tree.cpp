/*
 * Flattens a hierarchy of nodes into the rows of a list. A change to a node climbs the parent
 * links to the tree, whose refresh() rebuilds the row table depth first and passes the new count
 * to the list. The item renderer then maps a row index back to its node through that table.
 */
#include "engine/ui/Tree.h"

namespace engine::ui {

void TreeNode::setExpanded(bool expanded) {
    if (!folder_ || expanded_ == expanded) return;
    expanded_ = expanded;
    changed();
}

int TreeNode::level() const {
    // A child of the root gets 0 and a grandchild 1.
    int level = -1;  // the tree's root node is not shown
    for (const TreeNode* n = parent_; n; n = n->parent_) ++level;
    return level;
}

TreeNode& TreeNode::addChild(std::unique_ptr<TreeNode> child) {
    child->parent_ = this;
    child->tree_ = tree_;
    // Must precede changed(), since the rebuild it triggers walks children_.
    children_.push_back(std::move(child));
    changed();
    return *children_.back();
}

void TreeNode::removeChildren() {
    children_.clear();
    changed();
}

void TreeNode::changed() {
    // Nodes added before they join a tree take it on when they join.
    Tree* tree = nullptr;
    for (TreeNode* n = this; n && !tree; n = n->parent_) tree = n->tree_;
    if (tree) tree->refresh();
}

Tree::Tree() : List(Kind::Tree), root_(std::make_unique<TreeNode>(true)) {
    root_->tree_ = this;
    root_->expanded_ = true;
    setItemRenderer([this](int index, UiObject& cell) {
        if (index < 0 || index >= rowCount()) return;
        TreeNode& node = *rows_[static_cast<std::size_t>(index)];
        node.cell_ = &cell;
        // The "indent" child is optional; at the default 30 pixels a level 2 node makes it 60
        // wide.
        if (auto* indentChild = cell.as<Component>() ? cell.as<Component>()->getChild("indent") : nullptr)
            indentChild->setWidth(indent_ * static_cast<float>(node.level()));
        if (nodeRenderer_) nodeRenderer_(node, cell);
    });
    clicks_ = onClickItem().add([this](EventContext& context) {
        auto* cell = std::any_cast<UiObject*>(context.data);
        TreeNode* node = cell ? nodeOf(*cell) : nullptr;
        if (node && node->isFolder() && clickToExpand_) node->setExpanded(!node->expanded());
    });
}

// Children follow their folder directly. A collapsed folder hides its whole subtree, yet folders
// inside it keep their own expanded flag.
void Tree::collect(TreeNode& node) {
    for (auto& child : node.children_) {
        rows_.push_back(child.get());
        if (child->folder_ && child->expanded_) collect(*child);
    }
}

void Tree::refresh() {
    for (TreeNode* n : rows_) n->cell_ = nullptr;
    rows_.clear();
    collect(*root_);
    // Comes after collect() because the renderer looks up rows_ by index.
    setNumItems(rowCount());
}

TreeNode* Tree::nodeOf(const UiObject& cell) const {
    for (TreeNode* n : rows_)
        if (n->cell_ == &cell) return n;
    return nullptr;
}

}  // namespace engine::ui
