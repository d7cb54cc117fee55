// The menu pages' pictures, drawn by code: the padlock over a locked level and the coin beside a balance.
#pragma once
#include <memory>

#include "platform/gui/Sprite.h"

namespace scenes::art {

std::shared_ptr<sk::ui::Sprite> Padlock(int size);
std::shared_ptr<sk::ui::Sprite> Coin(int size);

}  // namespace scenes::art
