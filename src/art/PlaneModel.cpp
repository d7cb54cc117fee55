// The player's plane, built from a handful of proportions: a plump cowled taildragger by default, and from
// the shape's choices a high, low or parasol wing, a biplane, a T-tail or twin booms, floats or a nose
// wheel, or a small jet. Control surfaces and the propeller are separate parts so the flight code can
// deflect and spin them.
#include "art/PlaneModel.h"

#include "art/PlaneLayout.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshParts.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

using sk::MeshData;
namespace mg = sk::meshgen;

namespace plane {
namespace {

constexpr int kFuselageSides = 8;
const glm::vec4 kExhaustColor{0.18f, 0.17f, 0.17f, 1.0f};

glm::mat4 Translate(const glm::vec3& t) {
    return glm::translate(glm::mat4(1.0f), t);
}
glm::mat4 RotateX(float degrees) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), {1, 0, 0});
}
glm::mat4 RotateY(float degrees) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), {0, 1, 0});
}
glm::mat4 RotateZ(float degrees) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), {0, 0, 1});
}

bool IsJet(const PlaneShape& s) {
    return s.engine == PlaneEngine::Jet;
}

// Rings from the tail forward. Twin booms carry the tail, so their fuselage is a short pod that starts
// at the waist; its back is the pod's cap.
void AddFuselageSkin(MeshData& body, const Layout& l, const PlaneShape& s) {
    const std::array<float, 7> stations = {0.0f, 0.15f, 0.3f, 0.36f, Layout::kFullFrom, 0.8f, 1.0f};
    const float podFrom = s.tail == PlaneTail::TwinBoom ? 0.36f : 0.0f;
    std::vector<std::vector<glm::vec3>> rings;
    std::vector<glm::vec4> bands;
    for (size_t i = 0; i < stations.size(); ++i) {
        const float f = stations[i];
        if (f < podFrom) continue;
        rings.push_back(Ring(l.ZAt(f), l.RadiusAt(f), 0.0f, l.CentreYAt(f)));
        if (i + 1 < stations.size())
            bands.push_back(i == 2 ? s.accentColor : s.bodyColor);  // a painted band round the waist
    }
    if (IsJet(s)) {
        // A pointed nose, drooping a little so the pilot sees over it.
        rings.push_back(
            Ring(0.5f * l.length + 0.4f * l.noseLength, 0.75f * l.radius, 0.0f, -0.08f * l.radius));
        bands.push_back(s.bodyColor);
        rings.push_back(Ring(l.cowlFront, 0.08f * l.radius, 0.0f, -0.2f * l.radius));
        bands.push_back(s.accentColor);
    } else {
        // Cowling: a short lip, then narrowing to the propeller hub.
        rings.push_back(Ring(0.5f * l.length + 0.1f * l.noseLength, 0.97f * l.radius, 0.0f, 0.0f));
        bands.push_back(s.accentColor);
        rings.push_back(Ring(l.cowlFront, 0.78f * l.radius, 0.0f, 0.0f));
        bands.push_back(s.accentColor);
    }
    mg::AddLoft(body, rings, bands, true, true);
}

// A jet's exhaust nozzle behind the tail cone and its two intakes ahead of the wing roots.
void AddJetEngine(MeshData& body, const Layout& l, const PlaneShape& s) {
    const float nozzle = 0.9f * l.RadiusAt(0.0f);
    const float nozzleLength = 0.5f * l.radius;
    body.Append(mg::Cylinder(nozzle, nozzleLength, 10, kExhaustColor),
                Translate({0.0f, l.CentreYAt(0.0f), l.ZAt(0.0f) - 0.4f * nozzleLength}) * RotateX(90.0f));
    const float front = s.wingZ + 0.5f * l.chord + 0.9f * l.radius;
    for (float side : {-1.0f, 1.0f}) {
        const float inner = 0.6f * l.radius, outer = 1.05f * l.radius;
        mg::AddBlock(body, {std::min(side * inner, side * outer), -0.45f * l.radius, front - 2.0f * l.radius},
                     {std::max(side * inner, side * outer), 0.25f * l.radius, front}, s.accentColor);
    }
}

}  // namespace

float Layout::RadiusAt(float f) const {
    if (f >= kFullFrom) return radius * (1.0f - 0.06f * (f - kFullFrom) / (1.0f - kFullFrom));
    const float t = f / kFullFrom;
    return radius * (tailEndShare + (1.0f - tailEndShare) * t * (2.0f - t));
}

float Layout::CentreYAt(float f) const {
    if (f >= kFullFrom) return 0.0f;
    const float t = 1.0f - f / kFullFrom;
    return tailRise * radius * t * t;
}

float Layout::WingThickness() const {
    return std::max(0.12f * chord, 0.05f);
}

Layout MakeLayout(const PlaneShape& s) {
    Layout l{};
    l.length = std::max(s.fuselageLength, 1.0f);
    l.radius = std::max(s.fuselageRadius, 0.1f);
    l.noseLength = std::max(s.noseLength, 0.2f);
    l.span = std::max(s.wingSpan, 4.0f * l.radius);
    l.chord = std::max(s.wingChord, 0.2f);
    const bool jet = IsJet(s);
    l.highWing = s.wingCount == 1 && s.wingY > 0.5f * l.radius;
    l.parasol = l.highWing && s.wingY > 1.1f * l.radius;
    l.cowlFront = 0.5f * l.length + (jet ? 1.0f : 0.7f) * l.noseLength;
    l.tailHinge = -0.5f * l.length + 0.05f * l.radius;
    l.tailEndShare = jet ? 0.62f : 0.28f;
    l.tailRise = jet ? 0.12f : 0.38f;
    if (s.tail == PlaneTail::TwinBoom) {
        l.boomX = std::max(0.3f * l.span, 1.8f * l.radius);
        l.tailY = s.wingY;
    } else {
        l.tailY = l.CentreYAt(0.0f);
    }
    // Wheels long enough that the propeller tips clear the ground; floats stand taller still, so the
    // fuselage rides well above them.
    const float propeller = jet ? 0.0f : std::max(s.propellerRadius, 0.6f * l.radius);
    const float fuselageClearance = s.gear == PlaneGear::Floats ? 2.0f : 1.55f;
    l.groundY = -std::max(fuselageClearance * l.radius, propeller + 0.25f * l.radius);
    return l;
}

std::vector<glm::vec3> Ring(float z, float radius, float x, float y) {
    std::vector<glm::vec3> ring;
    for (int k = 0; k < kFuselageSides; ++k) {
        const float a =
            glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / static_cast<float>(kFuselageSides);
        ring.push_back({x + radius * std::cos(a), y + radius * std::sin(a), z});
    }
    return ring;
}

void AddFuselage(MeshData& body, const Layout& l, const PlaneShape& s) {
    AddFuselageSkin(body, l, s);
    if (IsJet(s)) AddJetEngine(body, l, s);

    // Canopy: a squashed dome whose lower half hides inside the fuselage; a jet's sits well forward, and
    // a cabin's is a low windscreen ahead of its high wing.
    float canopyZ = s.wingZ - (s.wingCount > 1 ? 0.95f * l.chord : 0.25f * l.chord);
    glm::vec3 canopyScale(0.7f * l.radius, 0.72f * l.radius, 1.6f * l.radius);
    if (IsJet(s)) {
        canopyZ = 0.25f * l.length;
        canopyScale = {0.62f * l.radius, 0.62f * l.radius, 2.2f * l.radius};
    } else if (l.highWing && !l.parasol) {
        canopyZ = s.wingZ + 0.5f * l.chord;
        canopyScale = {0.72f * l.radius, 0.5f * l.radius, 1.1f * l.radius};
    }
    const float f = std::clamp((canopyZ + 0.5f * l.length) / l.length, 0.0f, 1.0f);
    const glm::mat4 canopyAt = Translate({0, l.CentreYAt(f) + 0.6f * l.RadiusAt(f), canopyZ}) *
                               glm::scale(glm::mat4(1.0f), canopyScale);
    body.Append(mg::Sphere(1.0f, 10, 6, s.accentColor), canopyAt);
}

PlanePart BuildPropeller(const PlaneShape& s, const Layout& l) {
    PlanePart part;
    part.name = "propeller";
    part.pivot = {0.0f, 0.0f, l.cowlFront};
    const float spinnerLength = 0.3f * l.noseLength;
    part.mesh.Append(mg::Cone(0.5f * l.radius, spinnerLength, 8, s.accentColor),
                     Translate({0, 0, 0.5f * spinnerLength}) * RotateX(90.0f));
    const float radius = std::max(s.propellerRadius, 0.6f * l.radius);
    const float root = 0.15f * l.radius;
    const float length = radius - root;
    const float width = 0.12f * radius + 0.04f;
    const float thickness = 0.03f * radius + 0.01f;
    const float tipLength = 0.15f * length;
    const float bladeZ = 0.3f * spinnerLength;
    for (float turn : {0.0f, 180.0f}) {
        // Pitch each blade about its own long axis so the pair reads as a propeller, not a plank.
        const glm::mat4 blade = RotateZ(turn) * Translate({0, 0, bladeZ});
        part.mesh.Append(mg::Box({width, length - tipLength, thickness}, s.propellerColor),
                         blade * Translate({0, root + 0.5f * (length - tipLength), 0}) * RotateY(25.0f));
        part.mesh.Append(mg::Box({width, tipLength, thickness}, s.accentColor),
                         blade * Translate({0, radius - 0.5f * tipLength, 0}) * RotateY(25.0f));
    }
    return part;
}

}  // namespace plane

PlaneModel BuildPlane(const PlaneShape& shape) {
    const plane::Layout l = plane::MakeLayout(shape);
    PlaneModel model;
    model.groundY = l.groundY;
    plane::AddFuselage(model.body, l, shape);
    plane::AddWings(model, shape, l);
    plane::AddTail(model, shape, l);
    plane::AddGear(model.body, shape, l);
    if (shape.engine == PlaneEngine::Propeller) model.propeller = plane::BuildPropeller(shape, l);
    return model;
}

}  // namespace art
