/*
 * Start takes the material once and Update sets its texture offset anew each frame; without a
 * renderer or material, Update does nothing.
 */
#include "hud/ShaderMovement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void ShaderMovement::Start() {
    _obj = GetGameObject();
    // Its own copy, so other objects sharing the material stay still.
    if (auto* renderer = _obj->GetComponent<sk::MeshRenderer>(); renderer && renderer->SharedMaterial())
        _mat = renderer->GetMaterial();
}

void ShaderMovement::Update() {
    if (!_mat) return;
    // Computed from total time, so frame rate adds no drift: at speed 0.5, 10 s gives 5.0.
    offset = static_cast<float>(sk::Time::GameTime()) * scrollSpeed;
    if (xAxis) _mat->mainTextureOffset = {offset, 0.0f};
    if (yAxis) _mat->mainTextureOffset = {0.0f, offset};
}
