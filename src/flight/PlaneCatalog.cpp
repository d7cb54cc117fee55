#include "flight/PlaneCatalog.h"

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"

#include <initializer_list>
#include <utility>

namespace {

// Valid ranges: wide around every plane's tuning, narrow enough that no value can drive the flight, the
// physics or the model generator to an infinite or NaN state.
constexpr float kMaxOffset = 50.0f;  // positions on the plane's body, in units
constexpr float kMinSize = 0.01f;    // sizes of volumes and model parts
constexpr float kMaxSize = 100.0f;
constexpr float kMaxDrag = 100.0f;
constexpr float kMaxAngle = 90.0f;    // degrees of lean and tilt
constexpr int kMaxPrice = 100000000;  // coins are an int; far below its limit, so sums stay exact
// List lengths: several times what any plane uses.
constexpr std::size_t kMaxPlanes = 64;
constexpr std::size_t kMaxCrashVolumes = 64;
constexpr std::size_t kMaxWheels = 16;
constexpr std::size_t kMaxFreezes = 6;

PlaneBox ReadBox(const sk::DataReader& r) {
    return {r.Vec3("center", -kMaxOffset, kMaxOffset), r.Vec3("size", kMinSize, kMaxSize)};
}

sk::RigidbodyConstraints ReadFreeze(const sk::DataReader& body) {
    using C = sk::RigidbodyConstraints;
    C flags = C::None;
    for (const std::string& name : body.TextArray("freeze", kMaxFreezes)) {
        if (name == "positionX")
            flags = flags | C::FreezePositionX;
        else if (name == "positionY")
            flags = flags | C::FreezePositionY;
        else if (name == "positionZ")
            flags = flags | C::FreezePositionZ;
        else if (name == "rotationX")
            flags = flags | C::FreezeRotationX;
        else if (name == "rotationY")
            flags = flags | C::FreezeRotationY;
        else if (name == "rotationZ")
            flags = flags | C::FreezeRotationZ;
        else
            body.Fail("freeze", "names among positionX/Y/Z and rotationX/Y/Z, not '" + name + "'");
    }
    return flags;
}

// One of a few named choices, or the fallback when the key is absent.
template <typename T>
T Choice(const sk::DataReader& r, const char* key, std::initializer_list<std::pair<const char*, T>> choices,
         T fallback) {
    if (!r.Has(key)) return fallback;
    const std::string name = r.Text(key);
    std::string names;
    for (const auto& [choice, value] : choices) {
        if (name == choice) return value;
        names += names.empty() ? choice : std::string("/") + choice;
    }
    r.Fail(key, "one of " + names + ", not '" + name + "'");
}

art::PlaneShape ReadShape(const sk::DataReader& s) {
    art::PlaneShape shape;
    auto size = [&s](const char* key, float fallback) { return s.Number(key, kMinSize, kMaxSize, fallback); };
    auto offset = [&s](const char* key, float fallback) {
        return s.Number(key, -kMaxOffset, kMaxOffset, fallback);
    };
    shape.fuselageLength = size("fuselageLength", shape.fuselageLength);
    shape.fuselageRadius = size("fuselageRadius", shape.fuselageRadius);
    shape.wingSpan = size("wingSpan", shape.wingSpan);
    shape.wingChord = size("wingChord", shape.wingChord);
    shape.wingZ = offset("wingZ", shape.wingZ);
    shape.wingY = offset("wingY", shape.wingY);
    shape.tailSpan = size("tailSpan", shape.tailSpan);
    shape.tailChord = size("tailChord", shape.tailChord);
    shape.finHeight = size("finHeight", shape.finHeight);
    shape.noseLength = size("noseLength", shape.noseLength);
    shape.propellerRadius = size("propellerRadius", shape.propellerRadius);
    shape.wingTipChord = s.Number("wingTipChord", 0.35f, 1.0f, shape.wingTipChord);
    shape.wingCount = s.Integer("wingCount", 1, 2, shape.wingCount);  // 2 is a biplane
    shape.gear = Choice(s, "gear",
                        {{"tailWheel", art::PlaneGear::TailWheel},
                         {"tricycle", art::PlaneGear::Tricycle},
                         {"floats", art::PlaneGear::Floats}},
                        shape.gear);
    shape.tail = Choice(
        s, "tail",
        {{"low", art::PlaneTail::Low}, {"t", art::PlaneTail::T}, {"twinBoom", art::PlaneTail::TwinBoom}},
        shape.tail);
    shape.engine =
        Choice(s, "engine", {{"propeller", art::PlaneEngine::Propeller}, {"jet", art::PlaneEngine::Jet}},
               shape.engine);
    shape.bodyColor = s.Color("bodyColor");
    shape.wingColor = s.Color("wingColor");
    shape.accentColor = s.Color("accentColor");
    shape.propellerColor = s.Color("propellerColor");
    return shape;
}

PlaneRecord ReadPlane(const sk::DataReader& p) {
    PlaneRecord planeData;
    planeData.name = p.Text("name");
    planeData.price = p.Integer("price", 0, kMaxPrice);
    const sk::DataReader f = p.Child("flight");
    planeData.flight.turnSpeed = f.Number("turnSpeed", 0.0f, 30.0f);  // degrees per frame
    planeData.flight.maxTurnLean = f.Number("maxTurnLean", 0.0f, kMaxAngle);
    planeData.flight.maxTilt = f.Number("maxTilt", 0.0f, kMaxAngle);
    planeData.flight.sensitivity = f.Number("sensitivity", 0.0f, 1.0f);  // a blend factor per frame
    planeData.flight.forwardForce = f.Number("forwardForce", 0.0f, 100.0f, planeData.flight.forwardForce);
    planeData.flight.cameraDistance = f.Number("cameraDistance", 1.0f, 500.0f);
    planeData.flight.Yoffset = f.Number("Yoffset", -100.0f, 100.0f);
    planeData.flight.landingGear = f.Bool("landingGear", false);
    planeData.flight.breaks = f.Bool("breaks", false);
    const sk::DataReader body = p.Child("body");
    planeData.mass = body.Number("mass", 0.01f, 1000.0f);
    planeData.drag = body.Number("drag", 0.0f, kMaxDrag);
    planeData.angularDrag = body.Number("angularDrag", 0.0f, kMaxDrag);
    planeData.useGravity = body.Bool("useGravity", false);
    planeData.freeze = ReadFreeze(body);
    const sk::DataReader motion = p.Child("constrainMotion");
    planeData.constrainX = motion.Bool("x", false);
    planeData.constrainY = motion.Bool("y", false);
    planeData.constrainZ = motion.Bool("z", false);
    for (const auto& box : p.Array("crashVolumes", kMaxCrashVolumes))
        planeData.crashVolumes.push_back(ReadBox(box));
    planeData.missionTrigger = ReadBox(p.Child("missionTrigger"));
    for (const auto& w : p.Array("wheels", kMaxWheels))
        planeData.wheels.push_back({w.Number("x", -kMaxOffset, kMaxOffset),
                                    w.Number("z", -kMaxOffset, kMaxOffset),
                                    w.Number("radius", kMinSize, 10.0f)});
    planeData.shape = ReadShape(p.Child("shape"));
    return planeData;
}

// The plane's label in messages: its number and, when it has a usable one, its name. Control characters
// are masked so that a message stays one line.
std::string Label(const sk::DataReader& entry, std::size_t index) {
    std::string label = "plane " + std::to_string(index);
    try {
        if (!entry.Has("name")) return label;
        std::string name = entry.Text("name");
        for (char& c : name)
            if (static_cast<unsigned char>(c) < 0x20) c = '?';
        return label + " '" + name + "'";
    } catch (const sk::DataError&) {
        return label;  // a name that is not a text is reported by ReadPlane itself
    }
}

// The game's own file, read once: the planes, or the one line saying why there are none.
struct GamePlanes {
    std::vector<PlaneRecord> planes;
    std::string error;
};

const GamePlanes& Game() {
    static const GamePlanes game = [] {
        try {
            return GamePlanes{PlaneCatalog::Load(sk::assets::Path("planes.json")), ""};
        } catch (const sk::DataError& e) {
            return GamePlanes{{}, e.what()};
        }
    }();
    return game;
}

}  // namespace

std::vector<PlaneRecord> PlaneCatalog::Load(const std::string& path) {
    const sk::DataReader file = sk::DataReader::Load(path);
    std::vector<PlaneRecord> planes;
    const auto entries = file.Array("planes", kMaxPlanes);
    for (std::size_t i = 0; i < entries.size(); ++i)
        planes.push_back(ReadPlane(entries[i].Named(Label(entries[i], i))));
    if (planes.size() != static_cast<std::size_t>(kPlaneCount))
        throw sk::DataError(path + ": expected " + std::to_string(kPlaneCount) + " planes, found " +
                            std::to_string(planes.size()));
    return planes;
}

sk::Status PlaneCatalog::Preload() {
    if (!Game().error.empty()) return sk::Fail(Game().error);
    return sk::Success();
}

const std::vector<PlaneRecord>& PlaneCatalog::All() {
    // The binary stops at Preload; anything else that reaches a broken file hears about it once.
    [[maybe_unused]] static const bool reported = [] {
        if (!Game().error.empty()) sk::log::Error("{}", Game().error);
        return true;
    }();
    return Game().planes;
}
