// What the plane stands on: main wheels with a tail wheel or a nose wheel, or a pair of floats. Every
// kind reaches down to the layout's ground line and no further, since the wheel colliders rest there.
#include "art/PlaneLayout.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshParts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace art::plane {

using sk::MeshData;
namespace mg = sk::meshgen;

namespace {

void AddWheel(MeshData& body, const glm::vec3& hub, float radius, const glm::vec4& hubColor) {
    const glm::mat4 sideways =
        glm::rotate(glm::translate(glm::mat4(1.0f), hub), glm::radians(90.0f), glm::vec3(0, 0, 1));
    body.Append(mg::Cylinder(radius, 0.7f * radius, 10, kTyreColor), sideways);
    body.Append(mg::Cylinder(0.45f * radius, 0.8f * radius, 6, hubColor), sideways);
}

void AddMainWheels(MeshData& body, const Layout& l, float z, const glm::vec4& hubColor) {
    const float wheelRadius = 0.55f * l.radius;
    const float legT = std::max(0.04f, 0.12f * l.radius);
    const float hubY = l.groundY + wheelRadius;
    const float wheelX = 1.5f * l.radius;
    for (float side : {-1.0f, 1.0f}) {
        mg::AddBeam(body, {side * 0.35f * l.radius, -0.7f * l.radius, z}, {side * wheelX, hubY, z}, legT,
                    kStrutColor);
        AddWheel(body, {side * (wheelX + 0.2f * wheelRadius), hubY, z}, wheelRadius, hubColor);
    }
}

// Tail wheel under the raised tail cone.
void AddTailWheel(MeshData& body, const Layout& l, const glm::vec4& hubColor) {
    const float legT = std::max(0.04f, 0.12f * l.radius);
    const float f = 0.12f;
    const float tailBottom = l.CentreYAt(f) - 0.85f * l.RadiusAt(f);
    const float tailWheel = 0.4f * 0.55f * l.radius;
    const glm::vec3 tailHub(0.0f, tailBottom - 0.25f * l.radius - tailWheel, l.ZAt(f));
    mg::AddBeam(body, {0.0f, tailBottom + 0.05f * l.radius, tailHub.z + 0.1f * l.radius},
                tailHub + glm::vec3(0, 0.3f * tailWheel, 0), 0.7f * legT, kStrutColor);
    AddWheel(body, tailHub, tailWheel, hubColor);
}

// Nose wheel on a straight leg under the front of the fuselage.
void AddNoseWheel(MeshData& body, const Layout& l, const glm::vec4& hubColor) {
    const float legT = std::max(0.04f, 0.12f * l.radius);
    const float wheel = 0.42f * l.radius;
    const float z = 0.5f * l.length - 0.15f * l.length;
    const glm::vec3 hub(0.0f, l.groundY + wheel, z);
    mg::AddBeam(body, {0.0f, -0.8f * l.radius, z}, hub + glm::vec3(0, 0.3f * wheel, 0), legT, kStrutColor);
    AddWheel(body, hub, wheel, hubColor);
}

// A float: a long flat-bottomed hull whose bow sweeps up and whose stern steps up, on two struts.
void AddFloat(MeshData& body, const PlaneShape& s, const Layout& l, float x) {
    const float length = 0.85f * l.length;
    const float height = 0.5f * l.radius;
    const float width = 0.5f * l.radius;
    const float rear = s.wingZ - 0.55f * length;
    const float front = rear + length;
    const float bowFrom = front - 0.22f * length;
    const float sternTo = rear + 0.3f * length;
    const float y0 = l.groundY;
    // Sections from the stern: z, bottom, top and half width.
    struct Section {
        float z, bottom, top, half;
    };
    const std::array<Section, 4> sections = {{
        {rear, y0 + 0.45f * height, y0 + height, 0.3f * width},
        {sternTo, y0, y0 + height, 0.5f * width},
        {bowFrom, y0, y0 + height, 0.5f * width},
        {front, y0 + 0.7f * height, y0 + 1.05f * height, 0.25f * width},
    }};
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        std::array<glm::vec3, 8> k;
        for (int c = 0; c < 8; ++c) {
            const Section& q = sections[i + ((c & 4) ? 1 : 0)];
            k[c] = {x + ((c & 1) ? q.half : -q.half), (c & 2) ? q.top : q.bottom, q.z};
        }
        mg::AddHexahedron(body, k, i == 1 ? s.bodyColor : s.accentColor);
    }
    const float strutT = std::max(0.04f, 0.1f * l.radius);
    for (float z : {s.wingZ - 0.3f * l.chord, s.wingZ + 0.45f * l.chord}) {
        mg::AddBeam(body, {x, y0 + 0.9f * height, z}, {0.5f * x, -0.6f * l.radius, z}, strutT, kStrutColor);
    }
}

}  // namespace

void AddGear(MeshData& body, const PlaneShape& s, const Layout& l) {
    switch (s.gear) {
        case PlaneGear::TailWheel:
            AddMainWheels(body, l, s.wingZ + 0.2f * l.chord, s.accentColor);
            AddTailWheel(body, l, s.accentColor);
            break;
        case PlaneGear::Tricycle:
            // Main wheels behind the wing's centre, so the plane sits level on its nose wheel.
            AddMainWheels(body, l, s.wingZ - 0.35f * l.chord, s.accentColor);
            AddNoseWheel(body, l, s.accentColor);
            break;
        case PlaneGear::Floats:
            for (float side : {-1.0f, 1.0f}) AddFloat(body, s, l, side * 1.4f * l.radius);
            break;
    }
}

}  // namespace art::plane
