// Building blocks for procedural meshes: flat-shaded faces, slabs, beams, lofts, an icosphere, and a hash
// for deterministic per-vertex variation. The primitives of MeshGen.h are made of these, and so can a
// game's own models.
#pragma once
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace sk::meshgen {

uint32_t AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec4& color,
                   const glm::vec2& uv = glm::vec2(0.0f));
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c);

// Flat-shaded pieces with their own vertices. Points are given counter-clockwise seen from outside;
// slivers too thin to have a normal are skipped rather than emitted with a NaN normal.
void AddFlatTriangle(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     const glm::vec4& color);
void AddFlatQuad(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                 const glm::vec3& d, const glm::vec4& color);
// Fan around the outline's centroid, so outlines that are concave but seen whole from their centre (not
// only convex ones) work.
void AddFlatFan(MeshData& mesh, const std::vector<glm::vec3>& outline, const glm::vec4& color);

// Eight corners indexed x + 2y + 4z (bit 0: high x, bit 1: high y, bit 2: high z), like a box's; any
// shape whose corners keep that arrangement (tapered slabs, wedges) comes out with outward faces.
void AddHexahedron(MeshData& mesh, const std::array<glm::vec3, 8>& corners, const glm::vec4& color);
// Axis-aligned slab between two corners.
void AddBlock(MeshData& mesh, const glm::vec3& low, const glm::vec3& high, const glm::vec4& color);
// Square-section rod from `from` to `to` (struts, gear legs).
void AddBeam(MeshData& mesh, const glm::vec3& from, const glm::vec3& to, float thickness,
             const glm::vec4& color);

// Skin through rings of equal size, ordered along +z with each one counter-clockwise seen from +z.
// bandColors[k] paints the band between rings k and k + 1; caps close the first and the last.
void AddLoft(MeshData& mesh, const std::vector<std::vector<glm::vec3>>& rings,
             const std::vector<glm::vec4>& bandColors, bool capFirst, bool capLast);

// Unit icosphere: unique corners plus counter-clockwise faces, `subdivisions` times split in four.
struct Polyhedron {
    std::vector<glm::vec3> corners;
    std::vector<std::array<uint32_t, 3>> faces;
};
Polyhedron Icosphere(int subdivisions);

// Small integer hash, for deterministic per-vertex variation.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// Hash mapped to [0, 1).
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

glm::vec4 Shade(const glm::vec4& color, float factor);

}  // namespace sk::meshgen
