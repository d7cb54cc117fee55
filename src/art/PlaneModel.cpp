// The player's plane: a chubby taildragger built from a handful of proportions, with its control surfaces
// and propeller as separate parts so the flight code can deflect and spin them.
#include "art/PlaneModel.h"

#include "platform/render/MeshGen.h"
#include "platform/render/MeshParts.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace art {

using sk::MeshData;
namespace mg = sk::meshgen;

namespace {

const glm::vec4 kTyreColor{0.13f, 0.13f, 0.14f, 1.0f};
const glm::vec4 kStrutColor{0.35f, 0.36f, 0.4f, 1.0f};
constexpr int kFuselageSides = 8;
// Gap left between a hinged surface and what it hangs on, so the two never share a face.
constexpr float kHingeGap = 0.02f;

// A slab spanning x0..x1 whose chord (rear..front along z), thickness and height may change along x.
struct SpanProfile {
    std::function<float(float)> rear, front, thickness;
    float y = 0.0f;
};

void AddSpanPanel(MeshData& mesh, float x0, float x1, const SpanProfile& p, const glm::vec4& color) {
    std::array<glm::vec3, 8> k;
    for (int i = 0; i < 8; ++i) {
        const float x = (i & 1) ? x1 : x0;
        const float halfT = 0.5f * p.thickness(x);
        k[i] = {x, p.y + ((i & 2) ? halfT : -halfT), (i & 4) ? p.front(x) : p.rear(x)};
    }
    mg::AddHexahedron(mesh, k, color);
}

// Control surface hanging behind a hinge along x: spans x in +-span/2, runs from z = 0 back to -chord and
// thins towards its trailing edge.
MeshData HingedAlongX(float span, float chord, float frontThickness, float rearThickness,
                      const glm::vec4& color) {
    MeshData mesh;
    std::array<glm::vec3, 8> k;
    for (int i = 0; i < 8; ++i) {
        const bool front = (i & 4) != 0;
        const float halfT = 0.5f * (front ? frontThickness : rearThickness);
        k[i] = {(i & 1) ? 0.5f * span : -0.5f * span, (i & 2) ? halfT : -halfT, front ? 0.0f : -chord};
    }
    mg::AddHexahedron(mesh, k, color);
    return mesh;
}

// Rudder: hinge along y from 0 up to `height`, running back to -chord (narrowing from bottom to top).
MeshData HingedAlongY(float height, float bottomChord, float topChord, float frontThickness,
                      float rearThickness, const glm::vec4& color) {
    MeshData mesh;
    std::array<glm::vec3, 8> k;
    for (int i = 0; i < 8; ++i) {
        const bool front = (i & 4) != 0;
        const bool top = (i & 2) != 0;
        const float halfT = 0.5f * (front ? frontThickness : rearThickness);
        k[i] = {(i & 1) ? halfT : -halfT, top ? height : 0.0f,
                front ? 0.0f : -(top ? topChord : bottomChord)};
    }
    mg::AddHexahedron(mesh, k, color);
    return mesh;
}

// Fuselage cross-section: an octagon with flat top, bottom and sides.
std::vector<glm::vec3> FuselageRing(float z, float radius, float centreY) {
    std::vector<glm::vec3> ring;
    for (int k = 0; k < kFuselageSides; ++k) {
        const float a =
            glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / static_cast<float>(kFuselageSides);
        ring.push_back({radius * std::cos(a), centreY + radius * std::sin(a), z});
    }
    return ring;
}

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

// Sizes every part derives from, clamped so odd shape data still gives a sane model.
struct Layout {
    float length, radius, noseLength;
    float cowlFront;  // z of the cowling's front face: the propeller hub
    float tailHinge;  // z of the elevator and rudder hinges
    float tailY;      // height of the tailplane
    float groundY;
    // Tail cone: narrow and raised at the back, full width from the middle forward. A short taper keeps
    // the fuselage plump, which reads as friendly rather than fast.
    static constexpr float kFullFrom = 0.5f;
    float RadiusAt(float f) const {
        if (f >= kFullFrom) return radius * (1.0f - 0.06f * (f - kFullFrom) / (1.0f - kFullFrom));
        const float t = f / kFullFrom;
        return radius * (0.28f + 0.72f * t * (2.0f - t));
    }
    float CentreYAt(float f) const {
        if (f >= kFullFrom) return 0.0f;
        const float t = 1.0f - f / kFullFrom;
        return 0.38f * radius * t * t;
    }
    float ZAt(float f) const { return -0.5f * length + f * length; }
};

void AddFuselage(MeshData& body, const Layout& l, const PlaneShape& s) {
    const std::array<float, 7> stations = {0.0f, 0.15f, 0.3f, 0.36f, Layout::kFullFrom, 0.8f, 1.0f};
    std::vector<std::vector<glm::vec3>> rings;
    std::vector<glm::vec4> bands;
    for (size_t i = 0; i < stations.size(); ++i) {
        const float f = stations[i];
        rings.push_back(FuselageRing(l.ZAt(f), l.RadiusAt(f), l.CentreYAt(f)));
        if (i + 1 < stations.size())
            bands.push_back(i == 2 ? s.accentColor : s.bodyColor);  // a painted band round the waist
    }
    // Cowling: a short lip, then narrowing to the propeller hub.
    rings.push_back(FuselageRing(0.5f * l.length + 0.1f * l.noseLength, 0.97f * l.radius, 0.0f));
    bands.push_back(s.accentColor);
    rings.push_back(FuselageRing(l.cowlFront, 0.78f * l.radius, 0.0f));
    bands.push_back(s.accentColor);
    mg::AddLoft(body, rings, bands, true, true);

    // Canopy: a squashed dome whose lower half hides inside the fuselage.
    const float chord = std::max(s.wingChord, 0.2f);
    const float canopyZ = s.wingZ - (s.wingCount > 1 ? 0.95f * chord : 0.25f * chord);
    const float f = std::clamp((canopyZ + 0.5f * l.length) / l.length, 0.0f, 1.0f);
    const glm::vec3 canopyScale(0.7f * l.radius, 0.72f * l.radius, 1.6f * l.radius);
    const glm::mat4 canopyAt = Translate({0, l.CentreYAt(f) + 0.6f * l.RadiusAt(f), canopyZ}) *
                               glm::scale(glm::mat4(1.0f), canopyScale);
    body.Append(mg::Sphere(1.0f, 10, 6, s.accentColor), canopyAt);
}

// One wing (two for a biplane): fixed panels and the two ailerons that hang behind them.
void AddWing(PlaneModel& model, const PlaneShape& s, float span, float chord, float y, float z,
             const std::string& label) {
    const float half = 0.5f * span;
    const float sweep = 0.22f * chord;
    const float thickness = std::max(0.12f * chord, 0.05f);
    const float aileronChord = 0.3f * chord;
    const float rearEdge = z - 0.5f * chord;
    const float hinge = rearEdge + aileronChord;
    const float inner = 0.42f * half;
    const float outer = 0.88f * half;

    SpanProfile full;
    full.y = y;
    full.rear = [=](float) { return rearEdge; };
    full.front = [=](float x) { return z + 0.5f * chord - sweep * std::abs(x) / half; };
    full.thickness = [=](float x) { return thickness * (1.0f - 0.35f * std::abs(x) / half); };
    SpanProfile ahead = full;  // in front of the ailerons
    ahead.rear = [=](float) { return hinge; };
    SpanProfile behind = full;  // the wing tip behind the hinge line
    behind.front = [=](float) { return hinge; };

    for (float side : {-1.0f, 1.0f}) {
        auto panel = [&](float a, float b, const SpanProfile& p) {
            AddSpanPanel(model.body, std::min(side * a, side * b), std::max(side * a, side * b), p,
                         s.wingColor);
        };
        panel(0.0f, inner, full);
        panel(inner, half, ahead);
        panel(outer, half, behind);

        const float mid = 0.5f * (inner + outer);
        PlanePart aileron;
        aileron.name = "aileron" + label + (side < 0 ? "Left" : "Right");
        aileron.pivot = {side * mid, y, hinge};
        aileron.mesh = HingedAlongX(outer - inner - 2.0f * kHingeGap, aileronChord - kHingeGap,
                                    0.9f * full.thickness(mid), 0.3f * full.thickness(mid), s.wingColor);
        model.sideWings.push_back(std::move(aileron));
    }
}

void AddWings(PlaneModel& model, const PlaneShape& s, const Layout& l) {
    const float span = std::max(s.wingSpan, 4.0f * l.radius);
    const float chord = std::max(s.wingChord, 0.2f);
    if (s.wingCount < 2) {
        AddWing(model, s, span, chord, s.wingY, s.wingZ, "");
        return;
    }
    // Biplane: a slightly shorter lower wing, and the upper wing staggered forward over the cockpit.
    const float lowerY = s.wingY - 0.6f * l.radius;
    const float upperY = s.wingY + 1.5f * l.radius;
    const float upperZ = s.wingZ + 0.2f * chord;
    const float lowerSpan = 0.9f * span;
    AddWing(model, s, lowerSpan, chord, lowerY, s.wingZ, "Lower");
    AddWing(model, s, span, chord, upperY, upperZ, "Upper");
    const float strutT = std::max(0.04f, 0.1f * l.radius);
    const float wingT = std::max(0.12f * chord, 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        for (float along : {-0.25f, 0.25f}) {
            const float strutX = side * 0.62f * 0.5f * lowerSpan;
            const float zLow = s.wingZ + along * chord;
            const float zHigh = upperZ + along * chord;
            mg::AddBeam(model.body, {strutX, lowerY, zLow}, {strutX, upperY, zHigh}, strutT, kStrutColor);
            mg::AddBeam(model.body, {side * 0.35f * l.radius, 0.7f * l.radius, zLow},
                        {side * 0.55f * l.radius, upperY - 0.5f * wingT, zHigh}, strutT, kStrutColor);
        }
    }
}

void AddTail(PlaneModel& model, const PlaneShape& s, const Layout& l) {
    const float tailChord = std::max(s.tailChord, 0.15f);
    const float tailHalf = 0.5f * std::max(s.tailSpan, 3.0f * l.radius);
    const float tailT = std::max(0.1f * tailChord, 0.04f);
    const float elevatorChord = 0.38f * tailChord;
    const float hinge = l.tailHinge;

    SpanProfile stab;
    stab.y = l.tailY;
    stab.rear = [=](float) { return hinge; };
    stab.front = [=](float x) {
        return hinge + 0.62f * tailChord - 0.2f * tailChord * std::abs(x) / tailHalf;
    };
    stab.thickness = [=](float) { return tailT; };
    AddSpanPanel(model.body, -tailHalf, 0.0f, stab, s.wingColor);
    AddSpanPanel(model.body, 0.0f, tailHalf, stab, s.wingColor);

    // Fin and rudder share the elevators' hinge line, the rudder starting just above the tailplane.
    const float finHeight = std::max(s.finHeight, 0.3f);
    const float rootChord = 1.15f * tailChord;
    const float topChord = 0.6f * tailChord;
    const float finT = std::max(0.09f * rootChord, 0.04f);
    std::array<glm::vec3, 8> fin;
    for (int i = 0; i < 8; ++i) {
        const bool top = (i & 2) != 0;
        const float chord = 0.62f * (top ? topChord : rootChord);
        fin[i] = {(i & 1) ? 0.5f * finT : -0.5f * finT, l.tailY + (top ? finHeight : 0.0f),
                  (i & 4) ? hinge + chord : hinge};
    }
    mg::AddHexahedron(model.body, fin, s.wingColor);
    // Fin tip in the accent colour, the classic painted cap.
    const float capBase = l.tailY + 0.82f * finHeight;
    std::array<glm::vec3, 8> cap = fin;
    for (int i = 0; i < 8; ++i) {
        if ((i & 2) == 0) cap[i] = glm::mix(fin[i], fin[i | 2], (capBase - l.tailY) / finHeight);
        cap[i].x *= 1.08f;
        cap[i].y += (i & 2) ? 0.01f : 0.0f;
        // Front face just proud of the fin; the back stays inside it so the two rear faces never overlap.
        cap[i].z += (i & 4) ? 0.01f : 0.005f;
    }
    mg::AddHexahedron(model.body, cap, s.accentColor);

    const float rudderBase = l.tailY + 0.5f * tailT + kHingeGap;
    const float rudderHeight = l.tailY + finHeight - rudderBase;
    const float rudderBottomChord = 0.38f * glm::mix(rootChord, topChord, (rudderBase - l.tailY) / finHeight);
    model.backWing.name = "rudder";
    model.backWing.pivot = {0.0f, rudderBase, hinge};
    model.backWing.mesh = HingedAlongY(rudderHeight, rudderBottomChord, 0.38f * topChord, 0.9f * finT,
                                       0.35f * finT, s.wingColor);

    const float elevatorInner = 0.5f * finT + 0.06f;
    const float elevatorOuter = tailHalf - kHingeGap;
    const float elevatorSpan = elevatorOuter - elevatorInner;
    for (float side : {-1.0f, 1.0f}) {
        PlanePart& part = side < 0 ? model.backSideLeft : model.backSideRight;
        part.name = side < 0 ? "elevatorLeft" : "elevatorRight";
        part.pivot = {side * 0.5f * (elevatorInner + elevatorOuter), l.tailY, hinge};
        part.mesh = HingedAlongX(elevatorSpan, elevatorChord, 0.9f * tailT, 0.3f * tailT, s.wingColor);
    }
}

void AddWheel(MeshData& body, const glm::vec3& hub, float radius, const glm::vec4& hubColor) {
    const glm::mat4 sideways = Translate(hub) * RotateZ(90.0f);
    body.Append(mg::Cylinder(radius, 0.7f * radius, 10, kTyreColor), sideways);
    body.Append(mg::Cylinder(0.45f * radius, 0.8f * radius, 6, hubColor), sideways);
}

void AddLandingGear(MeshData& body, const PlaneShape& s, const Layout& l) {
    const float wheelRadius = 0.55f * l.radius;
    const float legT = std::max(0.04f, 0.12f * l.radius);
    const float mainZ = s.wingZ + 0.2f * std::max(s.wingChord, 0.2f);
    const float hubY = l.groundY + wheelRadius;
    const float wheelX = 1.5f * l.radius;
    for (float side : {-1.0f, 1.0f}) {
        mg::AddBeam(body, {side * 0.35f * l.radius, -0.7f * l.radius, mainZ}, {side * wheelX, hubY, mainZ},
                    legT, kStrutColor);
        AddWheel(body, {side * (wheelX + 0.2f * wheelRadius), hubY, mainZ}, wheelRadius, s.accentColor);
    }
    // Tail wheel under the raised tail cone.
    const float f = 0.12f;
    const float tailBottom = l.CentreYAt(f) - 0.85f * l.RadiusAt(f);
    const float tailWheel = 0.4f * wheelRadius;
    const glm::vec3 tailHub(0.0f, tailBottom - 0.25f * l.radius - tailWheel, l.ZAt(f));
    mg::AddBeam(body, {0.0f, tailBottom + 0.05f * l.radius, tailHub.z + 0.1f * l.radius},
                tailHub + glm::vec3(0, 0.3f * tailWheel, 0), 0.7f * legT, kStrutColor);
    AddWheel(body, tailHub, tailWheel, s.accentColor);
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

}  // namespace

PlaneModel BuildPlane(const PlaneShape& shape) {
    Layout l{};
    l.length = std::max(shape.fuselageLength, 1.0f);
    l.radius = std::max(shape.fuselageRadius, 0.1f);
    l.noseLength = std::max(shape.noseLength, 0.2f);
    l.cowlFront = 0.5f * l.length + 0.7f * l.noseLength;
    l.tailHinge = -0.5f * l.length + 0.05f * l.radius;
    l.tailY = l.CentreYAt(0.0f);
    // Wheels long enough that the propeller tips clear the ground.
    l.groundY =
        -std::max(1.55f * l.radius, std::max(shape.propellerRadius, 0.6f * l.radius) + 0.25f * l.radius);

    PlaneModel model;
    model.groundY = l.groundY;
    AddFuselage(model.body, l, shape);
    AddWings(model, shape, l);
    AddTail(model, shape, l);
    AddLandingGear(model.body, shape, l);
    model.propeller = BuildPropeller(shape, l);
    return model;
}

}  // namespace art
