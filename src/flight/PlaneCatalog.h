// The ten planes of the game, read from assets/planes.json: name, price, tuning record, body settings,
// drift constraints, the layout of the crash volumes, the mission trigger volume and the wheels, and the
// look of the generated model.
#pragma once
#include <string>
#include <vector>

#include "art/PlaneModel.h"
#include "flight/Flight.h"
#include "platform/core/Result.h"
#include "platform/physics/RigidbodyConstraints.h"

struct PlaneBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

struct PlaneWheel {
    float x = 0.0f;
    float z = 0.0f;
    float radius = 0.3f;
};

struct PlaneRecord {
    std::string name;
    int price = 0;
    Flight flight;
    float mass = 1.0f;
    float drag = 1.0f;
    float angularDrag = 5.0f;
    bool useGravity = false;
    sk::RigidbodyConstraints freeze = sk::RigidbodyConstraints::None;
    bool constrainX = false, constrainY = false, constrainZ = false;
    std::vector<PlaneBox> crashVolumes;
    PlaneBox missionTrigger;
    std::vector<PlaneWheel> wheels;  // resting on the model's lowest wheel point
    art::PlaneShape shape;
};

class PlaneCatalog {
public:
    // Parses a planes file; throws sk::DataError naming the file, the plane and the field.
    static std::vector<PlaneRecord> Load(const std::string& path);
    // Loads the game's planes (assets/planes.json) now; a broken file fails with its one-line data error.
    // The binary calls this before it opens the store or builds a scene, so bad data ends the run there.
    static sk::Status Preload();
    // The game's planes, loaded once. A broken file is reported once and gives no planes.
    static const std::vector<PlaneRecord>& All();
    static constexpr int kPlaneCount = 10;
};
