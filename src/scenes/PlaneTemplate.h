// Plane templates built from the plane catalogue: body, flight model, colliders and the generated model.
#pragma once
#include "flight/PlaneCatalog.h"
#include "platform/core/Template.h"

namespace scenes {

// The layer of the plane's own colliders and volumes: rays ignore it, so the height measurement sees
// the ground and not the plane.
inline constexpr int kPlaneLayer = 2;

sk::Template PlaneTemplate(const PlaneRecord& planeData);
// The generated model's lowest wheel point below the plane's origin (negative).
float PlaneGroundOffset(const PlaneRecord& planeData);

}  // namespace scenes
