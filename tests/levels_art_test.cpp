// The mission objects' models pass the checks every generated mesh must: well formed, within the size the
// levels place them at, and cheap enough for a level to hold dozens.
#include <gtest/gtest.h>

#include <vector>

#include "art/MissionProps.h"
#include "support/MeshChecks.h"

namespace {

using test::Box3;
using test::MeshCase;

// Lists the generated mission models, each with the box it has to fit in and a cost limit, and
// runs one shared mesh check on every entry. The table feeds a parameterised test, so a new model
// needs only a new entry here.
std::vector<MeshCase> Cases() {
    std::vector<MeshCase> cases;
    // A ring of radius 15 a plane flies through: about 33 across, barely any depth.
    cases.push_back({"Ring", art::Ring(15.0f, art::kRingGold), false, false, std::nullopt,
                     Box3({-17.5f, -17.5f, -2.5f}, {17.5f, 17.5f, 2.5f}), 3000});
    // The same box as the full ring, so swapping the two does not change the size, but with a
    // third of the limit.
    cases.push_back({"DistantRing", art::DistantRing(15.0f, art::kRingGold), false, false, std::nullopt,
                     Box3({-17.5f, -17.5f, -2.5f}, {17.5f, 17.5f, 2.5f}), 1000});
    // For a radius of 40 the box allows 43 to each side, and its floor at -0.1 keeps the model
    // standing on its origin.
    cases.push_back({"ZoneMarker", art::ZoneMarker(40.0f, art::kFinishGreen), false, false, std::nullopt,
                     Box3({-43.0f, -0.1f, -43.0f}, {43.0f, 73.0f, 43.0f}), 3000});
    cases.push_back({"Boost", art::Boost(8.0f), false, false, std::nullopt,
                     Box3({-4.1f, -2.0f, -8.0f}, {4.1f, 2.0f, 8.0f}), 500});
    cases.push_back({"RescueBoat", art::RescueBoat(20.0f), false, false, std::nullopt,
                     Box3({-6.0f, -3.0f, -11.0f}, {6.0f, 8.0f, 11.0f}), 3000});
    cases.push_back({"FireMarker", art::FireMarker(50.0f), false, false, std::nullopt,
                     Box3({-30.0f, 0.0f, -30.0f}, {30.0f, 100.0f, 30.0f}), 3000});
    // The box is lopsided: 14 units below the origin against 8.1 above it.
    cases.push_back({"Balloon", art::Balloon(8.0f, {0.9f, 0.2f, 0.3f, 1.0f}), false, false, std::nullopt,
                     Box3({-8.1f, -14.0f, -8.1f}, {8.1f, 8.1f, 8.1f}), 2000});
    cases.push_back({"WindmillTower", art::WindmillTower(24.0f), false, false, std::nullopt,
                     Box3({-3.0f, 0.0f, -3.0f}, {3.0f, 26.0f, 3.0f}), 500});
    // Centred on the origin in all three axes, with half a unit of slack beyond the length of 12.
    cases.push_back({"WindmillBlades", art::WindmillBlades(12.0f), false, false, std::nullopt,
                     Box3({-12.5f, -12.5f, -0.5f}, {12.5f, 12.5f, 0.5f}), 200});
    cases.push_back({"BeaconMast", art::BeaconMast(18.0f), false, false, std::nullopt,
                     Box3({-1.6f, 0.0f, -1.6f}, {1.6f, 18.1f, 1.6f}), 500});
    return cases;
}

class MissionModel : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MissionModel, IsWellFormedAndInItsBounds) {
    test::ExpectMeshCase(GetParam());
}

// The entry's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(MissionProps, MissionModel, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MeshCase>& info) { return info.param.name; });

}  // namespace
