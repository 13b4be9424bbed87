// Object templates (prefabs): an asset describing a tree of objects that instantiate() copies into
// the scene. A template file is JSON:
//   {"name": "fx", "layer": "Default", "position": [x, y, z], "scale": [x, y, z],
//    "renderer": {"materials": [{"shader": "Unlit/Texture"}]},
//    "animation": {"length": 1.5, "loop": true},
//    "children": [ ...objects of the same form... ]}
// Every key but "name" is optional. The materials and the clip belong to the template; its copies
// share them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/Animation.h"
#include "engine/runtime/Material.h"
#include "engine/runtime/Vector.h"

namespace engine::runtime {

class Engine;
class GameObject;

class Prefab : public assets::Asset {
  public:
    struct Node {
        std::string name;
        int layer = 0;
        Vector3 position;
        Vector3 scale{1, 1, 1};
        bool hasRenderer = false;
        std::vector<std::shared_ptr<Material>> materials;
        std::shared_ptr<AnimationClip> clip;
        bool hasAnimation = false;
        std::vector<Node> children;
    };

    Prefab(std::string name, Node root) : Asset(std::move(name)), root_(std::move(root)) {}
    // A template from its file; none (logged) when the text is not one.
    static std::shared_ptr<Prefab> parse(std::string name, std::string_view json);

    const Node& root() const { return root_; }
    // A copy of the template under `parent` (the top level without one); none once released.
    GameObject* instantiate(Engine& engine, GameObject* parent = nullptr) const;

    void release() override {
        released_ = true;
        root_ = Node{};
    }

  private:
    Node root_;
};

}  // namespace engine::runtime
