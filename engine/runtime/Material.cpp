/*
 * Keeps a process-wide table of shaders by name and builds materials that share them. Lookups and
 * additions take the table's mutex, while the shaders themselves are handed out as shared pointers
 * to const. Material::parse() reads a JSON description on top of a default-constructed material
 * and returns null when a checked field is wrong.
 */
#include "engine/runtime/Material.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/runtime/Log.h"

namespace engine::runtime {

namespace {

struct Shaders {
    std::mutex mutex;
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> byName;
};

Shaders& shaders() {
    // Filled once on first use and never deleted, so code running during static destruction can
    // still look shaders up.
    static Shaders* known = [] {
        auto* s = new Shaders();
        for (const char* name :
             {"Standard", "Unlit/Texture", "Unlit/Transparent", "Unlit/Color", "Sprites/Default",
              "UI/Default", "Spine/Skeleton", "Spine/SkeletonGraphic", "Spine/Skeleton Tint",
              "Particles/Additive", "Particles/Alpha Blended", "Mobile/Diffuse"})
            s->byName.emplace(name, std::make_shared<Shader>(name));
        return s;
    }();
    return *known;
}

}  // namespace

std::shared_ptr<const Shader> Shader::find(std::string_view name) {
    auto& s = shaders();
    std::lock_guard lock(s.mutex);
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second;
}

std::shared_ptr<const Shader> Shader::add(std::string name) {
    auto& s = shaders();
    std::lock_guard lock(s.mutex);
    // The key is a copy of the name, which is why it can still be moved into the shader below. The
    // null placeholder exists only while the lock is held, and adding a known name returns the
    // shader already there.
    auto [it, added] = s.byName.try_emplace(name, nullptr);
    if (added) it->second = std::make_shared<Shader>(std::move(name));
    return it->second;
}

Material::Material(std::string name, std::shared_ptr<const Shader> shader)
    : Asset(std::move(name)), shader_(shader ? std::move(shader) : Shader::find(kDefaultShader)) {}

bool Material::setShader(std::string_view shaderName) {
    // The lookup finishes before shader_ is touched, so an unknown name leaves the material as it
    // was.
    auto found = Shader::find(shaderName);
    if (!found) {
        Log::error("no shader \"" + std::string(shaderName) + "\"; the material keeps " +
                       (shader_ ? shader_->name() : std::string("none")),
                   name());
        return false;
    }
    shader_ = std::move(found);
    return true;
}

std::shared_ptr<Material> Material::parse(std::string name, std::string_view json) {
    const auto desc = nlohmann::json::parse(json, nullptr, false);
    // Text that fails to parse gives a discarded value, which is no object either, so this one
    // check covers both cases.
    if (!desc.is_object()) {
        Log::error("a material file is a JSON object", name);
        return nullptr;
    }
    auto material = std::make_shared<Material>(name);
    if (auto it = desc.find("shader"); it != desc.end()) {
        // An unknown shader rejects the whole file instead of leaving the material on its default.
        if (!it->is_string() || !material->setShader(it->get<std::string>())) return nullptr;
    }
    if (auto it = desc.find("mainTextureOffset"); it != desc.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            Log::error("mainTextureOffset is [x, y]", name);
            return nullptr;
        }
        material->mainTextureOffset = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    if (auto it = desc.find("floats"); it != desc.end() && it->is_object()) {
        // More lenient than the fields above: entries that are not numbers are skipped and the
        // rest still apply.
        for (const auto& [key, value] : it->items())
            if (value.is_number()) material->floats[key] = value.get<float>();
    }
    return material;
}

}  // namespace engine::runtime
