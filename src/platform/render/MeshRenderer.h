// Draws a mesh with a material at its object's transform, for every camera whose culling mask has the
// object's layer. A colour change (SetColor, tweens, fades) goes to the renderer's own material: the
// shared one is copied first, so other objects using it keep their colour.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"

namespace sk {

class Mesh;
class Material;

class MeshRenderer : public Component, public Tintable {
public:
    MeshRenderer();
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    // Drawn into the sun's shadow map (meant for a few small movers: the map covers only the casters'
    // bounds). A caster never darkens itself.
    bool castsShadow = false;
    // Opaque, but drawn after the other opaque surfaces whatever its distance: for a sheet round the camera
    // (the sea) that would otherwise come first, be shaded where nearer ground then covers it and leave the
    // ground it hides to be shaded as well.
    bool drawnAfterOpaque = false;
    // A sheet that is seen from below as well (the sea): its faces' backs are drawn while the camera is under
    // its top, instead of a second sheet wound the other way that would go through the vertex stage always.
    bool twoSided = false;
    // A level, opaque sheet (the sea) that every view down onto it, inside its bounds and short of the far
    // plane, meets: the sky under its far edge would only be hidden by it, so it is not rasterized at all.
    bool coversBelow = false;
    // Takes the plane's shadow. Off for large patches of small props (a wood): the part of a receiver under
    // the shadow is drawn twice, and for a whole patch of trees that doubles its vertex work for a shadow
    // that the ground beneath them shows anyway.
    bool receivesShadow = true;

    // What is drawn: the renderer's own material when it has one, else the shared one.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    // Shares `material` with whoever else uses it; drops the renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material, copied from the shared one on first use (made when there is none).
    const std::shared_ptr<Material>& GetMaterial();
    // Takes `material` as the renderer's own (no copy).
    void SetMaterial(std::shared_ptr<Material> material);

    glm::vec4 GetColor() const override;  // white without a material
    void SetColor(const glm::vec4& color) override;

    // Every live renderer, in creation order.
    static const std::vector<MeshRenderer*>& All();

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace sk
