/*
 * Keeps an untouched copy of the sheet and rebuilds the mesh's index list from it whenever the
 * object's matrix changes. Cut only stores its input; the work happens in the next LateUpdate that
 * finds a renderer with a mesh.
 */
#include "platform/render/DryLandCut.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sk {

void DryLandCut::Cut(MeshData sheet, std::vector<DryLand> lands) {
    sheet_ = std::move(sheet);
    lands_ = std::move(lands);
    // No real placement equals an all-zero matrix, so this forces a new cut even if the object has
    // not moved.
    cutAt_ = glm::mat4(0.0f);
}

std::vector<uint32_t> DryLandCut::KeptTriangles(const MeshData& sheet, const glm::mat4& model,
                                                const std::vector<DryLand>& lands) {
    std::vector<uint32_t> kept;
    kept.reserve(sheet.indices.size());
    for (size_t i = 0; i + 2 < sheet.indices.size(); i += 3) {
        glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (size_t k = 0; k < 3; ++k) {
            const glm::vec3 p = model * glm::vec4(sheet.positions[sheet.indices[i + k]], 1.0f);
            low = glm::min(low, glm::vec2(p.x, p.z));
            high = glm::max(high, glm::vec2(p.x, p.z));
        }
        // One land must cover the triangle's whole bounding rectangle by itself; a triangle
        // spanning two dry lands is kept.
        const bool dry = std::any_of(lands.begin(), lands.end(),
                                     [&](const DryLand& land) { return land.WhollyDry(low, high); });
        const auto first = sheet.indices.begin() + static_cast<std::ptrdiff_t>(i);
        if (!dry) kept.insert(kept.end(), first, first + 3);
    }
    return kept;
}

void DryLandCut::LateUpdate() {
    MeshRenderer* renderer = GetGameObject()->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh || sheet_.indices.empty()) return;
    const glm::mat4 model = GetTransform().LocalToWorld();
    if (model == cutAt_) return;
    cutAt_ = model;
    // Start from the full sheet each time, since triangles dropped at the last place may be needed
    // at this one. The vertices all stay; only the indices shrink.
    MeshData cut = sheet_;
    cut.indices = KeptTriangles(sheet_, model, lands_);
    renderer->mesh->SetData(std::move(cut));
}

}  // namespace sk
