/*
 * Builds the mission objects by appending coloured primitives to one mesh, each placed by a matrix
 * from At or Turned. The boxes, cylinders and cones are centred on their own origin, so a part
 * that stands on the ground is lifted by half its height. Most sizes are shares of the one radius,
 * length or height passed in, so an object keeps its proportions when scaled. The two hoops share
 * one builder and differ only in how finely the tube is divided.
 */
#include "art/MissionProps.h"

#include <glm/gtc/matrix_transform.hpp>

#include "art/Props.h"
#include "platform/render/MeshGen.h"

namespace art {
namespace {

namespace mg = sk::meshgen;

glm::mat4 At(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// The part turns about its own centre first and is then moved to p; the other order would swing it
// round the origin.
glm::mat4 Turned(const glm::vec3& p, float degrees, const glm::vec3& axis) {
    return glm::rotate(At(p), glm::radians(degrees), axis);
}

sk::MeshData BandedRing(float radius, const glm::vec4& color, int segments, int sides) {
    const float tube = radius * 0.1f;
    sk::MeshData mesh = mg::Torus(radius, tube, segments, sides, color);
    // Light bands every eighth of the way round read as motion when the ring is passed at speed.
    const glm::vec4 band = glm::mix(color, glm::vec4(1.0f), 0.6f);
    for (int k = 0; k < 8; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 8.0f;
        // The box is longest across the tube, 2.6 against the tube's width of 2, so it stands out
        // on all sides. Turning it by the same angle as its position keeps it square to the hoop
        // all the way round.
        mesh.Append(mg::Box({tube * 2.6f, tube * 0.8f, tube * 2.6f}, band),
                    Turned({radius * std::cos(a), radius * std::sin(a), 0.0f}, glm::degrees(a), {0, 0, 1}));
    }
    return mesh;
}

}  // namespace

sk::MeshData Ring(float radius, const glm::vec4& color) {
    return BandedRing(radius, color, 48, 10);
}

sk::MeshData DistantRing(float radius, const glm::vec4& color) {
    // The radius, tube and bands match the fine hoop's, so swapping one for the other does not
    // change its size or move its bands.
    return BandedRing(radius, color, 24, 6);
}

sk::MeshData ZoneMarker(float radius, const glm::vec4& color) {
    sk::MeshData mesh;
    // The band is a flattened torus lying on the ground.
    const float tube = radius * 0.06f, flatten = 0.25f;
    sk::MeshData band = mg::Torus(radius, tube, 48, 6, color);
    // The scale acts first, while the hoop's thin axis is still z, and the turn then lays it flat.
    // The lift puts the underside on y = 0: at radius 100 the tube is 6, the lift 1.5 and the band
    // 3 high.
    mesh.Append(band, glm::scale(Turned({0, tube * flatten, 0}, 90.0f, {1, 0, 0}), {1.0f, 1.0f, flatten}));
    mesh.Append(mg::Cylinder(1.2f, 60.0f, 10, glm::mix(color, glm::vec4(1.0f), 0.3f)), At({0, 30.0f, 0}));
    // Turned over, the cone points down at the zone. It spans 64 to 72, leaving a gap of 4 above
    // the post, and neither grows with the radius.
    mesh.Append(mg::Cone(5.0f, 8.0f, 12, color), Turned({0, 68.0f, 0}, 180.0f, {1, 0, 0}));
    return mesh;
}

sk::MeshData Boost(float size) {
    sk::MeshData mesh;
    const glm::vec4 blue{0.2f, 0.75f, 1.0f, 1.0f};
    const glm::vec3 arm{size * 0.12f, size * 0.12f, size * 0.55f};
    // Each chevron is two arms meeting at its point, ahead along +z.
    for (int k = 0; k < 3; ++k) {
        // Gives -0.4, 0 and 0.4 times the size, so the middle chevron sits on the origin.
        const float z = (static_cast<float>(k) - 1.0f) * size * 0.4f;
        for (const float side : {-1.0f, 1.0f})
            mesh.Append(mg::Box(arm, blue), Turned({side * size * 0.2f, 0.0f, z}, side * 35.0f, {0, 1, 0}));
    }
    return mesh;
}

sk::MeshData RescueBoat(float length) {
    sk::MeshData mesh = Boat(length, {0.9f, 0.45f, 0.15f, 1.0f});
    const glm::vec4 coat{1.0f, 0.85f, 0.1f, 1.0f};
    const float deck = length * 0.12f;
    mesh.Append(mg::Cylinder(length * 0.03f, length * 0.1f, 8, coat), At({0, deck, -length * 0.1f}));
    mesh.Append(mg::Sphere(length * 0.03f, 8, 6, {0.95f, 0.8f, 0.65f, 1.0f}),
                At({0, deck + length * 0.13f, -length * 0.1f}));
    // The negative turn tips the arm's top towards +x, away from the body.
    mesh.Append(mg::Box({length * 0.015f, length * 0.09f, length * 0.015f}, coat),
                Turned({length * 0.04f, deck + length * 0.14f, -length * 0.1f}, -30.0f, {0, 0, 1}));
    return mesh;
}

sk::MeshData FireMarker(float radius) {
    sk::MeshData mesh;
    const glm::vec4 flame{1.0f, 0.45f, 0.05f, 1.0f}, smoke{0.3f, 0.3f, 0.3f, 1.0f};
    for (int k = 0; k < 5; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 5.0f;
        // The height is half the cone's 0.4 * radius, which puts each flame's base on y = 0.
        const glm::vec3 at{radius * 0.3f * std::cos(a), radius * 0.2f, radius * 0.3f * std::sin(a)};
        mesh.Append(mg::Cone(radius * 0.12f, radius * 0.4f, 8, flame), At(at));
    }
    // Puffs grow from 0.15 to 0.3 of the radius in steps of 0.35, so neighbours touch or overlap
    // and read as one column, topping out at 1.85 times the radius.
    for (int k = 0; k < 4; ++k)
        mesh.Append(mg::Sphere(radius * (0.15f + 0.05f * static_cast<float>(k)), 8, 6, smoke),
                    At({0.0f, radius * (0.5f + 0.35f * static_cast<float>(k)), 0.0f}));
    return mesh;
}

sk::MeshData Balloon(float radius, const glm::vec4& color) {
    sk::MeshData mesh = mg::Sphere(radius, 16, 12, color);
    // The basket hangs clear of the envelope and reaches 1.65 radii below the origin, which
    // matters when placing the balloon near the ground.
    mesh.Append(mg::Box({radius * 0.35f, radius * 0.3f, radius * 0.35f}, {0.55f, 0.35f, 0.2f, 1.0f}),
                At({0, -radius * 1.5f, 0}));
    return mesh;
}

sk::MeshData WindmillTower(float height) {
    sk::MeshData mesh;
    mesh.Append(mg::Cone(height * 0.12f, height * 1.05f, 8, {0.85f, 0.82f, 0.76f, 1.0f}),
                At({0, height * 0.525f, 0}));
    // The cap ends exactly at the given height, while the cone's tip pokes through to 1.05 times
    // it.
    mesh.Append(mg::Box({height * 0.12f, height * 0.12f, height * 0.2f}, {0.5f, 0.3f, 0.2f, 1.0f}),
                At({0, height - height * 0.06f, 0}));
    return mesh;
}

sk::MeshData WindmillBlades(float length) {
    sk::MeshData mesh;
    // Each blade is first lifted so its root sits on the origin, then turned about z. That keeps
    // the hub at the origin, so spinning the mesh about z turns it in place.
    for (int k = 0; k < 4; ++k)
        mesh.Append(mg::Box({length * 0.14f, length, length * 0.02f}, {0.95f, 0.95f, 0.92f, 1.0f}),
                    Turned({0, 0, 0}, 90.0f * static_cast<float>(k), {0, 0, 1}) * At({0, length * 0.5f, 0}));
    return mesh;
}

sk::MeshData BeaconMast(float height) {
    sk::MeshData mesh;
    // Only the mast's length follows the height; its thickness and foot are fixed.
    mesh.Append(mg::Cylinder(0.6f, height, 8, {0.8f, 0.8f, 0.82f, 1.0f}), At({0, height * 0.5f, 0}));
    mesh.Append(mg::Box({3.0f, 0.6f, 3.0f}, {0.4f, 0.4f, 0.42f, 1.0f}), At({0, 0.3f, 0}));
    return mesh;
}

sk::MeshData BeaconLamp(float radius) {
    return mg::Sphere(radius, 12, 8, {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace art
