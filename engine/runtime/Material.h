// Shaders by name and materials: how a renderer draws (its shader, a texture offset and named float
// properties). A material is an asset: a material file is JSON,
//   {"shader": "Unlit/Texture", "mainTextureOffset": [x, y], "floats": {"_Cutoff": 0.5}}.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/runtime/Input.h"

namespace engine::runtime {

class Shader {
  public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // The shader of that name among those the engine knows (the built-in ones and those added);
    // none for an unknown name.
    static std::shared_ptr<const Shader> find(std::string_view name);
    // Makes a shader known by name; the one already known under that name when there is one.
    static std::shared_ptr<const Shader> add(std::string name);

  private:
    std::string name_;
};

class Material : public assets::Asset {
  public:
    static constexpr std::string_view kDefaultShader = "Standard";

    explicit Material(std::string name = "Material", std::shared_ptr<const Shader> shader = nullptr);
    // A material from its file; none (logged) when the text is not one or names an unknown shader.
    static std::shared_ptr<Material> parse(std::string name, std::string_view json);

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<const Shader> shader) {
        if (shader) shader_ = std::move(shader);
    }
    // The shader found by name. An unknown name keeps the current shader, is logged, and gives false.
    bool setShader(std::string_view shaderName);

    Vec2 mainTextureOffset;
    std::map<std::string, float, std::less<>> floats;

    void release() override {
        released_ = true;
        floats.clear();
    }

  private:
    std::shared_ptr<const Shader> shader_;
};

}  // namespace engine::runtime
