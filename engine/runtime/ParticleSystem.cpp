/*
 * Turns a JSON particle template into a root object with one child per emitter, each child
 * carrying a ParticleSystem component. The entries are first read into plain descriptions, and the
 * scene is touched once the whole list has proved valid. A bad entry therefore leaves no
 * half-built effect behind.
 */
#include "engine/runtime/ParticleSystem.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/Log.h"

namespace engine::runtime {

namespace {

struct SystemDesc {
    std::string name;
    ScalingMode mode = ScalingMode::Local;
    Vector3 scale{1, 1, 1};
};

// Fills `out` as it goes, so after a false result it may be partly written; the caller drops it.
bool readSystem(const nlohmann::json& j, SystemDesc& out) {
    if (!j.is_object()) return false;
    out.name = j.value("name", std::string("particles"));
    const std::string mode = j.value("scalingMode", std::string("local"));
    if (mode == "local")
        out.mode = ScalingMode::Local;
    else if (mode == "hierarchy")
        out.mode = ScalingMode::Hierarchy;
    else if (mode == "shape")
        out.mode = ScalingMode::Shape;
    else
        return false;
    if (j.contains("scale")) {
        const auto& s = j["scale"];
        // The size is tested before the elements, which keeps the indexing within the array.
        if (!s.is_array() || s.size() != 3 || !s[0].is_number() || !s[1].is_number() || !s[2].is_number())
            return false;
        out.scale = {s[0].get<float>(), s[1].get<float>(), s[2].get<float>()};
    }
    return true;
}

}  // namespace

GameObject* instantiateParticles(Engine& engine, std::string_view name, std::string_view json,
                                 GameObject* parent) {
    const auto doc = parseJson(json);
    std::vector<SystemDesc> systems;
    // The order of the tests matters: `doc` is const, so its "systems" key may be looked up only
    // once it is known to exist.
    bool valid = doc.is_object() && doc.contains("systems") && doc["systems"].is_array();
    if (valid) {
        for (const auto& j : doc["systems"]) {
            SystemDesc desc;
            if (!readSystem(j, desc)) {
                valid = false;
                break;
            }
            systems.push_back(std::move(desc));
        }
    }
    if (!valid) {
        Log::error("not a particle template", std::string(name));
        return nullptr;
    }
    // An empty "systems" list is valid and gives a root without children.
    GameObject& root = engine.createObject(std::string(name), parent);
    for (const auto& desc : systems) {
        auto& system = engine.createObject(desc.name, &root).addComponent<ParticleSystem>();
        system.scalingMode = desc.mode;
        system.localScale = desc.scale;
    }
    return &root;
}

}  // namespace engine::runtime
