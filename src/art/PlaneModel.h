// The player's plane, generated from a handful of proportions and colours (the look in planes.json).
// Conventions as for every generated model: y up, the nose towards +z, the right wing towards +x.
//
//   art::PlaneModel plane = art::BuildPlane(shape);  // body plus hinged parts, one scene object each
#pragma once
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace art {

// What stands the plane on the ground: a tail wheel, a nose wheel, or two floats.
enum class PlaneGear { TailWheel, Tricycle, Floats };
// Where the tailplane sits: low on the fuselage, on top of the fin, or between two booms off the wing.
enum class PlaneTail { Low, T, TwinBoom };
// A propeller on a cowled nose, or a jet's pointed nose and exhaust (and no propeller part).
enum class PlaneEngine { Propeller, Jet };

// Proportions and colours of a generated plane; lengths in metres. The fuselage runs along z with its
// centre at the origin; the nose points to +z.
struct PlaneShape {
    float fuselageLength = 6.0f;
    float fuselageRadius = 0.5f;
    float wingSpan = 8.0f;
    float wingChord = 1.4f;
    float wingZ = 0.5f;  // wing centre along the fuselage
    float wingY = 0.0f;  // wing height against the fuselage axis (negative: low wing; high wings get struts)
    float wingTipChord = 0.78f;  // tip chord as a share of the root's: low values sweep the leading edge
    float tailSpan = 3.0f;
    float tailChord = 0.9f;
    float finHeight = 1.3f;
    float noseLength = 1.2f;  // engine cowling plus spinner, in front of the fuselage
    float propellerRadius = 1.0f;
    int wingCount = 1;  // 2 makes a biplane
    PlaneGear gear = PlaneGear::TailWheel;
    PlaneTail tail = PlaneTail::Low;
    PlaneEngine engine = PlaneEngine::Propeller;
    glm::vec4 bodyColor{0.92f, 0.3f, 0.22f, 1.0f};
    glm::vec4 wingColor{0.96f, 0.93f, 0.85f, 1.0f};
    glm::vec4 accentColor{0.2f, 0.45f, 0.85f, 1.0f};
    glm::vec4 propellerColor{0.25f, 0.22f, 0.2f, 1.0f};
};

// A moving piece of the plane. `mesh` is expressed relative to `pivot` (itself in body coordinates), so the
// piece can be its own child object placed at `pivot` and turned about its local axes.
struct PlanePart {
    std::string name;
    glm::vec3 pivot{0.0f};
    sk::MeshData mesh;
};

struct PlaneModel {
    sk::MeshData body;                 // fuselage, fixed wings and tail, fins, canopy, wheels or floats
    std::vector<PlanePart> sideWings;  // ailerons, two per wing; hinge on the wing's rear edge, turn about x
    PlanePart backWing;                // rudder; hinge on the fin's rear edge, turns about y
    PlanePart backSideLeft;            // elevators; hinge on the tailplane's rear edge, turn about x
    PlanePart backSideRight;
    std::optional<PlanePart> propeller;  // pivot at the hub, spins about z; a jet has none
    float groundY = 0.0f;                // lowest point of the wheels or floats, in body coordinates
};

PlaneModel BuildPlane(const PlaneShape& shape);

}  // namespace art
