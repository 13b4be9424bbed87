/*
 * Reads a JSON object template into a tree of nodes and copies that tree into the scene on demand.
 * Prefab::parse walks the text with readNode, and the first failure abandons the whole template,
 * so build can create objects, parent first, without checking the nodes again. Materials and clips
 * are made once, while parsing, and handed to the copies as shared pointers.
 */
#include "engine/runtime/Prefab.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Renderer.h"

namespace engine::runtime {

namespace {

// The root has depth 0, so a chain may be 33 objects long. The limit bounds the recursion of
// readNode, and with it that of build on a parsed tree.
constexpr int kMaxDepth = 32;

// A missing key gives the fallback and a malformed value gives nullopt, so the caller can tell an
// omitted vector from a wrong one.
std::optional<Vector3> vector3(const nlohmann::json& desc, const char* key, Vector3 fallback) {
    auto it = desc.find(key);
    if (it == desc.end()) return fallback;
    if (!it->is_array() || it->size() != 3) return std::nullopt;
    for (const auto& v : *it)
        if (!v.is_number()) return std::nullopt;
    return Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

bool readNode(const nlohmann::json& desc, Prefab::Node& node, const std::string& asset, int depth) {
    auto fail = [&](const std::string& why) {
        Log::error("object template: " + why, asset);
        return false;
    };
    if (depth > kMaxDepth) return fail("nested too deep");
    if (!desc.is_object() || !desc.contains("name") || !desc["name"].is_string())
        return fail("an object needs a name");
    node.name = desc["name"].get<std::string>();
    if (auto it = desc.find("layer"); it != desc.end()) {
        // A layer that is not a string takes the same path as an unknown name.
        const int layer = it->is_string() ? layerFromName(it->get<std::string>()) : -1;
        if (layer < 0) return fail("unknown layer");
        node.layer = layer;
    }
    auto position = vector3(desc, "position", {});
    auto scale = vector3(desc, "scale", {1, 1, 1});
    if (!position || !scale) return fail("position and scale are [x, y, z]");
    node.position = *position;
    node.scale = *scale;
    if (auto it = desc.find("renderer"); it != desc.end()) {
        node.hasRenderer = true;
        const auto materials = it->value("materials", nlohmann::json::array());
        if (!materials.is_array()) return fail("materials are a list");
        for (const auto& m : materials) {
            auto material = Material::parse(node.name, m.dump());
            if (!material) return false;
            node.materials.push_back(std::move(material));
        }
    }
    if (auto it = desc.find("animation"); it != desc.end()) {
        node.hasAnimation = true;
        node.clip = AnimationClip::parse(node.name, it->dump());
        if (!node.clip) return false;
    }
    if (auto it = desc.find("children"); it != desc.end()) {
        if (!it->is_array()) return fail("children are a list");
        for (const auto& c : *it) {
            // The child is added first and filled in place. The reference holds during the
            // recursion because deeper calls grow the child's own list, not this one.
            node.children.emplace_back();
            if (!readNode(c, node.children.back(), asset, depth + 1)) return false;
        }
    }
    return true;
}

GameObject& build(Engine& engine, const Prefab::Node& node, GameObject* parent) {
    GameObject& object = engine.createObject(node.name, parent);
    object.setLayer(node.layer);
    object.setLocalPosition(node.position);
    object.setLocalScale(node.scale);
    // The list is copied but its materials are shared: replacing an entry affects one object,
    // while changing a material shows in the other copies too.
    if (node.hasRenderer) object.addComponent<Renderer>().materials = node.materials;
    if (node.hasAnimation) object.addComponent<Animation>(node.clip);
    for (const auto& child : node.children) build(engine, child, &object);
    return object;
}

}  // namespace

std::shared_ptr<Prefab> Prefab::parse(std::string name, std::string_view json) {
    const auto desc = nlohmann::json::parse(json, nullptr, false);
    // With exceptions turned off, unparsable text yields a discarded value. That is not an object,
    // so readNode rejects and logs it.
    Node root;
    if (!readNode(desc, root, name, 0)) return nullptr;
    return std::make_shared<Prefab>(std::move(name), std::move(root));
}

GameObject* Prefab::instantiate(Engine& engine, GameObject* parent) const {
    // release() has emptied the tree, so building from it would give a single nameless object.
    if (released_) {
        Log::error("the object template was unloaded", name());
        return nullptr;
    }
    return &build(engine, root_, parent);
}

}  // namespace engine::runtime
