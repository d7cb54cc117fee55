/*
 * Named float and vector properties are kept in two separate lists of name and value pairs,
 * searched from the front by exact name. The setters overwrite an existing entry and append only
 * when there is none, so a name occurs at most once per list as far as they are concerned.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace sk {
namespace {
// A template so that it serves both lists and, through a const list, the getters, which then
// receive a const iterator.
template <class T>
auto FindProperty(T& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
}  // namespace

Material::Material(ShaderKind shader_, const glm::vec4& color_) : shader(shader_), color(color_) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const glm::vec4& color) {
    return std::make_shared<Material>(shader, color);
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

void Material::SetFloat(const std::string& property, float value) {
    auto it = FindProperty(floats_, property);
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(property, value);
}

// A missing name yields `fallback` and stores nothing; HasFloat tells a stored value from an equal
// fallback.
float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = FindProperty(floats_, property);
    return it != floats_.end() ? it->second : fallback;
}

bool Material::HasFloat(const std::string& property) const {
    return FindProperty(floats_, property) != floats_.end();
}

void Material::SetVector(const std::string& property, const glm::vec4& value) {
    auto it = FindProperty(vectors_, property);
    if (it != vectors_.end())
        it->second = value;
    else
        vectors_.emplace_back(property, value);
}

glm::vec4 Material::GetVector(const std::string& property, const glm::vec4& fallback) const {
    auto it = FindProperty(vectors_, property);
    return it != vectors_.end() ? it->second : fallback;
}

bool Material::HasVector(const std::string& property) const {
    return FindProperty(vectors_, property) != vectors_.end();
}

}  // namespace sk
