// The level scripts' side of the radar: targets go on it at level start and come off when reached. A run
// without a radar (a test ground, a test) simply keeps no list.
#pragma once

namespace sk {
class GameObject;
}

namespace LevelRadar {

void Add(sk::GameObject* target);
void Remove(sk::GameObject* target);
bool Has(const sk::GameObject* target);

}  // namespace LevelRadar
