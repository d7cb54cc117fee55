// A world as data: its land (biome, terrain, runway) and its scenery, read from a JSON layout file. The
// flying scenes build from the run's chosen layout (`--world NAME` picks assets/worlds/NAME.json; the
// test ground's is the default).
#pragma once
#include <string>
#include <vector>

#include "art/Biomes.h"
#include "platform/core/Result.h"
#include "scenes/Placement.h"
#include "scenes/WorldBuilder.h"

namespace scenes {

struct WorldLayout {
    std::string name;
    art::Biome biome = art::Biome::Forest;
    TerrainLayout terrain;
    std::vector<ScatterRule> scatter;
    std::vector<TownRule> towns;
    PierRule piers;

    // Throws sk::DataError naming the file and the field.
    static WorldLayout Load(const std::string& path);
};

// The world a run flies in when none is chosen.
inline constexpr const char* kDefaultWorld = "testground";

// Reads assets/worlds/`name`.json; fails with one line naming the file and the field, or the worlds
// there are when there is no such file.
sk::Result<WorldLayout> LoadWorld(const std::string& name);
// Makes `layout` the current engine's world, for every flying scene it builds.
void UseWorld(WorldLayout layout);
// The run's world: the chosen one, else the default read on first use (built-in defaults and no scenery,
// with one error line, when even that file is broken).
const WorldLayout& CurrentWorld();

}  // namespace scenes
