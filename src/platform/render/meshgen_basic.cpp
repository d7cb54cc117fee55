/*
 * Builds simple shapes as triangle lists centred on the origin. The round ones step through
 * angles, add their vertices in a fixed order and then compute indices from that order, so the
 * vertex loops and the index loops must agree. Curved sides that wrap a texture repeat their first
 * column at the full turn, while caps close with a modulo instead. Triangles of the round shapes
 * run counter-clockwise seen from outside.
 */
#include "platform/render/MeshGen.h"
#include "platform/render/MeshParts.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace sk::meshgen {

// Opposite corners lie half the size either way: (2, 4, 6) spans -1..1, -2..2 and -3..3.
MeshData Box(const glm::vec3& size, const glm::vec4& color) {
    MeshData mesh;
    AddBlock(mesh, -0.5f * size, 0.5f * size, color);
    return mesh;
}

MeshData Sphere(float radius, int segments, int rings, const glm::vec4& color) {
    // Smaller counts enclose no volume. At the minimum of 3 segments and 2 rings the result has 4
    // * 3 = 12 vertices and 6 triangles.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshData mesh;
    const int stride = segments + 1;  // the seam column is doubled so uvs can wrap
    for (int j = 0; j <= rings; ++j) {
        const float phi = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
        for (int i = 0; i <= segments; ++i) {
            const float theta = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            // Exact poles: the float sine of pi is not zero.
            if (j == 0) n = {0, 1, 0};
            if (j == rings) n = {0, -1, 0};
            AddVertex(mesh, n * radius, n, color,
                      {static_cast<float>(i) / static_cast<float>(segments),
                       static_cast<float>(j) / static_cast<float>(rings)});
        }
    }
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            // Corners of one patch: a and b on the upper row, d and c below them. With 4 segments
            // the stride is 5, so j = 1, i = 2 gives a = 7, b = 8, d = 12, c = 13.
            const auto a = static_cast<uint32_t>(j * stride + i);
            const uint32_t b = a + 1;
            const uint32_t d = a + static_cast<uint32_t>(stride);
            const uint32_t c = d + 1;
            // The pole rows are fans: their quads would have a zero-length edge.
            if (j != rings - 1) AddTriangle(mesh, a, c, d);
            if (j != 0) AddTriangle(mesh, a, b, c);
        }
    }
    return mesh;
}

MeshData Cylinder(float radius, float height, int segments, const glm::vec4& color, bool capped) {
    segments = std::max(segments, 3);
    MeshData mesh;
    const float top = 0.5f * height;
    for (int i = 0; i <= segments; ++i) {
        const float theta = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 n(std::cos(theta), 0.0f, std::sin(theta));
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(mesh, {radius * n.x, top, radius * n.z}, n, color, {u, 0});
        AddVertex(mesh, {radius * n.x, -top, radius * n.z}, n, color, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = static_cast<uint32_t>(2 * i);  // top of this column; a + 1 is its bottom
        // a + 2 and a + 3 are the next column's top and bottom; they exist for the last segment
        // too because the seam column is doubled.
        AddTriangle(mesh, a, a + 2, a + 3);
        AddTriangle(mesh, a, a + 3, a + 1);
    }
    if (capped) {
        // Each cap has vertices of its own, as the side's normals point outwards and would shade
        // the flat end as if it were rounded.
        for (float side : {1.0f, -1.0f}) {
            const glm::vec3 n(0.0f, side, 0.0f);
            const uint32_t centre = AddVertex(mesh, {0, side * top, 0}, n, color, {0.5f, 0.5f});
            for (int i = 0; i < segments; ++i) {
                const float theta =
                    glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
                const glm::vec2 c(std::cos(theta), std::sin(theta));
                AddVertex(mesh, {radius * c.x, side * top, radius * c.y}, n, color, 0.5f + 0.5f * c);
            }
            for (int i = 0; i < segments; ++i) {
                const uint32_t p = centre + 1 + static_cast<uint32_t>(i);
                // The cap's ring has no doubled vertex, so the last one wraps: with 8 segments, i
                // = 7 pairs with offset 0.
                const uint32_t q = centre + 1 + static_cast<uint32_t>((i + 1) % segments);
                // The same angles run the opposite way round when seen from below, so the order is
                // swapped to keep each cap facing outwards.
                if (side > 0) {
                    AddTriangle(mesh, centre, q, p);
                } else {
                    AddTriangle(mesh, centre, p, q);
                }
            }
        }
    }
    return mesh;
}

MeshData Cone(float radius, float height, int segments, const glm::vec4& color, bool capped) {
    segments = std::max(segments, 3);
    MeshData mesh;
    const float half = 0.5f * height;
    // Perpendicular to the slope, which drops by height while moving out by radius: for radius 3
    // and height 4 the normal is 0.8 outwards and 0.6 up. Radius and height must not both be zero,
    // as there would be nothing to normalize.
    auto sideNormal = [&](float theta) {
        return glm::normalize(glm::vec3(height * std::cos(theta), radius, height * std::sin(theta)));
    };
    for (int i = 0; i < segments; ++i) {
        const float step = glm::two_pi<float>() / static_cast<float>(segments);
        const float t0 = step * static_cast<float>(i);
        const float t1 = t0 + step;
        // One apex per face, pointing the face's middle direction, so the tip does not shade as a smudge.
        const uint32_t apex = AddVertex(mesh, {0, half, 0}, sideNormal(t0 + 0.5f * step), color, {0.5f, 0});
        // Rim points are made anew for each face, but their normals follow the rim angle, so
        // neighbouring faces still shade as one round surface.
        const uint32_t p = AddVertex(mesh, {radius * std::cos(t0), -half, radius * std::sin(t0)},
                                     sideNormal(t0), color, {0, 1});
        const uint32_t q = AddVertex(mesh, {radius * std::cos(t1), -half, radius * std::sin(t1)},
                                     sideNormal(t1), color, {1, 1});
        AddTriangle(mesh, apex, q, p);
    }
    if (capped) {
        const glm::vec3 down(0, -1, 0);
        const uint32_t centre = AddVertex(mesh, {0, -half, 0}, down, color, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float theta = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            AddVertex(mesh, {radius * std::cos(theta), -half, radius * std::sin(theta)}, down, color);
        }
        for (int i = 0; i < segments; ++i) {
            AddTriangle(mesh, centre, centre + 1 + static_cast<uint32_t>(i),
                        centre + 1 + static_cast<uint32_t>((i + 1) % segments));
        }
    }
    return mesh;
}

MeshData Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments,
               const glm::vec4& color) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    MeshData mesh;
    const int stride = minorSegments + 1;
    // Both directions are doubled at the full turn, for (majorSegments + 1) * (minorSegments + 1)
    // vertices.
    for (int i = 0; i <= majorSegments; ++i) {
        const float u = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(majorSegments);
        const glm::vec3 radial(std::cos(u), std::sin(u), 0.0f);
        for (int j = 0; j <= minorSegments; ++j) {
            const float v = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(minorSegments);
            // Already of unit length, as radial and z are perpendicular. Radii 2 and 0.5 thus give
            // a ring reaching from 1.5 to 2.5 around the z axis.
            const glm::vec3 n = std::cos(v) * radial + glm::vec3(0, 0, std::sin(v));
            AddVertex(mesh, majorRadius * radial + minorRadius * n, n, color,
                      {static_cast<float>(i) / static_cast<float>(majorSegments),
                       static_cast<float>(j) / static_cast<float>(minorSegments)});
        }
    }
    for (int i = 0; i < majorSegments; ++i) {
        for (int j = 0; j < minorSegments; ++j) {
            const auto a = static_cast<uint32_t>(i * stride + j);
            const uint32_t b = a + static_cast<uint32_t>(stride);  // next around the hole
            const uint32_t d = a + 1;                              // next around the tube
            const uint32_t c = b + 1;
            AddTriangle(mesh, a, b, c);
            AddTriangle(mesh, a, c, d);
        }
    }
    return mesh;
}

MeshData Quad(float width, float depth, const glm::vec4& color) {
    MeshData mesh;
    const float x = 0.5f * width;
    const float z = 0.5f * depth;
    // Lies in the y = 0 plane, its corners running counter-clockwise seen from above.
    AddFlatQuad(mesh, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, color);
    return mesh;
}

MeshData Prism(const std::vector<glm::vec2>& outline, float thickness, const glm::vec4& color) {
    // The two sections handed to AddLoft are the same outline, at z = -thickness / 2 and then
    // +thickness / 2.
    std::vector<std::vector<glm::vec3>> faces(2);
    for (const glm::vec2& p : outline) {
        faces[0].push_back({p, -0.5f * thickness});
        faces[1].push_back({p, 0.5f * thickness});
    }
    MeshData mesh;
    AddLoft(mesh, faces, {color}, true, true);
    return mesh;
}

}  // namespace sk::meshgen
