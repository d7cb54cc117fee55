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

sk::meshgen::PlaneShape ReadShape(const sk::DataReader& s) {
    sk::meshgen::PlaneShape shape;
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
    PlaneSpec spec;
    spec.name = p.Text("name");
    spec.price = p.Integer("price");
    if (spec.price < 0) p.Fail("price", "a price of 0 or more");
    const sk::DataReader f = p.Child("flight");
    spec.flight.turnSpeed = f.Number("turnSpeed");
    spec.flight.maxTurnLean = f.Number("maxTurnLean");
    spec.flight.maxTilt = f.Number("maxTilt");
    spec.flight.sensitivity = f.Number("sensitivity");
    spec.flight.forwardForce = f.Number("forwardForce", spec.flight.forwardForce);
    spec.flight.cameraDistance = f.Number("cameraDistance");
    spec.flight.Yoffset = f.Number("Yoffset");
    spec.flight.landingGear = f.Bool("landingGear", false);
    spec.flight.breaks = f.Bool("breaks", false);
    const sk::DataReader body = p.Child("body");
    spec.mass = body.Number("mass");
    if (spec.mass <= 0) body.Fail("mass", "a mass above 0");
    spec.drag = body.Number("drag");
    spec.angularDrag = body.Number("angularDrag");
    spec.useGravity = body.Bool("useGravity", false);
    spec.freeze = ReadFreeze(body);
    const sk::DataReader motion = p.Child("constrainMotion");
    spec.constrainX = motion.Bool("x", false);
    spec.constrainY = motion.Bool("y", false);
    spec.constrainZ = motion.Bool("z", false);
    for (const auto& box : p.Array("crashVolumes")) spec.crashVolumes.push_back(ReadBox(box));
    spec.missionTrigger = ReadBox(p.Child("missionTrigger"));
    for (const auto& w : p.Array("wheels")) spec.wheels.push_back({w.Number("x"), w.Number("z"), w.Number("radius")});
    spec.shape = ReadShape(p.Child("shape"));
    return spec;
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
