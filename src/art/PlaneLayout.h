// Shared between the plane generator's pieces (fuselage, flying surfaces, gear): the sizes every part
// derives from, clamped so odd shape data still gives a sane model. Not for use outside src/art/.
#pragma once
#include "art/PlaneModel.h"

#include <glm/glm.hpp>

#include <vector>

namespace art::plane {

// Gap left between a hinged surface and what it hangs on, so the two never share a face.
inline constexpr float kHingeGap = 0.02f;
inline const glm::vec4 kTyreColor{0.13f, 0.13f, 0.14f, 1.0f};
inline const glm::vec4 kStrutColor{0.35f, 0.36f, 0.4f, 1.0f};

struct Layout {
    float length, radius, noseLength;
    float span, chord;  // of the main wing
    float cowlFront;    // z of the nose's front face: the propeller hub, or a jet's nose tip
    float tailHinge;    // z of the elevator and rudder hinges
    float tailY;        // height of the tail booms, or of the tail cone's end
    float boomX;        // x of each tail boom; zero without booms
    float groundY;
    // A single wing on top of the fuselage is a cabin's high wing; held well clear of it, a parasol.
    bool highWing, parasol;
    // Tail cone: narrow and raised at the back, full width from the middle forward. A short taper keeps
    // a propeller plane plump, which reads as friendly; a jet keeps a wide exhaust and a straighter back.
    float tailEndShare, tailRise;
    static constexpr float kFullFrom = 0.5f;
    float RadiusAt(float f) const;
    float CentreYAt(float f) const;
    float ZAt(float f) const { return -0.5f * length + f * length; }
    float WingThickness() const;
};

Layout MakeLayout(const PlaneShape& s);

// Cross-section of fuselage and booms: an octagon with flat top, bottom and sides, centred on (x, y).
std::vector<glm::vec3> Ring(float z, float radius, float x, float y);

void AddFuselage(sk::MeshData& body, const Layout& l, const PlaneShape& s);
void AddWings(PlaneModel& model, const PlaneShape& s, const Layout& l);
void AddTail(PlaneModel& model, const PlaneShape& s, const Layout& l);
void AddGear(sk::MeshData& body, const PlaneShape& s, const Layout& l);
PlanePart BuildPropeller(const PlaneShape& s, const Layout& l);

}  // namespace art::plane
