// Leaves out the triangles of its object's sheet of water that lie wholly over dry land, and cuts again
// whenever the object moves (a sea that follows the camera): the ground covers them there from above and
// from below, and the rasterizer would reject every pixel of them one by one, which costs about what shading
// them would. Add it after FollowCamera, so that it cuts where that has just put the sheet.
//
//   sea->AddComponent<sk::FollowCamera>();
//   sea->AddComponent<sk::DryLandCut>()->Cut(std::move(sheet), {islandDryLand});
#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/DryLand.h"
#include "platform/render/MeshData.h"

namespace sk {

class DryLandCut : public Component {
public:
    // The whole sheet (the mesh's own coordinates) and the land it is cut over.
    void Cut(MeshData sheet, std::vector<DryLand> lands);
    void LateUpdate() override;

    // Of `sheet` placed by `model`, the triangles not wholly over any of `lands`.
    static std::vector<uint32_t> KeptTriangles(const MeshData& sheet, const glm::mat4& model,
                                               const std::vector<DryLand>& lands);

private:
    MeshData sheet_;
    std::vector<DryLand> lands_;
    glm::mat4 cutAt_{0.0f};  // where the sheet stood when last cut
};

}  // namespace sk
