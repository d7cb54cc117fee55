// How the menu's pop-ups arrive: the panel drops from 1000 units above its place into place with a
// springy finish.
#pragma once
#include "platform/core/GameObject.h"

namespace popups {

// Shows `popUp` (the whole pop-up), puts `panel` home and drops it in.
void DropIn(sk::GameObject* popUp, sk::GameObject* panel);

}  // namespace popups
