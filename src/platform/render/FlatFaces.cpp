#include "platform/render/FlatFaces.h"

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sk {

namespace {

// What a face hands on: its normal and colour (the defaults are what the upload gives a vertex without
// them). A vertex's place is its position and texture coordinate, which are interpolated as before.
struct FaceValues {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    bool operator==(const FaceValues&) const = default;
};
struct Place {
    glm::vec3 position;
    glm::vec2 uv{0.0f};
};

FaceValues ValuesAt(const MeshData& mesh, uint32_t i) {
    FaceValues v;
    if (i < mesh.normals.size()) v.normal = mesh.normals[i];
    if (i < mesh.colors.size()) v.color = mesh.colors[i];
    return v;
}
Place PlaceAt(const MeshData& mesh, uint32_t i) {
    return {mesh.positions[i], i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f)};
}

// A flat triangle's values; a smooth one's (a few in a mostly faceted mesh, such as a tree's trunk) become
// its plane's normal and its corners' mean colour.
FaceValues FaceOf(const MeshData& mesh, const uint32_t* corner) {
    const FaceValues a = ValuesAt(mesh, corner[0]), b = ValuesAt(mesh, corner[1]),
                     c = ValuesAt(mesh, corner[2]);
    if (a == b && a == c) return a;
    const glm::vec3 p0 = mesh.positions[corner[0]];
    const glm::vec3 across = glm::cross(mesh.positions[corner[1]] - p0, mesh.positions[corner[2]] - p0);
    const float length = glm::length(across);
    return {length > 0.0f ? across / length : a.normal, (a.color + b.color + c.color) / 3.0f};
}

struct PlaceKey {
    std::array<uint32_t, 5> bits;
    bool operator==(const PlaceKey&) const = default;
};
struct PlaceHash {
    size_t operator()(const PlaceKey& k) const {
        size_t h = 0;
        for (uint32_t b : k.bits) h = h * 1000003u ^ b;
        return h;
    }
};
PlaceKey KeyOf(const Place& p) {
    // Adding zero turns -0 into +0, which compare equal but differ in bits.
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v + 0.0f); };
    return {bits(p.position.x), bits(p.position.y), bits(p.position.z), bits(p.uv.x), bits(p.uv.y)};
}

class Layout {
public:
    explicit Layout(size_t triangles) {
        out_.indices.reserve(triangles * 3);
        at_.reserve(triangles);
    }

    // Any vertex at `p`, or none.
    const uint32_t* Any(const Place& p) const {
        const auto found = at_.find(KeyOf(p));
        return found == at_.end() ? nullptr : &found->second.front();
    }
    // A vertex at `p` with exactly these values, or none.
    const uint32_t* Same(const Place& p, const FaceValues& v) const {
        const auto found = at_.find(KeyOf(p));
        if (found == at_.end()) return nullptr;
        for (const uint32_t& i : found->second)
            if (Values(i) == v) return &i;
        return nullptr;
    }
    uint32_t Add(const Place& p, const FaceValues& v) {
        const auto i = static_cast<uint32_t>(out_.positions.size());
        out_.positions.push_back(p.position);
        out_.normals.push_back(v.normal);
        out_.colors.push_back(v.color);
        out_.uvs.push_back(p.uv);
        at_[KeyOf(p)].push_back(i);
        return i;
    }
    void Emit(uint32_t i) { out_.indices.push_back(i); }
    MeshData Take() { return std::move(out_); }

private:
    FaceValues Values(uint32_t i) const { return {out_.normals[i], out_.colors[i]}; }

    MeshData out_;
    std::unordered_map<PlaceKey, std::vector<uint32_t>, PlaceHash> at_;
};

}  // namespace

std::optional<MeshData> FlatFaceLayout(const MeshData& mesh, float longestEdge) {
    if (mesh.normals.empty()) return std::nullopt;
    const size_t triangles = mesh.TriangleCount();
    const float longest2 = longestEdge * longestEdge;
    for (size_t t = 0; t < triangles; ++t) {
        for (int k = 0; k < 3; ++k)
            if (mesh.indices[3 * t + k] >= mesh.positions.size()) return std::nullopt;
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 edge =
                mesh.positions[mesh.indices[3 * t + k]] - mesh.positions[mesh.indices[3 * t + (k + 1) % 3]];
            if (glm::dot(edge, edge) > longest2) return std::nullopt;
        }
    }
    size_t smooth = 0;
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t* corner = &mesh.indices[3 * t];
        const FaceValues face = ValuesAt(mesh, corner[0]);
        smooth += !(ValuesAt(mesh, corner[1]) == face && ValuesAt(mesh, corner[2]) == face);
    }
    if (smooth * 4 > triangles) return std::nullopt;
    Layout layout(triangles);
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t* corner = &mesh.indices[3 * t];
        const FaceValues face = FaceOf(mesh, corner);
        // Turning a triangle's corners round keeps its winding: end on the corner that adds the fewest
        // vertices (the last must carry the face's values, the others only need the place).
        int best = 0, bestCost = 4;
        for (int turn = 0; turn < 3; ++turn) {
            const Place a = PlaceAt(mesh, corner[turn]), b = PlaceAt(mesh, corner[(turn + 1) % 3]),
                        last = PlaceAt(mesh, corner[(turn + 2) % 3]);
            const int cost = !layout.Any(a) + !layout.Any(b) + !layout.Same(last, face);
            if (cost < bestCost) {
                best = turn;
                bestCost = cost;
            }
        }
        for (int k = 0; k < 2; ++k) {
            const Place p = PlaceAt(mesh, corner[(best + k) % 3]);
            const uint32_t* any = layout.Any(p);
            layout.Emit(any ? *any : layout.Add(p, face));
        }
        const Place last = PlaceAt(mesh, corner[(best + 2) % 3]);
        const uint32_t* same = layout.Same(last, face);
        layout.Emit(same ? *same : layout.Add(last, face));
    }
    return layout.Take();
}

}  // namespace sk
