#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll(sk::Engine& engine) { engine.RegisterScene(First, BuildStart); }

}  // namespace scenes
