/*
 * Answers questions about a recorded frame by plain linear searches and sums. Names of drawn
 * objects are read through the stored renderer pointers at the time of asking, so those renderers
 * must still exist.
 */
#include "platform/render/DrawLog.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace sk {

bool CameraDraw::Drew(const std::string& objectName) const {
    return std::any_of(renderers.begin(), renderers.end(),
                       [&](const MeshRenderer* r) { return r->GetGameObject()->Name() == objectName; });
}

std::vector<std::string> CameraDraw::ObjectNames() const {
    std::vector<std::string> names;
    names.reserve(renderers.size());
    for (const MeshRenderer* r : renderers) names.push_back(r->GetGameObject()->Name());
    return names;
}

const CameraDraw* DrawLog::Find(const std::string& cameraObjectName) const {
    // With duplicate names the first camera in drawing order wins. The result points into the
    // vector, so resizing it invalidates the pointer.
    for (const CameraDraw& c : cameras)
        if (c.cameraName == cameraObjectName) return &c;
    return nullptr;
}

size_t DrawLog::Triangles() const {
    size_t total = 0;
    for (const CameraDraw& c : cameras) total += c.triangles;
    return total;
}

}  // namespace sk
