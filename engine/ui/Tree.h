#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/List.h"

namespace engine::ui {

class Tree;

// One node of a tree: a folder (with children, expanded or not) or a leaf, with free data.
class TreeNode {
  public:
    explicit TreeNode(bool folder = false) : folder_(folder) {}

    bool isFolder() const { return folder_; }
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    std::any& data() { return data_; }
    void setData(std::any data) { data_ = std::move(data); }
    TreeNode* parent() const { return parent_; }
    int level() const;
    TreeNode& addChild(std::unique_ptr<TreeNode> child);
    void removeChildren();
    const std::vector<std::unique_ptr<TreeNode>>& children() const { return children_; }
    // The row object showing this node while it is in view.
    UiObject* cell() const { return cell_; }

  private:
    friend class Tree;
    void changed();

    bool folder_;
    bool expanded_ = false;
    std::any data_;
    TreeNode* parent_ = nullptr;
    Tree* tree_ = nullptr;
    std::vector<std::unique_ptr<TreeNode>> children_;
    UiObject* cell_ = nullptr;
};

// A list whose rows are the visible nodes of a tree; clicking a folder row expands or collapses it.
class Tree final : public List {
  public:
    using NodeRenderer = std::function<void(TreeNode& node, UiObject& cell)>;

    Tree();
    TreeNode& rootNode() { return *root_; }
    void setNodeRenderer(NodeRenderer renderer) { nodeRenderer_ = std::move(renderer); }
    // Indent per level, in pixels.
    float indent() const { return indent_; }
    void setIndent(float indent) { indent_ = indent; }
    bool clickToExpand() const { return clickToExpand_; }
    void setClickToExpand(bool on) { clickToExpand_ = on; }
    // The node shown by a row object.
    TreeNode* nodeOf(const UiObject& cell) const;
    // Rebuilds the rows from the nodes.
    void refresh();
    int rowCount() const { return static_cast<int>(rows_.size()); }

  private:
    friend class TreeNode;
    void collect(TreeNode& node);

    std::unique_ptr<TreeNode> root_;
    std::vector<TreeNode*> rows_;
    NodeRenderer nodeRenderer_;
    float indent_ = 30;
    bool clickToExpand_ = true;
    runtime::Subscription clicks_;
};

}  // namespace engine::ui
