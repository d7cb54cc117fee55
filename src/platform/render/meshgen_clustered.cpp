/*
 * Coarsens a mesh by merging the vertices that fall in the same cubic grid cell into their
 * average. Triangles are then pointed at the merged vertices, those with two corners in one cell
 * are dropped, and normals are summed afresh from what remains. A last pass copies out the
 * clusters in use and renumbers the indices. Colours and uvs go along only when the source has one
 * per vertex.
 */
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>

#include "platform/render/MeshGen.h"

namespace sk::meshgen {

MeshData Clustered(const MeshData& mesh, float cell) {
    const size_t n = mesh.positions.size();
    // Written as a negation so that a NaN cell also returns the mesh unchanged.
    if (!(cell > 0.0f) || n == 0) return mesh;
    const bool coloured = mesh.colors.size() == n, mapped = mesh.uvs.size() == n,
               lit = mesh.normals.size() == n;
    // Ordered by cell, so the same mesh always gives the same coarse one.
    std::map<std::array<int, 3>, uint32_t> clusters;
    std::vector<uint32_t> clusterOf(n);
    std::vector<int> members;
    MeshData out;
    // The grid starts at the mesh's lowest corner, so a mesh no bigger than a cell becomes one point.
    glm::vec3 low = mesh.positions.front();
    for (const glm::vec3& p : mesh.positions) low = glm::min(low, p);
    for (size_t i = 0; i < n; ++i) {
        // With a lowest x of -1 and cells of 0.5, x = 0.3 gives 2.6 and so column 2. The mesh's
        // extent in cells must fit an int.
        const glm::vec3 at = glm::floor((mesh.positions[i] - low) / cell);
        const std::array<int, 3> key{static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.z)};
        // A new cell takes the next number, which is also its place in members and in the arrays
        // of out, so these must grow together.
        const auto [it, added] = clusters.try_emplace(key, static_cast<uint32_t>(members.size()));
        if (added) {
            members.push_back(0);
            out.positions.emplace_back(0.0f);
            if (coloured) out.colors.emplace_back(0.0f);
            if (mapped) out.uvs.emplace_back(0.0f);
        }
        const uint32_t c = it->second;
        clusterOf[i] = c;
        ++members[c];
        out.positions[c] += mesh.positions[i];
        if (coloured) out.colors[c] += mesh.colors[i];
        if (mapped) out.uvs[c] += mesh.uvs[i];
    }
    for (size_t c = 0; c < members.size(); ++c) {
        const float share = 1.0f / static_cast<float>(members[c]);
        out.positions[c] *= share;
        if (coloured) out.colors[c] *= share;
        if (mapped) out.uvs[c] *= share;
    }
    out.normals.assign(members.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const uint32_t a = clusterOf[i[0]], b = clusterOf[i[1]], c = clusterOf[i[2]];
        // Two corners in one cell leave no area. A mesh held by a single cell loses every triangle
        // here and comes back empty.
        if (a == b || b == c || a == c) continue;
        out.indices.insert(out.indices.end(), {a, b, c});
        // Area-weighted, facing where the triangle's own vertices faced.
        glm::vec3 face = glm::cross(out.positions[b] - out.positions[a], out.positions[c] - out.positions[a]);
        if (lit && glm::dot(face, mesh.normals[i[0]] + mesh.normals[i[1]] + mesh.normals[i[2]]) < 0.0f)
            face = -face;
        for (const uint32_t v : {a, b, c}) out.normals[v] += face;
    }
    // Only the clusters a triangle still uses stay.
    std::vector<uint32_t> kept(members.size(), UINT32_MAX);
    MeshData compact;
    for (uint32_t& index : out.indices) {
        // UINT32_MAX marks a cluster not yet copied. Numbers follow first use, so a first triangle
        // of 5, 2, 7 becomes 0, 1, 2.
        if (kept[index] == UINT32_MAX) {
            kept[index] = static_cast<uint32_t>(compact.positions.size());
            compact.positions.push_back(out.positions[index]);
            const float length = glm::length(out.normals[index]);
            // Faces pointing opposite ways can cancel to zero, which has no direction to
            // normalize, so up is used instead.
            compact.normals.push_back(length > 0.0f ? out.normals[index] / length : glm::vec3(0, 1, 0));
            if (coloured) compact.colors.push_back(out.colors[index]);
            if (mapped) compact.uvs.push_back(out.uvs[index]);
        }
        index = kept[index];
    }
    compact.indices = std::move(out.indices);
    return compact;
}

}  // namespace sk::meshgen
