// How a surface is shaded: a shader kind, a colour, a main texture with offset and scale, and named
// float and vector properties that the shader or game code reads (a loading bar's "_Progress", a sky's
// colours). Shared by std::shared_ptr; a renderer copies it before changing its own (see MeshRenderer).
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sk {

class Texture;

enum class ShaderKind {
    Lit,               // vertex colour * colour * texture, lit by the sun and ambient light, fogged
    Unlit,             // vertex colour * colour * texture, fogged
    Transparent,       // as Lit, blended by alpha, drawn after opaque surfaces, farthest first
    TransparentUnlit,  // as Unlit, blended
    Sky,               // the procedural sky (see Sky.h); used as RenderSettings::skybox
    Terrain,           // ground blended by height and slope per pixel (see TerrainMaterial.h), lit, fogged
};

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, const glm::vec4& color = glm::vec4(1.0f));

    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit,
                                            const glm::vec4& color = glm::vec4(1.0f));
    std::shared_ptr<Material> Clone() const;

    ShaderKind shader;
    glm::vec4 color;
    std::shared_ptr<Texture> mainTexture;  // null samples white
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    std::string name;

    bool IsTransparent() const {
        return shader == ShaderKind::Transparent || shader == ShaderKind::TransparentUnlit;
    }
    bool IsLit() const { return shader == ShaderKind::Lit || shader == ShaderKind::Transparent; }

    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    bool HasFloat(const std::string& property) const;
    void SetVector(const std::string& property, const glm::vec4& value);
    glm::vec4 GetVector(const std::string& property, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasVector(const std::string& property) const;
    // Every named value, in the order first set.
    const std::vector<std::pair<std::string, float>>& Floats() const { return floats_; }
    const std::vector<std::pair<std::string, glm::vec4>>& Vectors() const { return vectors_; }

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, glm::vec4>> vectors_;
};

}  // namespace sk
