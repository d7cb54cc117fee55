// The plane's flying surfaces: wings with their ailerons and bracing, the tailplane with its elevators,
// the fins with the rudder, and twin tail booms where the shape asks for them.
#include "art/PlaneLayout.h"
#include "platform/render/MeshParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace art::plane {

using sk::MeshData;
namespace mg = sk::meshgen;

namespace {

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

// One wing (two for a biplane): fixed panels and the two ailerons that hang behind them. A short tip
// chord sweeps the leading edge back while the trailing edge and the hinge stay straight.
void AddWing(PlaneModel& model, const PlaneShape& s, float span, float chord, float y, float z,
             const std::string& label) {
    const float half = 0.5f * span;
    const float sweep = (1.0f - std::clamp(s.wingTipChord, 0.35f, 1.0f)) * chord;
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

// Biplane: a slightly shorter lower wing, and the upper wing staggered forward over the cockpit.
void AddBiplaneWings(PlaneModel& model, const PlaneShape& s, const Layout& l) {
    const float lowerY = s.wingY - 0.6f * l.radius;
    const float upperY = s.wingY + 1.5f * l.radius;
    const float upperZ = s.wingZ + 0.2f * l.chord;
    const float lowerSpan = 0.9f * l.span;
    AddWing(model, s, lowerSpan, l.chord, lowerY, s.wingZ, "Lower");
    AddWing(model, s, l.span, l.chord, upperY, upperZ, "Upper");
    const float strutT = std::max(0.04f, 0.1f * l.radius);
    for (float side : {-1.0f, 1.0f}) {
        for (float along : {-0.25f, 0.25f}) {
            const float strutX = side * 0.62f * 0.5f * lowerSpan;
            const float zLow = s.wingZ + along * l.chord;
            const float zHigh = upperZ + along * l.chord;
            mg::AddBeam(model.body, {strutX, lowerY, zLow}, {strutX, upperY, zHigh}, strutT, kStrutColor);
            mg::AddBeam(model.body, {side * 0.35f * l.radius, 0.7f * l.radius, zLow},
                        {side * 0.55f * l.radius, upperY - 0.5f * l.WingThickness(), zHigh}, strutT,
                        kStrutColor);
        }
    }
}

// A wing over the fuselage is braced from below: a strut from the lower fuselage out to each wing,
// and for a parasol wing held clear of the fuselage, short cabane struts up to it.
void AddWingBracing(MeshData& body, const PlaneShape& s, const Layout& l) {
    const float strutT = std::max(0.04f, 0.08f * l.radius);
    const float underside = s.wingY - 0.5f * l.WingThickness();
    for (float side : {-1.0f, 1.0f}) {
        for (float along : {-0.2f, 0.2f}) {
            const float z = s.wingZ + along * l.chord;
            mg::AddBeam(body, {side * 0.6f * l.radius, -0.55f * l.radius, z},
                        {side * 0.3f * l.span, underside, z}, strutT, kStrutColor);
            if (l.parasol)
                mg::AddBeam(body, {side * 0.3f * l.radius, 0.8f * l.radius, z},
                            {side * 0.6f * l.radius, underside, z + 0.1f * l.chord}, strutT, kStrutColor);
        }
    }
}

// Fin with a vertical rear edge on the hinge line; corners as AddHexahedron wants them.
std::array<glm::vec3, 8> FinCorners(float x, float baseY, float height, float hinge, float rootChord,
                                    float topChord, float thickness) {
    std::array<glm::vec3, 8> fin;
    for (int i = 0; i < 8; ++i) {
        const bool top = (i & 2) != 0;
        const float chord = 0.62f * (top ? topChord : rootChord);
        fin[i] = {x + ((i & 1) ? 0.5f * thickness : -0.5f * thickness), baseY + (top ? height : 0.0f),
                  (i & 4) ? hinge + chord : hinge};
    }
    return fin;
}

// Fin tip in the accent colour, the classic painted cap.
void AddFinCap(MeshData& body, const std::array<glm::vec3, 8>& fin, const glm::vec4& color) {
    std::array<glm::vec3, 8> cap = fin;
    for (int i = 0; i < 8; ++i) {
        if ((i & 2) == 0) cap[i] = glm::mix(fin[i], fin[i | 2], 0.82f);
        cap[i].x = glm::mix(0.5f * (fin[0].x + fin[1].x), cap[i].x, 1.08f);
        cap[i].y += (i & 2) ? 0.01f : 0.0f;
        // Front face just proud of the fin; the back stays inside it so the two rear faces never overlap.
        cap[i].z += (i & 4) ? 0.01f : 0.005f;
    }
    mg::AddHexahedron(body, cap, color);
}

// Twin booms from behind the wing to the tail, with a small nacelle nose ahead of the wing.
void AddBooms(MeshData& body, const PlaneShape& s, const Layout& l) {
    const float radius = 0.2f * l.radius;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * l.boomX;
        const std::vector<std::vector<glm::vec3>> rings = {
            Ring(l.tailHinge - 0.1f * l.radius, 0.7f * radius, x, l.tailY),
            Ring(s.wingZ, radius, x, l.tailY),
            Ring(s.wingZ + 0.5f * l.chord + 0.4f * l.radius, 0.6f * radius, x, l.tailY),
        };
        mg::AddLoft(body, rings, {s.bodyColor, s.accentColor}, true, true);
    }
}

}  // namespace

void AddWings(PlaneModel& model, const PlaneShape& s, const Layout& l) {
    if (s.wingCount > 1) {
        AddBiplaneWings(model, s, l);
        return;
    }
    AddWing(model, s, l.span, l.chord, s.wingY, s.wingZ, "");
    if (l.highWing && s.tail != PlaneTail::TwinBoom) AddWingBracing(model.body, s, l);
}

void AddTail(PlaneModel& model, const PlaneShape& s, const Layout& l) {
    const float tailChord = std::max(s.tailChord, 0.15f);
    const bool booms = s.tail == PlaneTail::TwinBoom;
    const bool tTail = s.tail == PlaneTail::T;
    const float tailHalf = booms ? l.boomX : 0.5f * std::max(s.tailSpan, 3.0f * l.radius);
    const float tailT = std::max(0.1f * tailChord, 0.04f);
    const float elevatorChord = 0.38f * tailChord;
    const float hinge = l.tailHinge;
    const float finHeight = std::max(s.finHeight, 0.3f);
    const float rootChord = 1.15f * tailChord;
    // A T-tail's fin keeps most of its chord at the top, where it carries the tailplane.
    const float topChord = (tTail ? 0.9f : 0.6f) * tailChord;
    const float finT = std::max(0.09f * rootChord, 0.04f);
    const float stabY = tTail ? l.tailY + finHeight : l.tailY;

    SpanProfile stab;
    stab.y = stabY;
    stab.rear = [=](float) { return hinge; };
    stab.front = [=](float x) {
        return hinge + 0.62f * tailChord - 0.2f * tailChord * std::abs(x) / tailHalf;
    };
    stab.thickness = [=](float) { return tailT; };
    AddSpanPanel(model.body, -tailHalf, 0.0f, stab, s.wingColor);
    AddSpanPanel(model.body, 0.0f, tailHalf, stab, s.wingColor);

    // Fin and rudder share the elevators' hinge line, the rudder starting just above the tailplane (or
    // ending just below it on a T-tail).
    const auto fin = FinCorners(0.0f, l.tailY, finHeight, hinge, rootChord, topChord, finT);
    mg::AddHexahedron(model.body, fin, s.wingColor);
    if (!tTail) AddFinCap(model.body, fin, s.accentColor);
    if (booms) {
        AddBooms(model.body, s, l);
        for (float side : {-1.0f, 1.0f}) {
            const auto boomFin =
                FinCorners(side * l.boomX, l.tailY, 0.85f * finHeight, hinge, rootChord, topChord, finT);
            mg::AddHexahedron(model.body, boomFin, s.bodyColor);
            AddFinCap(model.body, boomFin, s.accentColor);
        }
    }

    const float rudderBase = l.tailY + (tTail ? 0.0f : 0.5f * tailT) + kHingeGap;
    const float rudderTop = l.tailY + finHeight - (tTail ? 0.5f * tailT + kHingeGap : 0.0f);
    const float rudderBottomChord = 0.38f * glm::mix(rootChord, topChord, (rudderBase - l.tailY) / finHeight);
    const float rudderTopChord = 0.38f * glm::mix(rootChord, topChord, (rudderTop - l.tailY) / finHeight);
    model.backWing.name = "rudder";
    model.backWing.pivot = {0.0f, rudderBase, hinge};
    model.backWing.mesh = HingedAlongY(rudderTop - rudderBase, rudderBottomChord, rudderTopChord, 0.9f * finT,
                                       0.35f * finT, s.wingColor);

    const float elevatorInner = 0.5f * finT + 0.06f;
    const float elevatorOuter = tailHalf - (booms ? 0.5f * finT : 0.0f) - kHingeGap;
    const float elevatorSpan = elevatorOuter - elevatorInner;
    for (float side : {-1.0f, 1.0f}) {
        PlanePart& part = side < 0 ? model.backSideLeft : model.backSideRight;
        part.name = side < 0 ? "elevatorLeft" : "elevatorRight";
        part.pivot = {side * 0.5f * (elevatorInner + elevatorOuter), stabY, hinge};
        part.mesh = HingedAlongX(elevatorSpan, elevatorChord, 0.9f * tailT, 0.3f * tailT, s.wingColor);
    }
}

}  // namespace art::plane
