// What the stand-alone plane and level scenes share: the progress loader and the sound player, so they
// open straight from the command line too, and a canvas for the page.
#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

sk::GameObject* BuildPageSceneBasics();  // returns the canvas

}  // namespace scenes
