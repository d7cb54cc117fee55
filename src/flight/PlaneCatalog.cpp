#include "flight/PlaneCatalog.h"

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"

namespace {

PlaneBox ReadBox(const sk::DataReader& r) { return {r.Vec3("center"), r.Vec3("size")}; }

sk::RigidbodyConstraints ReadFreeze(const sk::DataReader& body) {
    using C = sk::RigidbodyConstraints;
    C flags = C::None;
    for (const std::string& name : body.TextArray("freeze")) {
        if (name == "positionX") flags = flags | C::FreezePositionX;
        else if (name == "positionY") flags = flags | C::FreezePositionY;
        else if (name == "positionZ") flags = flags | C::FreezePositionZ;
        else if (name == "rotationX") flags = flags | C::FreezeRotationX;
        else if (name == "rotationY") flags = flags | C::FreezeRotationY;
        else if (name == "rotationZ") flags = flags | C::FreezeRotationZ;
        else body.Fail("freeze", "names among positionX/Y/Z and rotationX/Y/Z, not '" + name + "'");
    }
    return flags;
}

art::PlaneShape ReadShape(const sk::DataReader& s) {
    art::PlaneShape shape;
    shape.fuselageLength = s.Number("fuselageLength", shape.fuselageLength);
    shape.fuselageRadius = s.Number("fuselageRadius", shape.fuselageRadius);
    shape.wingSpan = s.Number("wingSpan", shape.wingSpan);
    shape.wingChord = s.Number("wingChord", shape.wingChord);
    shape.wingZ = s.Number("wingZ", shape.wingZ);
    shape.wingY = s.Number("wingY", shape.wingY);
    shape.tailSpan = s.Number("tailSpan", shape.tailSpan);
    shape.tailChord = s.Number("tailChord", shape.tailChord);
    shape.finHeight = s.Number("finHeight", shape.finHeight);
    shape.noseLength = s.Number("noseLength", shape.noseLength);
    shape.propellerRadius = s.Number("propellerRadius", shape.propellerRadius);
    shape.wingCount = s.Has("wingCount") ? s.Integer("wingCount") : shape.wingCount;
    if (shape.wingCount != 1 && shape.wingCount != 2) s.Fail("wingCount", "1 or 2");
    if (shape.fuselageLength <= 0 || shape.fuselageRadius <= 0 || shape.wingSpan <= 0)
        s.Fail("fuselageLength", "positive fuselage and wing sizes");
    shape.bodyColor = s.Color("bodyColor");
    shape.wingColor = s.Color("wingColor");
    shape.accentColor = s.Color("accentColor");
    shape.propellerColor = s.Color("propellerColor");
    return shape;
}

PlaneSpec ReadPlane(const sk::DataReader& p) {
    PlaneSpec planeData;
    planeData.name = p.Text("name");
    planeData.price = p.Integer("price");
    if (planeData.price < 0) p.Fail("price", "a price of 0 or more");
    const sk::DataReader f = p.Child("flight");
    planeData.flight.turnSpeed = f.Number("turnSpeed");
    planeData.flight.maxTurnLean = f.Number("maxTurnLean");
    planeData.flight.maxTilt = f.Number("maxTilt");
    planeData.flight.sensitivity = f.Number("sensitivity");
    planeData.flight.forwardForce = f.Number("forwardForce", planeData.flight.forwardForce);
    planeData.flight.cameraDistance = f.Number("cameraDistance");
    planeData.flight.Yoffset = f.Number("Yoffset");
    planeData.flight.landingGear = f.Bool("landingGear", false);
    planeData.flight.breaks = f.Bool("breaks", false);
    const sk::DataReader body = p.Child("body");
    planeData.mass = body.Number("mass");
    if (planeData.mass <= 0) body.Fail("mass", "a mass above 0");
    planeData.drag = body.Number("drag");
    planeData.angularDrag = body.Number("angularDrag");
    planeData.useGravity = body.Bool("useGravity", false);
    planeData.freeze = ReadFreeze(body);
    const sk::DataReader motion = p.Child("constrainMotion");
    planeData.constrainX = motion.Bool("x", false);
    planeData.constrainY = motion.Bool("y", false);
    planeData.constrainZ = motion.Bool("z", false);
    for (const auto& box : p.Array("crashVolumes")) planeData.crashVolumes.push_back(ReadBox(box));
    planeData.missionTrigger = ReadBox(p.Child("missionTrigger"));
    for (const auto& w : p.Array("wheels")) planeData.wheels.push_back({w.Number("x"), w.Number("z"), w.Number("radius")});
    planeData.shape = ReadShape(p.Child("shape"));
    return planeData;
}

}  // namespace

std::vector<PlaneSpec> PlaneCatalog::Load(const std::string& path) {
    const sk::DataReader file = sk::DataReader::Load(path);
    std::vector<PlaneSpec> planes;
    const auto entries = file.Array("planes");
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string label = "plane " + std::to_string(i);
        try {
            if (entries[i].Has("name")) label += " '" + entries[i].Text("name") + "'";
        } catch (const sk::DataError&) {
            // a name that is not a text is reported by ReadPlane itself
        }
        planes.push_back(ReadPlane(entries[i].Named(label)));
    }
    if (planes.size() != static_cast<size_t>(kPlaneCount))
        throw sk::DataError(path + ": expected " + std::to_string(kPlaneCount) + " planes, found " +
                            std::to_string(planes.size()));
    return planes;
}

const std::vector<PlaneSpec>& PlaneCatalog::All() {
    static const std::vector<PlaneSpec> planes = [] {
        const std::string path = sk::assets::Path("planes.json");
        try {
            return Load(path);
        } catch (const sk::DataError& e) {
            sk::log::Error("{}", e.what());
            return std::vector<PlaneSpec>{};
        }
    }();
    return planes;
}
