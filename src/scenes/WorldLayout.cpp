/*
 * Reads a world's JSON file into a WorldLayout and keeps the one chosen for the run. The terrain
 * is read before the scenery, because its size sets the ranges for the scatters and towns that
 * follow. A bad field leaves WorldLayout::Load as a DataError, which LoadWorld turns into a failed
 * Result. UseWorld and CurrentWorld share one slot in the engine's run state, and CurrentWorld
 * fills it on first use if nothing was chosen.
 */
#include "scenes/WorldLayout.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace scenes {
namespace {

// Wide around every layout we ship, narrow enough that no file can ask for a terrain or a scatter that
// would take seconds to build or memory the game does not have.
constexpr int kMinGrid = 17, kMaxGrid = 257;
constexpr int kMaxSeed = 1000000000;
constexpr int kMaxCount = 2000;
constexpr std::size_t kMaxScatters = 32, kMaxTowns = 16, kMaxTownKinds = 8;
constexpr int kMaxHouses = 64;
constexpr float kMaxHeight = 1000.0f;

art::PropKind ReadKind(const sk::DataReader& r, const std::string& key, const std::string& name) {
    const std::optional<art::PropKind> kind = art::PropKindNamed(name);
    // Fail throws, so the dereference below is reached with a known kind only. The name is cut to
    // 40 characters to keep the message short.
    if (!kind) r.Fail(key, "one of " + art::PropKindNames() + ", found '" + name.substr(0, 40) + "'");
    return *kind;
}

TerrainLayout ReadTerrain(const sk::DataReader& t) {
    TerrainLayout layout;
    layout.columns = t.Integer("columns", kMinGrid, kMaxGrid);
    layout.rows = t.Integer("rows", kMinGrid, kMaxGrid);
    layout.cellSize = t.Number("cellSize", 1.0f, 32.0f);
    layout.seed = static_cast<unsigned>(t.Integer("seed", 0, kMaxSeed));
    layout.waterLevel = t.Number("waterLevel", -50.0f, 50.0f);
    const sk::DataReader runway = t.Child("runway");
    // N columns make N - 1 cells: 129 columns of 8 units span 1024.
    const float width = static_cast<float>(layout.columns - 1) * layout.cellSize;
    const float depth = static_cast<float>(layout.rows - 1) * layout.cellSize;
    layout.runwayLength = runway.Number("length", 50.0f, 2000.0f);
    layout.runwayWidth = runway.Number("width", 5.0f, 200.0f);
    layout.runwayHeight = runway.Number("height", -50.0f, 200.0f);
    // The strip and its flattened surroundings lie wholly on the terrain.
    const float hx = 0.5f * layout.runwayWidth + 12.0f, hz = 0.5f * layout.runwayLength + 30.0f;
    // Checked before the centre is read, since a terrain that is too small would give x or z a
    // range whose lower end exceeds its upper one. 17 columns of size 1 span 16, while even the
    // narrowest runway needs 2 * (2.5 + 12) = 29.
    if (width < 2.0f * hx) runway.Fail("width", "a runway narrower than the terrain");
    if (depth < 2.0f * hz) runway.Fail("length", "a runway shorter than the terrain");
    // With a 30 x 400 runway on a 1024 x 1024 terrain, x may run from 27 to 997 and z from 230 to
    // 794.
    layout.runwayCentre = {runway.Number("x", hx, width - hx), runway.Number("z", hz, depth - hz)};
    return layout;
}

ScatterRule ReadScatter(const sk::DataReader& s, const TerrainLayout& terrain) {
    ScatterRule rule;
    rule.kind = ReadKind(s, "kind", s.Text("kind"));
    if (rule.kind == art::PropKind::Pier)
        s.Fail("kind", "a kind other than pier (piers have their own entry)");
    rule.count = s.Integer("count", 0, kMaxCount);
    const float width = static_cast<float>(terrain.columns - 1) * terrain.cellSize;
    const float depth = static_cast<float>(terrain.rows - 1) * terrain.cellSize;
    if (s.Has("area")) {
        const sk::DataReader area = s.Child("area");
        // Packed as (x0, z0, x1, z1), so z and w below are the far corner. Equal edges are refused
        // too, which keeps the area from being empty.
        rule.area = {area.Number("x0", 0.0f, width), area.Number("z0", 0.0f, depth),
                     area.Number("x1", 0.0f, width), area.Number("z1", 0.0f, depth)};
        if (rule.area.z <= rule.area.x) area.Fail("x1", "a number greater than x0");
        if (rule.area.w <= rule.area.y) area.Fail("z1", "a number greater than z0");
    } else {
        rule.area = {0.0f, 0.0f, width, depth};
    }
    rule.minHeight = s.Number("minHeight", -kMaxHeight, kMaxHeight, -kMaxHeight);
    rule.maxHeight = s.Number("maxHeight", rule.minHeight, kMaxHeight, kMaxHeight);
    rule.maxSlope = s.Number("maxSlope", 0.0f, 1.0f, 0.3f);
    rule.scale.x = s.Number("minScale", 0.2f, 5.0f, 1.0f);
    // Without a maxScale the minimum serves for both: a minScale of 1.5 alone gives the range 1.5
    // to 1.5.
    rule.scale.y = s.Number("maxScale", rule.scale.x, 5.0f, rule.scale.x);
    rule.seed = static_cast<unsigned>(s.Integer("seed", 0, kMaxSeed));
    return rule;
}

TownRule ReadTown(const sk::DataReader& t, const TerrainLayout& terrain) {
    TownRule rule;
    rule.centre = {t.Number("x", 0.0f, static_cast<float>(terrain.columns - 1) * terrain.cellSize),
                   t.Number("z", 0.0f, static_cast<float>(terrain.rows - 1) * terrain.cellSize)};
    rule.houses = t.Integer("houses", 0, kMaxHouses);
    for (const std::string& name : t.TextArray("kinds", kMaxTownKinds)) {
        const art::PropKind kind = ReadKind(t, "kinds", name);
        if (art::TraitsOf(kind).ground != art::PropGround::Land) t.Fail("kinds", "kinds that stand on land");
        rule.kinds.push_back(kind);
    }
    // An empty list is refused even for a town of 0 houses, so a loaded rule has at least one
    // kind.
    if (rule.kinds.empty()) t.Fail("kinds", "at least one kind of house");
    rule.seed = static_cast<unsigned>(t.Integer("seed", 0, kMaxSeed));
    return rule;
}

// An empty `layout` means that nothing has been chosen or loaded yet in this run.
struct ChosenWorld {
    std::optional<WorldLayout> layout;
};

std::string WorldNames() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of an exception, which
    // matters while LoadWorld is already reporting a failure.
    for (const auto& entry : std::filesystem::directory_iterator(sk::assets::Path("worlds"), error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

WorldLayout WorldLayout::Load(const std::string& path) {
    const sk::DataReader file = sk::DataReader::Load(path);
    WorldLayout world;
    world.name = std::filesystem::path(path).stem().string();
    const std::string biome = file.Text("biome");
    const std::optional<art::Biome> known = art::BiomeNamed(biome);
    if (!known) file.Fail("biome", "snow, desert or forest, found '" + biome.substr(0, 40) + "'");
    world.biome = *known;
    world.terrain = ReadTerrain(file.Child("terrain"));
    if (file.Has("scatter"))
        for (const sk::DataReader& s : file.Array("scatter", kMaxScatters))
            world.scatter.push_back(ReadScatter(s, world.terrain));
    if (file.Has("towns"))
        for (const sk::DataReader& t : file.Array("towns", kMaxTowns))
            world.towns.push_back(ReadTown(t, world.terrain));
    if (file.Has("piers")) {
        const sk::DataReader piers = file.Child("piers");
        // A file without this entry keeps PierRule's own defaults.
        world.piers = {piers.Integer("count", 0, 32),
                       static_cast<unsigned>(piers.Integer("seed", 0, kMaxSeed))};
    }
    return world;
}

sk::Result<WorldLayout> LoadWorld(const std::string& name) {
    // A name is a file in the worlds folder, never a path that leads out of it.
    const bool plain = !name.empty() && name.size() <= 40 &&
                       name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == std::string::npos;
    const std::string path = sk::assets::Path("worlds/" + name + ".json");
    std::error_code error;
    // `plain` is tested first, so a refused name is not looked up on disk: "../x" already fails at
    // its first dot.
    if (!plain || !std::filesystem::is_regular_file(path, error))
        return sk::Fail("--world: no world named '" + name.substr(0, 40) + "' (worlds: " + WorldNames() +
                        ")");
    try {
        return WorldLayout::Load(path);
    } catch (const sk::DataError& e) {
        return sk::Fail(e.what());
    }
}

// Call it before the world is prepared. It overwrites the layout that references from CurrentWorld
// point to, and data prepared earlier would no longer match it.
void UseWorld(WorldLayout layout) {
    sk::Engine::Current().RunState<ChosenWorld>().layout = std::move(layout);
}

const WorldLayout& CurrentWorld() {
    ChosenWorld& chosen = sk::Engine::Current().RunState<ChosenWorld>();
    if (!chosen.layout) {
        auto loaded = LoadWorld(kDefaultWorld);
        if (!loaded) sk::log::Error("{}", loaded.Error());
        // The fallback is stored as well, so a broken default is read and logged once and later
        // calls return the same layout.
        chosen.layout = loaded ? std::move(*loaded) : WorldLayout{};
    }
    return *chosen.layout;
}

}  // namespace scenes
