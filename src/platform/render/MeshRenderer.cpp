/*
 * Keeps live renderers in a registry held by the current engine and gives each one copy-on-write
 * use of its material. Both constructors add the object and the destructor removes it, so the list
 * holds no destroyed renderer. The ownership flag decides whether GetMaterial returns the material
 * as it is or first replaces it with a clone, and SetColor relies on that to leave shared
 * materials alone.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sk {
namespace {
Registry<MeshRenderer>& Live() {
    return Engine::Current().RegistryOf<MeshRenderer>();
}
}  // namespace

MeshRenderer::MeshRenderer() {
    Live().Add(this);
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> material)
    : mesh(std::move(mesh_)), material_(std::move(material)) {
    Live().Add(this);
}

MeshRenderer::~MeshRenderer() {
    Live().Remove(this);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Live().All();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Clone() : Material::Create();
        ownsMaterial_ = true;
    }
    return material_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Null does not count as owned, so the next GetMaterial makes a material and SetColor has one
    // to write to.
    ownsMaterial_ = material_ != nullptr;
}

glm::vec4 MeshRenderer::GetColor() const {
    return material_ ? material_->color : glm::vec4(1.0f);
}

void MeshRenderer::SetColor(const glm::vec4& color) {
    GetMaterial()->color = color;
}

}  // namespace sk
