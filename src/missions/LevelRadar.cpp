/*
 * Edits the target list of the current RadarDisplay, looked up on each call. Add does not check
 * for duplicates, while Remove takes out every entry that points to the target, so one Remove
 * undoes several Adds.
 */
#include "missions/LevelRadar.h"

#include <algorithm>

#include "hud/RadarDisplay.h"

namespace LevelRadar {

void Add(sk::GameObject* target) {
    if (RadarDisplay* radar = RadarDisplay::_instance.Get(); radar && target)
        radar->totalTargets.push_back(target);
}

void Remove(sk::GameObject* target) {
    RadarDisplay* radar = RadarDisplay::_instance.Get();
    if (!radar) return;
    auto& list = radar->totalTargets;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& t) { return t.Get() == target; }),
               list.end());
}

bool Has(const sk::GameObject* target) {
    const RadarDisplay* radar = RadarDisplay::_instance.Get();
    if (!radar) return false;
    return std::any_of(radar->totalTargets.begin(), radar->totalTargets.end(),
                       [&](const auto& t) { return t.Get() == target; });
}

}  // namespace LevelRadar
